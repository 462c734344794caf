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

TEST(FixtureCopies, EveryInterfaceLayoutOfTheFixturesIsTheGamesOwn) {
    const fs::path fixtures = fs::path(HOPA_TEST_DIR) / "fixtures/data/ui/layout";
    const fs::path game = fs::path(HOPA_DATA_DIR) / "ui/layout";
    int copies = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(fixtures)) {
        if (!entry.is_regular_file()) continue;
        const fs::path relative = fs::relative(entry.path(), fixtures);
        // A fixture chapter's own map is no copy: the game's maps come with its chapters.
        if (relative.parent_path() == "map" && relative.filename() != "mapBase.layout" &&
            !fs::exists(game / relative))
            continue;
        ++copies;
        ASSERT_TRUE(fs::exists(game / relative)) << relative << " is not a layout of the game";
        EXPECT_EQ(read(entry.path()), read(game / relative)) << relative << " drifted";
    }
    EXPECT_GE(copies, 3);
}

}  // namespace
