/*
 * Checks the global game variables: their declarations, their reads, the setters that reset the
 * current scene, and the chapter files that declare further variables. VarsTest counts how often
 * its scene is built, which is how a test sees whether a setter caused a reset. Failures are
 * compared as message text and paired with checks that nothing was written. VarsFileTest writes
 * small declaration files into the test's own folder, loads them, and checks the resulting values
 * or the line number in the error.
 */
#include "game/foundation/state/vars.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

#include "game/foundation/state/table_text.h"
#include "game/foundation/state/table_var.h"
#include "game/foundation/state/var_stash.h"
#include "support/game_test.h"

namespace {

using testing_support::CountingScene;

using platform::tbl;
using platform::Value;
using testing_support::errorOf;

// Registers a scene whose builds are counted, enters it and runs one step, so that the first build
// is over. The counter then goes back to zero, and what it counts later comes from scene resets.
// The two extra variables give the tests a number and a text that holds a number.
class VarsTest : public testing_support::GameTest {
protected:
    VarsTest() {
        vars::declareGameWide();
        variables().declare("door_state", 0);
        variables().declare("note", "1");
        game_.registerScene("test.Room",
                            [this] { return std::make_unique<CountingScene>(builds_); });
        platform().scenes.switchTo("test.Room", "none");
        platform().step(0.1);
        builds_ = 0;
    }
    int builds_ = 0;
};

TEST_F(VarsTest, TheGameWideDeclarationsAndTheDiaryDefault) {
    const std::vector<std::string>& names = variables().names();
    auto first = std::find(names.begin(), names.end(), "resume_scene");
    // The names from resume_scene on are the 37 game-wide ones and the fixture's two, 39 at most.
    // The indexes below count from resume_scene as 0, so 36 is the last game-wide name; a new
    // declaration in between shifts them.
    ASSERT_LE(std::distance(first, names.end()), 37 + 2);
    EXPECT_EQ(first[1], "game_started");
    EXPECT_EQ(first[31], "diaryUnlockedEntries");
    EXPECT_EQ(first[36], "varstash_serialized_values");
    EXPECT_EQ(getVarValue("resume_scene"), Value("menu.MainMenu"));
    EXPECT_EQ(getVarValue("lastGlobalTime"), Value(-1));
    EXPECT_EQ(getVarValue("hint_skip_speed"), Value(3));
    tablevar::TableVar diary("diaryUnlockedEntries");
    // Nodes are numbered from 1, and ASSERT stops the test before node(1) is read from an empty
    // diary.
    ASSERT_EQ(diary.len(), 1u);
    EXPECT_EQ(diary.node(1).get("id"), Value("intro"));
    EXPECT_EQ(diary.node(1).get("seen"), Value(0));
    EXPECT_EQ(getVarValue("takenCollectibles"), Value("{}"));
}

TEST_F(VarsTest, AReadFailsLoudlyOnlyOnAnUndeclaredName) {
    EXPECT_EQ(getVarValue("game_started"), Value(0));
    // An empty text is a proper value, so it is returned without an error.
    EXPECT_EQ(getVarValue("map_banned_scenes"), Value(""));
    EXPECT_EQ(errorOf([] { getVarValue("nope"); }),
              "\n\n*** Function getVarValue error ***\nReason: Variable with name \"nope\" doesn't "
              "exist.");
    // The two good reads made no sound; the failed one made the only one.
    EXPECT_EQ(platform().sounds.count("ui.scripting_error"), 1u);
}

TEST_F(VarsTest, SettersResetTheSceneAndTheirSilentTwinsDoNot) {
    struct Case {
        std::function<void()> call;
        int builds;
    };
    // The cases run in order on the same variables, so each starts from what the last one left:
    // door_state goes 1, 1, 2, 3, 4, stays 4 for the empty table, then 5 and 6. The empty table
    // has nothing to write and still resets the scene once.
    const Case cases[] = {
        {[] { setVarValue("door_state", 1); }, 1},
        {[] { setVarValue("door_state", 1); }, 1},  // the same value still writes and resets
        {[] { setVarValueSilent("door_state", 2); }, 0},
        {[] {
             setVar(platform::Table{{"door_state", 3}, {"note", "x"}});
         },
         1},
        {[] {
             setVarSilent(platform::Table{{"door_state", 4}});
         },
         0},
        {[] { setVar(platform::Table()); }, 1},
        {[] { incVarValue("door_state", 1); }, 1},
        {[] { incVarValueSilent("door_state", 1); }, 0},
    };
    for (const Case& c : cases) {
        builds_ = 0;
        c.call();
        // No step comes between the call and this check, so the scene is rebuilt within the call
        // itself.
        EXPECT_EQ(builds_, c.builds);
    }
    EXPECT_EQ(getVarValue("door_state"), Value(6));
    EXPECT_EQ(getVarValue("note"), Value("x"));
}

TEST_F(VarsTest, AnIncrementTakesATextHoldingANumber) {
    // note holds the text "1"; the increment reads it as a number and stores the number 2, not a
    // text.
    incVarValueSilent("note", 1);
    EXPECT_EQ(getVarValue("note"), Value(2));
    EXPECT_NE(errorOf([] { incVarValueSilent("resume_scene", 1); }).find("not a number"),
              std::string::npos);
    EXPECT_NE(errorOf([] { incVarValue("nope", 1); }).find("Variable with name \"nope\""),
              std::string::npos);
}

// Every name is checked before anything is written, so a bad pair changes nothing.
TEST_F(VarsTest, ABadPairInSetVarWritesNoPairAndDoesNotReset) {
    struct Case {
        platform::Table pairs;
        std::string reason;
    };
    // Each case lists a valid door_state pair first, so a setter that wrote as it went could leave
    // a 7 behind. In the last case the key is the number 1, which is reported as the name "1".
    const Case cases[] = {
        {{{"door_state", 7}, {"nope", 1}, {"note", "y"}},
         "*** Function setVar error ***\nReason: Global game variable \"nope\" doesn't exist in "
         "\"vars.\" namespace."},
        {{{"door_state", 7}, {"note", tbl()}},
         "Global game variable \"note\" takes a number or a text, not a table."},
        {{{"door_state", 7}, {1, 2}}, "Global game variable \"1\" doesn't exist"},
    };
    for (const Case& c : cases) {
        std::string message = errorOf([&] { setVar(c.pairs); });
        EXPECT_NE(message.find(c.reason), std::string::npos) << message;
    }
    EXPECT_EQ(getVarValue("door_state"), Value(0));
    EXPECT_EQ(getVarValue("note"), Value("1"));
    EXPECT_EQ(builds_, 0);
    EXPECT_NE(
        errorOf([] { setVarValue("nope", 1); })
            .find("Reason: Global game variable with name \"nope\" doesn't exist in \"vars.\" "
                  "namespace."),
        std::string::npos);
    EXPECT_EQ(builds_, 0);
}

TEST_F(VarsTest, AnItemIsGivenOncePerProfile) {
    addItemOnce("rope");
    addItemOnce("rope");
    EXPECT_EQ(platform().inventory.count("rope"), 1);
    // With the rope gone from the inventory, the next refusal can only rest on the mark kept in
    // the stash.
    platform().inventory.remove("rope");
    addItemOnce("rope");
    EXPECT_EQ(platform().inventory.count("rope"), 0);
    // The mark is a stash entry named after the item, with "addedonce_" in front, so item names
    // must follow the stash's rules for names.
    EXPECT_EQ(variables().getText(varstash::kVariable), ",addedonce_rope=1");
    variables().loadValues({});  // a new profile: a fresh flat store
    addItemOnce("rope");
    EXPECT_EQ(platform().inventory.count("rope"), 1);
}

// --- Declaration files ---

class VarsFileTest : public testing_support::GameTest {};

TEST_F(VarsFileTest, AChapterFileIsDeclaredAndReadBack) {
    dir_.write("data/lib/vars/chapter1.vars",
               "# riverside\n"
               "ho_rope_taken = 0\n"
               "riverside_door_state = 'closed'\n"
               "map_pins = {[1]={scene='Riverside',x=10}, [2]={scene='Stage',x=-2.5}}\n");
    // The argument is the file name without folder or ending; the file is looked up under
    // data/lib/vars.
    vars::includeChapterVars("chapter1");
    EXPECT_EQ(getVarValue("ho_rope_taken"), Value(0));
    EXPECT_EQ(getVarValue("riverside_door_state"), Value("closed"));
    tablevar::TableVar pins("map_pins");
    EXPECT_EQ(pins.len(), 2u);
    EXPECT_EQ(pins.node(2).get("x"), Value(-2.5));
}

TEST_F(VarsFileTest, AListDefaultMayBeWrittenWithoutKeys) {
    dir_.write("data/lib/vars/chapter1.vars",
               "map_pins = {\n  {scene='Riverside', x=10},\n  {scene='Stage', x=-2.5},\n}\n");
    vars::includeChapterVars("chapter1");
    // Line breaks, blanks and the last comma are gone, and each item has its position as its key,
    // so the stored text has one form however the file was laid out.
    EXPECT_EQ(variables().getText("map_pins"),
              "{[1]={scene='Riverside',x=10},[2]={scene='Stage',x=-2.5}}");
    struct Case {
        std::string text;
        int line;
    };
    const Case cases[] = {
        {"a = 1\npins = {,}\n", 2}, {"pins = {{x=1},\n,}\n", 2}, {"pins = {'a'}, 'b'\n", 1}};
    for (const Case& c : cases) {
        dir_.write("data/lib/vars/chapter2.vars", c.text);
        try {
            vars::includeChapterVars("chapter2");
            // ADD_FAILURE records the failure and lets the loop go on, where FAIL would leave the
            // test at the first bad case.
            ADD_FAILURE() << "read: " << c.text;
        } catch (const platform::DataError& e) {
            EXPECT_EQ(e.line(), c.line) << c.text;
        }
        EXPECT_FALSE(variables().isDeclared("pins")) << c.text;
    }
}

TEST_F(VarsFileTest, ABadFileDeclaresNothingAndNamesItsLine) {
    // The fault comes after two good lines, so a and b would exist if lines took effect while
    // being read.
    dir_.write("data/lib/vars/prologue.vars", "a = 1\nb = 2\nc == 3\n");
    dir_.write("data/lib/vars/chapter1.vars", "flag = true\n");
    dir_.write("data/lib/vars/chapter2.vars", "ch2_state = 4\n");
    try {
        // Two files fail here, and the error that comes out is the prologue's. It is thrown only
        // after the other chapters were handled, which is why ch2_state exists below. A chapter
        // without a file is logged and is no error.
        vars::declareAll();
        ADD_FAILURE() << "no error";
    } catch (const platform::DataError& e) {
        EXPECT_EQ(e.line(), 3);
        EXPECT_NE(e.file().find("prologue.vars"), std::string::npos);
    }
    EXPECT_FALSE(variables().isDeclared("a"));
    EXPECT_FALSE(variables().isDeclared("flag"));
    EXPECT_TRUE(variables().isDeclared("ch2_state"));  // the other chapters still count
    EXPECT_TRUE(variables().isDeclared("resume_scene"));
    EXPECT_TRUE(logged("no declarations of chapter chapter3"));
    // Loaded alone, chapter1 shows its own error, which the prologue's had hidden: a truth value
    // is no valid default.
    EXPECT_NE(errorOf([] { vars::includeChapterVars("chapter1"); }).find("is a truth value"),
              std::string::npos);
}

// The game's own files read (the chapters fill them as they are built).
TEST(GameDeclarationFiles, EveryChapterFileReads) {
    testing_support::TempDir dir;
    platform::PlatformConfig config = testing_support::configIn(dir);
    // Only the data folder points at the game's real files; the rest of the configuration stays in
    // the temporary folder.
    config.data_dir = HOPA_DATA_DIR;
    Game game(config);
    game.platform().log.setQuiet(true);
    vars::declareAll();
    // An absent chapter file does not throw, so the log has to be searched for it. A file that
    // cannot be read throws from declareAll and fails the test by itself.
    EXPECT_FALSE(game.platform().log.contains("no declarations"));
}

}  // namespace
