// The scene kit's effects: clips once and looping with the record's defaults, particle
// effects and the weather, the fades, shown(), and the waits for a looping clip's pass end
// and for a held object to go.
#include "game/scenekit/effects.h"

#include <gtest/gtest.h>

#include "game/runtime/story_fixture.h"
#include "support/game_test.h"

namespace {

using platform::Object;
using platform::ObjectRef;
using testing_support::advance;

class EffectsTest : public story_test::StoryTest {
protected:
    EffectsTest() {
        dir_.write("data/media.json", R"({ "videos": { "chapters/test/video/Hall/film": 2 } })");
        dir_.write("data/particles/rain.particle", R"({ "emitters": { "e": { "rate": 10 } } })");
        dir_.write("data/particles/dust_fullscreen.particle",
                   R"({ "emitters": { "e": { "rate": 10 } } })");
        platform().media.load(platform().data);
        enter();
        parent_ = &platform().tree.create(
            "Container", platform().tree.sceneRoot(),
            platform::Table{{"name", "pic"}, {"x", 10}, {"y", 20}, {"w", 400}, {"h", 300}});
    }
    Object* parent_ = nullptr;
};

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
        ObjectRef v = c.looping ? scenekit::loop(c.clip) : scenekit::clip(c.clip);
        ASSERT_TRUE(v);
        EXPECT_EQ(v->parent(), parent_);
        EXPECT_EQ(v->number("looping"), c.looping ? 1 : 0);
        EXPECT_EQ(v->x(), c.x);
        EXPECT_EQ(v->y(), c.y);
        EXPECT_EQ(v->w(), c.w);
        EXPECT_EQ(v->h(), c.h);
        EXPECT_EQ(v->text("hit_test") == "disabled", std::string(c.hit_test) == "disabled");
        EXPECT_EQ(v->number("video_clip_use_alpha"), c.use_alpha);
    }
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
    EXPECT_THROW(scenekit::clip({.video = "Hall/film"}), platform::ScriptError);
}

TEST_F(EffectsTest, TheWeatherGivesItsFileAndAlphaOverTheWholeParent) {
    ObjectRef rain = scenekit::rain({.parent = parent_, .name = "rain__retain", .z_order = 300});
    ObjectRef dust = scenekit::dust({.parent = parent_, .x = 1, .y = 2, .w = 30, .h = 40});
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
    scenekit::fadeIn(layer, 2);
    advance(1);
    EXPECT_EQ(layer->alpha(), 255);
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
    EXPECT_FALSE(scenekit::fadeIn(none, 1));
    EXPECT_FALSE(scenekit::fadeOut(none, 1));
    EXPECT_FALSE(scenekit::fadeTo(none, 3, 1));
    scenekit::shown(none, true);
}

TEST_F(EffectsTest, AnEaseMovesByItsAmountFromWhereTheValueStands) {
    ObjectRef layer = parent_->ref();
    ObjectRef mover = scenekit::easeBy("MoverY", layer, -50, 0.25, 0.5);
    ASSERT_TRUE(mover);
    advance(0.4);
    EXPECT_EQ(layer->y(), 20) << "still in its delay";
    advance(0.5);
    EXPECT_GT(layer->y(), -30) << "a quarter period at 0.25 takes 1 s";
    advance(1);
    EXPECT_NEAR(layer->y(), -30, 0.5);
    scenekit::easeBy("Rotator", layer, 90, 1);
    advance(0.5);
    EXPECT_NEAR(layer->angle(), 90, 0.5);
    ObjectRef none;
    EXPECT_FALSE(scenekit::easeBy("MoverY", none, 10, 1));
}

TEST_F(EffectsTest, APassEndWaitsForTheLoopToStartAgain) {
    ObjectRef water = scenekit::loop({.video = "Hall/film", .parent = parent_});
    ASSERT_TRUE(water);
    int after = 0;
    scenekit::Sequence().step(scenekit::passEnd(water)).then([&] { ++after; }).unlock();
    advance(1.5);
    EXPECT_EQ(after, 0) << "within the first pass of 2 s";
    advance(1);
    EXPECT_EQ(after, 1);
}

TEST_F(EffectsTest, AGoneStepWaitsForTheHeldObjectSetByTheStepBefore) {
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

    scenekit::Sequence()
        .step(scenekit::gone(std::make_shared<ObjectRef>()))
        .then([&] { ++after; })
        .unlock();
    advance(0.1);
    EXPECT_EQ(after, 2) << "an empty reference is gone already";
}

}  // namespace
