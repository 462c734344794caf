/*
 * Looks up a journal category by name and gives the book the two functions it needs to show it:
 * one builds a spread, the other counts the spreads. It also holds the shared step by which a
 * category brings its layout into the book, moving two page objects into the containers and
 * dropping the rest. The map category is defined here too, as a single spread without content.
 */
#include "game/gameplay/journal_categories.h"

#include <map>

#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/frontend/msgbox_util.h"
#include "game/gameplay/journal_diary.h"
#include "platform/object.h"

namespace ui::journal {

namespace {

const std::map<std::string, Category>& categories() {
    // Built on the first call and kept for the whole run, so the pointers findCategory returns
    // stay valid. A category without a row here cannot be found.
    static const std::map<std::string, Category> table{
        {"diary", {diary::_renderCategoryContent, diary::getCurrentNumberOfPages}},
        {"map", {map::_renderCategoryContent, map::getCurrentNumberOfPages}},
        {"collectibles",
         {collectibles::_renderCategoryContent, collectibles::getCurrentNumberOfPages}},
        {"achievements",
         {achievements::_renderCategoryContent, achievements::getCurrentNumberOfPages}},
        {"info", {info::_renderCategoryContent, info::getCurrentNumberOfPages}},
        {"help", {help::_renderCategoryContent, help::getCurrentNumberOfPages}},
    };
    return table;
}

// A page object sized to the container it moves into.
void movePage(platform::ObjectRef page, platform::Object& container) {
    page->reparent(container);
    page->setPosition(0, 0);
    page->setSize(container.w(), container.h());
}

}  // namespace

const Category* findCategory(const std::string& name) {
    auto found = categories().find(name);
    return found == categories().end() ? nullptr : &found->second;
}

void placeLayoutPages(const std::string& layout, const std::string& left_page,
                      const std::string& right_page, const TargetContainers& targets) {
    game::LayoutFile attached = msgboxUtil::attachLayoutFile(&targets.leftPage, layout);
    if (!attached.container) error("Failed attaching the journal page layout '%s'", layout);
    platform::ObjectRef left = attached.get(left_page, false);
    platform::ObjectRef right = attached.get(right_page, false);
    movePage(left, targets.leftPage);
    movePage(right, targets.rightPage);
    // Both pages must have moved out by now, or they would be destroyed along with the container.
    attached.container->destroy();
}

namespace map {

// Leaves both containers as they are and reports no neighbouring spread.
Navigation _renderCategoryContent(int, const TargetContainers&) {
    return {false, false};
}

int getCurrentNumberOfPages() {
    return 1;
}

}  // namespace map

}  // namespace ui::journal
