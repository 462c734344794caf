#pragma once
// The string literals of the game's C++ sources, for the checks that the data holds what
// the code names (texts, sounds, videos, variables). A literal is seen with the code just
// before it, so that a check can tell what the literal is from where it stands: the
// argument of say(...), the value of a {"text_key", ...} entry, and so on.
//
// The scan knows C++ well enough for that: comments are blanked (a name in a comment is
// no use of it), string literals are read with their escapes and raw strings whole, and
// character literals are skipped (so that '"' opens no string).

#include <filesystem>
#include <regex>
#include <string>
#include <string_view>
#include <vector>

namespace source_scan {

struct Literal {
    std::string text;        // between the quotes, escapes as written
    std::string file;        // as given to the scan ("src/game/...")
    int line = 0;            // of the opening quote
    std::string before;      // the code just before the literal, comments blanked
    bool continued = false;  // a "+" follows it: the start of a text built at run time

    std::string where() const { return file + ":" + std::to_string(line); }
    // Whether the code before the literal ends with what `context` matches (the pattern
    // ends with "\s*$").
    bool after(const std::regex& context) const;
};

// The literals of one source text, in order.
std::vector<Literal> literalsIn(std::string_view code, const std::string& file);

// The literals of every .h and .cpp file under `root`, recursively and in path order, each
// file named "<label>/<path under root>".
std::vector<Literal> literalsUnder(const std::filesystem::path& root, const std::string& label);

// The literals of the game's sources (src/), read once.
const std::vector<Literal>& gameSourceLiterals();

}  // namespace source_scan
