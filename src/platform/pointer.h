#pragma once
// The pointer path: presses, moves and releases at points of the top space (the root's
// space while the root is unscaled at 0,0), the same path for a window's mouse and for
// injected input.
//
// - press: the topmost object under the point is remembered and gets "MouseDown" (x, y);
//   then the game's onPointerPressed.
// - release: the pressed object gets "MouseUp" (x, y); then onPointerReleased; then, when
//   the release lies within kDeadZone of the press and over the pressed object or inside
//   it, a click: it goes to the pressed object or, when that one does not take clicks
//   (Object::handlesClick), to its nearest ancestor that does. A disabled taker gets none.
// - move: "HoverFinished" and "HoverStarted" when the object under the pointer changes,
//   then onPointerMoved. A press or release at another point moves there first.
// - drag: a press on a DraggableContainer whose `draggable` is true, or on an object inside
//   one, takes that container along: the first move while pressed raises "BeginDrag" on
//   it, every move carries it by the pointer's travel in its parent's space, and the
//   release raises "EndDrag" on it after the pressed object's "MouseUp".
// - setPosition warps the pointer: the hover follows, the game is not told of a move.
// - While the scene-input hook answers true, presses and clicks on the scene root and the
//   objects inside it are ignored (no MouseDown, no click; a press taken before the block
//   still gets its MouseUp); interface objects and the game's callbacks go on.
// - While the modal hook names an object (the active message box's container), a point is
//   tested within it first and the rest of the tree only where it holds nothing there: a
//   box opened in a scene stays whole to the pointer under the interface's objects above
//   it (the toasts over the main menu's boxes).
// - The input mode ("mouse" or "touch") is reported to the game; the path is the same.

#include <functional>
#include <string>

#include "platform/entry_points.h"
#include "platform/geometry.h"
#include "platform/object_ref.h"
#include "platform/object_tree.h"

namespace platform {

class Pointer {
public:
    static constexpr double kDeadZone = 10;

    Pointer(ObjectTree& tree, const EntryPoints& entry);
    Pointer(const Pointer&) = delete;
    Pointer& operator=(const Pointer&) = delete;

    // --- State ---
    Point position() const { return position_; }
    void setPosition(double x, double y);
    bool isPressed() const { return pressed_; }
    ObjectRef pressedObject() const { return pressed_object_; }
    ObjectRef hoveredObject() const { return hovered_; }

    // --- Input ---
    void press(double x, double y);
    void release(double x, double y);
    void move(double x, double y);
    void clickAt(double x, double y);  // press, then release at the point
    // Runs every press, release and move (with the handlers they reach) as one game call:
    // the platform's error boundary and deferred resets.
    using CallBoundary = std::function<void(const char* what, const std::function<void()>& fn)>;
    void setCallBoundary(CallBoundary boundary);

    // --- Input mode ---
    const std::string& inputMode() const { return input_mode_; }
    // "mouse" or "touch" (anything else raises ScriptError); a change calls the listener.
    void setInputMode(const std::string& mode);
    void setInputModeListener(std::function<void(const std::string& mode)> listener);

    // --- Scene input ---
    void setSceneInputBlocked(std::function<bool()> blocked);
    // The object tested first (see the top); null while there is none.
    void setModalRoot(std::function<Object*()> modal);
    // The object a press at the point of the top space reaches (before the scene-input
    // block).
    Object* hitAt(Point top) const;

private:
    bool blocked(const Object& object) const;
    void moveTo(Point p);  // position and hover
    void throughBoundary(const char* what, const std::function<void()>& fn);
    void pressNow(double x, double y);
    void releaseNow(double x, double y);
    void moveNow(double x, double y);
    void deliverClick(Object& pressed, Point at);
    void startDrag(Object* hit);
    void followDrag();

    ObjectTree& tree_;
    const EntryPoints& entry_;
    std::function<Object*()> modal_root_;
    Point position_;
    Point press_point_;
    bool pressed_ = false;
    ObjectRef pressed_object_;
    ObjectRef hovered_;
    struct Drag {
        ObjectRef container;
        Point grab;   // the press in the container's parent's space
        Point start;  // the container's position at the press
        bool began = false;
    } drag_;
    std::string input_mode_ = "mouse";
    std::function<void(const std::string&)> mode_listener_;
    std::function<bool()> scene_input_blocked_;
    CallBoundary boundary_;
};

}  // namespace platform
