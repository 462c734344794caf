// Videos and particles drawn on an off-screen surface (one unit a pixel), their pixels
// probed where a fault would show.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "platform/particles.h"
#include "platform/platform.h"
#include "platform/sdl/sdl_display.h"
#include "platform/video_object.h"
#include "support/sim_clock.h"
#include "support/temp_dir.h"
#include "support/theora_writer.h"

namespace platform::sdl {
namespace {

using testing_support::Rgb;

// Runs a platform without a window over a temporary data folder, advances simulated time in steps
// and probes pixels of captured frames. Each test writes its clip or particle description first,
// then creates the objects that name it, advances the clock and captures. Video pixels are
// compared with a colour per channel, the tolerance included and alpha ignored, since encoding
// shifts colours a little. Particle pixels are sorted by hue and counted inside and outside a box,
// because fading changes their brightness.
bool near(Color c, Rgb e, int tolerance) {
    return std::abs(c.r - e.r) <= tolerance && std::abs(c.g - e.g) <= tolerance &&
           std::abs(c.b - e.b) <= tolerance;
}

// The members are public because the builders in the particle test reach them through a
// MediaDrawingTest reference, which protected access from the derived test class would not allow.
class MediaDrawingTest : public ::testing::Test {
public:
    MediaDrawingTest() {
        PlatformConfig config;
        config.data_dir = dir_.path() / "data";
        config.save_dir = dir_.path() / "saves";
        config.window_w = 200;
        config.window_h = 100;
        std::filesystem::create_directories(config.data_dir);
        data_ = config.data_dir;
        platform_ = std::make_unique<Platform>(config);
        platform_->log.setQuiet(true);
        platform_->start();
        // With the viewport hidden, what a capture shows besides black comes from the objects a
        // test adds.
        platform_->tree.viewport().set("visible", false);
        DisplayOptions options;
        options.window = false;
        display_ = SdlDisplay::openSurface(*platform_, options);
    }
    ~MediaDrawingTest() override {
        // The display was opened on the platform, so it is closed while the platform still exists.
        display_.reset();
        platform_.reset();
    }

    // Hangs the new object directly under the root; the tree owns it, and the reference lasts only
    // until the object is destroyed.
    Object& add(const std::string& kind, const Table& properties) {
        Object& o = platform_->tree.create(kind, platform_->tree.root(), properties);
        return o;
    }
    void write(const std::string& relative, const std::string& bytes) {
        dir_.write("data/" + relative, bytes);
    }

    // Declared first and so destroyed last: the folder outlives the platform that was given its
    // paths.
    testing_support::TempDir dir_;
    std::filesystem::path data_;
    std::unique_ptr<Platform> platform_;
    std::unique_ptr<SdlDisplay> display_;
};

// A clip encoded here plays through the platform: each drawn frame shows the colour of the
// clip's position in the video's box, and the clip ends with its last picture.
TEST_F(MediaDrawingTest, AVideoShowsThePictureOfItsPositionInItsBox) {
    const Rgb red{220, 30, 30}, green{30, 200, 60}, blue{40, 60, 220};
    std::vector<Rgb> frames;
    // Four frames of a colour at 8 a second last half a second: red to 0.5 s, green to 1.0 s, blue
    // to 1.5 s.
    for (Rgb c : {red, green, blue}) frames.insert(frames.end(), 4, c);
    write("ui/video/colours.ogv", testing_support::theoraClip(frames, 32, 32, 8));  // 1.5 s
    // The video names its clip as plain "colours"; the root's namespace supplies the ui of the
    // path written above.
    platform_->tree.root().setNamespace("ui");
    // Casting to a reference throws if the tree made some other type, so the test stops here and
    // not at a later use.
    auto& video = dynamic_cast<VideoObject&>(
        add("VideoObject",
            Table{{"video_clip_name", "colours"}, {"x", 40}, {"y", 20}, {"w", 100}, {"h", 60}}));
    int done = 0;
    video.bind("PlaybackDone", [&](Object&, const Args&) { ++done; });
    struct Case {
        double at;
        Rgb colour;
    };
    // At 8 frames a second 0.6 s falls in frame 4, the first green one, 1.1 s in frame 8, the
    // first blue one, and 1.4 s in frame 11, the last.
    const Case cases[] = {{0.1, red}, {0.6, green}, {1.1, blue}, {1.4, blue}};
    double now = 0;
    for (const Case& c : cases) {
        // Times in the table are counted from the start, so only the difference is advanced: 0.1,
        // 0.5, 0.5, then 0.3 s. The small tolerance on the position allows for summing steps of
        // 0.05.
        testing_support::advance(*platform_, c.at - now, 0.05);
        now = c.at;
        EXPECT_NEAR(video.get("position").asNumber(), c.at, 1e-6);
        Capture shot = display_->capture();
        // The box spans 40 to 140 across and 20 to 80 down, so these are its centre and points
        // five pixels in from two opposite corners. A picture left at its own 32 by 32 would miss
        // the last two.
        for (auto [x, y] : {std::pair{45, 25}, {90, 50}, {135, 75}})
            EXPECT_TRUE(near(shot.at(x, y), c.colour, 10))
                << c.at << " s at " << x << "," << y << ": " << int(shot.at(x, y).r) << ","
                << int(shot.at(x, y).g) << "," << int(shot.at(x, y).b);
        EXPECT_TRUE(near(shot.at(20, 50), {0, 0, 0}, 0)) << "nothing beyond the box";
        EXPECT_EQ(done, 0);
    }
    // This brings the clock to 1.6 s, past the clip's 1.5 s, and the handler must have run exactly
    // once.
    testing_support::advance(*platform_, 0.2, 0.05);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(video.text("playback_state"), "done");
    EXPECT_TRUE(near(display_->capture().at(90, 50), blue, 10)) << "the last picture stays";
}

// Particles fade towards the black behind them as they age: their hue is what is seen.
bool orangeish(Color c) {
    // Ratios between channels survive fading towards black. FF8000 at half strength is 128, 64, 0
    // and still passes: 0 < 128, and 256 lies between 128 and 384. Pixels with red at 24 or below
    // are too dark to count.
    return c.r > 24 && c.b * 4 < c.r && c.g * 4 > c.r && c.g * 4 < c.r * 3;
}
bool skyish(Color c) {
    // 00C0FF has 192 x 4 = 768 against 255 x 2 = 510. Its red of 0 fails the orange test, just as
    // the orange's blue of 0 fails this one, so neither pure colour is counted as the other.
    return c.b > 24 && c.r * 4 < c.b && c.g * 4 > c.b * 2;
}

// How many pixels of a capture are of a hue, inside and outside a box.
struct Count {
    int inside = 0, outside = 0;
};
// The box includes its left and top edges and excludes its right and bottom ones; pixels of
// another hue are in neither count.
Count countOf(const Capture& shot, bool (*hue)(Color), Rect box) {
    Count count;
    for (int y = 0; y < shot.h; ++y)
        for (int x = 0; x < shot.w; ++x) {
            if (!hue(shot.at(x, y))) continue;
            bool in = x >= box.x && x < box.x + box.w && y >= box.y && y < box.y + box.h;
            ++(in ? count.inside : count.outside);
        }
    return count;
}

// Particles of still emitters (speed 0) stay where they were born, inside their box, as
// squares of their colour; a moving one leaves the box; switched off they die away.
TEST_F(MediaDrawingTest, ParticlesAreDrawnInTheirBoxUntilTheyDie) {
    write("particles/sparks.particle", R"({ "spaces": { "sparks_space": { "emitters": {
        "still": { "rate": 60, "life": 1, "speed": 0, "size": 4, "color": "FF8000" },
        "drifting": { "rate": 60, "life": 1, "speed": 200, "size": 4, "color": "00C0FF" } } } } })");
    const Rect box{50, 30, 100, 40};
    // Particles are 4 across and centred on their place of birth, so one born on the edge reaches
    // 2 pixels out: the box becomes 48, 28, 104, 44.
    const Rect grown{box.x - 2, box.y - 2, box.w + 4, box.h + 4};  // half a particle more
    struct Case {
        const char* what;
        std::function<Object&(MediaDrawingTest&)> build;
    };
    // The same description is shown through one object and through a tree assembled by hand; the
    // checks below must hold for both.
    const Case cases[] = {
        {"an effect",
         [&](MediaDrawingTest& t) -> Object& {
             return t.add("Particle", Table{{"filename", "sparks.particle"},
                                            {"x", box.x},
                                            {"y", box.y},
                                            {"w", box.w},
                                            {"h", box.h}});
         }},
        {"a system, its space and emitters",
         [&](MediaDrawingTest& t) -> Object& {
             Object& system = t.add("ParticleSystem",
                                    Table{{"name", "sparks"}, {"filename", "sparks.particle"}});
             Object& space = t.platform_->tree.create("ParticleSpace", system,
                                                      Table{{"space", "sparks_space"},
                                                            {"system", "sparks"},
                                                            {"x", box.x},
                                                            {"y", box.y},
                                                            {"w", box.w},
                                                            {"h", box.h}});
             // The emitters name their space by reference and take their settings from the
             // description by name.
             for (const char* e : {"still", "drifting"})
                 t.platform_->tree.create("ParticleEmitter", space,
                                          Table{{"emitter", e}, {"space", space.ref()}});
             return space;
         }},
    };
    for (const Case& c : cases) {
        // Removes the previous case's objects, whose pixels would otherwise be counted in this
        // one.
        platform_->tree.root().destroyChildren();
        Object& particles = c.build(*this);
        // Half a second at 60 a second bears about 30 particles per emitter, of 16 pixels each, so
        // more than 100 orange pixels remain even with many overlaps. A drifting particle covers
        // up to 100 pixels in that time, far more than the box's height of 40.
        testing_support::advance(*platform_, 0.5);
        Capture shot = display_->capture();
        Count still = countOf(shot, orangeish, grown), drifting = countOf(shot, skyish, grown);
        EXPECT_GT(still.inside, 100) << c.what;
        EXPECT_EQ(still.outside, 0) << c.what;
        EXPECT_GT(drifting.outside, 0) << c.what;
        // Emitters may be children of the built object or the object itself, so both are switched
        // off.
        for (Object* o : particles.childrenInDrawOrder()) setEmitterEnabled(*o, false);
        setEmitterEnabled(particles, false);
        // Longer than the life of 1 s, so even a particle born just before the switch is gone.
        testing_support::advance(*platform_, 1.1);
        shot = display_->capture();
        EXPECT_EQ(countOf(shot, orangeish, grown).inside, 0) << c.what << ": died away";
    }
}

// A space of no size at the corner, fed by a small emitter that moves on: its particles
// are born where the emitter stood, leaving a trail behind it, and none at the corner.
TEST_F(MediaDrawingTest, AnEmittersParticlesAreBornWhereItStandsInItsSpace) {
    // A life of 2 s keeps the particles of the first place alive through the 0.6 s the test runs.
    write("particles/trail.particle", R"({ "spaces": { "trail_space": { "emitters": {
        "still": { "rate": 60, "life": 2, "speed": 0, "size": 4, "color": "FF8000" } } } } })");
    Object& system =
        add("ParticleSystem", Table{{"name", "trail"}, {"filename", "trail.particle"}});
    Object& space = add("ParticleSpace", Table{{"space", "trail_space"}, {"system", system.ref()}});
    // The emitter is a child of the root and belongs to the space only through its reference, and
    // its position is what must decide where particles are born.
    Object& emitter = add("ParticleEmitter", Table{{"emitter", "still"},
                                                   {"space", space.ref()},
                                                   {"x", 40},
                                                   {"y", 50},
                                                   {"w", 1},
                                                   {"h", 1}});
    testing_support::advance(*platform_, 0.3);
    // Moved between two equal spells of about 18 births each, so both places should show
    // particles.
    emitter.setPosition(150, 50);
    testing_support::advance(*platform_, 0.3);
    Capture shot = display_->capture();
    EXPECT_EQ(countOf(shot, orangeish, {0, 0, 20, 20}).inside, 0) << "nothing at the corner";
    // Squares of 4 around a birth near 40, 50 reach about 38 to 43 across, which this 9 by 9 box
    // holds with room to spare.
    EXPECT_GT(countOf(shot, orangeish, {36, 46, 9, 9}).inside, 4) << "where it stood first";
    EXPECT_GT(countOf(shot, orangeish, {146, 46, 9, 9}).inside, 4) << "where it stands now";
}

}  // namespace
}  // namespace platform::sdl
