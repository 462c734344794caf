// The player's boxes played through the script player: the language picker rebuilds the
// lobby in the chosen language, and the settings chosen in the box are in settings.json
// when the game starts again.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "app/app.h"
#include "app/fixture_script_test.h"
#include "fixtures/fixture_chapter.h"
#include "game/frontend/layout_tags.h"
#include "platform/settings.h"

namespace {

using ProfilesWalkthrough = testing_support::FixtureScriptTest;

// Enters the lobby, types a name and confirms it with ENTER. The wait lets half a second pass
// before a test's own clicks.
const std::string kPrelude = "goto profiles.Lobby\nsettle\ntype Ann\nkey ENTER\nwait 0.5\n";

TEST_F(ProfilesWalkthrough, AFlagRebuildsTheLobbyInItsLanguage) {
    ASSERT_EQ(play(kPrelude), 0) << out_.str();
    // A ref is kept, not a pointer, because the rebuild destroys this sign: the ref then tests
    // false, where a pointer would dangle. The new sign has to be found by name.
    platform::ObjectRef before = platform().tree.find("profiles.label_sign")->ref();
    EXPECT_EQ(ui::msgboxUtil::shownText(*before), "Welcome");

    ASSERT_EQ(
        play("click profiles.btn_flag\nwait 0.5\nclick profiles.langpicker_flag_de\nsettle\n"), 0)
        << out_.str();
    platform::Object& sign = *platform().tree.find("profiles.label_sign");
    EXPECT_FALSE(before) << "the scene was not built again";
    EXPECT_EQ(ui::msgboxUtil::shownText(sign), "Willkommen");
    EXPECT_EQ(platform().texts.locale(), "de");
    EXPECT_TRUE(platform().textMetrics().hasFont("default2x"));
    EXPECT_EQ(platform().tree.find("profiles.btn_flag")->text("image"), "ui.flags/en")
        << "a new opener, as the main menu builds it";

    // Picks a language again from the rebuilt lobby, which shows that the new flag button opens a
    // working picker.
    ASSERT_EQ(
        play("click profiles.btn_flag\nwait 0.5\nclick profiles.langpicker_flag_fr\nsettle\n"), 0);
    EXPECT_EQ(ui::msgboxUtil::shownText(*platform().tree.find("profiles.label_sign")), "Bienvenue");
}

// Runs the whole program twice on one save folder, so nothing but the files saved there can carry
// the choices from the first run to the second.
TEST(ProfilesProgram, TheSettingsBoxChoicesOutliveARestart) {
    testing_support::TempDir dir;
    const std::string saves = (dir.path() / "saves").string();
    const std::string data = std::string(HOPA_TEST_DIR) + "/fixtures/data";
    // Gives an empty string for status 0 and otherwise what the program printed, so a failed
    // comparison with "" shows the script's report.
    auto run = [&](const std::string& script) {
        const std::vector<std::string> args{"hopa",       "--headless", "--data",   data,
                                            "--save-dir", saves,        "--script", script};
        // The pointers borrow the text of args, which therefore has to outlive app::run.
        std::vector<const char*> argv;
        for (const std::string& a : args) argv.push_back(a.c_str());
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        const int status =
            app::run(static_cast<int>(argv.size()), argv.data(), {fixture::registerChapter});
        const std::string out = testing::internal::GetCapturedStdout();
        // The text is dropped, but the capture must be ended here, since the next run starts a new
        // one and two cannot be active at once.
        testing::internal::GetCapturedStderr();
        return status == 0 ? std::string() : out;
    };
    EXPECT_EQ(run(std::string(HOPA_TEST_DIR) + "/walkthroughs/profiles_settings.script"), "");
    // Started again: no first-run box, the box's choices are still there.
    const std::string again = dir.write("again.script",
                                        "goto profiles.Lobby\nsettle\nexpect box none\n"
                                        "expect var gameplay_locations_enabled 0\n")
                                  .string();
    EXPECT_EQ(run(again), "");
    // Reads the saved settings directly, without the program in between.
    platform::Settings settings;
    settings.load(saves);
    struct Case {
        const char* key;
        double value;
    };
    // The fallback of -1 is none of the expected values, so a setting without a number cannot pass
    // for the 0 of manual_audio_mute.
    for (const Case& c : {Case{"fullscreen", 1},
                          {"game_cursor", 1},
                          {"manual_audio_mute", 0},
                          {"music_volume", 60},
                          {"master_volume", 60},
                          {"return_music_volume", 98}})
        EXPECT_EQ(settings.get(c.key).asNumber(-1), c.value) << c.key;
}

}  // namespace
