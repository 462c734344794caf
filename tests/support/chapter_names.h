#pragma once
// The check of a chapter's typed names against its data: every variable in the chapter's
// .vars, every colour in an action map of its layout, every step in a named-states table
// of the chapter (the files the chapter manifest names for it).

#include <string>
#include <vector>

#include "game/scenekit/names.h"

namespace platform {
class DataFolder;
}

namespace testing_support {

// One line per name the data lacks, naming the constant and the file it was looked for in;
// none when every name is there.
std::vector<std::string> namesMissingFromData(const platform::DataFolder& data,
                                              const scenekit::ChapterNames& names);

}  // namespace testing_support
