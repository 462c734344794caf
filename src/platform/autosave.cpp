/*
 * Decides on each frame, and when the focus goes, whether the profile and the settings are
 * written. frame() compares the scene manager's counters with those it saw last, latches a passed
 * safe point and calls the two save methods. Both catch what save() throws and return false, with
 * a flag that keeps repeats out of the log.
 */
#include "platform/autosave.h"

#include <exception>
#include <string>

#include "platform/entry_points.h"
#include "platform/log.h"
#include "platform/profiles.h"
#include "platform/scene_manager.h"
#include "platform/settings.h"
#include "platform/variables.h"

namespace platform {

Autosave::Autosave(Profiles& profiles, Settings& settings, Variables& variables,
                   SceneManager& scenes, const EntryPoints& entry, Log& log)
    : profiles_(profiles),
      settings_(settings),
      variables_(variables),
      scenes_(scenes),
      entry_(entry),
      log_(log) {}

bool Autosave::maySaveProfile() const {
    if (scenes_.isLocked() || scenes_.inTransition()) return false;
    return !entry_.canSyncProfile || entry_.canSyncProfile();
}

bool Autosave::safePointPassed() {
    const bool passed =
        scenes_.lockReleases() != lock_releases_seen_ || scenes_.switchesEnded() != switches_seen_;
    // Looking uses up the change: both counts are stored even when one moved, so a second call
    // finds nothing new.
    lock_releases_seen_ = scenes_.lockReleases();
    switches_seen_ = scenes_.switchesEnded();
    return passed;
}

void Autosave::frame(double dt) {
    since_profile_try_ += dt;
    since_settings_save_ += dt;
    if (safePointPassed()) safe_point_waits_ = true;
    if (settings_.changed() && since_settings_save_ >= kSettingsPeriod) saveSettings();
    if (!variables_.dirty() || profiles_.current().empty()) {
        safe_point_waits_ = false;  // nothing to keep: the next change waits for its own
        return;
    }
    // The timer also runs while nothing is dirty: if the last try was 7 seconds ago, a new change
    // is tried in this frame, since 7 >= 5.
    if (safe_point_waits_ || since_profile_try_ >= kPeriod) saveProfile();
}

void Autosave::focusLost() {
    saveProfile();
    saveSettings();
}

bool Autosave::saveProfile() {
    if (!variables_.dirty() || profiles_.current().empty()) return true;
    if (!maySaveProfile()) return false;
    // Reset before the write, so that a failure is not retried every frame; a refusal above leaves
    // both as they are, and frame() asks again in the next one.
    safe_point_waits_ = false;
    since_profile_try_ = 0;
    try {
        profiles_.save();
    } catch (const std::exception& e) {
        if (!profile_failing_)
            log_.error(std::string("progress not saved, the game goes on: ") + e.what());
        profile_failing_ = true;
        return false;
    }
    ++profile_saves_;
    if (profile_failing_) log_.info("progress saved again");
    profile_failing_ = false;
    return true;
}

bool Autosave::saveSettings() {
    if (!settings_.changed() || settings_.file().empty()) return true;
    since_settings_save_ = 0;
    try {
        settings_.save();
    } catch (const std::exception& e) {
        if (!settings_failing_)
            log_.error(std::string("settings not saved, the game goes on: ") + e.what());
        settings_failing_ = true;
        return false;
    }
    if (settings_failing_) log_.info("settings saved again");
    settings_failing_ = false;
    return true;
}

}  // namespace platform
