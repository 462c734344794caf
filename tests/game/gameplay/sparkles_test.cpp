// Sparkles over the attic's look spot and walk icons over its exits: which colours get them,
// when they are made, and how a sparkle twinkles.
#include "game/gameplay/sparkles.h"

#include <gtest/gtest.h>

#include "fixtures/fixture_chapter.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "support/game_test.h"
#include "support/temp_dir.h"

namespace {

using platform::Object;

// Runs a small fixture chapter in a real game and looks in the object tree for the sparkles and
// walk icons that scene entry, resets and direct calls leave there. enter() sets the sparkle
// option before it changes scene, because sparkles are made on entry. Time passes only through
// step(), so twinkles and shrinking icons are followed frame by frame. Walk icons are also read
// from the shared list in whint::state().
class SparklesTest : public ::testing::Test {
protected:
    SparklesTest() : game_(testing_support::fixtureConfig(saves_)) {
        game::platform().log.setQuiet(true);
        fixture::registerChapter(game_);
        game::installEntryPoints();
        game::platform().start();
    }
    void enter(const std::string& scene, bool sparkles = true) {
        game::platform().variables.set("sparkles_enabled", sparkles ? 1 : 0);
        testing_support::enter(scene);
    }
    // Gives null for a name not in the tree, which the tests use to show that no sparkle was made.
    Object* find(const std::string& name) { return game::platform().tree.find(name); }
    // Children of an object whose name begins so.
    int childrenNamed(const std::string& object, const std::string& prefix) {
        // Each comparison adds 0 or 1. The object itself must exist, and an empty prefix counts
        // all its children.
        int n = 0;
        for (const auto& child : find(object)->children()) n += child->name().starts_with(prefix);
        return n;
    }
    // The highest alpha the object shows within the time.
    double peakAlpha(const std::string& name, double seconds) {
        double peak = 0;
        // The object is looked up again after every step, since it may be gone by then. A result
        // of 0 means that it stayed invisible or was never found.
        for (double t = 0; t < seconds; t += 0.1) {
            game::platform().step(0.1);
            if (Object* o = find(name)) peak = std::max(peak, o->alpha());
        }
        return peak;
    }
    const std::vector<platform::ObjectRef>& icons() { return whint::state().icons; }

    // Declared before game_, whose configuration is built from it; the game is therefore also
    // destroyed first, while its folder still exists.
    testing_support::TempDir saves_;
    Game game_;
};

// find() takes the name with its scene in front, while a child's own name() lacks that part, so
// the prefixes given to childrenNamed() start at "amp_main".
constexpr const char* kSparkle = "fixture.amp_main_sparkle_A0A0A0";

TEST_F(SparklesTest, OnlyTheLookSpotWithoutItsOptOutGetsASparkle) {
    enter("fixture.Attic");
    Object* sparkle = find(kSparkle);
    ASSERT_NE(sparkle, nullptr);
    EXPECT_EQ(sparkle->x(), 137);
    EXPECT_EQ(sparkle->y(), 137);
    EXPECT_EQ(sparkle->alpha(), 0);
    EXPECT_EQ(childrenNamed("fixture.amp_main", "amp_main_sparkle_"), 1)
        << "none for the opted-out look spot nor for the exits";
    // A second pass over a scene that has its sparkle must leave it as it is.
    sparkles::onSceneResetSparkles();
    EXPECT_EQ(childrenNamed("fixture.amp_main", "amp_main_sparkle_"), 1) << "no duplicate";
}

TEST_F(SparklesTest, NoSparklesWhileTheOptionIsOff) {
    enter("fixture.Attic", false);
    EXPECT_EQ(find(kSparkle), nullptr);
}

TEST_F(SparklesTest, MenusHiddenObjectScenesAndScenesWithoutTheBarGetNone) {
    enter("fixture.Attic");
    struct Case {
        const char* scene;
        bool bar;
        bool sparkle;
    };
    // The attic stays the running scene throughout; only the name given to the handler changes.
    // The last case meets every condition and gets a sparkle, which shows that the earlier ones
    // failed for the reason they name.
    for (Case c : {Case{"chapter1.ParkHOG", true, false}, Case{"menu.MainMenu", true, false},
                   Case{"fixture.Attic", false, false}, Case{"fixture.Attic", true, true}}) {
        SCOPED_TRACE(c.scene);
        // Removes the sparkle left by the entry or an earlier case, so that the check sees only
        // what this call makes.
        if (Object* s = find(kSparkle)) s->destroy();
        if (c.bar)
            ui::hopaUI::create();
        else
            ui::hopaUI::destroy();
        sparkles::onSceneChangedSparkles(c.scene, "");
        EXPECT_EQ(find(kSparkle) != nullptr, c.sparkle);
    }
}

TEST_F(SparklesTest, ASparkleTwinklesUnlessTheSceneIsLockedWhenItsFirstTwinkleIsDue) {
    enter("fixture.Attic");
    EXPECT_GT(peakAlpha(kSparkle, 7), 200);
    // Entering again gives a new sparkle whose first twinkle is still to come; the old one has
    // already started its chain.
    enter("fixture.Attic");
    game::platform().scenes.lock();
    EXPECT_EQ(peakAlpha(kSparkle, 7), 0);
    game::platform().scenes.unlock();
    // Twelve seconds is well past the seven in which an unlocked sparkle showed, so a late start
    // would be seen.
    EXPECT_EQ(peakAlpha(kSparkle, 12), 0) << "its chain never started";
}

TEST_F(SparklesTest, WalkIconsMarkOnlyExitsOfVisibleOpaqueRectangularMaps) {
    enter("fixture.Attic");
    whint::createWalkHints(true);
    ASSERT_EQ(icons().size(), 1u) << "not the round, hidden or faint map, nor a no_walk exit";
    Object& icon = *icons()[0];
    // Compares centres, so the expected point doesn't depend on the icon's size.
    EXPECT_EQ(icon.x() + icon.w() / 2, 150);
    EXPECT_EQ(icon.y() + icon.h() / 2, 550);
    EXPECT_EQ(icon.scaleX(), 0.5);
    EXPECT_EQ(icon.alpha(), 220);
    whint::createWalkHints(false);
    EXPECT_EQ(icons().size(), 1u);
    EXPECT_EQ(childrenNamed("fixture.attic_container", ""), 7)
        << "five maps, the bar's way-back strip and one icon";
    // Lifts the one obstacle of each map, so their exits join the first: 1 + 2 = 3 icons.
    find("fixture.amp_hidden")->set("visible", true);
    find("fixture.amp_faint")->setAlpha(255);
    whint::createWalkHints(true);
    EXPECT_EQ(icons().size(), 3u) << "shown and opaque, those maps count";
    // The list empties at once, but the object lives on until its shrink ends. This reference
    // watches it and turns false when it is destroyed, within the ten steps of 0.1 seconds below.
    platform::ObjectRef left = icons()[0];
    whint::destroyWalkHints(false);
    EXPECT_TRUE(icons().empty());
    for (int i = 0; i < 10; ++i) game::platform().step(0.1);
    EXPECT_FALSE(left) << "gone once its shrink ended";
}

TEST_F(SparklesTest, TheBarMakesWalkIconsAtEveryEntryAndResetWhileTheOptionIsOn) {
    enter("fixture.Attic");
    EXPECT_TRUE(icons().empty()) << "the option is off by default";
    game::platform().variables.set("walk_hints_enabled", 1);
    enter("fixture.Attic");
    ASSERT_EQ(icons().size(), 1u);
    game::platform().scenes.reset();
    // Runs a frame without letting any time pass, so the reset takes effect and no animation moves
    // on.
    game::platform().step(0);
    ASSERT_EQ(icons().size(), 1u);
    // The size alone could count a reference to an icon that went with the old container, so the
    // object must also be alive.
    EXPECT_TRUE(icons()[0]) << "made again in the rebuilt container";
}

TEST_F(SparklesTest, ASceneWithoutItsContainerGetsNoWalkIcons) {
    enter("fixture.Shop");
    // Asked for directly, so neither the option nor the bar can be why there are none.
    whint::createWalkHints(true);
    EXPECT_TRUE(icons().empty());
}

}  // namespace
