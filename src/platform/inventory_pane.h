#pragma once
// "InventoryPane": shows the items of the inventory in pages of slots, one item object per
// distinct item held, in the order the items were first added.
//
//   pane
//   ├── <pane>_scroll          the scroll area (ScrollArea), the pane's size
//   │   └── <pane>_items       the item container: one page wide, pages lie side by side
//   │       └── <pane>_item_<item>  an ImageButton "ui.items/<item>" at x = slot * slot_w
//   │           └── <pane>_item_<item>_cnt   a Label with the count, shown when above 1
//   └── <indicator>            the page indicator, once one is given
//       └── <indicator>_page_<n>  one bullet a page (ImageButton): opaque for the page shown
//
// Properties read at creation: `slot_w` and `slot_h` (90), `items_per_page` (7). Its own:
// `page` (the page shown, from 1, clamped to the pages there are), `item_container` and
// `scroll_area` (full names), "itemObject:" + item (the full name of the item's object, ""
// when the item is not held), "itemPage:" + item (the page that holds the item; nothing
// when it is not held), `page_indicator` (the full name of an object that the pane moves
// into itself, keeping its place on the screen, and fills with its bullets; "" for none),
// `drag_and_drop_delay` (seconds a press on an item lasts before it becomes a drag, 1) and
// "drag_and_drop_active" (an item is being dragged). The scroll area's `drag_enabled` (true)
// switches its dragging off and on. Others are kept as given (`inventoryEnabled`, the hover and
// selection images, the name label).
//
// Input: a press on an item that lasts the drag-and-drop delay starts a drag, which its
// release ends; a click on an item that is no drag selects it; a click on a bullet shows
// that page. Bullets are 16 units square, 24 apart, centred in the indicator.
//
// Decisions:
// - The pane follows the persisted `items` by itself: it brings its item objects up to
//   date at every frame and before it answers one of its own properties, so an item just
//   added has its object at once. A profile load is seen the same way.
// - Only the items of the page shown are visible; the others keep their place in the
//   container, which lies shifted by whole pages so that the page shown is in the pane.
// - For each item object it creates the pane calls the game's onCreatedInventoryItemObject
//   entry point with the object, so that the game can dress it.
// - The pane holds no listener on the store, so it may outlive it at shutdown.

#include <string>
#include <utility>
#include <vector>

#include "platform/entry_points.h"
#include "platform/inventory.h"
#include "platform/object.h"
#include "platform/object_ref.h"

namespace platform {

class ObjectTree;

class InventoryPane : public Object {
public:
    InventoryPane(ObjectTree& tree, std::string kind, Inventory& inventory, Variables& variables,
                  const EntryPoints& entry);

    // Brings the item objects up to date with the inventory (see the top).
    void sync();
    int page() const { return page_; }
    int pageCount() const;
    // The item's object, or null.
    Object* itemObject(const std::string& item) const;
    Object* itemContainer() const { return container_.get(); }
    Object* scrollArea() const { return scroll_.get(); }
    bool dragging() const { return dragging_; }
    std::vector<std::string> propertyNames() const override;

protected:
    void onCreated(const Table& properties) override;
    void tick(const Tick& tick) override;
    bool getOwn(std::string_view name, Value& out) const override;
    bool setOwn(std::string_view name, const Value& value) override;

private:
    void syncIfStale() const;
    Object& makeItemObject(const std::string& item);
    void place();
    void placeBullets();
    void setIndicator(const Value& value);
    void bindItemInput(Object& object, const std::string& item);

    Inventory& inventory_;
    Variables& variables_;
    const EntryPoints& entry_;
    ObjectRef scroll_;
    ObjectRef container_;
    ObjectRef indicator_;
    std::string pressed_item_;  // an item pressed and not yet released
    double pressed_for_ = 0;    // seconds it has been held
    bool dragging_ = false;
    bool ended_drag_ = false;  // the release just seen ended a drag: its click picks nothing
    double drag_delay_ = 1;
    std::vector<std::pair<std::string, ObjectRef>> slots_;  // in slot order
    std::string synced_items_;
    std::uint64_t synced_loads_ = 0;
    bool synced_ = false;
    double slot_w_ = 90, slot_h_ = 90;
    int per_page_ = 7;
    int page_ = 1;
};

// Makes "InventoryPane" objects in the tree, showing `inventory`.
void registerInventoryPaneKind(ObjectTree& tree, Inventory& inventory, Variables& variables,
                               const EntryPoints& entry);

}  // namespace platform
