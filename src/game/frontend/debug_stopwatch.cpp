#include "game/frontend/debug_stopwatch.h"

#include "game/core/game.h"

namespace ui {

void createDebugStopwatch(bool toggle, bool, std::optional<platform::Point> force_position) {
    platform::ObjectTree& tree = game::platform().tree;
    platform::Object* open = tree.find(kDebugStopwatch);
    if (open) {
        open->destroy();
        if (toggle) return;
    }
    platform::Object& root = tree.root();
    const platform::Point at = force_position.value_or(platform::Point{root.w() / 2, root.h() / 2});
    tree.create("Container", root,
                platform::Table{{"name", "debug_stopwatch"}, {"x", at.x}, {"y", at.y}});
}

}  // namespace ui
