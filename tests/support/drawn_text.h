#pragma once
// Where a label's text stands on the screen, laid out as the renderer lays it out: wrapped
// at the label's width when its `horz_formatting` says "wrapped", each line placed left,
// centred or right in the label by that formatting, measured with the platform's metrics.

#include <algorithm>
#include <limits>
#include <string>

#include "game/core/game.h"
#include "platform/object.h"
#include "platform/text_metrics.h"

namespace testing_support {

// The stretch of the interface root's x that the text's lines take.
struct TextSpan {
    double left = std::numeric_limits<double>::infinity();
    double right = -std::numeric_limits<double>::infinity();
};

inline TextSpan drawnTextSpan(const platform::Object& label) {
    platform::Platform& p = game::platform();
    std::string text = label.text("text");
    if (text.empty()) text = p.texts.get(label.text("text_key"), p.scenes.currentChapter());
    const std::string horz = label.text("horz_formatting");
    const platform::FontRef font = platform::parseFontRef(label.text("font"));
    const platform::TextMetrics& metrics = p.textMetrics();
    const bool wrapped = horz.find("wrapped") != std::string::npos;
    const double wrap_at = wrapped && label.w() > 0 ? label.w() : 1e300;
    TextSpan span;
    const platform::Object& root = p.tree.root();
    for (const std::string& line : metrics.wrap(text, font, wrap_at)) {
        const double w = metrics.width(line, font);
        const double x = horz.starts_with("center")  ? (label.w() - w) / 2
                         : horz.starts_with("right") ? label.w() - w
                                                     : 0;
        span.left = std::min(span.left, label.transformPoint({x, 0}, root).x);
        span.right = std::max(span.right, label.transformPoint({x + w, 0}, root).x);
    }
    return span;
}

// Whether every line of the label's text stands between the screen's left and right edges.
inline bool textWithinScreen(const platform::Object& label) {
    const TextSpan span = drawnTextSpan(label);
    return span.left >= 0 && span.right <= game::platform().tree.root().w();
}

}  // namespace testing_support
