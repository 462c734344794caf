/*
 * Turns C++ source text into a list of its string literals, each with its place and the code
 * before it. One pass blanks the comments and records where each literal lies; a second cuts the
 * literals out and works out line, context and continuation. Blanking keeps the length and the
 * line breaks, so the recorded offsets hold for both passes. The folder scan feeds its files
 * through the same steps in sorted order, and the game's own sources are scanned once and kept.
 */
#include "data/source_scan.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace source_scan {

namespace {

// How much code before a literal its checks see: enough for a call and its first
// arguments, even when they are broken over lines.
constexpr std::size_t kContext = 160;

bool isWordChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

// The code with comments blanked (line breaks kept, so lines still count), and where each
// literal's text starts and ends in it.
struct Blanked {
    std::string code;
    struct Span {
        std::size_t open, begin, end, close;  // quote, text, text end, past the closing quote
    };
    std::vector<Span> literals;
};

void blank(std::string& code, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i)
        if (code[i] != '\n') code[i] = ' ';
}

// A raw string R"delim( ... )delim" opening at `quote`; its end, or npos when it is not one.
bool rawString(const std::string& code, std::size_t quote, Blanked::Span& span) {
    if (quote == 0 || code[quote - 1] != 'R') return false;
    // A word that merely ends in R, as in FOOR"...", opens an ordinary string, while the encoding
    // prefixes of u8R, uR, UR and LR are let through.
    if (quote >= 2 && isWordChar(code[quote - 2]) &&
        !(code[quote - 2] == '8' || code[quote - 2] == 'L' || code[quote - 2] == 'u' ||
          code[quote - 2] == 'U'))
        return false;
    std::size_t paren = code.find('(', quote + 1);
    if (paren == std::string::npos) return false;
    // For R"x(raw " text)x" this is )x", so a lone quote inside does not end the text.
    std::string closing = ")" + code.substr(quote + 1, paren - quote - 1) + "\"";
    std::size_t end = code.find(closing, paren + 1);
    // An unclosed raw string runs to the end of the code.
    if (end == std::string::npos) end = code.size();
    span = {quote, paren + 1, end, std::min(code.size(), end + closing.size())};
    return true;
}

Blanked blankComments(std::string_view source) {
    Blanked out{std::string(source), {}};
    std::string& code = out.code;
    std::size_t i = 0;
    while (i < code.size()) {
        char c = code[i];
        if (c == '/' && i + 1 < code.size() && code[i + 1] == '/') {
            std::size_t end = code.find('\n', i);
            if (end == std::string::npos) end = code.size();
            blank(code, i, end);
            i = end;
        } else if (c == '/' && i + 1 < code.size() && code[i + 1] == '*') {
            std::size_t end = code.find("*/", i + 2);
            end = end == std::string::npos ? code.size() : end + 2;
            blank(code, i, end);
            i = end;
        } else if (c == '\'' &&
                   (i == 0 || !std::isxdigit(static_cast<unsigned char>(code[i - 1])))) {
            // An escape is stepped over as two characters, so '\'' does not end at its middle
            // quote.
            std::size_t j = i + 1;  // a character literal (a digit before ' is a separator)
            while (j < code.size() && code[j] != '\'' && code[j] != '\n')
                j += code[j] == '\\' ? 2 : 1;
            i = j + 1;
        } else if (c == '"') {
            Blanked::Span span{};
            if (!rawString(code, i, span)) {
                std::size_t j = i + 1;
                while (j < code.size() && code[j] != '"' && code[j] != '\n')
                    j += code[j] == '\\' ? 2 : 1;
                // A backslash as the last character makes the step of two overshoot the end.
                j = std::min(j, code.size());
                span = {i, i + 1, j, std::min(code.size(), j + 1)};
            }
            out.literals.push_back(span);
            // Going on past the closing quote keeps a // inside a string from being blanked as a
            // comment.
            i = span.close;
        } else {
            ++i;
        }
    }
    return out;
}

std::string readFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    // Throwing keeps an unreadable file from passing as one without literals.
    if (!in) throw std::runtime_error("cannot read " + path.string());
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

bool Literal::after(const std::regex& context) const {
    return std::regex_search(before, context);
}

std::vector<Literal> literalsIn(std::string_view source, const std::string& file) {
    Blanked blanked = blankComments(source);
    const std::string& code = blanked.code;
    std::vector<Literal> out;
    int line = 1;
    std::size_t counted = 0;
    for (const Blanked::Span& s : blanked.literals) {
        // Only the breaks since the previous literal's quote are counted, which works because the
        // spans are in source order. Breaks inside a raw string count towards the next literal.
        line +=
            static_cast<int>(std::count(code.begin() + static_cast<std::ptrdiff_t>(counted),
                                        code.begin() + static_cast<std::ptrdiff_t>(s.open), '\n'));
        counted = s.open;
        Literal lit;
        lit.text = code.substr(s.begin, s.end - s.begin);
        lit.file = file;
        lit.line = line;
        // The test avoids unsigned wrap-around: a quote at 200 gives 40, one at 100 gives 0.
        std::size_t from = s.open > kContext ? s.open - kContext : 0;
        lit.before = code.substr(from, s.open - from);
        // Comments are spaces by now, so a + behind one is still found.
        std::size_t next = code.find_first_not_of(" \t\r\n", s.close);
        lit.continued = next != std::string::npos && code[next] == '+';
        out.push_back(std::move(lit));
    }
    return out;
}

std::vector<Literal> literalsUnder(const std::filesystem::path& root, const std::string& label) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        const std::string ext = entry.path().extension().string();
        if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
            files.push_back(entry.path());
    }
    // Directory iteration has no set order; sorting keeps the first place reported for a name the
    // same on each run.
    std::sort(files.begin(), files.end());
    std::vector<Literal> out;
    for (const auto& path : files) {
        std::string name = label + "/" + std::filesystem::relative(path, root).generic_string();
        for (Literal& lit : literalsIn(readFile(path), name)) out.push_back(std::move(lit));
    }
    return out;
}

const std::vector<Literal>& gameSourceLiterals() {
    static const std::vector<Literal> literals = literalsUnder(HOPA_SOURCE_DIR, "src");
    return literals;
}

}  // namespace source_scan
