#pragma once
// The loading of the game's data in named sets: the interface set "ui" once at start-up,
// then the set of a chapter ("menu", "prologue", "chapter1", ...) each time the scene
// manager enters that chapter (the set of the chapter left behind is let go). Each load
// tells the game through the entry points: onBeginLoading(set), onUpdateLoading(progress)
// with progress from 0 to 1, then onFinishLoading(set).
//
// Decisions:
// - A load runs to its end inside the call that starts it, as a window's load holds the
//   program until the data is in; its progress is reported in kSteps even steps, the last
//   one always 1, so a screen that waits for a full bar always sees one.
// - Entering the chapter that is already loaded loads nothing.

#include <string>

namespace platform {

struct EntryPoints;
class SceneManager;

class Loader {
public:
    static constexpr int kSteps = 4;

    Loader(const EntryPoints& entry, SceneManager& scenes) : entry_(entry), scenes_(scenes) {}
    Loader(const Loader&) = delete;
    Loader& operator=(const Loader&) = delete;

    // Loads the set (see the top); the chapter set in use is replaced by it unless it is "ui".
    void load(const std::string& set);
    // Loads the chapter's set unless it is the one in use.
    void enterChapter(const std::string& chapter);
    const std::string& chapterSet() const { return chapter_set_; }  // "" before the first
    int loads() const { return loads_; }

private:
    const EntryPoints& entry_;
    SceneManager& scenes_;  // its error boundary for the game's callbacks
    std::string chapter_set_;
    int loads_ = 0;
};

}  // namespace platform
