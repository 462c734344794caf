/*
 * Turns texts and values into other texts, working on copies and views so the caller's text is
 * left alone. split_to_token is the base for getTableFromString and strUnderscoreToPascalCase, and
 * textForm is what the cutting and joining helpers use to get text from a value. Character tests
 * and case changes go byte by byte through the C library.
 */
#include "game/foundation/util/strings.h"

#include <cctype>
#include <cmath>
#include <cstdio>

#include "game/core/game.h"
#include "game/foundation/util/numbers.h"
#include "platform/error.h"

namespace {
bool isSpace(char c) {
    // The cast matters: a negative char passed to isspace is undefined behaviour, and the case
    // functions below cast for the same reason.
    return std::isspace(static_cast<unsigned char>(c)) != 0;
}
}  // namespace

std::string camelize(std::string_view text) {
    std::string out;
    // The flag survives repeated underscores, so "a__b" gives "aB"; a leading one capitalises the
    // first letter and a trailing one just vanishes.
    bool upper = false;
    for (char c : text) {
        if (c == '_') {
            upper = true;
            continue;
        }
        out += upper ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
        upper = false;
    }
    return out;
}

std::string uncamelize(std::string_view text) {
    std::string out;
    for (char c : text) {
        // A capital at the very start gets its underscore too: "Hint" gives "_hint".
        if (std::isupper(static_cast<unsigned char>(c))) out += '_';
        out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return out;
}

std::vector<Token> split_to_token(std::string_view text,
                                  std::optional<std::string_view> separator) {
    std::vector<Token> out;
    // "a,,b" split at "," gives "a" and "" each with ",", then "b" with no separator.
    std::size_t start = 0;
    for (;;) {
        std::size_t at = std::string_view::npos, len = 0;
        // A separator that is given but empty matches neither branch, so the whole text is one
        // piece; searching for it would match at start each time and never advance.
        if (separator && !separator->empty()) {
            at = text.find(*separator, start);
            len = separator->size();
        } else if (!separator) {
            for (std::size_t i = start; i < text.size(); ++i)
                if (isSpace(text[i])) {
                    at = i;
                    break;
                }
            // Takes in the whole run of white space, so "a  b" gives two pieces and the first
            // keeps both spaces as its separator.
            if (at != std::string_view::npos)
                while (at + len < text.size() && isSpace(text[at + len])) ++len;
        }
        // The only way out of the loop. It pushes the rest even when that is empty, so an empty
        // text gives one empty piece and "a," ends with one.
        if (at == std::string_view::npos) {
            out.push_back({std::string(text.substr(start)), std::nullopt});
            return out;
        }
        out.push_back(
            {std::string(text.substr(start, at - start)), std::string(text.substr(at, len))});
        start = at + len;
    }
}

platform::Table getTableFromString(std::string_view text, std::string_view separator) {
    platform::Table t;
    double i = 0;
    for (Token& token : split_to_token(text, separator)) t.set(++i, std::move(token.piece));
    return t;
}

std::string getTrimmedString(std::string_view text) {
    while (!text.empty() && isSpace(text.front())) text.remove_prefix(1);
    while (!text.empty() && isSpace(text.back())) text.remove_suffix(1);
    return std::string(text);
}

std::string textForm(const platform::Value& value) {
    return value.isNumber() ? numberText(value.asNumber()) : value.toString();
}

std::string stringTo(const platform::Value& value, std::string_view delimiter) {
    // The setting is read only for a delimiter of the wrong length. Outside developer mode no
    // error is raised: an empty one gives the whole text and a longer one cuts at its first
    // character.
    if (delimiter.size() != 1) {
        platform::Value mode = game::platform().settings.get("developer_mode");
        if (mode == platform::Value(1))
            throw platform::ScriptError("stringTo delimiter cannot have more than one character");
    }
    std::string text = textForm(value);
    std::size_t at = delimiter.empty() ? std::string::npos : text.find(delimiter.front());
    return at == std::string::npos ? text : text.substr(0, at);
}

std::string stringAfter(const platform::Value& value, std::string_view delimiter) {
    std::string text = textForm(value);
    // Here the whole delimiter is matched: "a->b" after "->" gives "b".
    std::size_t at = delimiter.empty() ? std::string::npos : text.find(delimiter);
    return at == std::string::npos ? text : text.substr(at + delimiter.size());
}

std::string getStringItemsFromSimpleTable(const platform::Table& table) {
    std::string out;
    // A flag rather than a test for empty output, because the first value's text may itself be
    // empty and still needs its comma.
    bool first = true;
    for (const auto& [k, v] : table.entries()) {
        if (!first) out += ',';
        first = false;
        out += textForm(v);
    }
    return out;
}

std::string replaceAll(std::string text, const std::string& what, const std::string& with) {
    // Searching resumes behind the inserted text, so "aa" with "a" replaced by "ab" ends as
    // "abab". An empty what would be found at every step and the loop would not end.
    for (std::size_t at = text.find(what); at != std::string::npos;
         at = text.find(what, at + with.size()))
        text.replace(at, what.size(), with);
    return text;
}

std::string multistr(const platform::Args& args) {
    std::string out;
    // Stops at the first nil, so {1, nil, 3} yields only the first argument.
    for (std::size_t i = 0; i < args.size() && !args[i].isNil(); ++i)
        out += (i ? ", " : "") + args[i].toString();
    return out;
}

std::string formatTimeString(double seconds) {
    std::string out = seconds < 0 ? "-" : "";
    // The sign is already written, so the magnitude is floored: -75.9 becomes 75 and prints as
    // "-01:15".
    auto total = static_cast<long long>(std::floor(std::abs(seconds)));
    long long h = total / 3600, m = total / 60 % 60, s = total % 60;
    char buf[32];
    // Hours appear only when there are some and aren't padded: 3725 gives "1:02:05".
    if (h > 0) out += std::to_string(h) + ":";
    std::snprintf(buf, sizeof buf, "%02lld:%02lld", m, s);
    return out + buf;
}

namespace util {

std::string strToCamel(const std::string& text) {
    std::string out = text;
    for (std::size_t i = 0; i < out.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(out[i]);
        // The rest is lowered as well, so capitals inside a word are lost: "iPhone" gives
        // "Iphone".
        out[i] = static_cast<char>(i == 0 ? std::toupper(c) : std::tolower(c));
    }
    return out;
}

std::string strUnderscoreToPascalCase(const std::string& text) {
    std::string out;
    // Empty pieces from doubled or outer underscores add nothing: "_hint__skip" gives "HintSkip".
    for (const Token& part : split_to_token(text, "_")) out += strToCamel(part.piece);
    return out;
}

}  // namespace util

std::string upperCase(std::string text) {
    for (char& c : text) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return text;
}
