// The scene kit's effects: clips once and looping with the record's defaults, particle
// effects and the weather, the fades (appear() eased), shown(), the waits for a looping
// clip's pass end and for a held object to go, the speed of a subtitle and the scene's
// background sounds.
#include "game/scenekit/effects.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "game/runtime/story_fixture.h"
#include "platform/tweens.h"
#include "support/game_test.h"

namespace {

using platform::Object;
using platform::ObjectRef;
using testing_support::advance;

// Story scene with one parent picture for the effects to hang on. Its place (10, 20) and size 400
// by 300 are the figures from which the tests work out where a clip lies or a move ends.
class EffectsTest : public story_test::StoryTest {
protected:
    EffectsTest() {
        // The film's length of 2 s is what the pass end test measures against.
        dir_.write("data/media.json", R"({ "videos": { "chapters/test/video/Hall/film": 2 },
                                            "sounds": { "hum": 2 } })");
        dir_.write("data/particles/rain.particle", R"({ "emitters": { "e": { "rate": 10 } } })");
        dir_.write("data/particles/dust_fullscreen.particle",
                   R"({ "emitters": { "e": { "rate": 10 } } })");
        // The media table is read from the file written just above, so loading has to follow the
        // writing.
        platform().media.load(platform().data);
        enter();
        parent_ = &platform().tree.create(
            "Container", platform().tree.sceneRoot(),
            platform::Table{{"name", "pic"}, {"x", 10}, {"y", 20}, {"w", 400}, {"h", 300}});
    }
    // Owned by the object tree; the fixture only borrows it.
    Object* parent_ = nullptr;
};

// Position is relative to the parent, so a clip that fills it lies at (0, 0) and not at (10, 20).
// Without a size it takes the parent's 400 by 300, unless fill_parent is false, which leaves the
// size at 0.
TEST_F(EffectsTest, AClipCoversItsParentTakesNoClicksAndLoopsOnlyWhenAsked) {
    struct Case {
        scenekit::Clip clip;
        bool looping;
        double x, y, w, h;
        const char* hit_test;
        double use_alpha;
    };
    const Case cases[] = {
        {{.video = "Hall/film", .parent = parent_}, false, 0, 0, 400, 300, "disabled", 1},
        {{.video = "Hall/film", .parent = parent_, .x = 5, .y = 6, .w = 50, .h = 40},
         true,
         5,
         6,
         50,
         40,
         "disabled",
         1},
        {{.video = "Hall/film", .parent = parent_, .x = 5, .y = 6, .fill_parent = false},
         true,
         5,
         6,
         0,
         0,
         "disabled",
         1},
        {{.video = "Hall/film", .parent = parent_, .use_alpha = false, .clicks = true},
         false,
         0,
         0,
         400,
         300,
         "",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.looping);
        // Looping is decided by the function called; the Clip record is the same for both.
        ObjectRef v = c.looping ? scenekit::loop(c.clip) : scenekit::clip(c.clip);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->parent(), parent_);
        EXPECT_EQ(v->number("looping"), c.looping ? 1 : 0);
        EXPECT_EQ(v->x(), c.x);
        EXPECT_EQ(v->y(), c.y);
        EXPECT_EQ(v->w(), c.w);
        EXPECT_EQ(v->h(), c.h);
        // Only "disabled" or not is compared, so the test does not fix what a clip that takes
        // clicks holds there.
        EXPECT_EQ(v->text("hit_test") == "disabled", std::string(c.hit_test) == "disabled");
        EXPECT_EQ(v->number("video_clip_use_alpha"), c.use_alpha);
    }
    // Fields left at their defaults above are set here, and pause_below_alpha arrives under the
    // property name alpha_pause_threshold.
    ObjectRef named = scenekit::clip({.video = "Hall/film",
                                      .parent = parent_,
                                      .name = "film__retain",
                                      .z_order = 200,
                                      .speed = 2,
                                      .pause_below_alpha = 1});
    EXPECT_EQ(named->name(), "film__retain");
    EXPECT_EQ(named->number("z_order"), 200);
    EXPECT_EQ(named->number("speed"), 2);
    EXPECT_EQ(named->number("alpha_pause_threshold"), 1);
    // A clip without a parent is an error, unlike the fades, which pass over an empty reference.
    EXPECT_THROW(scenekit::clip({.video = "Hall/film"}), platform::ScriptError);
}

// One record serves the three effects, and each brings its own file. Rain stands at alpha 255 and
// dust at 155 when no alpha is given, while the ground rain takes the 100 it is handed.
TEST_F(EffectsTest, TheWeatherGivesItsFileAndAlphaOverTheWholeParent) {
    ObjectRef rain = scenekit::rain({.parent = parent_, .name = "rain__retain", .z_order = 300});
    ObjectRef dust = scenekit::dust({.parent = parent_, .x = 1, .y = 2, .w = 30, .h = 40});
    // The system flag changes the kind of object made from Particle to ParticleSystem; size and
    // parent are handled alike.
    ObjectRef system = scenekit::rainOnGround({.parent = parent_, .alpha = 100, .system = true});
    struct Case {
        ObjectRef made;
        const char* kind;
        const char* file;
        double alpha, x, w;
    };
    const Case cases[] = {{rain, "Particle", "rain.particle", 255, 0, 400},
                          {dust, "Particle", "dust_fullscreen.particle", 155, 1, 30},
                          {system, "ParticleSystem", "rain_hit_ground.particle", 100, 0, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ASSERT_TRUE(c.made);
        EXPECT_EQ(c.made->kind(), c.kind);
        EXPECT_EQ(c.made->text("filename"), c.file);
        EXPECT_EQ(c.made->alpha(), c.alpha);
        EXPECT_EQ(c.made->x(), c.x);
        EXPECT_EQ(c.made->w(), c.w);
        EXPECT_EQ(c.made->parent(), parent_);
        EXPECT_EQ(c.made->text("hit_test"), "disabled_recursive");
    }
    EXPECT_EQ(rain->name(), "rain__retain");
    EXPECT_EQ(rain->number("z_order"), 300);
}

TEST_F(EffectsTest, FadesAndShownPassOverAnEmptyReference) {
    ObjectRef layer = parent_->ref();
    scenekit::shown(layer, false);
    EXPECT_EQ(layer->alpha(), 0);
    EXPECT_TRUE(layer->visible()) << "hidden by alpha, so that a fade brings it back";
    // The number after the layer is a speed and not a duration: at 2 the fade is over within 1 s,
    // and fadeOut at 4 within half a second.
    scenekit::fadeIn(layer, 2);
    advance(1);
    EXPECT_EQ(layer->alpha(), 255);
    // Target 55, speed 1, delay 0.5 s: alpha is untouched at 0.4 s and has settled by 1.9 s.
    scenekit::fadeTo(layer, 55, 1, 0.5);
    advance(0.4);
    EXPECT_EQ(layer->alpha(), 255) << "still in its delay";
    advance(1.5);
    EXPECT_NEAR(layer->alpha(), 55, 1);
    scenekit::fadeOut(layer, 4);
    advance(0.5);
    EXPECT_EQ(layer->alpha(), 0);
    scenekit::shown(layer, true);
    EXPECT_EQ(layer->alpha(), 255);
    ObjectRef none;
    // An empty reference yields an empty animator, so a caller has to check the result before
    // using it.
    EXPECT_FALSE(scenekit::fadeIn(none, 1));
    EXPECT_FALSE(scenekit::fadeOut(none, 1));
    EXPECT_FALSE(scenekit::fadeTo(none, 3, 1));
    EXPECT_FALSE(scenekit::appear(none, 1));
    scenekit::shown(none, true);
}

TEST_F(EffectsTest, ARaisedLayerShowsInFrontTakingClicksOnlyWhenAsked) {
    ObjectRef layer = parent_->ref();
    // Starting unseen and closed to clicks makes each change by raise() show. With false as third
    // argument the clicks stay off; left out, they are switched on.
    layer->setAlpha(0);
    layer->set("hit_test", "disabled");
    scenekit::raise(layer, 110, false);
    EXPECT_EQ(layer->alpha(), 255);
    EXPECT_EQ(layer->zOrder(), 110);
    EXPECT_EQ(layer->hitTest(), platform::HitTest::Disabled);
    scenekit::raise(layer, 120);
    EXPECT_EQ(layer->zOrder(), 120);
    EXPECT_EQ(layer->hitTest(), platform::HitTest::Enabled);
    scenekit::raise(ObjectRef(), 110);
}

TEST_F(EffectsTest, AnEaseMovesByItsAmountFromWhereTheValueStands) {
    ObjectRef layer = parent_->ref();
    // The move is relative: from y 20 by -50 to -30. The 0.5 s delay and the 1 s of movement end
    // at 1.5 s, so the layer is still on its way at 0.9 s and there at 1.9 s.
    ObjectRef mover = scenekit::easeBy("MoverY", layer, -50, 0.25, 0.5);
    ASSERT_TRUE(mover);
    advance(0.4);
    EXPECT_EQ(layer->y(), 20) << "still in its delay";
    advance(0.5);
    EXPECT_GT(layer->y(), -30) << "a quarter period at 0.25 takes 1 s";
    advance(1);
    EXPECT_NEAR(layer->y(), -30, 0.5);
    // At speed 1 the quarter period lasts 0.25 s, so half a second is ample for the turn from 0 to
    // 90 degrees.
    scenekit::easeBy("Rotator", layer, 90, 1);
    advance(0.5);
    EXPECT_NEAR(layer->angle(), 90, 0.5);
    ObjectRef none;
    EXPECT_FALSE(scenekit::easeBy("MoverY", none, 10, 1));
}

TEST_F(EffectsTest, AnAnimatorTakesTheKindAndTheParametersItIsGiven) {
    ObjectRef layer = parent_->ref();
    // Speed 0.5 gives a period of 2 s after the 1 s delay. At 2 s in all, half the amplitude is
    // covered: 20 + 50 = 70; by 3.5 s the whole is: 20 + 100 = 120.
    ObjectRef fall = scenekit::animate(
        "MoverY", layer, platform::Table{{"amplitude", 100}, {"speed", 0.5}, {"delay", 1}});
    ASSERT_TRUE(fall);
    // The animator hangs below the object it moves.
    EXPECT_EQ(fall->parent(), layer.get());
    advance(0.9);
    EXPECT_EQ(layer->y(), 20) << "still in its delay";
    advance(1.1);
    EXPECT_NEAR(layer->y(), 70, 1) << "linear: half way after half its period";
    advance(1.5);
    EXPECT_NEAR(layer->y(), 120, 0.5);
    ObjectRef none;
    EXPECT_FALSE(scenekit::animate("Rotator", none, platform::Table{{"amplitude", 40}}));
}

TEST_F(EffectsTest, ALayerHiddenByVisibleAppearsFromNothingEased) {
    ObjectRef layer = parent_->ref();
    layer->set("visible", false);
    // The layer is made visible and set to alpha 0 at once, before the delay has run, so it does
    // not flash up at full strength while it waits.
    ObjectRef fade = scenekit::appear(layer, 1, 0.5);
    ASSERT_TRUE(fade);
    EXPECT_TRUE(layer->visible());
    EXPECT_EQ(layer->alpha(), 0);
    // With the 0.5 s delay gone, the fade is 0.25 s old. A linear one would stand at 255 / 4,
    // about 64; the check asks for more than 74.
    advance(0.75);
    const double early = layer->alpha();
    EXPECT_GT(early, 0);
    EXPECT_GT(early, 255 / 4.0 + 10) << "eased: quick at its start, unlike a linear fade";
    advance(1.5);
    EXPECT_EQ(layer->alpha(), 255);
}

TEST_F(EffectsTest, APassEndWaitsForTheLoopToStartAgain) {
    ObjectRef water = scenekit::loop({.video = "Hall/film", .parent = parent_});
    ASSERT_TRUE(water);
    int after = 0;
    scenekit::Sequence().step(scenekit::passEnd(water)).then([&] { ++after; }).unlock();
    // 1.5 s falls within the first 2 s pass and 2.5 s in the second, so the step ends between the
    // two readings.
    advance(1.5);
    EXPECT_EQ(after, 0) << "within the first pass of 2 s";
    advance(1);
    EXPECT_EQ(after, 1);
}

// A subtitle rises at 0.7 / d for a voice line of d seconds; a line without a length, or a
// very short one, counts as half a second so that the speed stays finite.
TEST(EffectsSubtitle, SpeedFollowsTheVoiceLineAndStaysFinite) {
    struct Case {
        std::optional<double> voice_seconds;
        double speed;
    };
    // The speeds are 0.7 divided by the length: 0.7 / 3.5 = 0.2 and 0.7 / 7 = 0.1. A voice of 0.2
    // s is raised to 0.5 s first, which gives 1.4 and not 3.5.
    const Case cases[] = {
        {3.5, 0.2},           // the usual line: it fades 4.5 s after it shows
        {7.0, 0.1},           // a longer line: a slower, longer subtitle
        {0.5, 1.4},           // the shortest line counted as it is
        {0.2, 1.4},           // shorter lines count as half a second
        {0.0, 1.4},           // a voice of no length no longer divides by zero
        {std::nullopt, 1.4},  // nor does a voice whose length is unknown
    };
    for (const Case& c : cases) {
        const double speed = scenekit::subtitleSpeed(c.voice_seconds);
        EXPECT_TRUE(std::isfinite(speed));
        // The -1 only labels an unknown length in the failure message; it is not passed to
        // subtitleSpeed.
        EXPECT_NEAR(speed, c.speed, 1e-9) << "voice of " << c.voice_seconds.value_or(-1) << " s";
    }
}

TEST_F(EffectsTest, ASoundPlaysNowOrAfterItsDelayAndNotOnceTheSceneHasChanged) {
    // Counts how often a sound was started, so 0 means that it has not been heard at all.
    const auto heard = [this](const char* name) {
        const auto& all = platform().sounds.played();
        return std::count(all.begin(), all.end(), name);
    };
    scenekit::sound("knock");
    scenekit::sound("creak", 0.5);
    // No time has passed yet: a sound without a delay starts within the call.
    EXPECT_EQ(heard("knock"), 1);
    EXPECT_EQ(heard("creak"), 0);
    advance(0.6);
    EXPECT_EQ(heard("creak"), 1);
    scenekit::sound("late", 0.5);
    // The scene changes before the 0.5 s are up, so the delayed sound falls due in another scene.
    enter("test.Porch");
    advance(1);
    EXPECT_EQ(heard("late"), 0) << "a sound due in a scene that is gone stays silent";
}

// The count rises only when a sound starts, so it shows a restart but not a stop; isPlaying()
// covers the stop.
TEST_F(EffectsTest, ABackgroundSoundPlaysOnceOverResetsAndEndsWithTheScene) {
    const auto heard = [this] {
        const auto& all = platform().sounds.played();
        return std::count(all.begin(), all.end(), "hum");
    };
    scenekit::addBackgroundSound("hum");
    scenekit::addBackgroundSound("hum");
    EXPECT_EQ(heard(), 1) << "added twice, it plays once";
    platform().scenes.reset();
    // A step of no length lets the rebuild happen without moving the sound on.
    platform().step(0);
    scenekit::addBackgroundSound("hum");  // the rebuild adds it again
    advance(0.5);
    EXPECT_EQ(heard(), 1) << "a reset neither stops nor restarts it";
    EXPECT_TRUE(platform().sounds.isPlaying("hum"));
    platform().scenes.reset();
    platform().step(0);
    advance(0.5);
    EXPECT_TRUE(platform().sounds.isPlaying("hum")) << "kept by a rebuild that does not add it";

    scenekit::removeBackgroundSound("rain");  // not held: nothing happens
    scenekit::removeBackgroundSound("hum");
    EXPECT_FALSE(platform().sounds.isPlaying("hum"));
    scenekit::removeBackgroundSound("hum");

    // Once removed, the sound is no longer held, so adding it starts it afresh and the count goes
    // to 2.
    scenekit::addBackgroundSound("hum");
    EXPECT_EQ(heard(), 2);
    enter("test.Porch");
    advance(0.1);
    EXPECT_FALSE(platform().sounds.isPlaying("hum")) << "it ends with the scene";
}

TEST_F(EffectsTest, AViewMoveEndsWhenTheViewIsThereAndTheViewBackAtTheWholeScene) {
    const platform::Object& view = platform().tree.sceneRoot();
    std::vector<std::array<double, 2>> seen;  // the view's x and scale as each step ends
    // Runs as a step of its own after each move, so it records where the view stood when that move
    // was taken as finished.
    const auto note = [&] { seen.push_back({view.x(), view.scaleX()}); };
    scenekit::Sequence()
        .step(scenekit::focusOn(600, 400, 2, 1.5))
        .then(note)
        .step(scenekit::viewBack())
        .then(note)
        .unlock();
    advance(0.1);
    EXPECT_TRUE(seen.empty()) << "the view is still on its way";
    advance(3);
    ASSERT_EQ(seen.size(), 2u);
    // The point x 600 at scale 1.5 is brought to the middle of a view 1820 wide: 910 - 900 = 10.
    // Going back ends at x 0 and scale 1.
    EXPECT_NEAR(seen[0][0], 1820 / 2.0 - 600 * 1.5, 0.1);
    EXPECT_NEAR(seen[0][1], 1.5, 0.1);
    EXPECT_NEAR(seen[1][0], 0, 0.1);
    EXPECT_NEAR(seen[1][1], 1, 0.1);
}

TEST_F(EffectsTest, AViewMoveThatNeverArrivesEndsAfterTenSeconds) {
    platform::Object& view = platform().tree.sceneRoot();
    int after = 0;
    scenekit::Sequence().step(scenekit::focusOn(600, 400, 2, 1.5)).then([&] { ++after; }).unlock();
    // The move has to be under way by now, otherwise there would be no tween to stop and the view
    // would arrive. From here only the time limit can end the step, between 9.5 s and 10.5 s.
    platform::stopTweens(view);  // stopped on its way by something else
    advance(9.5);
    EXPECT_EQ(after, 0);
    advance(1);
    EXPECT_EQ(after, 1);
}

TEST_F(EffectsTest, AGoneStepWaitsForTheHeldObjectSetByTheStepBefore) {
    // Shared so that gone() can see what an earlier step puts in. The reference is still empty
    // while the sequence is being written down, and an empty one counts as gone, so a copy taken
    // then would end the wait at once.
    auto held = std::make_shared<ObjectRef>();
    int after = 0;
    scenekit::Sequence()
        .then(
            [&] { *held = platform().tree.create("Container", *parent_, platform::Table{}).ref(); })
        .step(scenekit::gone(held))
        .then([&] { ++after; })
        .unlock();
    advance(1);
    EXPECT_EQ(after, 0) << "the object made by the step before still stands";
    (*held)->destroy();
    advance(0.1);
    EXPECT_EQ(after, 1);

    // No step fills this reference, so the wait ends by itself and the counter goes from 1 to 2.
    scenekit::Sequence()
        .step(scenekit::gone(std::make_shared<ObjectRef>()))
        .then([&] { ++after; })
        .unlock();
    advance(0.1);
    EXPECT_EQ(after, 2) << "an empty reference is gone already";
}

}  // namespace
