// The combiners' record text: the uid, a palette's record over its life in a store shared with
// other records, the pieces that do not read and what a write puts in their place, and when a
// recipe counts as complete.
#include "game/gameplay/combiner_record.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

using combiner::CombinerValues;
using combiner::findRecord;
using combiner::withRecord;

// The order matters: the uid joins the names as they are listed, so the same items in another
// order would give another record.
const std::vector<std::string> kPalette = {"yellow_paint_tube", "blue_paint_tube",
                                           "linseed_oil_jar"};
// The uid ends with its colon. A whole record is this text followed by the placed items, a bar,
// the opened flag and a comma.
const std::string kUid = combiner::combinerUid(kPalette, 680, 550);
// Covers a repeated item and a negative coordinate, whose minus sign must survive in the uid.
const std::string kOther = "combiner.gear.gear.10.-20:gear|0,";

TEST(CombinerRecord, ThePalettesRecordGrowsInPlaceAmongOthers) {
    EXPECT_EQ(kUid, "combiner.yellow_paint_tube.blue_paint_tube.linseed_oil_jar.680.550:");
    EXPECT_EQ(combiner::combinerUid({"gear", "gear"}, 10, -20) + "gear|0,", kOther);
    struct Step {
        CombinerValues values;
        const char* record;  // after the uid
    };
    const Step life[] = {
        {{"none", 0}, "none|0,"},
        {{"none", 1}, "none|1,"},
        {{"blue_paint_tube", 1}, "blue_paint_tube|1,"},
        {{"blue_paint_tube/yellow_paint_tube", 1}, "blue_paint_tube/yellow_paint_tube|1,"},
        {{"blue_paint_tube/yellow_paint_tube/linseed_oil_jar", 1},
         "blue_paint_tube/yellow_paint_tube/linseed_oil_jar|1,"},
        {{"blue_paint_tube/yellow_paint_tube/linseed_oil_jar", 0},
         "blue_paint_tube/yellow_paint_tube/linseed_oil_jar|0,"},
    };
    // The store is carried from step to step, so each write meets the record of the step before.
    // The exact comparison fails if a write appends a second record or touches the one in front.
    std::string store = kOther;
    for (const Step& step : life) {
        SCOPED_TRACE(step.record);
        store = withRecord(store, kUid, step.values);
        EXPECT_EQ(store, kOther + kUid + step.record);
        const std::optional<combiner::FoundRecord> found = findRecord(store, kUid);
        // Two things can be absent: the record itself, and the values of a record that was found
        // but does not read. Both are checked before the values are used.
        ASSERT_TRUE(found && found->values);
        EXPECT_EQ(*found->values, step.values);
        EXPECT_EQ(findRecord(store, "combiner.gear.gear.10.-20:")->values,
                  (CombinerValues{"gear", 0}));
    }
    // Default values stand for a closed ring with nothing placed, written as "none|0,".
    EXPECT_EQ(withRecord("empty", kUid, {}), kUid + "none|0,") << "\"empty\" is an empty store";
    EXPECT_EQ(withRecord("", kUid, {}), kUid + "none|0,");
}

TEST(CombinerRecord, APieceThatDoesNotReadIsFoundAndAWriteReplacesIt) {
    struct Case {
        const char* what;
        std::string store;
        bool found;
        std::optional<CombinerValues> values;  // nothing: found, but does not read
    };
    // Two cases pull against each other. With "680.5500:" the text agrees up to "680.550" and must
    // not match, yet with the colon missing altogether the piece must still be found, so that a
    // write can replace it. Neither a search for the uid with its colon nor one without it
    // satisfies both.
    const Case cases[] = {
        {"empty store", "empty", false, {}},
        {"another record only", kOther, false, {}},
        {"a longer uid",
         "combiner.yellow_paint_tube.blue_paint_tube.linseed_oil_jar.680.5500:"
         "none|0,",
         false,
         {}},
        {"whole", kOther + kUid + "none|1,", true, CombinerValues{"none", 1}},
        {"no terminator at the end", kUid + "linseed_oil_jar|0", true,
         CombinerValues{"linseed_oil_jar", 0}},
        {"the first of two", kUid + "blue_paint_tube|0," + kUid + "none|1,", true,
         CombinerValues{"blue_paint_tube", 0}},
        {"no bar", kOther + kUid + "blue_paint_tube,", true, {}},
        {"no colon", kUid.substr(0, kUid.size() - 1) + ",", true, {}},
        {"opened is 2", kUid + "none|2," + kOther, true, {}},
        {"opened is empty", kUid + "none|,", true, {}},
        {"no items", kUid + "|0,", true, {}},
        {"an empty name", kUid + "blue_paint_tube//linseed_oil_jar|1,", true, {}},
        {"none among names", kUid + "blue_paint_tube/none|1,", true, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::optional<combiner::FoundRecord> found = findRecord(c.store, kUid);
        ASSERT_EQ(found.has_value(), c.found);
        // With nothing found there is no place to compare, so the replacement checks below apply
        // only to found pieces.
        if (!found) continue;
        EXPECT_EQ(found->values, c.values);
        // A write puts the whole record where the piece stood; other records stay.
        const std::string written = withRecord(c.store, kUid, {"blue_paint_tube", 1});
        // The found length leaves out the closing comma, hence the + 1 to step over it. A last
        // piece without a comma may end exactly at the end of the store, where the + 1 would point
        // past it and substr would throw, so the start is limited to the size. For "the first of
        // two" the second record is kept as the tail.
        const std::string expected =
            c.store.substr(0, found->begin) + kUid + "blue_paint_tube|1," +
            c.store.substr(std::min(c.store.size(), found->begin + found->length + 1));
        EXPECT_EQ(written, expected);
        EXPECT_EQ(findRecord(written, kUid)->values, (CombinerValues{"blue_paint_tube", 1}));
    }
}

// Placed items are compared by number and not by order. The recipe wants two cogs and a spring:
// "spring/cog/cog" solves it, "cog/cog" lacks the spring, and "cog/cog/spring/cog" fails because
// it has three cogs.
TEST(CombinerRecord, ARecipeIsCompleteWhenEachItemIsPlacedAsOftenAsItIsNamed) {
    const std::vector<std::string> recipe = {"cog", "spring", "cog"};
    struct Case {
        const char* placed;
        bool solved;
    };
    const Case cases[] = {{"none", false},          {"cog/spring", false},
                          {"cog/cog", false},       {"cog/spring/cog", true},
                          {"spring/cog/cog", true}, {"cog/cog/spring/cog", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.placed);
        EXPECT_EQ(combiner::isSolved(recipe, {c.placed, 1}), c.solved);
    }
    EXPECT_TRUE(combiner::isSolved({}, {})) << "an empty recipe wants nothing";
}

}  // namespace
