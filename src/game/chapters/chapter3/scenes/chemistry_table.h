#pragma once
// What the chemistry table's files share: the recipe sheet on the table (its poses, its
// scribbles, its clicks) and the steps of the brew, each started by a click on the table.

#include <functional>
#include <string>
#include <string_view>

#include "game/chapters/chapter3/chapter3.h"
#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

namespace chapter3::chemistry_table {

namespace chem = step::chemTable;

// The layout's objects by name, as the scene's obj() gives them.
using Lookup = std::function<platform::ObjectRef(std::string_view)>;

// --- The recipe ---
// Lays the recipe on the table collapsed, its due scribbles shown, and binds its clicks:
// the sheet expands, the fader behind it collapses it. Also registers the lock callbacks
// that keep a collapsed sheet from taking clicks while the scene is locked.
void setUpRecipe(const Lookup& obj);
// Shows the scribbles whose tag's step the table has reached; the one tagged `fading`
// fades in, the others show at once (a name no tag carries fades none).
void updateScribbles(const Lookup& obj, std::string_view fading);
// Collapses the recipe when it is expanded (the hint's call before it points at the table).
void collapseRecipeIfNecessary();
// The recipe used on the table.
void placeRecipe(const Lookup& obj);

// --- The brew ---
// The step the click at each stored step plays; each locks the scene, writes its new step
// (the firing only once the pot has drawn the liquid in) and ends in a rebuild.
enum class Substance { red, blue, yellow };
void addSubstance(const Lookup& obj, Substance substance);
void grind(const Lookup& obj);
void pourBottleX(const Lookup& obj);
void pourBottleY(const Lookup& obj);
void pourIntoHeatingPot(const Lookup& obj);
void openBurnerDoor(const Lookup& obj);
void fire(const Lookup& obj);
void openValve(const Lookup& obj);
// A click out of turn: the comment, and the object (if any) swung while the scene is
// locked; a click while the object still swings does nothing.
void outOfTurn(const std::string& comment, platform::ObjectRef shaken, double amplitude);

}  // namespace chapter3::chemistry_table
