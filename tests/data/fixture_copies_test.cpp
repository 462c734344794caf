// The fixture data folder keeps copies of some of the game's interface layouts, so that
// the walkthroughs build the game's own boxes and panes: a copy must not drift.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

std::string read(const fs::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// Every file under the fixtures' folder equals the game's file of the same place; returns
// how many there are.
int expectCopiesOf(const std::string& folder) {
    const fs::path fixtures = fs::path(HOPA_TEST_DIR) / "fixtures/data" / folder;
    const fs::path game = fs::path(HOPA_DATA_DIR) / folder;
    int copies = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fixtures)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), fixtures);
        // A fixture chapter's own map is no copy: the game's maps come with its chapters.
        if (relative.parent_path() == "map" && relative.filename() != "mapBase.layout" &&
            !fs::exists(game / relative))
            continue;
        ++copies;
        EXPECT_TRUE(fs::exists(game / relative)) << relative << " is not a file of the game";
        EXPECT_EQ(read(entry.path()), read(game / relative)) << relative << " drifted";
    }
    return copies;
}

TEST(FixtureCopies, EveryInterfaceLayoutOfTheFixturesIsTheGamesOwn) {
    EXPECT_GE(expectCopiesOf("ui/layout"), 3);
}

// The fixtures' exits to the main menu arrive at the game's own menu, on a copy of its layout.
TEST(FixtureCopies, TheMenuChaptersLayoutsAreTheGamesOwn) {
    EXPECT_GE(expectCopiesOf("chapters/menu"), 1);
}

}  // namespace
