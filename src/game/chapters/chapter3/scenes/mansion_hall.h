#pragma once
// What the hall's files share: its two levels and the pans between them, the dust of the
// fallen chandelier, and the sequences its build starts.

#include <functional>

#include "game/foundation/objects/scene_action.h"
#include "platform/object_ref.h"

namespace chapter3::mansion_hall {

// The hall's two views: the upper one, where the bedroom door is, stands a little below
// the top of the layout; the lower one shows its lower half.
constexpr double kUpperY = -150;
double lowerY(const platform::ObjectRef& container);

// The two level regions, of which the hall shows the one leading to the level not in view.
struct Levels {
    platform::ObjectRef container, background, move_up, move_down;
    double lowerY() const;
    // Places the view on the level at once and shows the way to the other one.
    void place(bool down) const;
    // The view moving to the level: the way back shown, the level written (the scene is not
    // built again). The move is returned so that a sequence can wait for it.
    platform::ObjectRef pan(bool down) const;
    void showWayFrom(bool down) const;
};

// The dust clouds of the fallen chandelier, kept over rebuilds of the hall.
void attachChandelierDustCloudParticle(const std::function<platform::ObjectRef(const char*)>& obj);

// The first visit's pan up to the man, leading into the talk; the man's exit after it; a
// door's opening once its key has turned (the door's flag -1).
void startIntro(const Levels& levels);
void endIntro(platform::ObjectRef man, platform::ObjectRef light, platform::ObjectRef hardpoint);
void openDoor(bool basement, platform::ObjectRef closed, platform::ObjectRef opened);

// The two cut scenes whose middle plays here, each entered with the scene locked: the
// weapon key dropped beneath the bedroom door (the door's action then opens its beneath-door
// close-up), and the bedroom door unlocked (its knock close-up opened and its knob shaken).
void cabinetKeyCutscene(const Levels& levels, SceneActionPtr door);
void showBedroomDoorGotUnlocked(const Levels& levels, SceneActionPtr knock);

}  // namespace chapter3::mansion_hall
