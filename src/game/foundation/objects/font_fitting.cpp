/*
 * Measures text with the platform's metrics to choose font sizes, and works out an animator's time
 * left. getMaxFontSize turns a key into text, prepares it once, tries the largest size and bisects
 * below it when needed; updateSmartLabelText feeds a label's own text and size into that search.
 * getFontByObjWidth instead steps down by unwrapped width.
 */
#include "game/foundation/objects/font_fitting.h"

#include <algorithm>
#include <cmath>

#include "game/core/game.h"
#include "game/foundation/objects/copies_and_logging.h"
#include "game/foundation/util/numbers.h"

namespace {

std::string fontText(const std::string& name, double size) {
    return name + ":" + platform::Value(size).toString();
}

using Prepared = platform::TextMetrics::PreparedText;

double heightAt(const Prepared& text, double size, double w) {
    return game::platform().textMetrics().wrappedHeight(text, size, w);
}

// The bisection of the search once the text at the largest size takes more than half the
// box: each step keeps three quarters of the interval.
double searchSize(const Prepared& text, double w, double h, double lower, double upper,
                  double threshold) {
    // `fitted` is the last size measured to fit and starts at the unmeasured lower bound. From 0.4
    // to 1 the first candidate is 0.7: too tall moves upper to 0.85, a fit moves lower to 0.55.
    double fitted = lower;
    for (int guard = kMaxFontSizeGuard;;) {
        if (--guard < 0) {
            devLog("getMaxFontSize safeguard triggered, text may not fit into container");
            return fitted;
        }
        double candidate = (lower + upper) / 2;
        if (heightAt(text, candidate, w) > h) {
            upper = (candidate + upper) / 2;
            continue;
        }
        // Reached only by a candidate that fits. With threshold 0 this exit is not taken, and the
        // guard ends the search with `fitted`.
        if (upper - lower < threshold) return candidate;
        lower = (candidate + lower) / 2;
        fitted = candidate;
    }
}

}  // namespace

std::string fittingText(const std::string& text_key) {
    platform::Platform& p = game::platform();
    const std::string& chapter = p.scenes.currentChapter();
    if (p.texts.exists(text_key, chapter)) return p.texts.get(text_key, chapter);
    if (text_key.find('.') == std::string::npos && p.texts.exists("ui." + text_key, chapter))
        return p.texts.get("ui." + text_key, chapter);
    // Returning the key lets callers pass plain text, as updateSmartLabelText does.
    return text_key;
}

double getMaxFontSize(const std::string& text_key, const std::string& font_name, double w, double h,
                      const platform::Value& max_size, double scale, double threshold) {
    // The words are measured once; each candidate size counts lines from their widths.
    Prepared text = game::platform().textMetrics().prepare(fittingText(text_key),
                                                           platform::parseFontRef(font_name).name);
    double largest = numberOf(max_size, 1);
    // Half the ratio of box height to text height. In a box 100 high, a text 40 high gives 1.25
    // and keeps the largest size; one 80 high gives 0.625, so with a largest size of 1 the search
    // runs from 0.3125 to 1.
    double fill = h / heightAt(text, largest, w) / 2;
    if (fill >= 1) return largest * scale;
    double size = searchSize(text, w, h, fill * largest / 2, largest, threshold);
    return size * scale;
}

platform::Value getFontByObjWidth(const platform::Object& obj_with_font, double width,
                                  double offset_on_each_side) {
    platform::Value font_value = obj_with_font.get("font");
    if (font_value.isNil()) return {};
    std::string font = font_value.toString().empty() ? "default:1.0" : font_value.toString();
    platform::FontRef ref = platform::parseFontRef(font);
    // Cut from the font text itself, so ":1.4" keeps its empty name in the result, while measuring
    // uses the parsed name.
    std::string name = font.substr(0, font.find(':'));
    std::string text = obj_with_font.text("text");
    const platform::TextMetrics& metrics = game::platform().textMetrics();
    constexpr double kStep = 0.02;
    double size = ref.scale;
    while (size > kStep && metrics.width(text, {ref.name, size}) + 2 * offset_on_each_side > width)
        size = std::max(kStep, size - kStep);
    return fontText(name, size);
}

double getLongestMultilineTextLineWidth(const platform::Object& obj) {
    std::string font = obj.text("auto_scaled_font");
    if (font.empty()) font = obj.text("font");
    platform::FontRef ref = platform::parseFontRef(font);
    const platform::TextMetrics& metrics = game::platform().textMetrics();
    double widest = 0;
    for (const std::string& line : metrics.wrap(obj.text("text"), ref, obj.w()))
        widest = std::max(widest, metrics.width(line, ref));
    return widest;
}

void updateSmartLabelText(platform::Object& update_obj, const std::string& text, double scale) {
    update_obj.set("text", text);
    std::string font = update_obj.text("font");
    std::string name = font.substr(0, font.find(':'));
    double current = platform::parseFontRef(font).scale;
    // The current size is the ceiling, so at scale 1 a label shrunk for a long text does not grow
    // back for a shorter one.
    double size = getMaxFontSize(text, name, update_obj.w(), update_obj.h(), current, 1, 0);
    update_obj.set("font", fontText(name, size * scale));
}

double getAnimatorRemainingTime(const platform::Object& anim) {
    constexpr double kNever = std::numeric_limits<double>::infinity();
    double periods = anim.number("periods", 1);
    double rate = anim.number("speed") + anim.number("acceleration");
    // Tested before the division, so a rate of 0 is never divided by. With delay 1, 2 periods,
    // rate 0.5 and timer 2, the time left is 1 + 4 - 2 = 3.
    if (periods < 0 || !(rate > 0)) return kNever;
    double left = anim.number("delay") + periods / rate - anim.number("timer");
    return std::max(0.0, left);
}
