#pragma once
// The players' profiles as the boxes handle them: the name a player types, the profile
// looked up by name, and the one change of profile every box goes through.
//
// Decisions:
// - A typed name is taken as data: characters that are no text (control characters,
//   broken UTF-8) are dropped as they are typed, the name is cut at what its box shows, and
//   a name of blanks alone counts as empty. Blanks inside and around a name stay, so two
//   names may differ by them alone. The name never names a folder (the store makes those).
// - changeProfile() changes nothing when the profile does not load: the player stays on
//   the current one, whose progress was saved first.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/profiles.h"

namespace ui {

inline constexpr int MAX_NUM_PROFILES = 4;

// The typed text without control characters and broken UTF-8, cut (by whole characters
// from the end) until `fits` accepts it.
std::string cleanPlayerName(std::string_view typed,
                            const std::function<bool(std::string_view)>& fits);
// Whether the name holds more than blanks.
bool hasPlayerName(std::string_view name);

// The folder of the first listed profile of exactly that name; none when there is none.
std::optional<std::string> getProfileDir(const std::vector<platform::ProfileEntry>& profiles,
                                         const std::string& name);
// Loads the profile (the current one is saved first), names it in the setting `profile`,
// sets `first_run` to 0 and saves the settings; false (logged) when it does not load.
bool changeProfile(const std::string& dir);

}  // namespace ui
