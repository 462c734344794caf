/*
 * Checks a store that keeps many small name=value entries inside one text variable, the one named
 * by kVariable. The tests drive the initialize, set and get functions and then compare the whole
 * text, because its exact layout and order are what the game saves and reads. The fixture declares
 * the game-wide variables first, since the store lives in one of them. Later tests write the
 * variable directly, to show that the functions work on its current text.
 */
#include "game/foundation/state/var_stash.h"

#include <gtest/gtest.h>

#include <string>

#include "game/foundation/state/vars.h"
#include "support/game_test.h"

namespace {

using platform::Value;
using testing_support::errorOf;
using namespace varstash;

class VarStashTest : public testing_support::GameTest {
protected:
    VarStashTest() { vars::declareGameWide(); }
    std::string text() { return variables().getText(kVariable); }
};

TEST_F(VarStashTest, TheTextAfterASequenceOfOperations) {
    _initializeSerializedVar("COMMENT_HATCH_COIN", 0);
    // The first entry gets a leading comma too, so an append has the one form ",NAME=value".
    EXPECT_EQ(text(), ",COMMENT_HATCH_COIN=0");
    EXPECT_EQ(_getSerializedVar("COMMENT_HATCH_COIN"), "0");
    _setSerializedVar("COMMENT_HATCH_COIN", 1);
    EXPECT_EQ(text(), ",COMMENT_HATCH_COIN=1");
    _initializeSerializedVar("COMMENT_HATCH_COIN", 5);  // an existing entry keeps its value
    _initializeSerializedVar("COMMENT_HARBOR_FIRST_TIME_VO", 0);
    // Setting a name that has no entry adds one at the end; no initialize call is needed before
    // it.
    _setSerializedVar("POS", 2.5);
    _setSerializedVar("COMMENT_HARBOR_FIRST_TIME_VO", 10);  // longer: later entries move
    // 2.5 becomes 1, and a whole number is written without a decimal point, so the text holds
    // POS=1.
    _setSerializedVar("POS", 1.0);
    _setSerializedVar("FLAG", true);
    _setSerializedVar("WORD", "said");
    EXPECT_EQ(text(),
              ",COMMENT_HATCH_COIN=1,COMMENT_HARBOR_FIRST_TIME_VO=10,POS=1,FLAG=true,WORD=said");
    EXPECT_EQ(_getSerializedVar("POS"), "1");
    EXPECT_EQ(_getSerializedVar("WORD"), "said");
}

TEST_F(VarStashTest, TheWordEmptyIsAStoreWithoutEntries) {
    variables().set(kVariable, "empty");
    _initializeSerializedVar("COMMENT_HATCH_COIN", 0);
    // The word is replaced and not kept as a piece, and the first entry then has no comma before
    // it.
    EXPECT_EQ(text(), "COMMENT_HATCH_COIN=0");
    variables().set(kVariable, "empty");
    _setSerializedVar("A", 1);
    EXPECT_EQ(text(), "A=1");
}

TEST_F(VarStashTest, AnUnchangedValueWritesNothing) {
    _setSerializedVar("A", 1);
    int writes = 0;
    // Added after the first set, so only the two calls below could raise the count.
    variables().addListener(kVariable, [&](const std::string&, const Value&) { ++writes; });
    _setSerializedVar("A", 1);
    _initializeSerializedVar("A", 2);
    EXPECT_EQ(writes, 0);
}

TEST_F(VarStashTest, NamesThatEndAlikeStayApart) {
    _initializeSerializedVar("PRE_A", 7);
    _initializeSerializedVar("A", 0);
    // A plain search for "A=" would hit the end of "PRE_A=7" first, so a name has to match from
    // the start of its entry.
    _setSerializedVar("A", 3);
    EXPECT_EQ(_getSerializedVar("A"), "3");
    EXPECT_EQ(_getSerializedVar("PRE_A"), "7");
    EXPECT_EQ(text(), ",PRE_A=7,A=3");
}

// Hand-written or old texts are read by the rule and kept as they are.
TEST_F(VarStashTest, ReadsEntriesByTheRuleAndLeavesOtherPiecesAlone) {
    variables().set(kVariable, "junk,=x,a=,B=1,B=2,c=d=e,,F=0");
    EXPECT_EQ(_getSerializedVar("B"), "1");    // the first from the left
    EXPECT_EQ(_getSerializedVar("c=d"), "e");  // the name ends at the last "="
    _setSerializedVar("F", 1);
    // Only the first B is rewritten, the same one a read finds; B=2 stays, and the pieces after it
    // move by one character.
    _setSerializedVar("B", 22);
    EXPECT_EQ(text(), "junk,=x,a=,B=22,B=2,c=d=e,,F=1");
    // An entry with nothing after its "=" reads as one that was never set up.
    EXPECT_NE(errorOf([] { _getSerializedVar("a"); }).find("\"a\" not initialized"),
              std::string::npos);
}

TEST_F(VarStashTest, ChangesFromElsewhereAndProfileLoadsAreSeen) {
    _initializeSerializedVar("A", 0);
    // This write goes around the stash functions, so a remembered older text would still answer 0.
    variables().set(kVariable, ",A=5");
    EXPECT_EQ(_getSerializedVar("A"), "5");
    variables().loadValues({{kVariable, Value(",A=9")}});
    EXPECT_EQ(_getSerializedVar("A"), "9");
    _setSerializedVar("B", 1);
    EXPECT_EQ(text(), ",A=9,B=1");
}

TEST_F(VarStashTest, MisuseIsReportedAndWritesNothing) {
    _initializeSerializedVar("A", 0);
    const std::string before = text();
    struct Case {
        std::function<void()> call;
        std::string reason;
    };
    // A comma or "=" inside a value would split into further entries when read back: "x,C=1" would
    // bring in an entry C. Some reasons here are only the start of the message, as the check below
    // looks for a part of it.
    const Case cases[] = {
        {[] { _setSerializedVar("A", Value()); }, "Variable value is nil."},
        {[] { _getSerializedVar("NEVER"); },
         "Serialization table entry \"NEVER\" not initialized before access.\nYou must manually "
         "use _initializeSerializedVar() in this case.\nSee function _internalGenMultiSay() for "
         "example."},
        {[] { _setSerializedVar("A,B", 1); },
         "Variable name \"A,B\" must not be empty nor hold \",\" or \"=\"."},
        {[] { _initializeSerializedVar("A=B", 1); },
         "Variable name \"A=B\" must not be empty nor hold \",\" or \"=\"."},
        {[] { _setSerializedVar("", 1); }, "Variable name \"\" must not be empty"},
        {[] { _setSerializedVar("B", "x,C=1"); },
         "Value \"x,C=1\" of variable \"B\" must not be empty nor hold \",\" or \"=\"."},
        {[] { _setSerializedVar("B", ""); }, "Value \"\" of variable \"B\" must not be empty"},
        {[] { _setSerializedVar("B", platform::tbl()); },
         "Variable \"B\" takes a number, a text or a truth value, not a table."},
    };
    for (const Case& c : cases) {
        std::string message = errorOf(c.call);
        // rfind from position 0 can match only at the very start, so this tests for a prefix.
        EXPECT_EQ(message.rfind("\n\n*** Function ", 0), 0u);
        EXPECT_NE(message.find("\nReason: " + c.reason), std::string::npos) << message;
    }
    EXPECT_EQ(text(), before);
    // One sound for each refused call: eight cases, eight sounds.
    EXPECT_EQ(platform().sounds.count("ui.scripting_error"), std::size(cases));
}

}  // namespace
