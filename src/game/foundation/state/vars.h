#pragma once
// The persisted state: the declarations (the game-wide variables, then the data file
// data/lib/vars/<chapter>.vars of each chapter of the manifest, chapter_manifest.h) and
// the accessors scenes use. A read fails
// loudly on an undeclared name; the setters write and then reset the current scene (the
// platform's deferred reset), their silent twins only write; and a variable seen as a flag.
//
// A chapter's file is lines of "name = value" in the serialised table text grammar
// (table_text.h), with "#" comments; a table value is declared as its text. The file is
// read whole before anything of it is declared, so a bad file declares nothing and is
// reported with its file and line.
//
// Decisions:
// - setVar and setVarSilent check every name (and value) first and write only when all
//   are good: a bad pair leaves every variable as it was.
// - A declaration or write takes a number or a text (a table declares its text); a truth
//   value or anything else is refused, since the store keeps no other kinds.
// - declareAll reads every chapter's file even when an earlier one fails, then raises the
//   first failure: one bad chapter does not leave the others undeclared. A chapter whose
//   file is missing (a data folder without that chapter) is a warning, not a failure; so
//   is a data folder without a manifest. A bad manifest fails after the game-wide ones.
// - addItemOnce adds through the platform's inventory (the interface's feedback comes with
//   the inventory bar).

#include <functional>
#include <string>

#include "platform/value.h"

namespace vars {

// --- Declaring ---
// Declares a variable with its default: a number, a text or a table (kept as its text).
void declare(const std::string& name, const platform::Value& value);
// The game-wide variables, in their order.
void declareGameWide();
// Declares every variable of data/lib/vars/<chapter_name>.vars (DataError when it fails).
void includeChapterVars(const std::string& chapter_name);
// The game-wide variables, then the manifest's chapters' files in order.
void declareAll();

}  // namespace vars

// --- Reading and writing ---
// The value of a declared variable; the report for an undeclared name.
platform::Value getVarValue(const std::string& var_name_as_string);
// The same read in one look-up where the name may be undeclared: nothing for such a name,
// and no report.
platform::Value declaredVarValue(std::string_view var_name);
// Writes every name = value pair, then resets the scene (an empty table only resets).
void setVar(const platform::Table& vars_values_as_table);
void setVarSilent(const platform::Table& vars_values_as_table);
// Writes one variable (also when the value is unchanged), then resets the scene.
void setVarValue(const std::string& var_as_string, const platform::Value& value);
void setVarValueSilent(const std::string& var_as_string, const platform::Value& value);
// Adds to a variable's number (a text holding a number counts as one); the sum is a number.
void incVarValue(const std::string& var_name_as_string, const platform::Value& value);
void incVarValueSilent(const std::string& var_name_as_string, const platform::Value& value);
// Gives the item once per profile (flat-store entry "addedonce_<item>").
void addItemOnce(const std::string& item_name);
// A persisted variable seen as a flag: 0 is false, anything else true; the setter writes
// 1 or 0 without a rebuild of the scene.
std::function<bool()> genVarGetter(const std::string& var_name);
std::function<void(bool)> genVarSetter(const std::string& var_name);
