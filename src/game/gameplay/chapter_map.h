#pragma once
// The chapter map `ui.map`: a window over the scene with the current chapter's scenes as
// spots on a painted map. A visited spot shows its scene's name and teleports there on a
// click; an unvisited one shows a locked button that only wobbles. The map marks the
// player's place and, while `map_objectives_enabled` is 1, the objective's scene, which the
// hint system's map query names. While the map stands open the game is paused.
//
// Layouts: the base "map/mapBase.layout" and one per chapter, "map/map" + the chapter with
// its first letter upper-cased ("map/mapChapter1.layout"); a chapter without that file has
// no map. A chapter map holds "scenes_container", whose children are the spots, each tagged
// with its full scene name and holding a "locked" and an "unlocked" look (see MapSceneButton).
//
// Decisions:
// - The chapters and their co-located scenes are the built-in table of chapter1..chapter3;
//   another chapter (a test's) hands its own down with addMapChapter, after those three.
// - The map is "in transition" while its root, its container or its background animates.
// - A close with no map objects left (they went with their parent) ends at once, and a map
//   that goes with its parent while open gives the pause back.
// - `opens` counts every open asked for, `closes` the closes accepted, for the tests and the
//   developer's log; nothing in the game reads them.

#include <optional>
#include <string>
#include <vector>

#include "game/runtime/game_helpers.h"
#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace ui::map {

inline constexpr const char* MAP_SOUND_OPEN = "ui.mapOpen";
inline constexpr const char* MAP_SOUND_CLOSE = "ui.mapClose";
inline constexpr const char* MAP_SOUND_CHANGE_CHAPTER = "ui.journalChangePage";
inline constexpr double MAP_TRANSITION_SCALE = 0.1;
inline constexpr const char* kBaseLayout = "map/mapBase.layout";
namespace ANIM_DIRECTION {
inline constexpr int FORWARD = 1;
inline constexpr int BACKWARD = -1;
}  // namespace ANIM_DIRECTION

// A main map scene (bare name) with the scenes that count as being at its spot.
struct MainMapScene {
    std::string scene;
    std::vector<std::string> colocated;
};
struct MapChapter {
    std::string chapter;
    std::vector<MainMapScene> scenes;
};
using ColocationsTable = std::vector<MapChapter>;

// One spot of a chapter map, built from the spot's container.
struct MapSceneButton {
    std::string target_chapter_scene;  // the spot's tag, "chapter1.Riverside"
    bool is_locked = true;             // not in visited_scenes
    struct Locked {
        platform::ObjectRef container, button, objective;
    } stateLocked;  // only when locked
    struct Unlocked {
        platform::ObjectRef container, labelParent, label, objective, here;
    } stateUnlocked;  // only when unlocked
    // The scene part of the full name ("Riverside").
    std::string scene() const;
};

// Module state (one map at a time).
struct State {
    bool opened = false;  // the map's root exists (from the open until the end of the close)
    int opens = 0;
    int closes = 0;
    platform::ObjectRef root;  // the base layout's container
    game::LayoutGetter getter;
    std::string current_map_chapter_name;
    platform::ObjectRef chapterMap;  // the shown chapter map's container
    std::vector<MapSceneButton> buttons;
    std::string current_map_scene;  // the current scene's spot, bare
    bool holds_pause = false;       // open: the map paused the platform and owes the unpause
};
// The chapter map of the running game.
State& state();

// --- Opening and closing ---
// Opens the map over the parent; refused with "ui.unavailable" while the scene is not
// interactable, the map is open or in transition, or the chapter has no map.
void open(platform::Object& parent);
// Starts closing; refused with "ui.unavailable" as open is.
void close();
bool isOpened();
bool isMapInTransition();
// The base layout's objects by name; valid while the map is open.
game::LayoutGetter getObjGetter();
// Attaches "map/<name>.layout" under the parent and builds a spot of each child of its
// "scenes_container"; layout faults raise.
std::pair<platform::ObjectRef, std::vector<MapSceneButton>> attachChapterMap(
    platform::Object& parent, const std::string& name);
// "map" + the chapter with its first letter upper-cased and the rest lower-cased.
std::string chapterMapName(const std::string& chapter);

// --- Configuration ---
// A copy of the table, the built-in chapters first.
ColocationsTable getColocationsTable();
// The chapters that have maps, in order ("chapter1", "chapter2", "chapter3", then added ones).
std::vector<std::string> getChapters();
// Hands a chapter's map configuration down; replaces an earlier one of that chapter.
void addMapChapter(MapChapter chapter);
void removeMapChapter(const std::string& chapter);
// The main map scene (bare) whose spot the full scene name counts for; nothing for a main
// map scene itself or a scene listed nowhere.
std::optional<std::string> getColocationParent(const std::string& chapter_scene_name);
bool areAllMapScenesUnlocked();

// --- Teleport bans (written directly, seen the next time a chapter map is shown) ---
bool isSceneTeleportationDisabled(const std::string& chapter_scene_name);
void disableSceneTeleportation(const std::string& chapter_scene_name);
void reenableSceneTeleportation(const std::string& chapter_scene_name);
void disableGlobalTeleportation();
void enableGlobalTeleportation();
bool isGlobalTeleportationDisabled();

// --- Handlers ---
void _onMapLockedSceneClicked(MapSceneButton& button);
void _onMapUnlockedSceneClicked(MapSceneButton& button);
void _animateMapAppearance();
void _animateMapDisappearance();
void _onMapAppearanceAnimationDone();
void _onMapDisappearanceAnimationDone();
// Shows a chapter's map in the base layout; the direction slides it in from that side.
void _showChapterMap(const std::string& chapter, std::optional<int> direction);

}  // namespace ui::map
