/*
 * Reports one load to the game as begin, kSteps progress calls and finish, passing each callback
 * that is set through the scene manager's guarded().
 */
#include "platform/loader.h"

#include "platform/entry_points.h"
#include "platform/scene_manager.h"

namespace platform {

void Loader::load(const std::string& set) {
    ++loads_;
    // Stored before any callback runs, so a callback that enters this same chapter again returns
    // at once.
    if (set != "ui") chapter_set_ = set;
    if (entry_.onBeginLoading)
        scenes_.guarded("onBeginLoading", [&] { entry_.onBeginLoading(set); });
    for (int step = 1; step <= kSteps; ++step) {
        const double progress = static_cast<double>(step) / kSteps;
        if (entry_.onUpdateLoading)
            scenes_.guarded("onUpdateLoading", [&] { entry_.onUpdateLoading(progress); });
    }
    if (entry_.onFinishLoading)
        scenes_.guarded("onFinishLoading", [&] { entry_.onFinishLoading(set); });
}

void Loader::enterChapter(const std::string& chapter) {
    if (chapter.empty() || chapter == chapter_set_) return;
    load(chapter);
}

}  // namespace platform
