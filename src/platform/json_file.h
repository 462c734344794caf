#pragma once
// JSON files (layouts, texts, the manifests, the saves): parsed in one pass with their line
// reported on an error, and converted to values for object properties. Objects keep the key
// order of the file so that walks over the converted tables follow it; a key given twice
// keeps its first place and its last value.
//
// Every reader goes through parseJson, which costs time in proportion to the text whatever
// its shape (many keys in one object, deep nesting) and refuses nesting deeper than
// kMaxJsonDepth before anything of it is built, so no walk over a parsed file, recursive or
// not, can go deep enough to exhaust the stack.

#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/value.h"

namespace platform {

class DataFolder;

using Json = nlohmann::ordered_json;

// The deepest nesting of lists and objects in any JSON file of the game. Layouts nest
// deepest, two levels for each level of "children", and none comes near a tenth of it;
// the saves nest three deep.
inline constexpr int kMaxJsonDepth = 128;

// Parses a file's text; DataError(file, line, ...) when it is not JSON, nests deeper than
// kMaxJsonDepth or holds a number beyond a double.
Json parseJson(std::string_view text, const std::string& file);
// Reads and parses a file of the data folder (errors name its absolute path).
Json readJsonFile(const DataFolder& data, const std::string& relative);
// The line where the member at `path` (object keys and list positions from the top:
// {"profiles", "0"}) begins in a text that parses; 0 when there is none. It reads the text
// again, so it is for error messages.
int jsonLineOf(std::string_view text, const std::vector<std::string>& path);
// Numbers become numbers, strings texts, booleans booleans, null nothing, arrays list
// tables (positions kept, null leaving a gap) and objects keyed tables in file order.
Value jsonToValue(const Json& json);
// A key as one step of a JSON pointer ("/" and "~" escaped as "~1" and "~0").
std::string jsonPointerPart(const std::string& key);
// The first number in a value (at any depth) that is not finite or lies beyond +-limit,
// with its JSON pointer below the value put in `pointer`; null when there is none.
const Json* numberBeyond(const Json& value, double limit, std::string& pointer);

}  // namespace platform
