#include "platform/value.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/error.h"

namespace platform {

namespace {
const std::string kEmptyText;
const TablePtr kNoTable;
const FunctionPtr kNoFunction;

// Keys 1 and 1.0 are one key; -0 and 0 too.
double normalKey(double n) {
    return n == 0 ? 0.0 : n;
}
}  // namespace

const std::string& Value::emptyText() {
    return kEmptyText;
}

Value::Value(TablePtr t) {
    if (t) data_ = std::move(t);
}

Value::Value(Function f) {
    if (f) data_ = std::make_shared<const Function>(std::move(f));
}

Value::Value(FunctionPtr f) {
    if (f && *f) data_ = std::move(f);
}

std::string Value::asText(std::string_view fallback) const {
    return isText() ? asText() : std::string(fallback);
}

const TablePtr& Value::asTable() const {
    return isTable() ? std::get<TablePtr>(data_) : kNoTable;
}

const FunctionPtr& Value::asFunction() const {
    return isFunction() ? std::get<FunctionPtr>(data_) : kNoFunction;
}

ObjectRef Value::asObject() const {
    return isObject() ? std::get<ObjectRef>(data_) : ObjectRef();
}

Value Value::call(const Args& args) const {
    if (!isFunction()) throw ScriptError(std::string("attempt to call a ") + typeName() + " value");
    return (*std::get<FunctionPtr>(data_))(args);
}

std::string Value::toString() const {
    switch (type()) {
        case Type::Nil:
            return "nil";
        case Type::Boolean:
            return std::get<bool>(data_) ? "true" : "false";
        case Type::Number: {
            double n = std::get<double>(data_);
            if (std::isnan(n)) return "nan";
            if (std::isinf(n)) return n > 0 ? "inf" : "-inf";
            if (n == 0) return "0";
            // Plain digits where a player reads them; the library's shortest form alone
            // would write 1000000 as 1e+06.
            double size = std::fabs(n);
            auto format = size >= 1e-5 && size < 1e15 ? std::chars_format::fixed
                                                      : std::chars_format::scientific;
            char buf[64];
            auto res = std::to_chars(buf, buf + sizeof buf, n, format);
            return std::string(buf, res.ptr);
        }
        case Type::Text:
            return asText();
        case Type::Table:
            return "table";
        case Type::Function:
            return "function";
        case Type::Object:
            return "object";
    }
    return {};
}

const char* Value::typeName() const {
    static const char* names[] = {"nil",   "boolean",  "number", "string",
                                  "table", "function", "object"};
    return names[static_cast<std::size_t>(type())];
}

bool operator==(const Value& a, const Value& b) {
    if (a.type() != b.type()) return false;
    switch (a.type()) {
        case Value::Type::Nil:
            return true;
        case Value::Type::Boolean:
            return std::get<bool>(a.data_) == std::get<bool>(b.data_);
        case Value::Type::Number:
            return std::get<double>(a.data_) == std::get<double>(b.data_);
        case Value::Type::Text:
            return a.asText() == b.asText();
        case Value::Type::Table:
            return std::get<TablePtr>(a.data_) == std::get<TablePtr>(b.data_);
        case Value::Type::Function:
            return std::get<FunctionPtr>(a.data_) == std::get<FunctionPtr>(b.data_);
        case Value::Type::Object:
            return std::get<ObjectRef>(a.data_) == std::get<ObjectRef>(b.data_);
    }
    return false;
}

std::size_t Value::hash() const {
    switch (type()) {
        case Type::Nil:
            return 0;
        case Type::Boolean:
            return std::get<bool>(data_) ? 1 : 2;
        case Type::Number:
            return std::hash<double>()(normalKey(std::get<double>(data_)));
        case Type::Text:
            return std::hash<std::string>()(asText());
        case Type::Table:
            return std::hash<const void*>()(std::get<TablePtr>(data_).get());
        case Type::Function:
            return std::hash<const void*>()(std::get<FunctionPtr>(data_).get());
        case Type::Object:
            return std::get<ObjectRef>(data_).hash();
    }
    return 0;
}

// By position, as a list constructor reads: a nothing leaves a gap instead of moving the
// later values down.
Table::Table(std::initializer_list<Value> list) {
    reserveFor(list.size());
    double index = 0;
    for (const Value& v : list) set(Value(++index), v);
}

Table::Table(std::initializer_list<Entry> entries) {
    reserveFor(entries.size());
    // As set() does, with each new entry copied straight into its place.
    for (const auto& [key, value] : entries) {
        if (key.isNil()) throw ScriptError("table index is nil");
        if (key.isNumber() && std::isnan(key.asNumber())) throw ScriptError("table index is NaN");
        std::size_t at = find(key);
        if (at != kNone)
            replace(at, value);
        else if (!value.isNil())
            append(key, value);
    }
}

void Table::reserveFor(std::size_t count) {
    if (count > 0) entries_.reserve(std::max(count + kSlack, kRecord));
}

std::size_t Table::find(const Value& key) const {
    if (key.isText()) return findText(key.asText());
    if (sequential_) {
        if (!key.isNumber()) return kNone;
        double k = key.asNumber();
        if (k >= 1 && k <= static_cast<double>(entries_.size()) && k == std::floor(k))
            return static_cast<std::size_t>(k) - 1;
        return kNone;
    }
    if (index_.empty()) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first == key) return i;
        return kNone;
    }
    return findIndexed(key);
}

std::size_t Table::findIndexed(const Value& key) const {
    auto it = index_.find(key);
    return it == index_.end() ? kNone : it->second;
}

std::size_t Table::findText(std::string_view key) const {
    if (sequential_) return kNone;  // a list has number keys only
    if (index_.empty()) {
        for (std::size_t i = 0; i < entries_.size(); ++i)
            if (entries_[i].first.isText(key)) return i;
        return kNone;
    }
    return findIndexed(Value(key));
}

Value Table::get(const Value& key) const {
    std::size_t at = find(key);
    return at == kNone ? Value() : entries_[at].second;
}

Value Table::get(std::string_view key) const {
    std::size_t at = findText(key);
    return at == kNone ? Value() : entries_[at].second;
}

void Table::set(const Value& key, Value value) {
    if (key.isNil()) throw ScriptError("table index is nil");
    if (key.isNumber() && std::isnan(key.asNumber())) throw ScriptError("table index is NaN");
    std::size_t at = find(key);
    if (at != kNone)
        replace(at, std::move(value));
    else if (!value.isNil())
        append(key, std::move(value));
}

void Table::set(std::string_view key, Value value) {
    std::size_t at = findText(key);
    if (at != kNone)
        replace(at, std::move(value));
    else if (!value.isNil())
        append(Value(key), std::move(value));
}

void Table::replace(std::size_t at, Value value) {
    if (value.isNil())
        takeAt(at);
    else
        entries_[at].second = std::move(value);
}

template <class Key, class Val>
void Table::append(Key&& key, Val&& value) {
    if (entries_.capacity() == 0) entries_.reserve(kRecord);
    entries_.emplace_back(std::forward<Key>(key), std::forward<Val>(value));
    const Value& added = entries_.back().first;
    if (sequential_) {
        if (added.isNumber() && added.asNumber() == static_cast<double>(entries_.size())) return;
        sequential_ = false;
        if (entries_.size() > kLinear) buildIndex();
        return;
    }
    if (!index_.empty()) {
        index_.emplace(added, entries_.size() - 1);
    } else if (entries_.size() > kLinear) {
        buildIndex();
    }
}

void Table::buildIndex() {
    index_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i) index_.emplace(entries_[i].first, i);
}

Value Table::takeAt(std::size_t pos) {
    if (pos == kNone) return {};
    Value old = std::move(entries_[pos].second);
    if (!index_.empty()) index_.erase(entries_[pos].first);
    entries_.erase(entries_.begin() + static_cast<std::ptrdiff_t>(pos));
    if (sequential_) {
        if (pos == entries_.size()) return old;  // the last one: still 1 to n
        sequential_ = false;
        if (entries_.size() > kLinear) buildIndex();
        return old;
    }
    for (auto& [k, i] : index_)
        if (i > pos) --i;
    return old;
}

std::size_t Table::length() const {
    if (sequential_) return entries_.size();
    std::size_t n = 0;
    while (find(Value(static_cast<double>(n + 1))) != kNone) ++n;
    return n;
}

void Table::clear() {
    entries_.clear();
    index_.clear();
    sequential_ = true;
}

bool Table::sameContent(const Table& other) const {
    if (size() != other.size()) return false;
    for (const auto& [key, value] : entries_) {
        Value theirs = other.get(key);
        if (value.isTable() && theirs.isTable()) {
            if (!value.asTable()->sameContent(*theirs.asTable())) return false;
        } else if (!(value == theirs)) {
            return false;
        }
    }
    return true;
}

}  // namespace platform
