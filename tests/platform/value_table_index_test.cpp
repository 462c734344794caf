// Tables search small contents in order and index larger ones: both must agree on every
// key through growth and removal.
#include <gtest/gtest.h>

#include <string>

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

}  // namespace
