// A ChapterScene whose layout is chosen per build: the deck of a chapter "test" is dark
// (Deck/DeckDark.layout, with the lit deck in front of it) while `lit` is 0 and lit
// (Deck/Deck.layout alone) once it is 1. The choice is made anew at every build, the layout
// in front is seen but takes no clicks and binds nothing, and each colour is bound against
// the layout that paints it.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/runtime/say.h"
#include "game/scenekit/chapter_scene.h"
#include "support/boxes.h"
#include "support/errors.h"
#include "support/game_test.h"

namespace {

using platform::ObjectRef;
using scenekit::Color;
using testing_support::errorOf;

class Deck : public scenekit::ChapterScene {
public:
    using ChapterScene::container;
    using ChapterScene::find;
    using ChapterScene::frontContainer;
    using ChapterScene::on;
    using SceneWords::run;

private:
    bool lit() const { return game::platform().variables.getNumber("lit") == 1; }
    std::string layoutFile() const override { return lit() ? "Deck/Deck" : "Deck/DeckDark"; }
    std::string frontLayoutFile() const override { return lit() ? "" : "Deck/Deck"; }
    void build() override {}
};

// One layout of the deck: an object of its own name and the colour AA0000 over the whole
// deck, which says the layout's own key.
std::string deckLayout(const std::string& name, const std::string& only) {
    return R"({ "name": ")" + name + R"(", "objects": [
        { "type": "ImageBox", "name": ")" +
           only + R"(", "x": 0, "y": 0, "w": 10, "h": 10 },
        { "type": "ActionMap", "name": "amp_main", "w": 1820, "h": 1024, "regions": [
          { "color": "AA0000", "x": 0, "y": 0, "w": 1820, "h": 1024,
            "say": ")" +
           name + R"(_KEY" } ] } ] })";
}

class ChapterSceneLayoutsTest : public testing_support::GameTest {
protected:
    ChapterSceneLayoutsTest() {
        testing_support::copyGameUiLayouts(dir_);
        dir_.write("data/chapters.json", R"({ "chapters": [ { "name": "test" } ] })");
        dir_.write("data/lib/vars/test.vars", "lit = 0\n");
        dir_.write("data/chapters/test/layout/Deck/DeckDark.layout",
                   deckLayout("DeckDark", "dark_only"));
        dir_.write("data/chapters/test/layout/Deck/Deck.layout", deckLayout("Deck", "lit_only"));
        game_.registerScene("test.Deck", [] { return std::make_unique<Deck>(); });
        game::installEntryPoints();
        platform().start();
    }
    Deck& deck() { return static_cast<Deck&>(*platform().scenes.current()); }
};

TEST_F(ChapterSceneLayoutsTest, EachBuildAttachesTheLayoutItsStoryChoosesWithTheFrontOneSeen) {
    struct Case {
        double lit;
        const char* own;        // an object only the build's layout has
        const char* not_there;  // one only the other layout has, in front when it is there
        bool front;
    };
    const Case cases[] = {{0, "dark_only", "lit_only", true},
                          {1, "lit_only", "dark_only", false},
                          {0, "dark_only", "lit_only", true}};
    enter("test.Deck");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.own);
        variables().set("lit", platform::Value(c.lit));
        platform().scenes.reset();  // a rebuild chooses again
        platform().step(0);
        Deck& s = deck();
        ObjectRef own = s.find(c.own);
        ASSERT_TRUE(own);
        EXPECT_EQ(own->parent(), s.container().get()) << "the build's layout is the chosen one";
        ObjectRef front = s.frontContainer();
        if (c.front) {
            EXPECT_EQ(s.find(c.not_there)->parent(), front.get());
        }
        ASSERT_EQ(static_cast<bool>(front), c.front);
        platform::Object* root = s.container()->parent();
        // The deck's layouts under the root, in order: the last build's are gone.
        std::vector<platform::Object*> layouts;
        for (const auto& child : root->children())
            if (child->fullName() == "test.DeckDark" || child->fullName() == "test.Deck")
                layouts.push_back(child.get());
        std::vector<platform::Object*> expected{s.container().get()};
        if (c.front) expected.push_back(front.get());  // in front: after it
        EXPECT_EQ(layouts, expected);
        if (!c.front) continue;
        EXPECT_EQ(front->text("hit_test"), "disabled_recursive");
    }
}

TEST_F(ChapterSceneLayoutsTest, OnlyTheBuildsLayoutAnswersAndBindsItsColours) {
    enter("test.Deck");
    Deck& dark = deck();
    // The front layout lies over the whole deck, yet the click reaches the dark deck's verb.
    platform().pointer.clickAt(900, 500);
    platform().step(0);
    EXPECT_TRUE(ui::isSayTextKeyDisplayed("DeckDark_KEY"));
    auto action = std::make_shared<platform::Hotspot>();
    dark.on(Color{"Deck/DeckDark", "AA0000"}, action);
    EXPECT_EQ(dark.hotspot("AA0000"), action);
    EXPECT_EQ(errorOf([&] {
                  dark.on(Color{"Deck", "AA0000"}, action);
              }),
              "colour AA0000 of layout Deck bound in scene test.Deck built on Deck/DeckDark");

    variables().set("lit", platform::Value(1));
    platform().scenes.reset();
    platform().step(0);
    Deck& lit = deck();
    lit.on(Color{"Deck", "AA0000"}, action);
    EXPECT_EQ(errorOf([&] {
                  lit.on(Color{"Deck/DeckDark", "AA0000"}, action);
              }),
              "colour AA0000 of layout Deck/DeckDark bound in scene test.Deck");
}

}  // namespace
