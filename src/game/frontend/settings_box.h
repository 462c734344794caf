#pragma once
// The settings box "settings": video (pc only: fullscreen and the game cursor), audio (a
// mute toggle, the four category volumes with their buttons and sliders, restore
// defaults) and gameplay (four play aids of the profile). Every change takes effect at
// once; OK saves the settings, a dismissal keeps them in memory only. On every idiom but
// pc the box shows the audio and gameplay groups as two pages.
//
// Volumes are whole percent in the settings `<category>_volume`; the sound service's
// category volume is the setting / 100. Decisions: a volume setting that is absent or no
// number reads as 100 (the sound service's full volume), and so does an absent
// `default_<category>_volume`.

#include <array>
#include <string>

#include "game/frontend/dialog_base.h"
#include "game/runtime/game_helpers.h"

namespace ui::dialogs {

inline constexpr std::array<const char*, 4> kVolumeCategories{"master", "music", "voice", "fx"};
inline constexpr std::array<const char*, 4> kGameplayOptions{"achievements", "collectibles",
                                                             "dialogs", "locations"};
inline constexpr const char* kAudioMuteTooltip =
    "Unavailable due to [c:FFFF00]cfg.audio_mute: 1[/c]";
inline constexpr const char* kDialogsMuteTooltip = "Ignored due to [c:FFFF00]cfg.audio_mute: 1[/c]";

class Settings : public DialogBase {
public:
    using DialogBase::DialogBase;
    void createDialog(platform::Object& parent, const std::string& type) override;
};

// Sets up the two video toggles of the box's layout.
void initSettingsVideo(const game::LayoutGetter& get);

// How a volume changes; any other mode raises "Unknown mode: <mode>".
enum class VolumeChange { sliding, decrease, increase };
VolumeChange volumeChangeMode(const std::string& mode);

// A category's volume setting in whole percent (see the top).
double settingsVolume(const std::string& category);

}  // namespace ui::dialogs
