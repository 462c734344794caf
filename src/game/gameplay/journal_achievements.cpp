// The journal's achievements page: for now an empty spread, and the page of an
// achievement that its notification opens.
#include <algorithm>

#include "game/gameplay/achievements.h"
#include "game/gameplay/journal.h"
#include "platform/error.h"

namespace ui::journal::achievements {

Navigation _renderCategoryContent(int, const TargetContainers&) {
    return {false, false};
}

int getCurrentNumberOfPages() {
    return 1;
}

int getAchievementPage(const std::string& id) {
    std::vector<std::string> ids = gameAchievements::getAchievementIds();
    auto it = std::find(ids.begin(), ids.end(), id);
    if (it == ids.end()) throw platform::ScriptError("Unknown achievement ID: " + id);
    return it - ids.begin() < 8 ? 1 : 2;
}

}  // namespace ui::journal::achievements
