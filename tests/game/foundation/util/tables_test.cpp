/*
 * Checks the table helpers: searching, counting, removing, building changed arrays, shuffling and
 * random choice. Some helpers change the table they are given and others return a new one, and the
 * tests look at the original or the result accordingly. The random helpers take their generator as
 * an argument, which lets fixed functions stand in for chance and make the outcome predictable.
 */
#include "game/foundation/util/tables.h"

#include <gtest/gtest.h>

#include <set>

#include "game/foundation/util/rand2.h"
#include "support/game_test.h"

namespace {

using platform::Table;
using platform::tbl;
using platform::Value;

TEST(UtilTables, SearchingAndCounting) {
    Table list{Value("Riverside"), Value("riverside"), Value(3), Value(3)};
    EXPECT_TRUE(isItemInTable("riverside", list));
    EXPECT_FALSE(isItemInTable("RIVERSIDE", list));
    EXPECT_TRUE(isItemInTable("RIVERSIDE", list, true));
    EXPECT_EQ(countItemInstancesInTable(3, list), 2u);
    // The value 3 stands at positions 3 and 4, and the first position is returned.
    EXPECT_EQ(getElementIndex(list, 3), Value(3));
    EXPECT_EQ(getElementIndex(Table{{"k", 5}}, 5), Value("k"));
    EXPECT_TRUE(getElementIndex(list, 9).isNil());
    EXPECT_TRUE(util::isElementInArray(list, "riverside"));
    Table gap{{1, "a"}, {3, "c"}};
    EXPECT_FALSE(util::isElementInArray(gap, "c"));  // beyond the first gap
    EXPECT_TRUE(isTableEmpty(Table()));
    EXPECT_TRUE(getKey(Table()).isNil());
    EXPECT_EQ(getTableKeys(Table{{"a", 1}, {"b", 2}}).get(2), Value("b"));
}

TEST(UtilTables, RemovekeyRemovesOnlyTheFirstEqualElement) {
    Table list{Value("a"), Value("b"), Value("a"), Value("c")};
    // The removed element is returned and the later ones move down: a, b, a, c becomes b, a, c.
    EXPECT_EQ(table::removekey(list, "a"), Value("a"));
    EXPECT_EQ(list.length(), 3u);
    EXPECT_EQ(list.get(1), Value("b"));
    EXPECT_EQ(list.get(2), Value("a"));
    EXPECT_TRUE(table::removekey(list, "zzz").isNil());
}

TEST(UtilTables, NewAndChangedArrays) {
    Table list{Value(1), Value(2), Value(2), Value(3), Value(1)};
    // The first occurrence of each value stays in its place, so the order is kept.
    EXPECT_TRUE(removeDuplicate(list).sameContent(Table{Value(1), Value(2), Value(3)}));
    EXPECT_TRUE(reversedTable(Table{Value(1), Value(2), Value(3)})
                    .sameContent(Table{Value(3), Value(2), Value(1)}));
    Table a{Value(1)};
    // Both calls change a itself: one element, then two more, then one more make four.
    extendTable(a, Table{Value(2), Value(3)});
    append(a, Table{Value(4)});
    EXPECT_EQ(a.length(), 4u);
    // A text that is not a number is left out and leaves no gap in the result.
    EXPECT_EQ(unpackToNumbers(Table{Value("1"), Value("x"), Value("3")}),
              (std::vector<double>{1, 3}));
    Table first{{"a", 1}};
    Table second{{"a", 1}, {"b", 2}};
    // The comparison goes one way: only the keys of the first table are looked up in the second,
    // so an extra key counts only when it is in the first.
    EXPECT_TRUE(areTableValuesEqual(&first, &second));
    EXPECT_FALSE(areTableValuesEqual(&second, &first));
    EXPECT_TRUE(areTableValuesEqual(nullptr, nullptr));
    EXPECT_FALSE(areTableValuesEqual(&first, nullptr));
    Table copy = util::copyTable(Table{{"t", tbl()}});
    EXPECT_TRUE(copy.sameContent(Table{{"t", tbl()}}));
}

class UtilTablesRandom : public testing_support::GameTest {};

TEST_F(UtilTablesRandom, ShufflesAndRandomElementsTakeAnyGenerator) {
    Table list{Value(1), Value(2), Value(3), Value(4)};
    // With j always 1 the shuffle is fixed: i = 4, 3, 2 swap with element 1.
    auto first = [](std::int64_t a, std::int64_t) { return a; };
    // Step by step: 1,2,3,4 becomes 4,2,3,1, then 3,2,4,1, then 2,3,4,1.
    shuffleTable(list, first);
    EXPECT_TRUE(list.sameContent(Table{Value(2), Value(3), Value(4), Value(1)}));
    auto seeded = [](std::int64_t a, std::int64_t b) {
        return static_cast<std::int64_t>(
            util::irand2(static_cast<double>(a), static_cast<double>(b)));
    };
    Table& same = getShuffledTable(list, seeded);
    EXPECT_EQ(&same, &list);
    std::set<double> values;
    // The order depends on the seed, so only the set of values is checked: a shuffle may not lose
    // or double an element.
    for (const auto& [k, v] : list.entries()) values.insert(v.asNumber());
    EXPECT_EQ(values, (std::set<double>{1, 2, 3, 4}));
    Table keyed{{"a", 10}, {"b", 20}};
    auto last = [](std::int64_t, std::int64_t b) { return b; };
    auto picked = util::selectRandomTableElement(keyed, last);
    // The pair holds the value first and its key second.
    EXPECT_EQ(picked->first, Value(20));
    EXPECT_EQ(picked->second, Value("b"));
    // With the last argument true the choice is made from the list of keys, so the pair is the key
    // "b" and its position 2 in that list.
    picked = util::selectRandomTableElement(keyed, last, true);
    EXPECT_EQ(picked->first, Value("b"));
    EXPECT_EQ(picked->second, Value(2));
    EXPECT_FALSE(util::selectRandomTableElement(Table()));
}

TEST(UtilTables, TheGenericIterationsWantATable) {
    EXPECT_EQ(testing_support::errorOf([] { pairs(Value(5)); }),
              "bad argument #1 to 'pairs' (table expected, got number)");
    EXPECT_EQ(testing_support::errorOf([] { ipairs(Value("x")); }),
              "bad argument #1 to 'ipairs' (table expected, got string)");
    EXPECT_EQ(ipairs(tbl({1, 2})).size(), 2u);
}

}  // namespace
