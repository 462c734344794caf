// The pause menu: a layout over the interface root that pauses the platform while it is up.
#include <memory>
#include <optional>
#include <string>

#include "game/core/event_helpers.h"
#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/message_box.h"
#include "game/frontend/msgbox_util.h"
#include "game/runtime/debug_notification.h"
#include "game/runtime/tooltips.h"
#include "game/runtime/ui_predicates.h"
#include "platform/tweens.h"

namespace ui::gameUI {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Value;

constexpr double kFadeSpeed = 4;
constexpr const char* kButtonSound = "ui.pauseMenu_button";
constexpr const char* kAutosavedTooltip = "ui.TOOLTIP_EXIT_PROGRESS_AUTOSAVED";
constexpr const char* kMinigameTooltip = "ui.TOOLTIP_NOT_AVAILABLE_DURING_MINIGAME";

// A quarter period of a sine on the frame's vertical scale.
void scaleFrameY(Object& frame, std::optional<double> offset, double amplitude) {
    Value tbl_frame(frame.ref());
    platform::Table scaler{{1, tbl_frame},
                           {"func", "sine"},
                           {"amplitude", amplitude},
                           {"periods", 0.25},
                           {"speed", 1}};
    // The opening passes the scale it starts from; the closing leaves the key out.
    if (offset) scaler.set("offset", *offset);
    attachScalerY(scaler);
}

// The click plays the menu's sound, then acts; a button disabled at opening does nothing.
void onButton(const ObjectRef& button, std::function<void()> action) {
    button->bind("Click", [action = std::move(action)](Object& sender, const platform::Args&) {
        // Tested at the click and not at binding, because wireButtons disables a button only after
        // its handler is bound.
        if (!sender.enabled()) return;
        game::platform().sounds.play(kButtonSound);
        action();
    });
}

void openBox(const char* type) {
    MessageBoxParams box;
    box.type = type;
    messageBox(std::move(box));
}

void wireButtons(const game::LayoutGetter& get) {
    platform::Platform& p = game::platform();
    // Read once for the whole menu: it decides whether the settings, difficulty and main menu
    // buttons work. Resume does not depend on it, so the player can leave the menu either way.
    const bool saveable = canSyncProfile();
    onButton(get("btn_resume", false), [] { closePauseMenu(); });
    struct Entry {
        const char* name;
        std::function<void()> action;
    };
    const Entry entries[] = {
        {"btn_settings", [] { openBox("settings"); }},
        {"btn_difficulty", [] { openBox("difficultyCustom"); }},
        {"btn_exit_mainmenu", [] { warnAndExitGame(false); }},
    };
    for (const Entry& entry : entries) {
        ObjectRef button = get(entry.name, false);
        onButton(button, entry.action);
        if (saveable) continue;
        button->set("enabled", false);
        // Only a standing minigame frame is given as the reason; otherwise the button is disabled
        // without a tooltip.
        if (ui_state::minigameFrameStands())
            tooltips::attachTooltip(*button, {.text_key = kMinigameTooltip});
    }
    // The loop adds its tooltip only when the profile cannot be saved and this one only when it
    // can, so the main menu button never gets both.
    if (saveable)
        tooltips::attachTooltip(*get("btn_exit_mainmenu", false), {.text_key = kAutosavedTooltip});

    // The second argument true asks for a button that the layout may lack; the menu then does
    // without it.
    ObjectRef desktop = get("btn_exit_desktop", true);
    if (!desktop) return;
    const std::string idiom = p.device.idiom();
    if (idiom == "pc") {
        onButton(desktop, [] { warnAndExitGame(true); });
        if (saveable) tooltips::attachTooltip(*desktop, {.text_key = kAutosavedTooltip});
    } else if (idiom == "tablet") {
        // A tablet has no exit to the desktop, so the main menu button moves down or up to the
        // hidden button's height and leaves no hole in the column.
        desktop->set("visible", false);
        ObjectRef main_menu = get("btn_exit_mainmenu", false);
        main_menu->setPosition(main_menu->x(), desktop->y());
    }
}

// Closes the menu when the scene changes under it, also while paused.
void armUnlatchEvent() {
    // closePauseMenu finds the event by this name, so one left from an earlier menu is destroyed
    // and reported before the new one is added.
    if (event::exists(kUnlatchEvent)) {
        event::destroy(kUnlatchEvent);
        debugCritical(std::string("[c:FFFF00]") + kUnlatchEvent + "[/c] already exists!");
    }
    // The event fires once at most. A menu closed in the usual way destroys it first, so it cannot
    // fire later against another menu.
    event::addSceneChangingEvent(std::make_shared<event::EventRecord>(event::EventRecord{
        .f =
            [](event::Params&) {
                closePauseMenu();
                game::platform().scenes.unpause();
                debugNotification("Pause menu unlatched.");
            },
        .kill_condition = event::singleExecution,
        .name = kUnlatchEvent,
        .type = event::EventType::system,
    }));
}

// The menu's objects, its fade and scale-in and its buttons.
void buildPauseMenu(Object& parent, bool immediate, ObjectRef& made) {
    game::LayoutFile layout = msgboxUtil::attachLayoutFile(&parent, kPauseMenuLayout);
    // Handed to the caller before the steps that may throw, so that openPauseMenu can destroy a
    // half-built menu.
    made = layout.container;
    Object& menu = *layout.container;
    menu.setSize(parent.w(), parent.h());
    menu.setPosition((parent.w() - menu.w()) / 2, (parent.h() - menu.h()) / 2);
    // An immediate menu starts at full alpha, which leaves the fade below nothing to change.
    menu.setAlpha(immediate ? 255 : 0);
    platform::fadeTo(menu, 255, kFadeSpeed);
    platform::Table destructor{{"parent", Value(menu.ref())}};
    SceneSwitchDestructor(destructor);
    ObjectRef frame = layout.get("pause_frame", false);
    if (!immediate) {
        // The offset and the amplitude add up to the frame's own scale. With a scale of 1 and a
        // TRANSITION_AMOUNT of 10 the frame would grow from 0.9 to 1.
        const double scale = frame->scaleY();
        scaleFrameY(*frame, scale - scale / TRANSITION_AMOUNT, scale / TRANSITION_AMOUNT);
    }
    wireButtons(layout.get);
    // Stored last, once the menu is complete: isPauseMenuVisible goes by pauseMenuObject, and
    // closePauseMenu does nothing until it is set.
    State& s = state();
    s.pauseMenuObject = menu.ref();
    s.pauseFrame = frame;
}

}  // namespace

void openPauseMenu(Object& parent, bool immediate) {
    // A second opening would pause again and overwrite the only stored reference to the menu that
    // is up.
    if (isPauseMenuVisible()) return;
    platform::Platform& p = game::platform();
    // The wrong parent is only reported, and only in developer mode; the menu is still built on
    // it.
    if (p.settings.get("developer_mode") == Value(1) && &parent != &p.tree.root())
        debugNotification("openPauseMenu: parent should be ui.root_object!");
    p.scenes.pause();
    p.sounds.play("ui.pauseMenu");
    ObjectRef made;
    try {
        buildPauseMenu(parent, immediate, made);
    } catch (...) {
        // A menu that does not build must not leave the game paused with no way back.
        if (made) made->destroy();
        // With both references empty the menu counts as closed and can be opened again; the error
        // still reaches the caller.
        state().pauseMenuObject = state().pauseFrame = {};
        p.scenes.unpause();
        throw;
    }
    // Armed only after a build that succeeded, so the failure path above has no event to take
    // back.
    armUnlatchEvent();
}

void closePauseMenu() {
    if (!isPauseMenuVisible()) return;
    if (event::exists(kUnlatchEvent)) event::destroy(kUnlatchEvent);
    State& s = state();
    // A local copy, because the stored reference is cleared below while the object is still fading
    // out.
    ObjectRef menu = s.pauseMenuObject;
    platform::fadeTo(*menu, 0, kFadeSpeed);
    // The negative amplitude shrinks the frame, by half the amount it grew on opening: with a
    // scale of 1 and a TRANSITION_AMOUNT of 10 it would be -0.05.
    if (s.pauseFrame)
        scaleFrameY(*s.pauseFrame, std::nullopt, -s.pauseFrame->scaleY() / TRANSITION_AMOUNT / 2);
    event::animationDestructor(menu);
    // Cleared at once and not when the fade ends, so a second click on resume returns at the top
    // and a new menu can open during the fade.
    s.pauseMenuObject = {};
    s.pauseFrame = {};
    game::platform().scenes.unpause();
}

bool isPauseMenuVisible() {
    return static_cast<bool>(state().pauseMenuObject);
}

}  // namespace ui::gameUI
