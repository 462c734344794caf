// The chapter manifest: the game's own list, the files it names, and the reports of a
// manifest that does not read.
#include "game/foundation/state/chapter_manifest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/state/vars.h"
#include "platform/data_folder.h"
#include "platform/error.h"
#include "support/game_test.h"
#include "support/temp_dir.h"

namespace {

using chapter_manifest::Chapter;

std::vector<std::string> namesOf(const std::vector<Chapter>& chapters) {
    std::vector<std::string> names;
    for (const Chapter& c : chapters) names.push_back(c.name);
    return names;
}

TEST(ChapterManifest, TheGamesChaptersComeInTheirOrderWithTheirNamedStates) {
    // This reads the game's real data, so adding, removing or reordering chapters or their named
    // states means changing the lists below as well.
    platform::DataFolder data(HOPA_DATA_DIR);
    const auto chapters = chapter_manifest::read(data);
    // The result is empty when there is no manifest, and it is dereferenced below, so the test
    // must stop here in that case.
    ASSERT_TRUE(chapters);
    EXPECT_EQ(namesOf(*chapters),
              (std::vector<std::string>{"menu", "prologue", "chapter1", "chapter2", "chapter3"}));
    // The files come chapter by chapter, and within a chapter in the order of its list. Each path
    // is built from the two names: chapter prologue with scene Street gives
    // chapters/prologue/lib/namedStates_Street. A chapter without named states, such as menu, adds
    // nothing.
    EXPECT_EQ(chapter_manifest::namedStatesFiles(*chapters),
              (std::vector<std::string>{"chapters/prologue/lib/namedStates_Street",
                                        "chapters/prologue/lib/namedStates_StreetEnd",
                                        "chapters/prologue/lib/namedStates_TutorialRoom",
                                        "chapters/prologue/lib/namedStates_TutorialRoomCanvas",
                                        "chapters/chapter1/lib/namedStates_Riverside",
                                        "chapters/chapter1/lib/namedStates_MurderScene",
                                        "chapters/chapter1/lib/namedStates_BackAlley",
                                        "chapters/chapter1/lib/namedStates_Underbridge",
                                        "chapters/chapter1/lib/namedStates_DressingRoom",
                                        "chapters/chapter1/lib/namedStates_Stage",
                                        "chapters/chapter1/lib/namedStates_HenrysOffice",
                                        "chapters/chapter2/lib/namedStates_Office",
                                        "chapters/chapter2/lib/namedStates_OldShip",
                                        "chapters/chapter2/lib/namedStates_RecordPlayer",
                                        "chapters/chapter3/lib/namedStates_PrisonCell",
                                        "chapters/chapter3/lib/namedStates_ChemistryTable",
                                        "chapters/chapter3/lib/namedStates_TableBox"}));
    // The path follows from the name alone, and unlike the named states paths it carries its
    // extension.
    EXPECT_EQ(chapter_manifest::varsFile("chapter2"), "lib/vars/chapter2.vars");
}

TEST(ChapterManifest, AManifestThatDoesNotReadNamesItsFileAndWhere) {
    struct Case {
        std::string text;
        std::string what;  // the report after the file's path
    };
    // Each report leads with the path to the offending value, counting list entries from 0: the
    // second chapter called a is reported at /chapters/1/name. Unknown keys are errors, so the
    // misspelt named_state is caught rather than ignored. Names may not begin with a digit or
    // contain path characters, as they become parts of file paths.
    const std::vector<Case> cases{
        {"[]", "expected a manifest object"},
        {"{}", "/chapters: expected the list of chapters"},
        {R"({"chapters": {}})", "/chapters: expected the list of chapters"},
        {R"({"chapters": [], "extra": 1})", "/extra: unknown key"},
        {R"({"chapters": [{}]})", "/chapters/0: missing \"name\""},
        {R"({"chapters": ["prologue"]})", "/chapters/0: expected a chapter object"},
        {R"({"chapters": [{"name": "../ui"}]})", "/chapters/0/name: expected a name"},
        {R"({"chapters": [{"name": "1st"}]})", "/chapters/0/name: expected a name"},
        {R"({"chapters": [{"name": "a"}, {"name": "a"}]})",
         "/chapters/1/name: chapter a is listed twice"},
        {R"({"chapters": [{"name": "a", "named_state": ["Hall"]}]})",
         "/chapters/0/named_state: unknown key"},
        {R"({"chapters": [{"name": "a", "named_states": "Hall"}]})",
         "/chapters/0/named_states: expected a list of scene names"},
        {R"({"chapters": [{"name": "a", "named_states": ["Hall", "x/y"]}]})",
         "/chapters/0/named_states/1: expected a name"},
        {R"({"chapters": [{"name": "a", "named_states": ["Hall", "Hall"]}]})",
         "/chapters/0/named_states/1: scene Hall is listed twice"},
    };
    for (const Case& c : cases) {
        // A new folder for each case, so no manifest is carried over from the one before.
        testing_support::TempDir dir;
        dir.write("data/chapters.json", c.text);
        platform::DataFolder data(dir.path() / "data");
        try {
            chapter_manifest::read(data);
            // Reached only if read() accepted the text; it records the failure and lets the
            // remaining cases run.
            ADD_FAILURE() << "read: " << c.text;
        } catch (const platform::DataError& e) {
            EXPECT_EQ(e.file(), data.resolve("chapters.json").string()) << c.text;
            // Finding the report at the offset equal to the path's length shows that it follows
            // the path directly, with no line number between them. If the text is missing, find
            // gives npos and the comparison fails.
            EXPECT_EQ(std::string(e.what()).find(": " + c.what), e.file().size()) << e.what();
        }
    }
    testing_support::TempDir dir;
    // The stray comma stands on the second line. Text that is not JSON is reported by line, as it
    // has no value whose path could be named.
    dir.write("data/chapters.json", "{\n  \"chapters\": [,]\n}\n");
    platform::DataFolder data(dir.path() / "data");
    try {
        chapter_manifest::read(data);
        ADD_FAILURE() << "read a file that is no JSON";
    } catch (const platform::DataError& e) {
        EXPECT_EQ(e.line(), 2);
    }
}

class ManifestInGame : public testing_support::GameTest {};

TEST_F(ManifestInGame, WithoutAManifestNoChapterIsDeclaredAndTheGameGoesOn) {
    platform::DataFolder data(dir_.path() / "data");
    // A missing manifest gives an empty result, not an error.
    EXPECT_FALSE(chapter_manifest::read(data));
    // The file is there, but no manifest names its chapter, so its variable must stay undeclared.
    dir_.write("data/lib/vars/prologue.vars", "prologue_seen = 0\n");
    vars::declareAll();
    // Declarations that do not belong to a chapter are still made.
    EXPECT_TRUE(variables().isDeclared("resume_scene"));
    EXPECT_FALSE(variables().isDeclared("prologue_seen"));
    EXPECT_TRUE(logged("no declarations of chapters: "));
}

TEST_F(ManifestInGame, ChaptersAreReadInTheManifestsOrder) {
    // Both files fail; the error raised is the first chapter's of the manifest.
    dir_.write("data/chapters.json", R"({ "chapters": [ { "name": "b" }, { "name": "a" } ] })");
    // The bad line is the first here and the second in b.vars, so the line checked below also
    // tells which file was reported. The manifest lists b before a, which rules out alphabetical
    // order.
    dir_.write("data/lib/vars/a.vars", "a ==\n");
    dir_.write("data/lib/vars/b.vars", "b = 1\nb ==\n");
    try {
        vars::declareAll();
        ADD_FAILURE() << "no error";
    } catch (const platform::DataError& e) {
        EXPECT_NE(e.file().find("b.vars"), std::string::npos) << e.what();
        EXPECT_EQ(e.line(), 2);
    }
}

}  // namespace
