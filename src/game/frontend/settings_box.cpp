/*
 * Builds the settings dialog and keeps its controls in step with the settings, the sound service
 * and the profile variables. createDialog attaches the layout, places it and runs the init
 * functions, which first set the controls from the stored values and then bind handlers that write
 * changes back. The audio handlers share one Audio object, whose changes go through writeVolume
 * and end in refresh, which redraws the controls from the settings. Whether sound is on is read
 * from the mute toggle itself, so the toggle must be set before refresh runs.
 */
#include "game/frontend/settings_box.h"

#include <cmath>
#include <exception>
#include <memory>

#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/foundation/objects/centring.h"
#include "game/foundation/util/device.h"
#include "game/foundation/util/numbers.h"
#include "game/runtime/tooltips.h"
#include "platform/object.h"

namespace ui::dialogs {

namespace {

using platform::Object;

platform::Platform& plat() {
    return game::platform();
}

bool setting(const std::string& key) {
    return cfgToBool(plat().settings.get(key));
}

// Supplies the fallback of 100 but does not limit the range; settingsVolume adds the clamp, while
// the return and default volumes are used as read.
double percent(const std::string& key) {
    return numberOf(plat().settings.get(key), 100);
}

// Setting and sound service are updated together so that they cannot drift apart: a volume of 70
// is stored as 70 and passed on as 0.7.
void writeVolume(const std::string& category, double volume) {
    plat().settings.set(category + "_volume", volume);
    plat().sounds.setCategoryVolume(category, volume / 100);
}

// A container's children take the pointer only while it is enabled.
void enableContainer(Object& container, bool on) {
    container.set("enabled", on);
    container.set("hit_test", on ? "children_only" : "disabled_recursive");
}

void enable(Object& object, bool on) {
    object.set("enabled", on);
}

// The audio group of one box.
struct Audio {
    // A copy of the getter, so lookups by name still work after the init function that was given
    // it has returned.
    game::LayoutGetter get;

    Object& obj(const std::string& name) const { return *get(name, false); }
    bool soundOn() const { return obj("toggle_audio_enabled").get("checked").truthy(); }

    // Redraws all categories, since muting and restoring change them together. A button is
    // disabled once its end of the range is reached: at 100 only decrease works, at 0 only
    // increase.
    void refresh(const std::string& slid = "") const {
        for (const char* c : kVolumeCategories) {
            const std::string cat = c;
            const double volume = settingsVolume(cat);
            enable(obj("btn_audio_" + cat + "_increase"), volume < 100);
            enable(obj("btn_audio_" + cat + "_decrease"), volume > 0);
            // The slider being dragged already has its position. Writing back the rounded value
            // would move it under the pointer, for example from 0.704 to 0.7.
            if (cat != slid) obj("slider_audio_" + cat).set("progress", volume / 100);
            obj("label_slider_audio_" + cat).set("text", platform::Value(volume).toString() + "%");
        }
        enableContainer(obj("container_audio_sliders"), soundOn());
    }

    void change(const std::string& cat, VolumeChange mode, double position = 0) const {
        const double old = settingsVolume(cat);
        double volume = 0;
        // Rounds to the nearest whole percent: position 0.426 gives 42.6, plus 0.5 is 43.1, and
        // the floor is 43.
        if (mode == VolumeChange::sliding)
            volume = std::floor(position * 100 + 0.5);
        else
            volume = std::clamp(old + (mode == VolumeChange::increase ? 1 : -1), 0.0, 100.0);
        writeVolume(cat, volume);
        if (mode != VolumeChange::sliding)
            plat().sounds.play("ui.click");
        else if (volume != old)
            plat().sounds.play("ui.click_subtle");
        refresh(mode == VolumeChange::sliding ? cat : "");
    }

    void toggleMute() const {
        // The toggle already shows its new state when Click arrives, so on means that the player
        // has just switched the sound on.
        const bool on = soundOn();
        plat().settings.set("manual_audio_mute", on ? 0 : 1);
        for (const char* c : kVolumeCategories) {
            const std::string cat = c;
            const double volume = settingsVolume(cat);
            // Read before the next line overwrites it, because the two volumes trade places.
            // Muting music at 70 stores 70 as the return volume and writes 0; unmuting reads the
            // 70, stores the 0 and writes 70 again.
            const double back = on ? percent("return_" + cat + "_volume") : 0;
            plat().settings.set("return_" + cat + "_volume", volume);
            writeVolume(cat, back);
        }
        plat().sounds.play("ui.click");
        refresh();
    }

    void restoreDefaults() const {
        for (const char* c : kVolumeCategories)
            writeVolume(c, percent(std::string("default_") + c + "_volume"));
        // The defaults are audible volumes only if the manual mute goes too, so setting and toggle
        // are cleared together. A mute forced by audio_mute is left in place.
        if (setting("manual_audio_mute") && !setting("audio_mute")) {
            plat().settings.set("manual_audio_mute", 0);
            obj("toggle_audio_enabled").set("checked", true);
        }
        plat().sounds.play("ui.click_old");
        refresh();
    }
};

void bindClick(Object& object, std::function<void()> fn) {
    object.bind("Click", [fn](Object&, const platform::Args&) { fn(); });
}

void initSettingsAudio(const game::LayoutGetter& get) {
    // Each handler holds a share of this object, which keeps it alive after this function returns.
    auto audio = std::make_shared<Audio>(Audio{get});
    const bool forced_mute = setting("audio_mute");
    enableContainer(audio->obj("container_audio"), !forced_mute);
    Object& mute = audio->obj("toggle_audio_enabled");
    // The toggle shows sound as on only if neither mute is set. This has to precede the final
    // refresh, which enables the sliders according to it.
    mute.set("checked", !setting("manual_audio_mute") && !forced_mute);
    if (forced_mute) {
        enable(mute, false);
        tooltips::attachTooltip(mute, {.text = kAudioMuteTooltip});
    }
    bindClick(mute, [audio] { audio->toggleMute(); });
    for (const char* c : kVolumeCategories) {
        const std::string cat = c;
        bindClick(audio->obj("btn_audio_" + cat + "_decrease"),
                  [audio, cat] { audio->change(cat, VolumeChange::decrease); });
        bindClick(audio->obj("btn_audio_" + cat + "_increase"),
                  [audio, cat] { audio->change(cat, VolumeChange::increase); });
        Object& slider = audio->obj("slider_audio_" + cat);
        slider.bind("Slide", [audio, cat](Object&, const platform::Args& args) {
            // A Slide event without arguments counts as position 0 and so sets the volume to 0.
            audio->change(cat, VolumeChange::sliding, args.empty() ? 0 : args[0].asNumber());
        });
        bindClick(slider, [] { plat().sounds.play("ui.click"); });
    }
    bindClick(audio->obj("btn_audio_restore"), [audio] { audio->restoreDefaults(); });
    audio->refresh();
}

void initSettingsGameplay(const game::LayoutGetter& get) {
    for (const char* option : kGameplayOptions) {
        const std::string var = std::string("gameplay_") + option + "_enabled";
        Object& toggle = *get(std::string("toggle_gameplay_") + option, false);
        toggle.set("checked", plat().variables.getNumber(var) == 1);
        // The reference is to the object that the handler is bound to, so the handler reads the
        // toggle that was clicked. The variable is written as 1 or 0, matching the test for 1
        // above.
        bindClick(toggle, [&toggle, var] {
            plat().sounds.play("ui.click");
            plat().variables.set(var, toggle.get("checked").truthy() ? 1 : 0);
        });
    }
    if (setting("audio_mute"))
        tooltips::attachTooltip(*get("toggle_gameplay_dialogs", false),
                                {.text = kDialogsMuteTooltip});
}

// The audio page is the first and the gameplay page the second, so exactly one of the two arrows
// is enabled at a time.
void showPage(const game::LayoutGetter& get, bool audio) {
    get("container_audio", false)->set("visible", audio);
    get("container_gameplay", false)->set("visible", !audio);
    get("label_main_title", false)
        ->set("text_key", audio ? "ui.SETTINGS_AUDIO_TITLE" : "ui.SETTINGS_GAMEPLAY_TITLE");
    enable(*get("btn_settings_mobile_previous", false), !audio);
    enable(*get("btn_settings_mobile_next", false), audio);
}

// On mac the system's own window control may leave fullscreen while the box is up.
void watchFullscreen(const game::LayoutGetter& get) {
    platform::ObjectRef toggle = get("toggle_video_fullscreen", false);
    event::addUpdateEvent({.f =
                               [toggle](event::Params&) {
                                   // Only the toggle follows the window here; the fullscreen
                                   // setting is not touched. The reference is tested first because
                                   // the toggle may be gone before the event ends.
                                   if (toggle) toggle->set("checked", plat().fullscreen());
                               },
                           .kill_condition =
                               [](event::Params&) {
                                   return !plat().boxes.isActive() ||
                                          plat().boxes.activeType() != "settings";
                               },
                           .type = event::EventType::scene});
}

}  // namespace

VolumeChange volumeChangeMode(const std::string& mode) {
    if (mode == "sliding") return VolumeChange::sliding;
    if (mode == "decrease") return VolumeChange::decrease;
    if (mode == "increase") return VolumeChange::increase;
    error("Unknown mode: %s", mode);
}

double settingsVolume(const std::string& category) {
    // A stored 130 reads as 100 and a stored -5 as 0, so buttons and labels work within the range
    // whatever the file holds.
    return std::clamp(percent(category + "_volume"), 0.0, 100.0);
}

void initSettingsVideo(const game::LayoutGetter& get) {
    Object& fullscreen = *get("toggle_video_fullscreen", false);
    fullscreen.set("checked", setting("fullscreen"));
    bindClick(fullscreen, [&fullscreen] {
        plat().sounds.play("ui.click");
        const bool on = fullscreen.get("checked").truthy();
        plat().settings.set("fullscreen", on ? 1 : 0);
        plat().setFullscreen(on);
    });
    Object& cursor = *get("toggle_video_cursor", false);
    // The toggle has the opposite sense of the setting: checked means game_cursor 0. The handler
    // below inverts it in the same way.
    cursor.set("checked", !setting("game_cursor"));
    bindClick(cursor, [&cursor] {
        plat().sounds.play("ui.click");
        plat().settings.set("game_cursor", cursor.get("checked").truthy() ? 0 : 1);
    });
    tooltips::attachTooltip(cursor, {.text_key = "ui.SETTINGS_VIDEO_CURSOR_TOOLTIP"});
}

void Settings::createDialog(Object& parent, const std::string&) {
    const bool pc = plat().device.idiom() == "pc";
    game::LayoutFile layout =
        attachLayoutFile(parent, pc ? "dialogs/settings.layout" : "dialogs/settings.mobile.layout");
    if (!layout.container) return;
    Object& frame = *layout.get("container_main", false);
    msgBoxFrame = frame.ref();
    util::centerObject(frame);
    // The frame's tag holds a vertical offset, added after centring because centring sets the
    // position. A tag of "30" adds 30 to y; one that is no number adds 0.
    frame.setPosition(frame.x(), frame.y() + numberOf(platform::Value(frame.tag()), 0));
    // Takes over the window's real state before initSettingsVideo reads this setting for its
    // toggle.
    plat().settings.set("fullscreen", plat().fullscreen() ? 1 : 0);
    util::centerObject(*layout.container);
    // The OK handler keeps the dialog alive through this pointer, so it can still call dismiss.
    std::shared_ptr<DialogBase> self = shared_from_this();
    bindClick(*layout.get("btn_main_ok", false), [self] {
        try {
            plat().settings.save();
        } catch (const std::exception& e) {
            // A failed save is logged and the box closes all the same; the changes remain in
            // effect in memory.
            plat().log.error(e.what());
        }
        self->dismiss();
    });
    if (pc) initSettingsVideo(layout.get);
    initSettingsAudio(layout.get);
    initSettingsGameplay(layout.get);
    if (currentPlatformIs({"mac"})) watchFullscreen(layout.get);
    if (!pc) {
        // The handlers outlive the local layout, so they capture their own copy of the getter.
        game::LayoutGetter get = layout.get;
        bindClick(*get("btn_settings_mobile_previous", false), [get] { showPage(get, true); });
        bindClick(*get("btn_settings_mobile_next", false), [get] { showPage(get, false); });
        showPage(get, true);
    }
}

}  // namespace ui::dialogs
