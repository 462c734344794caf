// The typed names of the game's chapters against the game's data: every variable, colour
// and named-state step a chapter's header gives exists in its data.
#include <gtest/gtest.h>

#include <string>

#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/prologue/prologue.h"
#include "platform/data_folder.h"
#include "support/chapter_names.h"

namespace {

TEST(GameChapterNames, EveryNameOfTheChaptersIsInTheGameData) {
    platform::DataFolder data(HOPA_DATA_DIR);
    for (const scenekit::ChapterNames& names : {prologue::names(), chapter1::names()})
        for (const std::string& missing : testing_support::namesMissingFromData(data, names))
            ADD_FAILURE() << names.chapter << ": " << missing;
}

}  // namespace
