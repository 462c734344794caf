/*
 * Reads a label's style and draws its text on the canvas as textured quads. textLayout() turns the
 * style strings into a layout; LabelPainter::draw() gets the wrapped lines from linesOf(), places
 * them in the label's box and goes over them once for each pass of shadow, border and text.
 * drawLine() splits a line at its colour tags and draws each stretch. Measurements are kept in two
 * maps and stamped with the frame of their last use, and endFrame() drops the stale ones.
 */
#include "platform/sdl/label_drawing.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <vector>

#include "platform/sdl/canvas.h"
#include "platform/sdl/sdl_text_metrics.h"
#include "platform/sdl/textures.h"

namespace platform::sdl {

namespace {

// In the label's own units, so the offsets grow with the transform.
constexpr double kBorderOffset = 1;
constexpr double kShadowOffset = 2;
constexpr Color kShadowColor{0, 0, 0, 128};

int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// substr() stops at the text's end, so a text shorter than the prefix merely compares unequal.
bool startsWith(std::string_view text, std::string_view prefix) {
    return text.substr(0, prefix.size()) == prefix;
}

// One stretch of a line in one colour; `pop`/`push` change the colour before it.
struct Piece {
    std::string text;
    int pops = 0;
    std::optional<Color> push;
};

// "a[c:FF0000]b[/c]c" gives "a", then "b" with red pushed, then "c" with one pop. A tag that can't
// be read stays in the text as it is.
std::vector<Piece> splitMarkup(const std::string& line) {
    std::vector<Piece> pieces(1);
    for (std::size_t i = 0; i < line.size();) {
        std::string_view rest = std::string_view(line).substr(i);
        std::optional<Color> opened;
        // A whole tag is 10 characters: "[c:", six digits and "]" at index 9.
        if (startsWith(rest, "[c:") && rest.size() >= 10 && rest[9] == ']')
            opened = parseColorText(rest.substr(3, 6));
        bool closed = startsWith(rest, "[/c]");
        if (!opened && !closed) {
            pieces.back().text.push_back(line[i++]);
            continue;
        }
        // Pops are applied before the push, so "[/c][/c]" or "[/c][c:...]" fits in one piece, but
        // a tag after a push needs a new one.
        if (!pieces.back().text.empty() || pieces.back().push) pieces.emplace_back();
        if (opened)
            pieces.back().push = opened;
        else
            ++pieces.back().pops;
        i += opened ? 10 : 4;
    }
    return pieces;
}

Color withAlpha(Color c, double alpha) {
    c.a = static_cast<std::uint8_t>(std::lround(c.a * std::clamp(alpha, 0.0, 1.0)));
    return c;
}

}  // namespace

// Takes six or eight hex digits after an optional "0x" or "#". Without the last two, alpha is 255:
// "#FF8000" gives 255, 128, 0, 255.
std::optional<Color> parseColorText(std::string_view text) {
    if (startsWith(text, "0x") || startsWith(text, "0X"))
        text.remove_prefix(2);
    else if (startsWith(text, "#"))
        text.remove_prefix(1);
    if (text.size() != 6 && text.size() != 8) return std::nullopt;
    std::uint8_t bytes[4] = {0, 0, 0, 255};
    for (std::size_t i = 0; i < text.size(); i += 2) {
        int hi = hexDigit(text[i]), lo = hexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[i / 2] = static_cast<std::uint8_t>(hi * 16 + lo);
    }
    return Color{bytes[0], bytes[1], bytes[2], bytes[3]};
}

// A word it doesn't know leaves the default passed in, or the layout's own colour, in place.
TextLayout textLayout(const std::string& font, const std::string& horz, const std::string& vert,
                      const std::string& color, const std::string& effect, HAlign default_h,
                      VAlign default_v) {
    TextLayout layout;
    layout.font = parseFontRef(font);
    layout.h = default_h;
    layout.v = default_v;
    layout.wrapped = horz.find("wrapped") != std::string::npos;
    if (startsWith(horz, "left")) layout.h = HAlign::Left;
    if (startsWith(horz, "center")) layout.h = HAlign::Center;
    if (startsWith(horz, "right")) layout.h = HAlign::Right;
    // "wrapped" alone means left even if the default is otherwise; "center wrapped" stays centred.
    if (horz == "wrapped") layout.h = HAlign::Left;
    if (startsWith(vert, "top")) layout.v = VAlign::Top;
    if (startsWith(vert, "center")) layout.v = VAlign::Center;
    if (startsWith(vert, "bottom")) layout.v = VAlign::Bottom;
    if (std::optional<Color> c = parseColorText(color)) layout.color = *c;
    if (startsWith(effect, "border")) {
        layout.border = Color{0, 0, 0, 255};
        // The colour begins after the word and one separating character, as in "border #FF0000";
        // one that can't be read leaves black.
        if (effect.size() > 7)
            layout.border = parseColorText(effect.substr(7)).value_or(*layout.border);
    }
    if (startsWith(effect, "shadow")) {
        layout.shadow = kShadowColor;
        if (effect.size() > 7)
            layout.shadow = parseColorText(effect.substr(7)).value_or(kShadowColor);
    }
    return layout;
}

void LabelPainter::draw(const std::string& text, const TextLayout& layout, double w, double h,
                        const Affine& m, double alpha) {
    if (text.empty() || alpha <= 0) return;
    // The square root of the change in area: stretching by 4 across and 1 down gives 2. Zero means
    // the label is flattened to nothing, and drawLine() divides by it.
    double scale = std::sqrt(std::fabs(m.a * m.d - m.b * m.c));
    if (scale <= 0) return;
    const Lines& measured = linesOf(text, layout, w);
    const std::vector<std::string>& lines = measured.lines;
    double line_height = metrics_.lineHeight(layout.font);
    double total = line_height * static_cast<double>(lines.size());
    double top = layout.v == VAlign::Center   ? (h - total) / 2
                 : layout.v == VAlign::Bottom ? h - total
                                              : 0;

    // The text's own pass last, over its shadow and its border.
    std::array<Pass, 10> passes;
    // At most one shadow, eight border passes and the text: 10, the array's size.
    std::size_t count = 0;
    if (layout.shadow) passes[count++] = {{kShadowOffset, kShadowOffset}, layout.shadow};
    if (layout.border) {
        for (int i = 0; i < 8; ++i) {
            double t = M_PI / 4 * i;
            // Eight copies 45 degrees apart, one unit out, make the outline; the second lies at
            // about (0.71, 0.71).
            passes[count++] = {{kBorderOffset * std::cos(t), kBorderOffset * std::sin(t)},
                               layout.border};
        }
    }
    passes[count++] = {{0, 0}, std::nullopt};
    for (std::size_t p = 0; p < count; ++p) {
        // Each pass starts from the label's colour, but the stack runs on from line to line, so a
        // tag opened before a wrap still holds after it.
        colors_.assign(1, layout.color);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            double width = measured.widths[i];
            double left = layout.h == HAlign::Center  ? (w - width) / 2
                          : layout.h == HAlign::Right ? w - width
                                                      : 0;
            Point at{left, top + line_height * static_cast<double>(i)};
            drawLine(lines[i], layout, at, scale, m, alpha, passes[p], colors_);
        }
    }
}

// Works on a view, so that linesOf() and width() can search first and build a MeasureKey only on a
// miss.
std::size_t LabelPainter::MeasureHash::operator()(const MeasureView& k) const {
    // Every NaN hashes alike, as every NaN is equal here (MeasureEqual).
    auto number = [](double v) { return std::isnan(v) ? 0x7FF8u : std::hash<double>{}(v); };
    std::size_t h = std::hash<std::string_view>{}(k.text);
    for (std::size_t v :
         {std::hash<std::string_view>{}(k.font), number(k.scale), number(k.wrap_at)})
        h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h;
}

const LabelPainter::Lines& LabelPainter::linesOf(const std::string& text, const TextLayout& layout,
                                                 double w) {
    // Text that doesn't wrap is kept under -1 whatever the width, so a label that is resized finds
    // it again.
    double wrap_at = layout.wrapped && w > 0 ? w : -1;
    auto it = lines_.find(MeasureView{text, layout.font.name, layout.font.scale, wrap_at});
    if (it == lines_.end()) {
        Lines measured;
        measured.lines = metrics_.wrap(text, layout.font, wrap_at > 0 ? wrap_at : 1e300);
        // One width for each line, in the same order, as draw() reads both by one index.
        for (const std::string& line : measured.lines)
            measured.widths.push_back(metrics_.width(line, layout.font));
        it = lines_
                 .emplace(MeasureKey{text, layout.font.name, layout.font.scale, wrap_at},
                          std::move(measured))
                 .first;
    }
    it->second.used = frame_;
    return it->second;
}

double LabelPainter::width(const std::string& text, const FontRef& font) {
    auto it = widths_.find(MeasureView{text, font.name, font.scale});
    if (it == widths_.end())
        it =
            widths_
                .emplace(MeasureKey{text, font.name, font.scale}, Width{metrics_.width(text, font)})
                .first;
    it->second.used = frame_;
    return it->second.width;
}

void LabelPainter::endFrame() {
    // The count goes up first, so an entry used in the frame just ended is already one frame old.
    ++frame_;
    std::erase_if(lines_,
                  [this](const auto& entry) { return frame_ - entry.second.used > kKeepFrames; });
    std::erase_if(widths_,
                  [this](const auto& entry) { return frame_ - entry.second.used > kKeepFrames; });
}

// `colors` is the stack of colours in force and is left changed for the next line.
void LabelPainter::drawLine(const std::string& line, const TextLayout& layout, Point at,
                            double scale, const Affine& m, double alpha, const Pass& pass,
                            std::vector<Color>& colors) {
    // The font is made at the size seen on screen and the picture's size is divided by the scale
    // again: size 12 at scale 1.5 is drawn at 18, and a run 90 pixels wide takes 60 units.
    int pixel_size = static_cast<int>(std::lround(metrics_.size(layout.font) * scale));
    TTF_Font* font = metrics_.font(layout.font, pixel_size);
    if (!font) return;
    double line_height = metrics_.lineHeight(layout.font);
    double x = at.x + pass.offset.x;
    auto drawRun = [&](const std::string& text) {
        TextTexture run = textures_.text(font, text);
        if (!run.texture) return;
        double w = run.w / scale, h = run.h / scale;
        double y = at.y + pass.offset.y + (line_height - h) / 2;
        // Shadow and border keep their one colour. Their lines are still split, or the tags would
        // be drawn as text.
        Color color = pass.color ? *pass.color : colors.back();
        canvas_.quad(m, {x, y, w, h}, textures_.paint(run.texture, withAlpha(color, alpha), false));
        x += w;
    };
    // Most lines hold no markup: one run in the colour in force, without a split.
    if (line.find('[') == std::string::npos) {
        if (!line.empty()) drawRun(line);
        return;
    }
    for (const Piece& piece : splitMarkup(line)) {
        // The label's own colour always stays, so a stray "[/c]" does no harm and back() has
        // something to return.
        for (int i = 0; i < piece.pops && colors.size() > 1; ++i) colors.pop_back();
        if (piece.push) {
            Color pushed = *piece.push;
            // A tag gives no alpha of its own, so the label's is used.
            pushed.a = layout.color.a;
            colors.push_back(pushed);
        }
        if (!piece.text.empty()) drawRun(piece.text);
    }
}

}  // namespace platform::sdl
