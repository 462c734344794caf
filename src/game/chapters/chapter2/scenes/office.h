#pragma once
// The office's parts, each in its own file: the guard's intro and his time skip
// (office_guard.cpp), the diving suit (office_suit.cpp) and the four close-ups
// (office_lockers.cpp, office_safe_table.cpp).

#include "game/foundation/objects/scene_action.h"
#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

namespace chapter2::office {

// The guard flag's values.
inline constexpr double kGuardInTheToilet = 0;
inline constexpr double kDrinkDrugged = -1;  // the office sends the player to the harbour
inline constexpr double kTimePassed = -2;    // the harbour's curtain has passed the time
inline constexpr double kGuardAsleep = 1;

// The first visit: the door held shut, the cough behind it and the player's comment.
void playIntro(const platform::ObjectRef& toilet_door);
// A build at -1: the way out to the harbour's curtain, the lock and the hidden bar kept.
void leaveForTheTimeSkip();
// A build at -2: the guard comes out, drinks three times and falls asleep at his table.
struct GuardParts {
    platform::ObjectRef door, cup, guard1, guard2, guard3, hand_down, hand_up, light1, light2,
        light3, hat, mask;
};
void playGuardFallingAsleep(const GuardParts& parts);

// The helmet lifted onto the suit (a click on the mask) and the oxygen bottle put on it.
void placeHelmet(const platform::ObjectRef& mask);
void placeOxygen(const platform::ObjectRef& oxygen);
// What a click on the suit does, by the story (null: nothing).
SceneActionPtr suitAction(const platform::ObjectRef& oxygen);

// The close-ups' bodies.
void zoomLockers(scenekit::ZoomBody& zoom);
void zoomSafe(scenekit::ZoomBody& zoom);
void zoomTableWithFood(scenekit::ZoomBody& zoom);
// The scene's namespace entry that holds the table's spoon button as its close-up was last
// built (for the hint content's getZoomButtonSpoonObject).
inline constexpr const char* kSpoonButtonEntry = "office_button_spoon";

}  // namespace chapter2::office
