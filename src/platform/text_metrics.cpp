#include "platform/text_metrics.h"

#include <algorithm>
#include <charconv>

namespace platform {

namespace {

bool isHex(char c) {
    return (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// The length of a markup tag starting at `i`, 0 when none starts there.
std::size_t markupAt(std::string_view text, std::size_t i) {
    std::string_view rest = text.substr(i);
    if (rest.rfind("[/c]", 0) == 0) return 4;
    if (rest.size() >= 10 && rest.rfind("[c:", 0) == 0 && rest[9] == ']' &&
        std::all_of(rest.begin() + 3, rest.begin() + 9, isHex))
        return 10;
    return 0;
}

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find('\n', start);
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
    faces_[name] = std::move(face);
}

bool TextMetrics::hasFont(const std::string& name) const {
    return faces_.count(name) != 0;
}

const FontFace& TextMetrics::face(const std::string& name) const {
    auto it = faces_.find(name);
    return it != faces_.end() ? it->second : faces_.find("default")->second;
}

double TextMetrics::size(const FontRef& font) const {
    return face(font.name).size * font.scale;
}

double TextMetrics::lineHeight(const FontRef& font) const {
    return face(font.name).line_height * font.scale;
}

double TextMetrics::lineWidth(std::string_view line, const FontRef& font) const {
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
    return static_cast<double>(wrap(text, font, max_width).size()) * lineHeight(font);
}

// --- HeadlessTextMetrics ---

double HeadlessTextMetrics::plainWidth(std::string_view plain, const FontRef& font) const {
    return static_cast<double>(codePointCount(plain)) * kAdvancePerSize * size(font);
}

}  // namespace platform
