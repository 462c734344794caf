#pragma once
// Running a minigame's code with parameters. The code is compiled into the game and
// registered under an identifier (the minigame's folder name, or the path-like name that
// executeHopaMinigame is given); the identifier only picks the registered code, it is
// never opened as a path or a file.
//
// Decision: C++ has no "namespace of the caller", so the caller passes its namespace (a
// scene's or a chapter's); the code gets it with "params" set.

#include <functional>
#include <map>
#include <string>

#include "platform/value.h"

namespace minigame {

// A minigame's code: runs in the caller's namespace, which holds its "params".
using Script = std::function<void(platform::Table& ns)>;

// The registered code of the running game (a member of Game).
struct State {
    std::map<std::string, Script> scripts;
};
// The registered minigame code of the running game.
State& state();

// Registers code under an identifier (a later one replaces it); an empty identifier or
// empty code raises ScriptError.
void registerScript(const std::string& id, Script script);
bool hasScript(const std::string& id);

}  // namespace minigame

// `filename` must be a text and `params` a table, else "executeMinigame() expects a string
// and a table argument". Logs "executing minigame: <filename>", sets the caller's
// namespace's "params" to a new table with the entries of `params` (one level deep) and
// runs the code registered as `filename`; ScriptError for an identifier without code.
void executeMinigame(platform::Table& caller_ns, const platform::Value& filename,
                     const platform::Value& params);
// The same with "executeHopaMinigame() expects a string and a table argument" and the
// code registered as `filepath`.
void executeHopaMinigame(platform::Table& caller_ns, const platform::Value& filepath,
                         const platform::Value& params);
