// The game's named states as the game loads them at start-up: every file the manifest lists
// reads, and defines each of its tables once. A file that fails stops the load at start-up
// with no more than a logged line, and every scene that compares with a step then fails.
#include <gtest/gtest.h>

#include <exception>

#include "game/foundation/state/named_states.h"
#include "platform/data_folder.h"
#include "platform/log.h"

namespace {

TEST(GameNamedStates, EveryListedFileReadsWithoutAWarning) {
    platform::DataFolder data(HOPA_DATA_DIR);
    platform::Log log;
    log.setQuiet(true);
    named_states::State state;
    try {
        named_states::load(state, data, log);
    } catch (const std::exception& e) {
        FAIL() << e.what();
    }
    EXPECT_TRUE(state.loaded);
    for (const platform::Log::Line& line : log.recent())
        EXPECT_LT(line.level, platform::Log::Level::Warning) << line.text;
}

}  // namespace
