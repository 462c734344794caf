#pragma once
// The open-shaped value of the game: parameter tables, event params, object properties by
// name, serialised table text. A Value is nothing, a boolean, a number, a text, a table, a
// function or an object handle; a Table has a list part (1 to the first gap) and keyed
// entries kept in insertion order, so that every walk over a table is reproducible.
//
// Texts up to kShortText characters live in the value itself; longer ones are shared and
// never changed, so that copying a value (a property read, a table copied into an object)
// costs no allocation.

#include <bit>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/object_ref.h"

namespace platform {

class Table;
class Value;
using TablePtr = std::shared_ptr<Table>;
using Args = std::vector<Value>;
using Function = std::function<Value(const Args&)>;
// Functions are shared so that two values holding the same function compare equal.
using FunctionPtr = std::shared_ptr<const Function>;

class Value {
public:
    enum class Type { Nil, Boolean, Number, Text, Table, Function, Object };

    Value() noexcept : raw_(0) {}
    Value(std::nullptr_t) noexcept : raw_(0) {}
    Value(bool b) : raw_(b ? 1 : 0), tag_(Tag::Boolean) {}
    Value(int n) : Value(static_cast<double>(n)) {}
    Value(long n) : Value(static_cast<double>(n)) {}
    Value(long long n) : Value(static_cast<double>(n)) {}
    Value(unsigned n) : Value(static_cast<double>(n)) {}
    Value(unsigned long n) : Value(static_cast<double>(n)) {}
    Value(double n) : raw_(std::bit_cast<std::uint64_t>(n)), tag_(Tag::Number) {}
    // Texts are made in place, without a temporary string.
    Value(const char* s) : Value(std::string_view(s)) {}
    Value(std::string s);
    // Inline, so that a literal's known length makes the copy a few moves.
    Value(std::string_view s) : raw_(0) {
        if (s.size() <= kShortText)
            emplace<Tag::Text>(s_, s);
        else
            shareLong(s);
    }
    Value(TablePtr t) : raw_(0) {
        if (t) emplace<Tag::Table>(t_, std::move(t));
    }
    Value(Function f);
    // A lambda or other callable directly (a captureless lambda would otherwise also
    // convert to bool, through its function pointer).
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Function> &&
             std::is_invocable_r_v<Value, F&, const Args&>) Value(F f)
        : Value(Function(std::move(f))) {}
    Value(FunctionPtr f);
    Value(ObjectRef o) : raw_(0) { emplace<Tag::Object>(o_, std::move(o)); }
    // A handle to the object (nothing for null): without it a pointer would become a boolean.
    Value(Object* o) : raw_(0) {
        if (o) emplace<Tag::Object>(o_, ObjectRef(o));
    }

    // Nothing, booleans and numbers copy as plain bits; the others by their own kind.
    Value(const Value& other) : raw_(0), tag_(other.tag_) {
        if (isPlain()) {
            raw_ = other.raw_;
        } else {
            copyFrom(other);
        }
    }
    // A value moved from holds nothing that needs an end: a text, table, function or
    // object moves out and leaves nothing, a plain value stays as it was.
    Value(Value&& other) noexcept : raw_(0), tag_(other.tag_) {
        if (isPlain()) {
            raw_ = other.raw_;
        } else {
            moveFrom(other);
        }
    }
    Value& operator=(const Value& other) {
        if (isPlain() && other.isPlain()) {
            raw_ = other.raw_;
            tag_ = other.tag_;
        } else if (this != &other) {
            // Through a copy: the other value may live inside what this one holds.
            *this = Value(other);
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        if (this == &other) return *this;
        if (other.isPlain()) {
            // Its bits first: the other value may live inside what this one holds.
            std::uint64_t bits = other.raw_;
            Tag tag = other.tag_;
            if (!isPlain()) destroy();
            raw_ = bits;
            tag_ = tag;
            return *this;
        }
        if (isPlain()) {
            tag_ = other.tag_;
            moveFrom(other);
            return *this;
        }
        Value keep(std::move(other));  // the other value may live inside what this one holds
        destroy();
        tag_ = keep.tag_;
        moveFrom(keep);
        return *this;
    }
    ~Value() {
        if (!isPlain()) destroy();
    }

    // The longest text kept in the value itself (the library's own small-string room).
    static constexpr std::size_t kShortText = 15;

    Type type() const { return tag_ == Tag::LongText ? Type::Text : static_cast<Type>(tag_); }
    bool isNil() const { return tag_ == Tag::Nil; }
    bool isBool() const { return tag_ == Tag::Boolean; }
    bool isNumber() const { return tag_ == Tag::Number; }
    bool isText() const { return tag_ == Tag::Text || tag_ == Tag::LongText; }
    bool isTable() const { return tag_ == Tag::Table; }
    bool isFunction() const { return tag_ == Tag::Function; }
    bool isObject() const { return tag_ == Tag::Object; }

    // Nothing and false are false; everything else, 0 and "" included, is true.
    bool truthy() const { return tag_ == Tag::Boolean ? raw_ != 0 : tag_ != Tag::Nil; }

    // Typed reads; the fallback is returned when the value has another type.
    bool asBool(bool fallback = false) const { return tag_ == Tag::Boolean ? raw_ != 0 : fallback; }
    double asNumber(double fallback = 0) const {
        return tag_ == Tag::Number ? std::bit_cast<double>(raw_) : fallback;
    }
    // Whether the value is this text; a table's key search asks it of every key.
    bool isText(std::string_view text) const {
        const std::string* own;
        if (text.size() <= kShortText) {
            if (tag_ != Tag::Text) return false;
            own = &s_;
        } else {
            if (tag_ != Tag::LongText) return false;
            own = l_.get();
        }
        return own->size() == text.size() && (text.empty() || (*own)[0] == text[0]) &&
               std::string_view(*own) == text;
    }
    // "" when not a text
    const std::string& asText() const {
        if (tag_ == Tag::Text) return s_;
        if (tag_ == Tag::LongText) return *l_;
        return emptyText();
    }
    std::string asText(std::string_view fallback) const;
    const TablePtr& asTable() const { return isTable() ? t_ : noTable(); }  // null when not one
    const FunctionPtr& asFunction() const;
    ObjectRef asObject() const;

    // Calls a function value; calling anything else throws ScriptError.
    Value call(const Args& args = {}) const;

    // Number as its shortest text that reads back the same (3, 0.5, -1, 1000000, 1e+20):
    // plain digits from 1e-5 up to 1e15, exponent form beyond, "0" for -0. Text as itself,
    // booleans as true/false.
    std::string toString() const;
    const char* typeName() const;

    // Nothing, booleans, numbers and texts compare by value; tables, functions and
    // objects by identity.
    friend bool operator==(const Value& a, const Value& b);
    std::size_t hash() const;

private:
    using LongTextPtr = std::shared_ptr<const std::string>;
    // In the order of Type, then the shared form of long texts.
    enum class Tag : std::uint8_t { Nil, Boolean, Number, Text, Table, Function, Object, LongText };
    static const std::string& emptyText();
    static const TablePtr& noTable();
    void shareLong(std::string_view s);  // a text past kShortText, into its shared form
    // Nothing, a boolean or a number: no destructor, copied as bits.
    bool isPlain() const { return tag_ <= Tag::Number; }
    template <Tag T, class M, class... A>
    void emplace(M& member, A&&... args) {
        new (&member) M(std::forward<A>(args)...);
        tag_ = T;
    }
    // The held object of the other value, copied or moved into this one (whose tag is set
    // and holds nothing yet); the other is left nothing.
    void copyFrom(const Value& other) {
        switch (tag_) {
            case Tag::Text:
                new (&s_) std::string(other.s_);
                break;
            case Tag::Table:
                new (&t_) TablePtr(other.t_);
                break;
            case Tag::Function:
                new (&f_) FunctionPtr(other.f_);
                break;
            case Tag::Object:
                new (&o_) ObjectRef(other.o_);
                break;
            case Tag::LongText:
                new (&l_) LongTextPtr(other.l_);
                break;
            default:
                break;
        }
    }
    void moveFrom(Value& other) noexcept {
        switch (tag_) {
            case Tag::Text:
                new (&s_) std::string(std::move(other.s_));
                break;
            case Tag::Table:
                new (&t_) TablePtr(std::move(other.t_));
                break;
            case Tag::Function:
                new (&f_) FunctionPtr(std::move(other.f_));
                break;
            case Tag::Object:
                new (&o_) ObjectRef(std::move(other.o_));
                break;
            case Tag::LongText:
                new (&l_) LongTextPtr(std::move(other.l_));
                break;
            default:
                break;
        }
        other.destroy();
    }
    // Ends the held object; the value is nothing after.
    void destroy() noexcept {
        switch (tag_) {
            case Tag::Text:
                s_.~basic_string();
                break;
            case Tag::Table:
                t_.~TablePtr();
                break;
            case Tag::Function:
                f_.~FunctionPtr();
                break;
            case Tag::Object:
                o_.~ObjectRef();
                break;
            case Tag::LongText:
                l_.~LongTextPtr();
                break;
            default:
                break;
        }
        tag_ = Tag::Nil;
        raw_ = 0;
    }

    union {
        std::uint64_t raw_;  // nothing (0), a boolean (0 or 1), a number's bits
        std::string s_;      // a text up to kShortText
        TablePtr t_;
        FunctionPtr f_;
        ObjectRef o_;
        LongTextPtr l_;  // a longer text, shared and never changed
    };
    Tag tag_ = Tag::Nil;
};

struct ValueHash {
    std::size_t operator()(const Value& v) const { return v.hash(); }
};

// Number types as table keys; bool stays a boolean key.
template <class T>
concept Numeric = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

class Table {
public:
    using Entry = std::pair<Value, Value>;

    // Provided, so that a table made by make_shared() sets its members one by one instead
    // of clearing all of its bytes first (a string store, slow to start at this size).
    Table() {}
    Table(const Table&) = default;
    Table& operator=(const Table&) = default;
    // A table moved from is left empty.
    Table(Table&& other);
    Table& operator=(Table&& other);
    Table(std::initializer_list<Value> list);
    Table(std::initializer_list<Entry> entries);
    static TablePtr make() { return std::make_shared<Table>(); }
    // A table of these entries as if each were set in turn (a later entry of a key replaces
    // the earlier one, a nothing sets nothing). Entries whose keys are plainly all new to it,
    // as a reader's are, become the table's own at once, without being moved one by one;
    // the vector is left empty.
    static TablePtr makeFrom(std::vector<Entry>&& entries);

    // A nil key reads as nothing; setting nothing removes the entry. Keys may be given as
    // they come: a literal, a std::string or a view, any number type (1 and 1.0 are one
    // key; 0 is the number, not a null text), each without an ambiguous conversion.
    Value get(const Value& key) const;
    // Text keys are looked up as they are given, without making a Value of them.
    Value get(std::string_view key) const;
    Value get(const char* key) const { return get(std::string_view(key)); }
    Value get(const std::string& key) const { return get(std::string_view(key)); }
    template <Numeric N>
    Value get(N index) const {
        return get(Value(static_cast<double>(index)));
    }
    void set(const Value& key, Value value);
    void set(std::string_view key, Value value);
    void set(const char* key, Value value) { set(std::string_view(key), std::move(value)); }
    void set(const std::string& key, Value value) { set(std::string_view(key), std::move(value)); }
    template <Numeric N>
    void set(N index, Value value) {
        set(Value(static_cast<double>(index)), std::move(value));
    }
    bool has(const Value& key) const { return find(key) != kNone; }
    bool has(std::string_view key) const { return findText(key) != kNone; }
    bool has(const char* key) const { return has(std::string_view(key)); }
    bool has(const std::string& key) const { return has(std::string_view(key)); }
    template <Numeric N>
    bool has(N index) const {
        return has(Value(static_cast<double>(index)));
    }
    // Removes and returns the entry (nothing when absent).
    Value take(const Value& key) { return takeAt(find(key)); }
    Value take(std::string_view key) { return takeAt(findText(key)); }
    Value take(const char* key) { return take(std::string_view(key)); }
    Value take(const std::string& key) { return take(std::string_view(key)); }
    template <Numeric N>
    Value take(N index) {
        return take(Value(static_cast<double>(index)));
    }

    // The list part: entries 1, 2, ... up to the first missing index.
    std::size_t length() const;
    void push(Value value) { set(Value(static_cast<double>(length() + 1)), std::move(value)); }

    // All entries in insertion order (closing the gaps removals left, see below).
    const std::vector<Entry>& entries() const {
        if (removed_ != 0) closeGaps();
        return entries_;
    }
    // Calls f(key, value) for every entry in insertion order, without closing gaps.
    template <class F>
    void forEach(F&& f) const {
        for (const Entry& e : entries_)
            if (!e.first.isNil()) f(e.first, e.second);
    }
    // Writes over the value of the entry at `at` in entries() order (nothing removes it):
    // a table refilled under keys known to be in place skips the key search.
    void setAt(std::size_t at, Value value) {
        if (removed_ != 0) closeGaps();
        replace(at, std::move(value));
    }
    std::size_t size() const { return entries_.size() - removed_; }
    bool empty() const { return size() == 0; }
    void clear();

    // Same keys with equal values (nested tables compared deeply).
    bool sameContent(const Table& other) const;
    // A copy whose nested tables are copies too, so that it shares no table with this one.
    Table deepCopy() const;

private:
    // Lists whose keys are 1 to n in order are looked up by position; other small tables
    // (most records) are searched in order; a hash index is kept only for other tables
    // past kLinear entries.
    static constexpr std::size_t kLinear = 8;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // Room a table gets at its first entry: most records take one allocation.
    static constexpr std::size_t kRecord = 4;
    // Room a built table keeps for the defaults a constructor writes back into it.
    static constexpr std::size_t kSlack = 2;
    void reserveFor(std::size_t count);        // room for a table built with `count` entries
    std::size_t find(const Value& key) const;  // the entry's place, or kNone
    // find() for a text key: a list has number keys only, and a key whose bit is clear is
    // absent without a search.
    std::size_t findText(std::string_view key) const {
        if (sequential_ || (text_keys_ & keyBit(key)) == 0) return kNone;
        return searchText(key);
    }
    std::size_t searchText(std::string_view key) const;  // findText() past the bit
    std::size_t findIndexed(const Value& key) const;     // find() in the hash index
    // set() once the key's place is known: a new key (valid, value not nothing) goes at the
    // end; an entry found is replaced, or removed by nothing.
    // The key and the value are copied or moved in place.
    template <class Key, class Val>
    void append(Key&& key, Val&& value);
    void setCopy(const Value& key, const Value& value);  // set() of a copy
    void setMoved(Value&& key, Value&& value);           // set() moving the key in too
    // After a new last entry whose key is not the next list index: no longer a list, and the
    // index takes the entry (or is built once past kLinear).
    void keyedLast();
    void grow();  // room for one more entry: kRecord at first, then doubled
    void replace(std::size_t at, Value value);
    Value takeAt(std::size_t at);  // take() once the place is known (kNone: absent)
    void buildIndex() const;
    // Drops the gaps of removed entries, keeping the order of the others.
    void closeGaps() const;
    // The bit of a text key in text_keys_: from its length and its first and last letters.
    // Mixed by a multiply so that keys alike (x, h; pivot_x, pivot_y) get bits apart.
    static std::uint64_t keyBit(std::string_view key) {
        if (key.empty()) return 1;
        std::uint64_t letters = key.size() |
                                std::uint64_t{static_cast<unsigned char>(key[0])} << 8 |
                                std::uint64_t{static_cast<unsigned char>(key.back())} << 16;
        return std::uint64_t{1} << ((letters * 0x9E3779B97F4A7C15u) >> 58);
    }

    // A removal from the middle leaves a gap (a nil key) instead of moving the later entries
    // down: records lose their "parent" or "name" first. The gaps close at the next look at
    // entries(), or once they are half the entries; searches pass over them.
    mutable std::vector<Entry> entries_;
    mutable std::unordered_map<Value, std::size_t, ValueHash>
        index_;                        // empty while small or a list
    mutable std::size_t removed_ = 0;  // gaps in entries_
    // The bits of every text key set so far (clear() resets): a key whose bit is clear is
    // absent without a search, as most keys asked of a record are.
    std::uint64_t text_keys_ = 0;
    bool sequential_ = true;  // the keys are 1 to n in entry order (no gaps then)
};

// Builds a table value in place: tbl({1, 2, 3}) or tbl({{"x", 5}, {"name", "a"}}).
inline Value tbl(std::initializer_list<Value> list) {
    return Value(std::make_shared<Table>(list));
}
inline Value tbl(std::initializer_list<Table::Entry> entries) {
    return Value(std::make_shared<Table>(entries));
}
inline Value tbl() {
    return Value(Table::make());
}

}  // namespace platform
