#include "platform/value.h"

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>

#include <sanitizer/asan_interface.h>

#include "platform/error.h"

namespace platform {

namespace {
const TablePtr kNoTable;
const FunctionPtr kNoFunction;

// Keys 1 and 1.0 are one key; -0 and 0 too.
double normalKey(double n) {
    return n == 0 ? 0.0 : n;
}

// Blocks of entries for tables past their own room, of kSmallestBlock entries doubled up
// to kLargestBlock. A block let go is kept for the next table of its size, up to kKept of
// each: parameter tables made and dropped one after another, and the tables of a scene
// built again after its end, take a kept block instead of asking the heap each time.
// Each thread keeps its own blocks, so that none is ever handed between threads; the
// keeping has no end of its own, so that a table ending at the program's exit may still
// give its block back.
constexpr std::size_t kSmallestBlock = 4;
constexpr std::size_t kBlockSizes = 4;  // 4, 8, 16 and 32 entries
constexpr std::size_t kLargestBlock = kSmallestBlock << (kBlockSizes - 1);
constexpr std::uint32_t kKept = 128;

struct KeptBlock {
    KeptBlock* next;
};
struct KeptBlocks {
    KeptBlock* first[kBlockSizes];
    std::uint32_t count[kBlockSizes];
};
static_assert(std::is_trivially_destructible_v<KeptBlocks>);
thread_local constinit KeptBlocks kept_blocks{};

// The room of the block for at least `room` entries.
std::size_t blockRoom(std::size_t room) {
    return room <= kLargestBlock ? std::bit_ceil(std::max(room, kSmallestBlock)) : room;
}
std::size_t sizeOfBlock(std::size_t room) {
    return static_cast<std::size_t>(std::countr_zero(room / kSmallestBlock));
}

// A kept block is out of bounds to the address sanitizer but for its link, so that a use
// after a table's end is still caught.
void* takeBlock(std::size_t room, std::size_t bytes) {
    if (room <= kLargestBlock) {
        KeptBlocks& kept = kept_blocks;
        const std::size_t size = sizeOfBlock(room);
        if (KeptBlock* block = kept.first[size]) {
            kept.first[size] = block->next;
            --kept.count[size];
            ASAN_UNPOISON_MEMORY_REGION(block + 1, bytes - sizeof(KeptBlock));
            return block;
        }
    }
    return ::operator new(bytes);
}

void giveBlock(void* block, std::size_t room, std::size_t bytes) noexcept {
    if (room <= kLargestBlock) {
        KeptBlocks& kept = kept_blocks;
        const std::size_t size = sizeOfBlock(room);
        if (kept.count[size] < kKept) {
            auto* link = new (block) KeptBlock{kept.first[size]};
            ASAN_POISON_MEMORY_REGION(link + 1, bytes - sizeof(KeptBlock));
            kept.first[size] = link;
            ++kept.count[size];
            return;
        }
    }
    ::operator delete(block);
}
}  // namespace

void Value::shareLong(std::string_view s) {
    void* block = ::operator new(sizeof(LongText) + s.size());
    auto* text = new (block) LongText{{1}, s.size()};
    std::memcpy(const_cast<char*>(text->chars()), s.data(), s.size());
    emplace<Tag::LongText, LongText*>(text);
}

void Value::releaseLong(LongText* text) noexcept {
    if (text->holders.fetch_sub(1, std::memory_order_acq_rel) != 1) return;
    text->~LongText();
    ::operator delete(text);
}

Value::Value(Function f) {
    setRaw(0, Tag::Nil);
    if (f) emplace<Tag::Function, FunctionPtr>(std::make_shared<const Function>(std::move(f)));
}

Value::Value(FunctionPtr f) {
    setRaw(0, Tag::Nil);
    if (f && *f) emplace<Tag::Function, FunctionPtr>(std::move(f));
}

std::string Value::asText(std::string_view fallback) const {
    return std::string(isText() ? asText() : fallback);
}

const TablePtr& Value::noTable() {
    return kNoTable;
}

const FunctionPtr& Value::asFunction() const {
    return isFunction() ? held<FunctionPtr>() : kNoFunction;
}

ObjectRef Value::asObject() const {
    return isObject() ? held<ObjectRef>() : ObjectRef();
}

Value Value::call(const Args& args) const {
    if (!isFunction()) throw ScriptError(std::string("attempt to call a ") + typeName() + " value");
    return (*held<FunctionPtr>())(args);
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
            return std::string(asText());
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
            return a.raw() == b.raw();
        case Value::Type::Number:
            return a.asNumber() == b.asNumber();
        case Value::Type::Text:
            return a.asText() == b.asText();
        case Value::Type::Table:
            return a.held<TablePtr>() == b.held<TablePtr>();
        case Value::Type::Function:
            return a.held<FunctionPtr>() == b.held<FunctionPtr>();
        case Value::Type::Object:
            return a.held<ObjectRef>() == b.held<ObjectRef>();
    }
    return false;
}

std::size_t Value::hash() const {
    switch (type()) {
        case Type::Nil:
            return 0;
        case Type::Boolean:
            return raw() != 0 ? 1 : 2;
        case Type::Number:
            return std::hash<double>()(normalKey(asNumber()));
        case Type::Text:
            return std::hash<std::string_view>()(asText());
        case Type::Table:
            return std::hash<const void*>()(held<TablePtr>().get());
        case Type::Function:
            return std::hash<const void*>()(held<FunctionPtr>().get());
        case Type::Object:
            return held<ObjectRef>().hash();
    }
    return 0;
}

Table::Table(const Table& other)
    : removed_(other.removed_),
      sequential_(other.sequential_),
      text_keys_(other.text_keys_),
      index_(other.index_ ? std::make_unique<Index>(*other.index_) : nullptr) {
    // Gaps and all, so that the index's places stay right.
    reserve(other.count_);
    for (const Entry& entry : Entries(other.data_, other.count_))
        new (data_ + count_++) Entry(entry);
}

Table& Table::operator=(const Table& other) {
    if (this != &other) *this = Table(other);
    return *this;
}

Table::Table(Table&& other) noexcept {
    takeEntriesOf(other);
}

Table& Table::operator=(Table&& other) noexcept {
    if (this == &other) return *this;
    // Through a table of its own: the other one may live inside an entry of this one.
    Table keep(std::move(other));
    dropEntries();
    takeEntriesOf(keep);
    return *this;
}

Table::~Table() {
    dropEntries();
}

void Table::takeEntriesOf(Table& other) noexcept {
    if (other.isInline()) {
        for (std::uint32_t i = 0; i < other.count_; ++i) {
            new (data_ + i) Entry(std::move(other.data_[i]));
            other.data_[i].~Entry();
        }
    } else {
        data_ = other.data_;
        room_ = other.room_;
        other.data_ = other.inlineEntries();
        other.room_ = kInline;
    }
    count_ = other.count_;
    removed_ = other.removed_;
    sequential_ = other.sequential_;
    text_keys_ = other.text_keys_;
    index_ = std::move(other.index_);
    other.count_ = 0;
    other.clear();
}

void Table::dropEntries() noexcept {
    truncate(0);
    if (!isInline()) {
        giveBlock(data_, room_, room_ * sizeof(Entry));
        data_ = inlineEntries();
        room_ = kInline;
    }
}

void Table::truncate(std::size_t count) const {
    for (std::size_t i = count; i < count_; ++i) data_[i].~Entry();
    count_ = static_cast<std::uint32_t>(count);
}

void Table::reserve(std::size_t room) {
    if (room <= room_) return;
    room = blockRoom(room);
    auto* block = static_cast<Entry*>(takeBlock(room, room * sizeof(Entry)));
    for (std::uint32_t i = 0; i < count_; ++i) {
        new (block + i) Entry(std::move(data_[i]));
        data_[i].~Entry();
    }
    if (!isInline()) giveBlock(data_, room_, room_ * sizeof(Entry));
    data_ = block;
    room_ = static_cast<std::uint32_t>(room);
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
        emplaceLast(entry.first, entry.second);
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
    made->reserve(entries.size());
    for (Entry& entry : entries) made->fill(std::move(entry.first), std::move(entry.second));
    entries.clear();
    made->settle();
    return made;
}

void Table::settle() {
    // Taken as they are when no key can repeat and no value is nothing: a list's keys 1 to n
    // in order, then text keys whose bits all differ. Anything else is set entry by entry.
    std::uint64_t bits = 0;
    bool sequential = true;
    bool whole = true;
    for (std::size_t i = 0; i < count_ && whole; ++i) {
        const Value& key = data_[i].first;
        if (data_[i].second.isNil()) {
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
        text_keys_ = bits;
        sequential_ = sequential;
        if (!sequential && count_ > kLinear) buildIndex();
        return;
    }
    Table given(std::move(*this));
    reserve(given.count_);
    for (std::uint32_t i = 0; i < given.count_; ++i)
        setMoved(std::move(given.data_[i].first), std::move(given.data_[i].second));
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
    if (count > kInline) reserve(count + kSlack);
}

std::size_t Table::find(const Value& key) const {
    if (key.isText()) return findText(key.asText());
    if (key.isNil()) return kNone;  // not a key, and the mark of a gap
    if (sequential_) {
        if (!key.isNumber()) return kNone;
        double k = key.asNumber();
        if (k >= 1 && k <= static_cast<double>(count_) && k == std::floor(k))
            return static_cast<std::size_t>(k) - 1;
        return kNone;
    }
    if (!index_) {
        for (std::size_t i = 0; i < count_; ++i)
            if (data_[i].first == key) return i;
        return kNone;
    }
    return findIndexed(key);
}

std::size_t Table::findIndexed(const Value& key) const {
    auto it = index_->find(key);
    return it == index_->end() ? kNone : it->second;
}

std::size_t Table::searchText(std::string_view key) const {
    if (!index_) {
        for (std::size_t i = 0; i < count_; ++i)
            if (data_[i].first.isText(key)) return i;
        return kNone;
    }
    return findIndexed(Value(key));
}

Value Table::get(const Value& key) const {
    std::size_t at = find(key);
    return at == kNone ? Value() : data_[at].second;
}

Value Table::get(std::string_view key) const {
    std::size_t at = findText(key);
    return at == kNone ? Value() : data_[at].second;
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
        data_[at].second = std::move(value);
}

template <class Key, class Val>
void Table::append(Key&& key, Val&& value) {
    if (removed_ != 0 && removed_ * 2 >= count_) closeGaps();
    // The key is made in its place (a text key straight from its view).
    const Value& k = emplaceLast(std::forward<Key>(key), std::forward<Val>(value)).first;
    if (k.isText()) {
        text_keys_ |= keyBit(k.asText());
    } else if (sequential_ && k.isNumber() && k.asNumber() == static_cast<double>(count_)) {
        return;  // a list grows at its end
    }
    keyedLast();
}

void Table::keyedLast() {
    sequential_ = false;
    if (index_) {
        index_->emplace(data_[count_ - 1].first, count_ - 1);
    } else if (size() > kLinear) {
        buildIndex();
    }
}

void Table::grow() {
    reserve(2 * std::size_t{room_});
}

void Table::buildIndex() const {
    if (index_)
        index_->clear();
    else
        index_ = std::make_unique<Index>();
    for (std::size_t i = 0; i < count_; ++i)
        if (!data_[i].first.isNil()) index_->emplace(data_[i].first, i);
}

void Table::closeGaps() const {
    std::size_t out = 0;
    for (std::size_t i = 0; i < count_; ++i) {
        if (data_[i].first.isNil()) continue;
        if (out != i) data_[out] = std::move(data_[i]);
        ++out;
    }
    truncate(out);
    removed_ = 0;
    if (index_) buildIndex();
}

Value Table::takeAt(std::size_t pos) {
    if (pos == kNone) return {};
    Entry& entry = data_[pos];
    Value old = std::move(entry.second);  // leaves nothing to end behind
    if (index_) index_->erase(entry.first);
    if (pos + 1 == count_) {
        truncate(pos);  // the last one: a list stays 1 to n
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
    if (sequential_) return count_;
    std::size_t n = 0;
    while (find(Value(static_cast<double>(n + 1))) != kNone) ++n;
    return n;
}

void Table::clear() {
    truncate(0);
    index_.reset();
    removed_ = 0;
    text_keys_ = 0;
    sequential_ = true;
}

bool Table::sameContent(const Table& other) const {
    if (size() != other.size()) return false;
    for (const auto& [key, value] : Entries(data_, count_)) {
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
