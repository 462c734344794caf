#pragma once
// Sounds played by name, on the simulated clock. Every play is recorded (the most recent
// 256 kept) so that tests and the script player can tell what was heard; each play also
// opens a channel that plays for the sound's duration (from the media manifest) and then
// stops. Category volumes are kept as set.
//
// "LoopSound" objects (registerSoundKinds): play their `sound` when made, and again
// `loopDelay` seconds after each end (a delay of 4294967295 s plays once); `fadeInTime`,
// `fadeOutTime` and `pausable` are kept as given. The sound stops with the object.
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

#include "platform/object_ref.h"

namespace platform {

class MediaManifest;
class ObjectTree;

class Sounds {
public:
    static constexpr std::size_t kKept = 256;
    using Channel = std::uint64_t;  // 0 is no channel

    Sounds() = default;
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;

    // The manifest that gives durations and existence (none: nothing exists).
    void setMedia(const MediaManifest* media) { media_ = media; }

    // Plays a sound once; an empty name raises ScriptError.
    Channel play(const std::string& name, ObjectRef owner = {});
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
    void setPaused(Channel channel, bool paused);
    // Moves every playing, unpaused channel on by dt; ends those past their duration or
    // whose owner is gone.
    void advance(double dt);

    // The volume of a sound category ("music", "sfx", ...), 0..1; 1 until set. A value
    // outside 0..1 is clamped.
    double categoryVolume(const std::string& category) const;
    void setCategoryVolume(const std::string& category, double volume);

private:
    struct Playing {
        Channel id = 0;
        std::string name;
        double remaining = 0;
        bool paused = false;
        bool owned = false;
        ObjectRef owner;
    };
    const Playing* find(Channel channel) const;
    // Past its duration (a time that is no number too), or its owner is gone.
    static bool ended(const Playing& p);

    const MediaManifest* media_ = nullptr;
    std::deque<std::string> played_;
    std::vector<Playing> playing_;
    Channel next_ = 0;
    std::map<std::string, double> volumes_;
};

// Registers the "LoopSound" kind, which plays through `sounds`.
void registerSoundKinds(ObjectTree& tree, Sounds& sounds);

}  // namespace platform
