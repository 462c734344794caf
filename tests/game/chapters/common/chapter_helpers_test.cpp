/*
 * Checks the helpers shared by chapter scenes: floating texts, objects dropped in or out, tools
 * removed after their last use, and a bark timed to a looping video. The tests start a helper, let
 * simulated time run, and read the result just before and just after the moment something should
 * change. Apart from one loaded clip, the bark tests set the video's time position by hand, frame
 * by frame.
 */
#include "game/chapters/common/chapter_helpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "game/core/event_manager.h"
#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/video_objects.h"
#include "platform/animator.h"

namespace foundation_test {
namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

class ChapterHelpers : public FoundationTest {
protected:
    ChapterHelpers() {
        build = [this](RoomScene&) { ++builds; };
        enterRoom();
    }
    ObjectRef thing(double angle = 0) {
        Table p{{"name", "vase"}, {"x", 10}, {"y", 20}, {"angle", angle}};
        return Container(p);
    }
    int builds = 0;
};

TEST_F(ChapterHelpers, AFloatingTextDriftsFadesAndGoesThenUnlocksAndResets) {
    platform().scenes.lock();
    ObjectRef label =
        floatingText({.text_key = "ui.HELLO", .x = 100, .y = 300, .unlock = true, .reset = true});
    EXPECT_EQ(label->name(), "ui.HELLO_tmp_label");
    EXPECT_EQ(label->parent(), roomRoot());
    EXPECT_EQ(label->w(), 200);
    EXPECT_EQ(label->h(), 75);
    EXPECT_EQ(label->text("font"), "default2x:0.75");
    EXPECT_EQ(label->zOrder(), 600);
    EXPECT_EQ(label->alpha(), 0);
    advance(1.45);
    EXPECT_EQ(label->alpha(), 255);  // faded in, the fade-out not yet begun
    // The default drift is 20 upwards over 2 s, so after 1.45 s the label has risen 14.5, to about
    // 285.5.
    EXPECT_NEAR(label->y(), 300 - 20 * 1.45 / 2, 0.5);
    advance(0.3);
    EXPECT_GT(label->alpha(), 0);
    EXPECT_LT(label->alpha(), 255);
    EXPECT_TRUE(platform().scenes.isLocked());
    // At 1.75 s the fade-out is under way and the lock still holds. Reading the counter here ties
    // the single rebuild to the label's end, which comes before 2.15 s.
    int before = builds;
    advance(0.4);
    EXPECT_FALSE(label.exists());
    EXPECT_FALSE(platform().scenes.isLocked());
    EXPECT_EQ(builds, before + 1);
}

TEST_F(ChapterHelpers, AFloatingTextWithADestroyDelayStaysStill) {
    // A destroy delay replaces the drift. The label is due to go at 0.5 + 2 = 2.5 s, so it is read
    // at 2.4 s and again at 2.6 s.
    ObjectRef label =
        floatingText({.text_key = "ui.HELLO", .x = 100, .y = 300, .destroy_delay = 2});
    advance(2.4);  // fade-in 0.5 s, then 2 s
    EXPECT_TRUE(label.exists());
    EXPECT_EQ(label->y(), 300);
    EXPECT_EQ(label->alpha(), 255);
    advance(0.2);
    EXPECT_FALSE(label.exists());
}

TEST_F(ChapterHelpers, TheFadeDelayHoldsForAnAmplitudeOfZeroAndASpeedOfZeroIsRefused) {
    ObjectRef label = floatingText({.text_key = "ui.STILL", .y = 50, .amplitude = 0});
    advance(1.45);
    EXPECT_EQ(label->alpha(), 255);
    EXPECT_EQ(label->y(), 50);
    advance(0.7);
    EXPECT_FALSE(label.exists());
    EXPECT_EQ(errorOf([] { floatingText({.text_key = "ui.X", .speed = 0}); }),
              "floatingText: speed must not be 0");
    // A speed over 2 would give a negative delay: it starts at once.
    ObjectRef quick = floatingText({.text_key = "ui.QUICK", .speed = 4});
    advance(0.3);
    EXPECT_LT(quick->alpha(), 255);
}

TEST_F(ChapterHelpers, ADropInShrinksIntoPlaceAndTurnsIntoItsAngle) {
    ObjectRef vase = thing(30);
    // The drop starts away from the object's own pose and ends on it: scale 1 + 0.25 = 1.25, angle
    // 30 - 10 = 20, alpha 0.
    placeObjectOnScene(*vase, {.amplitude = 0.25, .speed = 2, .angle = 10});
    EXPECT_DOUBLE_EQ(vase->scaleX(), 1.25);
    EXPECT_DOUBLE_EQ(vase->scaleY(), 1.25);
    EXPECT_DOUBLE_EQ(vase->angle(), 20);
    EXPECT_EQ(vase->alpha(), 0);
    advance(0.6);
    EXPECT_DOUBLE_EQ(vase->scaleX(), 1);
    EXPECT_DOUBLE_EQ(vase->scaleY(), 1);
    EXPECT_DOUBLE_EQ(vase->angle(), 30);
    EXPECT_EQ(vase->alpha(), 255);
}

TEST_F(ChapterHelpers, ADropOutGrowsFadesAndKeepsTheObject) {
    ObjectRef vase = thing(30);
    // A scale of 2 shows that the amplitude is added, not multiplied: 2 + 0.25 = 2.25, where a
    // factor would give 2.5.
    vase->setScale(2, 2);
    removeObjectFromScene(*vase, {.angle = 15});  // amplitude 0.25, speed 4
    advance(0.3);
    EXPECT_TRUE(vase.exists());
    EXPECT_DOUBLE_EQ(vase->scaleX(), 2.25);
    EXPECT_DOUBLE_EQ(vase->scaleY(), 2.25);
    EXPECT_DOUBLE_EQ(vase->angle(), 45);
    EXPECT_EQ(vase->alpha(), 0);
    removeObjectFromScene(*thing());  // without an angle nothing turns
    advance(0.3);
}

TEST_F(ChapterHelpers, AToolGoesOnlyWhenBothItsUsesAreDone) {
    for (const char* v : {"garden_swing_cut", "garden_jack_cut_strings_with_razor",
                          "bzc_chest_opened", "cc_strings_removed"})
        platform().variables.declare(v, 0);
    platform().inventory.add("razor");
    platform().inventory.add("pocket_knife");
    // One use done is not enough: the razor stays until the second variable is set as well.
    platform().variables.set("garden_swing_cut", 1);
    removeItemIfNoLongerNeeded("razor");
    EXPECT_TRUE(platform().inventory.has("razor"));
    platform().variables.set("garden_jack_cut_strings_with_razor", 1);
    removeItemIfNoLongerNeeded("razor");
    EXPECT_FALSE(platform().inventory.has("razor"));
    removeItemIfNoLongerNeeded("pocket_knife");
    EXPECT_TRUE(platform().inventory.has("pocket_knife"));
    EXPECT_EQ(errorOf([] { removeItemIfNoLongerNeeded("rope"); }),
              "removeItemIfNoLongerNeeded unhandled item: rope");
}

class DogBarker : public ChapterHelpers {
protected:
    DogBarker() {
        // Lengths in seconds: dog_bark outlasts a window of 0.25 s, while growl is far shorter
        // than a window of 1 s.
        dir_.write("data/media.json", R"({ "sounds": { "dog_bark": 0.8, "growl": 0.1 } })");
        platform().media.load(platform().data);
        Table p{{"name", "dog_idle"}, {"playback_state", "playing"}, {"time_position", 0}};
        video = VideoObject(p);
    }
    // The idle video loops every 6 s; the clock advances with the frames.
    void play(double seconds) {
        // The small margin keeps rounding in the sum of dt from adding an extra frame. The time
        // position is set before the step, so that the watch sees this frame's time.
        for (double t = 0; t < seconds - 1e-9; t += dt) {
            clock = std::fmod(clock + dt, 6);
            if (video.exists()) video->set("time_position", clock);
            platform().step(dt);
        }
    }
    std::size_t barks(const std::string& sound = "dog_bark") {
        return platform().sounds.count(sound);
    }
    ObjectRef video;
    double clock = 0;
    const double dt = 1.0 / 30;
};

TEST_F(DogBarker, TheDogBarksOnceEachTimeTheLoopPassesTheWindow) {
    attachDogBarker(video, 4, 0.25);
    // The clock runs on between calls: 3.9 s stops short of the mark, 4.4 s is past the window,
    // and a further 6 s returns to 4.4 after one more pass.
    play(3.9);
    EXPECT_EQ(barks(), 0u);
    play(0.5);
    EXPECT_EQ(barks(), 1u);  // the window holds about eight frames, the bark is longer
    play(6);
    EXPECT_EQ(barks(), 2u);
    play(6);
    EXPECT_EQ(barks(), 3u);
}

// A loaded clip tells its time by its own clock: the dog barks as its loop passes 4 s.
TEST_F(DogBarker, AClipOfTheVideoFolderBarksByItsOwnClock) {
    dir_.write("data/media.json",
               R"({ "sounds": { "dog_bark": 0.8 }, "videos": { "chapters/test/video/dog": 6 } })");
    platform().media.load(platform().data);
    Table p{{"video", "dog"}, {"looping", 1}};
    ObjectRef clip = smartVideoObject(p);
    ASSERT_TRUE(clip);
    attachDogBarker(clip, 4, 0.25);
    // 117 frames are 3.9 s. The 180 after them end at 9.9 s, 3.9 s into the second loop, so the
    // mark is passed once.
    for (int frame = 0; frame < 30 * 4 - 3; ++frame) platform().step(dt);
    EXPECT_EQ(barks(), 0u);
    for (int frame = 0; frame < 30 * 6; ++frame) platform().step(dt);
    EXPECT_EQ(barks(), 1u);
}

TEST_F(DogBarker, AWindowLongerThanTheBarkBarksAgainWithinOnePass) {
    // The growl can end and start again before the loop leaves the window.
    attachDogBarker(video, 1, 1, "growl");
    play(2.5);
    EXPECT_GT(barks("growl"), 1u);
}

TEST_F(DogBarker, NoBarkWhilePausedTaggedOrStoppedAndTheWatchEndsWithTheScene) {
    attachDogBarker(video, 4, 0.25);
    video->set("tag", "paused");
    // Each stretch played up to the next check takes the clock through the window, so the silence
    // comes from the tag, the stopped state or the pause, not from the timing.
    play(4.5);
    video->set("tag", "");
    video->set("playback_state", "stopped");
    play(6);
    video->set("playback_state", "playing");
    platform().scenes.pause();
    play(6);
    EXPECT_EQ(barks(), 0u);
    platform().scenes.unpause();
    std::size_t events = event::getNumEvents();
    enterRoom();  // the scene changes: the watch goes
    EXPECT_LT(event::getNumEvents(), events);
    // The new video has the old one's name and passes the window, but no barker was attached to
    // it, so none may sound.
    Table p{{"name", "dog_idle"}, {"playback_state", "playing"}};
    video = VideoObject(p);
    play(6);
    EXPECT_EQ(barks(), 0u);
}

TEST_F(DogBarker, TheWatchEndsWhenTheVideoGoes) {
    attachDogBarker(video, 4, 0.25);
    // Counted with the watch in place, so exactly one event fewer means that the watch alone has
    // gone.
    std::size_t events = event::getNumEvents();
    video->destroy();
    play(0.1);
    EXPECT_EQ(event::getNumEvents(), events - 1);
}

}  // namespace
}  // namespace foundation_test
