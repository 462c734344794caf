#pragma once
// A diary page lying in a scene or a close-up: clicked, it flies into the journal as its
// diary entry.
//
//   scenekit::offerDiaryPage(zoom.obj("diary_sewers"), var::..._paper_taken, "sewers_barrel");
//   scenekit::collectDiaryPage(map, var::zbb_map_taken, "diary_wall_map", pickup).unlockAndReset();
//
// Decisions:
// - The flag and the entry (unlocked silently) are written in one frame, before the flight,
//   so a game closed while the page flies keeps both; the flight's own add finds the entry
//   there and opens the journal on it.
// - From that frame the page is hidden and takes no clicks; a separate picture may fly in
//   its place (one drawn apart from the page), shown as it leaves.

#include <string>

#include "game/scenekit/names.h"
#include "game/scenekit/sequence.h"
#include "platform/object_ref.h"

namespace scenekit {

// The page's steps, to be ended by the caller: the flag written, the entry unlocked, the
// page hidden, and the flight of `flying` (the page itself when empty) to its landing.
Sequence collectDiaryPage(platform::ObjectRef page, Var flag, std::string entry,
                          platform::ObjectRef flying = {});

// The page taking its own clicks while its flag is 0, a click collecting it and rebuilding
// the scene; hidden and taking none once the flag is set. Passes over an empty reference.
void offerDiaryPage(const platform::ObjectRef& page, Var flag, std::string entry);

}  // namespace scenekit
