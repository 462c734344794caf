/*
 * Turns injected presses, moves and releases into hover, mouse, drag and click events on the
 * objects of the tree. Each input first updates the position and the hovered object, then the
 * drag, and a release may end in a click. The press leaves its object, its point and a possible
 * drag container behind for the moves and the release that follow. Objects are held by ObjectRef
 * and looked up again after events, since a handler may destroy them.
 */
#include "platform/pointer.h"

#include <cmath>
#include <utility>

#include "platform/error.h"

namespace platform {

Pointer::Pointer(ObjectTree& tree, const EntryPoints& entry) : tree_(tree), entry_(entry) {}

// Updates position and hover only: no drag follows, onPointerMoved is not called, and the call
// boundary is not used.
void Pointer::setPosition(double x, double y) {
    moveTo({x, y});
}

void Pointer::press(double x, double y) {
    throughBoundary("pointer press", [&] { pressNow(x, y); });
}

void Pointer::release(double x, double y) {
    throughBoundary("pointer release", [&] { releaseNow(x, y); });
}

void Pointer::move(double x, double y) {
    throughBoundary("pointer move", [&] { moveNow(x, y); });
}

void Pointer::setCallBoundary(CallBoundary boundary) {
    boundary_ = std::move(boundary);
}

// Without a boundary the call runs bare, and what a handler throws reaches the caller.
void Pointer::throughBoundary(const char* what, const std::function<void()>& fn) {
    if (boundary_)
        boundary_(what, fn);
    else
        fn();
}

void Pointer::pressNow(double x, double y) {
    // A press away from the last position counts as a move first, so hover events come before
    // MouseDown.
    if (Point{x, y} != position_) moveNow(x, y);
    Object* hit = hitAt(position_);
    if (hit && blocked(*hit)) hit = nullptr;
    // Set even when nothing was hit or the hit is blocked, so the release still reaches
    // onPointerReleased.
    pressed_ = true;
    press_point_ = position_;
    pressed_object_ = ObjectRef(hit);
    startDrag(hit);
    if (hit) hit->raise("MouseDown", {x, y});
    if (entry_.onPointerPressed) entry_.onPointerPressed();
}

void Pointer::releaseNow(double x, double y) {
    if (Point{x, y} != position_) moveNow(x, y);
    if (!pressed_) return;
    pressed_ = false;
    // The press and the drag are taken out of the members before their events are raised, so a
    // handler that calls back in finds no press left to finish.
    ObjectRef target = std::exchange(pressed_object_, ObjectRef());
    if (Object* object = target.get()) object->raise("MouseUp", {x, y});
    Drag drag = std::exchange(drag_, Drag{});
    if (Object* container = drag.container.get(); container && drag.began)
        container->raise("EndDrag", {x, y});
    if (entry_.onPointerReleased) entry_.onPointerReleased();

    // Handlers above may have destroyed the object or blocked the scene.
    Object* pressed = target.get();
    if (!pressed || blocked(*pressed)) return;
    // Only the end points count, not the path: a press at (10, 10) released at (13, 14) is 5 away
    // and clicks if kDeadZone is at least 5.
    if (std::hypot(position_.x - press_point_.x, position_.y - press_point_.y) > kDeadZone) return;
    Object* under = hitAt(position_);
    // Releasing over a descendant of the pressed object still clicks; over its parent or a sibling
    // it does not.
    if (!under || (under != pressed && !pressed->isAncestorOf(*under))) return;
    deliverClick(*pressed, position_);
}

void Pointer::moveNow(double x, double y) {
    moveTo({x, y});
    if (pressed_) followDrag();
    if (entry_.onPointerMoved) entry_.onPointerMoved(x, y);
}

void Pointer::clickAt(double x, double y) {
    press(x, y);
    release(x, y);
}

void Pointer::setInputMode(const std::string& mode) {
    if (mode != "mouse" && mode != "touch")
        throw ScriptError("input mode '" + mode + "' is neither \"mouse\" nor \"touch\"");
    if (mode == input_mode_) return;
    input_mode_ = mode;
    // A copy: the listener may replace or remove itself while it runs.
    if (auto listener = mode_listener_) listener(input_mode_);
}

void Pointer::setInputModeListener(std::function<void(const std::string& mode)> listener) {
    mode_listener_ = std::move(listener);
}

void Pointer::setSceneInputBlocked(std::function<bool()> blocked) {
    scene_input_blocked_ = std::move(blocked);
}

void Pointer::setModalRoot(std::function<Object*()> modal) {
    modal_root_ = std::move(modal);
}

// The modal root is asked first; a point that hits nothing in it falls through to the whole tree.
Object* Pointer::hitAt(Point top) const {
    if (modal_root_)
        if (Object* modal = modal_root_())
            if (Object* hit = modal->hitTestAt(top)) return hit;
    return tree_.top().hitTestAt(top);
}

// Only the scene root and what lies below it can be blocked; objects elsewhere in the tree keep
// their input.
bool Pointer::blocked(const Object& object) const {
    if (!scene_input_blocked_ || !scene_input_blocked_()) return false;
    Object& scene = tree_.sceneRoot();
    return &object == &scene || scene.isAncestorOf(object);
}

void Pointer::moveTo(Point p) {
    position_ = p;
    ObjectRef now(hitAt(position_));
    if (now == hovered_) return;
    // Stored before the events are raised, so a nested move compares with the new object.
    ObjectRef before = std::exchange(hovered_, now);
    if (Object* object = before.get()) object->raise("HoverFinished");
    if (Object* object = now.get()) object->raise("HoverStarted");
}

void Pointer::startDrag(Object* hit) {
    drag_ = {};
    for (Object* object = hit; object; object = object->parent()) {
        // The nearest container whose `draggable` is truthy wins; one switched off is passed over
        // and an outer one may be dragged instead.
        if (object->kind() != "DraggableContainer" || !object->get("draggable").truthy()) continue;
        if (!object->parent()) return;
        drag_.container = object->ref();
        drag_.grab = object->parent()->fromTop(position_);
        drag_.start = {object->x(), object->y()};
        return;
    }
}

void Pointer::followDrag() {
    Object* container = drag_.container.get();
    if (!container || !container->parent()) return;
    if (!drag_.began) {
        // The first move off the press point begins the drag, whatever the dead zone, so a short
        // drag can still end in a click.
        if (position_ == press_point_) return;
        drag_.began = true;
        container->raise("BeginDrag");
        if (!drag_.container.exists() || !container->parent()) return;
    }
    const Point now = container->parent()->fromTop(position_);
    // Measured in the parent's frame from the start, so no error adds up: start (100, 50), grab
    // (20, 20), now (35, 10) gives (115, 40).
    container->setPosition(drag_.start.x + now.x - drag_.grab.x,
                           drag_.start.y + now.y - drag_.grab.y);
}

void Pointer::deliverClick(Object& pressed, Point at) {
    for (Object* object = &pressed; object; object = object->parent()) {
        if (!object->handlesClick()) continue;
        // The nearest object that handles clicks uses up the click even when disabled; it does not
        // pass on to an ancestor.
        if (object->enabled()) object->clickAt(at);
        return;
    }
}

}  // namespace platform
