/*
 * Checks that running a minigame hands the registered code a namespace table whose params entry is
 * a copy of the caller's table, and that bad calls raise. The callbacks store what they received
 * in a variable of the test, which is then compared with the table passed in; the failing calls
 * are judged by their error text.
 */
#include "game/foundation/util/minigame_include.h"

#include <gtest/gtest.h>

#include "support/game_test.h"

namespace {

using platform::tbl;
using platform::Value;
using testing_support::errorOf;

class MinigameIncludeTest : public testing_support::GameTest {};

TEST_F(MinigameIncludeTest, RunsTheRegisteredCodeWithACopyOfTheParameters) {
    Value seen;
    minigame::registerScript("minigame_pegs",
                             [&](platform::Table& ns) { seen = ns.get("params"); });
    platform::Table ns;
    Value params = tbl({{"level", 2}, {"board", tbl({1, 2})}});
    executeMinigame(ns, "minigame_pegs", params);
    ASSERT_TRUE(seen.isTable());
    EXPECT_NE(seen.asTable(), params.asTable());
    EXPECT_EQ(seen.asTable()->get("level"), Value(2));
    EXPECT_EQ(seen.asTable()->get("board"), params.asTable()->get("board"));  // one level deep
    EXPECT_TRUE(logged("executing minigame: minigame_pegs"));

    minigame::registerScript("chapter2/lib/rings",
                             [&](platform::Table& n) { seen = n.get("params"); });
    executeHopaMinigame(ns, "chapter2/lib/rings", tbl());
    // The first run left a table with two entries in seen, so an empty one here shows that the
    // second callback ran.
    EXPECT_TRUE(seen.asTable()->empty());
}

TEST_F(MinigameIncludeTest, BadArgumentsAndUnknownIdentifiersRaise) {
    platform::Table ns;
    EXPECT_EQ(errorOf([&] { executeMinigame(ns, 5, tbl()); }),
              "executeMinigame() expects a string and a table argument");
    // The arguments are checked before the start is logged, so a refused call leaves no such line.
    EXPECT_FALSE(logged("executing minigame"));
    EXPECT_EQ(errorOf([&] { executeHopaMinigame(ns, "x", "y"); }),
              "executeHopaMinigame() expects a string and a table argument");
    // An identifier is never a path: nothing is looked for on disk.
    dir_.write("data/minigames/pegs/pegs.lua", "os.exit()");
    EXPECT_EQ(errorOf([&] { executeMinigame(ns, "pegs", tbl()); }),
              "no minigame code is registered as 'pegs'");
    EXPECT_FALSE(minigame::hasScript("pegs"));
}

}  // namespace
