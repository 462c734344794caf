#pragma once
// Keeps the player's progress: the profile is saved at its safe points, whenever it holds
// changes and may be saved (the game's canSyncProfile entry point; with none, whenever no
// scene lock and no switch is under way), and never in between, so that a save holds no
// half-done sequence. The settings are saved whenever they changed.
//
// Safe points: the end of each scene switch, the release of a held scene lock (both looked
// for at the end of every frame, so a lock taken and released within a frame counts), the
// loss of the focus, and otherwise at most once every kPeriod seconds of play while changes
// wait. A safe point that comes while the profile may not be saved is kept until it may.
//
// Decisions:
// - A save writes only what changed: an unchanged profile or unchanged settings write
//   nothing, whatever the occasion.
// - No switch under way is a condition of its own: a save never sees a scene half made,
//   whatever the game's predicate says.
// - A failed save (a full disk, a folder that takes no file) is logged once, with the
//   reason, and the game goes on; the next safe point tries again, and the next kPeriod
//   at the earliest when no safe point comes. The old file stays whole (atomic_file.h).
//   A save that works again after failing is logged too.
// - The settings wait kSettingsPeriod between saves, so that a slider dragged across
//   frames writes a file a second rather than one a frame.

#include <cstdint>

namespace platform {

class Log;
class Profiles;
class SceneManager;
class Settings;
class Variables;
struct EntryPoints;

class Autosave {
public:
    static constexpr double kPeriod = 5;          // seconds of play between timed saves
    static constexpr double kSettingsPeriod = 1;  // seconds between two settings saves

    Autosave(Profiles& profiles, Settings& settings, Variables& variables, SceneManager& scenes,
             const EntryPoints& entry, Log& log);
    Autosave(const Autosave&) = delete;
    Autosave& operator=(const Autosave&) = delete;

    // At the end of a frame of `dt` seconds: the safe points passed and the timed saves.
    void frame(double dt);
    // The focus went: the profile when it may be saved, and the settings.
    void focusLost();
    // Saves the profile now when it changed and may be saved; true when the profile holds
    // no unsaved change afterwards. Failures are handled as above.
    bool saveProfile();
    // Saves the settings now when they changed; the same handling.
    bool saveSettings();
    // Whether the profile may be saved now.
    bool maySaveProfile() const;
    // Profile files written so far by this store (the count a benchmark reports).
    std::uint64_t profileSaves() const { return profile_saves_; }

private:
    bool safePointPassed();

    Profiles& profiles_;
    Settings& settings_;
    Variables& variables_;
    SceneManager& scenes_;
    const EntryPoints& entry_;
    Log& log_;
    std::uint64_t lock_releases_seen_ = 0;
    std::uint64_t switches_seen_ = 0;
    bool safe_point_waits_ = false;
    double since_profile_try_ = 0;
    double since_settings_save_ = kSettingsPeriod;
    bool profile_failing_ = false;
    bool settings_failing_ = false;
    std::uint64_t profile_saves_ = 0;
};

}  // namespace platform
