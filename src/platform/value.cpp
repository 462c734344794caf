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

Value::Value(std::string s) : raw_(0) {
    if (s.size() <= kShortText)
        emplace<Tag::Text>(s_, std::move(s));
    else
        emplace<Tag::LongText>(l_, std::make_shared<const std::string>(std::move(s)));
}

void Value::shareLong(std::string_view s) {
    emplace<Tag::LongText>(l_, std::make_shared<const std::string>(s));
}

Value::Value(Function f) : raw_(0) {
    if (f) emplace<Tag::Function>(f_, std::make_shared<const Function>(std::move(f)));
}

Value::Value(FunctionPtr f) : raw_(0) {
    if (f && *f) emplace<Tag::Function>(f_, std::move(f));
}

std::string Value::asText(std::string_view fallback) const {
    return isText() ? asText() : std::string(fallback);
}

const TablePtr& Value::noTable() {
    return kNoTable;
}

const FunctionPtr& Value::asFunction() const {
    return isFunction() ? f_ : kNoFunction;
}

ObjectRef Value::asObject() const {
    return isObject() ? o_ : ObjectRef();
}

Value Value::call(const Args& args) const {
    if (!isFunction()) throw ScriptError(std::string("attempt to call a ") + typeName() + " value");
    return (*f_)(args);
}

std::string Value::toString() const {
    switch (type()) {
        case Type::Nil:
            return "nil";
        case Type::Boolean:
            return asBool() ? "true" : "false";
        case Type::Number: {
            double n = asNumber();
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
            return a.raw_ == b.raw_;
        case Value::Type::Number:
            return a.asNumber() == b.asNumber();
        case Value::Type::Text:
            return a.asText() == b.asText();
        case Value::Type::Table:
            return a.t_ == b.t_;
        case Value::Type::Function:
            return a.f_ == b.f_;
        case Value::Type::Object:
            return a.o_ == b.o_;
    }
    return false;
}

std::size_t Value::hash() const {
    switch (type()) {
        case Type::Nil:
            return 0;
        case Type::Boolean:
            return raw_ != 0 ? 1 : 2;
        case Type::Number:
            return std::hash<double>()(normalKey(asNumber()));
        case Type::Text:
            return std::hash<std::string>()(asText());
        case Type::Table:
            return std::hash<const void*>()(t_.get());
        case Type::Function:
            return std::hash<const void*>()(f_.get());
        case Type::Object:
            return o_.hash();
    }
    return 0;
}

// By position, as a list constructor reads: a nothing leaves a gap instead of moving the
// later values down.
Table::Table(Table&& other)
    : entries_(std::move(other.entries_)),
      index_(std::move(other.index_)),
      removed_(other.removed_),
      text_keys_(other.text_keys_),
      sequential_(other.sequential_) {
    other.clear();
}

Table& Table::operator=(Table&& other) {
    if (this == &other) return *this;
    entries_ = std::move(other.entries_);
    index_ = std::move(other.index_);
    removed_ = other.removed_;
    text_keys_ = other.text_keys_;
    sequential_ = other.sequential_;
    other.clear();
    return *this;
}

Table::Table(std::initializer_list<Value> list) {
    reserveFor(list.size());
    double index = 0;
    for (const Value& v : list) set(Value(++index), v);
}

Table::Table(std::initializer_list<Entry> entries) {
    reserveFor(entries.size());
    // As set() does. A new text key, the common case, is copied straight into the room
    // reserved, its bit worked out once.
    for (const Entry& entry : entries) {
        const Value& key = entry.first;
        if (!key.isText() || removed_ != 0) {
            setCopy(key, entry.second);
            continue;
        }
        std::string_view text = key.asText();
        std::uint64_t bit = keyBit(text);
        if (!sequential_ && (text_keys_ & bit) != 0) {
            if (std::size_t at = searchText(text); at != kNone) {
                replace(at, entry.second);
                continue;
            }
        }
        if (entry.second.isNil()) continue;
        entries_.push_back(entry);
        text_keys_ |= bit;
        keyedLast();
    }
}

void Table::setCopy(const Value& key, const Value& value) {
    if (key.isNil()) throw ScriptError("table index is nil");
    if (key.isNumber() && std::isnan(key.asNumber())) throw ScriptError("table index is NaN");
    std::size_t at = find(key);
    if (at != kNone)
        replace(at, value);
    else if (!value.isNil())
        append(key, value);
}

TablePtr Table::makeFrom(std::vector<Entry>&& entries) {
    TablePtr made = make();
    Table& table = *made;
    // Taken whole when no key can repeat and no value is nothing: a list's keys 1 to n in
    // order, then text keys whose bits all differ. Anything else is set entry by entry.
    std::uint64_t bits = 0;
    bool sequential = true;
    bool whole = true;
    for (std::size_t i = 0; i < entries.size() && whole; ++i) {
        const Value& key = entries[i].first;
        if (entries[i].second.isNil()) {
            whole = false;
        } else if (key.isText()) {
            const std::uint64_t bit = keyBit(key.asText());
            whole = (bits & bit) == 0;
            bits |= bit;
            sequential = false;
        } else {
            whole = sequential && key.isNumber() && key.asNumber() == static_cast<double>(i + 1);
        }
    }
    if (whole) {
        table.entries_ = std::move(entries);
        entries.clear();
        table.text_keys_ = bits;
        table.sequential_ = sequential;
        if (!sequential && table.entries_.size() > kLinear) table.buildIndex();
        return made;
    }
    table.entries_.reserve(entries.size());
    for (Entry& entry : entries) table.setMoved(std::move(entry.first), std::move(entry.second));
    entries.clear();
    return made;
}

void Table::setMoved(Value&& key, Value&& value) {
    if (key.isNil()) throw ScriptError("table index is nil");
    if (key.isNumber() && std::isnan(key.asNumber())) throw ScriptError("table index is NaN");
    std::size_t at = find(key);
    if (at != kNone)
        replace(at, std::move(value));
    else if (!value.isNil())
        append(std::move(key), std::move(value));
}

void Table::reserveFor(std::size_t count) {
    if (count > 0) entries_.reserve(std::max(count + kSlack, kRecord));
}

std::size_t Table::find(const Value& key) const {
    if (key.isText()) return findText(key.asText());
    if (key.isNil()) return kNone;  // not a key, and the mark of a gap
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

std::size_t Table::searchText(std::string_view key) const {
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
        append(key, std::move(value));
}

void Table::replace(std::size_t at, Value value) {
    if (value.isNil())
        takeAt(at);
    else
        entries_[at].second = std::move(value);
}

template <class Key, class Val>
void Table::append(Key&& key, Val&& value) {
    if (removed_ != 0 && removed_ * 2 >= entries_.size()) closeGaps();
    if (entries_.size() == entries_.capacity()) grow();
    // The key is made in its place (a text key straight from its view).
    Entry& added = entries_.emplace_back(std::forward<Key>(key), std::forward<Val>(value));
    const Value& k = added.first;
    if (k.isText()) {
        text_keys_ |= keyBit(k.asText());
    } else if (sequential_ && k.isNumber() &&
               k.asNumber() == static_cast<double>(entries_.size())) {
        return;  // a list grows at its end
    }
    keyedLast();
}

void Table::keyedLast() {
    sequential_ = false;
    if (!index_.empty()) {
        index_.emplace(entries_.back().first, entries_.size() - 1);
    } else if (size() > kLinear) {
        buildIndex();
    }
}

void Table::grow() {
    entries_.reserve(std::max(kRecord, entries_.capacity() * 2));
}

void Table::buildIndex() const {
    index_.clear();
    for (std::size_t i = 0; i < entries_.size(); ++i)
        if (!entries_[i].first.isNil()) index_.emplace(entries_[i].first, i);
}

void Table::closeGaps() const {
    std::size_t out = 0;
    for (std::size_t i = 0; i < entries_.size(); ++i) {
        if (entries_[i].first.isNil()) continue;
        if (out != i) entries_[out] = std::move(entries_[i]);
        ++out;
    }
    entries_.resize(out);
    removed_ = 0;
    if (!index_.empty()) buildIndex();
}

Value Table::takeAt(std::size_t pos) {
    if (pos == kNone) return {};
    Entry& entry = entries_[pos];
    Value old = std::move(entry.second);  // leaves nothing to end behind
    if (!index_.empty()) index_.erase(entry.first);
    if (pos + 1 == entries_.size()) {
        entries_.pop_back();  // the last one: a list stays 1 to n
        return old;
    }
    entry.first = Value();  // a gap
    ++removed_;
    if (sequential_) {
        sequential_ = false;
        if (size() > kLinear) buildIndex();
    }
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
    removed_ = 0;
    text_keys_ = 0;
    sequential_ = true;
}

bool Table::sameContent(const Table& other) const {
    if (size() != other.size()) return false;
    for (const auto& [key, value] : entries_) {
        if (key.isNil()) continue;  // a gap
        Value theirs = other.get(key);
        if (value.isTable() && theirs.isTable()) {
            if (!value.asTable()->sameContent(*theirs.asTable())) return false;
        } else if (!(value == theirs)) {
            return false;
        }
    }
    return true;
}

Table Table::deepCopy() const {
    Table copy;
    forEach([&copy](const Value& key, const Value& value) {
        copy.set(key, value.isTable() ? Value(std::make_shared<Table>(value.asTable()->deepCopy()))
                                      : value);
    });
    return copy;
}

}  // namespace platform
