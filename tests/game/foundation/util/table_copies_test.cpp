/*
 * Checks which table copies share their nested tables with the source, by writing through a copy
 * and reading the source.
 */
#include "game/foundation/util/table_copies.h"

#include <gtest/gtest.h>

namespace {

using platform::Table;

TEST(TableCopies, ShallowCopiesShareNestedTablesAndRecursiveOnesDoNot) {
    Table src{{"a", platform::tbl({1})}, {"n", 2}};
    Table shallow = getCopyOfTable(src);
    shallow.get("a").asTable()->set(1, 9);
    EXPECT_EQ(src.get("a").asTable()->get(1).asNumber(), 9);
    // This copy is taken after the 9 was written, so the source must still show 9 once the copy
    // holds 5.
    Table deep = getCopyOfTableRecursive(src);
    deep.get("a").asTable()->set(1, 5);
    EXPECT_EQ(src.get("a").asTable()->get(1).asNumber(), 9);

    Table diff{{"n", 3}, {"b", platform::tbl({7})}};
    // Entries of diff win over those of src; the recursive form copies nested tables of diff as
    // well.
    Table modified = getModifiedCopyOfTableRecursive(src, diff);
    EXPECT_EQ(modified.get("n").asNumber(), 3);
    EXPECT_NE(modified.get("b").asTable(), diff.get("b").asTable());
    EXPECT_EQ(getModifiedCopyOfTable(src, diff).get("b").asTable(), diff.get("b").asTable());
    EXPECT_EQ(getTableDeepCopy(4).asNumber(), 4);
}

}  // namespace
