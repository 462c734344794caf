#include "platform/video_object.h"

#include <gtest/gtest.h>

#include "platform/platform.h"
#include "platform/sounds.h"
#include "support/sim_clock.h"
#include "support/temp_dir.h"

namespace {

using platform::Table;
using testing_support::advance;

// A platform over a data folder with a manifest: the clip "chapters/c/video/walk" (2 s),
// the shared "chapters/common/video/fire" (1 s), the sound "voice_hi" (1.5 s); an empty
// clip file "chapters/c/video/broken.ogv".
class VideoTest : public ::testing::Test {
protected:
    VideoTest() : platform_(config()) {
        platform_.log.setQuiet(true);
        platform_.tree.sceneRoot().setNamespace("c");
    }
    platform::PlatformConfig config() {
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
        return dynamic_cast<platform::VideoObject&>(o);
    }

    testing_support::TempDir dir_;
    platform::Platform platform_;
};

TEST_F(VideoTest, ClipNamesResolveInTheirFolderAndNeverLeaveTheData) {
    struct Case {
        std::string ns, clip, path;
    };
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
    v.play();
    advance(platform_, 1.5, 0.1);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(v.text("playback_state"), "done");
    advance(platform_, 3, 0.1);
    EXPECT_EQ(done, 1);
}

TEST_F(VideoTest, LoopingAndSpeedAndThePlatformPause) {
    platform::VideoObject& loop = video(Table{{"video_clip_name", "walk"}, {"looping", 1}});
    platform::VideoObject& fast = video(Table{{"video_clip_name", "walk"}, {"speed", 2}});
    int done = 0;
    loop.bind("PlaybackDone", [&](platform::Object&, const platform::Args&) { ++done; });
    platform::Object& holder = platform_.tree.create("PausableObject", platform_.tree.sceneRoot());
    platform::VideoObject& held = video(Table{{"video_clip_name", "walk"}}, &holder);
    holder.set("paused", true);
    advance(platform_, 0.5, 0.1);
    EXPECT_NEAR(fast.position(), 1, 1e-9);
    EXPECT_EQ(held.position(), 0) << "inside a paused pausable object";
    advance(platform_, 2, 0.1);
    EXPECT_NEAR(loop.position(), 0.5, 1e-9);
    EXPECT_EQ(done, 0);
    EXPECT_TRUE(fast.done());
}

TEST_F(VideoTest, AClipThatDoesNotLoadStaysAStillStandIn) {
    for (const char* clip : {"broken", "missing", "../../../../../x", ""}) {
        platform::VideoObject& v = video(Table{{"video_clip_name", clip}, {"duration", 3}});
        EXPECT_FALSE(v.loaded()) << clip;
        EXPECT_EQ(v.number("duration"), 3) << "kept as given";
        v.set("playback_state", "playing");
        EXPECT_EQ(v.text("playback_state"), "playing");
    }
    EXPECT_TRUE(platform_.media.videoExists("chapters/c/video/broken")) << "the file is there";
}

TEST_F(VideoTest, TheSoundTrackPlaysWithTheClipAndStopsWithIt) {
    platform::VideoObject& v =
        video(Table{{"video_clip_name", "walk"}, {"sound_name", "voice_hi"}});
    EXPECT_TRUE(platform_.sounds.isPlaying("voice_hi"));
    v.pause();
    advance(platform_, 3, 0.1);
    EXPECT_TRUE(platform_.sounds.isPlaying("voice_hi")) << "paused with the clip";
    v.destroy();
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
    advance(platform_, 0.2, 0.1);
    EXPECT_FALSE(s.isPlaying(c));
    platform_.tree.create("LoopSound", platform_.tree.sceneRoot(),
                          Table{{"sound", "voice_hi"}, {"loopDelay", 4294967295.0}});
    advance(platform_, 10, 0.1);
    EXPECT_EQ(s.count("voice_hi"), 2u) << "the loop sound played once";
}

}  // namespace
