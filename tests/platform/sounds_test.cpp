#include "platform/sounds.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/media.h"
#include "platform/variables.h"
#include "support/temp_dir.h"
#include "support/theora_writer.h"

namespace {

TEST(Sounds, PlaysAreKeptInOrderUpToTheLimit) {
    platform::Sounds sounds;
    sounds.play("ui.scripting_error");
    sounds.play("ui.generic_take");
    sounds.play("ui.scripting_error");
    EXPECT_EQ(sounds.count("ui.scripting_error"), 2u);
    EXPECT_EQ(sounds.played().front(), "ui.scripting_error");
    EXPECT_THROW(sounds.play(""), platform::ScriptError);
    for (std::size_t i = 0; i < platform::Sounds::kKept; ++i) sounds.play("x");
    EXPECT_EQ(sounds.played().size(), platform::Sounds::kKept);
    EXPECT_EQ(sounds.count("ui.scripting_error"), 0u);
}

// Sounds of 2 s each over a manifest, as a sink hears them frame by frame.
class SoundChannels : public ::testing::Test {
protected:
    SoundChannels() : data_(dir_.path()) {
        dir_.write("media.json", R"({ "default_sound": 2 })");
        dir_.write("sounds/fx/hit.wav", "RIFF");
        dir_.write("sounds/music/theme.ogg", "OggS");
        media_.load(data_);
        sounds_.setMedia(&media_);
    }
    testing_support::TempDir dir_;
    platform::DataFolder data_;
    platform::MediaManifest media_;
    platform::Sounds sounds_;
};

TEST_F(SoundChannels, CategoriesByName) {
    struct Case {
        const char* name;
        const char* category;
    };
    const Case cases[] = {{"music.theme", "music"},  {"music_harbor", "music"},
                          {"voice.alan_1", "voice"}, {"voice_comment_first_vo", "voice"},
                          {"dlg.line_vo", "voice"},  {"ui.click", "fx"},
                          {"musical_box", "fx"},     {"vo", "voice"}};
    for (const Case& c : cases) EXPECT_EQ(platform::Sounds::categoryOf(c.name), c.category);
    EXPECT_EQ(media_.soundFileFound("fx.hit"), "sounds/fx/hit.wav") << "a .wav without an .ogg";
    EXPECT_EQ(media_.soundDuration("fx.hit"), 2.0);
    EXPECT_EQ(media_.soundFileFound("fx.none"), "");
}

// A sound the manifest does not list plays for as long as its file does; a file that does
// not decode gets the default.
TEST_F(SoundChannels, UnlistedSoundsLastAsLongAsTheirFiles) {
    std::string wav = "RIFF....WAVEfmt ";
    const unsigned char format[] = {16, 0, 0,    0,    1, 0, 1, 0, 0x40, 0x1f,
                                    0,  0, 0x40, 0x1f, 0, 0, 1, 0, 8,    0};  // 8000 bytes a second
    wav.append(reinterpret_cast<const char*>(format), sizeof format);
    wav += "LIST";
    wav.append("\x03\0\0\0abc\0", 8);  // an odd chunk, padded
    wav += "data";
    wav.append("\x70\x17\0\0", 4);  // 6000 bytes
    wav.append(6000, '\x80');
    dir_.write("sounds/fx/beep.wav", wav);
    dir_.write("sounds/music/tune.ogg", testing_support::vorbisTone(440, 0.6));
    dir_.write("sounds/music/broken.ogg", "OggS and nothing more");
    media_.load(data_);
    struct Case {
        const char* name;
        double seconds;
    };
    const Case cases[] = {
        {"fx.beep", 0.75}, {"music.tune", 0.6}, {"music.broken", 2}, {"fx.hit", 2}};
    for (const Case& c : cases) {
        ASSERT_TRUE(sounds_.duration(c.name)) << c.name;
        EXPECT_NEAR(*sounds_.duration(c.name), c.seconds, 1e-3) << c.name;
    }
}

// The loudness of a channel over its life: volumes multiply, fades ramp, a stop with a
// time fades out and then ends the channel, pausing holds everything.
TEST_F(SoundChannels, LoudnessFollowsVolumesFadesStopsAndPause) {
    sounds_.setCategoryVolume("master", 0.5);
    sounds_.setCategoryVolume("music", 0.8);
    platform::Sounds::Channel music = sounds_.play("music.theme", {}, {0.5, 1.0});
    platform::Sounds::Channel fx = sounds_.play("fx.hit");
    struct Case {
        double at;  // seconds since the plays
        double music, fx;
    };
    const Case cases[] = {
        {0, 0, 0.5},     {0.25, 0.2, 0.5}, {0.5, 0.4, 0.5}, {1.0, 0.4, 0.5},
        {1.5, 0.2, 0.5}, {1.9, 0.04, 0.5}, {2.1, 0, 0},
    };
    double now = 0;
    for (const Case& c : cases) {
        sounds_.advance(c.at - now);
        now = c.at;
        EXPECT_NEAR(sounds_.volume(music), c.music, 1e-9) << c.at;
        EXPECT_NEAR(sounds_.volume(fx), c.fx, 1e-9) << c.at;
    }
    EXPECT_TRUE(sounds_.channels().empty());

    platform::Sounds::Channel hit = sounds_.play("fx.hit");
    sounds_.stop(hit, 1.0);
    sounds_.advance(0.5);
    EXPECT_NEAR(sounds_.volume(hit), 0.25, 1e-9);
    sounds_.stop(hit, 2.0);  // never slower than the fade under way
    sounds_.setPaused(hit, true);
    sounds_.advance(5);
    ASSERT_EQ(sounds_.channels().size(), 1u);
    EXPECT_TRUE(sounds_.channels()[0].paused);
    EXPECT_NEAR(sounds_.channels()[0].volume, 0.25, 1e-9) << "paused in its fade";
    sounds_.setPaused(hit, false);
    sounds_.stop(hit, 0.25);  // a quicker stop goes on from where the fade stands
    sounds_.advance(0.125);
    EXPECT_NEAR(sounds_.volume(hit), 0.125, 1e-9);
    sounds_.advance(0.125);
    EXPECT_FALSE(sounds_.isPlaying(hit));
}

// A load informs no listener; its count is how a cache of a variable knows.
TEST(VariablesLoads, EveryLoadIsCountedAndSingleWritesAreNot) {
    platform::Variables vars;
    vars.declare("a", 0);
    EXPECT_EQ(vars.loads(), 0u);
    vars.set("a", 1);
    vars.resetToDefaults();
    EXPECT_EQ(vars.loads(), 0u);
    vars.loadValues({{"a", platform::Value(5)}});
    EXPECT_EQ(vars.loads(), 1u);
    vars.loadValues({});
    EXPECT_EQ(vars.loads(), 2u);
}

}  // namespace
