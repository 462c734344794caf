#pragma once
// JSON data files (layouts, texts, the media manifest): parsed with their line reported on
// a syntax error, and converted to values for object properties. Objects keep the key
// order of the file so that walks over the converted tables follow it.

#include <string>

#include <nlohmann/json.hpp>

#include "platform/value.h"

namespace platform {

class DataFolder;

using Json = nlohmann::ordered_json;

// Parses a file's text; DataError(file, line, ...) when it is not JSON.
Json parseJson(const std::string& text, const std::string& file);
// Reads and parses a file of the data folder (errors name its absolute path).
Json readJsonFile(const DataFolder& data, const std::string& relative);
// Numbers become numbers, strings texts, booleans booleans, null nothing, arrays list
// tables (positions kept, null leaving a gap) and objects keyed tables in file order.
Value jsonToValue(const Json& json);
// A key as one step of a JSON pointer ("/" and "~" escaped as "~1" and "~0").
std::string jsonPointerPart(const std::string& key);

}  // namespace platform
