// The typed names of the fixture chapters against their data, and what the check reports
// for a name the data lacks.
#include "game/scenekit/names.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/atlas/atlas.h"
#include "fixtures/bar/bar.h"
#include "fixtures/boxes/boxes.h"
#include "fixtures/clockwork/clockwork.h"
#include "fixtures/fixture/fixture.h"
#include "fixtures/hints/hints.h"
#include "fixtures/journal/journal.h"
#include "fixtures/lifecycle/lifecycle.h"
#include "fixtures/night/night.h"
#include "fixtures/profiles/profiles.h"
#include "fixtures/puzzles/puzzles.h"
#include "fixtures/story/story.h"
#include "fixtures/zoom/zoom.h"
#include "platform/data_folder.h"
#include "support/chapter_names.h"
#include "support/temp_dir.h"

namespace {

using testing_support::namesMissingFromData;

// Holds each listed chapter's typed names against one shared data folder. A missing name becomes
// its own failure instead of ending the loop, so one run reports them all. A further fixture
// chapter is checked only once its names() is added to this list.
TEST(ChapterNames, EveryNameOfTheFixtureChaptersIsInTheirData) {
    platform::DataFolder data(std::string(HOPA_TEST_DIR) + "/fixtures/data");
    for (const scenekit::ChapterNames& names :
         {fixture::names(), lifecycle::names(), story::names(), night::names(), zoom::names(),
          boxes::names(), puzzles::names(), profiles::names(), bar::names(), journal::names(),
          clockwork::names(), atlas::names(), hints::names()}) {
        // With no variables and no colours a chapter would pass while little or nothing was
        // compared, so that pair fails; one of the two may be empty alone.
        EXPECT_FALSE(names.vars.empty() && names.colors.empty()) << names.chapter;
        for (const std::string& missing : namesMissingFromData(data, names))
            ADD_FAILURE() << names.chapter << ": " << missing;
    }
}

// Writes a small chapter with some names present and some absent. The report must list the absent
// ones in a fixed order: variables, colours, then steps.
TEST(ChapterNames, ANameTheDataLacksIsReportedWithItsFile) {
    testing_support::TempDir dir;
    // The porch's named states are listed but not written yet: its steps are in no file.
    dir.write("data/chapters.json",
              R"({ "chapters": [ { "name": "test", "named_states": ["Hall", "Porch"] } ] })");
    dir.write("data/lib/vars/test.vars", "hall_door = 0\n");
    // The action map sits inside a container, so the search must go down the tree. Its aa0000 has
    // to match AA0000 in kColors, so case does not count.
    dir.write("data/chapters/test/layout/Hall/Hall.layout", R"({ "name": "Hall", "objects": [
        { "type": "Container", "name": "room", "children": [
          { "type": "ActionMap", "name": "amp_main", "regions": [ { "color": "aa0000" } ] } ] } ] })");
    // Here the colour is on the map itself, not in a region, and must be found too.
    dir.write("data/chapters/test/layout/Hall/zoomScenes/box.layout",
              R"({ "name": "box", "objects": [ { "type": "ActionMap", "color": "BB0000" } ] })");
    dir.write("data/chapters/test/lib/namedStates_Hall", "namedState_hall = {shut=0, done=100}\n");
    platform::DataFolder data(dir.path() / "data");

    static constexpr scenekit::Var kVars[] = {{"hall_door"}, {"hall_lamp"}};
    static constexpr scenekit::Color kColors[] = {{"Hall", "AA0000"},
                                                  {"Hall/zoomScenes/box", "BB0000"},
                                                  {"Hall", "CC0000"},
                                                  {"Porch", "AA0000"}};
    static constexpr scenekit::Step kSteps[] = {
        {"hall", "shut"}, {"hall", "open"}, {"porch", "done"}};
    const std::vector<std::string> missing =
        namesMissingFromData(data, {"test", kVars, kColors, kSteps});

    struct Case {
        std::string begins;
    };
    // Five of the nine names are lacking. Those found, such as hall_door and hall.shut, must not
    // appear.
    const std::vector<Case> expected{
        {"variable hall_lamp: not declared in lib/vars/test.vars"},
        {"colour CC0000 of Hall: no action map of chapters/test/layout/Hall/Hall.layout has it"},
        {"colour AA0000 of Porch: chapters/test/layout/Porch/Porch.layout does not read: "},
        {"step namedState_hall.open: not in chapters/test/lib/namedStates_Hall"},
        {"step namedState_porch.done: not in chapters/test/lib/namedStates_Hall"},
    };
    // Stops the test on a wrong count, so the loop below cannot index past the end.
    ASSERT_EQ(missing.size(), expected.size()) << testing::PrintToString(missing);
    // rfind from position 0 is a prefix test: whatever follows "does not read: " is left open.
    for (std::size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(missing[i].rfind(expected[i].begins, 0), 0u) << missing[i];
}

}  // namespace
