#pragma once
// A list of records ({id, ...} tables) kept in one persisted variable as serialised table
// text, read again at every use so that a profile change or a write from elsewhere is seen
// at once. The collectibles and the achievements keep their records this way.

#include <string>

#include "platform/value.h"

namespace persisted_records {

// The list as stored; an empty one when the text does not read as a table.
platform::Table read(const std::string& variable);
void write(const std::string& variable, const platform::Table& list);
// The list position (from 1) of the first record with that id; 0 when there is none.
std::size_t find(const platform::Table& list, const std::string& id);
// The record's text field, "" when it is missing or not a text.
std::string field(const platform::Value& record, const char* name);

}  // namespace persisted_records
