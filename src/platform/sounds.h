#pragma once
// Sounds played by name, on the simulated clock. Every play is recorded (the most recent
// 256 kept) so that tests and the script player can tell what was heard; each play also
// opens a channel that plays for the sound's duration (from the media manifest) and then
// stops. Category volumes are kept as set.
//
// What a channel sounds like is kept here too, for an audio sink (the SDL mixer) to follow
// frame by frame: its category, its loudness (the master volume times its category's
// times its fades) and whether it is paused. The sink plays the channel's file; headless,
// nothing is heard and the clock is the same.
// - Category: a name whose first word (before '.', '_' or '/') is "music" is music; one whose
//   first word is "voice" or "vo", or that ends in "_vo", is a voice; all others are fx.
// - Fades: a play may fade in over its first seconds and out over its last ones; a stop
//   may take seconds to fade out, the channel playing on until it is silent.
//
// "LoopSound" objects (registerSoundKinds): play their `sound` when made, and again
// `loopDelay` seconds after each end (a delay of 4294967295 s plays once); each play fades
// in over `fadeInTime` and out over `fadeOutTime` seconds; `pausable` is kept as given. The
// sound stops with the object.
//
// Decisions:
// - A channel may be owned by an object: it stops when that object is gone, so a
//   sound never outlives what plays it and no destructor has to reach the sounds.
// - A name the manifest does not know plays for 0 s (it is recorded all the same), and
//   `exists` is false for it.

#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include <memory>

#include "platform/object_ref.h"
#include "platform/sound_track.h"

namespace platform {

class MediaManifest;
class ObjectTree;

struct SoundFades {
    double fade_in = 0;   // seconds from silent to full at the start
    double fade_out = 0;  // seconds from full to silent before the end
};

// A channel as a sink sees it.
struct SoundChannelState {
    std::uint64_t id = 0;
    std::string name;
    std::string category;
    double volume = 1;  // 0..1: master x category x fades
    bool paused = false;
    std::shared_ptr<const SoundTrack> track;  // what it plays; null: the file of its name
};

class Sounds {
public:
    static constexpr std::size_t kKept = 256;
    using Channel = std::uint64_t;  // 0 is no channel
    static constexpr const char* kMaster = "master";

    using PlayOptions = SoundFades;
    using ChannelState = SoundChannelState;

    Sounds() = default;
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;

    // The manifest that gives durations and existence (none: nothing exists).
    void setMedia(const MediaManifest* media) { media_ = media; }

    // Plays a sound once; an empty name raises ScriptError.
    Channel play(const std::string& name, ObjectRef owner = {}, PlayOptions options = {});
    // Plays a track that a file carries (a video's own sound) for `seconds`, in the
    // category of `name`; not recorded among the names played.
    Channel playTrack(const std::string& name, std::shared_ptr<const SoundTrack> track,
                      double seconds, ObjectRef owner = {});
    // The names played, oldest first.
    const std::deque<std::string>& played() const { return played_; }
    // How many times a name was played among those kept.
    std::size_t count(const std::string& name) const;
    void clearPlayed() { played_.clear(); }

    // --- Playback state ---
    bool exists(const std::string& name) const;
    std::optional<double> duration(const std::string& name) const;  // seconds; none: unknown
    bool isPlaying(Channel channel) const;
    bool isPlaying(const std::string& name) const;  // some channel of that name plays
    void stop(Channel channel);
    // Fades the channel out over `seconds` (at once when not above 0), then stops it.
    void stop(Channel channel, double seconds);
    void setPaused(Channel channel, bool paused);
    // Moves every playing, unpaused channel on by dt; ends those past their duration or
    // whose owner is gone.
    void advance(double dt);

    // The volume of a sound category ("music", "sfx", ...), 0..1; 1 until set. A value
    // outside 0..1 is clamped.
    double categoryVolume(const std::string& category) const;
    void setCategoryVolume(const std::string& category, double volume);
    // "music", "voice" or "fx" (see the top).
    static std::string categoryOf(const std::string& name);

    // --- For a sink ---
    // The channels that play, in the order they were opened.
    std::vector<ChannelState> channels() const;
    // The loudness of a channel, 0..1 (0 for one that does not play).
    double volume(Channel channel) const;

private:
    struct Playing {
        Channel id = 0;
        std::string name;
        std::string category;
        double duration = 0;
        double remaining = 0;
        PlayOptions fades;
        double stop_in = -1;     // seconds left of a stop's fade; -1: none
        double stop_length = 0;  // the whole of that fade
        bool paused = false;
        bool owned = false;
        ObjectRef owner;
        std::shared_ptr<const SoundTrack> track;
    };
    Channel open(const std::string& name, double seconds, ObjectRef owner, PlayOptions options);
    const Playing* find(Channel channel) const;
    // Past its duration (a time that is no number too), or its owner is gone.
    static bool ended(const Playing& p);
    double loudness(const Playing& p) const;

    const MediaManifest* media_ = nullptr;
    std::deque<std::string> played_;
    std::vector<Playing> playing_;
    Channel next_ = 0;
    std::map<std::string, double> volumes_;
};

// Registers the "LoopSound" kind, which plays through `sounds`.
void registerSoundKinds(ObjectTree& tree, Sounds& sounds);

}  // namespace platform
