#include "platform/variables.h"

#include <algorithm>
#include <cmath>

#include "platform/error.h"

namespace platform {

namespace {
void requireStorable(const std::string& name, const Value& value) {
    if (!value.isNumber() && !value.isText())
        throw ScriptError("variable '" + name + "' takes a number or a text, not a " +
                          value.typeName());
    // A save file has no way to write infinities and NaN: refuse them here, where the
    // fault is, rather than at save time.
    if (value.isNumber() && !std::isfinite(value.asNumber()))
        throw ScriptError("variable '" + name + "' takes a finite number, not " + value.toString());
}
}  // namespace

void Variables::declare(const std::string& name, const Value& default_value) {
    requireStorable(name, default_value);
    if (!defaults_.count(name)) order_.push_back(name);
    defaults_[name] = default_value;
    auto pending = pending_.find(name);
    if (pending != pending_.end()) {
        values_[name] = pending->second;
        pending_.erase(pending);
    } else if (!values_.count(name)) {
        values_[name] = default_value;
    }
}

bool Variables::isDeclared(std::string_view name) const {
    return defaults_.find(name) != defaults_.end();
}

Value Variables::get(std::string_view name) const {
    auto it = values_.find(name);
    return it == values_.end() ? Value() : it->second;
}

double Variables::getNumber(std::string_view name, double fallback) const {
    Value v = get(name);
    return v.isNumber() ? v.asNumber() : fallback;
}

std::string Variables::getText(std::string_view name) const {
    Value v = get(name);
    return v.isNil() ? std::string() : v.toString();
}

void Variables::set(const std::string& name, const Value& value, bool /*flag*/) {
    requireStorable(name, value);
    // Every declared name has a value: one look-up tells both.
    auto stored = values_.find(name);
    if (stored == values_.end()) {
        order_.push_back(name);
        defaults_[name] = value;
        pending_.erase(name);  // the write supersedes a loaded value waiting for declaration
        values_.emplace(name, value);
        dirty_ = true;
    } else if (!(stored->second == value)) {
        stored->second = value;
        dirty_ = true;  // the same value again leaves nothing to save
    }
    // Listeners may add or remove listeners while they run: walk a snapshot of the ids.
    std::vector<ListenerId> ids;
    for (const ListenerEntry& e : listeners_)
        if (e.name == name) ids.push_back(e.id);
    for (ListenerId id : ids) {
        auto it = std::find_if(listeners_.begin(), listeners_.end(),
                               [id](const ListenerEntry& e) { return e.id == id; });
        if (it == listeners_.end()) continue;
        Listener listener = it->listener;  // the entry may go while it runs
        listener(name, value);
    }
}

Variables::ListenerId Variables::addListener(const std::string& name, Listener listener) {
    ListenerId id = ++next_listener_;
    listeners_.push_back({id, name, std::move(listener)});
    return id;
}

void Variables::removeListener(ListenerId id) {
    std::erase_if(listeners_, [id](const ListenerEntry& e) { return e.id == id; });
}

void Variables::resetToDefaults() {
    // Loaded values not declared yet belong to the profile's old state too.
    pending_.clear();
    // By index and by copy: a listener may declare or write another variable meanwhile.
    for (std::size_t i = 0; i < order_.size(); ++i) {
        const std::string name = order_[i];
        const Value default_value = defaults_.at(name);
        set(name, default_value);
    }
}

Value Variables::defaultOf(std::string_view name) const {
    auto it = defaults_.find(name);
    return it == defaults_.end() ? Value() : it->second;
}

std::map<std::string, Value, std::less<>> Variables::savedValues() const {
    std::map<std::string, Value, std::less<>> all = pending_;
    for (const auto& [name, value] : values_) all[name] = value;
    return all;
}

void Variables::loadValues(const std::map<std::string, Value, std::less<>>& values) {
    pending_.clear();
    for (const std::string& name : order_) values_[name] = defaults_.at(name);
    for (const auto& [name, value] : values) {
        bool storable = value.isText() || (value.isNumber() && std::isfinite(value.asNumber()));
        if (!storable) continue;
        if (isDeclared(name))
            values_[name] = value;
        else
            pending_[name] = value;
    }
    dirty_ = false;
    ++loads_;
}

}  // namespace platform
