// The language picker: its window of flags sized by the offered localisations, its
// opening and closing, and a flag's switch of texts, fonts and settings.
#include "game/frontend/language_picker.h"

#include <gtest/gtest.h>

#include "game/frontend/box_fixture.h"
#include "game/runtime/fonts.h"
#include "platform/object.h"

namespace {

using ui::langPicker::state;

// Settings are loaded from a saves folder in the fixture's own directory, so what a flag writes
// can be read back from there by a second Settings object. build() makes the opener and hands it
// to the picker, which fills state(); flag() then finds the flags of that window by name.
class LanguagePickerTest : public box_test::BoxTest {
protected:
    LanguagePickerTest() { platform().settings.load(dir_.path() / "saves"); }
    platform::Object& build(const char* localizations) {
        // Null leaves the setting as the previous build left it, so a caller that wants none has
        // to remove it first.
        if (localizations) platform().settings.set("localizations", localizations);
        platform::Object& opener = platform().tree.create(
            "ImageButton", platform().tree.sceneRoot(),
            {{"name", "flag"}, {"x", 1600}, {"y", 40}, {"w", 167}, {"h", 113}});
        ui::setLangButton(opener);
        return opener;
    }
    // The base language goes by the code "base" here, although its entry in state().locs is the
    // empty string. The code must belong to a flag of the current window, since the result is
    // dereferenced at once.
    platform::Object& flag(const std::string& code) {
        return *platform().tree.find(platform().scenes.currentChapter() + "." +
                                     ui::langPicker::kFlagName + code);
    }
};

TEST_F(LanguagePickerTest, TheWindowHoldsAFlagPerLocalisationAndTheBase) {
    struct Case {
        const char* localizations;
        std::vector<std::string> locs;
        double w, h;
    };
    // Flags stand two to a row in cells of 195 by 141: three flags need two columns and two rows,
    // so 390 by 282, while a single flag needs one cell.
    const Case cases[] = {{"de,fr", {"de", "fr", ""}, 390, 282},
                          {"de", {"de", ""}, 390, 141},
                          {nullptr, {""}, 195, 141},
                          {"de,../x", {"de", ""}, 390, 141}};  // no folder name: left out
    for (const Case& c : cases) {
        platform().settings.remove("localizations");
        build(c.localizations);
        EXPECT_EQ(state().locs, c.locs);
        EXPECT_EQ(state().container->w(), c.w);
        EXPECT_EQ(state().container->h(), c.h);
    }
    build("de,fr");
    EXPECT_EQ(flag("de").x(), 20);
    EXPECT_EQ(flag("fr").x(), 207);
    EXPECT_EQ(flag("base").y(), 153);
    EXPECT_EQ(flag("base").text("image"), "ui.flags/en");
}

TEST_F(LanguagePickerTest, TheOpenerOpensAndClosesTheWindowInAQuarterSecond) {
    platform::Object& opener = build("de");
    opener.click();
    opener.click();  // while it moves: ignored
    // Fifteen steps of 1/60 make the quarter second. Had the second click counted, the window
    // would not be fully open here.
    for (int i = 0; i < 15; ++i) platform().step(1.0 / 60);
    platform::Object& window = *state().container;
    EXPECT_EQ(window.alpha(), 255);
    EXPECT_EQ(window.scaleX(), 1);
    EXPECT_EQ(window.x(), state().window_x);
    EXPECT_EQ(state().blocker->alpha(), 255);
    opener.click();
    for (int i = 0; i < 15; ++i) platform().step(1.0 / 60);
    EXPECT_EQ(window.alpha(), 0);
    EXPECT_EQ(window.x(), opener.x());
}

TEST_F(LanguagePickerTest, AFlagSwitchesTheLanguageFontsAndSettings) {
    build("de");
    // With the font gone beforehand, finding it after the click proves that the switch built the
    // fonts again.
    platform().textMetrics().destroyFont("default");
    flag("de").click();
    EXPECT_EQ(platform().texts.locale(), "de");
    EXPECT_TRUE(platform().textMetrics().hasFont("default")) << "fonts built again";
    EXPECT_EQ(platform().settings.get("locale"), platform::Value("de"));
    EXPECT_EQ(platform().settings.get("useUserLocale").asNumber(), 1);
    build("de");
    flag("base").click();
    EXPECT_EQ(platform().texts.locale(), "en");
    // The base language is saved as an empty locale, while the texts report it as "en".
    EXPECT_EQ(platform().settings.get("locale"), platform::Value(""));
    // A fresh Settings object sees just what reached the disk, not the values held in memory.
    platform::Settings disk;
    disk.load(dir_.path() / "saves");
    EXPECT_EQ(disk.get("locale"), platform::Value(""));
}

}  // namespace
