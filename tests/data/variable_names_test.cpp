// Every persisted variable that the code reads or writes by name is declared: by the
// platform, among the game-wide variables, or in a chapter's data/lib/vars/<chapter>.vars.
// An undeclared one would fail at the first read, in the middle of a scene.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "data/code_names.h"
#include "game/foundation/state/vars.h"
#include "support/game_test.h"

namespace {

TEST(VariableNames, EveryVariableTheCodeNamesIsDeclared) {
    std::map<std::string, std::string> named;  // the first place that names each
    for (const source_scan::Literal& lit : source_scan::gameSourceLiterals())
        if (auto name = code_names::variableName(lit)) named.try_emplace(*name, lit.where());
    ASSERT_FALSE(named.empty()) << "the scan found no variable in the code";

    testing_support::TempDir saves;
    platform::PlatformConfig config = testing_support::configIn(saves);
    config.data_dir = HOPA_DATA_DIR;
    Game game(config);
    game.platform().log.setQuiet(true);
    vars::declareAll();  // the game's own declarations, as a start declares them
    for (const auto& [name, where] : named)
        EXPECT_TRUE(game.platform().variables.isDeclared(name))
            << "the variable \"" << name << "\", named at " << where
            << ", is declared nowhere: declare it in its chapter's data/lib/vars/<chapter>.vars";
}

}  // namespace
