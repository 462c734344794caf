/*
 * Opens, closes and wires the journal book. An accepted open attaches the layout, takes the pause,
 * draws the first spread through _switchToCategory, starts the appearance animation and then binds
 * the buttons and bookmarks. Whether a book stands is read from rootContainer in the shared State,
 * and whether it is busy from that container's alpha, so no separate flag has to be kept in step.
 * An accepted close starts the closing animation and gives the pause back at once, while the
 * container lives on until the animation ends.
 */
#include "game/gameplay/journal.h"

#include <exception>

#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/centring.h"
#include "game/foundation/objects/window_builders.h"
#include "game/foundation/util/dev_log.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/msgbox_util.h"
#include "game/gameplay/journal_book_internal.h"
#include "game/runtime/tooltips.h"
#include "platform/error.h"

namespace ui::journal {

namespace {

using platform::Object;
using platform::ObjectRef;

// Gives back the pause the book took, once.
void releasePause() {
    State& s = state();
    // Both close and the watch come here, so the flag decides which of them unpauses; the later
    // one finds it cleared and does nothing.
    if (!s.holds_pause) return;
    s.holds_pause = false;
    game::platform().scenes.unpause();
}

// A book that goes without a close (with its parent) gives the pause back; the watch runs
// while the game is paused.
void watchBook(const ObjectRef& root) {
    State& s = state();
    // An older watch holds an older root. Left running, it would find that root gone and give back
    // the new book's pause, because holds_pause is shared.
    if (s.pause_watch) event::destroy(s.pause_watch);
    s.pause_watch = event::addUpdateEvent(event::EventRecord{.f = [](event::Params&) {},
                                                             .kill_condition =
                                                                 [root](event::Params&) {
                                                                     if (root.exists())
                                                                         return false;
                                                                     releasePause();
                                                                     return true;
                                                                 },
                                                             .type = event::EventType::system,
                                                             .pausable = false});
}

void wireBookmark(const char* category, std::function<void()> click, const char* tooltip) {
    ObjectRef bookmark = bookObject(std::string("bookmark_") + category);
    // A bookmark the layout lacks is skipped, with neither click nor tooltip.
    if (!bookmark) return;
    bookmark->bind("Click",
                   [click = std::move(click)](Object&, const platform::Args&) { click(); });
    tooltips::attachTooltip(*bookmark, {.text_key = tooltip});
}

int pageInMemory(const std::string& category) {
    const auto& pages = state().tempLastOpenedCategoryPage;
    // The key must match the one _setActiveLocation writes; a category with nothing stored starts
    // at page 1.
    auto found = pages.find(category + "_page");
    return found == pages.end() ? 1 : found->second;
}

void wireBookmarks() {
    platform::Platform& p = game::platform();
    wireBookmark(
        "diary",
        [] {
            // The page is read at the click, not when the book is wired, so turns made since then
            // count.
            _switchToCategory({"diary", getSavedDiaryPage()}, false);
        },
        "ui.JOURNAL_BASE_TOOLTIP_DIARY");
    if (p.variables.getNumber("map_available") == 0) {
        // Without a map the bookmark gets a tooltip that says so, but no click handler.
        if (ObjectRef map = bookObject("bookmark_map")) {
            map->set("enabled", false);
            tooltips::attachTooltip(*map, {.text_key = "ui.JOURNAL_BASE_TOOLTIP_MAP_UNAVAILABLE"});
        }
    } else {
        wireBookmark(
            "map", [] { _switchToMap(); }, "ui.JOURNAL_BASE_TOOLTIP_MAP");
    }
    // No page is given here, so _setActiveLocation leaves the stored page alone and _changePage
    // reads it back.
    wireBookmark(
        "collectibles", [] { _switchToCategory({"collectibles"}, false); },
        "ui.JOURNAL_BASE_TOOLTIP_COLLECTIBLES");
    wireBookmark(
        "achievements",
        [] {
            _switchToCategory({"achievements", pageInMemory("achievements")}, false);
        },
        "ui.JOURNAL_BASE_TOOLTIP_ACHIEVEMENTS");
    wireBookmark(
        "info", [] { _switchToCategory({"info"}, false); }, "ui.JOURNAL_BASE_TOOLTIP_INFO");
    wireBookmark(
        "help",
        [] {
            _switchToCategory({"help", pageInMemory("help")}, false);
        },
        "ui.JOURNAL_BASE_TOOLTIP_HELP");
    // Main menu only: the diary bookmark needs a started game, and the map bookmark is hidden
    // whatever map_available says.
    if (p.scenes.currentName() == "menu.MainMenu") {
        if (ObjectRef diary = bookObject("bookmark_diary"))
            diary->set("visible", p.variables.getNumber("game_started") == 1);
        if (ObjectRef map = bookObject("bookmark_map")) map->set("visible", false);
    }
}

void bindButton(const char* name, std::function<void()> click) {
    if (ObjectRef button = bookObject(name))
        button->bind("Click",
                     [click = std::move(click)](Object&, const platform::Args&) { click(); });
}

// Attaches the book into the parent; false (logged) when its layout does not attach.
bool attachBook(Object& parent) {
    State& s = state();
    game::LayoutFile layout;
    try {
        layout = msgboxUtil::attachLayoutFile(&parent, kBookLayout);
    } catch (const std::exception& e) {
        game::platform().log.error(std::string("The journal cannot open: ") + e.what());
        return false;
    }
    // The state is still untouched at this point, so a false return leaves no half-open book
    // behind.
    if (!layout.container) return false;
    s.rootContainer = layout.container;
    s.getter = layout.get;
    Object& root = *layout.container;
    util::centerObject(root, false, false);
    root.set("z_order", 600);
    createBackgroundFader(root);
    return true;
}

}  // namespace

platform::ObjectRef bookObject(const std::string& name) {
    State& s = state();
    // Callers may ask at any time and must test the result: it is empty without a book, and the
    // getter is told that a missing name may fail.
    if (!s.rootContainer || !s.getter) return {};
    return s.getter(name, true);
}

int getSavedDiaryPage() {
    return static_cast<int>(
        game::platform().variables.getNumber("lastOpenedLocation_diary_page", 1));
}

void open(Object& parent, Location forcedLocation) {
    State& s = state();
    s.opens.push_back(forcedLocation);
    // Busy implies open, so this check has to come first for its more exact message to be logged
    // at all.
    if (isInTransition()) return devLog("Open journal ignored: journal is currently busy.");
    if (isOpened()) return devLog("Open journal ignored: journal is already opened.");
    // Attaching comes before the pause, so a layout that fails leaves the game running.
    if (!attachBook(parent)) return;
    platform::Platform& p = game::platform();
    p.scenes.pause();
    s.holds_pause = true;
    watchBook(s.rootContainer);
    p.sounds.play("ui.journalOpen");
    const Location location =
        forcedLocation.category.empty() ? getSavedActiveLocation() : forcedLocation;
    // Immediate means no page flip and no flip sound. This must run before the locked-scene branch
    // below, because the switch can show the debug unlock button which that branch hides.
    _switchToCategory(location, true);
    _animateJournalAppearance();
    bindButton("journalBase_btn_close", [] { close(); });
    bindButton("journal_page_curl_left", [] { _changePage(std::nullopt, -1); });
    bindButton("journal_page_curl_right", [] { _changePage(std::nullopt, 1); });
    // In a locked scene the reader can close the book and turn its spreads, but not change
    // category.
    if (p.scenes.isLocked()) {
        hideAllBookmarks();
        for (const char* name : {"btn_unlock_all_diary", "btn_randomize_achievements"})
            if (ObjectRef button = bookObject(name)) button->set("visible", false);
        return;
    }
    wireBookmarks();
}

void close() {
    State& s = state();
    if (!isOpened()) return devLog("Close journal ignored: journal is already closed.");
    if (isInTransition()) return devLog("Close journal ignored: journal is currently busy.");
    // The hook is asked only when the close would otherwise go ahead; a true answer leaves the
    // book, the pause and the counter as they are.
    if (s.closeCallbackHook && s.closeCallbackHook()) return;
    ++s.closes;
    _animateJournalDisappearanceAndDestroy();
    releasePause();
}

bool isOpened() {
    return state().rootContainer.exists();
}

bool isInTransition() {
    // An alpha of 254 counts as busy and 255 does not, so anything that fades the container also
    // blocks open and close.
    return isOpened() && state().rootContainer->alpha() < 255;
}

void hideAllBookmarks() {
    for (const char* category : JOURNAL_BOOKMARK_ORDERED_CATEGORIES)
        if (ObjectRef bookmark = bookObject(std::string("bookmark_") + category))
            bookmark->set("visible", false);
}

platform::ObjectRef objGetter(std::string_view name, bool allowFail) {
    State& s = state();
    // With a book standing, allowFail is passed on to the layout's getter; bookObject, by
    // contrast, passes true every time.
    if (s.rootContainer && s.getter) return s.getter(name, allowFail);
    if (allowFail) return {};
    throw platform::ScriptError("journal is not open (asked for '" + std::string(name) + "')");
}

State& state() {
    return game::current().state<State>();
}

namespace {

// The journal answers the lower floors' questions about it (game/core/ui_state.h).
[[maybe_unused]] const bool kAnswersJournal = [] {
    // This runs during static initialisation. The lambdas put off isOpened and open until they are
    // asked, because both need a current game for their state.
    ui_state::Answers& a = ui_state::answers();
    a.journal_open = [] { return isOpened(); };
    a.open_journal = [](Object& parent, const std::string& category) { open(parent, {category}); };
    return true;
}();

}  // namespace

}  // namespace ui::journal
