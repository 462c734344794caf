/*
 * Checks that a parsed table kept by a TableVar stays in step with the text variable behind it.
 * Changes made through the root or a node are written back as one canonical text, while changes
 * from outside make the root parse again, which moves its generation on and invalidates nodes
 * handed out before. The fixture declares the variable first, since a TableVar on an undeclared
 * one raises, and counts the notices the variable sends. Tests compare the stored text, that
 * count, the generation and the log to tell a write, a new parse and a refused change apart.
 */
#include "game/foundation/state/table_var.h"
#include "game/conductor/entry_points.h"
#include "game/conductor/ui.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/game_test.h"

namespace {

using platform::tbl;
using platform::Value;
using tablevar::TableVar;

class TableVarTest : public testing_support::GameTest {
protected:
    // The listener is added after the declaration and counts each notice, whoever caused it. Tests
    // that first store a text themselves therefore set writes_ back to 0 before the step they
    // measure.
    TableVarTest() {
        variables().declare("diary", "{}");
        variables().addListener("diary", [this](const std::string&, const Value&) { ++writes_; });
    }
    std::string stored() { return variables().getText("diary"); }
    // Goes through set, which tells the listeners, so a living TableVar hears of the change.
    // Loading a profile does not, and is tested separately.
    void storeFromOutside(const std::string& text) { variables().set("diary", text); }

    int writes_ = 0;
};

TEST_F(TableVarTest, AnInsertWritesTheRecordAndItsOwnNoticeRebuildsNothing) {
    TableVar diary("diary");
    EXPECT_EQ(diary.len(), 0u);
    std::uint64_t generation = diary.generation();
    diary.insert(tbl({{"id", "intro"}, {"seen", 0}}));
    EXPECT_EQ(stored(), "{[1]={id='intro',seen=0}}");
    EXPECT_EQ(writes_, 1);
    // The write sends a notice back to the TableVar that made it. An unchanged generation shows
    // that it was not taken for an outside change, which would have invalidated the nodes.
    EXPECT_EQ(diary.generation(), generation);
}

// An inserted table is a node at once: a change to its fields reaches the variable.
TEST_F(TableVarTest, AFreshlyInsertedRecordWritesItsFieldChanges) {
    TableVar diary("diary");
    diary.insert(tbl({{"id", "intro"}, {"seen", 0}}));
    diary.node(1).set("seen", 1);
    EXPECT_EQ(stored(), "{[1]={id='intro',seen=1}}");
    // Inserting at 1 moves the older record to position 2, so node(1) now means the new one.
    diary.insert(1, tbl({{"id", "first"}}));
    diary.node(1).set("seen", 0);
    EXPECT_EQ(stored(), "{[1]={id='first',seen=0},[2]={id='intro',seen=1}}");
    // With two entries the highest position allowed is 3, one past the end, where an insert
    // appends.
    EXPECT_EQ(testing_support::errorOf([&] { diary.insert(5, 1); }),
              "TableVar insert position 5 is out of bounds (1 to 3)");
}

TEST_F(TableVarTest, AFieldWriteIsWrittenOnceAndAnUnchangedOneNotAtAll) {
    storeFromOutside("{[1]={id='intro',seen=0}}");
    TableVar diary("diary");
    diary.refresh();
    writes_ = 0;
    diary.node(1).set("seen", 1);
    EXPECT_EQ(writes_, 1);
    diary.node(1).set("seen", 1);
    EXPECT_EQ(writes_, 1);
    EXPECT_TRUE(logged("$diary.1.seen: '1' (number)"));
    // The third argument, true, keeps this change out of the log; the change to seen above was
    // logged.
    diary.node(1).set("id", "next", true);
    EXPECT_FALSE(logged("$diary.1.id"));
}

TEST_F(TableVarTest, AnOutsideChangeRebuildsAndInvalidatesKeptHandles) {
    storeFromOutside("{[1]={id='intro',seen=0}}");
    TableVar diary("diary");
    tablevar::Node kept = diary.node(1);
    storeFromOutside("{[1]={id='other',seen=5}}");
    EXPECT_TRUE(kept.invalidated());
    EXPECT_EQ(diary.node(1).get("id"), Value("other"));
    // An invalidated handle still answers from the data it was taken from, 'intro', and logs the
    // access. Its writes are dropped, so old data cannot overwrite the newer text.
    EXPECT_EQ(kept.get("id"), Value("intro"));
    EXPECT_TRUE(logged("accessing invalidated TableVar data (var: 'diary')!"));
    kept.set("seen", 9);
    EXPECT_TRUE(logged("attempting to write to invalidated TableVar data (var: 'diary')!"));
    EXPECT_EQ(stored(), "{[1]={id='other',seen=5}}");
    EXPECT_FALSE(diary.node(1).invalidated());
}

// A profile load tells no listener; the next use reads the variable again.
TEST_F(TableVarTest, AProfileLoadIsReadBeforeTheNextUse) {
    TableVar diary("diary");
    diary.insert(tbl({{"id", "from_a"}}));
    tablevar::Node kept = diary.node(1);
    // The text is replaced without a notice, so the insert below has to find the difference by
    // itself. If it worked on the table parsed earlier, from_a would be written over the loaded
    // from_b.
    variables().loadValues({{"diary", Value("{[1]={id='from_b'}}")}});
    diary.insert(tbl({{"id", "new"}}));
    EXPECT_EQ(stored(), "{[1]={id='from_b'},[2]={id='new'}}");
    EXPECT_TRUE(kept.invalidated());
}

// A bad text falls back to the declared default and is kept until the next change.
TEST_F(TableVarTest, AFailedReadGoesOnWithTheDefaultAndWritesOnlyAtAChange) {
    variables().declare("entries", "{[1]={id='intro',seen=0}}");
    TableVar entries("entries");
    // Gives the parsed table a second record, so that the length of 1 after the failed load proves
    // a return to the declared default and not to the content held before.
    entries.insert(tbl({{"id", "from_a"}}));
    variables().loadValues({{"entries", Value("{[1]={id='cut")}});
    EXPECT_EQ(entries.len(), 1u);
    EXPECT_EQ(entries.node(1).get("id"), Value("intro"));
    EXPECT_TRUE(logged("unserializeTableVar failed! var: entries value: {[1]={id='cut"));
    EXPECT_EQ(variables().getText("entries"), "{[1]={id='cut");
    entries.node(1).set("seen", 0);  // unchanged: still nothing written
    // Position 7 lies past the end, so nothing is removed and the bad text stays as it is.
    entries.remove(7);
    EXPECT_EQ(variables().getText("entries"), "{[1]={id='cut");
    entries.node(1).set("seen", 1);
    EXPECT_EQ(variables().getText("entries"), "{[1]={id='intro',seen=1}}");

    // This text does read, but as a number, which has a log message of its own. The default of
    // diary is "{}", hence the length 0.
    storeFromOutside("5");
    TableVar diary("diary");
    EXPECT_TRUE(logged("unserializeTableVar failed, value is not a table! var: diary value: 5"));
    EXPECT_EQ(diary.len(), 0u);
}

// A text written by hand as a plain list reads as that list; it is rewritten in the keyed
// form at the next change.
TEST_F(TableVarTest, AListTextWithoutKeysReadsAsTheList) {
    storeFromOutside("{ {id='a'}, {id='b'}, }");
    TableVar diary("diary");
    ASSERT_EQ(diary.len(), 2u);
    EXPECT_EQ(diary.node(2).get("id"), Value("b"));
    diary.insert(tbl({{"id", "c"}}));
    EXPECT_EQ(stored(), "{[1]={id='a'},[2]={id='b'},[3]={id='c'}}");
    // Two commas in a row do not read, unlike the single closing comma above, so the list falls
    // back to the empty default.
    storeFromOutside("{{id='a'},,}");
    EXPECT_EQ(diary.len(), 0u);
    EXPECT_TRUE(logged("unserializeTableVar failed! var: diary value: {{id='a'},,}"));
}

TEST_F(TableVarTest, FocusRegainedReadsAgainOnlyTheVariablesThatAskedForIt) {
    variables().declare("other", "{}");
    TableVar diary("diary");
    // The last argument, false, leaves this variable out of the reading on regained focus.
    TableVar other("other", {}, false);
    std::uint64_t d = diary.generation(), o = other.generation();
    tablevar::onFocusChanged(false);
    EXPECT_EQ(diary.generation(), d);
    // Connects the platform's focus events to the table variables; until then the handler has to
    // be called directly, as above. Losing focus reads nothing. Regaining it parses diary again
    // although its text is the same, so its generation changes.
    game::installEntryPoints();
    platform().setFocus(false);
    platform().setFocus(true);
    EXPECT_NE(diary.generation(), d);
    EXPECT_EQ(other.generation(), o);
    EXPECT_TRUE(logged("Window Focus restored, unserializing TableVar diary"));
}

TEST_F(TableVarTest, BadKeysAndValuesAreRefusedAndNothingIsWritten) {
    TableVar diary("diary");
    diary.insert(tbl({{"id", "intro"}}));
    writes_ = 0;
    struct Case {
        Value key;
        Value value;
        std::string expected;
    };
    // The last case puts a good field before the bad one inside a nested table. Since the stored
    // text stays the same, the whole value is checked before any of it is taken over.
    const Case cases[] = {
        {"f", [](const platform::Args&) { return Value(); },
         "Invalid data type ('function') set in a TableVar object, to key 'f'"},
        {"", 1, "Trying to set invalid key (\"\") in TableVar object"},
        {true, 1, "Trying to set invalid key type ('boolean') in TableVar object"},
        {"a b", 1,
         "Trying to set invalid key ('a b') in TableVar object: a text key must be a name"},
        {"a.b", 1, "Trying to set invalid key ('a.b') in TableVar object"},
        {"1x", 1, "Trying to set invalid key ('1x') in TableVar object"},
        {1.5, 1,
         "Trying to set invalid key (1.5) in TableVar object: a number key must be a whole"},
        {"n", std::numeric_limits<double>::infinity(),
         "Invalid number (inf) set in a TableVar object, to key 'n': a number must be finite"},
        {"t", "ends\\", "Invalid text set in a TableVar object, to key 't': a text must not end"},
        {"r", tbl({{"ok", 1}, {"bad key", 2}}), "Trying to set invalid key ('bad key')"},
    };
    for (const Case& c : cases) {
        std::string message = testing_support::errorOf([&] { diary.node(1).set(c.key, c.value); });
        // Searching from position 0 only and expecting 0 tests for a prefix, so a case may leave
        // out the end of a long message.
        EXPECT_EQ(message.rfind(c.expected, 0), 0u) << message;
    }
    EXPECT_EQ(testing_support::errorOf([&] { diary.get(true); }),
              "Trying to get invalid key type ('boolean') in TableVar object");
    EXPECT_EQ(writes_, 0);
    EXPECT_EQ(stored(), "{[1]={id='intro'}}");
}

TEST_F(TableVarTest, ListOperationsAndTheContentSeenThroughTheVariable) {
    storeFromOutside("{[1]='note',[2]='intro',[3]='intro'}");
    TableVar diary("diary");
    // Looks for a value, not a key, and takes out just one of the two matches; the list then has
    // no gap.
    diary.removeKey("intro");
    EXPECT_EQ(stored(), "{[1]='note',[2]='intro'}");
    diary.remove(1);
    EXPECT_EQ(stored(), "{[1]='intro'}");
    storeFromOutside("{[1]=10,[2]=20,[3]=30,name='x',sub={a=1}}");
    // Counts the list part alone: name and sub are left out here and in the shallow contents,
    // while entries() below gives all five, with a node for the nested table.
    EXPECT_EQ(tablevar::getTableVarSize(diary), 3u);
    auto list = tablevar::getShallowContentsFromTableVar(diary);
    ASSERT_EQ(list.size(), 3u);
    EXPECT_EQ(list[2].value, Value(30));
    auto entries = diary.entries();
    ASSERT_EQ(entries.size(), 5u);
    EXPECT_EQ(entries[3].first, Value("name"));
    ASSERT_TRUE(entries[4].second.node);
    EXPECT_EQ(entries[4].second.node->get("a"), Value(1));
    // get() of a nested table is a copy: changing it writes nothing.
    diary.get("sub").asTable()->set("a", 2);
    EXPECT_EQ(diary.node("sub").get("a"), Value(1));
    // Clearing a node empties its table but leaves the key in place, as sub={} shows.
    diary.node("sub").clear();
    EXPECT_EQ(stored(), "{[1]=10,[2]=20,[3]=30,name='x',sub={}}");
    diary.clear();
    EXPECT_EQ(stored(), "{}");
    EXPECT_TRUE(logged("Clearing tableVar: diary"));
}

// With a change callback, replacing a nested table re-reads so that the owner takes the
// new handles.
TEST_F(TableVarTest, AStructureChangeReadsAgainForTheCallback) {
    storeFromOutside("{rec={a=1}}");
    // Declared before diary because the callback holds a reference to it and must not outlive it.
    int calls = 0;
    auto diary = util::createTableVar("diary", [&](TableVar& root) {
        ++calls;
        EXPECT_EQ(root.varName(), "diary");
    });
    tablevar::Node rec = diary->node("rec");
    // The result is true because replacing a table made the root read again, which ran the
    // callback and invalidated rec. Setting the plain value x below needs no new nodes, so it
    // returns false and the callback stays silent.
    EXPECT_TRUE(diary->set("rec", tbl({{"b", 2}})));
    EXPECT_EQ(calls, 1);
    EXPECT_TRUE(rec.invalidated());
    EXPECT_TRUE(logged("TableVar 'diary' structure change detected"));
    EXPECT_FALSE(diary->set("x", 1));
    EXPECT_EQ(calls, 1);
    diary->clear();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(stored(), "{}");
}

TEST_F(TableVarTest, AnUndeclaredVariableAndAGoneTableVarRaise) {
    EXPECT_EQ(testing_support::errorOf([] { TableVar missing("missing"); }),
              "TableVar: variable \"missing\" doesn't exist; declare it first");
    // Held by pointer so that the root can be destroyed while its handles live on. One handle is
    // taken from the root itself and one from a record, and both must raise on use.
    auto diary = std::make_unique<TableVar>("diary");
    diary->insert(tbl({{"id", "intro"}}));
    tablevar::Node kept = *diary;
    tablevar::Node rec = diary->node(1);
    diary.reset();
    EXPECT_NE(testing_support::errorOf([&] { kept.len(); }).find("is gone"), std::string::npos);
    EXPECT_NE(testing_support::errorOf([&] { rec.set("id", 1); }).find("is gone"),
              std::string::npos);
    storeFromOutside("{}");  // no listener left behind
}

}  // namespace
