#include "game/minigames/minigame.h"

namespace minigames {

ui::minigameUI::MinigameSceneHooks frameHooks(Minigame& puzzle) {
    return {.OnBack = [&puzzle] { puzzle.OnBack(); },
            .OnSkip = [&puzzle] { puzzle.OnSkip(); },
            .OnUpdateProgress = [&puzzle] { return puzzle.OnUpdateProgress(); },
            .OnMinigameReset = [&puzzle] { return puzzle.OnMinigameReset(); }};
}

}  // namespace minigames
