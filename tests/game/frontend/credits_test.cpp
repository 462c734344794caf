// The credits builder: texts fade in after the running delay, calls come after it, and a
// new run replaces the last one's texts.
#include "game/frontend/credits.h"

#include <gtest/gtest.h>

#include "game/conductor/entry_points.h"
#include "support/game_test.h"

namespace {

using platform::Object;

class CreditsTest : public testing_support::GameTest {
protected:
    CreditsTest() {
        game_.registerScene("test.Room",
                            [] { return std::make_unique<testing_support::EmptyScene>(); });
        game::installEntryPoints();
        platform().start();
        enter("test.Room");
    }
    void run(double seconds) {
        // The small margin absorbs the rounding error of adding 0.05 repeatedly, which could
        // otherwise cause one step too many.
        for (double t = 0; t < seconds - 1e-9; t += 0.05) platform().step(0.05);
    }
    Object& label(const platform::ObjectRef& container, std::size_t i) {
        return *container->children().at(i);
    }
};

// Delays add up for all later steps: 2 + 3 puts the centred text and the call at 5 s, while the
// title and the name, listed before any delay, both start at 0.
TEST_F(CreditsTest, TitleAndNameFadeInTogetherAndADelayPushesLaterStepsBack) {
    int calls = 0;
    platform::ObjectRef c = credits::runCredits({
        credits::TextTitle({.text_key = "ui.BLANK", .fade_in = 2, .hold_time = 1, .fade_out = 2}),
        credits::TextName({.text_key = "ui.BLANK", .fade_in = 2, .hold_time = 1, .fade_out = 2}),
        credits::Delay(2),
        credits::Delay(3),
        credits::TextCentered({.text_key = "ui.BLANK", .fade_in = 1}),
        credits::Execute([&calls] { ++calls; }),
    });
    EXPECT_EQ(c->parent(), &platform().tree.sceneRoot());
    // Only the three texts become children; delays and calls leave no object in the container.
    ASSERT_EQ(c->children().size(), 3u);
    Object& title = label(c, 0);
    Object& name = label(c, 1);
    Object& centred = label(c, 2);
    EXPECT_EQ(title.text("text_color"), "FFFFAA");
    // The title ends 10 before the middle and the name starts 10 after it, which leaves a gap of
    // 20.
    EXPECT_EQ(title.w(), 1820 / 2 - 10);
    EXPECT_EQ(name.x(), 1820 / 2 + 10);
    EXPECT_EQ(centred.w(), 1820 - 400);
    run(0.25);
    EXPECT_GT(title.alpha(), 0);
    EXPECT_EQ(name.alpha(), title.alpha());
    EXPECT_EQ(centred.alpha(), 0);
    run(1.25);  // faded in at 0.5 s, held 1 s: fading out now
    EXPECT_LT(title.alpha(), 255);
    // This is 4.9 s into the run, just before the delays end. The fade numbers are speeds, not
    // seconds: at 2 s in, 1 s held and 2 s out the title would still be visible here.
    run(3.4);
    EXPECT_EQ(title.alpha(), 0);
    EXPECT_EQ(centred.alpha(), 0);
    EXPECT_EQ(calls, 0);
    run(0.2);
    EXPECT_GT(centred.alpha(), 0) << "5 s after the run began";
    EXPECT_EQ(calls, 1);
}

TEST_F(CreditsTest, AnEmptyRunLeavesAnEmptyContainerAndANewRunReplacesTheOld) {
    Object& parent = platform().tree.create("Container", platform().tree.root());
    platform::ObjectRef first = credits::runCredits({credits::TextTitle({.text_key = "ui.BLANK"})});
    platform::ObjectRef second = credits::runCredits({}, &parent);
    // The old container is gone although the new run was given another parent, so a run replaces
    // its predecessor wherever that one stood.
    EXPECT_FALSE(first);
    EXPECT_EQ(second->parent(), &parent);
    EXPECT_TRUE(second->children().empty());
    EXPECT_EQ(second->w(), 1820);
}

}  // namespace
