// Where a table keeps its entries (in itself while few, in a block of their own past that)
// and where a value keeps its text (in itself while short, in one shared block past that):
// every size on both sides of those limits must read, copy and move alike.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/value.h"

namespace {

using platform::Table;
using platform::Value;

std::string key(int i) {
    std::string text = "k";
    text += std::to_string(i);
    return text;
}

// The keys of a table of text keys, in its order.
std::vector<std::string> keysOf(const Table& t) {
    std::vector<std::string> keys;
    for (const auto& [k, v] : t.entries()) keys.emplace_back(k.asText());
    return keys;
}

// The counts of entries around the room a table has in itself, the sizes of the blocks
// kept for reuse and the size where keyed tables start their index.
const int kSizes[] = {0, 1, 2, 3, 4, 5, 8, 9, 16, 17, 32, 33};

// A table of `n` text keys k0.. and a list of `n` entries, each entry's value its position.
Table keyed(int n) {
    Table t;
    for (int i = 0; i < n; ++i) t.set(key(i), i);
    return t;
}
Table list(int n) {
    Table t;
    for (int i = 1; i <= n; ++i) t.push(i);
    return t;
}

// Every entry of keyed(n) but those removed, in order, each found.
void expectKeyed(const Table& t, const std::vector<int>& present) {
    std::vector<std::string> expected;
    for (int i : present) expected.push_back(key(i));
    EXPECT_EQ(keysOf(t), expected);
    EXPECT_EQ(t.size(), present.size());
    for (int i : present) EXPECT_EQ(t.get(key(i)), Value(i)) << key(i);
}

TEST(TableStorage, GrowsPastItsOwnRoomAndShrinksBack) {
    for (int n : kSizes) {
        SCOPED_TRACE("size " + std::to_string(n));
        Table t = keyed(n);
        std::vector<int> present;
        for (int i = 0; i < n; ++i) present.push_back(i);
        expectKeyed(t, present);
        // From the middle, the front and the end in turns: gaps, closed gaps and the last.
        for (int step = 0; !present.empty(); ++step) {
            const std::size_t at = step % 3 == 0   ? present.size() / 2
                                   : step % 3 == 1 ? 0
                                                   : present.size() - 1;
            EXPECT_EQ(t.take(key(present[at])), Value(present[at]));
            present.erase(present.begin() + static_cast<std::ptrdiff_t>(at));
            expectKeyed(t, present);
        }
        EXPECT_TRUE(t.empty());
        // Room kept or not, it fills again from the start.
        for (int i = 0; i < n; ++i) t.set(key(i), i);
        present.clear();
        for (int i = 0; i < n; ++i) present.push_back(i);
        expectKeyed(t, present);

        Table l = list(n);
        EXPECT_EQ(l.length(), static_cast<std::size_t>(n));
        for (int i = n; i >= 1; --i) {
            EXPECT_EQ(l.take(i), Value(i));
            EXPECT_EQ(l.length(), static_cast<std::size_t>(i - 1));
        }
        l.push("again");
        EXPECT_EQ(l.get(1), Value("again"));
    }
}

// Copies are equal and apart; a table moved from is empty and usable; gaps and indexes go
// along with both.
TEST(TableStorage, CopiesAndMovesOfEverySize) {
    for (int n : kSizes) {
        SCOPED_TRACE("size " + std::to_string(n));
        Table original = keyed(n);
        std::vector<int> present;
        for (int i = 0; i < n; ++i)
            if (i != 1) present.push_back(i);
        if (n > 1) original.take(key(1));  // a gap the copies carry

        Table copy(original);
        expectKeyed(copy, present);
        copy.set("extra", 1);
        if (n > 0) copy.set(key(0), "changed");
        expectKeyed(original, present);

        Table assigned = list(3);
        assigned = original;
        expectKeyed(assigned, present);

        Table moved(std::move(original));
        expectKeyed(moved, present);
        EXPECT_TRUE(original.empty());  // NOLINT: the moved-from state is part of the type
        original.set("after", 2);
        EXPECT_EQ(keysOf(original), std::vector<std::string>{"after"});

        // Onto a table of every other size, the small and the large.
        for (int onto : {0, 2, 12}) {
            Table target = keyed(onto);
            Table source = moved;
            target = std::move(source);
            expectKeyed(target, present);
            EXPECT_TRUE(source.empty());  // NOLINT
            target.set("more", 3);
            EXPECT_EQ(target.get("more"), Value(3));
        }
    }
}

// A table assigned from a table held in one of its own entries reads it before letting go.
TEST(TableStorage, AssignedFromATableItHolds) {
    for (int n : {1, 3, 12}) {
        SCOPED_TRACE("size " + std::to_string(n));
        Table outer{{"inner", platform::tbl({{"a", 1}, {"b", 2}})}};
        for (int i = 0; i < n; ++i) outer.set(key(i), i);
        outer = *outer.get("inner").asTable();
        EXPECT_EQ(keysOf(outer), (std::vector<std::string>{"a", "b"}));

        Table again{{"inner", platform::tbl({{"c", 3}})}};
        for (int i = 0; i < n; ++i) again.set(key(i), i);
        again = std::move(*again.get("inner").asTable());
        EXPECT_EQ(keysOf(again), std::vector<std::string>{"c"});
    }
}

// A long text is one block that every copy shares, kept until the last copy goes.
TEST(ValueTextStorage, ALongTextIsSharedByItsCopies) {
    const std::string text(Value::kShortText + 10, 'x');
    std::vector<Value> copies;
    {
        Value original(text);
        for (int i = 0; i < 4; ++i) copies.push_back(original);
        Value table_held = Table{{"t", original}}.get("t");
        EXPECT_EQ(table_held.asText().data(), original.asText().data());
        for (const Value& copy : copies) EXPECT_EQ(copy.asText().data(), original.asText().data());
    }
    copies.erase(copies.begin(), copies.begin() + 3);
    EXPECT_EQ(copies.back().asText(), text);
    Value moved(std::move(copies.back()));
    EXPECT_TRUE(copies.back().isNil());
    EXPECT_EQ(moved.asText(), text);
    // A short text is the value's own: a copy keeps its characters apart, and a move
    // leaves nothing behind as a long text's does.
    Value short_text(std::string(Value::kShortText, 's'));
    Value short_copy = short_text;
    EXPECT_NE(short_copy.asText().data(), short_text.asText().data());
    EXPECT_EQ(short_copy, short_text);
    Value short_moved(std::move(short_text));
    EXPECT_TRUE(short_text.isNil());  // NOLINT: the moved-from state is part of the type
    Value onto_plain = 1, onto_table = platform::tbl({1});
    onto_plain = std::move(short_moved);
    EXPECT_TRUE(short_moved.isNil());  // NOLINT
    onto_table = std::move(onto_plain);
    EXPECT_TRUE(onto_plain.isNil());  // NOLINT
    EXPECT_EQ(onto_table, short_copy);
}

// Texts at the last length kept in the value and the first one past it, with characters
// that a C string would stop at: every character counts, in equality, hashes and keys.
TEST(ValueTextStorage, TextsAtTheEdgeOfTheShortForm) {
    for (std::size_t length : {Value::kShortText - 1, Value::kShortText, Value::kShortText + 1}) {
        SCOPED_TRACE("length " + std::to_string(length));
        std::string text(length, 'a');
        text[length / 2] = '\0';
        const Value value(text);
        EXPECT_EQ(value.asText(), text);
        EXPECT_EQ(value.asText().size(), length);
        std::string other = text;
        other.back() = 'b';
        EXPECT_NE(value, Value(other));
        EXPECT_FALSE(value.isText(other));
        EXPECT_EQ(value.hash(), Value(std::string_view(text)).hash());
        Table t{{value, 1}, {Value(other), 2}};
        EXPECT_EQ(t.get(text), Value(1));
        EXPECT_EQ(t.get(other), Value(2));
        Value assigned = 5;
        assigned = value;
        EXPECT_EQ(assigned, value);
        assigned = Value(other);
        EXPECT_EQ(assigned.asText(), other);
    }
}

}  // namespace
