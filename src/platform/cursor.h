#pragma once
// The cursor contract: once a frame the platform asks the game for its cursor mode, a pair
// (item cursor, cursor key). When the first value differs from the one the picture was
// built for, the picture is built again: the cursor layer's children go and the game's
// createCursor builds the new picture under it. The platform shows its own cursor for
// the second value (none for ""). Pointer moves are reported to the game once a frame,
// when the pointer stands somewhere else than at the last report.
//
// Decisions:
// - Headless, the picture is only built: every rebuild is counted and the item cursor it
//   was built for is recorded, so that tests can follow them.
// - The cursor layer is a container under the tree's top object, above the interface
//   (z-order 100000), with hit testing off; it is made at the first rebuild, so a
//   platform whose game has no cursor hooks keeps its bare tree.
// - A position the game sets while it is told of a move (the drag offset) counts as
//   reported: it is not told back to it.

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "platform/geometry.h"
#include "platform/object_ref.h"

namespace platform {

class Object;
class ObjectTree;
class Pointer;

class Cursor {
public:
    struct Hooks {
        // (item cursor, cursor key)
        std::function<std::pair<std::string, std::string>()> getCursorMode;
        // Builds the picture for the item cursor under the parent.
        std::function<void(const std::string& cursor, Object& parent)> createCursor;
        std::function<void(double x, double y)> updateCursorPosition;
    };

    Cursor(ObjectTree& tree, Pointer& pointer);
    Cursor(const Cursor&) = delete;
    Cursor& operator=(const Cursor&) = delete;

    void setHooks(Hooks hooks);
    // One frame: reports a move, asks the mode and rebuilds the picture when needed.
    void frame();

    // --- What the platform shows ---
    const std::string& itemCursor() const { return item_cursor_; }  // the picture's item
    const std::string& cursorKey() const { return cursor_key_; }    // the platform's own cursor
    std::uint64_t rebuilds() const { return rebuilds_; }
    // The layer the picture is built under; empty before the first rebuild.
    ObjectRef layer() const { return layer_; }

private:
    void reportMove();
    void rebuild(const std::string& item_cursor);

    ObjectTree& tree_;
    Pointer& pointer_;
    Hooks hooks_;
    bool built_ = false;
    std::string item_cursor_;
    std::string cursor_key_;
    std::uint64_t rebuilds_ = 0;
    ObjectRef layer_;
    bool reported_ = false;
    Point last_reported_;
};

}  // namespace platform
