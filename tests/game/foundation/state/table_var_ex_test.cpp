#include "game/foundation/state/table_var_ex.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "support/game_test.h"

namespace {

using platform::tbl;
using platform::Value;
using tablevar::TableVarEx;

class TableVarExTest : public testing_support::GameTest {
protected:
    TableVarExTest() {
        variables().declare("diary", "{[1]={id='intro',seen=0}}");
        variables().addListener("diary", [this](const std::string&, const Value&) { ++writes_; });
    }
    std::string stored() { return variables().getText("diary"); }
    void storeFromOutside(const std::string& text) { variables().set("diary", text); }

    int writes_ = 0;
};

// Every read parses the variable, so a handle kept across an outside change sees the new
// text, and a change writes the whole variable once (and nothing when it changes nothing).
TEST_F(TableVarExTest, ReadsAlwaysSeeTheVariableAndChangesWriteItWhole) {
    int changes = 0;
    auto diary = util::createTableVarEx("diary", [&changes](TableVarEx&) { ++changes; });
    tablevar::NodeEx first = diary->node(1);
    EXPECT_EQ(first.get("id"), Value("intro"));
    storeFromOutside("{[1]={id='other',seen=5}}");
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(first.get("id"), Value("other"));
    EXPECT_FALSE(logged("invalidated"));
    writes_ = 0;
    first.set("seen", 6);
    EXPECT_EQ(stored(), "{[1]={id='other',seen=6}}");
    first.set("seen", 6);
    EXPECT_EQ(writes_, 1);
    EXPECT_EQ(changes, 1) << "its own writes call no callback";
    EXPECT_TRUE(logged("$diary.1.seen: '6' (number)"));

    diary->insert(tbl({{"id", "next"}}));
    diary->insert(1, "note");
    EXPECT_EQ(stored(), "{[1]='note',[2]={id='other',seen=6},[3]={id='next'}}");
    EXPECT_EQ(diary->len(), 3u);
    diary->removeKey("note");
    diary->remove(2);
    EXPECT_EQ(stored(), "{[1]={id='other',seen=6}}");
    // A handle names a path, not a record: it reads whatever stands at entry 1 now.
    EXPECT_EQ(first.get("id"), Value("other"));
    // get() of a nested table is a copy.
    diary->get(1).asTable()->set("seen", 0);
    EXPECT_EQ(first.get("seen"), Value(6));
    first.clear();
    EXPECT_EQ(stored(), "{[1]={}}");
    EXPECT_TRUE(diary->isNode(1));
}

TEST_F(TableVarExTest, AHandleWithoutItsTableAndADeadRootAreRefused) {
    auto diary = util::createTableVarEx("diary");
    tablevar::NodeEx first = diary->node(1);
    storeFromOutside("{}");
    EXPECT_EQ(testing_support::errorOf([&] { first.get("id"); }),
              "TableVar 'diary': no table under 'diary.1'");
    EXPECT_EQ(testing_support::errorOf([&] { diary->node("sub"); }),
              "TableVar 'diary': no table under 'diary.sub'");
    EXPECT_EQ(testing_support::errorOf([&] { util::createTableVarEx("nothing"); }),
              "TableVar: variable \"nothing\" doesn't exist; declare it first");
    diary.reset();
    EXPECT_EQ(testing_support::errorOf([&] { first.len(); }), "TableVar 'diary' is gone");
}

// A text that does not read counts as the default, and is kept until a change is written;
// what the text cannot hold is refused before anything is written.
TEST_F(TableVarExTest, ABadTextReadsAsTheDefaultAndBadValuesAreRefused) {
    auto diary = util::createTableVarEx("diary");
    storeFromOutside("{[1]={id='cut");
    EXPECT_EQ(diary->node(1).get("id"), Value("intro"));
    EXPECT_TRUE(logged("unserializeTableVar failed! var: diary value: {[1]={id='cut"));
    EXPECT_EQ(stored(), "{[1]={id='cut");
    storeFromOutside("5");
    EXPECT_EQ(diary->len(), 1u);
    EXPECT_TRUE(logged("unserializeTableVar failed, value is not a table! var: diary value: 5"));
    diary->node(1).set("seen", 1);
    EXPECT_EQ(stored(), "{[1]={id='intro',seen=1}}");

    writes_ = 0;
    struct Case {
        Value key;
        Value value;
        std::string expected;
    };
    const Case cases[] = {
        {"f", [](const platform::Args&) { return Value(); },
         "Invalid data type ('function') set in a TableVar object, to key 'f'"},
        {"", 1, "Trying to set invalid key (\"\") in TableVar object"},
        {true, 1, "Trying to set invalid key type ('boolean') in TableVar object"},
        {"t", "ends\\", "Invalid text set in a TableVar object, to key 't': a text must not end"},
    };
    for (const Case& c : cases) {
        std::string message = testing_support::errorOf([&] { diary->set(c.key, c.value); });
        EXPECT_EQ(message.rfind(c.expected, 0), 0u) << message;
    }
    EXPECT_EQ(writes_, 0);
}

}  // namespace
