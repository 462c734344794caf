#pragma once
// Sounds played by name. Headless for now: a play is recorded (the most recent 256 kept)
// so that tests and the script player can tell what was heard; category volumes are
// kept as set; loops and is-playing come with the sound service proper.

#include <cstddef>
#include <deque>
#include <map>
#include <string>

namespace platform {

class Sounds {
public:
    static constexpr std::size_t kKept = 256;

    Sounds() = default;
    Sounds(const Sounds&) = delete;
    Sounds& operator=(const Sounds&) = delete;

    // Plays a sound once; an empty name raises ScriptError.
    void play(const std::string& name);
    // The names played, oldest first.
    const std::deque<std::string>& played() const { return played_; }
    // How many times a name was played among those kept.
    std::size_t count(const std::string& name) const;
    void clearPlayed() { played_.clear(); }

    // The volume of a sound category ("music", "sfx", ...), 0..1; 1 until set. A value
    // outside 0..1 is clamped.
    double categoryVolume(const std::string& category) const;
    void setCategoryVolume(const std::string& category, double volume);

private:
    std::deque<std::string> played_;
    std::map<std::string, double> volumes_;
};

}  // namespace platform
