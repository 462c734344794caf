/*
 * Reads and edits a comma list held in one variable, with no copy of the list kept here. Readers
 * split the text anew; add() and remove() split it, change the units and write the whole text
 * back. The selection is kept apart from the list, so it is checked against it both on writes to
 * the variable and when it is asked for. Once a test for known items is set, the first read after
 * a profile load also drops the unknown ones.
 */
#include "platform/inventory.h"

#include <algorithm>
#include <iterator>

#include "platform/error.h"

namespace platform {

namespace {

void requireName(const std::string& item) {
    if (item.empty() || item.find(',') != std::string::npos)
        throw ScriptError("bad item name '" + item +
                          "': item names are not empty and have no comma");
}

void requireCount(int count) {
    if (count < 1) throw ScriptError("item count must be at least 1, not " + std::to_string(count));
}

// Calls `f` with each unit of a comma list, in order, skipping empty entries.
template <class F>
void forEachUnit(std::string_view list, F&& f) {
    std::size_t start = 0;
    while (start <= list.size()) {
        // Without a further comma find() gives npos, cut here to the list's length. "a,,b" yields
        // "a" and "b": for the empty middle, end equals start.
        std::size_t end = std::min(list.find(',', start), list.size());
        if (end > start) f(list.substr(start, end - start));
        start = end + 1;
    }
}

}  // namespace

Inventory::Inventory(Variables& variables) : variables_(variables) {
    if (!variables_.isDeclared(kVariable)) variables_.declare(kVariable, "");
    // Runs on writes made by write() as well, so removing the last unit of the selected item
    // clears the selection.
    listener_ = variables_.addListener(kVariable, [this](const std::string&, const Value&) {
        if (!selected_.empty() && !has(selected_)) selected_.clear();
    });
}

Inventory::~Inventory() {
    // The listener captures this object, so it must not outlive it.
    variables_.removeListener(listener_);
}

void Inventory::add(const std::string& item, int count) {
    requireName(item);
    requireCount(count);
    std::vector<std::string> held = units();
    // A selection dropped by a profile load must not come back with the item.
    if (std::find(held.begin(), held.end(), selected_) == held.end()) selected_.clear();
    auto last = std::find(held.rbegin(), held.rend(), item);
    // base() of a reverse iterator points one past its element, so new units go right behind the
    // last one held: adding a coin to "coin,rope" gives "coin,coin,rope".
    auto at = last == held.rend() ? held.end() : last.base();
    held.insert(at, static_cast<std::size_t>(count), item);
    write(held);
}

bool Inventory::remove(const std::string& item, int count) {
    requireName(item);
    requireCount(count);
    std::vector<std::string> held = units();
    bool was_held = false;
    for (int i = 0; i < count; ++i) {
        auto last = std::find(held.rbegin(), held.rend(), item);
        if (last == held.rend()) break;
        // erase() needs the element itself, while base() points one past it, so the reverse
        // iterator is moved on by one first.
        held.erase(std::next(last).base());
        was_held = true;
    }
    if (was_held) write(held);
    return was_held;
}

bool Inventory::has(std::string_view item) const {
    return count(item) > 0;
}

int Inventory::count(std::string_view item) const {
    // A loaded profile's unknown items go before anything counts them.
    if (known_ && variables_.loads() != loads_seen_) units();
    // Read in place: the cursor asks for the selection, and so this, at every frame.
    const Value held = variables_.get(kVariable);
    // Owns the text that the view below reads when the variable does not hold text.
    const std::string other = held.isText() ? std::string() : variables_.getText(kVariable);
    int n = 0;
    forEachUnit(held.isText() ? held.asText() : std::string_view(other),
                [&n, item](std::string_view unit) { n += unit == item; });
    return n;
}

std::vector<std::string> Inventory::items() const {
    std::vector<std::string> distinct;
    for (std::string& unit : units())
        if (std::find(distinct.begin(), distinct.end(), unit) == distinct.end())
            distinct.push_back(std::move(unit));
    return distinct;
}

std::string Inventory::selected() const {
    // A profile load changes `items` without a write: check against what is held now.
    return has(selected_) ? selected_ : std::string();
}

void Inventory::select(const std::string& item) {
    if (!has(item)) throw ScriptError("no item '" + item + "' in the inventory");
    selected_ = item;
}

std::vector<std::string> Inventory::units() const {
    std::vector<std::string> held;
    forEachUnit(variables_.getText(kVariable),
                [&held](std::string_view unit) { held.emplace_back(unit); });
    if (known_ && variables_.loads() != loads_seen_) {
        // Noted before dropUnknown(), whose write wakes the listener on `items`: with an item
        // selected, that asks count(), which would otherwise start the same check again.
        loads_seen_ = variables_.loads();
        dropUnknown(held);
    }
    return held;
}

void Inventory::dropUnknown(std::vector<std::string>& held) const {
    std::vector<std::string> dropped;
    std::erase_if(held, [&](const std::string& unit) {
        if (known_(unit)) return false;
        if (std::find(dropped.begin(), dropped.end(), unit) == dropped.end())
            dropped.push_back(unit);
        return true;
    });
    if (dropped.empty()) return;
    // Written back, so the next save holds only what the game shows.
    write(held);
    // Told after the write, so a callback that reads the inventory finds the items gone.
    if (dropped_)
        for (const std::string& item : dropped) dropped_(item);
}

void Inventory::write(const std::vector<std::string>& held) const {
    std::string list;
    for (const std::string& unit : held) {
        if (!list.empty()) list += ',';
        list += unit;
    }
    variables_.set(kVariable, list);
}

}  // namespace platform
