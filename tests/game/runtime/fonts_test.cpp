// The game's fonts by locale and window height, through the platform's font service.
#include "game/runtime/fonts.h"

#include <gtest/gtest.h>

#include "support/game_test.h"

namespace {

using testing_support::errorOf;

class FontsTest : public testing_support::GameTest {
protected:
    platform::TextMetrics& fonts() { return platform().textMetrics(); }
};

TEST_F(FontsTest, FontTableByLocaleAndWindowHeight) {
    // Expected values for the "default" font, apart from the global offsets, the icon offset and
    // the ideograph flag. The metrics are in glyph pixels, and scale is the factor that brings
    // them to interface units.
    struct Case {
        const char* locale;
        double window_h;
        const char* file;
        double height, line_height, scale, descender, strike, underline;
        double border, shadow;  // the global offsets (shadow x and y alike)
        double icon_offset;
        bool ideographs;
    };
    // Heights step down between 720 and 700 and again between 600 and 500. For "en" the glyph
    // height goes 42, 21, 14 while the scale goes 0.5, 1, 1.5, so the product stays 21. The second
    // step shrinks only height and line height; strike, border and shadow stay at half. Locale
    // names match whole for the font file: "zh_TW" has its entry, but "ja_JP" and "ko_KR" get the
    // serif file. Ideograph breaking still holds for "ja_JP", and for neither Korean name.
    const Case cases[] = {
        {"en", 1080, "PTSerif-Regular.ttf", 42, 44, 0.5, 0, 7, 0, 1, 2, 1, false},
        {"ru", 1080, "crveni.sef", 54, 40, 0.5, 8, -2, -10, 1, 2, 5, false},
        {"zh", 1080, "zuti.sef", 56, 40, 0.5, 0, -5, -12, 1, 2, 1, true},
        {"zh_TW", 1080, "zuti.sef", 56, 40, 0.5, 0, -5, -12, 1, 2, 1, true},
        {"ko", 1080, "zuti.sef", 56, 40, 0.5, 0, -5, -12, 1, 2, 1, false},
        {"ja", 1080, "zuti.sef", 56, 40, 0.5, 0, -5, -12, 1, 2, 1, true},
        {"ja_JP", 1080, "PTSerif-Regular.ttf", 42, 44, 0.5, 0, 7, 0, 1, 2, 1, true},
        {"ko_KR", 1080, "PTSerif-Regular.ttf", 42, 44, 0.5, 0, 7, 0, 1, 2, 1, false},
        {"en", 720, "PTSerif-Regular.ttf", 42, 44, 0.5, 0, 7, 0, 1, 2, 1, false},
        {"en", 700, "PTSerif-Regular.ttf", 21, 22, 1, 0, 3.5, 0, 0.5, 1, 1, false},
        {"en", 600, "PTSerif-Regular.ttf", 21, 22, 1, 0, 3.5, 0, 0.5, 1, 1, false},
        {"en", 500, "PTSerif-Regular.ttf", 14, 22 / 1.5, 1.5, 0, 3.5, 0, 0.5, 1, 1, false},
        {"ru", 500, "crveni.sef", 18, 40 / 3.0, 1.5, 4, -1, -10, 0.5, 1, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.locale) + " at " + std::to_string(c.window_h));
        // Locale and window size come before createFont because the file and the metrics depend on
        // both. Old fonts are destroyed first, since creating a name that exists is an error.
        platform().texts.setLocale(c.locale);
        platform().resizeWindow(c.window_h * 16 / 9, c.window_h);
        ui::destroyFonts();
        ui::createFont();
        const platform::FontFace& face = fonts().face("default");
        EXPECT_EQ(face.file, c.file);
        EXPECT_DOUBLE_EQ(face.metrics.height, c.height);
        EXPECT_DOUBLE_EQ(face.metrics.line_height, c.line_height);
        EXPECT_DOUBLE_EQ(face.metrics.scale, c.scale);
        EXPECT_DOUBLE_EQ(face.metrics.descender, c.descender);
        EXPECT_DOUBLE_EQ(face.metrics.strike_through_offset, c.strike);
        EXPECT_DOUBLE_EQ(face.metrics.underline_offset, c.underline);
        EXPECT_DOUBLE_EQ(face.metrics.skew, 0.1);
        EXPECT_EQ(face.metrics.small_texture_size, 256);
        EXPECT_EQ(face.border_mode, "circle");
        EXPECT_DOUBLE_EQ(fonts().borderOffset(), c.border);
        EXPECT_EQ(fonts().shadowOffset(), std::make_pair(c.shadow, c.shadow));
        EXPECT_DOUBLE_EQ(fonts().face("icons").icon_metrics.offset_y, c.icon_offset);
        EXPECT_EQ(fonts().ideographBreaking(), c.ideographs);

        // Same file at twice the size: for "en" at 1080 that is 84 high with a line height of 88.
        const platform::FontFace& twice = fonts().face("default2x");
        EXPECT_EQ(twice.file, c.file);
        EXPECT_DOUBLE_EQ(twice.metrics.height, 2 * c.height);
        EXPECT_DOUBLE_EQ(twice.metrics.line_height, 2 * c.line_height);
        // The file is the same for these locales, yet the height follows the default font. The
        // underline offset is 0 even where the default font has -10 or -12.
        const platform::FontFace& sans = fonts().face("symbols");
        EXPECT_EQ(sans.file, "PTSans-Regular.ttf");
        EXPECT_DOUBLE_EQ(sans.metrics.height, c.height);
        EXPECT_DOUBLE_EQ(sans.metrics.underline_offset, 0);
        // Compares addresses, so "numbers" must be the very same face and not an equal copy.
        EXPECT_EQ(&fonts().face("numbers"), &face) << "numbers is an alias of default";
    }
}

TEST_F(FontsTest, SizesInInterfaceUnitsStayAcrossWindowHeights) {
    // The reductions trade glyph resolution for draw scale: text measures the same.
    for (double h : {1080.0, 700.0, 500.0}) {
        platform().resizeWindow(h * 16 / 9, h);
        ui::destroyFonts();
        ui::createFont();
        // 42 * 0.5, 21 * 1 and 14 * 1.5 all give 21. The double font below works out likewise: 88
        // * 0.5 and 44 * 1 give 44.
        EXPECT_DOUBLE_EQ(fonts().size({"default", 1}), 21) << h;
        EXPECT_DOUBLE_EQ(fonts().lineHeight({"default2x", 1}), 44) << h;
        // A font name that is not registered is measured with the default font instead of failing.
        EXPECT_DOUBLE_EQ(fonts().width("ab", {"unknown", 1}), 21) << "the default font";
    }
}

TEST_F(FontsTest, NamesMustNotExistYet) {
    ui::createFont();
    EXPECT_EQ(errorOf([] { ui::createFont(); }), "font 'default' already exists");
    // Frees the alias along with the real names, or the next createFont would stumble over one of
    // them.
    ui::destroyFonts();
    EXPECT_EQ(errorOf([] { ui::createFont(); }), "(no error)") << "numbers is pointed anew";
}

}  // namespace
