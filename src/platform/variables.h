#pragma once
// The persisted game variables of the current profile. A variable exists once declared
// with a default; its value is a number or a text. Every write informs the variable's
// change listeners synchronously, during the write, whoever wrote it. Writes touch no
// file: the store is marked dirty (by a write that changes a value) and the profile is
// written when the game saves it.

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/name_hash.h"
#include "platform/value.h"

namespace platform {

class Variables {
public:
    // Called with the name and the new value, after the value is stored.
    using Listener = std::function<void(const std::string& name, const Value& value)>;
    using ListenerId = std::uint64_t;

    // Declares a variable with its default (a number or a text). A repeated declaration
    // replaces the default; a value the profile already holds stays.
    void declare(const std::string& name, const Value& default_value);
    bool isDeclared(std::string_view name) const;
    // Nothing for an undeclared name.
    Value get(std::string_view name) const;
    double getNumber(std::string_view name, double fallback = 0) const;
    std::string getText(std::string_view name) const;  // numbers as their shortest text
    // Writes a declared variable; an undeclared name is declared by the write, with the
    // value as its default. `flag` is passed on to listeners' bookkeeping: the store keeps
    // no meaning for it. Values other than finite numbers and texts raise ScriptError.
    void set(const std::string& name, const Value& value, bool flag = true);

    ListenerId addListener(const std::string& name, Listener listener);
    void removeListener(ListenerId id);

    // Every variable back to its declared default (listeners are informed); loaded values
    // waiting for their declaration are dropped.
    void resetToDefaults();
    // The declared names, in declaration order.
    const std::vector<std::string>& names() const { return order_; }
    // Every value to save: the declared ones and those loaded but not declared yet.
    std::map<std::string, Value, std::less<>> savedValues() const;
    Value defaultOf(std::string_view name) const;
    // Replaces the values by those of a loaded profile; names not declared yet are kept
    // and take effect when declared. Listeners are not informed.
    void loadValues(const std::map<std::string, Value, std::less<>>& values);

    bool dirty() const { return dirty_; }
    void markClean() { dirty_ = false; }
    // How many times loadValues replaced the values; it informs no listener, so a cache of
    // a variable compares this count to tell that it must read the variable again.
    std::uint64_t loads() const { return loads_; }

private:
    // Looked up by a view of the name, without making a string of it.
    using ByName = NameMap<Value>;
    // Hashed: read at every find, write and check of the game; saved in name order.
    ByName values_;
    ByName defaults_;
    std::map<std::string, Value, std::less<>> pending_;  // loaded, not declared yet
    std::vector<std::string> order_;
    struct ListenerEntry {
        ListenerId id;
        std::string name;
        Listener listener;
    };
    std::vector<ListenerEntry> listeners_;
    ListenerId next_listener_ = 0;
    bool dirty_ = false;
    std::uint64_t loads_ = 0;
};

}  // namespace platform
