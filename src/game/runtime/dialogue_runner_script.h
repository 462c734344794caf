#pragma once
// Dialogue scripts: the data file "chapters/<chapter>/dialogs/<id>.dlg" of the data folder,
// read with the serialised table text grammar (table_text.h) and never run.
//
//   # the baker gives the key
//   setup = {video_rect={x=100, y=80, w=400, h=300, parent='baker_frame'}}
//   mainSequence = {
//     {cmd='cSingleLine', char_name='baker', text_key='BAKER_HELLO'},
//     {cmd='cMultiLines', char_name='baker', text_base='BAKER_STORY_', text_start=1, text_end=3},
//     {cmd='cWaitSeconds', seconds=2, keep_ui=true},
//     {cmd='cAddItem', item='key', keep_ui=false},
//     {cmd='cRemoveItem', item='coin'},
//     {cmd='cSetVar', variable='baker_talked', value=1},
//     {cmd='cExternal', callback='onBakerDone'}
//   }
//
// Two names may be assigned: `mainSequence` (required: the commands in play order, a list)
// and `setup` (optional; `video_rect` with numbers x, y, w, h and an optional text
// `parent`, a scene object's name). Every command is a table with `cmd` and the fields
// shown; `keep_ui` is optional (false), every other field is required. `text_key`,
// `text_base` and `char_name` hold only letters, digits and "_" (media names are built
// from them); `text_start` and `text_end` are whole numbers from 0 to 999 with
// text_start < text_end; `seconds` is a number from 0 to a day (86400); `value` is a number
// or a text; the video_rect's numbers lie within +-1e6. Every number is checked so before
// anything converts it.
//
// The commands may also carry their positions as keys ([1]={...}), or mix both forms; a
// comma may close the list. The list must give each position 1..n once: a gap, a repeat or
// a named entry would drop or reorder a command unseen, so each is an error.
//
// Every fault is a DataError naming the file and the line of the command at fault (the
// line its table opens on): a file that does not parse, an unknown name, command or field,
// a field without a name, a missing or mistyped field, a list that is not 1..n. The checks that
// need the scene (the function of a `cExternal`, the variable of a `cSetVar`) are the runner's,
// with the same lines.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/value.h"

namespace dlg {

// One command as the file gives it: its name, its fields and the line it opens on.
struct ScriptCommand {
    std::string cmd;
    platform::Table fields;
    int line = 0;
};

struct VideoRect {
    double x = 0, y = 0, w = 0, h = 0;
    std::string parent;  // "" for the scene's own container
};

struct DialogueScript {
    std::string file;  // as named in errors
    std::vector<ScriptCommand> commands;
    std::optional<VideoRect> setup;  // absent: lines use the voice-only sound
};

// Whether a text may name media: letters, digits and "_", at least one.
bool isMediaKey(std::string_view key);
// Reads a script's text; `file` names it in errors.
DialogueScript parseDialogueScript(std::string_view text, const std::string& file);
// The file of a dialogue relative to the data folder; ScriptError "dialogue id '<id>'
// is not a name" for an id that is not a media key.
std::string dialogueFile(const std::string& chapter, const std::string& id);

}  // namespace dlg
