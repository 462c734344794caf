#pragma once
// The game's named fonts, made through the platform's font service by locale and window
// height: "default" and "default2x" (text), "numbers" (an alias of "default"), "symbols"
// (sans serif) and "icons".
//
// Files by locale: "ru" takes "crveni.sef", "ja", "ko" and every locale beginning "zh"
// take "zuti.sef", every other "PTSerif-Regular.ttf". A window under 720 pixels high halves
// the sizes and offsets and doubles the draw scale; under 600 the scale grows a further
// 1.5 times and height and line height shrink by as much. Ideograph word breaking is on for
// locales beginning "ja" or "zh".
//
// Decisions: the window height is the platform's window in pixels; each call starts from
// the table, so a second call after the language picker destroyed the fonts makes the
// same fonts for the same locale and height.

#include <string>

#include "platform/text_metrics.h"

namespace ui {

// The metrics of a font file before any reduction, with the global text effects.
struct FontFileMetrics {
    const char* file;
    platform::FontMetrics metrics;
    double border_offset, shadow_x, shadow_y;
};

// The file and its metrics for a locale and window height, which createFont makes its
// fonts from.
struct ChosenFont {
    std::string file;
    platform::FontMetrics metrics;
    double border_offset = 0, shadow_x = 0, shadow_y = 0;
    double icon_offset_y = 1;
};
ChosenFont chooseFont(const std::string& locale, double window_h);

// The fonts the game uses; `createFont` of ui.
void createFont();
// The names createFont makes that the language picker destroys before calling it again.
void destroyFonts();

}  // namespace ui
