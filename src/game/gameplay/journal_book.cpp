// The journal book's navigation: the stored place, category switches, page turns and the
// display of a spread with its page numbers, curls and unread marks.
#include <string>

#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/foundation/objects/object_copies.h"
#include "game/frontend/game_ui.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal.h"
#include "game/gameplay/journal_book_internal.h"
#include "game/runtime/debug_notification.h"
#include "game/runtime/tooltips.h"

namespace ui::journal {

namespace {

using platform::Object;
using platform::ObjectRef;

std::string pageVariable(const std::string& category) {
    return "lastOpenedLocation_" + category + "_page";
}

// The bookmark's picture doubles as the record of which category is on show; a missing bookmark
// counts as inactive.
bool showsActiveImage(const std::string& category) {
    ObjectRef bookmark = bookObject("bookmark_" + category);
    return bookmark && bookmark->text("image") == JOURNAL_BOOKMARK_ACTIVE_IMAGE;
}

// On the diary's own bookmark: turns to the first unread entry, if any.
void turnToFirstUnread() {
    const std::vector<diary::UnlockedDiaryEntry> entries = diary::getUnlockedEntries();
    // Read before _setActiveLocation overwrites it, since the flip direction depends on the old
    // page.
    const int stored = getSavedDiaryPage();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].seen != platform::Value(0)) continue;
        // A diary page is an entry's position counted from 1, one entry to a spread.
        const int position = static_cast<int>(i) + 1;
        _setActiveLocation({"diary", position});
        // The new page is already stored, so only a category direction is passed; a page direction
        // would move it once more. With page 5 stored and entry 2 unread, the flip goes back (-1).
        _changePage(position < stored ? -1 : 1, std::nullopt);
        return;
    }
}

void unlockAllDiaryEntries(Object& button) {
    platform::Platform& p = game::platform();
    p.sounds.play("ui.click");
    button.set("visible", false);
    for (const std::string& id : diary::entryPool().ids) addDiaryEntry(id, true);
    // Counted after the additions, so the book lands on the last entry.
    const int n = diary::getUnlockedEntriesCount();
    _setActiveLocation({"diary", n});
    // Without directions the spread is redrawn in place, with no flip and no sound.
    _changePage(std::nullopt, std::nullopt);
    debugNotification(std::to_string(n) + " entries in total");
}

}  // namespace

Location getSavedActiveLocation() {
    platform::Platform& p = game::platform();
    Location location{p.variables.getText("lastOpenedLocation_category"), 1};
    const std::string variable = pageVariable(location.category);
    // Categories with a declared page variable keep their page there, the others in the state's
    // map; _setActiveLocation makes the same choice, and the two must stay alike. With nothing
    // stored, the page is 1.
    if (p.variables.isDeclared(variable)) {
        location.page = static_cast<int>(p.variables.getNumber(variable, 1));
    } else {
        const auto& pages = state().tempLastOpenedCategoryPage;
        auto found = pages.find(location.category + "_page");
        if (found != pages.end()) location.page = found->second;
    }
    return location;
}

void _setActiveLocation(const Location& location) {
    platform::Platform& p = game::platform();
    p.variables.set("lastOpenedLocation_category", location.category);
    // Without a page only the category changes, and its stored page stays valid for the next read.
    if (!location.page) return;
    const std::string variable = pageVariable(location.category);
    if (p.variables.isDeclared(variable))
        p.variables.set(variable, *location.page);
    else
        state().tempLastOpenedCategoryPage[location.category + "_page"] = *location.page;
}

void _switchToCategory(const Location& location, bool immediate) {
    // A click on the category already shown does not redraw it; only the diary reacts, by going to
    // its first unread entry.
    if (showsActiveImage(location.category)) {
        if (location.category == "diary" && diary::getUnlockedEntriesCount() > 0)
            turnToFirstUnread();
        return;
    }
    // Stored before _changePage, which takes no location and reads the stored one.
    _setActiveLocation(location);
    _handleDebugButtons(location);
    int previous = 0, next = 0, index = 1;
    for (const char* category : JOURNAL_BOOKMARK_ORDERED_CATEGORIES) {
        if (location.category == category) {
            next = index;
        } else {
            // The old category has to be found before the loop below repaints the bookmarks,
            // because afterwards only the new one shows the active image.
            if (showsActiveImage(category)) previous = index;
        }
        ++index;
    }
    for (const char* category : JOURNAL_BOOKMARK_ORDERED_CATEGORIES)
        _changeBookmarkVisualState(category, location.category == category);
    std::optional<int> direction;
    // The flip follows bookmark order: from collectibles (3) to info (5) it goes forward, from
    // collectibles to diary (1) back.
    if (!immediate) direction = next > previous ? 1 : -1;
    _changePage(direction, std::nullopt);
}

void _switchToMap() {
    close();
    // The map opens under the tree's root, not as a spread of the book. Where the scene is not
    // interactable or a map is already open, only a sound answers.
    if (ui::gameUI::isSceneInteractable() && !ui::map::isOpened())
        ui::map::open(game::platform().tree.root());
    else
        game::platform().sounds.play("ui.unavailable");
}

// Redraws the stored location, with a flip if either direction is given. A category direction only
// steers the flip, while a page direction also moves the stored page by that amount.
void _changePage(std::optional<int> category_direction, std::optional<int> page_direction) {
    const bool flips = category_direction || page_direction;
    ObjectRef oldLeft, oldRight;
    if (flips) {
        // The old pages are copied before _destroyOldContent empties them; the animation needs
        // them as they looked before the turn.
        if (ObjectRef left = bookObject("journal_page_left"))
            oldLeft = getObjectCopyRecursive(*left);
        if (ObjectRef right = bookObject("journal_page_right"))
            oldRight = getObjectCopyRecursive(*right);
        game::platform().sounds.play("ui.journalChangePage");
    }
    Location location = getSavedActiveLocation();
    if (page_direction) {
        // No range is checked here. The curls keep the page within bounds, since each is visible
        // only when the renderer reports a spread on its side.
        location.page = location.page.value_or(1) + *page_direction;
        _setActiveLocation(location);
    }
    _destroyOldContent();
    _displayCategoryContent(location);
    if (flips) _animatePageFlip(category_direction.value_or(*page_direction), oldLeft, oldRight);
}

void _destroyOldContent() {
    for (const char* name : {"container_page_left", "container_page_right"})
        if (ObjectRef container = bookObject(name)) container->destroyChildren();
}

// Draws into the two page containers without emptying them, so _destroyOldContent has to come
// first.
void _displayCategoryContent(const Location& location) {
    const Category* category = findCategory(location.category);
    if (!category) error("Journal category \"%s\" doesn't exist.", location.category);
    ObjectRef left = bookObject("container_page_left"), right = bookObject("container_page_right");
    if (!left || !right) error("The journal layout lacks its page containers");
    const Navigation nav =
        category->_renderCategoryContent(location.page.value_or(1), {*left, *right});
    // A renderer must set both flags; false is a valid answer that hides the curl, an unset flag
    // is an error.
    if (!nav.canLeft || !nav.canRight)
        error("Category handler for \"%s\" must return navigation status.", location.category);
    if (ObjectRef curl = bookObject("journal_page_curl_left")) curl->set("visible", *nav.canLeft);
    if (ObjectRef curl = bookObject("journal_page_curl_right")) curl->set("visible", *nav.canRight);
    _updatePageNumbers(location);
    _setActiveLocation(location);
    // Counted after the renderer has run, so that the bubble takes in any change it made to the
    // entries.
    updateDiaryUnreadBubble();
    ObjectRef leftHighlight = bookObject("journal_page_curl_highlight_left");
    ObjectRef rightHighlight = bookObject("journal_page_curl_highlight_right");
    // Cleared for every category, so that a diary mark does not stay on another category's curls.
    for (const ObjectRef& highlight : {leftHighlight, rightHighlight})
        if (highlight) highlight->set("visible", false);
    if (location.category == "diary" && leftHighlight && rightHighlight)
        _updateDiaryUnreadArrows(location.page.value_or(1), *leftHighlight, *rightHighlight);
}

void _updatePageNumbers(const Location& location) {
    const Category* category = findCategory(location.category);
    if (!category) error("ui.journal.%s doesn't exist.", location.category);
    const int p = location.page.value_or(1);
    // The diary is numbered even with a single spread, other categories only from two spreads up.
    const bool numbered = location.category == "diary" || category->getCurrentNumberOfPages() > 1;
    // Each spread takes two numbers: page 3 shows 5 and 6. Unnumbered categories write an empty
    // text, which clears the numbers of the category before.
    if (ObjectRef label = bookObject("left_page_label"))
        label->set("text", numbered ? std::to_string(2 * p - 1) : std::string());
    if (ObjectRef label = bookObject("right_page_label"))
        label->set("text", numbered ? std::to_string(2 * p) : std::string());
}

void updateDiaryUnreadBubble() {
    const int n = diary::getUnreadEntriesCount();
    if (ObjectRef label = bookObject("diary_unread_bubble_label"))
        label->set("text", n > 0 ? std::to_string(n) : std::string("!"));
    // The picture is hidden through its alpha when nothing is unread.
    if (ObjectRef image = bookObject("diary_unread_bubble_image")) image->setAlpha(n > 0 ? 255 : 0);
    if (ui::hopaUI::isActive()) ui::hopaUI::updateDiaryUnreadBubble();
}

void _updateDiaryUnreadArrows(int page, Object& leftArrowHighlight, Object& rightArrowHighlight) {
    leftArrowHighlight.set("visible", false);
    rightArrowHighlight.set("visible", false);
    const std::vector<diary::UnlockedDiaryEntry> entries = diary::getUnlockedEntries();
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i].seen != platform::Value(0)) continue;
        const int position = static_cast<int>(i) + 1;
        // The entry on show needs no arrow, so the search goes on past it.
        if (position == page) continue;
        (position < page ? leftArrowHighlight : rightArrowHighlight).set("visible", true);
        // The first other unread entry settles it, so at most one arrow lights up: on page 4 with
        // entries 2 and 6 unread, only the left one.
        return;
    }
}

void _handleDebugButtons(const Location& location) {
    // Outside debug mode the buttons are left exactly as the layout has them.
    if (!game::platform().log.debug()) return;
    ObjectRef unlock = bookObject("btn_unlock_all_diary");
    ObjectRef randomize = bookObject("btn_randomize_achievements");
    for (const ObjectRef& button : {unlock, randomize})
        if (button) button->set("visible", false);
    // Offered only while some entry is still locked.
    if (location.category == "diary" && unlock && diary::getRemainingLockedEntriesCount() > 0) {
        unlock->set("visible", true);
        tooltips::attachTooltip(*unlock, {.text = "Unlock & [l]mark as read[/l] all diary entries."
                                                  "\nOrdering is not guaranteed."
                                                  "\n*** Visible only in debug mode ***"});
        unlock->bind("Click",
                     [](Object& button, const platform::Args&) { unlockAllDiaryEntries(button); });
    }
}

}  // namespace ui::journal
