// The chapters' tables of scenes: what registering one checks, and that every table of the
// game and of the fixtures belongs to a chapter of its data's manifest.
#include "game/scenekit/scene_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "fixtures/fixture_chapter.h"
#include "fixtures/standins/standins.h"
#include "game/chapters/chapters.h"
#include "game/foundation/state/chapter_manifest.h"
#include "game/minigames/minigames.h"
#include "platform/data_folder.h"
#include "support/game_test.h"

namespace {

using scenekit::ChapterTable;
using testing_support::EmptyScene;

class SceneTables : public testing_support::GameTest {};

TEST_F(SceneTables, ATableOfAnotherChaptersSceneRegistersNothing) {
    struct Case {
        ChapterTable table;
        std::string error;
    };
    const std::vector<Case> cases{
        {{"hall",
          {scenekit::scene<EmptyScene>("hall.Room"), scenekit::scene<EmptyScene>("porch.Step")}},
         "scene 'porch.Step' is not a scene of chapter hall"},
        {{"hall",
          {scenekit::scene<EmptyScene>("hall.Room"), scenekit::scene<EmptyScene>("hallway.Door")}},
         "scene 'hallway.Door' is not a scene of chapter hall"},
        {{"hall", {scenekit::scene<EmptyScene>("hall.Room"), scenekit::scene<EmptyScene>("hall.")}},
         "scene 'hall.' is not a scene of chapter hall"},
        {{"hall",
          {scenekit::scene<EmptyScene>("hall.Room"), scenekit::scene<EmptyScene>("hall.Room")}},
         "scene 'hall.Room' is listed twice"},
        {{"hall", {scenekit::scene<EmptyScene>("hall.Room"), {"hall.Attic", {}}}},
         "scene 'hall.Attic' has no factory"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(testing_support::errorOf([&] { scenekit::registerChapter(game_, c.table); }),
                  c.error);
        EXPECT_FALSE(platform().scenes.isRegistered("hall.Room")) << c.error;
    }
    scenekit::registerChapter(game_, {"hall",
                                      {scenekit::scene<EmptyScene>("hall.Room"),
                                       scenekit::scene<EmptyScene>("hall.Park.HOG")}});
    EXPECT_TRUE(platform().scenes.isRegistered("hall.Room"));
    EXPECT_TRUE(platform().scenes.isRegistered("hall.Park.HOG"));
}

// The problems of a world's tables against its data: a chapter the manifest does not list,
// and, for the fixtures, a scene without its layout.
std::vector<std::string> tableProblems(const std::string& data_dir,
                                       const std::vector<ChapterTable>& tables, bool layouts) {
    platform::DataFolder data(data_dir);
    std::vector<std::string> listed;
    for (const auto& chapter :
         chapter_manifest::read(data).value_or(std::vector<chapter_manifest::Chapter>{}))
        listed.push_back(chapter.name);
    std::vector<std::string> problems;
    for (const ChapterTable& table : tables) {
        if (std::find(listed.begin(), listed.end(), table.chapter) == listed.end())
            problems.push_back("chapter " + table.chapter + " is not in the manifest");
        for (const scenekit::SceneEntry& entry : table.scenes) {
            const std::string scene = entry.full_name.substr(table.chapter.size() + 1);
            const std::string file =
                "chapters/" + table.chapter + "/layout/" + scene + "/" + scene + ".layout";
            if (layouts && !data.exists(file)) problems.push_back(entry.full_name + ": no " + file);
        }
    }
    return problems;
}

TEST(ChapterTables, EveryTableBelongsToAChapterOfItsManifest) {
    EXPECT_EQ(tableProblems(HOPA_DATA_DIR, chapters::tables(), false), std::vector<std::string>{});
    const std::vector<ChapterTable> fixtures = fixture::chapterTables();
    EXPECT_EQ(fixtures.size(), 13u);
    EXPECT_EQ(tableProblems(std::string(HOPA_TEST_DIR) + "/fixtures/data", fixtures, true),
              std::vector<std::string>{});
}

// The puzzles are scenes of the game's data, each with its layout; the stand-ins for the
// scenes around them belong to the game's chapters too, but bring no layout.
TEST(ChapterTables, ThePuzzlesAndTheirStandInsBelongToTheGamesChapters) {
    EXPECT_EQ(tableProblems(HOPA_DATA_DIR, minigames::tables(), true), std::vector<std::string>{});
    EXPECT_EQ(tableProblems(HOPA_DATA_DIR, standins::sceneTables(), false),
              std::vector<std::string>{});
}

}  // namespace
