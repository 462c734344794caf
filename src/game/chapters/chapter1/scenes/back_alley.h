#pragma once
// What the back alley's files share: the pan of its tall view, its close-ups and the
// dog's idle clip that the scene and its close-up keep in step.

#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"
#include "platform/value.h"

namespace chapter1::back_alley {

// --- The pan (back_alley_pan.cpp) ---
// The container's y with the upper part (the balcony) in view.
inline constexpr double kTopY = -250;

// Remembers the container and its lower position (minus the y of "background_bottom") for
// this build; shows the upper view at once when it was left up.
void setUpPan(platform::Object& container, double bottom_y);
// Whether the view stands still at its upper position.
bool isUp();
// Whether the container stands at its lower position.
bool isAtBottom();
// Whether the last pan left the view up (kept in the chapter until the program ends).
bool leftUp();
// The pans: animated ones lock the scene until the container has arrived; the immediate
// one (the restore at a build) sets it there and leaves the open close-up open.
void panUp(bool immediate = false);
void panDown();
// Starts the animated pan and gives its animator (nothing when the container stands
// there already), for a sequence to wait on; settlePan puts it exactly in place after.
platform::ObjectRef startPan(bool up);
void settlePan(bool up);

// --- The close-ups ---
void zoomBalcony(scenekit::ZoomBody& zoom);
void zoomTrashCan(scenekit::ZoomBody& zoom);
void zoomDog(scenekit::ZoomBody& zoom);
// The dog's close-up has closed: the scene's dog plays on from where the close-up's stood.
void resumeIdleDogVideo(const platform::Value&);

// Whether the balcony holds nothing more: the chest open, the gear and the charm taken.
bool isBalconySolved();

}  // namespace chapter1::back_alley
