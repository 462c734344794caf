#include "platform/inventory_pane.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "platform/error.h"
#include "platform/object_tree.h"

namespace platform {

namespace {

constexpr std::string_view kObjectPrefix = "itemObject:";
constexpr std::string_view kPagePrefix = "itemPage:";

std::string countText(int count) {
    return std::to_string(count);
}

}  // namespace

InventoryPane::InventoryPane(ObjectTree& tree, std::string kind, Inventory& inventory,
                             Variables& variables)
    : Object(tree, std::move(kind)), inventory_(inventory), variables_(variables) {}

void InventoryPane::onCreated(const Table& properties) {
    slot_w_ = properties.get("slot_w").asNumber(90);
    slot_h_ = properties.get("slot_h").asNumber(90);
    per_page_ = std::max(1, static_cast<int>(properties.get("items_per_page").asNumber(7)));
    Table box{{"name", name() + "_items"}, {"w", slot_w_ * per_page_}, {"h", slot_h_}};
    container_ = tree().create("Container", *this, box).ref();
    startTicking();
    sync();
}

void InventoryPane::tick(const Tick& t) {
    Object::tick(t);
    syncIfStale();
}

void InventoryPane::syncIfStale() const {
    if (synced_ && synced_loads_ == variables_.loads() &&
        synced_items_ == variables_.getText(Inventory::kVariable))
        return;
    // Answers reflect the inventory as it stands: catching up changes only the item objects.
    const_cast<InventoryPane*>(this)->sync();
}

void InventoryPane::sync() {
    if (!container_) return;
    synced_ = true;
    synced_loads_ = variables_.loads();
    synced_items_ = variables_.getText(Inventory::kVariable);
    std::vector<std::string> held = inventory_.items();
    std::vector<std::pair<std::string, ObjectRef>> kept;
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
    page_ = std::clamp(page_, 1, pageCount());
    place();
    std::shared_ptr<Object> keep = shared_from_this();
    for (const std::string& item : created) {
        Object* object = itemObject(item);
        if (!object || destroyed()) break;
        raise("ItemObjectCreated", {Value(object->ref()), Value(item)});
    }
}

Object& InventoryPane::makeItemObject(const std::string& item) {
    std::string object_name = name() + "_item_" + item;
    Table button{
        {"name", object_name}, {"image", "ui.items/" + item}, {"w", slot_w_}, {"h", slot_h_}};
    Object& object = tree().create("ImageButton", *container_, button);
    Table label{{"name", object_name + "_cnt"}, {"x", slot_w_ * 0.6}, {"y", slot_h_ * 0.6},
                {"w", slot_w_ * 0.4},           {"h", slot_h_ * 0.4}, {"hit_test", "disabled"}};
    tree().create("Label", object, label);
    return object;
}

void InventoryPane::place() {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        Object* object = slots_[i].second.get();
        if (!object) continue;
        object->setPosition(static_cast<double>(i) * slot_w_, 0);
        object->set("visible", static_cast<int>(i) / per_page_ + 1 == page_);
        int count = inventory_.count(slots_[i].first);
        if (Object* label = object->child(object->name() + "_cnt")) {
            label->set("text", countText(count));
            label->set("visible", count > 1);
        }
    }
}

int InventoryPane::pageCount() const {
    int n = static_cast<int>(slots_.size());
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
    if (name == "item_container") {
        out = Value(container_ ? container_->fullName() : std::string());
        return true;
    }
    return false;
}

bool InventoryPane::setOwn(std::string_view name, const Value& value) {
    if (name.starts_with(kObjectPrefix) || name.starts_with(kPagePrefix) ||
        name == "item_container")
        throw ScriptError(std::string(name) + " of an inventory pane cannot be set");
    if (name != "page") return false;
    if (!value.isNumber()) throw ScriptError("page of " + fullName() + " is not a number");
    page_ = std::clamp(static_cast<int>(std::lround(value.asNumber())), 1, pageCount());
    if (container_) place();
    return true;
}

std::vector<std::string> InventoryPane::propertyNames() const {
    std::vector<std::string> names = Object::propertyNames();
    names.push_back("page");
    names.push_back("item_container");
    for (const auto& [item, object] : slots_) {
        names.push_back(std::string(kObjectPrefix) + item);
        names.push_back(std::string(kPagePrefix) + item);
    }
    return names;
}

void registerInventoryPaneKind(ObjectTree& tree, Inventory& inventory, Variables& variables) {
    tree.registerKind("InventoryPane",
                      [&inventory, &variables](ObjectTree& t, const std::string& kind) {
                          return std::make_shared<InventoryPane>(t, kind, inventory, variables);
                      });
}

}  // namespace platform
