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
    ho.destroy();

    Object& without = makeHidden({});
    EXPECT_TRUE(without.handlesClick());
    EXPECT_THROW(without.click(), ScriptError);
}

}  // namespace
}  // namespace platform
