/*
 * Reports pointer moves to one hook and keeps a layer at the pointer, whose contents another hook
 * builds. Each frame the move goes out first, because that hook may shift the pointer, and the
 * layer is then placed by the position read afterwards.
 */
#include "platform/cursor.h"

#include "platform/object.h"
#include "platform/object_tree.h"
#include "platform/pointer.h"

namespace platform {

Cursor::Cursor(ObjectTree& tree, Pointer& pointer) : tree_(tree), pointer_(pointer) {}

void Cursor::setHooks(Hooks hooks) {
    hooks_ = std::move(hooks);
}

void Cursor::frame() {
    reportMove();
    if (!hooks_.getCursorMode) return;
    auto [item, key] = hooks_.getCursorMode();
    cursor_key_ = key;
    // A new key alone does not rebuild; built_ forces the first build even if the item equals the
    // initial item_cursor_.
    if (!built_ || item != item_cursor_) rebuild(item);
    // The picture stands at the pointer.
    if (layer_) layer_->setPosition(pointer_.position().x, pointer_.position().y);
}

void Cursor::reportMove() {
    Point now = pointer_.position();
    if (reported_ && now.x == last_reported_.x && now.y == last_reported_.y) return;
    reported_ = true;
    last_reported_ = now;
    if (!hooks_.updateCursorPosition) return;
    hooks_.updateCursorPosition(now.x, now.y);
    // Read again so that a shift made by the hook is not reported as a move next frame.
    last_reported_ = pointer_.position();
}

void Cursor::rebuild(const std::string& item_cursor) {
    built_ = true;
    item_cursor_ = item_cursor;
    ++rebuilds_;
    if (!layer_) {
        layer_ = tree_
                     .create("Container", tree_.top(),
                             Table{{"name", "cursor_layer"},
                                   {"z_order", 100000},
                                   {"hit_test", "disabled_recursive"}})
                     .ref();
    }
    layer_->destroyChildren();
    if (hooks_.createCursor) hooks_.createCursor(item_cursor, *layer_);
}

}  // namespace platform
