#pragma once
// What the prologue's objective tests share: the guided calls in the short forms the tests
// are written in.

#include <optional>
#include <string>
#include <vector>

#include "game/gameplay/hint_content.h"
#include "game/scenekit/story.h"

namespace prologue::hints {

using Answer = std::optional<hint::GuidedAnswer>;

bool holds(const char* item);  // the item is in the inventory

// A walk arrow toward the scene (0 when there already or no route leads there).
hint::GuidedAnswer walk(const char* scene);
// Sparkles at the colour on the scene, from the item's slot when one is given; elsewhere
// a walk toward it.
hint::GuidedAnswer sparkles(const char* scene, const char* colour,
                            std::optional<std::string> item = std::nullopt);
// With the zoom open on the scene, sparkles at its colour (from the item when given);
// elsewhere on the scene sparkles at the zoom's opener, without the item.
hint::GuidedAnswer zoom(const char* scene, const char* image, std::optional<std::string> item,
                        const char* opener, const char* in_zoom);

// The tests of each part of the chapter, in story order.
std::vector<hint::GuidedTest> canvasAndRoomTests();
std::vector<hint::GuidedTest> streetTests();

}  // namespace prologue::hints
