// Tables search small contents in order and index larger ones: both must agree on every
// key through growth and removal.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/value.h"

namespace {

using platform::Table;
using platform::Value;

TEST(TableIndex, KeysStayFoundAcrossTheSizeWhereTheIndexBegins) {
    Table t;
    for (int i = 1; i <= 12; ++i) {
        t.set(i, i * 10);
        t.set(std::string("k").append(std::to_string(i)), i);
        for (int j = 1; j <= i; ++j) {
            ASSERT_EQ(t.get(j), Value(j * 10));
            ASSERT_TRUE(t.has(std::string("k").append(std::to_string(j))));
        }
    }
    EXPECT_EQ(t.length(), 12u);
    t.set(-0.0, "zero");
    EXPECT_EQ(t.get(0), Value("zero"));
    t.take(3);
    t.set("k5", Value());
    EXPECT_EQ(t.length(), 2u);
    EXPECT_FALSE(t.has("k5"));
    EXPECT_EQ(t.get("k6"), Value(6));
    EXPECT_EQ(t.get(12), Value(120));
    t.set(3, 33);  // back at the end of the order
    EXPECT_EQ(t.entries().back().first, Value(3));
    EXPECT_EQ(t.length(), 12u);
    Table small{{"a", 1}, {"b", 2}};
    small.take("a");
    EXPECT_EQ(small.get("b"), Value(2));
    EXPECT_TRUE(small.get("a").isNil());
}

// A list built in order is looked up by position until a key breaks the order.
TEST(TableIndex, ListsLeaveTheirOrderByAnyOtherKeyOrAMiddleRemoval) {
    Table list;
    for (int i = 1; i <= 20; ++i) list.push(i);
    EXPECT_EQ(list.length(), 20u);
    EXPECT_TRUE(list.get(1.5).isNil());
    EXPECT_TRUE(list.get("1").isNil());
    list.take(20);
    EXPECT_EQ(list.length(), 19u);
    list.take(5);  // later entries keep their keys: the list part ends at 4
    EXPECT_EQ(list.length(), 4u);
    EXPECT_EQ(list.get(6), Value(6));
    EXPECT_TRUE(list.get(5).isNil());
    Table gap;
    gap.set(2, "b");
    gap.set(1, "a");
    EXPECT_EQ(gap.length(), 2u);
    EXPECT_EQ(gap.get(2), Value("b"));
    Table mixed;
    for (int i = 1; i <= 10; ++i) mixed.push(i);
    mixed.set("name", "x");
    mixed.set(11, 11);
    EXPECT_EQ(mixed.length(), 11u);
    EXPECT_EQ(mixed.get("name"), Value("x"));
    mixed.clear();
    mixed.push("again");
    EXPECT_EQ(mixed.get(1), Value("again"));
}

// A table made from gathered entries is the table those entries set in turn make: the same
// entries in the same order, every key found, and the same after later sets and removals,
// whether the entries are taken whole (a list, then keys of their own) or set one by one
// (a repeat, a nothing, keys alike at their ends, numbers out of order).
TEST(TableMadeFromEntries, IsTheTableOfTheEntriesSetInTurn) {
    using Entries = std::vector<Table::Entry>;
    auto list = [](int n) {
        Entries e;
        for (int i = 1; i <= n; ++i) e.emplace_back(i, i * 10);
        return e;
    };
    auto named = [](int n, Entries e = {}) {
        for (int i = 1; i <= n; ++i) e.emplace_back("k" + std::to_string(i), i);
        return e;
    };
    struct Case {
        const char* what;
        Entries entries;
    };
    const Case cases[] = {
        {"nothing", {}},
        {"a short list", list(3)},
        {"a list past the searched size", list(12)},
        {"a record", named(3)},
        {"a record past the searched size", named(12)},
        {"a list, then names", named(10, list(2))},
        {"a name, then list keys", {{"x", 1}, {1, "a"}, {2, "b"}}},
        {"a name repeated", {{"a", 1}, {"b", 2}, {"a", 3}}},
        {"a name repeated past the searched size", named(12, {{"k5", "first"}})},
        {"names alike at their ends", {{"axb", 1}, {"ayb", 2}, {"", 3}}},
        {"a list key repeated", {{1, "a"}, {2, "b"}, {1, "c"}}},
        {"list keys out of order", {{2, "b"}, {1, "a"}, {3, "c"}}},
        {"zero of either sign", {{0, "a"}, {-0.0, "b"}, {1, "c"}}},
        {"nothing set and unset", {{"a", 1}, {"b", nullptr}, {"a", nullptr}, {"c", 3}}},
        {"other keys", {{true, 1}, {0.5, 2}, {false, 3}}},
    };
    auto same = [](const Table& made, const Table& expected, const std::string& what) {
        ASSERT_EQ(made.entries().size(), expected.entries().size()) << what;
        for (std::size_t i = 0; i < expected.entries().size(); ++i) {
            const auto& [key, value] = expected.entries()[i];
            EXPECT_EQ(made.entries()[i].first, key) << what;
            EXPECT_EQ(made.entries()[i].second, value) << what;
            EXPECT_EQ(made.get(key), value) << what << " " << key.toString();
            if (key.isText()) {
                EXPECT_EQ(made.get(key.asText()), value) << what;
            }
        }
        EXPECT_EQ(made.length(), expected.length()) << what;
        for (const Value& absent : {Value("k99"), Value("zz"), Value(99), Value(-1), Value(1.5)})
            EXPECT_EQ(made.has(absent), expected.has(absent)) << what << " " << absent.toString();
    };
    for (const Case& c : cases) {
        Table expected;
        for (const auto& [key, value] : c.entries) expected.set(key, value);
        Entries given = c.entries;
        platform::TablePtr made = Table::makeFrom(std::move(given));
        EXPECT_TRUE(given.empty()) << c.what;
        same(*made, expected, c.what);
        for (Table* t : {made.get(), &expected}) {
            t->push("pushed");
            t->set("k2", "again");
            t->set("new", 1);
            t->take(1);
        }
        same(*made, expected, std::string(c.what) + ", changed");
    }
    for (const Value& bad : {Value(), Value(std::nan(""))}) {
        Entries given{{"a", 1}, {bad, 2}};
        EXPECT_THROW(Table::makeFrom(std::move(given)), platform::ScriptError) << bad.toString();
    }
}

}  // namespace

namespace {

std::vector<std::string> keysSeen(const Table& t) {
    std::vector<std::string> keys;
    t.forEach([&keys](const Value& k, const Value&) { keys.push_back(k.toString()); });
    return keys;
}

// Removals in the middle leave gaps that every read must pass over, searched in order or
// through the index.
TEST(TableGaps, RemovalsKeepOrderAndLookupsOnBothSidesOfTheIndexSize) {
    for (int n : {3, 8, 9, 16}) {
        Table t;
        for (int i = 1; i <= n; ++i) t.set("k" + std::to_string(i), i);
        EXPECT_EQ(t.take("k1"), Value(1)) << n;
        EXPECT_EQ(t.take("k3"), Value(3)) << n;
        std::vector<std::string> expected{"k2"};
        for (int i = 4; i <= n; ++i) expected.push_back("k" + std::to_string(i));
        EXPECT_EQ(keysSeen(t), expected) << n;
        EXPECT_EQ(t.size(), expected.size()) << n;
        EXPECT_FALSE(t.has("k1")) << n;
        EXPECT_FALSE(t.has(Value())) << "a gap is not a nil key: " << n;
        for (int i = 4; i <= n; ++i) EXPECT_EQ(t.get("k" + std::to_string(i)), Value(i)) << n;
        t.set("k1", "back");
        expected.push_back("k1");
        EXPECT_EQ(keysSeen(t), expected) << n;
        ASSERT_EQ(t.entries().size(), expected.size()) << n;
        EXPECT_EQ(t.entries().front().first, Value("k2")) << n;
        EXPECT_EQ(t.get("k1"), Value("back")) << n;
        Table plain;
        for (const std::string& k : expected) plain.set(k, t.get(k));
        EXPECT_TRUE(t.sameContent(plain)) << n;
        EXPECT_TRUE(plain.sameContent(t)) << n;
    }
}

// A table used as a queue (add at the end, take the oldest) stays its own size.
TEST(TableGaps, AQueueOfKeysDoesNotGrow) {
    Table t;
    t.set("q0", 0);
    for (int i = 1; i <= 200; ++i) {
        t.set("q" + std::to_string(i), i);
        ASSERT_EQ(t.take("q" + std::to_string(i - 1)), Value(i - 1));
        ASSERT_EQ(t.size(), 1u);
        ASSERT_EQ(t.get("q" + std::to_string(i)), Value(i));
    }
    EXPECT_EQ(t.entries().size(), 1u);
    EXPECT_EQ(t.entries().front().second, Value(200));
}

// Texts of one length and the same first and last letters share the quick absence check.
TEST(TableGaps, KeysAlikeAtTheirEndsAreStillTold) {
    Table t;
    t.set("axb", 1);
    t.set("ayb", 2);
    t.set("", 3);
    EXPECT_EQ(t.get("axb"), Value(1));
    EXPECT_EQ(t.get("ayb"), Value(2));
    EXPECT_EQ(t.get(""), Value(3));
    EXPECT_FALSE(t.has("azb"));
    t.clear();
    EXPECT_FALSE(t.has("axb"));
    t.set("azb", 4);
    EXPECT_EQ(t.get("azb"), Value(4));
}

TEST(TableGaps, ATableMovedFromIsEmpty) {
    Table a{{"x", 1}, {"y", 2}, {"z", 3}};
    a.take("x");
    Table b = std::move(a);
    EXPECT_EQ(b.size(), 2u);
    EXPECT_EQ(b.get("z"), Value(3));
    EXPECT_TRUE(a.empty());  // NOLINT: the moved-from state is part of the type
    a.set("w", 4);
    EXPECT_EQ(a.size(), 1u);
    a = std::move(b);
    EXPECT_EQ(a.size(), 2u);
    EXPECT_TRUE(b.empty());  // NOLINT
}

}  // namespace
