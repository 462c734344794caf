#pragma once
// Text helpers: case forms of names and identifiers, splitting and cutting texts, joining
// a table's values or a list of arguments, and the text of a time. No state (but
// stringTo's check reads the setting developer_mode).

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

// --- Text methods ---
// Drops the underscores, upper-casing each character after one ("hint_skip_speed" gives
// "hintSkipSpeed").
std::string camelize(std::string_view text);
// "_" before each upper-case letter, then all lower case ("hintSkipSpeed" gives
// "hint_skip_speed").
std::string uncamelize(std::string_view text);
// The text with its ASCII letters upper-cased ("Riverside" gives "RIVERSIDE").
std::string upperCase(std::string text);
// One piece of a split and the separator found after it (none after the last piece).
struct Token {
    std::string piece;
    std::optional<std::string> separator;
};
// The pieces between separators (a literal text; none: runs of white space); n
// separators give n + 1 pieces, empty ones included.
std::vector<Token> split_to_token(std::string_view text,
                                  std::optional<std::string_view> separator = std::nullopt);

// --- Texts ---
// The array of split_to_token's pieces.
platform::Table getTableFromString(std::string_view text, std::string_view separator = ",");
std::string getTrimmedString(std::string_view text);
// The value's text up to its first delimiter (one character), or the whole text.
std::string stringTo(const platform::Value& value, std::string_view delimiter);
// The value's text after the first occurrence of the delimiter, or the whole text.
std::string stringAfter(const platform::Value& value, std::string_view delimiter);
// The texts of the table's values joined by ",".
std::string getStringItemsFromSimpleTable(const platform::Table& table);
// The text with every occurrence of what (not empty) replaced by with, left to right; a
// with that holds what is not replaced again.
std::string replaceAll(std::string text, const std::string& what, const std::string& with);

// The text form of a value as the helpers use it (numbers as numberText).
std::string textForm(const platform::Value& value);
// The arguments as texts joined by ", ", up to the first nothing.
std::string multistr(const platform::Args& args);
// [-][h:]mm:ss of the whole seconds.
std::string formatTimeString(double seconds);

// --- Identifiers ---
namespace util {

std::string strToCamel(const std::string& text);                 // "WORD" -> "Word"
std::string strUnderscoreToPascalCase(const std::string& text);  // "a_b" -> "AB"

}  // namespace util
