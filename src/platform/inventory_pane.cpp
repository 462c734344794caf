/*
 * Shows the items of an inventory as a row of buttons split into pages, and keeps the row in step
 * with the inventory. sync() matches slots_ to the items held, creating and destroying objects,
 * and place() then sets positions, counts and page bullets. Ticks and several property reads go
 * through syncIfStale(), which skips that work unless the list or the number of loads has changed.
 * The item buttons' handlers and tick() share the press and drag fields to tell a short press from
 * a drag.
 */
#include "platform/inventory_pane.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <utility>

#include "platform/error.h"
#include "platform/object_tree.h"

namespace platform {

namespace {

constexpr std::string_view kObjectPrefix = "itemObject:";
constexpr std::string_view kPagePrefix = "itemPage:";
constexpr double kBulletSize = 16;
constexpr double kBulletStep = 24;
constexpr double kOtherPageAlpha = 96;

std::string countText(int count) {
    return std::to_string(count);
}

}  // namespace

InventoryPane::InventoryPane(ObjectTree& tree, std::string kind, Inventory& inventory,
                             Variables& variables, const EntryPoints& entry)
    : Object(tree, std::move(kind)), inventory_(inventory), variables_(variables), entry_(entry) {}

void InventoryPane::onCreated(const Table& properties) {
    slot_w_ = properties.get("slot_w").asNumber(90);
    slot_h_ = properties.get("slot_h").asNumber(90);
    // At least one, as pageCount() and place() divide by it.
    per_page_ = std::max(1, static_cast<int>(properties.get("items_per_page").asNumber(7)));
    Table area{{"name", name() + "_scroll"},
               {"w", w()},
               {"h", h()},
               {"drag_enabled", true},
               {"anchors", "left top right bottom"}};
    scroll_ = tree().create("ScrollArea", *this, area).ref();
    // The holder slides beside the pane to show later pages: it takes no pointer itself, or
    // it would cover what lies there (its item objects do).
    Table box{{"name", name() + "_items"},
              {"w", slot_w_ * per_page_},
              {"h", slot_h_},
              {"hit_test", "disabled"}};
    container_ = tree().create("Container", *scroll_, box).ref();
    startTicking();
    sync();
}

void InventoryPane::tick(const Tick& t) {
    Object::tick(t);
    // Time gathers only while an item is pressed and no drag runs. With a delay of 0.5 and ticks
    // of 0.25, the drag starts on the second tick.
    if (!pressed_item_.empty() && !dragging_) {
        pressed_for_ += t.dt;
        if (pressed_for_ >= drag_delay_) dragging_ = true;
    }
    syncIfStale();
}

void InventoryPane::bindItemInput(Object& object, const std::string& item) {
    // The handlers hold the pane weakly, so they do nothing once it is gone, and the pane and its
    // buttons do not keep each other alive.
    std::weak_ptr<Object> weak = weak_from_this();
    auto pane = [weak]() { return std::static_pointer_cast<InventoryPane>(weak.lock()); };
    object.bind("MouseDown", [pane, item](Object&, const Args&) {
        if (auto self = pane()) {
            self->pressed_item_ = item;
            self->pressed_for_ = 0;
            // Clears the mark of a drag whose release was followed by no click on an item; it
            // would otherwise swallow the click of this press.
            self->ended_drag_ = false;
        }
    });
    object.bind("MouseUp", [pane](Object&, const Args&) {
        if (auto self = pane()) {
            self->pressed_item_.clear();
            // dragging_ goes off, and ended_drag_ remembers whether it was on, for the click that
            // may follow the release.
            self->ended_drag_ = std::exchange(self->dragging_, false);
        }
    });
    object.bind("Click", [pane, item](Object&, const Args&) {
        auto self = pane();
        if (!self) return;
        // A drag ends on its release; only a short press picks the item.
        if (std::exchange(self->ended_drag_, false)) return;
        // The item may have left the inventory since its button was made, and select() throws for
        // an item that is not held.
        if (self->inventory_.has(item)) self->inventory_.select(item);
    });
}

void InventoryPane::syncIfStale() const {
    // Asked at every frame: the list is compared where it is kept, not copied.
    const Value items = variables_.get(Inventory::kVariable);
    const bool same_items = items.isText()
                                ? items.asText() == synced_items_
                                : variables_.getText(Inventory::kVariable) == synced_items_;
    // Loads are compared as well as the text, so a load that brings the same list still leads to a
    // sync.
    if (synced_ && synced_loads_ == variables_.loads() && same_items) return;
    // Answers reflect the inventory as it stands: catching up changes only the item objects.
    const_cast<InventoryPane*>(this)->sync();
}

void InventoryPane::sync() {
    if (!container_) return;
    // Marked as done before objects are created or destroyed, so a property read during that work
    // does not start a second sync for the same list.
    synced_ = true;
    synced_loads_ = variables_.loads();
    synced_items_ = variables_.getText(Inventory::kVariable);
    std::vector<std::string> held = inventory_.items();
    std::vector<std::pair<std::string, ObjectRef>> kept;
    // Keeps the objects of items still held and destroys the others. A held item whose reference
    // has become empty is left out of `kept` and gets a new object below.
    for (auto& [item, object] : slots_) {
        bool still = std::find(held.begin(), held.end(), item) != held.end();
        if (still && object)
            kept.emplace_back(item, object);
        else if (object)
            object->destroy();
    }
    slots_ = std::move(kept);
    std::vector<std::pair<std::string, ObjectRef>> ordered;
    std::vector<std::string> created;
    // Rebuilds the slots in the inventory's order. With slots a, b and held items b, c, the object
    // of a is already gone, that of b is reused at index 0, and one is made for c.
    for (const std::string& item : held) {
        auto it = std::find_if(slots_.begin(), slots_.end(),
                               [&item](const auto& slot) { return slot.first == item; });
        if (it != slots_.end()) {
            ordered.push_back(*it);
            continue;
        }
        ordered.emplace_back(item, makeItemObject(item).ref());
        created.push_back(item);
    }
    slots_ = std::move(ordered);
    // Losing items can leave page_ past the end: at 7 a page, going from 8 items to 7 turns page 2
    // into page 1. This must come before place(), which shows only the items of page_.
    page_ = std::clamp(page_, 1, pageCount());
    place();
    // The hook below may destroy this pane; `keep` holds its memory until the loop has asked
    // destroyed().
    std::shared_ptr<Object> keep = shared_from_this();
    for (const std::string& item : created) {
        // Looked up anew for each item, since an earlier hook call may have changed the inventory
        // and with it slots_.
        Object* object = itemObject(item);
        if (!object || destroyed()) break;
        if (entry_.onCreatedInventoryItemObject) entry_.onCreatedInventoryItemObject(*object);
    }
}

Object& InventoryPane::makeItemObject(const std::string& item) {
    std::string object_name = name() + "_item_" + item;
    Table button{
        {"name", object_name}, {"image", "ui.items/" + item}, {"w", slot_w_}, {"h", slot_h_}};
    Object& object = tree().create("ImageButton", *container_, button);
    // The label is named after its button with "_cnt" added, which is how place() finds it again.
    // It takes no pointer itself, so it does not get in the way of presses on the button.
    Table label{{"name", object_name + "_cnt"}, {"x", slot_w_ * 0.6}, {"y", slot_h_ * 0.6},
                {"w", slot_w_ * 0.4},           {"h", slot_h_ * 0.4}, {"hit_test", "disabled"}};
    tree().create("Label", object, label);
    bindItemInput(object, item);
    return object;
}

void InventoryPane::place() {
    // The container slides so that the page shown lies in the pane.
    if (container_) container_->setPosition(-(page_ - 1) * slot_w_ * per_page_, container_->y());
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Object* object = slots_[i].second.get();
        if (!object) continue;
        object->setPosition(static_cast<double>(i) * slot_w_, 0);
        // Whole-number division gives the page: at 7 a page, index 6 is on page 1 and index 7 on
        // page 2.
        object->set("visible", static_cast<int>(i) / per_page_ + 1 == page_);
        int count = inventory_.count(slots_[i].first);
        if (Object* label = object->child(object->name() + "_cnt")) {
            label->set("text", countText(count));
            label->set("visible", count > 1);
        }
    }
    placeBullets();
}

void InventoryPane::placeBullets() {
    if (!indicator_) return;
    Object& indicator = *indicator_;
    const int pages = pageCount();
    const std::string prefix = indicator.name() + "_page_";
    // Removes bullets beyond the last page, reading each number from the name behind the prefix.
    // The loop runs over a copy, as destroy() may change the list of children.
    for (const auto& child : std::vector<std::shared_ptr<Object>>(indicator.children()))
        if (child->name().starts_with(prefix) &&
            std::atoi(child->name().c_str() + prefix.size()) > pages)
            child->destroy();
    // Centres the row: three bullets span 2 * 24 + 16 = 64, so in an indicator 100 wide the first
    // starts at 18.
    const double left = (indicator.w() - (pages - 1) * kBulletStep - kBulletSize) / 2;
    for (int n = 1; n <= pages; ++n) {
        Object* bullet = indicator.child(prefix + std::to_string(n));
        if (!bullet) {
            Table props{
                {"name", prefix + std::to_string(n)},
                {"image", indicator.get("bullet_image").isNil() ? Value("0xFFFFFF")
                                                                : indicator.get("bullet_image")},
                {"w", kBulletSize},
                {"h", kBulletSize}};
            bullet = &tree().create("ImageButton", indicator, props);
            std::weak_ptr<Object> weak = weak_from_this();
            // Goes through the property, so the page is clamped and the items are placed as when
            // code sets it.
            bullet->bind("Click", [weak, n](Object&, const Args&) {
                if (auto self = weak.lock()) self->set("page", n);
            });
        }
        bullet->setPosition(left + (n - 1) * kBulletStep, (indicator.h() - kBulletSize) / 2);
        bullet->setAlpha(n == page_ ? 255 : kOtherPageAlpha);
    }
}

void InventoryPane::setIndicator(const Value& value) {
    if (!value.isText()) throw ScriptError("page_indicator of " + fullName() + " is not a name");
    // The pane stops updating an indicator it leaves, so its bullets are taken off. Under an
    // unchanged name they stay and are reused.
    if (indicator_ && indicator_->name() != value.asText()) {
        const std::string prefix = indicator_->name() + "_page_";
        for (const auto& child : std::vector<std::shared_ptr<Object>>(indicator_->children()))
            if (child->name().starts_with(prefix)) child->destroy();
    }
    // Cleared before the lookup, so a name that is not found throws and leaves the pane without an
    // indicator.
    indicator_ = {};
    if (value.asText().empty()) return;
    Object* indicator = tree().find(value.asText());
    if (!indicator) throw ScriptError("no page indicator named " + std::string(value.asText()));
    // Moving the pane or one of its ancestors into the pane would make a loop in the tree.
    if (indicator == this || indicator->isAncestorOf(*this))
        throw ScriptError(std::string(value.asText()) + " cannot be the page indicator of " +
                          fullName());
    if (indicator->parent() != this) {
        // It keeps its place on the screen.
        Point at = indicator->parent() ? indicator->parent()->transformPoint(
                                             {indicator->x(), indicator->y()}, *this)
                                       : Point{indicator->x(), indicator->y()};
        indicator->reparent(*this);
        indicator->setPosition(at.x, at.y);
    }
    indicator_ = indicator->ref();
    syncIfStale();
    // syncIfStale() places the bullets only when it finds a change, and a new indicator needs them
    // in any case.
    placeBullets();
}

int InventoryPane::pageCount() const {
    int n = static_cast<int>(slots_.size());
    // Rounds up: 8 items at 7 a page give (8 + 6) / 7 = 2. An empty inventory still has one page,
    // which keeps the range from 1 to pageCount() valid for std::clamp.
    return std::max(1, (n + per_page_ - 1) / per_page_);
}

Object* InventoryPane::itemObject(const std::string& item) const {
    syncIfStale();
    for (const auto& [held, object] : slots_)
        if (held == item) return object.get();
    return nullptr;
}

bool InventoryPane::getOwn(std::string_view name, Value& out) const {
    if (name.starts_with(kObjectPrefix)) {
        Object* object = itemObject(std::string(name.substr(kObjectPrefix.size())));
        out = Value(object ? object->fullName() : std::string());
        return true;
    }
    if (name.starts_with(kPagePrefix)) {
        std::string item(name.substr(kPagePrefix.size()));
        syncIfStale();
        out = Value();
        for (std::size_t i = 0; i < slots_.size(); ++i)
            if (slots_[i].first == item) out = Value(static_cast<double>(i / per_page_ + 1));
        return true;
    }
    if (name == "page") {
        syncIfStale();
        out = Value(page_);
        return true;
    }
    if (name == "item_container" || name == "scroll_area") {
        const ObjectRef& object = name == "item_container" ? container_ : scroll_;
        out = Value(object ? object->fullName() : std::string());
        return true;
    }
    if (name == "page_indicator") {
        out = Value(indicator_ ? indicator_->fullName() : std::string());
        return true;
    }
    if (name == "drag_and_drop_active") {
        out = Value(dragging_);
        return true;
    }
    if (name == "drag_and_drop_delay") {
        out = Value(drag_delay_);
        return true;
    }
    return false;
}

bool InventoryPane::setOwn(std::string_view name, const Value& value) {
    if (name.starts_with(kObjectPrefix) || name.starts_with(kPagePrefix) ||
        name == "item_container" || name == "scroll_area")
        throw ScriptError(std::string(name) + " of an inventory pane cannot be set");
    if (name == "page_indicator") {
        setIndicator(value);
        return true;
    }
    if (name == "drag_and_drop_active") {
        dragging_ = value.truthy();
        // Forgetting the press keeps tick() from starting the drag again while the button is still
        // down.
        if (!dragging_) pressed_item_.clear();
        return true;
    }
    if (name == "drag_and_drop_delay") {
        // The negated comparison refuses NaN as well as negative numbers.
        if (!value.isNumber() || !(value.asNumber() >= 0))
            throw ScriptError("drag_and_drop_delay of " + fullName() +
                              " is not a number of seconds");
        drag_delay_ = value.asNumber();
        return true;
    }
    if (name != "page") return false;
    if (!value.isNumber()) throw ScriptError("page of " + fullName() + " is not a number");
    // Rounded, then clamped: with 3 pages, 2.6 and 9 both give 3, and 0 gives 1.
    page_ = std::clamp(static_cast<int>(std::lround(value.asNumber())), 1, pageCount());
    if (container_) place();
    return true;
}

std::vector<std::string> InventoryPane::propertyNames() const {
    std::vector<std::string> names = Object::propertyNames();
    names.push_back("page");
    names.push_back("item_container");
    names.push_back("scroll_area");
    names.push_back("page_indicator");
    names.push_back("drag_and_drop_active");
    names.push_back("drag_and_drop_delay");
    for (const auto& [item, object] : slots_) {
        names.push_back(std::string(kObjectPrefix) + item);
        names.push_back(std::string(kPagePrefix) + item);
    }
    return names;
}

// The factory keeps references to the inventory, the variables and the entry points, so they must
// outlive its use by the tree.
void registerInventoryPaneKind(ObjectTree& tree, Inventory& inventory, Variables& variables,
                               const EntryPoints& entry) {
    tree.registerKind(
        "InventoryPane", [&inventory, &variables, &entry](ObjectTree& t, const std::string& kind) {
            return std::make_shared<InventoryPane>(t, kind, inventory, variables, entry);
        });
}

}  // namespace platform
