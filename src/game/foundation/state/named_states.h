#pragma once
// The chapters' named states: for each step machine of a scene, its step names mapped to
// their numbers (counted from 0, `done` 100). They are data files of assignments in the
// serialised table text grammar (table_text.h), read once when the game sets up and never
// run:
//
//   named_states_loaded = true
//   namedState_street_end = {start=0, talked=1, done=100}
//   stateVar_street_end = 'street_end_scene_states'
//
// Files: data/chapters/<chapter>/lib/namedStates_<Scene> of the scenes that the chapter
// manifest (chapter_manifest.h) names, in its order.
//
// Decisions:
// - A file holds only `named_states_loaded = true`, tables named "namedState_..." whose
//   entries map a name to a whole number, and texts named "stateVar_<machine>" that name
//   the variable holding that machine's step (for the chapter's generated names); anything
//   else is a DataError with the file and line. A table defined twice (in one file or two), or a
//   step named twice in a table, is an error too.
// - All files are read before any table is kept: a bad file keeps nothing, and a later
//   call may try again once it is mended.
// - A missing file is a warning: a data folder without that chapter still starts. So is a
//   data folder without a manifest (nothing to load); a bad manifest is its DataError.
// - `loaded` is set once a load went through; later calls do nothing.

#include <map>
#include <string>

#include "platform/value.h"

namespace platform {
class DataFolder;
class Log;
}  // namespace platform

namespace named_states {

// Module state (held by the Game).
struct State {
    bool loaded = false;                            // `named_states_loaded`
    std::map<std::string, platform::Table> tables;  // "namedState_riverside" -> steps
};
// The chapters' named states in the running game.
State& state();

// Reads the files once into the state (see Decisions); DataError on a bad file.
void load(State& state, const platform::DataFolder& data, platform::Log& log);
// The same for the running game.
void loadOnce();
// The table of that name; null when there is none.
const platform::Table* find(const std::string& table_name);
// The number of a step; ScriptError "unknown named state <table>.<step>".
int step(const std::string& table_name, const std::string& step_name);

// Debug query: in the table "namedState_" + the current chapter, the step numbered one above
// the persisted "<chapter>_scene_states", as "step = number"; "" when either is missing.
std::string getState();

}  // namespace named_states
