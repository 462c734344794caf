#pragma once
// Serialised table text: how a table is kept in one text (a table variable, a table
// default of a declared variable), and the reader of it, which also reads the game's
// assignment files (variable declarations and the other data files of this grammar).
// Nothing read is ever run.
//
//   value:  a table, a quoted text, a number, true or false
//   table:  "{" entries separated by "," (one more "," may close them) "}"
//   entry:  key "=" value, or a value alone (a list entry)
//   key:    "[" optional "-" digits "]" (a number key) or a name (letter or "_", then
//           letters, digits or "_")
//   text:   "'" ... "'"; inside, \' is one quote and every other character stands for
//           itself (a backslash before anything else included)
//   number: optional "-", digits, optional "." digits, optional exponent (e or E, optional
//           sign, digits)
// A list entry takes the next list position, counted among the list entries only:
// {'a', x=1, 'b'} is {[1]='a',x=1,[2]='b'}. Blanks between tokens are skipped; a later entry
// of a key replaces an earlier one, whatever its form ({[1]='a','b'} is {[1]='b'}).
// A word alone is a value only when it is true or false: {true} is {[1]=true}, while
// {true=1} keeps true as a name key.
//
// The writer gives "{", the entries in the table's order, "}": a number key as "[n]=", a
// text key as "name=", entries after the first with a "," before; texts quoted with each
// ' written as \', numbers in their shortest form of up to 14 significant digits, booleans
// as true and false. Example: {[1]={id='intro',seen=0}}.
//
// Decisions:
// - The writer refuses (ScriptError) what would not read back: a text key that is not a
//   name, a number key that is not a whole number within 2^53, a number that is not
//   finite, a text that ends in a backslash (its closing quote would read as escaped), a
//   value that is no table, text, number or boolean, a table that holds itself, and
//   tables nested deeper than kMaxDepth. So every text it writes reads back.
// - The reader fails on the same limits: a number beyond a double's range, a number key
//   beyond 2^53, tables nested deeper than kMaxDepth.
// - "{}" is an empty table; "{,}" and two commas in a row are refused.
// - Assignment files: one "name = value" a line (a table may go on over later lines),
//   "#" starts a comment outside quoted texts; anything else is a DataError with the file
//   and line. The whole file is read before anything of it is used.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace table_text {

inline constexpr int kMaxDepth = 100;
// The largest number key (in size): every whole number up to it is exact in a double.
inline constexpr double kMaxKey = 9007199254740992.0;  // 2^53

// --- What the text can hold ---
bool isName(std::string_view text);
bool isWholeKey(double key);                 // a whole number of size at most kMaxKey
bool isWritableText(std::string_view text);  // does not end in a backslash

// --- Writer ---
// The text of a table, text, number or boolean; ScriptError for what cannot be read back.
std::string write(const platform::Value& value);
std::string write(const platform::Table& table);

// --- Reader ---
struct ReadError {
    std::string what;
    int line = 0;
};
// The value of the whole text, or nothing (with the reason in `error` when given).
std::optional<platform::Value> read(std::string_view text, ReadError* error = nullptr);

// --- Assignment files ---
// An entry of an assigned table: its key and the line its value opens on.
struct EntryLine {
    platform::Value key;
    int line = 0;
};
struct Assignment {
    std::string name;
    platform::Value value;
    int line = 0;
    std::vector<EntryLine> entries;  // a table's entries in the text's order, repeats kept
};
// Every assignment of a file's text, in order; DataError(file, line, what) on the first fault.
std::vector<Assignment> readAssignments(std::string_view text, const std::string& file);

}  // namespace table_text

// The serialised table text of a table (the writer above).
std::string recursiveSerializeTable(const platform::Table& raw_table);
