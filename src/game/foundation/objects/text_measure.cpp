/*
 * Estimates text height with a fixed character cell instead of real glyphs. With "normal:0.75" and
 * width 90 a cell is 9 wide, so 10 fit a line; 25 characters take 3 lines, 54 high.
 */
#include "game/foundation/objects/text_measure.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {

constexpr double kAdvance = 12;
constexpr double kLineHeight = 24;

// A font without ":" or with a size that is not positive counts as size 1.
double fontSize(const std::string& font) {
    std::size_t colon = font.find(':');
    if (colon == std::string::npos) return 1;
    double size = std::atof(font.c_str() + colon + 1);
    return size > 0 ? size : 1;
}

}  // namespace

double textHeight(const std::string& text, const std::string& font, double width) {
    double size = fontSize(font);
    double per_line = std::max(1.0, std::floor(width / (kAdvance * size)));
    double lines = 0;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        std::size_t length = (end == std::string::npos ? text.size() : end) - start;
        // An empty line still takes one line of height.
        lines += std::max(1.0, std::ceil(static_cast<double>(length) / per_line));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return lines * kLineHeight * size;
}
