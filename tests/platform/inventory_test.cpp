/*
 * Checks an inventory that keeps its items as one comma-separated text in the variable "items",
 * with a name repeated for each unit held. Since the variable is the shared state, the tests
 * change it from both sides, through the inventory's methods and by direct writes or profile
 * loads, and expect the two to agree at once. The selection is kept beside that list and must end
 * as soon as the selected item is no longer held.
 */
#include "platform/inventory.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error.h"
#include "platform/variables.h"

namespace platform {
namespace {

using Names = std::vector<std::string>;

class InventoryTest : public ::testing::Test {
protected:
    // Declared before the inventory, which is constructed on it.
    Variables vars;
    Inventory inventory{vars};
};

TEST_F(InventoryTest, AddAndRemoveKeepTheListInOrder) {
    struct Step {
        bool add;
        const char* item;
        int count;
        bool held = true;  // what remove() returns
    };
    struct Case {
        const char* name;
        std::vector<Step> steps;
        const char* list;
        Names items;
    };
    // The units of one item stay side by side: a coin added after the rope joins the first coin
    // instead of going to the end. Once the last unit is gone the place is lost, so an item added
    // again goes last.
    const Case cases[] = {
        {"units listed once each",
         {{true, "rope", 1}, {true, "coin", 2}},
         "rope,coin,coin",
         {"rope", "coin"}},
        {"units stay together",
         {{true, "coin", 1}, {true, "rope", 1}, {true, "coin", 1}},
         "coin,coin,rope",
         {"coin", "rope"}},
        {"remove some", {{true, "coin", 3}, {false, "coin", 1}}, "coin,coin", {"coin"}},
        {"remove more than held", {{true, "coin", 2}, {false, "coin", 5}}, "", {}},
        {"remove what is not held",
         {{true, "rope", 1}, {false, "coin", 1, false}},
         "rope",
         {"rope"}},
        {"added again goes last",
         {{true, "rope", 1}, {true, "coin", 1}, {false, "rope", 1}, {true, "rope", 1}},
         "coin,rope",
         {"coin", "rope"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets its own variables, so nothing carries over from the case before.
        Variables fresh;
        Inventory inv(fresh);
        for (const Step& s : c.steps) {
            if (s.add)
                inv.add(s.item, s.count);
            else
                EXPECT_EQ(inv.remove(s.item, s.count), s.held) << s.item;
        }
        EXPECT_EQ(fresh.get("items"), Value(c.list));
        EXPECT_EQ(inv.items(), c.items);
        for (const std::string& item : c.items) EXPECT_TRUE(inv.has(item));
    }
}

TEST_F(InventoryTest, CountsAndEveryChangeWritesTheVariable) {
    std::vector<std::string> heard;
    // The listener asks the inventory while the write is being announced, which shows that counts
    // already match the new text at that moment.
    vars.addListener("items", [&](const std::string&, const Value& v) {
        heard.push_back(std::string(v.asText()) +
                        " count=" + std::to_string(inventory.count("coin")));
    });
    inventory.add("coin", 2);
    inventory.remove("coin");
    EXPECT_FALSE(inventory.remove("rope"));  // nothing changes: no write
    EXPECT_EQ(inventory.count("coin"), 1);
    EXPECT_EQ(inventory.count("rope"), 0);
    // Two entries for three calls: the removal of a rope that was not held wrote nothing, so the
    // listener was not called.
    EXPECT_EQ(heard, (Names{"coin,coin count=2", "coin count=1"}));
    EXPECT_TRUE(vars.dirty());
}

TEST_F(InventoryTest, DeclaresItsVariableUnlessDeclared) {
    EXPECT_TRUE(vars.isDeclared("items"));
    EXPECT_EQ(vars.defaultOf("items"), Value(""));
    Variables other;
    // The variable is declared first, and the inventory must then keep the existing default and
    // start with its rope.
    other.declare("items", "rope");
    Inventory inv(other);
    EXPECT_EQ(inv.items(), (Names{"rope"}));
}

TEST_F(InventoryTest, DirectWritesAndProfileLoadsAreSeenAtOnce) {
    // Empty entries between or after commas are skipped, and the repeated key is listed once but
    // counted twice.
    vars.set("items", "key,,key,map,");
    EXPECT_EQ(inventory.count("key"), 2);
    EXPECT_EQ(inventory.items(), (Names{"key", "map"}));
    vars.loadValues({{"items", "lamp"}});
    EXPECT_EQ(inventory.items(), (Names{"lamp"}));
    EXPECT_FALSE(inventory.has("key"));
}

// Counts read the list in place: short texts, long ones (kept in shared form) and a
// number written over the list, with whole units only.
TEST_F(InventoryTest, CountsReadTheListAsWritten) {
    struct Case {
        Value list;
        const char* item;
        int count;
    };
    const Value long_list("lantern,lantern,rope,brass_key,brass_key,brass_key,map");
    // Only a whole entry matches: "ro" does not count within "rope", nor does a text that spans
    // two entries, and the empty name counts 0 even where the list has empty entries. The number 7
    // is read as the text "7".
    const Case cases[] = {
        {Value("key,,key,map,"), "key", 2},
        {Value("key,,key,map,"), "", 0},
        {long_list, "brass_key", 3},
        {long_list, "lantern", 2},
        {long_list, "map", 1},
        {long_list, "ro", 0},
        {long_list, "brass_key,brass_key", 0},
        {Value(7), "7", 1},
    };
    for (const Case& c : cases) {
        vars.set("items", c.list);
        EXPECT_EQ(inventory.count(c.item), c.count) << c.list.toString() << " / " << c.item;
    }
    vars.set("items", long_list);
    EXPECT_EQ(inventory.items(), (Names{"lantern", "rope", "brass_key", "map"}));
}

TEST_F(InventoryTest, ALoadedProfilesUnknownItemsAreDroppedAndToldOnce) {
    Names told;
    // The first function decides whether an item is known; the second is told the name of each one
    // dropped.
    inventory.setKnownItems([](const std::string& item) { return item != "ghost" && item != "x"; },
                            [&](const std::string& item) { told.push_back(item); });
    // Only a load is checked: what the game adds itself it knows.
    inventory.add("ghost");
    EXPECT_TRUE(inventory.has("ghost"));
    // Both ghosts and the x go, and what stays keeps its order, leaving coin,key,coin. The ghost
    // appears twice in the load but is told once.
    vars.loadValues({{"items", "coin,ghost,ghost,key,x,coin"}});
    EXPECT_EQ(inventory.items(), (Names{"coin", "key"}));
    EXPECT_EQ(inventory.count("coin"), 2);
    EXPECT_EQ(told, (Names{"ghost", "x"}));
    EXPECT_EQ(vars.get("items"), Value("coin,key,coin")) << "written back for the next save";
    EXPECT_TRUE(vars.dirty());
    // Reading again must not repeat the check or its message.
    inventory.items();
    EXPECT_EQ(told.size(), 2u) << "told once a load";
    // A load with nothing unknown in it adds no message.
    vars.loadValues({{"items", "key"}});
    EXPECT_EQ(inventory.items(), (Names{"key"}));
    EXPECT_EQ(told.size(), 2u);
}

TEST_F(InventoryTest, SelectionFollowsWhatIsHeld) {
    EXPECT_EQ(inventory.selected(), "");
    inventory.add("coin", 2);
    inventory.add("rope");
    inventory.select("coin");
    // One of two coins is left, so the selection stays; it ends only with the last unit.
    inventory.remove("coin");
    EXPECT_EQ(inventory.selected(), "coin");
    inventory.remove("coin");  // the last one
    EXPECT_EQ(inventory.selected(), "");
    inventory.add("coin");
    EXPECT_EQ(inventory.selected(), "");  // it does not come back with the item

    // The try block is used instead of a plain throw check because the text of the error is
    // compared too.
    try {
        inventory.select("map");
        FAIL() << "expected ScriptError";
    } catch (const ScriptError& e) {
        EXPECT_STREQ(e.what(), "no item 'map' in the inventory");
    }
    inventory.select("rope");
    inventory.selectNone();
    EXPECT_EQ(inventory.selected(), "");

    inventory.select("rope");
    vars.set("items", "coin");  // a direct write
    EXPECT_EQ(inventory.selected(), "");
    inventory.select("coin");
    vars.loadValues({{"items", "rope"}});  // a profile load without the item
    EXPECT_EQ(inventory.selected(), "");
    // As after a removal, a selection lost through a load stays lost when the item returns.
    inventory.add("coin");
    EXPECT_EQ(inventory.selected(), "");
}

TEST_F(InventoryTest, BadNamesAndCountsAreRefused) {
    inventory.add("rope");
    // A comma would split one name into several entries of the list, and an empty name could not
    // be told from a gap. Adding and removing throw, while the question whether such an item is
    // held just gets no for an answer.
    for (const char* bad : {"", "rope,coin", ","}) {
        EXPECT_THROW(inventory.add(bad), ScriptError) << bad;
        EXPECT_THROW(inventory.remove(bad), ScriptError) << bad;
        EXPECT_FALSE(inventory.has(bad));
    }
    EXPECT_THROW(inventory.add("coin", 0), ScriptError);
    EXPECT_THROW(inventory.remove("rope", -1), ScriptError);
    // None of the refused calls has touched the list.
    EXPECT_EQ(vars.get("items"), Value("rope"));
}

}  // namespace
}  // namespace platform
