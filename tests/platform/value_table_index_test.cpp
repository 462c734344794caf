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
        t.set("k" + std::to_string(i), i);
        for (int j = 1; j <= i; ++j) {
            ASSERT_EQ(t.get(j), Value(j * 10));
            ASSERT_TRUE(t.has("k" + std::to_string(j)));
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

}  // namespace
