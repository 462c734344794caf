#pragma once
// The player's inventory, kept in the persisted text variable `items`: a comma list in
// which an item appears once per unit held ("rope,coin,coin"). Every change writes the
// variable, so its listeners hear of it, and every read parses the variable, so a profile
// load or a direct write to `items` is seen at once.
//
// Decisions: units of one item stay together in the list (a new unit goes after the last
// one held, a new item at the end), so the distinct items keep the order they were first
// added in. Empty entries of a hand-written list are skipped. Counts below 1 are refused.
// The selection is not saved; it is dropped as soon as its item is no longer held.
// Once the game tells which items it knows (setKnownItems), the items of a loaded profile
// that it does not know (a save of another version, one edited by hand) are dropped at the
// first read after the load, each told once: no item is held that the game cannot show.

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/variables.h"

namespace platform {

class Inventory {
public:
    static constexpr const char* kVariable = "items";

    // Declares `items` with the default "" unless it is declared already.
    explicit Inventory(Variables& variables);
    ~Inventory();
    Inventory(const Inventory&) = delete;
    Inventory& operator=(const Inventory&) = delete;

    // An item name is not empty and has no comma; others raise ScriptError.
    void add(const std::string& item, int count = 1);
    // Removes up to `count` units (what there is when fewer); whether the item was held.
    bool remove(const std::string& item, int count = 1);
    bool has(std::string_view item) const;
    int count(std::string_view item) const;
    // The distinct items held, in the order they were first added.
    std::vector<std::string> items() const;

    // The selected item, "" for none.
    std::string selected() const;
    // Selects a held item; ScriptError "no item '<name>' in the inventory" otherwise.
    void select(const std::string& item);
    void selectNone() { selected_.clear(); }

    using KnownItem = std::function<bool(const std::string& item)>;
    using DroppedItem = std::function<void(const std::string& item)>;
    void setKnownItems(KnownItem known, DroppedItem dropped) {
        known_ = std::move(known);
        dropped_ = std::move(dropped);
    }

    // Item names the game mentions, registered for the debug tools (a set, in name order).
    void registerDebugItem(const std::string& item) { debug_items_.insert(item); }
    const std::set<std::string>& debugItems() const { return debug_items_; }

private:
    std::set<std::string> debug_items_;
    std::vector<std::string> units() const;
    void dropUnknown(std::vector<std::string>& units) const;
    void write(const std::vector<std::string>& units) const;

    Variables& variables_;
    Variables::ListenerId listener_;
    std::string selected_;
    KnownItem known_;
    DroppedItem dropped_;
    mutable std::uint64_t loads_seen_ = 0;  // the variables' loads checked for unknown items
};

}  // namespace platform
