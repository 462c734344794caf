#pragma once
// Text on objects (labels, text buttons, edit boxes and placeholder names), laid out with
// the window's text metrics in the object's own units and drawn through its transform.
//
// Properties read: `font` ("name:scale"), `text_color` (RRGGBB or RRGGBBAA, "0x" or "#"
// before it allowed; white by default), `horz_formatting` ("left", "center" or "right",
// each may end in "_wrapped" to wrap at the object's width; "wrapped" alone wraps at the
// left) and `vert_formatting` ("top", "center", "bottom"), `effect`: "border:RRGGBBAA"
// draws the text in that colour around itself first (1 unit all round, a circle of eight
// copies), "shadow" or "shadow:RRGGBBAA" a copy 2 units down and right (black at half
// alpha by default). Colour markup "[c:RRGGBB]...[/c]" colours stretches, nested ones
// coming back to the outer colour, carried over wrapped lines.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/geometry.h"
#include "platform/images.h"
#include "platform/text_metrics.h"

namespace platform::sdl {

class Canvas;
class Textures;
class SdlTextMetrics;

enum class HAlign { Left, Center, Right };
enum class VAlign { Top, Center, Bottom };

struct TextLayout {
    FontRef font;
    HAlign h = HAlign::Left;
    VAlign v = VAlign::Top;
    bool wrapped = false;
    Color color{255, 255, 255, 255};
    std::optional<Color> border;
    std::optional<Color> shadow;
};

// A colour text: "RRGGBB" or "RRGGBBAA" with an optional "0x" or "#"; nothing otherwise.
std::optional<Color> parseColorText(std::string_view text);
// The layout from the formatting properties' texts; empty texts take the defaults given.
TextLayout textLayout(const std::string& font, const std::string& horz, const std::string& vert,
                      const std::string& color, const std::string& effect, HAlign default_h,
                      VAlign default_v);

class LabelPainter {
public:
    LabelPainter(Canvas& canvas, Textures& textures, const SdlTextMetrics& metrics)
        : canvas_(canvas), textures_(textures), metrics_(metrics) {}

    // Draws the text in the box (0, 0, w, h) of the space `to_pixels` maps onto the screen;
    // `alpha` 0..1 multiplies every colour's alpha.
    void draw(const std::string& text, const TextLayout& layout, double w, double h,
              const Affine& to_pixels, double alpha);
    // The width of one line of text (TextMetrics::width), measured once while frames keep
    // asking for it.
    double width(const std::string& text, const FontRef& font);
    // Ends a frame: layouts and widths no frame used for kKeepFrames frames are dropped.
    void endFrame();

    static constexpr std::uint64_t kKeepFrames = 120;

private:
    // A text measured in a font at a scale (wrapped at `wrap_at`, for lines), hashed and
    // looked up without a copy of the text: a frame asks for every label's.
    struct MeasureKey {
        std::string text, font;
        double scale = 1, wrap_at = -1;
    };
    struct MeasureView {
        std::string_view text, font;
        double scale = 1, wrap_at = -1;
    };
    struct MeasureHash {
        using is_transparent = void;
        std::size_t operator()(const MeasureView& k) const;
        std::size_t operator()(const MeasureKey& k) const {
            return (*this)(MeasureView{k.text, k.font, k.scale, k.wrap_at});
        }
    };
    struct MeasureEqual {
        using is_transparent = void;
        static MeasureView view(const MeasureKey& k) {
            return {k.text, k.font, k.scale, k.wrap_at};
        }
        static const MeasureView& view(const MeasureView& k) { return k; }
        template <class A, class B>
        bool operator()(const A& a, const B& b) const {
            const MeasureView &x = view(a), &y = view(b);
            return x.text == y.text && x.font == y.font && sameNumber(x.scale, y.scale) &&
                   sameNumber(x.wrap_at, y.wrap_at);
        }
        // Any NaN is the same as any other: a key with one must be found again.
        static bool sameNumber(double a, double b) { return a == b || (a != a && b != b); }
    };
    template <class T>
    using MeasureMap = std::unordered_map<MeasureKey, T, MeasureHash, MeasureEqual>;

    // The lines of a text and their widths, measured once while frames keep using them.
    struct Lines {
        std::vector<std::string> lines;
        std::vector<double> widths;
        std::uint64_t used = 0;
    };
    const Lines& linesOf(const std::string& text, const TextLayout& layout, double w);

    struct Pass {
        Point offset;
        std::optional<Color> color;  // a fixed colour (border, shadow); none: the text's own
    };
    void drawLine(const std::string& line, const TextLayout& layout, Point at, double scale,
                  const Affine& to_pixels, double alpha, const Pass& pass,
                  std::vector<Color>& colors);

    Canvas& canvas_;
    Textures& textures_;
    const SdlTextMetrics& metrics_;
    MeasureMap<Lines> lines_;
    struct Width {
        double width = 0;
        std::uint64_t used = 0;
    };
    MeasureMap<Width> widths_;
    std::vector<Color> colors_;  // the colours open in a pass, kept for its room
    std::uint64_t frame_ = 0;
};

}  // namespace platform::sdl
