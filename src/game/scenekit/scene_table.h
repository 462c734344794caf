#pragma once
// One table of a chapter's scenes: each scene's full name and the factory that makes it,
// registered with the game in one call. The chapter manifest (chapter_manifest.h) is the
// list of chapters; a table names the chapter it belongs to.
//
// Decisions:
// - A scene whose full name is not "<chapter>.<Scene>" of the table's own chapter, or a name
//   given twice, raises ScriptError when the table is registered and registers nothing of
//   it: a scene filed under the wrong chapter would read another chapter's data.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene.h"

class Game;

namespace scenekit {

struct SceneEntry {
    std::string full_name;  // "chapter1.Riverside"
    std::function<std::unique_ptr<platform::Scene>()> make;
};

struct ChapterTable {
    std::string chapter;  // "chapter1"
    std::vector<SceneEntry> scenes;
};

// The entry of a scene class made with its default constructor.
template <class SceneClass>
SceneEntry scene(std::string full_name) {
    return {std::move(full_name), [] { return std::make_unique<SceneClass>(); }};
}

// Registers every scene of the table with the game (see Decisions).
void registerChapter(Game& game, const ChapterTable& table);

}  // namespace scenekit
