/*
 * Checks how dialogue text becomes an ordered list of commands, and how a bad script is refused.
 * The parser tests hand literal text to parseDialogueScript and compare command order, fields and
 * the source line kept with a command. The table of faults expects a DataError whose file, line
 * and message match exactly. The fixture-based test at the end goes one stage further: its scripts
 * parse, but start refuses them because they name a function or variable that the entered scene
 * does not have.
 */
#include "game/runtime/dialogue_runner_script.h"

#include "game/runtime/dialogue_pane.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/story_fixture.h"
#include "platform/error.h"

namespace {

using story_test::StoryTest;

TEST(DialogueScript, ReadsCommandsWithTheirLinesAndTheSetup) {
    dlg::DialogueScript s = dlg::parseDialogueScript(
        "# a talk\n"
        "setup = {video_rect={x=1, y=2, w=3, h=4, parent='frame'}}\n"
        "mainSequence = {\n"
        "  [1]={cmd='cSingleLine', char_name='baker', text_key='HI'},  # first { not a table\n"
        "  [2]={cmd='cWaitSeconds', seconds=2,\n"
        "       keep_ui=true},\n"
        "  [3]={cmd='cSetVar', variable='v', value='it\\'s'}\n"
        "}\n",
        "talk.dlg");
    ASSERT_EQ(s.commands.size(), 3u);
    EXPECT_EQ(s.commands[0].cmd, "cSingleLine");
    EXPECT_EQ(s.commands[0].line, 4);
    EXPECT_EQ(s.commands[1].line, 5);
    EXPECT_EQ(s.commands[1].fields.get("keep_ui"), platform::Value(true));
    EXPECT_EQ(s.commands[2].line, 7);
    ASSERT_TRUE(s.setup);
    EXPECT_EQ(s.setup->w, 3);
    EXPECT_EQ(s.setup->parent, "frame");
}

// The list form: commands without keys, mixed with keyed ones, a closing comma.
TEST(DialogueScript, ReadsCommandsListedWithoutKeys) {
    // Entries without keys take positions 1, 2, 3 in the order written, and the keyed one takes
    // position 4 although it stands second in the text.
    dlg::DialogueScript s = dlg::parseDialogueScript(
        "mainSequence = {\n"
        "  {cmd='cSingleLine', char_name='baker', text_key='HI'},\n"
        "  [4]={cmd='cRemoveItem', item='coin'},\n"
        "  {cmd='cWaitSeconds',\n"
        "   seconds=1},\n"
        "  {cmd='cAddItem', item='key',\n"
        "   keep_ui=true,},\n"
        "}\n",
        "list.dlg");
    struct Expected {
        std::string cmd;
        int line;
    };
    const Expected expected[] = {
        {"cSingleLine", 2}, {"cWaitSeconds", 4}, {"cAddItem", 6}, {"cRemoveItem", 3}};
    // An ASSERT, because the loop below indexes commands and would read past the end of a shorter
    // list.
    ASSERT_EQ(s.commands.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        EXPECT_EQ(s.commands[i].cmd, expected[i].cmd) << i;
        EXPECT_EQ(s.commands[i].line, expected[i].line) << i;
    }
    EXPECT_EQ(s.commands[2].fields.get("keep_ui"), platform::Value(true));
}

TEST(DialogueScript, FaultsNameTheFileAndTheCommandsLine) {
    struct Case {
        std::string text;
        int line;
        std::string what;
    };
    const std::string head =
        "mainSequence = {\n  [1]={cmd='cSingleLine', char_name='a', text_key='K'},\n";
    const std::string list =
        "mainSequence = {\n  {cmd='cSingleLine', char_name='a', text_key='K'},\n";
    const std::vector<Case> cases{
        {head + "  [2]={cmd='cJump'}\n}\n", 3, "unknown command 'cJump'"},
        {head + "  [2]={cmd='cSingleLine', char_name='a', text_key='../../x'}\n}\n", 3,
         "cSingleLine: 'text_key' must be a name of letters, digits and _"},
        {head + "  [2]={cmd='cAddItem'}\n}\n", 3, "cAddItem: missing field 'item'"},
        {head + "  [2]={cmd='cAddItem', item='x', colour=1}\n}\n", 3,
         "cAddItem: unknown field 'colour'"},
        {head + "  [2]={cmd='cWaitSeconds', seconds=-1}\n}\n", 3,
         "cWaitSeconds: 'seconds' must be a number of seconds >= 0"},
        {head + "  [2]={cmd='cMultiLines', char_name='a', text_base='B', text_start=3, "
                "text_end=3}\n}\n",
         3, "cMultiLines: text_start parameter must be lesser than text_end parameter."},
        {"mainSequence = {}\nrun = 'os.exit'\n", 2, "unknown name 'run'"},
        {head + "  [2]={cmd='cSingleLine'\n}\n", 5, ""},  // does not parse
        {"setup = {video_rect={x=1}}\nmainSequence = {}\n", 1, "video_rect needs a number y"},
        {"# nothing\n", 0, "no mainSequence"},
        // The list form.
        {"mainSequence = {\n  {cmd='cAddItem', item='x'},\n  'cJump',\n}\n", 3,
         "a command must be a table"},
        {head + "  [3]={cmd='cAddItem', item='x'}\n}\n", 3,
         "mainSequence must be a list of commands: [3] is not a position 1 to 2"},
        {head + "  next={cmd='cAddItem', item='x'}\n}\n", 3,
         "mainSequence must be a list of commands: next is not a position 1 to 2"},
        {head + "  [0]={cmd='cAddItem', item='x'}\n}\n", 3,
         "mainSequence must be a list of commands: [0] is not a position 1 to 2"},
        {"mainSequence = {\n  {cmd='cAddItem', item='x'},\n\n  [1]={cmd='cRemoveItem', "
         "item='x'},\n}\n",
         4,
         "mainSequence gives command 1 twice; commands without keys are numbered 1, 2, ... among "
         "themselves"},
        // A list entry after [1] takes position 1 too.
        {head + "  {cmd='cAddItem', item='x'}\n}\n", 3,
         "mainSequence gives command 1 twice; commands without keys are numbered 1, 2, ... among "
         "themselves"},
        {list + "  [2]={cmd='cAddItem', item='x'},\n  {cmd='cAddItem', item='y'},\n}\n", 4,
         "mainSequence gives command 2 twice; commands without keys are numbered 1, 2, ... among "
         "themselves"},
        {list + "  {cmd='cAddItem', item='x', 'y'}\n}\n", 3,
         "cAddItem: field 1 has no name (name=value)"},
        {list + "  {'cSingleLine', char_name='a', text_key='K'}\n}\n", 3,
         "a command needs its cmd='<command>'"},
        {list + "  {cmd='cAddItem',\n   item=x}\n}\n", 4, ""},  // does not parse
        {list + "  {cmd='cAddItem', item='x'},,\n}\n", 3, ""},
        {"mainSequence = {,}\n", 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            dlg::parseDialogueScript(c.text, "d.dlg");
            // Without this a text that parses would pass unnoticed, since the checks sit in the
            // catch block.
            ADD_FAILURE() << "no error";
        } catch (const platform::DataError& e) {
            EXPECT_EQ(e.file(), "d.dlg");
            EXPECT_EQ(e.line(), c.line);
            if (!c.what.empty()) {
                EXPECT_EQ(std::string(e.what()),
                          "d.dlg" + (c.line ? ":" + std::to_string(c.line) : "") + ": " + c.what);
            }
        }
    }
}

TEST(DialogueScript, OnlyPlainNamesMakeDialogueFiles) {
    EXPECT_EQ(dlg::dialogueFile("chapter1", "baker_2"), "chapters/chapter1/dialogs/baker_2.dlg");
    // The empty name, a path separator and a dot are refused, so an id cannot lead out of the
    // chapter's dialogs folder. The error is a ScriptError, as the fault lies with the caller and
    // not with a data file.
    for (const char* bad : {"", "../x", "a/b", "a.b"})
        EXPECT_THROW(dlg::dialogueFile("chapter1", bad), platform::ScriptError) << bad;
}

// Adds nothing to the fixture; it only gives the test below a suite name of its own.
class BadDialogueFile : public StoryTest {};

// Both commands are well formed, so the parser alone cannot refuse them. The names can be looked
// up only once a scene is there, which is why enter comes before the loop.
TEST_F(BadDialogueFile, AScriptThatNamesWhatTheSceneLacksDoesNotStart) {
    struct Case {
        std::string command;
        std::string what;
    };
    const std::vector<Case> cases{
        {"cmd='cExternal', callback='nobodyHasMe'", "cExternal: unknown function 'nobodyHasMe'"},
        {"cmd='cSetVar', variable='undeclared', value=1", "cSetVar: unknown variable 'undeclared'"},
    };
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.command);
        writeDialogue("bad", "mainSequence = {\n  [1]={" + c.command + "}\n}\n");
        try {
            dlg::start("bad");
            ADD_FAILURE() << "started";
        } catch (const platform::DataError& e) {
            EXPECT_EQ(std::string(e.what()), "chapters/test/dialogs/bad.dlg:2: " + c.what);
        }
        // The refusal must come before start changes anything: no active dialogue, no pane, and
        // the hotspot that a started dialogue clears is still there.
        EXPECT_FALSE(dlg::isActive());
        EXPECT_FALSE(ui::dialogueUI::isActive());
        EXPECT_NE(scene().hotspot("FFFF00"), nullptr) << "nothing of the scene changed";
    }
}

}  // namespace
