// The journal's help pages: two spreads of texts and pictures from the help layout.
#include "game/core/game.h"
#include "game/foundation/util/device.h"
#include "game/gameplay/journal_categories.h"

namespace ui::journal::help {

int getCurrentNumberOfPages() {
    return isMobile() ? TOTAL_PAGES_MOBILE : TOTAL_PAGES;
}

// Tablets take the mobile variant too; on the mobile idiom the attach itself takes it.
Navigation _renderCategoryContent(int page, const TargetContainers& targets) {
    const bool tablet = game::platform().device.idiom() == "tablet";
    const std::string layout =
        std::string("journal/journalCategory_help") + (tablet ? ".mobile" : "") + ".layout";
    const std::string n = std::to_string(page);
    placeLayoutPages(layout, "leftPage_page_" + n, "rightPage_page_" + n, targets);
    return {page > 1, page < getCurrentNumberOfPages()};
}

}  // namespace ui::journal::help
