// The sound service heard through SDL_mixer on SDL's disk audio driver, which writes what
// it would play into a file: tones of their own pitch per category are played together,
// and the loudness of each pitch in the output is measured.
#include "platform/sdl/audio_mixer.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <numbers>
#include <optional>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/temp_dir.h"
#include "support/theora_writer.h"

namespace platform::sdl {
namespace {

constexpr int kToneRate = 44100;

void put16(std::string& out, int v) {
    out.push_back(static_cast<char>(v & 0xff));
    out.push_back(static_cast<char>((v >> 8) & 0xff));
}
void put32(std::string& out, std::uint32_t v) {
    put16(out, static_cast<int>(v & 0xffff));
    put16(out, static_cast<int>(v >> 16));
}

// A mono 16-bit WAV of a sine tone at a quarter of full scale.
std::string toneWav(double hz, double seconds) {
    const auto frames = static_cast<std::uint32_t>(seconds * kToneRate);
    std::string out = "RIFF";
    put32(out, 36 + frames * 2);
    out += "WAVEfmt ";
    put32(out, 16);
    put16(out, 1);  // PCM
    put16(out, 1);  // mono
    put32(out, kToneRate);
    put32(out, kToneRate * 2);
    put16(out, 2);
    put16(out, 16);
    out += "data";
    put32(out, frames * 2);
    for (std::uint32_t i = 0; i < frames; ++i)
        put16(out, static_cast<int>(
                       std::lround(8192 * std::sin(2 * std::numbers::pi * hz * i / kToneRate))));
    return out;
}

// How strongly a pitch sounds in the left channel of interleaved 16-bit stereo.
double strength(const std::vector<std::int16_t>& stereo, int rate, double hz) {
    double re = 0, im = 0;
    for (std::size_t i = 0; i + 1 < stereo.size(); i += 2) {
        double phase = 2 * std::numbers::pi * hz * static_cast<double>(i / 2) / rate;
        re += stereo[i] * std::cos(phase);
        im += stereo[i] * std::sin(phase);
    }
    return std::hypot(re, im);
}

std::vector<std::int16_t> readOutput(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::int16_t> samples(bytes.size() / 2);
    std::memcpy(samples.data(), bytes.data(), samples.size() * 2);
    return samples;
}

// Lets the driver's thread write until the mixer has nothing left to play.
void playOut(AudioMixer& mixer) {
    for (int i = 0; i < 5000 && mixer.playing() > 0; ++i) SDL_Delay(1);
    ASSERT_EQ(mixer.playing(), 0);
}

// SDL's audio driver for the test, restored afterwards.
class DiskAudio {
public:
    explicit DiskAudio(const std::filesystem::path& file) {
        if (const char* driver = std::getenv("SDL_AUDIODRIVER")) old_driver_ = driver;
        setenv("SDL_AUDIODRIVER", "disk", 1);
        setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
        setenv("SDL_DISKAUDIODELAY", "1", 1);  // ms a buffer: far quicker than played
    }
    ~DiskAudio() {
        if (old_driver_)
            setenv("SDL_AUDIODRIVER", old_driver_->c_str(), 1);
        else
            unsetenv("SDL_AUDIODRIVER");
        unsetenv("SDL_DISKAUDIOFILE");
        unsetenv("SDL_DISKAUDIODELAY");
    }

private:
    std::optional<std::string> old_driver_;
};

TEST(AudioMixerTest, CategoriesSoundInTheRatioOfTheirVolumesAndAMutedOneIsSilent) {
    testing_support::TempDir dir;
    struct Tone {
        const char* name;
        const char* file;
        double hz;
    };
    const Tone fx{"fx.tone", "fx/tone", 440}, music{"music.tone", "music/tone", 697},
        voice{"voice.tone", "voice/tone", 1013};
    for (const Tone& t : {fx, music, voice})
        dir.write("data/sounds/" + std::string(t.file) + ".wav", toneWav(t.hz, 0.5));
    PlatformConfig config;
    config.data_dir = dir.path() / "data";
    config.save_dir = dir.path() / "saves";
    Platform platform(config);
    platform.log.setQuiet(true);
    const std::filesystem::path output = dir.path() / "out.raw";
    DiskAudio driver(output);
    int rate = 0;
    {
        std::unique_ptr<AudioMixer> mixer = AudioMixer::open(platform);
        ASSERT_TRUE(mixer) << "no disk audio";
        Uint16 format = 0;
        int channels = 0;
        Mix_QuerySpec(&rate, &format, &channels);
        ASSERT_EQ(format, AUDIO_S16SYS);
        ASSERT_EQ(channels, 2);
        Sounds& sounds = platform.sounds;
        sounds.setCategoryVolume("master", 0.8);
        sounds.setCategoryVolume("music", 0.5);
        sounds.setCategoryVolume("voice", 0);
        for (const Tone& t : {fx, music, voice}) sounds.play(t.name);
        sounds.play("fx.nothing_here");  // no file: silent
        mixer->update();
        EXPECT_EQ(mixer->playing(), 3);
        playOut(*mixer);  // the tones last 0.5 s of the driver's output
    }
    std::vector<std::int16_t> samples = readOutput(output);
    ASSERT_GT(samples.size(), static_cast<std::size_t>(rate)) << "half a second of stereo at least";
    double loud = strength(samples, rate, fx.hz), half = strength(samples, rate, music.hz),
           muted = strength(samples, rate, voice.hz);
    EXPECT_GT(loud, 0);
    EXPECT_NEAR(half / loud, 0.5, 0.02);
    EXPECT_LT(muted / loud, 0.005);
}

// A video's own Vorbis track is heard with its pictures, as loud as it was recorded.
TEST(AudioMixerTest, AVideosOwnTrackIsHeard) {
    testing_support::TempDir dir;
    std::vector<testing_support::Rgb> frames(4, {200, 40, 40});
    dir.write("data/ui/video/tone.ogv", testing_support::theoraClip(frames, 32, 32, 8, 440));
    PlatformConfig config;
    config.data_dir = dir.path() / "data";
    config.save_dir = dir.path() / "saves";
    Platform platform(config);
    platform.log.setQuiet(true);
    platform.tree.root().setNamespace("ui");
    const std::filesystem::path output = dir.path() / "out.raw";
    DiskAudio driver(output);
    int rate = 0;
    {
        std::unique_ptr<AudioMixer> mixer = AudioMixer::open(platform);
        ASSERT_TRUE(mixer) << "no disk audio";
        Mix_QuerySpec(&rate, nullptr, nullptr);
        platform.tree.create("VideoObject", platform.tree.root(),
                             Table{{"video_clip_name", "tone"}});
        mixer->update();
        EXPECT_EQ(mixer->playing(), 1);
        playOut(*mixer);
    }
    std::vector<std::int16_t> samples = readOutput(output);
    // A quarter of full scale for half a second: 8192 x the frames / 2 for a pure tone.
    const double expected = 8192.0 * (rate / 2.0) / 2;
    EXPECT_NEAR(strength(samples, rate, 440) / expected, 1, 0.15);
    EXPECT_LT(strength(samples, rate, 1013) / expected, 0.01);
    EXPECT_FALSE(platform.log.contains("does not decode"));
}

}  // namespace
}  // namespace platform::sdl
