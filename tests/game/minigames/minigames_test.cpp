// The registration table of the puzzles: each entry's record names the entry's own scene,
// and leads to scenes and content its chapter has.
#include "game/minigames/minigames.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "fixtures/standins/standins.h"
#include "game/chapters/chapters.h"
#include "game/minigames/minigame.h"
#include "platform/data_folder.h"

namespace {

using scenekit::ChapterTable;

// Every scene the game and the stand-ins register, by full name.
std::set<std::string> registeredScenes() {
    // Starts from the chapters' own tables and appends the other two lists, so a puzzle's parent
    // or exit may be any scene from the three sources.
    std::vector<ChapterTable> tables = chapters::tables();
    for (std::vector<ChapterTable> more : {standins::sceneTables(), minigames::tables()})
        tables.insert(tables.end(), more.begin(), more.end());
    std::set<std::string> names;
    for (const ChapterTable& table : tables)
        for (const scenekit::SceneEntry& entry : table.scenes) names.insert(entry.full_name);
    return names;
}

TEST(MinigameTable, EveryRecordLeadsToScenesAndContentOfItsChapter) {
    const std::set<std::string> scenes = registeredScenes();
    const platform::DataFolder data(HOPA_DATA_DIR);
    std::size_t puzzles = 0;
    for (const ChapterTable& table : minigames::tables())
        for (const scenekit::SceneEntry& entry : table.scenes) {
            SCOPED_TRACE(entry.full_name);
            // Owns the scene for this pass of the loop; `puzzle` and `record` below point into it
            // and must not outlive it.
            const auto made = entry.make();
            const auto* puzzle = dynamic_cast<const minigames::RecordedMinigame*>(made.get());
            // An assertion, not an expectation: it ends the test before the null pointer would be
            // dereferenced.
            ASSERT_NE(puzzle, nullptr);
            const minigames::MinigameRecord& record = puzzle->record();
            ++puzzles;
            EXPECT_EQ(record.scene, entry.full_name);
            EXPECT_FALSE(record.results.empty());
            // Parent and exit names are stored without their chapter, unlike `record.scene`, so
            // this prefix completes them.
            const std::string chapter = table.chapter + ".";
            EXPECT_TRUE(scenes.contains(chapter + record.parent)) << record.parent;
            EXPECT_TRUE(scenes.contains(chapter + record.exit.scene)) << record.exit.scene;
            if (record.content.empty()) continue;
            // With chapter "chapter1", entry "chapter1.BackAlley02Minigame" and content "rounds",
            // dropping the nine-character prefix gives
            // "chapters/chapter1/scenes/BackAlley02Minigame/rounds.json".
            const std::string file = "chapters/" + table.chapter + "/scenes/" +
                                     entry.full_name.substr(chapter.size()) + "/" + record.content +
                                     ".json";
            EXPECT_TRUE(data.exists(file)) << file;
        }
    // Without this count, empty tables would pass, as the loops would check nothing.
    EXPECT_EQ(puzzles, 12u);
}

}  // namespace
