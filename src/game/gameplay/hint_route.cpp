/*
 * Searches a chapter's map breadth first for the exit that begins a shortest walk. Scene names are
 * first turned into positions in the map, and each queued scene carries the exit it was reached
 * by, so no path has to be traced back at the end. Nothing is kept between calls.
 */
#include "game/gameplay/hint_route.h"

#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/error.h"

namespace hint {

namespace {

constexpr int kUnknown = -1;

using SceneIndex = std::unordered_map<std::string_view, int>;

// The keys are views into the map's own strings, so the index must not outlive chapter_map or any
// change to it.
SceneIndex indexScenes(const std::vector<MapScene>& chapter_map) {
    SceneIndex index;
    index.reserve(chapter_map.size() * 2);
    for (std::size_t i = 0; i < chapter_map.size(); ++i)
        index.emplace(chapter_map[i].scene, static_cast<int>(i));  // the first entry counts
    return index;
}

int lookup(const SceneIndex& index, std::string_view scene) {
    auto found = index.find(scene);
    return found == index.end() ? kUnknown : found->second;
}

}  // namespace

std::optional<std::size_t> findNextHop(const std::vector<MapScene>& chapter_map,
                                       const std::string& from, const std::string& target) {
    if (from == target) return std::nullopt;
    const SceneIndex index = indexScenes(chapter_map);
    const int start = lookup(index, from);
    if (start == kUnknown) return std::nullopt;

    // Breadth first from `from`: each scene remembers the exit of `from` that reached it
    // first. Scenes are marked when queued, so each is expanded once.
    struct Queued {
        int scene;
        std::size_t first_exit;
    };
    std::vector<bool> seen(chapter_map.size(), false);
    seen[static_cast<std::size_t>(start)] = true;
    std::vector<Queued> queue;
    queue.reserve(chapter_map.size());

    const std::vector<MapEdge>& exits = chapter_map[static_cast<std::size_t>(start)].exits;
    for (std::size_t e = 0; e < exits.size(); ++e) {
        // Tested before the lookup, so a target without an entry of its own can still be reached.
        if (exits[e].neighbour == target) return e;
        const int next = lookup(index, exits[e].neighbour);
        if (next == kUnknown)
            throw platform::ScriptError("Chapter map scene not defined: " + exits[e].neighbour);
        // Skips exits leading back to the start and second exits to the same scene; the earlier
        // exit keeps it.
        if (seen[static_cast<std::size_t>(next)]) continue;
        seen[static_cast<std::size_t>(next)] = true;
        queue.push_back({next, e});
    }
    // The vector serves as the queue, with head moving on instead of removing entries. If exit 0
    // leads to B and B leads to the target, B's entry returns 0.
    for (std::size_t head = 0; head < queue.size(); ++head) {
        const Queued at = queue[head];
        for (const MapEdge& edge : chapter_map[static_cast<std::size_t>(at.scene)].exits) {
            if (edge.neighbour == target) return at.first_exit;
            const int next = lookup(index, edge.neighbour);
            if (next == kUnknown)
                throw platform::ScriptError("Chapter map scene not defined: " + edge.neighbour);
            if (seen[static_cast<std::size_t>(next)]) continue;
            seen[static_cast<std::size_t>(next)] = true;
            queue.push_back({next, at.first_exit});
        }
    }
    return std::nullopt;
}

}  // namespace hint
