#pragma once
// The route search of the guided hints: which exit of a scene leads toward a target scene
// over a chapter's map. It reads only the map, so it runs (and is measured) without a game.
//
// Decisions:
// - The route is a shortest one (fewest walks). Among exits that start equally short routes
//   the one declared first wins, and neighbours are queued in the order each scene declares
//   them, so the same map always gives the same arrow.
// - A scene that the search has to walk through but that has no entry of its own in the map
//   raises "Chapter map scene not defined: <scene>": the chapter's map is incomplete.

#include <optional>
#include <string>

#include "game/gameplay/hint_content.h"

namespace hint {

// The exit of `from` (an index into its entry's exits) whose walk starts a shortest route
// to `target`; nothing when `from` has no entry, is the target, or no route leads there.
std::optional<std::size_t> findNextHop(const std::vector<MapScene>& chapter_map,
                                       const std::string& from, const std::string& target);

}  // namespace hint
