// The settings box: volumes within 0 to 100 by buttons and sliders, the mute and its
// return, restore defaults, the forced mute, the video toggles, the gameplay options and
// the pages of the mobile layout.
#include "game/frontend/settings_box.h"

#include <gtest/gtest.h>

#include <string>

#include "game/frontend/profile_box_fixture.h"
#include "support/errors.h"

namespace {

// Opens the real settings box and works it through its buttons and sliders. A volume is seen in
// three places that must agree: the setting from 0 to 100, the sound category from 0 to 1, and the
// widgets of the box.
class SettingsBoxTest : public box_test::ProfileBoxTest {
protected:
    SettingsBoxTest() {
        // The gameplay toggles read and write these variables. They start at 1, so the first click
        // on one turns its option off.
        for (const char* option : ui::dialogs::kGameplayOptions)
            variables().declare(std::string("gameplay_") + option + "_enabled", 1);
    }
    // Call it after the settings of the case are in place, as the box takes its first look from
    // them. A failed assertion in here ends open() alone and the test goes on.
    void open() {
        ui::messageBox({.type = "settings"});
        settle();
        ASSERT_EQ(ui::activeMessageBoxType(), "settings");
    }
    void set(const std::string& key, double value) { platform().settings.set(key, value); }
    double volume(const std::string& c) {
        // The -1 lies outside 0 to 100, so a setting without a number cannot pass for a muted
        // volume.
        return platform().settings.get(c + "_volume").asNumber(-1);
    }
    double sound(const std::string& c) { return platform().sounds.categoryVolume(c); }
    bool checked(const std::string& name) { return box(name)->get("checked").truthy(); }
    // Clicks at a fraction of the slider's width, halfway down. The point is worked out in the
    // slider's own coordinates and then converted, since clickAt() gets it in those of the top: at
    // 0.5 a slider 200 wide is hit 100 from its left edge.
    void slide(const std::string& c, double at) {
        platform::Object& slider = *box("slider_audio_" + c);
        slider.clickAt(slider.toTop({slider.w() * at, slider.h() / 2}));
    }
};

// Starts with one volume at its upper end and another one step above its lower end. A button that
// could lead past an end is disabled rather than clicked without effect.
TEST_F(SettingsBoxTest, VolumesStayWithinTheirEnds) {
    set("master_volume", 100);
    set("music_volume", 1);
    open();
    EXPECT_FALSE(box("btn_audio_master_increase")->enabled());
    EXPECT_TRUE(box("btn_audio_master_decrease")->enabled());
    // One click is one point: music goes from 1 to 0 and reaches its end, master below from 100 to
    // 99.
    click("btn_audio_music_decrease");
    EXPECT_EQ(volume("music"), 0);
    EXPECT_EQ(sound("music"), 0);
    EXPECT_EQ(box("label_slider_audio_music")->text("text"), "0%");
    EXPECT_FALSE(box("btn_audio_music_decrease")->enabled());
    click("btn_audio_master_decrease");
    EXPECT_EQ(volume("master"), 99);
    // The setting divided by 100: 99 gives 0.99, and the slider's progress uses the same scale.
    EXPECT_DOUBLE_EQ(sound("master"), 0.99);
    EXPECT_EQ(box("slider_audio_master")->get("progress").asNumber(), 0.99);
}

TEST_F(SettingsBoxTest, SlidingSoundsOncePerNewValue) {
    set("voice_volume", 26);
    open();
    // Taken after opening, so only sounds made by sliding enter the comparison.
    const std::size_t subtle = plays("ui.click_subtle");
    // 25.7 percent rounds to 26, the value already set, so nothing changes and nothing sounds.
    slide("voice", 0.257);  // 26 already
    EXPECT_EQ(plays("ui.click_subtle"), subtle);
    slide("voice", 0.5);
    EXPECT_EQ(volume("voice"), 50);
    EXPECT_EQ(plays("ui.click_subtle"), subtle + 1);
    EXPECT_EQ(box("label_slider_audio_voice")->text("text"), "50%");
    // The mode is checked by name, and an unknown one raises an error rather than being ignored.
    EXPECT_EQ(testing_support::errorOf([] { ui::dialogs::volumeChangeMode("drag"); }),
              "Unknown mode: drag");
}

// Four different volumes, among them 0 and 100, show that muting remembers each category for
// itself: music was silent before and must stay silent after.
TEST_F(SettingsBoxTest, MuteAndUnmuteGiveEveryVolumeBack) {
    set("master_volume", 80);
    set("music_volume", 0);
    set("voice_volume", 35);
    set("fx_volume", 100);
    open();
    ASSERT_TRUE(checked("toggle_audio_enabled"));
    click("toggle_audio_enabled");
    EXPECT_EQ(platform().settings.get("manual_audio_mute").asNumber(), 1);
    // A mute writes 0 into the volume settings themselves, so the old values have to be kept
    // elsewhere until the return.
    for (const char* c : ui::dialogs::kVolumeCategories) EXPECT_EQ(volume(c), 0) << c;
    EXPECT_FALSE(box("container_audio_sliders")->enabled());
    click("toggle_audio_enabled");
    EXPECT_EQ(volume("master"), 80);
    EXPECT_EQ(volume("music"), 0);
    EXPECT_EQ(volume("voice"), 35);
    EXPECT_EQ(sound("fx"), 1);
    EXPECT_TRUE(box("container_audio_sliders")->enabled());
}

// Restoring starts from a mute, where the volumes are 0 and 40 is remembered for master. The
// defaults must win over both, so master becomes 90, and the mute must end with them.
TEST_F(SettingsBoxTest, RestoreDefaultsEndsAManualMute) {
    set("master_volume", 40);
    set("default_master_volume", 90);
    set("default_music_volume", 70);
    open();
    click("toggle_audio_enabled");
    click("btn_audio_restore");
    EXPECT_EQ(volume("master"), 90);
    EXPECT_EQ(volume("music"), 70);
    EXPECT_EQ(volume("voice"), 100) << "no default: full volume";
    EXPECT_EQ(platform().settings.get("manual_audio_mute").asNumber(), 0);
    EXPECT_TRUE(checked("toggle_audio_enabled"));
    EXPECT_TRUE(box("container_audio_sliders")->enabled());
    // OK closes the box, and the second open() builds it again from the settings alone.
    click("btn_main_ok");
    open();  // the same state when opened again
    EXPECT_TRUE(checked("toggle_audio_enabled"));
}

// audio_mute without manual_audio_mute is a mute the player did not choose. After a manual mute
// the toggle stays usable and only the sliders are locked, while here the toggle and the whole
// audio part are.
TEST_F(SettingsBoxTest, AForcedMuteLocksTheAudio) {
    set("audio_mute", 1);
    set("manual_audio_mute", 0);
    open();
    EXPECT_FALSE(checked("toggle_audio_enabled"));
    EXPECT_FALSE(box("toggle_audio_enabled")->enabled());
    EXPECT_FALSE(box("container_audio")->enabled());
    EXPECT_EQ(box("container_audio")->text("hit_test"), "disabled_recursive");
}

TEST_F(SettingsBoxTest, VideoAndGameplayTogglesWriteAtOnceAndOkSaves) {
    set("game_cursor", 1);
    open();
    EXPECT_FALSE(checked("toggle_video_fullscreen"));
    // The cursor toggle shows the opposite of its setting: game_cursor 1 leaves it unchecked, and
    // checking it writes 0.
    EXPECT_FALSE(checked("toggle_video_cursor"));
    click("toggle_video_fullscreen");
    click("toggle_video_cursor");
    click("toggle_gameplay_dialogs");
    EXPECT_TRUE(platform().fullscreen());
    EXPECT_EQ(platform().settings.get("fullscreen").asNumber(), 1);
    EXPECT_EQ(platform().settings.get("game_cursor").asNumber(), 0);
    EXPECT_EQ(variables().get("gameplay_dialogs_enabled"), platform::Value(0));
    click("toggle_gameplay_dialogs");
    EXPECT_EQ(variables().get("gameplay_dialogs_enabled"), platform::Value(1));
    click("btn_main_ok");
    EXPECT_FALSE(ui::isMessageBoxActive());
    // A second settings object reads the saved file, so the values must have reached the disk and
    // not just memory.
    platform::Settings disk;
    disk.load(dir_.path() / "saves");
    EXPECT_EQ(disk.get("fullscreen").asNumber(), 1);
    EXPECT_EQ(disk.get("game_cursor").asNumber(), 0);
}

TEST_F(SettingsBoxTest, OnMacTheToggleFollowsTheSystemsFullscreenWhileTheBoxStands) {
    platform().settings.set("debug_force_platform", "mac");
    platform().setFullscreen(true);
    open();
    EXPECT_TRUE(checked("toggle_video_fullscreen"));
    EXPECT_EQ(platform().settings.get("fullscreen").asNumber(), 1) << "from the window";
    // Reports a change that came from outside the box. The toggle follows with the next frame,
    // hence the step.
    platform().noteFullscreen(false);  // the system's window control
    platform().step(1.0 / 60);
    EXPECT_FALSE(checked("toggle_video_fullscreen"));
}

// The mobile layout has no fullscreen toggle at all, so the lookup gives null, while the gameplay
// page exists from the start and is merely hidden. With two pages, one of the arrows is disabled
// on either page.
TEST_F(SettingsBoxTest, APhoneShowsTwoPagesFromTheAudioOne) {
    platform().device.setIdiom("mobile");
    open();
    EXPECT_EQ(box("toggle_video_fullscreen"), nullptr);
    EXPECT_TRUE(box("container_audio")->visible());
    EXPECT_FALSE(box("container_gameplay")->visible());
    EXPECT_FALSE(box("btn_settings_mobile_previous")->enabled());
    click("btn_settings_mobile_next");
    EXPECT_TRUE(box("container_gameplay")->visible());
    EXPECT_EQ(box("label_main_title")->text("text_key"), "ui.SETTINGS_GAMEPLAY_TITLE");
    EXPECT_FALSE(box("btn_settings_mobile_next")->enabled());
}

}  // namespace
