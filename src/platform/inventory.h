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

#include <set>
#include <string>
#include <string_view>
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

    // Item names the game mentions, registered for the debug tools (a set, in name order).
    void registerDebugItem(const std::string& item) { debug_items_.insert(item); }
    const std::set<std::string>& debugItems() const { return debug_items_; }

private:
    std::set<std::string> debug_items_;
    std::vector<std::string> units() const;
    void write(const std::vector<std::string>& units);

    Variables& variables_;
    Variables::ListenerId listener_;
    std::string selected_;
};

}  // namespace platform
