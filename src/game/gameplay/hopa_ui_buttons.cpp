// The bar's buttons and the diary's unread bubble.
#include <functional>
#include <string>

#include "game/core/game.h"
#include "game/frontend/game_ui.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal.h"
#include "game/gameplay/sparkles.h"

namespace ui::hopaUI {

namespace {

using platform::Object;
using platform::ObjectRef;

// The common answer to a refused press; it returns void so that a handler can leave with it in one
// statement.
void unavailable() {
    game::platform().sounds.play("ui.unavailable");
}

// Hidden, transparent or disabled buttons take no clicks: a click sent by code to one does
// nothing either.
bool takesClicks(const Object& button) {
    // The state is read at the moment of the click, so a button hidden or disabled after the
    // wiring is covered too.
    return button.visible() && button.alpha() > 0 && button.enabled() &&
           button.hitTest() != platform::HitTest::Disabled &&
           button.hitTest() != platform::HitTest::DisabledRecursive;
}

// obj() raises when the layout lacks the button, which makes the whole build fail.
void onClick(const char* name, std::function<void()> action) {
    obj(name)->bind("Click", [action = std::move(action)](Object& sender, const platform::Args&) {
        if (takesClicks(sender)) action();
    });
}

// Any value but 1 counts as off, so an unset variable is switched on by the first press.
void toggleWalkHints() {
    if (!gameUI::isSceneInteractable()) return unavailable();
    platform::Platform& p = game::platform();
    const bool on = p.variables.getNumber("walk_hints_enabled") != 1;
    p.variables.set("walk_hints_enabled", on ? 1 : 0);
    // Reads the variable again to choose the picture, so it must come after the set above.
    refreshWalkHintButtonState();
    p.sounds.play(on ? "ui.toggle_walk_on" : "ui.toggle_walk_off");
    if (on)
        whint::createWalkHints(false);
    else
        whint::destroyWalkHints(false);
}

void openMenu() {
    // The menu has its own test here, while the journal, the map and the walk hints ask whether
    // the scene is interactable.
    if (!gameUI::canOpenPauseMenu()) return unavailable();
    game::platform().sounds.play("ui.pauseMenu_button");
    gameUI::openPauseMenu(game::platform().tree.root(), false);
}

void openJournal() {
    if (!gameUI::isSceneInteractable()) return unavailable();
    journal::open(game::platform().tree.root(), {});
}

void openMap() {
    if (!gameUI::isSceneInteractable() || map::isOpened()) return unavailable();
    map::open(game::platform().tree.root());
}

}  // namespace

// May be called with no bar or with a layout that lacks the toggle; both leave it without effect.
void refreshWalkHintButtonState() {
    ObjectRef toggle = obj("toggle_walk", true);
    if (!toggle) return;
    const bool on = game::platform().variables.getNumber("walk_hints_enabled") == 1;
    toggle->set("image", getHopaUiTexturePrefix() + (on ? "walk" : "toggle_walk"));
}

void updateDiaryUnreadBubble() {
    if (!isActive()) return;
    const int unread = journal::diary::getUnreadEntriesCount();
    // With 3 unread entries the label reads "3" and the bubble has alpha 255; with none the text
    // becomes "!" and the alpha 0.
    obj("diary_unread_bubble_label")->set("text", unread > 0 ? std::to_string(unread) : "!");
    obj("diary_unread_bubble_image")->setAlpha(unread > 0 ? 255 : 0);
}

namespace detail {

void wireButtons() {
    onClick("toggle_walk", toggleWalkHints);
    onClick("btn_menu", openMenu);
    onClick("btn_journal", openJournal);
    onClick("btn_map", openMap);
    wireHintButton();
    // An unset `map_available` counts as 1 and leaves the button alone. The variable is read only
    // during wiring, so a later change shows when the bar is built again.
    if (game::platform().variables.getNumber("map_available", 1) == 0) {
        ObjectRef map = obj("btn_map");
        map->setAlpha(0);
        map->set("hit_test", "disabled");
    }
}

}  // namespace detail

}  // namespace ui::hopaUI
