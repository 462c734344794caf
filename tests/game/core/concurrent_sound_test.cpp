/*
 * Checks that event::playConcurrentSound limits how many copies of a sound start within a time
 * window. The window is an event named "concurrent_fx_" plus the sound's name; it holds the count
 * of plays in its params and closes as event::update passes time. The fixture loads a media file
 * that gives ui.click a play time of 1 second.
 */
#include "game/core/concurrent_sound.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

#include "game/core/event_manager.h"
#include "support/game_test.h"

namespace {

class ConcurrentSoundTest : public testing_support::GameTest {
protected:
    ConcurrentSoundTest() {
        dir_.write("data/media.json", R"({ "sounds": { "ui.click": 1.0 } })");
        platform().media.load(platform().data);
    }
};

TEST_F(ConcurrentSoundTest, CopiesWithinThePlayTimeAreCapped) {
    struct Case {
        const char* what;
        int maximum;
        std::optional<double> overlap;
        std::vector<double> calls;  // seconds, in order
        std::size_t plays;
    };
    // With an overlap of 0.4, the call at 0 plays, the one at 0.25 is refused, and by 0.5 the
    // window is over, so the second play makes 2.
    const Case cases[] = {
        {"one copy within its play time", 1, {}, {0, 0, 0.5}, 1},
        {"up to the maximum", 2, {}, {0, 0, 0, 0.75}, 2},
        {"a fresh window once the play time is over", 1, {}, {0, 1.5}, 2},
        {"an overlap shorter than the play time starts the count anew", 1, 0.4, {0, 0.25, 0.5}, 2},
    };
    for (const Case& c : cases) {
        platform().sounds.clearPlayed();
        double now = 0;
        for (double at : c.calls) {
            for (; now < at; now += 0.25) event::update(0.25);
            event::playConcurrentSound("ui.click", c.maximum, c.overlap);
        }
        EXPECT_EQ(platform().sounds.count("ui.click"), c.plays) << c.what;
        // Eight passes of 0.25 s make 2 s, longer than the 1 s play time, so the next case starts
        // without a window.
        for (int i = 0; i < 8; ++i) event::update(0.25);  // the window closes
        EXPECT_FALSE(event::exists("concurrent_fx_ui.click")) << c.what;
    }
}

TEST_F(ConcurrentSoundTest, TheWindowCountsItsPlaysAndKeepsThroughAReset) {
    event::onSceneActivating("test.Room");
    event::playConcurrentSound("ui.click", 3);
    event::playConcurrentSound("ui.click", 3);
    event::onSceneActivated("test.Room");
    event::EventPtr window = event::get("concurrent_fx_ui.click");
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->params.user.get("fx_current_active_sounds"), platform::Value(2));
    // The window was made while the scene activated, so it would go with this reset were it not
    // retained.
    event::onSceneResetting();
    event::onSceneReset();
    EXPECT_TRUE(event::exists(window));
    event::playConcurrentSound("ui.unknown");  // no play time: its window closes next frame
    event::update(0.25);
    event::update(0.25);
    EXPECT_FALSE(event::exists("concurrent_fx_ui.unknown"));
    EXPECT_EQ(platform().sounds.count("ui.unknown"), 1u);
}

}  // namespace
