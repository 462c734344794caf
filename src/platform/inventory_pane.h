#pragma once
// "InventoryPane": shows the items of the inventory in pages of slots, one item object per
// distinct item held, in the order the items were first added.
//
//   pane
//   └── <pane>_items           the item container: one page wide, pages lie side by side
//       └── <pane>_item_<item>  an ImageButton "ui.items/<item>" at x = slot * slot_w
//           └── <pane>_item_<item>_cnt   a Label with the count, shown when above 1
//
// Properties read at creation: `slot_w` and `slot_h` (90), `items_per_page` (7). Its own:
// `page` (the page shown, from 1, clamped to the pages there are), `item_container` (the
// container's full name), "itemObject:" + item (the full name of the item's object, "" when
// the item is not held) and "itemPage:" + item (the page that holds the item; nothing when
// it is not held). Others are kept as given (`inventoryEnabled`, "drag_and_drop_active").
//
// Decisions:
// - The pane follows the persisted `items` by itself: it brings its item objects up to
//   date at every frame and before it answers one of its own properties, so an item just
//   added has its object at once. A profile load is seen the same way.
// - Only the items of the page shown are visible; the others keep their place in the
//   container.
// - For each item object it creates the pane raises "ItemObjectCreated" with the object and
//   the item, so that the game can dress it.
// - The pane holds no listener on the store, so it may outlive it at shutdown.

#include <string>
#include <utility>
#include <vector>

#include "platform/inventory.h"
#include "platform/object.h"
#include "platform/object_ref.h"

namespace platform {

class ObjectTree;

class InventoryPane : public Object {
public:
    InventoryPane(ObjectTree& tree, std::string kind, Inventory& inventory, Variables& variables);

    // Brings the item objects up to date with the inventory (see the top).
    void sync();
    int page() const { return page_; }
    int pageCount() const;
    // The item's object, or null.
    Object* itemObject(const std::string& item) const;
    Object* itemContainer() const { return container_.get(); }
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

    Inventory& inventory_;
    Variables& variables_;
    ObjectRef container_;
    std::vector<std::pair<std::string, ObjectRef>> slots_;  // in slot order
    std::string synced_items_;
    std::uint64_t synced_loads_ = 0;
    bool synced_ = false;
    double slot_w_ = 90, slot_h_ = 90;
    int per_page_ = 7;
    int page_ = 1;
};

// Makes "InventoryPane" objects in the tree, showing `inventory`.
void registerInventoryPaneKind(ObjectTree& tree, Inventory& inventory, Variables& variables);

}  // namespace platform
