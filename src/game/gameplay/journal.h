#pragma once
// The journal book `ui.journal`: a book in front of the game or the main menu, with six
// bookmarks (diary, map, collectibles, achievements, info, help). A category shows one
// spread at a time on the two pages; the curls turn its spreads and every later turn or
// change of category flips the pages. While the book stands the game is paused.
//
// Decisions:
// - The pause is the book's own: it is taken when the book is built and given back once,
//   at the accepted close, or when the book goes with its parent (a box, a scene's object)
//   without a close. A watch that runs while paused sees the container gone.
// - A book layout that does not attach is logged and the book does not open (no pause).
// - `opens` and `closes` count what was asked and what was accepted, for the tests and
//   the developer's log; nothing in the game reads them.

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/core/event_manager.h"
#include "game/gameplay/chapter_map.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/journal_categories.h"
#include "game/gameplay/journal_diary.h"
#include "game/runtime/game_helpers.h"
#include "game/runtime/game_helpers_stats.h"
#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace ui::journal {

inline constexpr double JOURNAL_OPEN_SPEED = 3;
inline constexpr double JOURNAL_CLOSE_SPEED = 3;
inline constexpr double JOURNAL_BOOKMARK_ACTIVE_Y = 805;
inline constexpr double JOURNAL_BOOKMARK_INACTIVE_Y = 785;
inline constexpr double JOURNAL_BOOKMARK_ACTIVE_X_MOBILE = -15;
inline constexpr double JOURNAL_BOOKMARK_INACTIVE_X_MOBILE = 0;
inline constexpr const char* JOURNAL_BOOKMARK_ACTIVE_IMAGE = "ui.journal/bookmark_3_highlight";
inline constexpr const char* JOURNAL_BOOKMARK_INACTIVE_IMAGE = "ui.journal/bookmark_1";
inline constexpr double JOURNAL_BOOKMARK_ICON_INACTIVE_BRIGHTNESS = 155;
inline constexpr const char* JOURNAL_BOOKMARK_ORDERED_CATEGORIES[] = {
    "diary", "map", "collectibles", "achievements", "info", "help"};
inline constexpr const char* kBookLayout = "journal/journalBase.layout";

// The number of minigames the statistics page counts.
inline constexpr int TOTAL_MINIGAMES = game::TOTAL_MINIGAMES;

// Module state (one book at a time).
struct State {
    platform::ObjectRef rootContainer;  // the book's layout container while it stands
    game::LayoutGetter getter;          // the book layout's objects by name
    // Pages of the categories without a persisted page variable ("<category>_page").
    std::map<std::string, int> tempLastOpenedCategoryPage;
    // Asked by close(); any answer but false keeps the book open. Set by letter entries.
    std::function<bool()> closeCallbackHook;
    // Set by a letter entry once shown; clicks its letter open. The book never calls it.
    std::function<void()> openAttachmentCallbackHook;
    bool holds_pause = false;     // the book paused the platform and owes the unpause
    event::EventPtr pause_watch;  // gives the pause back when the book goes unclosed
    std::vector<Location> opens;  // every open asked for, in order
    int closes = 0;               // accepted closes
};
// The journal of the running game.
State& state();

// Builds the book in the parent at the location (absent: the stored place). Ignored, with
// a developer log line, while the book is open or in transition.
void open(platform::Object& parent, Location forcedLocation);
// Starts the closing animation and gives the pause back; ignored while closed or in
// transition, refused while closeCallbackHook answers anything but false.
void close();
// From open until the root container is destroyed at the end of the closing animation.
bool isOpened();
// Open, and the root container's alpha below 255.
bool isInTransition();
// The book's unread bubble, then the inventory bar's.
void updateDiaryUnreadBubble();
void hideAllBookmarks();
// The open book's object of that plain name; nothing while no book stands (allowFail), or
// ScriptError "journal is not open" without it.
platform::ObjectRef objGetter(std::string_view name, bool allowFail = false);

// --- The book's steps (module functions, as the journal's configuration replaces them) ---
void _switchToCategory(const Location& location, bool immediate);
void _switchToMap();
void _changePage(std::optional<int> category_direction, std::optional<int> page_direction);
void _displayCategoryContent(const Location& location);
void _updatePageNumbers(const Location& location);
void _destroyOldContent();
void _handleDebugButtons(const Location& location);
void _animateJournalAppearance();
void _animateJournalDisappearanceAndDestroy();
void _animatePageFlip(int direction, platform::ObjectRef oldLeftPage,
                      platform::ObjectRef oldRightPage);
void _updateDiaryUnreadArrows(int page, platform::Object& leftArrowHighlight,
                              platform::Object& rightArrowHighlight);
void _changeBookmarkVisualState(const std::string& category, bool is_active);
// The stored place, and storing one.
Location getSavedActiveLocation();
void _setActiveLocation(const Location& location);

namespace achievements {
// 1 for the first eight achievement ids, else 2; "Unknown achievement ID: <id>" otherwise.
int getAchievementPage(const std::string& id);
}  // namespace achievements

}  // namespace ui::journal
