#pragma once
// The open-shaped value of the game: parameter tables, event params, object properties by
// name, serialised table text. A Value is nothing, a boolean, a number, a text, a table, a
// function or an object handle; a Table has a list part (1 to the first gap) and keyed
// entries kept in insertion order, so that every walk over a table is reproducible.
//
// Texts up to kShortText characters live in the value itself; longer ones are shared and
// never changed, so that copying a value (a property read, a table copied into an object)
// costs no allocation. A table keeps its first few entries in itself, so that a parameter
// table or a record needs no block of its own.

#include <atomic>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <span>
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

    Value() noexcept { setRaw(0, Tag::Nil); }
    Value(std::nullptr_t) noexcept : Value() {}
    Value(bool b) { setRaw(b ? 1 : 0, Tag::Boolean); }
    Value(int n) : Value(static_cast<double>(n)) {}
    Value(long n) : Value(static_cast<double>(n)) {}
    Value(long long n) : Value(static_cast<double>(n)) {}
    Value(unsigned n) : Value(static_cast<double>(n)) {}
    Value(unsigned long n) : Value(static_cast<double>(n)) {}
    Value(double n) { setRaw(std::bit_cast<std::uint64_t>(n), Tag::Number); }
    // Texts are made in place, without a temporary string.
    Value(const char* s) : Value(std::string_view(s)) {}
    Value(const std::string& s) : Value(std::string_view(s)) {}
    // Inline, so that a literal's known length makes the copy a few moves.
    Value(std::string_view s) {
        if (s.size() <= kShortText) {
            setRaw(0, Tag::Text);
            if (!s.empty()) std::memcpy(store_, s.data(), s.size());
            store_[kShortSize] = static_cast<unsigned char>(s.size());
        } else {
            shareLong(s);
        }
    }
    Value(TablePtr t) {
        setRaw(0, Tag::Nil);
        if (t) emplace<Tag::Table, TablePtr>(std::move(t));
    }
    Value(Function f);
    // A lambda or other callable directly (a captureless lambda would otherwise also
    // convert to bool, through its function pointer).
    template <class F>
    requires(!std::is_same_v<std::decay_t<F>, Function> &&
             std::is_invocable_r_v<Value, F&, const Args&>) Value(F f)
        : Value(Function(std::move(f))) {}
    Value(FunctionPtr f);
    Value(ObjectRef o) { emplace<Tag::Object, ObjectRef>(std::move(o)); }
    // A handle to the object (nothing for null): without it a pointer would become a boolean.
    Value(Object* o) {
        setRaw(0, Tag::Nil);
        if (o) emplace<Tag::Object, ObjectRef>(ObjectRef(o));
    }

    // Nothing, booleans, numbers and short texts copy as plain bytes; the others by their
    // own kind (a long text by its count).
    Value(const Value& other) {
        if (other.isPlain()) {
            copyBytes(other);
        } else {
            tag_ = other.tag_;
            copyFrom(other);
        }
    }
    // A value moved from holds nothing that needs an end: a text, table, function or object
    // moves out and leaves nothing, a nothing, boolean or number stays as it was.
    Value(Value&& other) noexcept {
        if (other.isPlain()) {
            copyBytes(other);
            other.leaveText();
        } else {
            tag_ = other.tag_;
            moveFrom(other);
        }
    }
    Value& operator=(const Value& other) {
        if (isPlain() && other.isPlain()) {
            copyBytes(other);
        } else if (this != &other) {
            // Through a copy: the other value may live inside what this one holds.
            *this = Value(other);
        }
        return *this;
    }
    Value& operator=(Value&& other) noexcept {
        if (this == &other) return *this;
        if (other.isPlain()) {
            if (isPlain()) {
                copyBytes(other);
                other.leaveText();
                return *this;
            }
            // Its bytes first: the other value may live inside what this one holds.
            Value keep(std::move(other));
            destroy();
            copyBytes(keep);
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

    // The longest text kept in the value itself; a longer one is one shared block of its
    // count and characters.
    static constexpr std::size_t kShortText = 30;

    Type type() const { return tag_ == Tag::LongText ? Type::Text : static_cast<Type>(tag_); }
    bool isNil() const { return tag_ == Tag::Nil; }
    bool isBool() const { return tag_ == Tag::Boolean; }
    bool isNumber() const { return tag_ == Tag::Number; }
    bool isText() const { return tag_ == Tag::Text || tag_ == Tag::LongText; }
    bool isTable() const { return tag_ == Tag::Table; }
    bool isFunction() const { return tag_ == Tag::Function; }
    bool isObject() const { return tag_ == Tag::Object; }

    // Nothing and false are false; everything else, 0 and "" included, is true.
    bool truthy() const { return tag_ == Tag::Boolean ? raw() != 0 : tag_ != Tag::Nil; }

    // Typed reads; the fallback is returned when the value has another type.
    bool asBool(bool fallback = false) const {
        return tag_ == Tag::Boolean ? raw() != 0 : fallback;
    }
    double asNumber(double fallback = 0) const {
        return tag_ == Tag::Number ? std::bit_cast<double>(raw()) : fallback;
    }
    // Whether the value is this text; a table's key search asks it of every key.
    bool isText(std::string_view text) const {
        std::string_view own;
        if (text.size() <= kShortText) {
            if (tag_ != Tag::Text || store_[kShortSize] != text.size()) return false;
            own = shortText();
        } else {
            if (tag_ != Tag::LongText) return false;
            own = longText()->view();
        }
        return own.size() == text.size() && (text.empty() || own[0] == text[0]) && own == text;
    }
    // "" when not a text. The characters live as long as the value (or a copy of it).
    std::string_view asText() const {
        if (tag_ == Tag::Text) return shortText();
        if (tag_ == Tag::LongText) return longText()->view();
        return {};
    }
    std::string asText(std::string_view fallback) const;
    // null when not one
    const TablePtr& asTable() const { return isTable() ? held<TablePtr>() : noTable(); }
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
    // A text past kShortText: its count of holders and its characters, in one block.
    struct LongText {
        std::atomic<std::size_t> holders;
        std::size_t size;
        const char* chars() const { return reinterpret_cast<const char*>(this + 1); }
        std::string_view view() const { return {chars(), size}; }
    };
    // In the order of Type, then the shared form of long texts. Up to Text (a short one)
    // a value is plain bytes.
    enum class Tag : std::uint8_t { Nil, Boolean, Number, Text, Table, Function, Object, LongText };
    static constexpr std::size_t kStore = 31;
    static constexpr std::size_t kShortSize = kStore - 1;  // where a short text keeps its size
    static_assert(kShortText <= kShortSize);
    static const TablePtr& noTable();
    void shareLong(std::string_view s);  // a text past kShortText, into its shared form
    static void releaseLong(LongText* text) noexcept;
    bool isPlain() const { return tag_ <= Tag::Text; }
    std::uint64_t raw() const {
        std::uint64_t bits;
        std::memcpy(&bits, store_, sizeof bits);
        return bits;
    }
    void setRaw(std::uint64_t bits, Tag tag) {
        std::memcpy(store_, &bits, sizeof bits);
        tag_ = tag;
    }
    // A short text whole, in one go with its tag; a nothing, boolean or number by its bits
    // alone, as it was written (a wider read of fewer bytes written would wait on them).
    void copyBytes(const Value& other) {
        if (other.tag_ == Tag::Text) {
            std::memcpy(static_cast<void*>(this), static_cast<const void*>(&other), sizeof(Value));
        } else {
            std::memcpy(store_, other.store_, sizeof(std::uint64_t));
            tag_ = other.tag_;
        }
    }
    // A short text moved out leaves nothing, as a long one does.
    void leaveText() {
        if (tag_ == Tag::Text) tag_ = Tag::Nil;
    }
    std::string_view shortText() const {
        return {reinterpret_cast<const char*>(store_), store_[kShortSize]};
    }
    template <class T>
    T& held() {
        return *std::launder(reinterpret_cast<T*>(store_));
    }
    template <class T>
    const T& held() const {
        return *std::launder(reinterpret_cast<const T*>(store_));
    }
    LongText* longText() const { return held<LongText*>(); }
    template <Tag T, class M, class... A>
    void emplace(A&&... args) {
        static_assert(sizeof(M) <= kShortSize && alignof(M) <= alignof(std::uint64_t));
        new (store_) M(std::forward<A>(args)...);
        tag_ = T;
    }
    // The held object of the other value, copied or moved into this one (whose tag is set
    // and holds nothing yet); the other is left nothing.
    void copyFrom(const Value& other) {
        switch (tag_) {
            case Tag::Table:
                new (store_) TablePtr(other.held<TablePtr>());
                break;
            case Tag::Function:
                new (store_) FunctionPtr(other.held<FunctionPtr>());
                break;
            case Tag::Object:
                new (store_) ObjectRef(other.held<ObjectRef>());
                break;
            case Tag::LongText: {
                LongText* text = other.longText();
                text->holders.fetch_add(1, std::memory_order_relaxed);
                new (store_) LongText*(text);
                break;
            }
            default:
                break;
        }
    }
    void moveFrom(Value& other) noexcept {
        switch (tag_) {
            case Tag::Table:
                new (store_) TablePtr(std::move(other.held<TablePtr>()));
                break;
            case Tag::Function:
                new (store_) FunctionPtr(std::move(other.held<FunctionPtr>()));
                break;
            case Tag::Object:
                new (store_) ObjectRef(std::move(other.held<ObjectRef>()));
                break;
            case Tag::LongText:
                new (store_) LongText*(other.longText());
                other.setRaw(0, Tag::Nil);  // the count goes with the pointer
                return;
            default:
                break;
        }
        other.destroy();
    }
    // Ends the held object; the value is nothing after.
    void destroy() noexcept {
        switch (tag_) {
            case Tag::Table:
                held<TablePtr>().~TablePtr();
                break;
            case Tag::Function:
                held<FunctionPtr>().~FunctionPtr();
                break;
            case Tag::Object:
                held<ObjectRef>().~ObjectRef();
                break;
            case Tag::LongText:
                releaseLong(longText());
                break;
            default:
                break;
        }
        setRaw(0, Tag::Nil);
    }

    // A number's bits, a short text (its characters, then its size in the last byte), or
    // the held table, function, object or long text, made in place.
    alignas(std::uint64_t) unsigned char store_[kStore];
    Tag tag_;
};

static_assert(sizeof(Value) == 32, "a value is its 31 bytes of store and its tag");

struct ValueHash {
    std::size_t operator()(const Value& v) const { return v.hash(); }
};

// Number types as table keys; bool stays a boolean key.
template <class T>
concept Numeric = std::is_arithmetic_v<T> && !std::is_same_v<T, bool>;

class Table {
public:
    using Entry = std::pair<Value, Value>;
    // The entries in order, as a range: valid until the table next changes.
    using Entries = std::span<const Entry>;

    Table() noexcept {}
    Table(const Table& other);
    Table& operator=(const Table& other);
    // A table moved from is left empty.
    Table(Table&& other) noexcept;
    Table& operator=(Table&& other) noexcept;
    ~Table();
    Table(std::initializer_list<Value> list);
    Table(std::initializer_list<Entry> entries);
    static TablePtr make() { return std::make_shared<Table>(); }
    // A table of these entries as if each were set in turn (a later entry of a key replaces
    // the earlier one, a nothing sets nothing). Entries whose keys are plainly all new to it,
    // as a reader's are, are moved in at once, without a search each; the vector is left
    // empty, with its room.
    static TablePtr makeFrom(std::vector<Entry>&& entries);
    // For a reader that has the entries one after another: each is put at the end as it
    // comes, without a search, and the table is settled once all are in, as makeFrom()
    // settles its entries. Until then the table is only filled, not read.
    template <class Key, class Val>
    void fill(Key&& key, Val&& value) {
        emplaceLast(std::forward<Key>(key), std::forward<Val>(value));
    }
    void settle();
    // Room for `room` entries at least, and the room there is.
    void reserve(std::size_t room);
    std::size_t room() const { return room_; }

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
    Entries entries() const {
        if (removed_ != 0) closeGaps();
        return {data_, count_};
    }
    // Calls f(key, value) for every entry in insertion order, without closing gaps.
    template <class F>
    void forEach(F&& f) const {
        for (const Entry& e : Entries(data_, count_))
            if (!e.first.isNil()) f(e.first, e.second);
    }
    // Writes over the value of the entry at `at` in entries() order (nothing removes it):
    // a table refilled under keys known to be in place skips the key search.
    void setAt(std::size_t at, Value value) {
        if (removed_ != 0) closeGaps();
        replace(at, std::move(value));
    }
    std::size_t size() const { return count_ - removed_; }
    bool empty() const { return size() == 0; }
    void clear();

    // Same keys with equal values (nested tables compared deeply).
    bool sameContent(const Table& other) const;
    // A copy whose nested tables are copies too, so that it shares no table with this one.
    Table deepCopy() const;

private:
    using Index = std::unordered_map<Value, std::size_t, ValueHash>;
    // Entries kept in the table itself: a record or a small parameter table has no block of
    // its entries. Past them, the entries move to a block of their own.
    static constexpr std::size_t kInline = 2;
    // Lists whose keys are 1 to n in order are looked up by position; other small tables
    // (most records) are searched in order; a hash index is kept only for other tables
    // past kLinear entries.
    static constexpr std::size_t kLinear = 8;
    static constexpr std::size_t kNone = static_cast<std::size_t>(-1);
    // Room a built table keeps for the defaults a constructor writes back into it.
    static constexpr std::size_t kSlack = 2;
    Entry* inlineEntries() const {
        return reinterpret_cast<Entry*>(const_cast<unsigned char*>(inline_));
    }
    bool isInline() const { return data_ == inlineEntries(); }
    void reserveFor(std::size_t count);         // room for a table built with `count` entries
    void dropEntries() noexcept;                // ends every entry and the block; left empty
    void truncate(std::size_t count) const;     // ends the entries from `count` on
    void takeEntriesOf(Table& other) noexcept;  // this one empty: moves other's in
    std::size_t find(const Value& key) const;   // the entry's place, or kNone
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
    // A new entry at the end, room made first.
    template <class Key, class Val>
    Entry& emplaceLast(Key&& key, Val&& value) {
        if (count_ == room_) grow();
        Entry* added = new (data_ + count_) Entry(std::forward<Key>(key), std::forward<Val>(value));
        ++count_;
        return *added;
    }
    void setCopy(const Value& key, const Value& value);  // set() of a copy
    void setMoved(Value&& key, Value&& value);           // set() moving the key in too
    // After a new last entry whose key is not the next list index: no longer a list, and the
    // index takes the entry (or is built once past kLinear).
    void keyedLast();
    void grow();  // room for one more entry: doubled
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

    // The entries: inline_ while they fit, a block of their own past it. A removal from the
    // middle leaves a gap (a nil key) instead of moving the later entries down: records lose
    // their "parent" or "name" first. The gaps close at the next look at entries(), or once
    // they are half the entries; searches pass over them.
    Entry* data_ = inlineEntries();
    mutable std::uint32_t count_ = 0;    // entries, gaps included
    std::uint32_t room_ = kInline;       // entries data_ has room for
    mutable std::uint32_t removed_ = 0;  // gaps among them
    bool sequential_ = true;             // the keys are 1 to n in entry order (no gaps then)
    // The bits of every text key set so far (clear() resets): a key whose bit is clear is
    // absent without a search, as most keys asked of a record are.
    std::uint64_t text_keys_ = 0;
    mutable std::unique_ptr<Index> index_;  // null while small or a list
    alignas(Entry) unsigned char inline_[kInline * sizeof(Entry)];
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
