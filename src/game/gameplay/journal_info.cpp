// The journal's statistics page: for now an empty spread.
#include "game/gameplay/journal_categories.h"

namespace ui::journal::info {

Navigation _renderCategoryContent(int, const TargetContainers&) {
    return {false, false};
}

int getCurrentNumberOfPages() {
    return 1;
}

}  // namespace ui::journal::info
