/*
 * Checks how script text becomes a list of ScriptCommand, with parseScript working on a string and
 * loadScript on a file whose played files are put in place of the lines that play them. Good lines
 * are also formatted and parsed again, while bad ones must throw platform::DataError with the
 * file, the line and the exact message. No command is run here, so no game or scene is set up. The
 * tests share no state: those that need script files write them into a TempDir of their own, and
 * one reads the README to hold its script table against scriptForms.
 */
#include "app/script.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/error.h"
#include "support/temp_dir.h"

namespace {

using app::ScriptCommand;
using app::Verb;
using platform::Value;

// Parses a line that must give exactly one command. A blank or comment line gives none, and
// returning cmds[0] would then read past the end, so any other count throws and the running test
// fails with the line in its message. A DataError from the parser passes through unchanged.
ScriptCommand parseOne(const std::string& line) {
    std::vector<ScriptCommand> cmds = app::parseScript(line, "t.script");
    if (cmds.size() != 1) throw std::runtime_error("expected one command from: " + line);
    return cmds[0];
}

// Takes each line through the parser twice: once from the text in the table and once from what
// format() makes of the result. Besides the plain forms the table holds the edges: the largest
// wait of 86400 seconds, a carriage return at the end of a line or inside quotes, and a comment
// set tight against an argument.
TEST(Script, GoodLinesAndTheirParsedForm) {
    struct Case {
        std::string line;
        // Separates forms that share a first word. A click is ClickColor for exactly six hex
        // digits; FF00A has five, FF00A0B has seven and GG0000 has letters outside the hex range,
        // so those three are ClickObject and are taken as names.
        Verb kind;
        // For the expect commands this is two words, such as 'expect no-item', and args begins
        // after them: in 'expect item coin 3' the first argument is coin, not item.
        std::string verb;
        // The arguments as text, with quotes taken off and colours in upper case, so 'click
        // ff00a0' gives FF00A0. A key name keeps its spelling: 'key enter' has enter here, though
        // its value is 13.
        std::vector<std::string> args;
        // The same arguments in the same order, typed by what the command takes. 'set door_open 1'
        // holds the number 1, but 'set code "5"' holds a string, since quotes keep a numeral from
        // becoming a number. 'key F7' holds the code 118.
        std::vector<Value> values;
    } cases[] = {
        {"wait 1.5", Verb::Wait, "wait", {"1.5"}, {1.5}},
        {"wait 0", Verb::Wait, "wait", {"0"}, {0}},
        {"settle", Verb::Settle, "settle", {}, {}},
        {"settle 3", Verb::Settle, "settle", {"3"}, {3}},
        {"click ff00a0", Verb::ClickColor, "click", {"FF00A0"}, {"FF00A0"}},
        {"click 123456", Verb::ClickColor, "click", {"123456"}, {"123456"}},
        {"click chapter1.lamp", Verb::ClickObject, "click", {"chapter1.lamp"}, {"chapter1.lamp"}},
        {"click FF00A", Verb::ClickObject, "click", {"FF00A"}, {"FF00A"}},
        {"click FF00A0B", Verb::ClickObject, "click", {"FF00A0B"}, {"FF00A0B"}},
        {"click GG0000", Verb::ClickObject, "click", {"GG0000"}, {"GG0000"}},
        {"click-at 10 -20.5", Verb::ClickAt, "click-at", {"10", "-20.5"}, {10, -20.5}},
        {"move 300 -2.5", Verb::Move, "move", {"300", "-2.5"}, {300, -2.5}},
        {"press 300 -2.5", Verb::Press, "press", {"300", "-2.5"}, {300, -2.5}},
        {"release", Verb::Release, "release", {}, {}},
        {"release 40 30.5", Verb::Release, "release", {"40", "30.5"}, {40, 30.5}},
        {"drag fixture.crate 900 410",
         Verb::Drag,
         "drag",
         {"fixture.crate", "900", "410"},
         {"fixture.crate", 900, 410}},
        {"select key_brass", Verb::Select, "select", {"key_brass"}, {"key_brass"}},
        {"select", Verb::Select, "select", {}, {}},
        {"key 65", Verb::Key, "key", {"65"}, {65}},
        {"key ESC", Verb::Key, "key", {"ESC"}, {27}},
        {"key enter", Verb::Key, "key", {"enter"}, {13}},
        {"key F7", Verb::Key, "key", {"F7"}, {118}},
        {"key F9", Verb::Key, "key", {"F9"}, {120}},
        {"key F10", Verb::Key, "key", {"F10"}, {121}},
        {"key F11", Verb::Key, "key", {"F11"}, {122}},
        {"goto chapter1.Riverside",
         Verb::Goto,
         "goto",
         {"chapter1.Riverside"},
         {"chapter1.Riverside"}},
        {"set door_open 1", Verb::Set, "set", {"door_open", "1"}, {"door_open", 1}},
        {"set mood calm", Verb::Set, "set", {"mood", "calm"}, {"mood", "calm"}},
        {"set note \"half open # not a comment\"",
         Verb::Set,
         "set",
         {"note", "half open # not a comment"},
         {"note", "half open # not a comment"}},
        {"set code \"5\"", Verb::Set, "set", {"code", "5"}, {"code", "5"}},
        {"set empty \"\"", Verb::Set, "set", {"empty", ""}, {"empty", ""}},
        {"set note \"carriage\rreturn\"",
         Verb::Set,
         "set",
         {"note", "carriage\rreturn"},
         {"note", "carriage\rreturn"}},
        {"wait 86400", Verb::Wait, "wait", {"86400"}, {86400}},
        {"expect scene menu.MainMenu",
         Verb::ExpectScene,
         "expect scene",
         {"menu.MainMenu"},
         {"menu.MainMenu"}},
        {"expect var play_time -0.25",
         Verb::ExpectVar,
         "expect var",
         {"play_time", "-0.25"},
         {"play_time", -0.25}},
        {"expect item coin", Verb::ExpectItem, "expect item", {"coin"}, {"coin"}},
        {"expect item coin 3", Verb::ExpectItem, "expect item", {"coin", "3"}, {"coin", 3}},
        {"expect no-item coin", Verb::ExpectNoItem, "expect no-item", {"coin"}, {"coin"}},
        {"expect paused 1", Verb::ExpectPaused, "expect paused", {"1"}, {1}},
        {"expect paused 0", Verb::ExpectPaused, "expect paused", {"0"}, {0}},
        {"  \twait 2   # a comment after a command", Verb::Wait, "wait", {"2"}, {2}},
        {"wait 2#tight comment", Verb::Wait, "wait", {"2"}, {2}},
        {"wait 2\r", Verb::Wait, "wait", {"2"}, {2}},
        {"type \"Ann Lee\"", Verb::Type, "type", {"Ann Lee"}, {"Ann Lee"}},
        {"type 42", Verb::Type, "type", {"42"}, {"42"}},  // typed text, never a number
        // Where a hint points: its colours are upper-cased like a click's.
        {"expect hint none", Verb::ExpectHint, "expect hint", {"none"}, {"none"}},
        {"expect hint color fe4848",
         Verb::ExpectHint,
         "expect hint",
         {"color", "FE4848"},
         {"color", "FE4848"}},
        {"expect hint zoom zoomhatch/zoom_hatch ec2b0b",
         Verb::ExpectHint,
         "expect hint",
         {"zoom", "zoomhatch/zoom_hatch", "EC2B0B"},
         {"zoom", "zoomhatch/zoom_hatch", "EC2B0B"}},
        {"expect hint item brass_key",
         Verb::ExpectHint,
         "expect hint",
         {"item", "brass_key"},
         {"item", "brass_key"}},
        {"expect hint item bait D045DE",
         Verb::ExpectHint,
         "expect hint",
         {"item", "bait", "D045DE"},
         {"item", "bait", "D045DE"}},
        {"expect hint item fish ec2c0b zoomfishing/zoom_fishing",
         Verb::ExpectHint,
         "expect hint",
         {"item", "fish", "EC2C0B", "zoomfishing/zoom_fishing"},
         {"item", "fish", "EC2C0B", "zoomfishing/zoom_fishing"}},
        {"expect hint arrow fe4848 n",
         Verb::ExpectHint,
         "expect hint",
         {"arrow", "FE4848", "n"},
         {"arrow", "FE4848", "n"}},
        {"expect hint point 950 450.5 flashlight",
         Verb::ExpectHint,
         "expect hint",
         {"point", "950", "450.5", "flashlight"},
         {"point", 950, 450.5, "flashlight"}},
        {"expect hint arrow back",
         Verb::ExpectHint,
         "expect hint",
         {"arrow", "back"},
         {"arrow", "back"}},
        {"expect hint arrow back s",
         Verb::ExpectHint,
         "expect hint",
         {"arrow", "back", "s"},
         {"arrow", "back", "s"}},
        {"expect hint object", Verb::ExpectHint, "expect hint", {"object"}, {"object"}},
        {"play chapter1.steps", Verb::Play, "play", {"chapter1.steps"}, {"chapter1.steps"}},
        {"play \"steps/the end.steps\"",
         Verb::Play,
         "play",
         {"steps/the end.steps"},
         {"steps/the end.steps"}},
        {"expect hint object chapter1.ho_rope",
         Verb::ExpectHint,
         "expect hint",
         {"object", "chapter1.ho_rope"},
         {"object", "chapter1.ho_rope"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ScriptCommand cmd = parseOne(c.line);
        EXPECT_EQ(cmd.kind, c.kind);
        EXPECT_EQ(cmd.verb, c.verb);
        EXPECT_EQ(cmd.args, c.args);
        // A wrong count has to stop the test here, because the loop below indexes cmd.values by
        // the length of the expected list.
        ASSERT_EQ(cmd.values.size(), c.values.size());
        for (std::size_t i = 0; i < c.values.size(); ++i)
            EXPECT_EQ(cmd.values[i], c.values[i]) << "argument " << i;
        // The formatted command parses back to the same command.
        ScriptCommand again = parseOne(cmd.format());
        EXPECT_EQ(again.kind, cmd.kind) << cmd.format();
        EXPECT_EQ(again.args, cmd.args) << cmd.format();
        // The values are compared as well as the texts because the texts can't show a lost quote.
        // If format() wrote 'set code 5' without quotes, args would still hold the text 5, while
        // the value would come back as a number instead of a string.
        EXPECT_EQ(again.values, cmd.values) << cmd.format();
    }
}

// The README's script table names every form the parser takes, by its words: each
// `expect hint` kind among them.
TEST(Script, TheReadmesScriptTableNamesEveryForm) {
    // HOPA_SOURCE_DIR comes from the build as a string literal, and the README is looked for one
    // folder above it. Moving either one makes the next line stop the test.
    std::ifstream in(std::string(HOPA_SOURCE_DIR) + "/../README.md");
    ASSERT_TRUE(in) << "no README.md";
    std::stringstream text;
    text << in.rdbuf();
    const std::string readme = text.str();
    // The heading is matched by its text, so renaming that section of the README fails the test
    // even when the table is complete.
    const std::size_t begin = readme.find("### Scripts");
    ASSERT_NE(begin, std::string::npos) << "no Scripts section";
    // The section runs to the next second-level heading. A deeper heading doesn't end it, since
    // its third character is another # and not a blank. When no such heading follows, find gives
    // npos, the length becomes very large and substr stops at the end of the text.
    const std::string section = readme.substr(begin, readme.find("\n## ", begin) - begin);
    // The forms come from the parser's side, so a form added there without a word in the README
    // fails here. The reverse isn't checked: a README entry that the parser doesn't take goes
    // unnoticed.
    for (const std::string& form : app::scriptForms()) {
        // The leading words: the verb's, and a kind written out in lower case.
        std::istringstream words(form);
        // Gathers the words that name the form, up to the first placeholder. A form written
        // 'expect item ITEM [COUNT]' gives 'expect item', because ITEM is the first word with a
        // character that is neither a lower-case letter nor a hyphen.
        std::string named;
        for (std::string w; words >> w;) {
            // The hyphen is let through so that click-at and no-item count as names. A bracket, a
            // capital or the bar in '0|1' ends the name. The cast is needed because islower is
            // undefined for a negative char.
            if (!std::all_of(w.begin(), w.end(), [](char c) {
                    return std::islower(static_cast<unsigned char>(c)) || c == '-';
                }))
                break;
            // The blank goes in only between words; a leading one would make the search below look
            // for a backtick followed by a blank.
            named += (named.empty() ? "" : " ") + w;
        }
        // The name must start right after a backtick and end at a blank or a closing backtick.
        // Without that end, the entry for click-at would pass for click, and a longer form would
        // hide a missing shorter one.
        const bool listed = section.find("`" + named + " ") != std::string::npos ||
                            section.find("`" + named + "`") != std::string::npos;
        EXPECT_TRUE(listed) << "the README's script table does not name `" << named << "` (" << form
                            << ")";
    }
}

// Pins the wording of the errors as well as their place. Many messages carry the usage text or the
// list of known commands, so a new expect command or a renamed placeholder has to be carried into
// this table too.
TEST(Script, BadLinesNameTheFileAndLine) {
    // The lines cover an unknown word, a missing, surplus or badly typed argument, a value out of
    // range and broken quoting. Verbs are matched by case, so Wait is unknown. The limit of 86400
    // seconds is inclusive: 86400.01 fails here, while 86400 stands among the good lines.
    struct Case {
        std::string line;
        // The text after the file and line, which the check puts in front of it.
        std::string message;
    } cases[] = {
        {"jump 3", "unknown command 'jump'"},
        {"Wait 3", "unknown command 'Wait'"},
        {"\"wait\" 3", "unknown command 'wait'"},
        {"expect",
         "unknown command 'expect' (known: expect scene, expect var, expect item, "
         "expect no-item, expect says, expect dialogue, expect zoom, expect cursor, expect box, "
         "expect paused, expect object, expect text, expect tooltip, expect at, expect hint)"},
        {"expect level 3",
         "unknown command 'expect level' (known: expect scene, expect var, "
         "expect item, expect no-item, expect says, expect dialogue, expect zoom, "
         "expect cursor, expect box, expect paused, expect object, expect text, "
         "expect tooltip, expect at, expect hint)"},
        {"wait", "missing SECONDS (usage: wait SECONDS)"},
        {"expect paused yes", "0|1 must be 0 or 1, not 'yes'"},
        {"expect paused 2", "0|1 must be 0 or 1, not '2'"},
        {"wait 1 2", "too many arguments (usage: wait SECONDS)"},
        {"wait soon", "SECONDS must be a number of seconds (0 or more), not 'soon'"},
        {"wait -1", "SECONDS must be a number of seconds (0 or more), not '-1'"},
        {"wait 1s", "SECONDS must be a number of seconds (0 or more), not '1s'"},
        {"wait inf", "SECONDS must be a number of seconds (0 or more), not 'inf'"},
        {"wait 86400.01",
         "SECONDS must be at most 86400 (a day of simulated time), not '86400.01'"},
        {"wait 1e308", "SECONDS must be at most 86400 (a day of simulated time), not '1e308'"},
        {"settle 1e9", "SECONDS must be at most 86400 (a day of simulated time), not '1e9'"},
        {"settle 1 2", "too many arguments (usage: settle [SECONDS])"},
        {"click", "missing NAME (usage: click RRGGBB or click NAME)"},
        {"click a b", "too many arguments (usage: click RRGGBB or click NAME)"},
        {"click \"\"", "NAME must not be empty"},
        {"click-at 10", "missing Y (usage: click-at X Y)"},
        {"click-at ten 10", "X must be a number, not 'ten'"},
        {"move 10", "missing Y (usage: move X Y)"},
        {"move 1 2 3", "too many arguments (usage: move X Y)"},
        {"press 10", "missing Y (usage: press X Y)"},
        {"drag fixture.crate 10", "missing Y (usage: drag NAME X Y)"},
        {"drag fixture.crate ten 10", "X must be a number, not 'ten'"},
        {"select a b", "too many arguments (usage: select [ITEM])"},
        {"key", "missing KEY (usage: key KEY)"},
        {"key F8", "unknown key 'F8' (a key code 1 to 254 or ESC, ENTER, F7, F9, F10, F11)"},
        {"key 0", "unknown key '0' (a key code 1 to 254 or ESC, ENTER, F7, F9, F10, F11)"},
        {"key 13.5", "unknown key '13.5' (a key code 1 to 254 or ESC, ENTER, F7, F9, F10, F11)"},
        {"goto", "missing SCENE (usage: goto SCENE)"},
        {"set flag", "missing VALUE (usage: set VAR VALUE)"},
        {"set flag 1 2", "too many arguments (usage: set VAR VALUE)"},
        {"set note \"half open", "unterminated quoted text"},
        {"set note \"half\"open", "quoted text must be followed by a blank"},
        {"set note half\"open\"", "quoted text must follow a blank"},
        {"expect scene", "missing NAME (usage: expect scene NAME)"},
        {"expect var x", "missing VALUE (usage: expect var NAME VALUE)"},
        {"expect item coin two", "COUNT must be a whole number (0 or more), not 'two'"},
        {"expect item coin 1.5", "COUNT must be a whole number (0 or more), not '1.5'"},
        {"expect item coin -1", "COUNT must be a whole number (0 or more), not '-1'"},
        {"expect item coin 1 2", "too many arguments (usage: expect item ITEM [COUNT])"},
        {"expect no-item", "missing ITEM (usage: expect no-item ITEM)"},
        {"expect object ui.arrow visible",
         "shown|hidden|disabled|none must be shown, hidden, disabled or none, not 'visible'"},
        {"expect object ui.arrow Shown",
         "shown|hidden|disabled|none must be shown, hidden, disabled or none, not 'Shown'"},
        {"expect at ui.arrow 10", "missing Y (usage: expect at NAME X Y)"},
        {"expect at ui.arrow left 10", "X must be a number, not 'left'"},
        {"expect hint",
         "missing none|color|zoom|item|arrow|object|point (usage: expect hint "
         "none|color|zoom|item|arrow|object|point [TARGET] [TARGET] [TARGET])"},
        {"expect hint sparkles FE4848",
         "unknown hint target 'sparkles' (none, any, color, zoom, item, arrow, object or "
         "point)"},
        {"expect hint point 950", "missing arguments (usage: expect hint point X Y [ITEM])"},
        {"expect hint point 950 top",
         "Y must be a number, not 'top' (usage: expect hint point X Y [ITEM])"},
        {"expect hint point X 2",
         "X must be a number, not 'X' (usage: expect hint point X Y [ITEM])"},
        {"expect hint none FE4848", "too many arguments (usage: expect hint none)"},
        {"expect hint color", "missing arguments (usage: expect hint color RRGGBB)"},
        {"expect hint color red",
         "RRGGBB must be six hex digits, not 'red' (usage: expect hint "
         "color RRGGBB)"},
        {"expect hint zoom EC2B0B", "missing arguments (usage: expect hint zoom ZOOM RRGGBB)"},
        {"expect hint zoom EC2B0B zoomhatch/zoom_hatch",
         "RRGGBB must be six hex digits, not 'zoomhatch/zoom_hatch' (usage: expect hint zoom "
         "ZOOM RRGGBB)"},
        {"expect hint item", "missing arguments (usage: expect hint item ITEM [RRGGBB [ZOOM]])"},
        {"expect hint item bait zoomfishing/zoom_fishing",
         "RRGGBB must be six hex digits, not 'zoomfishing/zoom_fishing' (usage: expect hint "
         "item ITEM [RRGGBB [ZOOM]])"},
        {"expect hint arrow FE4848",
         "missing DIRECTION (usage: expect hint arrow RRGGBB|back "
         "[DIRECTION])"},
        {"expect hint arrow FE4848 up",
         "DIRECTION must be one of n, s, e, w, ne, nw, se, sw, not 'up'"},
        {"expect hint arrow back n", "the way-back arrow points s"},
        {"expect hint object a b", "too many arguments (usage: expect hint object [NAME])"},
        {"play", "missing FILE (usage: play FILE)"},
        {"play a.steps b.steps", "too many arguments (usage: play FILE)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // The bad line is the third; the lines before it are good.
        std::string text = "# walk\nwait 1\n" + c.line + "\nwait 2\n";
        try {
            app::parseScript(text, "walk.script");
            // Reached only when the bad line was accepted. ADD_FAILURE records the failure without
            // leaving the loop, so the remaining lines are still tried.
            ADD_FAILURE() << "no error";
        } catch (const platform::DataError& e) {
            // The whole text is compared, so what() must be the file, the line and the message
            // joined by colons, as in 'walk.script:3: NAME must not be empty'. The name is the one
            // passed to parseScript; no such file exists.
            EXPECT_EQ(std::string(e.what()), "walk.script:3: " + c.message);
            EXPECT_EQ(e.file(), "walk.script");
            EXPECT_EQ(e.line(), 3);
        }
    }
}

TEST(Script, CommentsAndBlankLinesKeepLineNumbers) {
    std::vector<ScriptCommand> cmds = app::parseScript(
        "# header\n\n   \ngoto menu.MainMenu\r\n\t# note\nclick FF0000\n"
        "expect scene menu.MainMenu",
        "t.script");
    ASSERT_EQ(cmds.size(), 3u);
    EXPECT_EQ(cmds[0].line, 4);
    EXPECT_EQ(cmds[1].line, 6);
    EXPECT_EQ(cmds[2].line, 7);  // the last line has no newline
    // A script without commands is valid and gives an empty list, not an error.
    EXPECT_TRUE(app::parseScript("", "t.script").empty());
    EXPECT_TRUE(app::parseScript("\n# only comments\n", "t.script").empty());
}

// Optional arguments are read by position, with a fallback for one that was left out. A bare
// 'settle' has no argument 0, so number(0, 5) gives the fallback 5 and text(0) gives an empty
// string.
TEST(Script, TypedReadsOfOptionalArguments) {
    ScriptCommand plain = parseOne("settle");
    EXPECT_FALSE(plain.has(0));
    EXPECT_EQ(plain.number(0, 5), 5);
    EXPECT_EQ(plain.text(0), "");
    ScriptCommand counted = parseOne("expect item coin 3");
    EXPECT_EQ(counted.text(0), "coin");
    // The written count 3 wins over the fallback 1.
    EXPECT_EQ(counted.number(1, 1), 3);
}

// Reads scripts from disk, where errors have to carry the path that was opened. A file that can't
// be found raises the same DataError as a bad line, so a caller needs one handler for both.
TEST(Script, LoadsAFileAndReportsAMissingOne) {
    testing_support::TempDir dir;
    std::filesystem::path path = dir.write("a.script", "wait 1\nkey ESC\n");
    std::vector<ScriptCommand> cmds = app::loadScript(path);
    ASSERT_EQ(cmds.size(), 2u);
    // The key was written as ESC; number() reads the typed value, which is the code 27.
    EXPECT_EQ(cmds[1].number(0), 27);

    std::filesystem::path bad = dir.write("b.script", "wait 1\nwait x\n");
    try {
        app::loadScript(bad);
        ADD_FAILURE() << "no error";
    } catch (const platform::DataError& e) {
        // The error names the full path handed to loadScript, not just b.script.
        EXPECT_EQ(e.file(), bad.string());
        EXPECT_EQ(e.line(), 2);
    }
    EXPECT_THROW(app::loadScript(dir.path() / "missing.script"), platform::DataError);
}

// A played file's commands stand in place of its line, each naming the file it came from,
// as a path from the script's folder, and its own line.
TEST(Script, PlayedFilesStandInPlaceOfTheirLine) {
    // The path in a play line is taken from the folder of the file that holds it. The script plays
    // steps/a.steps, and that file says just b.steps, which is found beside it in the steps
    // folder.
    testing_support::TempDir dir;
    dir.write("steps/a.steps", "wait 2\nplay b.steps # on\nwait 4\n");
    dir.write("steps/b.steps", "\nwait 3\n");
    std::filesystem::path top = dir.write("run.script", "wait 1\nplay steps/a.steps\nwait 5\n");
    std::vector<ScriptCommand> cmds = app::loadScript(top);
    // Each command that comes out is a wait of its own length, so the seconds tell which source
    // line it was, and the file and line can be checked against that.
    struct Seen {
        // Empty for a command of the script that was loaded, and a path from that script's folder
        // for a played one. So b.steps appears as steps/b.steps, though the line that plays it
        // gives no folder.
        std::string file;
        int line;
        double seconds;
    };
    std::vector<Seen> seen;
    for (const ScriptCommand& c : cmds) seen.push_back({c.file, c.line, c.number(0)});
    const std::vector<Seen> expected = {{"", 1, 1},
                                        {"steps/a.steps", 1, 2},
                                        {"steps/b.steps", 2, 3},
                                        {"steps/a.steps", 3, 4},
                                        {"", 3, 5}};
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].file, expected[i].file) << i;
        EXPECT_EQ(seen[i].line, expected[i].line) << i;
        EXPECT_EQ(seen[i].seconds, expected[i].seconds) << i;
    }
    // A file played twice in a row is no loop.
    dir.write("twice.script", "play steps/b.steps\nplay steps/b.steps\n");
    // The first play of b.steps has ended before the second begins, so the file isn't inside
    // itself. Each play adds its one wait.
    EXPECT_EQ(app::loadScript(dir.path() / "twice.script").size(), 2u);
}

// Loads scripts whose plays can't be followed. The error belongs to the line holding the play that
// fails, which may lie in a played file and not in the script that was loaded.
TEST(Script, BadPlaysNameTheLineThatPlays) {
    testing_support::TempDir dir;
    dir.write("self.script", "wait 1\nplay self.script\n");
    dir.write("a.script", "play sub/b.script\n");
    dir.write("sub/b.script", "wait 1\nplay ../a.script\n");
    dir.write("missing.script", "play nowhere.steps\n");
    // The folder sub exists because sub/b.script was written into it, so this play finds something
    // that isn't a file and gets a message different from that of a missing one.
    dir.write("folder.script", "play sub\n");
    dir.write("bad_inner.script", "wait 1\nplay bad.steps\n");
    dir.write("bad.steps", "wait 1\nwait 2\njump\n");
    // The same file under another name, by a link to it or to its folder.
    dir.write("linked.script", "wait 1\nplay also.script\n");
    // The link's target is read from the link's own folder, so also.script leads back to
    // linked.script. The two names differ, so comparing paths as text would miss this loop.
    std::filesystem::create_symlink("linked.script", dir.path() / "also.script");
    dir.write("folder/linked.script", "play ../here/linked.script\n");
    // Here the last part of the path stays the same and the folder is the link: here/linked.script
    // is folder/linked.script itself.
    std::filesystem::create_directory_symlink("folder", dir.path() / "here");
    // A chain of plays one deeper than allowed: deep0 plays deep1 ... plays deep8.
    for (int i = 0; i <= app::kMaxPlayDepth; ++i)
        dir.write("deep" + std::to_string(i) + ".script",
                  "play deep" + std::to_string(i + 1) + ".script\n");
    // The end of the chain is the one file in it with a real command, so a chain that loads in
    // full gives exactly one.
    dir.write("deep" + std::to_string(app::kMaxPlayDepth + 1) + ".script", "wait 1\n");
    // The script and deep3 ... deep9 inside it: eight files, allowed.
    dir.write("shallow.script", "play deep3.script\n");
    EXPECT_EQ(app::loadScript(dir.path() / "shallow.script").size(), 1u);
    struct Case {
        std::string script;
        // For bad_inner.script this is bad.steps, whose third line is wrong; the line that plays
        // it isn't the one reported.
        std::string file;  // where the error lies
        int line;
        // The message without the file and line. A loop is spelled out from the file that is
        // played again, by file names without folders: a.script plays b.script plays a.script.
        std::string reason;
    } cases[] = {
        {"self.script", "self.script", 2,
         "play self.script: a loop (self.script plays self.script)"},
        {"a.script", "sub/b.script", 2,
         "play ../a.script: a loop (a.script plays b.script plays a.script)"},
        {"linked.script", "linked.script", 2,
         "play also.script: a loop (linked.script plays also.script)"},
        {"folder/linked.script", "folder/linked.script", 1,
         "play ../here/linked.script: a loop (linked.script plays linked.script)"},
        {"missing.script", "missing.script", 1, "play nowhere.steps: no such script file"},
        {"folder.script", "folder.script", 1, "play sub: a folder, not a script file"},
        {"bad_inner.script", "bad.steps", 3, "unknown command 'jump'"},
        {"deep0.script", "deep7.script", 1, "play deep8.script: plays nested deeper than 8 files"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        try {
            app::loadScript(dir.path() / c.script);
            ADD_FAILURE() << "no error";
        } catch (const platform::DataError& e) {
            // The error gives a full path, unlike ScriptCommand::file, which is relative to the
            // script's folder. The ../a.script case also shows that the file is named by its plain
            // path, sub/b.script under the temporary folder.
            EXPECT_EQ(e.file(), (dir.path() / c.file).string());
            EXPECT_EQ(e.line(), c.line);
            EXPECT_EQ(e.reason(), c.reason);
        }
    }
}

}  // namespace
