/*
 * Tests video objects on a simulated clock: time passes only when a test steps the platform, so
 * positions and end events can be checked to the exact step. The fixture writes a data folder,
 * builds a platform over it and creates clips in its scene. Most clips exist only as lengths in
 * the manifest, which is enough for timing, pausing, looping, seeking and sound. Tests of the
 * pictures write encoded files, whole or damaged, into the same folder and look at the frame the
 * object holds.
 */
#include "platform/video_object.h"

#include <gtest/gtest.h>

#include "platform/error.h"
#include "platform/platform.h"
#include "platform/sounds.h"
#include "support/sim_clock.h"
#include "support/temp_dir.h"
#include "support/theora_writer.h"

namespace {

using platform::Table;
using testing_support::advance;

// A platform over a data folder with a manifest: the clip "chapters/c/video/walk" (2 s),
// the shared "chapters/common/video/fire" (1 s), the sound "voice_hi" (1.5 s); an empty
// clip file "chapters/c/video/broken.ogv".
class VideoTest : public ::testing::Test {
protected:
    // The folder is filled by config() while the platform is being initialised, so the manifest is
    // already in place when the platform receives its configuration.
    VideoTest() : platform_(config()) {
        platform_.log.setQuiet(true);
        // This namespace is what makes a bare clip name such as "walk" mean the one under
        // chapters/c/video.
        platform_.tree.sceneRoot().setNamespace("c");
    }
    platform::PlatformConfig config() {
        // Clips are listed by path without extension, with their lengths in seconds. No file is
        // written for them, so they can play but have no picture to check.
        dir_.write("data/media.json",
                   R"({ "videos": { "chapters/c/video/walk": 2, "chapters/common/video/fire": 1,
                                    "ui/video/logo": 3 },
                        "sounds": { "voice_hi": 1.5 } })");
        dir_.write("data/chapters/c/video/broken.ogv", "");
        platform::PlatformConfig c;
        c.data_dir = dir_.path() / "data";
        c.save_dir = dir_.path() / "saves";
        return c;
    }
    platform::VideoObject& video(Table props, platform::Object* parent = nullptr) {
        platform::Object& o = platform_.tree.create(
            "VideoObject", parent ? *parent : platform_.tree.sceneRoot(), props);
        // The reference form of the cast throws if the tree made an object of another type, so a
        // test stops here and does not go on with a wrong object.
        return dynamic_cast<platform::VideoObject&>(o);
    }

    // Members are built in this order and destroyed in reverse: config() writes into the folder
    // while the platform is being built, and the folder outlasts the platform. Swapping the two
    // would use the folder before it exists.
    testing_support::TempDir dir_;
    platform::Platform platform_;
};

TEST_F(VideoTest, ClipNamesResolveInTheirFolderAndNeverLeaveTheData) {
    struct Case {
        std::string ns, clip, path;
    };
    // Names are relative to the video folder of the namespace, which is ui/video for "ui" and lies
    // under chapters for the others. Four steps up from chapters/c/video reach the parent of the
    // data folder, so a path is accepted there only if it comes back in through "data"; "ui" lies
    // one level less deep and needs three. Paths that end up outside give an empty text.
    const std::vector<Case> cases{
        {"chapter3", "PrisonCell/alan", "chapters/chapter3/video/PrisonCell/alan"},
        {"c", "../video/dlg/video_intro", "chapters/c/video/dlg/video_intro"},
        {"c", "../../../../data/chapters/common/video/fire", "chapters/common/video/fire"},
        {"ui", "../../../data/chapters/common/video/fire", "chapters/common/video/fire"},
        {"ui", "logo", "ui/video/logo"},
        {"c", "../../../../../etc/passwd", ""},
        {"c", "../../../../etc", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::VideoObject::clipPath(c.ns, c.clip), c.path) << c.ns << " " << c.clip;
}

TEST_F(VideoTest, AClipPlaysOnTheClockAndRaisesPlaybackDoneOnce) {
    platform::VideoObject& v = video(Table{{"video_clip_name", "walk"}});
    int done = 0;
    v.bind("PlaybackDone", [&](platform::Object&, const platform::Args&) { ++done; });
    ASSERT_TRUE(v.loaded());
    EXPECT_EQ(v.get("duration").asNumber(), 2);
    advance(platform_, 1, 0.1);
    EXPECT_NEAR(v.position(), 1, 1e-9);
    EXPECT_EQ(v.text("playback_state"), "playing");
    v.set("paused", true);
    advance(platform_, 5, 0.1);
    EXPECT_EQ(done, 0) << "a paused clip stands still";
    // Playing lifts the pause that was set through the property. One second of the clip is left,
    // so 1.5 seconds carry it past the end.
    v.play();
    advance(platform_, 1.5, 0.1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(v.text("playback_state"), "done");
    // More time after the end must not raise the event again.
    advance(platform_, 3, 0.1);
    EXPECT_EQ(done, 1);
}

TEST_F(VideoTest, LoopingAndSpeedAndThePlatformPause) {
    platform::VideoObject& loop = video(Table{{"video_clip_name", "walk"}, {"looping", 1}});
    platform::VideoObject& fast = video(Table{{"video_clip_name", "walk"}, {"speed", 2}});
    int done = 0;
    loop.bind("PlaybackDone", [&](platform::Object&, const platform::Args&) { ++done; });
    // The held clip is not paused itself; it stands still because of the parent it is created
    // under.
    platform::Object& holder = platform_.tree.create("PausableObject", platform_.tree.sceneRoot());
    platform::VideoObject& held = video(Table{{"video_clip_name", "walk"}}, &holder);
    holder.set("paused", true);
    // At speed 2, half a second of clock time moves the fast clip by 1 second.
    advance(platform_, 0.5, 0.1);
    EXPECT_NEAR(fast.position(), 1, 1e-9);
    EXPECT_EQ(held.position(), 0) << "inside a paused pausable object";
    // In total 2.5 seconds have passed: the looping clip has wrapped once at 2 and stands at 0.5
    // without raising its end event, while the fast one reached its end after 1 second.
    advance(platform_, 2, 0.1);
    EXPECT_NEAR(loop.position(), 0.5, 1e-9);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(fast.done());
}

// A seek moves the clip and it plays on from there: a looping clip within its pass, any
// other within its length; a bad position changes nothing.
// The alpha pause threshold: held below it (a clip made unseen waits for its fade-in),
// playing at it, so one faded down to alpha 1 plays unseen to its end; a clip without a
// threshold plays at any alpha.
TEST_F(VideoTest, AClipWithAnAlphaPauseThresholdHoldsWhileItsAlphaIsBelowIt) {
    struct Case {
        const char* what;
        double threshold;  // < 0: none given
        double alpha;
        double position_after_1s;
    };
    const std::vector<Case> cases{
        {"below the threshold", 1, 0, 0},      {"just below", 128, 127, 0},
        {"at the threshold", 1, 1, 1},         {"above it", 1, 255, 1},
        {"no threshold at alpha 0", -1, 0, 1},
    };
    for (const Case& c : cases) {
        Table props{{"video_clip_name", "walk"}, {"alpha", c.alpha}};
        // The -1 is a marker of this test and is not passed on: the property is left out, which is
        // a different case from any number given.
        if (c.threshold >= 0) props.set("alpha_pause_threshold", c.threshold);
        platform::VideoObject& v = video(props);
        advance(platform_, 1, 0.1);
        EXPECT_NEAR(v.position(), c.position_after_1s, 1e-9) << c.what;
        v.destroy();
    }

    platform::VideoObject& v =
        video(Table{{"video_clip_name", "walk"}, {"alpha", 0}, {"alpha_pause_threshold", 1}});
    int done = 0;
    v.bind("PlaybackDone", [&](platform::Object&, const platform::Args&) { ++done; });
    // Three seconds are longer than the clip, so the event would have come if the clip were not
    // held. The state still reads "playing", so it does not tell a held clip from a running one.
    advance(platform_, 3, 0.1);
    EXPECT_EQ(done, 0) << "held unseen for as long as the alpha stays below";
    EXPECT_EQ(v.text("playback_state"), "playing");
    v.setAlpha(255);
    advance(platform_, 1, 0.1);
    EXPECT_NEAR(v.position(), 1, 1e-9) << "raised, it plays on from where it was held";
    // An alpha equal to the threshold is not below it, so the clip runs. It stands at 1 of 2
    // seconds, and 1.5 more reach the end.
    v.setAlpha(1);
    advance(platform_, 1.5, 0.1);
    EXPECT_EQ(done, 1) << "faded to the threshold it plays to its end and says so";
}

TEST_F(VideoTest, SettingThePositionSeeksTheClip) {
    struct Case {
        bool looping;
        double to, at;
    };
    // Without looping a position is limited to the clip, so -1 becomes 0 and 9 becomes 2. With
    // looping it wraps by the length of 2: 2.5 gives 0.5 and -0.5 gives 1.5.
    const std::vector<Case> cases{
        {false, 1.25, 1.25}, {false, -1, 0}, {false, 9, 2}, {true, 2.5, 0.5}, {true, -0.5, 1.5},
    };
    for (const Case& c : cases) {
        platform::VideoObject& v =
            video(Table{{"video_clip_name", "walk"}, {"looping", c.looping ? 1 : 0}});
        v.set("position", c.to);
        EXPECT_NEAR(v.position(), c.at, 1e-9) << c.looping << " " << c.to;
        // A text is refused with an exception and not read as 0, which would have rewound the
        // clip.
        EXPECT_THROW(v.set("position", "soon"), platform::ScriptError);
        EXPECT_NEAR(v.position(), c.at, 1e-9) << "after a bad position";
    }
    platform::VideoObject& v = video(Table{{"video_clip_name", "walk"}});
    v.set("position", 1.5);
    int done = 0;
    v.bind("PlaybackDone", [&](platform::Object&, const platform::Args&) { ++done; });
    advance(platform_, 0.6, 0.1);
    EXPECT_EQ(done, 1) << "the clip ends half a second after a seek to 1.5 of 2";
}

TEST_F(VideoTest, AClipThatDoesNotLoadStaysAStillStandIn) {
    // The four names fail in different ways: an empty file, no file at all, a path out of the data
    // folder and no name given.
    for (const char* clip : {"broken", "missing", "../../../../../x", ""}) {
        platform::VideoObject& v = video(Table{{"video_clip_name", clip}, {"duration", 3}});
        EXPECT_FALSE(v.loaded()) << clip;
        EXPECT_EQ(v.number("duration"), 3) << "kept as given";
        // With no clip to drive it, the state is simply what was last written.
        v.set("playback_state", "playing");
        EXPECT_EQ(v.text("playback_state"), "playing");
    }
    EXPECT_TRUE(platform_.media.videoExists("chapters/c/video/broken")) << "the file is there";
}

// A clip of 10 frames a second: half a second of red, of green, then of blue.
std::string colourClip() {
    using testing_support::Rgb;
    std::vector<Rgb> frames;
    // Five frames of each colour make 15, which at 10 a second last 1.5 seconds.
    for (Rgb c : {Rgb{220, 30, 30}, Rgb{30, 200, 60}, Rgb{40, 60, 220}})
        frames.insert(frames.end(), 5, c);
    return testing_support::theoraClip(frames, 64, 48, 10);
}

::testing::AssertionResult shows(const platform::VideoFrame* frame, int r, int g, int b) {
    if (!frame) return ::testing::AssertionFailure() << "no picture";
    // Picks the centre pixel from rows of w pixels with four bytes each. For 64 by 48 that is (24
    // * 64 + 32) * 4 = byte 6272.
    const std::uint8_t* p = &frame->rgba[(frame->h / 2 * frame->w + frame->w / 2) * 4];
    // Theora is lossy and stores colours in another form than RGB, so a channel may be off by up
    // to 8 levels.
    if (std::abs(p[0] - r) > 8 || std::abs(p[1] - g) > 8 || std::abs(p[2] - b) > 8)
        return ::testing::AssertionFailure()
               << "shows " << int(p[0]) << "," << int(p[1]) << "," << int(p[2]);
    return ::testing::AssertionSuccess();
}

TEST_F(VideoTest, ATheoraClipShowsThePictureOfItsPositionForItsOwnDuration) {
    // This clip is not in the manifest, so its length has to come from the file itself.
    dir_.write("data/chapters/c/video/colours.ogv", colourClip());
    platform::VideoObject& v = video(Table{{"video_clip_name", "colours"}});
    platform::VideoObject& loop = video(Table{{"video_clip_name", "colours"}, {"looping", 1}});
    int done = 0;
    v.bind("PlaybackDone", [&](platform::Object&, const platform::Args&) { ++done; });
    ASSERT_TRUE(v.loaded());
    EXPECT_NEAR(v.duration(), 1.5, 1e-9) << "the file's own, not the default";
    EXPECT_EQ(v.frame()->w, 64);
    EXPECT_EQ(v.frame()->h, 48);
    struct Case {
        double at;
        int r, g, b;
    };
    // The times fall between frame borders: at 10 frames a second 0.45 is in frame 4, the last red
    // one, 0.65 in frame 6 and 1.45 in frame 14, the last of all. Rounding in the summed steps
    // therefore cannot tip a check into the next frame.
    const Case cases[] = {{0.05, 220, 30, 30},
                          {0.45, 220, 30, 30},
                          {0.65, 30, 200, 60},
                          {1.25, 40, 60, 220},
                          {1.45, 40, 60, 220}};
    double now = 0;
    for (const Case& c : cases) {
        // The helper takes a span and not a moment, so the time already reached is subtracted.
        advance(platform_, c.at - now, 0.05);
        now = c.at;
        EXPECT_NEAR(v.position(), c.at, 1e-9);
        EXPECT_TRUE(shows(v.frame(), c.r, c.g, c.b)) << c.at;
        EXPECT_TRUE(shows(loop.frame(), c.r, c.g, c.b)) << c.at;
    }
    // This goes from 1.45 to 1.55, just past the end at 1.5.
    advance(platform_, 0.1, 0.05);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(shows(v.frame(), 40, 60, 220)) << "the last picture stays";
    // The clock is now at 1.65, and 1.65 - 1.5 leaves the looping clip at 0.15, back in the red.
    advance(platform_, 0.1, 0.05);
    EXPECT_NEAR(loop.position(), 0.15, 1e-9);
    EXPECT_TRUE(shows(loop.frame(), 220, 30, 30)) << "a looping clip starts its pictures again";
}

TEST_F(VideoTest, AFileThatDoesNotDecodeIsLoggedAndEndsAtOnce) {
    std::string clip = colourClip();
    struct Case {
        const char* name;
        std::string bytes;
    };
    // One file is no video at all, one stops early, and one begins like the real clip but goes on
    // with zero bytes.
    const Case cases[] = {{"noise", std::string(3000, 'x')},
                          {"cut", clip.substr(0, 120)},
                          {"headless", clip.substr(0, 58) + std::string(400, '\0')}};
    for (const Case& c : cases) {
        std::filesystem::path file =
            dir_.write("data/chapters/c/video/" + std::string(c.name) + ".ogv", c.bytes);
        // Emptied for each case, so a message from an earlier one cannot satisfy the check below.
        platform_.log.clearRecent();
        platform::VideoObject& v = video(Table{{"video_clip_name", c.name}, {"looping", 1}});
        int done = 0;
        v.bind("PlaybackDone", [&](platform::Object&, const platform::Args&) { ++done; });
        EXPECT_TRUE(platform_.log.contains(file.lexically_normal().string() +
                                           ": the video cannot be decoded"))
            << c.name;
        // Such a clip counts as loaded although it has no picture, unlike the empty file in the
        // test above. Code that draws it has to check the frame for null.
        EXPECT_TRUE(v.loaded()) << c.name;
        EXPECT_EQ(v.frame(), nullptr) << c.name;
        // A single step ends the clip even though looping is set, so whatever waits for
        // PlaybackDone is not left waiting. The event comes with the step and not during creation,
        // which leaves time to bind a handler.
        platform_.step(1.0 / 60);
        EXPECT_EQ(done, 1) << c.name;
        EXPECT_TRUE(v.done()) << c.name;
    }
}

TEST_F(VideoTest, TheSoundTrackPlaysWithTheClipAndStopsWithIt) {
    platform::VideoObject& v =
        video(Table{{"video_clip_name", "walk"}, {"sound_name", "voice_hi"}});
    EXPECT_TRUE(platform_.sounds.isPlaying("voice_hi"));
    v.pause();
    // Twice the 1.5 seconds of the sound pass, so it would have ended if it were not held along
    // with the clip.
    advance(platform_, 3, 0.1);
    EXPECT_TRUE(platform_.sounds.isPlaying("voice_hi")) << "paused with the clip";
    v.destroy();
    // A step of zero length moves no time, so the sound is gone because its clip was destroyed and
    // not because it ran out.
    platform_.step(0);
    EXPECT_FALSE(platform_.sounds.isPlaying("voice_hi"));
}

TEST_F(VideoTest, SoundsPlayForTheirDurationAndLoopSoundsOncePerDelay) {
    platform::Sounds& s = platform_.sounds;
    EXPECT_TRUE(s.exists("voice_hi"));
    EXPECT_FALSE(s.exists("voice_nobody"));
    EXPECT_EQ(s.duration("voice_hi"), 1.5);
    platform::Sounds::Channel c = s.play("voice_hi");
    advance(platform_, 1.4, 0.1);
    EXPECT_TRUE(s.isPlaying(c));
    // This brings the total to 1.6 seconds, past the sound's 1.5.
    advance(platform_, 0.2, 0.1);
    EXPECT_FALSE(s.isPlaying(c));
    // The delay is the largest unsigned 32-bit number. Cut to a signed or smaller type it could
    // turn negative or short, and the sound would repeat within the 10 seconds below.
    platform_.tree.create("LoopSound", platform_.tree.sceneRoot(),
                          Table{{"sound", "voice_hi"}, {"loopDelay", 4294967295.0}});
    advance(platform_, 10, 0.1);
    // The count covers the direct play earlier in this test as well, which leaves one for the loop
    // sound.
    EXPECT_EQ(s.count("voice_hi"), 2u) << "the loop sound played once";
}

}  // namespace
