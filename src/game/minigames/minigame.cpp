/*
 * Joins a puzzle to its frame and carries out its completion. writeResult must come before
 * leaveFor, because an exit without delay switches scene inside that call.
 */
#include "game/minigames/minigame.h"

#include "game/core/game.h"
#include "game/foundation/objects/scene_switch.h"
#include "platform/error.h"

namespace minigames {

ui::minigameUI::MinigameSceneHooks frameHooks(Minigame& puzzle) {
    return {.OnBack = [&puzzle] { puzzle.OnBack(); },
            .OnSkip = [&puzzle] { puzzle.OnSkip(); },
            .OnUpdateProgress = [&puzzle] { return puzzle.OnUpdateProgress(); },
            .OnMinigameReset = [&puzzle] { return puzzle.OnMinigameReset(); }};
}

void Minigame::OnBack() {
    game::platform().scenes.switchTo(parentScene());
}

MinigameResult RecordedMinigame::resultOf(std::size_t index) const {
    if (index >= record_.results.size())
        throw platform::ScriptError(record_.scene + ": no result " + std::to_string(index + 1) +
                                    " in its record");
    const ResultRecord& r = record_.results[index];
    // A step takes precedence over the number, so `value` has no effect in a record that names a
    // step.
    return {std::string(r.variable.name), r.step ? scenekit::number(*r.step) : r.value};
}

void writeResult(const Minigame& puzzle) {
    const MinigameResult r = puzzle.result();
    game::platform().variables.set(r.variable, r.value);
}

void leaveFor(const MinigameExit& exit) {
    // The exit is captured by value because a delayed call runs after the caller's object, often a
    // temporary, is gone.
    auto go = [exit] {
        game::platform().scenes.unlock();
        if (exit.fade)
            switchSceneEx(exit.scene, *exit.fade);
        else
            game::platform().scenes.switchTo(exit.scene);
    };
    // A zero or negative delay switches before leaveFor returns; otherwise the scene stays locked
    // until the delayed call runs.
    if (exit.delay <= 0)
        go();
    else
        game::platform().scenes.delayedCall(exit.delay, go);
}

}  // namespace minigames
