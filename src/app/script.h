#pragma once
// The script file the program plays with --script: a recorded list of player actions and
// checks, one command a line. This is the parser only; the runner plays the commands.
//
//   wait SECONDS            settle [SECONDS]        goto SCENE
//   click RRGGBB            click NAME              click-at X Y
//   move X Y                drag NAME X Y
//   press X Y               release [X Y]
//   select ITEM             select                  key KEY
//   type TEXT
//   set VAR VALUE           expect scene NAME       expect var NAME VALUE
//   expect item ITEM [COUNT]                        expect no-item ITEM
//   expect says KEY         next                    skip
//   talk
//   expect dialogue ID      expect zoom NAME|none   expect cursor KEY
//   expect box TYPE|none    expect paused 0|1
//   expect object NAME shown|hidden|disabled|none
//   expect text NAME TEXT  expect tooltip KEY|none
//   expect at NAME X Y
//   expect hint none        expect hint any         expect hint color RRGGBB
//   expect hint zoom ZOOM RRGGBB                    expect hint item ITEM [RRGGBB [ZOOM]]
//   expect hint arrow RRGGBB|back [DIRECTION]       expect hint object [NAME]
//   expect hint point X Y [ITEM]
//   play FILE
//
// `#` starts a comment (also after a command), blank lines are ignored, words are
// separated by blanks and "a quoted text" is one word (no escapes inside). `click` with
// exactly six hex digits clicks that action-map colour (upper-cased) at a point of its region
// that a click reaches (its centre unless something covers it), any other word is an
// object's full name. A NAME (of click, drag, expect object, text, at) written box/NAME is
// the object of that name in the layout of the message box on show, whichever box of the run
// it is. X Y are a point of the interface root (as for click-at); `move` moves
// the pointer there, `press` moves it there and holds it down, `release` moves it there
// and lets go (a stroke drawn with the pointer held: press, moves, release), `drag` presses
// on the centre of the named object, moves to the point in kDragFrames frames and releases
// there. KEY is a key code or ESC, ENTER, F7, F9, F10, F11 (any
// case). `type` types the text into the edit box that has the focus. TYPE is a message box's type,
// "" for the standard box. VALUE is a number, or else a text; a quoted VALUE is always a text ("5"
// stays a text). Seconds and counts are 0 or more; a count is whole. A command's SECONDS are at
// most kMaxCommandSeconds (a day of simulated time): a larger wait is a typo, and would play for
// hours. A bare `release` lets go where the pointer is; a release with nothing pressed fails.
// `talk` clicks the dialogue pane's Next each time it is enabled until the running dialogue
// has ended, at most kMaxTalkLines times, so that a script need not count a dialogue's lines.
// `expect at` checks that the named object's origin lies at X Y of the interface root, within
// a unit (where an arrow points, where a trail has flown).
// `expect hint` presses the bar's hint button as a player does, first waiting (at most
// kMaxHintWaitSeconds of simulated time) for its charge to be full and the scene to take
// the press, then checks where the hint points: `none` the no-hint message; `any` anything
// but that (a hint that points somewhere, wherever it be); `color` sparkles
// at a hotspot colour of the scene; `zoom` sparkles at a colour inside the open zoom ZOOM
// (its image name, as for expect zoom); `item` sparkles that start at ITEM's slot in the bar
// and fly on to the colour (inside ZOOM when given, else on the scene; with no colour they
// end at the slot); `arrow` the walk arrow
// at an exit's colour or on the way-back strip ("back", pointing s), pointing DIRECTION (n,
// s, e, w, ne, nw, se, sw); `object` the trail to a hidden object (the one named, when
// given); `point` sparkles aimed at the point X Y, within a unit, of the frame they aim in
// (the scene's layout, or the background of the zoom they lie in), from ITEM's slot when
// given. A pointer aimed at a point rather than a colour matches the colours painted there.
// `play FILE` plays another script file in its place: FILE is a path from the folder of the
// file that plays it; loadScript reads it and puts its commands where the line stood, so a
// chapter's steps can be played after a header of their own or after the chapter before.
// A file that plays itself, at any depth, and plays nested deeper than kMaxPlayDepth files
// are errors of the line that plays it.
//
// Adding a verb: a Verb below and a row in the verb table of script.cpp.

#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace app {

inline constexpr double kMaxCommandSeconds = 24 * 60 * 60;
// The most files that play one inside another, the script itself counted.
inline constexpr int kMaxPlayDepth = 8;

enum class Verb {
    Wait,            // seconds
    Settle,          // [seconds]
    ClickColor,      // colour (six upper-case hex digits)
    ClickObject,     // full name
    ClickAt,         // x, y
    Move,            // x, y
    Drag,            // full name, x, y
    Press,           // x, y: the pointer pressed there and held
    Release,         // [x, y]: the held pointer let go there, or where it is
    Select,          // [item]: none drops the selection
    Key,             // key code
    Type,            // text typed into the focused edit box
    Goto,            // scene
    Set,             // variable, value
    ExpectScene,     // scene
    ExpectVar,       // variable, value
    ExpectItem,      // item, [count]
    ExpectNoItem,    // item
    ExpectSays,      // text key: the last comment said
    Next,            // clicks the dialogue pane's Next/End button
    Talk,            // clicks Next until the running dialogue has ended
    Skip,            // skips the running cut scene as a player does (reveal, then the button)
    ExpectDialogue,  // dialogue id, or none
    ExpectZoom,      // image name of the open zoom scene, or none
    ExpectCursor,    // cursor key under the pointer
    ExpectBox,       // the active message box's type ("" the standard box), or none
    ExpectPaused,    // whether the platform is paused: 0 or 1
    ExpectObject,    // full name, shown|hidden|disabled|none
    ExpectText,      // full name, the label's text
    ExpectTooltip,   // the text key of the tooltip on show, or none
    ExpectAt,        // full name, x, y: the object's origin in the interface root
    ExpectHint,      // kind, [target, ...]: where a press of the hint button points
    Play,            // file: replaced by that file's commands when a script file is loaded
};

struct ScriptCommand {
    // The played file the command was read from, as a path from the script's own folder;
    // "" for the script's own lines.
    std::string file;
    int line = 0;
    Verb kind = Verb::Wait;
    std::string verb;                     // as written in the table: "click", "expect var"
    std::vector<std::string> args;        // as written (quotes removed, colours upper-cased)
    std::vector<platform::Value> values;  // the same, typed: numbers for numeric arguments

    // An optional argument that was left out is absent.
    bool has(std::size_t i) const { return i < values.size(); }
    double number(std::size_t i, double fallback = 0) const;
    std::string text(std::size_t i) const;  // "" when absent
    // The command as a line of script ("set door \"half open\"").
    std::string format() const;
};

// Parses a script's text; `file` names it in errors. A bad line raises
// platform::DataError(file, line, what); nothing is returned then.
std::vector<ScriptCommand> parseScript(std::string_view text, const std::string& file);
// The usage of every form the parser takes, in the order of its verb table ("click RRGGBB",
// "release [X Y]"), `expect hint` once for each of its kinds.
std::vector<std::string> scriptForms();
// Reads and parses a script file, and in place of each `play` line the commands of the
// file it plays. A script file that is missing, a folder or unreadable raises DataError
// (line 0); a played file that is, a loop of plays or plays nested too deep raise it at
// the `play` line; a bad line of a played file names that file and line.
std::vector<ScriptCommand> loadScript(const std::filesystem::path& path);

}  // namespace app
