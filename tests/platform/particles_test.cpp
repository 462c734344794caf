/*
 * Steps a simulated clock by hand and checks how many particles are alive after a known number of
 * frames. One test drives a ParticleFlow directly; the others build systems, spaces, emitters and
 * whole effects in a Platform over a temporary data folder and read their particle_count. A space
 * picks a named part of its system's file, and an emitter feeds particles into that space, which
 * keeps them when the emitter is gone. With steps of 0.1 s the counts follow from rate, life and
 * duration.
 */
#include "platform/particles.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>

#include "platform/error.h"
#include "platform/platform.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

// Births add up as rate times emitting time, and only whole particles count: 2.5 a second over 1 s
// gives 2.5, so 2 are alive. In the mid-frame case 0.2 s of the first frame and 0.05 s of the
// second fall within the duration of 0.25 s, which again makes 2.5 and so 2.
TEST(ParticleFlow, BirthsAndDeathsFollowTheSimulatedClock) {
    struct Case {
        const char* what;
        // The braces give rate per second, life in seconds and duration in seconds, in that order;
        // a duration of -1 sets no end.
        EmitterDefinition definition;
        int frames;
        double dt;
        std::size_t alive;
        // Says that emitting has ended, not that the flow is empty: with a duration of 0.3 s and a
        // life of 10 s it is true while 3 particles are still alive.
        bool spent;
    };
    const Case cases[] = {
        {"one birth a frame", {10, 1, -1}, 5, 0.1, 5, false},
        {"the first ones die after their life", {10, 0.5, -1}, 12, 0.1, 5, false},
        {"a fraction is carried to later frames", {2.5, 10, -1}, 10, 0.1, 2, false},
        {"the duration counts emitting time", {10, 10, 0.3}, 10, 0.1, 3, true},
        {"a duration ending mid-frame emits only its part", {10, 10, 0.25}, 2, 0.2, 2, true},
        {"nothing while the clock stands", {10, 1, -1}, 4, 0, 0, false},
    };
    for (const Case& c : cases) {
        ParticleFlow flow(c.definition);
        for (int i = 0; i < c.frames; ++i) flow.advance(c.dt, true);
        EXPECT_EQ(flow.alive(), c.alive) << c.what;
        EXPECT_EQ(flow.spent(), c.spent) << c.what;
    }
}

class ParticlesTest : public ::testing::Test {
protected:
    ParticlesTest() {
        // fog_emitter has no duration and goes on for good, levelling out at 10 * 0.5 = 5
        // particles; burst stops after 0.2 s with 20 * 0.2 = 4 born.
        data_.write("particles/fog.particle", R"({ "spaces": { "fog_space": { "emitters": {
            "fog_emitter": { "rate": 10, "life": 0.5 },
            "burst": { "rate": 20, "life": 0.2, "duration": 0.2 } } } } })");
        PlatformConfig config;
        config.data_dir = data_.path();
        config.save_dir = saves_.path();
        platform_ = std::make_unique<Platform>(config);
        platform_->log.setQuiet(true);
    }

    Object& make(const std::string& kind, Object& parent, const Table& properties) {
        return platform_->tree.create(kind, parent, properties);
    }
    // A system of fog.particle with its space under the root and an emitter of `emitter`.
    Object& fogEmitter(const std::string& emitter = "fog_emitter") {
        Object& root = platform_->tree.root();
        // The space finds its system by the name given here, while the emitter gets the space as a
        // handle. The name fog_sp lets count() reach the space as ui.fog_sp.
        make("ParticleSystem", root, {{"name", "fog"}, {"filename", "fog.particle"}});
        Object& space = make("ParticleSpace", root,
                             {{"name", "fog_sp"}, {"system", "fog"}, {"space", "fog_space"}});
        return make("ParticleEmitter", root, {{"space", Value(space.ref())}, {"emitter", emitter}});
    }
    void frames(int n, double dt = 0.1) {
        for (int i = 0; i < n; ++i) platform_->step(dt);
    }
    double count(const std::string& full_name) {
        return platform_->tree.find(full_name)->number("particle_count");
    }

    // The folders are declared before the platform so that they outlive it: members are destroyed
    // in reverse order.
    testing_support::TempDir data_;
    testing_support::TempDir saves_;
    std::unique_ptr<Platform> platform_;
};

TEST_F(ParticlesTest, AnEmitterFeedsItsSpaceUntilSwitchedOffAndTheParticlesDieAway) {
    Object& emitter = fogEmitter();
    frames(3);
    EXPECT_EQ(count("ui.fog_sp"), 3);
    EXPECT_EQ(emitter.number("particle_count"), 3);
    frames(7);
    EXPECT_EQ(count("ui.fog_sp"), 5);  // life 0.5 s at 10 a second
    setEmitterEnabled(emitter, false);
    EXPECT_EQ(emitter.get("emitting"), Value(0));
    // No births now, so each frame only takes the oldest one: 5 - 2 = 3, and three more frames
    // empty the space.
    frames(2);
    EXPECT_EQ(count("ui.fog_sp"), 3);
    frames(3);
    EXPECT_EQ(count("ui.fog_sp"), 0);
    frames(5);
    EXPECT_EQ(count("ui.fog_sp"), 0);  // nothing new while off
    // Writing the property switches emitting as setEmitterEnabled does; it takes a number, and a
    // text throws. particle_count can be read but not written.
    emitter.set("emitting", 1);
    frames(2);
    EXPECT_EQ(count("ui.fog_sp"), 2);
    EXPECT_THROW(emitter.set("emitting", "on"), ScriptError);
    EXPECT_THROW(emitter.set("particle_count", 4), ScriptError);
}

// A particle is born in its emitter's box as it stands then, in its space's frame, and stays
// there when the emitter moves on; an emitter of no size gives off over its space's box.
TEST_F(ParticlesTest, ParticlesAreBornInTheirEmittersBoxInTheFrameOfTheirSpace) {
    Object& root = platform_->tree.root();
    make("ParticleSystem", root, {{"name", "fog"}, {"filename", "fog.particle"}});
    auto& space = dynamic_cast<ParticleSpace&>(make(
        "ParticleSpace", root,
        {{"system", "fog"}, {"space", "fog_space"}, {"x", 10}, {"y", 20}, {"w", 300}, {"h", 200}}));
    Object& small = make("ParticleEmitter", root,
                         {{"space", Value(space.ref())},
                          {"emitter", "fog_emitter"},
                          {"x", 40},
                          {"y", 50},
                          {"w", 4},
                          {"h", 2}});
    // No w or h, so this one takes the space's 300 x 200 box, placed at 0,0 in the space's own
    // frame.
    make("ParticleEmitter", space, {{"space", Value(space.ref())}, {"emitter", "fog_emitter"}});
    frames(1);
    // Moved between two births: the first particle keeps 40 - 10 = 30 and 50 - 20 = 30, the second
    // gets 140 - 10 = 130.
    small.setPosition(140, 50);
    frames(1);
    const std::vector<const ParticleFlow*> flows = space.flows();
    ASSERT_EQ(flows.size(), 2u);
    ASSERT_EQ(flows[0]->particles().size(), 2u);
    const Rect first = flows[0]->particles()[0].from, second = flows[0]->particles()[1].from;
    EXPECT_EQ(std::tuple(first.x, first.y, first.w, first.h), std::tuple(30.0, 30.0, 4.0, 2.0));
    EXPECT_EQ(std::tuple(second.x, second.y), std::tuple(130.0, 30.0)) << "where it stood then";
    ASSERT_FALSE(flows[1]->particles().empty());
    const Rect whole = flows[1]->particles()[0].from;
    EXPECT_EQ(std::tuple(whole.x, whole.y, whole.w, whole.h), std::tuple(0.0, 0.0, 300.0, 200.0));
}

TEST_F(ParticlesTest, AGoneEmitterLeavesItsParticlesToDieAway) {
    Object& emitter = fogEmitter();
    frames(10);
    // 5 particles are alive here. From now on the count is asked of the space, which goes on
    // ageing them: 3 after two frames, none after five.
    emitter.destroy();
    frames(2);
    EXPECT_EQ(count("ui.fog_sp"), 3);
    frames(3);
    EXPECT_EQ(count("ui.fog_sp"), 0);
}

TEST_F(ParticlesTest, EmittersTakeTheirDefinitionAndStandStillWhenHeld) {
    Object& burst = fogEmitter("burst");
    frames(1);
    EXPECT_EQ(burst.number("particle_count"), 2);
    frames(5);
    EXPECT_EQ(burst.number("particle_count"), 0);  // 0.2 s of emitting, 0.2 s of life
    Object& held = fogEmitter();
    // Held before its first frame, so nothing is born; later the emitter is enabled but its space
    // is not, and that alone stops the births too.
    held.set("enabled", false);
    frames(3);
    EXPECT_EQ(held.number("particle_count"), 0);
    held.set("enabled", true);
    platform_->tree.find("ui.fog_sp")->set("enabled", false);  // the space holds still
    frames(3);
    EXPECT_EQ(held.number("particle_count"), 0);
}

TEST_F(ParticlesTest, BindingsGoByHandleOrByNameAndMissOnNothing) {
    Object& root = platform_->tree.root();
    Object& system = make("ParticleSystem", root, {{"name", "sys"}, {"filename", "fog.particle"}});
    struct Case {
        const char* what;
        Value system;
        double rate_per_frame;  // after one frame of 0.1 s
    };
    const Case cases[] = {
        {"a handle", Value(system.ref()), 2},  // burst: 20 a second
        {"a name in the namespace", "sys", 2},
        {"a full name", "ui.sys", 2},
        {"no such system: the defaults", "nowhere", 1},
    };
    for (const Case& c : cases) {
        Object& space = make("ParticleSpace", root, {{"system", c.system}, {"space", "fog_space"}});
        Object& emitter =
            make("ParticleEmitter", root, {{"space", space.name()}, {"emitter", "burst"}});
        frames(1);
        EXPECT_EQ(emitter.number("particle_count"), c.rate_per_frame) << c.what;
        space.destroy();
        emitter.destroy();
    }
    // An unknown space differs from an unknown system: there are no defaults to fall back on, and
    // nothing is born.
    Object& loose = make("ParticleEmitter", root, {{"space", "none"}, {"emitter", "burst"}});
    frames(2);
    EXPECT_EQ(loose.number("particle_count"), 0);
}

TEST_F(ParticlesTest, AnEffectExpiresOnceWhenItsEmittingEndsAndItsLastParticleWent) {
    data_.write(
        "particles/puff.particle",
        R"({ "spaces": { "s": { "emitters": { "e": { "rate": 10, "life": 0.3, "duration": 0.2 } } } } })");
    // 10 a second for 0.2 s makes 2 particles with a life of 0.3 s. After 4 frames emitting is
    // over but one is alive, so the event waits; it comes with frame 5, when that one dies.
    Object& effect = make("Particle", platform_->tree.root(), {{"filename", "puff.particle"}});
    int expired = 0;
    effect.bind("ParticleSystemExpired", [&](Object&, const Args&) { ++expired; });
    frames(2);
    EXPECT_EQ(effect.number("particle_count"), 2);
    frames(2);
    EXPECT_EQ(effect.number("particle_count"), 1);
    EXPECT_EQ(expired, 0);
    frames(1);
    EXPECT_EQ(effect.number("particle_count"), 0);
    EXPECT_EQ(expired, 1);
    frames(5);
    EXPECT_EQ(expired, 1);

    // This file holds both emitters: burst ends by itself, fog_emitter does not, and one endless
    // emitter is enough to keep the effect from expiring. The counter is shared with the first
    // effect, so 2 means once for each.
    Object& endless = make("Particle", platform_->tree.root(), {{"filename", "fog.particle"}});
    endless.bind("ParticleSystemExpired", [&](Object&, const Args&) { ++expired; });
    frames(10);
    EXPECT_EQ(expired, 1);  // its fog emitter never ends
    setEmitterEnabled(endless, false);
    frames(5);
    EXPECT_EQ(expired, 2);
}

TEST_F(ParticlesTest, ABadOrMissingFileIsReportedAndTheEffectRunsOnDefaults) {
    struct Case {
        const char* what;
        const char* file;
        const char* contents;  // null: no file
        // A part of the expected log line. The log is not cleared between the cases, so these
        // texts have to differ from one another.
        const char* logged;
    };
    const Case cases[] = {
        {"not JSON", "bad.particle", "{ spaces", "bad.particle:1: invalid JSON"},
        {"a life of 0", "dead.particle",
         R"({ "spaces": { "s": { "emitters": { "e": { "life": 0 } } } } })",
         "/spaces/s/emitters/e/life: expected seconds > 0"},
        {"emitters not by name", "list.particle", R"({ "spaces": { "s": { "emitters": [] } } })",
         "/spaces/s/emitters: expected an object by name"},
        {"a colour that is none", "tint.particle",
         R"({ "spaces": { "s": { "emitters": { "e": { "color": "orange" } } } } })",
         "/spaces/s/emitters/e/color: expected RRGGBB or RRGGBBAA"},
        {"a size of 0", "dot.particle",
         R"({ "spaces": { "s": { "emitters": { "e": { "size": 0 } } } } })",
         "/spaces/s/emitters/e/size: expected units > 0"},
        {"an image that is no text", "pic.particle",
         R"({ "spaces": { "s": { "emitters": { "e": { "image": 3 } } } } })",
         "/spaces/s/emitters/e/image: expected a text"},
        {"missing", "gone.particle", nullptr, "particle file particles/gone.particle not found"},
        {"leaving the data folder", "../../up.particle", nullptr, "path leaves the data folder"},
    };
    for (const Case& c : cases) {
        if (c.contents) data_.write(std::string("particles/") + c.file, c.contents);
        Object& effect = make("Particle", platform_->tree.root(), {{"filename", c.file}});
        frames(1);
        EXPECT_TRUE(platform_->log.contains(c.logged)) << c.what;
        EXPECT_EQ(effect.number("particle_count"), 1) << c.what;  // 10 a second
        effect.destroy();
    }
}

}  // namespace
}  // namespace platform
