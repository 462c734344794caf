#pragma once
// The sound service heard through SDL_mixer: a sink beside the window that follows the
// platform's sound channels (sounds.h) each time it is updated, as drawing follows the
// tree. The channels' clock stays the platform's; the mixer only plays what they say.
//
// - A channel that opens plays its file (the sound's .ogg or .wav, media.h) from its
//   start on a mixer channel of its own; a sound without a file stays silent. A channel
//   of a track (a video's own sound) plays the track, decoded for it alone.
// - Its loudness (master x category x fades) and pause are applied at every update; a
//   channel that the service ended is halted.
// - A file that does not decode is logged once, naming it, and stays silent.
// - Decoded files are kept while they play and for kKeepUpdates updates after, so sounds
//   played again and again are decoded once.

#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/sounds.h"

struct Mix_Chunk;

namespace platform {
class Platform;
}

namespace platform::sdl {

class AudioMixer {
public:
    static constexpr std::uint64_t kKeepUpdates = 600;

    // Opens SDL's audio device and the mixer; null, with a log line, when there is none.
    static std::unique_ptr<AudioMixer> open(Platform& platform);
    ~AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;

    // Brings the mixer in line with the sound service's channels.
    void update();
    // How many sounds the mixer is playing now.
    int playing() const;

private:
    explicit AudioMixer(Platform& platform) : platform_(platform) {}
    struct Voice {
        int mix_channel = -1;  // -1: silent (no file, or it did not decode)
        Mix_Chunk* chunk = nullptr;
        std::string file;        // the decoded file it plays ("" for a track)
        bool own_chunk = false;  // a track's, freed with the voice
        bool paused = false;
    };
    struct Decoded {
        Mix_Chunk* chunk = nullptr;  // null: the file did not decode
        std::uint64_t used = 0;
    };
    Voice start(const SoundChannelState& channel);
    Mix_Chunk* chunkFor(const std::string& file);
    void end(Voice& voice);
    int freeMixChannel();
    void forgetUnused();

    Platform& platform_;
    std::map<Sounds::Channel, Voice> voices_;
    std::map<std::string, Decoded> decoded_;  // by file
    std::uint64_t update_ = 0;
};

}  // namespace platform::sdl
