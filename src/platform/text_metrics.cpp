/*
 * Measures text in named fonts: widths, line breaks and wrapped heights. A font name resolves
 * through at most one alias to a face, or else to the default font; the last result is cached, so
 * whatever changes how names resolve clears the cache. Measuring splits the text at newlines,
 * strips color tags and asks plainWidth() for the rest. Wrapped heights come from building the
 * lines or, when additive() holds, from adding up word and gap widths; both ways must break at the
 * same places. To try several scales on one text, prepare() measures it once and wrappedHeight()
 * reuses that.
 */
#include "platform/text_metrics.h"

#include <algorithm>
#include <charconv>

#include "platform/error.h"

namespace platform {

namespace {

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The length of a markup tag starting at `i`, 0 when none starts there.
std::size_t markupAt(std::string_view text, std::size_t i) {
    std::string_view rest = text.substr(i);
    if (rest.rfind("[/c]", 0) == 0) return 4;
    // [c:ff8800] is 10 characters: three to open, hex digits at 3 to 8, the bracket at 9. Anything
    // else, such as [c:red], stays plain text.
    if (rest.size() >= 10 && rest.rfind("[c:", 0) == 0 && rest[9] == ']' &&
        std::all_of(rest.begin() + 3, rest.begin() + 9, isHex))
        return 10;
    return 0;
}

// Greedy breaking of one line: words are added with the width of the gap before them, and
// a word that would pass the width starts a new line.
struct LineBreaker {
    double max_width;
    // Starts at 1 because a blank line takes up a line's height too, just as wrapLine() gives one
    // empty string for it.
    std::size_t lines = 1;
    double current = 0;
    bool has_word = false;

    void add(double word, double gap) {
        if (has_word && current + gap + word > max_width) {
            ++lines;
            current = word;
        } else {
            current += (has_word ? gap : 0) + word;
        }
        has_word = true;
    }
};

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
        // The views point into `text`, which must outlive them. A newline at the end gives one
        // more, empty line: "a\n" is "a" and "".
        lines.push_back(text.substr(start, end == std::string_view::npos ? end : end - start));
        if (end == std::string_view::npos) break;
        start = end + 1;
    }
    return lines;
}

}  // namespace

FontRef parseFontRef(std::string_view text) {
    FontRef font;
    std::size_t colon = text.find(':');
    std::string_view name = text.substr(0, colon);
    if (!name.empty()) font.name = std::string(name);
    if (colon != std::string_view::npos) {
        std::string_view number = text.substr(colon + 1);
        double scale = 0;
        auto [ptr, ec] = std::from_chars(number.data(), number.data() + number.size(), scale);
        // The whole rest must be a number above 0: "title:0.5" sets the scale to 0.5, while
        // "title:0.5x" and "title:0" leave the default scale.
        if (ec == std::errc() && ptr == number.data() + number.size() && scale > 0)
            font.scale = scale;
    }
    return font;
}

std::string stripColorMarkup(std::string_view text) {
    std::string plain;
    plain.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        std::size_t tag = markupAt(text, i);
        if (tag) {
            i += tag;
            continue;
        }
        plain.push_back(text[i++]);
    }
    return plain;
}

std::size_t codePointCount(std::string_view text) {
    // Continuation bytes (10xxxxxx) do not start a code point.
    return static_cast<std::size_t>(std::count_if(text.begin(), text.end(), [](char c) {
        // The top two bits tell the bytes apart: a two-byte letter C3 A9 (hex) counts once, as C3
        // masks to C0 and A9 to 80.
        return (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    }));
}

// --- TextMetrics ---

TextMetrics::TextMetrics() {
    faces_["default"] = {"PTSerif-Regular.ttf", 21, 22};
    faces_["default2x"] = {"PTSerif-Regular.ttf", 42, 44};
    faces_["numbers"] = {"PTSerif-Regular.ttf", 21, 22};
    faces_["symbols"] = {"PTSans-Regular.ttf", 21, 22};
}

void TextMetrics::defineFont(const std::string& name, FontFace face) {
    // Even a new face can make the cached one wrong: this name may have resolved to the default
    // font until now.
    last_face_ = nullptr;
    faces_[name] = std::move(face);
}

bool TextMetrics::hasFont(const std::string& name) const {
    return faces_.count(name) != 0 || aliases_.count(name) != 0;
}

const FontFace& TextMetrics::face(const std::string& name) const {
    if (last_face_ && name == last_name_) return *last_face_;
    const FontFace& found = lookUpFace(name);
    last_name_ = name;
    // Points at the stored face, not at a copy, so it holds only while the fonts stay as they are.
    // The cache is written although the method is const.
    last_face_ = &found;
    return found;
}

const std::string& TextMetrics::faceName(const std::string& name) const {
    auto alias = aliases_.find(name);
    // Returns a reference to the alias's target or to the argument itself, so the result must not
    // outlive the argument.
    return alias != aliases_.end() ? alias->second : name;
}

const FontFace& TextMetrics::lookUpFace(const std::string& name) const {
    static const FontFace kFallback{"PTSerif-Regular.ttf", 21, 22};
    auto it = faces_.find(faceName(name));
    if (it != faces_.end()) return it->second;
    // Recurs once at most, as the second call has the default's own name. An alias whose target is
    // gone ends up here too.
    if (name != default_font_) return lookUpFace(default_font_);
    return kFallback;  // no default font at all
}

void TextMetrics::createFont(const std::string& name, const std::string& file,
                             const FontMetrics& metrics) {
    if (created_.count(name)) throw ScriptError("font '" + name + "' already exists");
    last_face_ = nullptr;
    FontFace made{file, metrics.height * metrics.scale, metrics.line_height * metrics.scale};
    made.metrics = metrics;
    // faceName() looks at aliases first, so one left under this name would hide the new face.
    aliases_.erase(name);
    faces_[name] = std::move(made);
    created_[name] = true;
}

void TextMetrics::createIconFont(const std::string& name, const std::string& source,
                                 const IconFontMetrics& metrics) {
    if (created_.count(name)) throw ScriptError("font '" + name + "' already exists");
    last_face_ = nullptr;
    // Size and line height are taken from the default font as it is now; a later setDefaultFont()
    // does not change them.
    FontFace made{source, face(default_font_).size, face(default_font_).line_height};
    made.icons = true;
    made.icon_metrics = metrics;
    aliases_.erase(name);
    faces_[name] = std::move(made);
    created_[name] = true;
}

void TextMetrics::aliasFont(const std::string& alias, const std::string& target) {
    last_face_ = nullptr;
    if (!hasFont(target)) throw ScriptError("no font '" + target + "'");
    // Refuses only names of created faces. A created alias may be pointed elsewhere, and a face
    // not marked as created, like those of the constructor, gives way to the alias.
    if (faces_.count(alias) && created_.count(alias))
        throw ScriptError("font '" + alias + "' already exists");
    faces_.erase(alias);
    // Stores the target's resolved name, so aliases never form chains: with b standing for a,
    // aliasing c to b stores a, and c outlives b.
    aliases_[alias] = faceName(target);
    created_[alias] = true;
}

void TextMetrics::setBorderMode(const std::string& name, const std::string& mode) {
    auto it = faces_.find(faceName(name));
    if (it == faces_.end()) throw ScriptError("no font '" + name + "'");
    // Changes the face where it stands, so a cached pointer to it stays good and sees the new
    // mode.
    it->second.border_mode = mode;
}

void TextMetrics::destroyFont(const std::string& name) {
    last_face_ = nullptr;
    faces_.erase(name);
    aliases_.erase(name);
    created_.erase(name);
}

void TextMetrics::setDefaultFont(const std::string& name) {
    last_face_ = nullptr;
    if (!hasFont(name)) throw ScriptError("no font '" + name + "'");
    default_font_ = name;
}

void TextMetrics::copyFontsFrom(const TextMetrics& other) {
    last_face_ = nullptr;
    // Takes over only created fonts and aliases; other faces here stay. `other` must be a
    // different object, since destroyFont() erases from the map that would be walked.
    for (const auto& [name, made] : other.created_) {
        // Clears the name first, as it may be a face here and an alias there, and the alias would
        // win.
        destroyFont(name);
        if (auto alias = other.aliases_.find(name); alias != other.aliases_.end())
            aliases_[name] = alias->second;
        else
            faces_[name] = other.faces_.find(name)->second;
        created_[name] = made;
    }
    default_font_ = other.default_font_;
    border_offset_ = other.border_offset_;
    shadow_offset_ = other.shadow_offset_;
    ideograph_breaking_ = other.ideograph_breaking_;
}

double TextMetrics::size(const FontRef& font) const {
    return face(font.name).size * font.scale;
}

double TextMetrics::lineHeight(const FontRef& font) const {
    return face(font.name).line_height * font.scale;
}

double TextMetrics::lineWidth(std::string_view line, const FontRef& font) const {
    if (line.find('[') == std::string_view::npos) return plainWidth(line, font);  // no markup
    return plainWidth(stripColorMarkup(line), font);
}

double TextMetrics::width(std::string_view text, const FontRef& font) const {
    double widest = 0;
    for (std::string_view line : splitLines(text)) widest = std::max(widest, lineWidth(line, font));
    return widest;
}

void TextMetrics::wrapLine(std::string_view line, const FontRef& font, double max_width,
                           std::vector<std::string>& out) const {
    std::string current;
    std::size_t i = 0;
    while (i < line.size()) {
        std::size_t start = line.find_first_not_of(' ', i);
        if (start == std::string_view::npos) break;
        std::size_t end = line.find(' ', start);
        if (end == std::string_view::npos) end = line.size();
        std::string_view word = line.substr(start, end - start);
        // i is still at the end of the previous word, so the piece added holds the gap as written,
        // several spaces included. Where 5 characters fit, "aa bb cc" gives "aa bb" and "cc"; the
        // gap at a break is dropped.
        std::string candidate =
            current.empty() ? std::string(word) : current + std::string(line.substr(i, end - i));
        if (!current.empty() && lineWidth(candidate, font) > max_width) {
            out.push_back(current);
            current = std::string(word);
        } else {
            current = std::move(candidate);
        }
        i = end;
    }
    out.push_back(current);
}

std::vector<std::string> TextMetrics::wrap(std::string_view text, const FontRef& font,
                                           double max_width) const {
    std::vector<std::string> lines;
    for (std::string_view line : splitLines(text)) wrapLine(line, font, max_width, lines);
    return lines;
}

double TextMetrics::wrappedHeight(std::string_view text, const FontRef& font,
                                  double max_width) const {
    std::size_t lines = 0;
    // Both branches must count the same lines; the first only saves building strings and measuring
    // the growing line again for each word.
    if (additive())
        for (std::string_view line : splitLines(text)) lines += countWrapped(line, font, max_width);
    else
        lines = wrap(text, font, max_width).size();
    return static_cast<double>(lines) * lineHeight(font);
}

TextMetrics::PreparedText TextMetrics::prepare(std::string_view text,
                                               const std::string& font_name) const {
    PreparedText prepared{std::string(text), font_name, {}};
    if (!additive()) return prepared;
    // Measures at scale 1 so that one result serves each scale: a word of 40 with a gap of 5
    // becomes 20 and 2.5 at 0.5.
    FontRef unit{font_name, 1};
    for (std::string_view line : splitLines(text)) {
        auto& words = prepared.lines.emplace_back();
        for (std::size_t i = 0; i < line.size();) {
            std::size_t start = line.find_first_not_of(' ', i);
            if (start == std::string_view::npos) break;
            // find() gives npos when no space follows; min() turns that into the line's end.
            std::size_t end = std::min(line.find(' ', start), line.size());
            words.emplace_back(lineWidth(line.substr(start, end - start), unit),
                               plainWidth(line.substr(i, start - i), unit));
            i = end;
        }
    }
    return prepared;
}

double TextMetrics::wrappedHeight(const PreparedText& prepared, double scale,
                                  double max_width) const {
    FontRef font{prepared.font_name, scale};
    // Without additive widths prepare() has stored no words, so the kept text is wrapped afresh at
    // this scale.
    if (!additive()) return wrappedHeight(prepared.text, font, max_width);
    std::size_t lines = 0;
    for (const auto& words : prepared.lines) {
        LineBreaker line{max_width};
        for (const auto& [word_at_1, gap_at_1] : words)
            line.add(word_at_1 * scale, gap_at_1 * scale);
        lines += line.lines;
    }
    return static_cast<double>(lines) * lineHeight(font);
}

// wrapLine's breaks without building the lines: with additive widths a line's width is
// the sum of its words' and gaps' widths.
std::size_t TextMetrics::countWrapped(std::string_view line, const FontRef& font,
                                      double max_width) const {
    LineBreaker breaker{max_width};
    for (std::size_t i = 0; i < line.size();) {
        std::size_t start = line.find_first_not_of(' ', i);
        if (start == std::string_view::npos) break;
        std::size_t end = std::min(line.find(' ', start), line.size());
        breaker.add(lineWidth(line.substr(start, end - start), font),
                    plainWidth(line.substr(i, start - i), font));
        i = end;
    }
    return breaker.lines;
}

// --- HeadlessTextMetrics ---

double HeadlessTextMetrics::plainWidth(std::string_view plain, const FontRef& font) const {
    // Each code point is equally wide, which makes the width grow evenly with length and scale: 10
    // code points of a size 21 face at scale 2 give 10 * 42 * kAdvancePerSize.
    return static_cast<double>(codePointCount(plain)) * kAdvancePerSize * size(font);
}

}  // namespace platform
