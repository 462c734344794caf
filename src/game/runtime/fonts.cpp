/*
 * Picks a font file and metrics by locale, shrinks them for low windows, and registers the game's
 * named fonts with the platform's text service. chooseFont only computes and touches no service,
 * while createFont feeds it the current locale and window height and does the registering. The
 * text and symbol fonts start from the same reduced metrics, so a change in chooseFont reaches
 * them all.
 */
#include "game/runtime/fonts.h"

#include "game/core/game.h"

namespace ui {

namespace {

constexpr double kSkew = 0.1;
constexpr int kSmallTexture = 256;
constexpr double kHalfHeight = 720;  // pixels: below, sizes are halved
constexpr double kSmallHeight = 600;

// height, scale, line height, descender, strike-through, underline (skew and texture later).
constexpr FontFileMetrics kSerif{"PTSerif-Regular.ttf", {42, 0.5, 44, 0, 7, 0}, 1, 2, 2};
constexpr FontFileMetrics kRussian{"crveni.sef", {54, 0.5, 40, 8, -2, -10}, 1, 2, 2};
constexpr FontFileMetrics kAsian{"zuti.sef", {56, 0.5, 40, 0, -5, -12}, 1, 2, 2};

// "ru", "ja" and "ko" must match exactly, while "zh" matches as a prefix, so "zh" with any region
// suffix takes the same file.
const FontFileMetrics& fileFor(const std::string& locale) {
    if (locale == "ru") return kRussian;
    if (locale == "ja" || locale == "ko" || locale.starts_with("zh")) return kAsian;
    return kSerif;
}

}  // namespace

ChosenFont chooseFont(const std::string& locale, double window_h) {
    const FontFileMetrics& base = fileFor(locale);
    ChosenFont c{base.file, base.metrics, base.border_offset, base.shadow_x, base.shadow_y};
    c.icon_offset_y = locale == "ru" ? 5 : 1;
    c.metrics.skew = kSkew;
    c.metrics.small_texture_size = kSmallTexture;
    platform::FontMetrics& m = c.metrics;
    // Sizes halve while the scale doubles. The serif font at 700 pixels goes from height 42, line
    // height 44 and scale 0.5 to 21, 22 and 1; at exactly 720 nothing changes.
    if (window_h < kHalfHeight) {
        for (double* v : {&m.height, &m.line_height, &m.descender, &c.border_offset, &c.shadow_x,
                          &c.shadow_y, &m.strike_through_offset})
            *v /= 2;
        m.scale *= 2;
    }
    // This applies on top of the halving: at 500 pixels the serif height goes 42, 21, 14 and the
    // scale 0.5, 1, 1.5.
    if (window_h < kHalfHeight && window_h < kSmallHeight) {
        m.scale *= 1.5;
        m.height /= 1.5;
        m.line_height /= 1.5;
    }
    return c;
}

void createFont() {
    platform::Platform& p = game::platform();
    platform::TextMetrics& fonts = p.textMetrics();
    const std::string& locale = p.texts.locale();
    ChosenFont c = chooseFont(locale, p.windowHeight());

    fonts.createFont("default", c.file, c.metrics);
    fonts.setBorderMode("default", "circle");
    // The copy is taken after the window reduction, and only the two heights double; the draw
    // scale stays that of "default".
    platform::FontMetrics twice = c.metrics;
    twice.height *= 2;
    twice.line_height *= 2;
    fonts.createFont("default2x", c.file, twice);
    fonts.setBorderMode("default2x", "circle");
    fonts.aliasFont("numbers", "default");
    platform::FontMetrics sans = c.metrics;
    sans.underline_offset = 0;
    fonts.createFont("symbols", "PTSans-Regular.ttf", sans);
    fonts.setBorderMode("symbols", "circle");
    // These two calls take no font name, unlike the border mode, which is set for each font.
    fonts.setBorderOffset(c.border_offset);
    fonts.setShadowOffset(c.shadow_x, c.shadow_y);
    // Icons keep the scale 0.5 at every window height; only their vertical offset comes from the
    // chosen font.
    fonts.createIconFont("icons", "icons",
                         {.scale = 0.5,
                          .bearing_x = 0,
                          .offset_y = c.icon_offset_y,
                          .spacing = 0,
                          .skew = kSkew,
                          .small_texture_size = kSmallTexture});
    fonts.setDefaultFont("default");
    fonts.setIdeographBreaking(locale.starts_with("ja") || locale.starts_with("zh"));
}

void destroyFonts() {
    platform::TextMetrics& fonts = game::platform().textMetrics();
    // "numbers" is not listed because it is an alias of "default", not a font of its own.
    for (const char* name : {"default", "default2x", "symbols", "icons"}) fonts.destroyFont(name);
}

}  // namespace ui
