#pragma once
// Measuring text: the one interface that labels, wrapping and fitting measure through. The
// headless platform measures with fixed advances (deterministic, so wrapping is testable);
// a window measures with the real fonts (platform/sdl/) and the platform then uses that.
//
// Fonts are named as a label's `font` gives them: "name" or "name:scale" ("default:1.2").
// A face gives a name its file and its size; the table starts with the game's fonts and a
// font service may define more. Sizes are interface units at scale 1:
//   "default"    PTSerif-Regular.ttf  size 21  line height 22
//   "default2x"  PTSerif-Regular.ttf  size 42  line height 44
//   "numbers"    PTSerif-Regular.ttf  size 21  line height 22   (the same as "default")
//   "symbols"    PTSans-Regular.ttf   size 21  line height 22
// (the font files' glyph heights 42 and line heights 44 at their draw scale 0.5). A name
// not in the table measures as "default".
//
// Texts: lines are split at '\n'; colour markup "[c:RRGGBB]" and "[/c]" takes no room.
// Wrapping breaks at spaces, greedily; a word wider than the width stands on a line of its
// own (it is not cut); the spaces at a break are dropped. Wrapped lines keep their markup,
// so a coloured stretch may open on one line and close on a later one.
//
// Headless numbers: every character (a UTF-8 code point, the space included) advances
// half the font's size (10.5 units for "default" at scale 1); a line is the face's line
// height times the scale high.

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

struct FontFace {
    std::string file;  // the font file's name ("PTSerif-Regular.ttf")
    double size = 21;  // glyph size in interface units at scale 1
    double line_height = 22;
};

// A font as a label names it: the face's name and a scale.
struct FontRef {
    std::string name = "default";
    double scale = 1;
};
// "default:1.2" -> {"default", 1.2}; "" gives "default"; a scale that does not read is 1.
FontRef parseFontRef(std::string_view text);

// The text without its colour markup.
std::string stripColorMarkup(std::string_view text);
// The number of UTF-8 code points.
std::size_t codePointCount(std::string_view text);

class TextMetrics {
public:
    TextMetrics();
    virtual ~TextMetrics() = default;
    TextMetrics(const TextMetrics&) = delete;
    TextMetrics& operator=(const TextMetrics&) = delete;

    // --- Fonts ---
    void defineFont(const std::string& name, FontFace face);
    bool hasFont(const std::string& name) const;
    // The face of a name; "default" for a name not defined.
    const FontFace& face(const std::string& name) const;
    // The glyph size of a font in interface units (face size times scale).
    double size(const FontRef& font) const;

    // --- Measuring (interface units) ---
    // The widest line of the text.
    double width(std::string_view text, const FontRef& font) const;
    double lineHeight(const FontRef& font) const;
    // The lines of the text wrapped at a width (markup kept, see above).
    std::vector<std::string> wrap(std::string_view text, const FontRef& font,
                                  double max_width) const;
    // Lines times the line height.
    double wrappedHeight(std::string_view text, const FontRef& font, double max_width) const;

protected:
    // The width of one line of plain text (no markup, no line break).
    virtual double plainWidth(std::string_view plain, const FontRef& font) const = 0;

private:
    double lineWidth(std::string_view line, const FontRef& font) const;
    void wrapLine(std::string_view line, const FontRef& font, double max_width,
                  std::vector<std::string>& out) const;

    std::map<std::string, FontFace, std::less<>> faces_;
};

// The deterministic metrics of the headless platform (numbers above).
class HeadlessTextMetrics : public TextMetrics {
public:
    static constexpr double kAdvancePerSize = 0.5;

protected:
    double plainWidth(std::string_view plain, const FontRef& font) const override;
};

}  // namespace platform
