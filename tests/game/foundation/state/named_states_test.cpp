/*
 * Checks the loading of named state tables, which give names to the numeric steps of a scene's
 * progress, and the lookups on them. Loading takes the files from the chapter manifest and fills a
 * State once: a bad file raises an error and leaves the state empty, a missing one is only logged.
 * One fixture loads its own State from files it writes, while the in-game tests use the shared
 * state that step, find and getState read.
 */
#include "game/foundation/state/named_states.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/log.h"
#include "support/game_test.h"
#include "support/scenes.h"
#include "support/temp_dir.h"

namespace {

using testing_support::TempDir;

const std::string kFixtureData = std::string(HOPA_TEST_DIR) + "/fixtures/data";

TEST(NamedStates, TheFixtureFilesGiveEveryTableInOrder) {
    platform::DataFolder data(kFixtureData);
    platform::Log log;
    log.setQuiet(true);
    named_states::State state;
    named_states::load(state, data, log);
    EXPECT_TRUE(state.loaded);
    EXPECT_EQ(state.tables.size(), 18u);
    for (const char* name : {"namedState_street_end", "namedState_zoom_bakery",
                             "namedState_riverside", "namedState_kiosk_lady",
                             "namedState_murder_scene", "namedState_zoom_police_bag_lunch_box"}) {
        // Must come before the indexing below, which would insert an empty table under a missing
        // name.
        ASSERT_TRUE(state.tables.count(name)) << name;
        EXPECT_EQ(state.tables[name].get("done").asNumber(), 100) << name;
    }
    EXPECT_EQ(state.tables["namedState_riverside"].size(), 1u);
    EXPECT_EQ(state.tables["namedState_street_end_homeless_guy"].get("fed").asNumber(), 2);
    // An empty log means that no listed file was missing.
    EXPECT_TRUE(log.recent().empty());
}

// The files of a manifest of two chapters, in its order.
constexpr const char* kFiles[] = {"chapters/prologue/lib/namedStates_StreetEnd",
                                  "chapters/chapter1/lib/namedStates_Riverside",
                                  "chapters/chapter1/lib/namedStates_MurderScene"};

// The manifest names three files but none is written here, so a test supplies those it needs and
// the others count as missing.
class NamedStateFiles : public ::testing::Test {
protected:
    NamedStateFiles() {
        log.setQuiet(true);
        dir.write("data/chapters.json", R"({ "chapters": [
            { "name": "prologue", "named_states": ["StreetEnd"] },
            { "name": "chapter1", "named_states": ["Riverside", "MurderScene"] } ] })");
    }
    // The number is an index into kFiles, which must match the manifest written by the
    // constructor.
    void write(int file, const std::string& text) {
        dir.write(std::string("data/") + kFiles[file], text);
    }
    // Loads into the fixture's own state, which keeps its contents between calls, and returns the
    // failure as path and line, such as chapters/prologue/lib/namedStates_StreetEnd:2. The path is
    // cut to be relative to the data folder, because the temporary folder's name differs between
    // runs.
    std::string loadError() {
        platform::DataFolder data(dir.path() / "data");
        try {
            named_states::load(state, data, log);
        } catch (const platform::DataError& e) {
            // The report names the file by its full path.
            std::string file = e.file();
            std::string root = (dir.path() / "data").string() + "/";
            // Searching backwards from position 0 can match only at the start, so this tests for a
            // prefix.
            EXPECT_EQ(file.rfind(root, 0), 0u) << file;
            return file.substr(root.size()) + ":" + std::to_string(e.line());
        }
        return "(no error)";
    }
    TempDir dir;
    platform::Log log;
    named_states::State state;
};

TEST_F(NamedStateFiles, ABadFileIsReportedWithItsLineAndKeepsNothing) {
    struct Case {
        std::string text;
        int line;
    };
    const std::vector<Case> cases{
        {"named_states_loaded = true\nstuff = 1\n", 2},
        {"namedState_a = 3\n", 1},
        {"\nnamedState_a = {x=1.5}\n", 2},
        {"namedState_a = {[1]=0}\n", 1},
        {"named_states_loaded = false\n", 1},
        {"namedState_a = {x=0\n", 2},  // the table is still open at the end
        {"namedState_a = {x=0}\nnamedState_a = {y=0}\n", 2},
        {"namedState_a = {x=0}\nos.exit(1)\n", 2},
        {"namedState_a = {0, 100}\n", 1},  // steps without names
        {"namedState_a = {start=0,\n  100,\n}\n", 1},
        {"namedState_a = {start=0,,done=100}\n", 1},
        {"namedState_a = {,}\n", 1},
        {"namedState_a = {start=0,\n  done=1e300}\n", 1},         // beyond a step's range
        {"namedState_a = {start=0,\n  start=1, done=100}\n", 2},  // one of them would be lost
        {"namedState_a = {x=0}\nstateVar_a = 3\n", 2},            // names no variable
        {"namedState_a = {x=0}\nstateVar_a = ''\n", 2},
    };
    for (const Case& c : cases) {
        // A good file that is read first. Its table must be gone too after the failure, which
        // shows that a load keeps all or nothing.
        write(0, "namedState_good = {done=100}\n");
        write(2, c.text);
        // Starts each case from an unloaded state, so no case depends on what the last one left.
        state = {};
        EXPECT_EQ(loadError(), std::string(kFiles[2]) + ":" + std::to_string(c.line)) << c.text;
        EXPECT_FALSE(state.loaded) << c.text;
        EXPECT_TRUE(state.tables.empty()) << c.text;
    }
}

TEST_F(NamedStateFiles, TheVariableHoldingAMachineIsReadAndKeptOutOfTheTables) {
    // The stateVar_ line is valid input, yet only the namedState_ entry may appear among the
    // tables.
    write(1, "namedState_a = {start=0, done=100}\nstateVar_a = 'a_states'\n");
    EXPECT_EQ(loadError(), "(no error)");
    EXPECT_EQ(state.tables.size(), 1u);
    EXPECT_TRUE(state.tables.count("namedState_a"));
}

TEST_F(NamedStateFiles, ATableDefinedInTwoFilesIsAnError) {
    write(0, "namedState_a = {done=100}\n");
    write(1, "# again\nnamedState_a = {done=100}\n");
    EXPECT_EQ(loadError(), std::string(kFiles[1]) + ":2");
}

TEST_F(NamedStateFiles, MissingFilesAreWarnedAndTheLoadHappensOnce) {
    write(1, "named_states_loaded = true\nnamedState_a = {start=0, done=100}\n");
    EXPECT_EQ(loadError(), "(no error)");
    EXPECT_TRUE(state.loaded);
    EXPECT_TRUE(
        log.contains("named states file missing: chapters/prologue/lib/namedStates_StreetEnd"));
    EXPECT_TRUE(log.contains("namedStates_MurderScene"));
    // The file changes after a successful load. As the state is already marked loaded, the second
    // call reads nothing and the old table stays.
    write(1, "namedState_b = {done=100}\n");
    EXPECT_EQ(loadError(), "(no error)");
    EXPECT_TRUE(state.tables.count("namedState_a"));
    EXPECT_FALSE(state.tables.count("namedState_b"));
}

class NamedStatesInGame : public testing_support::GameTest {};

TEST_F(NamedStatesInGame, StepsAreLookedUpByTableAndName) {
    platform::DataFolder data(kFixtureData);
    // Fills the shared state, because step and find take no State of their own.
    named_states::load(named_states::state(), data, platform().log);
    EXPECT_EQ(named_states::step("namedState_hatch", "unscrewed"), 1);
    EXPECT_EQ(named_states::step("namedState_hatch", "done"), 100);
    EXPECT_NE(named_states::find("namedState_window"), nullptr);
    // An unknown table gives a null pointer here, whereas step raises an error for an unknown
    // table or step.
    EXPECT_EQ(named_states::find("namedState_nowhere"), nullptr);
    EXPECT_EQ(testing_support::errorOf([] { named_states::step("namedState_hatch", "gone"); }),
              "unknown named state namedState_hatch.gone");
    EXPECT_EQ(testing_support::errorOf([] { named_states::step("namedState_x", "done"); }),
              "unknown named state namedState_x.done");
}

using testing_support::EmptyScene;

TEST_F(NamedStatesInGame, TheDebugQueryNamesTheStepAfterTheCurrentOne) {
    EXPECT_EQ(named_states::getState(), "") << "no scene";
    game_.registerScene("test.Room", [] { return std::make_unique<EmptyScene>(); });
    platform().scenes.switchTo("test.Room", "none");
    // The switch takes effect in this step; before it there is no current scene to ask about.
    platform().step(0);
    // Put straight into the shared state, so this test needs no files.
    named_states::state().tables["namedState_test"] =
        platform::Table{{"start", 0}, {"opened", 1}, {"done", 100}};
    EXPECT_EQ(named_states::getState(), "") << "no variable";
    variables().declare("test_scene_states", 0);
    // The variable is 0, the value of start, so the next step is opened with 1.
    EXPECT_EQ(named_states::getState(), "opened = 1");
    // 99 is no step's value; the answer is the next one above it, done with 100.
    variables().set("test_scene_states", 99);
    EXPECT_EQ(named_states::getState(), "done = 100");
}

}  // namespace
