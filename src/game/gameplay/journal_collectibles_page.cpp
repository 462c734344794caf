// The journal's collectibles page: for now an empty spread.
#include "game/gameplay/journal_categories.h"

namespace ui::journal::collectibles {

Navigation _renderCategoryContent(int, const TargetContainers&) {
    return {false, false};
}

int getCurrentNumberOfPages() {
    return 1;
}

}  // namespace ui::journal::collectibles
