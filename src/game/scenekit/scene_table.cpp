/*
 * Checks a chapter's whole scene table first and only then hands its scenes to the game, so a bad
 * entry leaves nothing of the table registered.
 */
#include "game/scenekit/scene_table.h"

#include <set>

#include "game/core/game.h"
#include "platform/error.h"

namespace scenekit {

void registerChapter(Game& game, const ChapterTable& table) {
    const std::string prefix = table.chapter + ".";
    std::set<std::string> names;
    for (const SceneEntry& entry : table.scenes) {
        // The size test turns away a bare prefix: for chapter1, "chapter1." is refused and
        // "chapter1.Riverside" passes.
        if (entry.full_name.size() <= prefix.size() || !entry.full_name.starts_with(prefix))
            throw platform::ScriptError("scene '" + entry.full_name +
                                        "' is not a scene of chapter " + table.chapter);
        if (!entry.make)
            throw platform::ScriptError("scene '" + entry.full_name + "' has no factory");
        // insert reports false for a name already in the set, which is how a duplicate shows.
        if (!names.insert(entry.full_name).second)
            throw platform::ScriptError("scene '" + entry.full_name + "' is listed twice");
    }
    for (const SceneEntry& entry : table.scenes) game.registerScene(entry.full_name, entry.make);
}

}  // namespace scenekit
