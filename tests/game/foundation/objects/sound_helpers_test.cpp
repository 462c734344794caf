/*
 * Checks volume fades of a sound category and the ducking of music under a focused sound. Both
 * work over time, so the tests start them, advance the clock in steps and read the category's
 * volume at chosen moments.
 */
#include "game/foundation/objects/sound_helpers.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/core/event_manager.h"
#include "game/foundation/foundation_fixture.h"

namespace foundation_test {
namespace {

class SoundFading : public FoundationTest {};

TEST_F(SoundFading, AMusicFadeReachesItsTargetAndEnds) {
    struct Case {
        double from, to, speed;
    };
    // Steps that do not divide the way: the last one would pass the target.
    for (const Case& c :
         {Case{1, 0.3, 0.45}, Case{0.2, 0.9, 0.33}, Case{0.5, 0.5, 1}, Case{0.5, 2, 10}}) {
        platform().sounds.setCategoryVolume("music", c.from);
        fadeMusic(c.to, c.speed);
        advance(3, 0.1);
        // Volume stops at 1, so the case with target 2 is expected to end at 1. Exact equality
        // shows that the last step lands on the target.
        EXPECT_DOUBLE_EQ(platform().sounds.categoryVolume("music"), std::min(c.to, 1.0))
            << c.from << "->" << c.to;
        // The fader's event must go even when start and target are equal.
        EXPECT_FALSE(event::exists("music_fader")) << c.from << "->" << c.to;
    }
    // A new fade of the category replaces the running one.
    platform().sounds.setCategoryVolume("sfx", 1);
    // This slow fade is still under way when the next begins; if both ran, the volume could not
    // settle at 1.
    fadeSound("sfx", 0, 0.1);
    advance(0.5, 0.1);
    fadeSound("sfx", 1, 1);
    advance(1, 0.1);
    EXPECT_DOUBLE_EQ(platform().sounds.categoryVolume("sfx"), 1);
}

TEST_F(SoundFading, AFocusedSoundDucksTheMusicAndTheLastOneTimesTheRestore) {
    // The gong has twice the bell's value, so its restore comes later.
    dir_.write("data/media.json", R"({ "sounds": { "ui.bell": 1.0, "ui.gong": 2.0 } })");
    platform().media.load(platform().data);
    platform().settings.set("music_volume", 50);
    platform().sounds.setCategoryVolume("music", 0.5);
    playSoundFocused("ui.bell");
    advance(0.5);
    playSoundFocused("ui.gong");
    EXPECT_EQ(platform().sounds.count("ui.gong"), 1u);
    advance(1.5);  // the bell's restore would be due now
    // Two seconds after the bell the music is still held at 0.2, because the gong has taken over
    // the restore.
    EXPECT_DOUBLE_EQ(platform().sounds.categoryVolume("music"), 0.2);
    advance(2);
    EXPECT_GT(platform().sounds.categoryVolume("music"), 0.2);
    advance(2);
    EXPECT_DOUBLE_EQ(platform().sounds.categoryVolume("music"), 0.5);
}

}  // namespace
}  // namespace foundation_test
