/*
 * Follows a HiddenObject through its click: it writes a value to a variable, counts as found,
 * raises Found and Click, and then lets the pointer through to what lies beneath. The fixture
 * joins an object tree to a Variables store, and handlers append to one log, so the order of
 * events can be compared. Failed writes are tried as well, since they must leave the object ready
 * for another click.
 */
#include "platform/hidden_object.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error.h"

namespace platform {
namespace {

class HiddenObjectTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerHiddenObjectKind(tree, variables);
        variables.declare("ho_leash_taken", 0);
    }
    // Sets the same name on each object, so tests can look it up in the tree and need only pass
    // the properties they are about.
    Object& makeHidden(Table properties) {
        properties.set(Value("name"), "ho_leash");
        return tree.create("HiddenObject", tree.sceneRoot(), properties);
    }
    ObjectTree tree;
    Variables variables;
    std::vector<std::string> log;
};

TEST_F(HiddenObjectTest, FindWritesTheVariableBeforeFoundIsRaised) {
    variables.addListener("ho_leash_taken", [this](const std::string&, const Value& v) {
        log.push_back("write " + v.toString());
    });
    Object& ho = makeHidden(Table{{"var", "ho_leash_taken"}, {"item", "dog_leash"}});
    ho.bind("Found", [this](Object& sender, const Args&) {
        log.push_back("found " + sender.text("item"));
        // The object is destroyed while its own click is still running, so click() has to finish
        // without relying on it.
        sender.destroy();  // the usual reaction: the found object leaves the scene
    });
    ho.click();
    EXPECT_EQ(log, (std::vector<std::string>{"write 1", "found dog_leash"}));
    EXPECT_EQ(variables.getNumber("ho_leash_taken"), 1);
    EXPECT_EQ(tree.find("ho_leash"), nullptr);
}

TEST_F(HiddenObjectTest, GivenValueIsWrittenAndAMissingVarIsAnError) {
    Object& ho = makeHidden(Table{{"var", "ho_leash_taken"}, {"value", "taken"}});
    ho.bind("Click", [this](Object&, const Args&) { log.push_back("click"); });
    ho.click();
    EXPECT_EQ(variables.getText("ho_leash_taken"), "taken");
    EXPECT_EQ(log, (std::vector<std::string>{"click"}));
    // Removes the first object before another of the same name is made.
    ho.destroy();

    Object& without = makeHidden({});
    // The object still takes the click, so the missing variable shows up as an error and not as a
    // click that does nothing.
    EXPECT_TRUE(without.handlesClick());
    EXPECT_THROW(without.click(), ScriptError);
}

TEST_F(HiddenObjectTest, IsFoundOnceAndThenPassesThePointerToWhatLiesBeneath) {
    Table floor_props{{"name", "floor"}, {"w", 100}, {"h", 100}};
    Object& floor = tree.create("Container", tree.sceneRoot(), floor_props);
    floor.bind("Click", [this](Object&, const Args&) { log.push_back("floor"); });
    Object& ho = makeHidden(Table{{"var", "ho_leash_taken"}, {"w", 100}, {"h", 100}});
    ho.bind("Found", [this](Object&, const Args&) { log.push_back("found"); });
    ho.bind("Click", [this](Object&, const Args&) { log.push_back("click"); });
    EXPECT_EQ(tree.top().hitTestAt({50, 50}), &ho);

    ho.click();
    auto& hidden = dynamic_cast<HiddenObject&>(ho);
    EXPECT_TRUE(hidden.found());
    EXPECT_FALSE(ho.handlesClick());
    EXPECT_EQ(ho.text("hit_test"), "disabled_recursive");
    // Both objects cover the same 100 by 100 square, and the later one was hit before the click.
    EXPECT_EQ(tree.top().hitTestAt({50, 50}), &floor) << "the spot now answers from beneath";

    variables.set("ho_leash_taken", 0);  // undone from outside: a second click must not redo it
    ho.click();
    EXPECT_EQ(variables.getNumber("ho_leash_taken"), 0);
    // One entry each, Found before Click: the second click raised neither event.
    EXPECT_EQ(log, (std::vector<std::string>{"found", "click"}));
}

TEST_F(HiddenObjectTest, AValueTheVariableRefusesFindsNothing) {
    // A table is refused by the variable, so the write throws before the object is marked as
    // found. With the value set to 1, the same object can then be found.
    Object& ho = makeHidden(Table{{"var", "ho_leash_taken"}, {"value", platform::tbl({1})}});
    EXPECT_THROW(ho.click(), ScriptError);
    auto& hidden = dynamic_cast<HiddenObject&>(ho);
    EXPECT_FALSE(hidden.found());
    EXPECT_TRUE(ho.handlesClick());
    ho.set("value", 1);
    ho.click();
    EXPECT_TRUE(hidden.found());
    EXPECT_EQ(variables.getNumber("ho_leash_taken"), 1);
}

TEST_F(HiddenObjectTest, ValueIsAPropertyLikeAnyOther) {
    Object& ho = makeHidden(Table{{"var", "ho_leash_taken"}, {"item", "dog_leash"}});
    // Keeps only the three names of interest, in the order the object lists them.
    auto names = [&ho] {
        std::string out;
        for (const std::string& name : ho.propertyNames())
            if (name == "var" || name == "item" || name == "value") out += name + " ";
        return out;
    };
    // Nothing was given, so the value defaults to 1.
    EXPECT_EQ(ho.get("value"), Value(1));
    EXPECT_EQ(names(), "var item value ");
    // Setting nil takes the property away, default included: it leaves the list of names, and a
    // click then has nothing to write.
    ho.set("value", Value());
    EXPECT_FALSE(ho.has("value"));
    EXPECT_TRUE(ho.get("value").isNil());
    EXPECT_EQ(names(), "var item ");
    EXPECT_THROW(ho.click(), ScriptError) << "nothing to write";
    ho.set("value", "taken");
    EXPECT_TRUE(ho.has("value"));
    ho.click();
    EXPECT_EQ(variables.getText("ho_leash_taken"), "taken");
}

}  // namespace
}  // namespace platform
