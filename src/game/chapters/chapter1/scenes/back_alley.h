#pragma once
// What the back alley's files share: the pan of its tall view, its close-ups and the gate
// that the scene and the dog's close-up open alike.

#include <memory>

#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

namespace chapter1::back_alley {

// --- The pan (back_alley_pan.cpp) ---
// The container's y with the upper part (the balcony) in view.
inline constexpr double kTopY = -250;

// The pan of one build's view: its container between the upper position and the lower one
// (minus the y of "background_bottom"), with the action maps that pan up and down.
class Pan {
public:
    Pan(platform::ObjectRef container, double bottom_y, platform::ObjectRef amp_up,
        platform::ObjectRef amp_down)
        : container_(std::move(container)),
          bottom_y_(bottom_y),
          amp_up_(std::move(amp_up)),
          amp_down_(std::move(amp_down)) {}

    // Puts the container at its lower position, or shows the upper view at once when the
    // last pan left it up.
    void place() const;
    // Whether the view stands still at its upper, or its lower, position.
    bool isUp() const { return standsAt(kTopY); }
    bool isAtBottom() const { return standsAt(bottom_y_); }
    // The pans: animated ones lock the scene until the container has arrived; the immediate
    // one (the restore at a build) sets it there and leaves the open close-up open.
    void panUp(bool immediate = false) const;
    void panDown() const;
    // Starts the animated pan and gives its animator (nothing when the container stands
    // there already), for a sequence to wait on; settle puts it exactly in place after.
    platform::ObjectRef start(bool up) const;
    void settle(bool up) const;

private:
    bool standsAt(double y) const;
    void mark(bool up) const;

    platform::ObjectRef container_;
    double bottom_y_;
    platform::ObjectRef amp_up_, amp_down_;
};

// Whether the last pan left the view up (kept in the chapter until the program ends).
bool leftUp();

// --- The close-ups ---
void zoomBalcony(scenekit::ZoomBody& zoom);
void zoomTrashCan(scenekit::ZoomBody& zoom);
// The dog's close-up keeps its own dog in `zoom_dog` while it is open; when it closes the
// scene's dog plays on from where the close-up's stood.
void zoomDog(scenekit::ZoomBody& zoom, platform::ObjectRef& zoom_dog);
void resumeSceneDog(const platform::ObjectRef& scene_dog, platform::ObjectRef& zoom_dog);

// The gate's closed layer fades out as the opened one appears.
void swingGateOpen(const platform::ObjectRef& closed, const platform::ObjectRef& opened);

// Whether the balcony holds nothing more: the chest open, the gear and the charm taken.
bool isBalconySolved();

}  // namespace chapter1::back_alley
