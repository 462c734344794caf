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
// not in the table measures as the default font ("default" until set).
//
// Decisions (font service): the built-in faces above stand until the service creates that
// name, so text measures the same before and after the game creates its fonts at full
// window height; a second creation of a name the service made raises ScriptError. An alias
// follows its target (one created later included).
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
#include <utility>
#include <vector>

namespace platform {

// A font as the font service creates it, in the font file's units, drawn at `scale`.
struct FontMetrics {
    double height = 42;  // glyph height
    double scale = 0.5;  // draw scale: interface units per font unit
    double line_height = 44;
    double descender = 0;
    double strike_through_offset = 0;
    double underline_offset = 0;
    double skew = 0;             // italic skew ratio
    int small_texture_size = 0;  // the glyph texture size for small sizes (0: the service's)
    bool operator==(const FontMetrics&) const = default;
};

// An icon font: glyphs from an icon source rather than a font file.
struct IconFontMetrics {
    double scale = 0.5;
    double bearing_x = 0;  // horizontal bearing
    double offset_y = 0;   // vertical offset
    double spacing = 0;
    double skew = 0;
    int small_texture_size = 0;
    bool operator==(const IconFontMetrics&) const = default;
};

struct FontFace {
    std::string file;  // the font file's name ("PTSerif-Regular.ttf"), or the icon source
    double size = 21;  // glyph size in interface units at scale 1
    double line_height = 22;
    // --- As the font service made it (the built-in faces keep the defaults) ---
    FontMetrics metrics{};
    std::string border_mode{};  // "circle", ...; "" the service's own
    bool icons = false;         // an icon font (icon_metrics apply)
    IconFontMetrics icon_metrics{};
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
    // A face or an alias of that name.
    bool hasFont(const std::string& name) const;
    // The face of a name (an alias: its target's); the default font's for a name not
    // defined.
    const FontFace& face(const std::string& name) const;

    // --- Font service (see Decisions at the top) ---
    // A font from a file: size and line height in interface units are the metrics' height
    // and line height times their scale. ScriptError "font '<name>' already exists" for a
    // name the service made and did not destroy.
    void createFont(const std::string& name, const std::string& file, const FontMetrics& metrics);
    void createIconFont(const std::string& name, const std::string& source,
                        const IconFontMetrics& metrics);
    // `alias` names the face of `target` (ScriptError "no font '<target>'" when none); an
    // alias may be pointed anew, a face the service made may not be replaced by one.
    void aliasFont(const std::string& alias, const std::string& target);
    // ScriptError "no font '<name>'" when none.
    void setBorderMode(const std::string& name, const std::string& mode);
    // Removes a face or an alias; a built-in face goes too. Nothing for an unknown name.
    void destroyFont(const std::string& name);
    // The font an empty or unknown name measures as ("default" at first).
    void setDefaultFont(const std::string& name);
    const std::string& defaultFont() const { return default_font_; }
    // Text effects for every font.
    void setBorderOffset(double offset) { border_offset_ = offset; }
    double borderOffset() const { return border_offset_; }
    void setShadowOffset(double x, double y) { shadow_offset_ = {x, y}; }
    std::pair<double, double> shadowOffset() const { return shadow_offset_; }
    // Word breaking between ideographs (kept for the renderer; the wrap here breaks at
    // spaces).
    void setIdeographBreaking(bool on) { ideograph_breaking_ = on; }
    bool ideographBreaking() const { return ideograph_breaking_; }
    // Takes over the fonts the other's service made, and its settings (a window's metrics
    // replacing these); faces defined otherwise stay.
    void copyFontsFrom(const TextMetrics& other);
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

    // --- One text at many sizes (font fitting) ---
    // Widths are in proportion to the font's scale, so a text's words are measured once at
    // scale 1 and its height at any scale is counted from them.
    struct PreparedText {
        std::string text;
        std::string font_name;
        // Per line: the width of each word and of the gap before it, at scale 1.
        std::vector<std::vector<std::pair<double, double>>> lines;
    };
    PreparedText prepare(std::string_view text, const std::string& font_name) const;
    // The same as wrappedHeight(text, {font_name, scale}, max_width).
    double wrappedHeight(const PreparedText& prepared, double scale, double max_width) const;

protected:
    // The width of one line of plain text (no markup, no line break).
    virtual double plainWidth(std::string_view plain, const FontRef& font) const = 0;
    // Whether a text's width is the sum of its parts' (no kerning across them): heights
    // are then counted without building the wrapped lines.
    virtual bool additive() const { return false; }

private:
    std::size_t countWrapped(std::string_view line, const FontRef& font, double max_width) const;
    // The face a name stands for: an alias's target, else the name itself.
    const std::string& faceName(const std::string& name) const;
    const FontFace& lookUpFace(const std::string& name) const;
    double lineWidth(std::string_view line, const FontRef& font) const;
    void wrapLine(std::string_view line, const FontRef& font, double max_width,
                  std::vector<std::string>& out) const;

    std::map<std::string, FontFace, std::less<>> faces_;
    std::map<std::string, std::string, std::less<>> aliases_;  // alias -> target
    std::map<std::string, bool, std::less<>> created_;         // made by the service
    std::string default_font_ = "default";
    double border_offset_ = 1;
    std::pair<double, double> shadow_offset_{2, 2};
    bool ideograph_breaking_ = false;
    // The face last looked up (measuring asks for one font many times in a row); cleared
    // by every change of the table.
    mutable std::string last_name_;
    mutable const FontFace* last_face_ = nullptr;
};

// The deterministic metrics of the headless platform (numbers above).
class HeadlessTextMetrics : public TextMetrics {
public:
    static constexpr double kAdvancePerSize = 0.5;

protected:
    double plainWidth(std::string_view plain, const FontRef& font) const override;
    bool additive() const override { return true; }
};

}  // namespace platform
