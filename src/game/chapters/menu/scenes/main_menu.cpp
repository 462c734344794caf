/*
 * Brings up the home screen around one shared view of the layout, which click handlers, hooks and
 * delayed calls capture so that they can run after activate() has returned. activate() attaches
 * the layout, publishes the hooks, places the background and the welcome plate, then takes the
 * road of a first run, an animated entry or an instant one. Placing comes before animating because
 * the animations take the current positions as their end points. Buttons and corner objects are
 * set up last on each road. A layout without a container stops the work right after the hooks.
 */
#include "game/chapters/menu/scenes/main_menu.h"

#include <algorithm>
#include <functional>

#include "game/core/debug_mode.h"
#include "game/core/game.h"
#include "game/foundation/state/vars.h"
#include "game/foundation/util/device.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/language_picker.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/journal.h"
#include "game/runtime/tooltips.h"
#include "game/scenekit/kit.h"
#include "platform/object.h"

namespace menu {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

constexpr double kWelcomeLowestY = 810;
constexpr double kMinBottomInset = 20;
constexpr double kFlagX = 780, kFlagMobileOffset = 650;

// A setting may hold its number as text, so text passes when it equals the text form of `value`.
// Anything that is neither number nor text gives false, also when compared with 0.
bool settingIs(const char* key, double value) {
    const Value v = game::platform().settings.get(key);
    if (v.isNumber()) return v.asNumber() == value;
    return v.isText() && v.asText() == Value(value).toString();
}

// Stricter than settingIs(): text does not match, and a variable that is no number is not taken
// for 0.
bool varIs(const char* name, double value) {
    const Value v = getVarValue(name);
    return v.isNumber() && v.asNumber() == value;
}

bool isFirstRun() {
    // Settings that never had `first_run` belong to a player who has no profile yet.
    const bool first = settingIs("first_run", 1) || (!game::platform().settings.has("first_run") &&
                                                     game::platform().profiles.current().empty());
    // In debug mode a debug_use_profile of 0 turns the first run off, even with first_run at 1.
    // Outside debug mode that setting has no effect here.
    return first && (!game::isDebugModeEnabled() || !settingIs("debug_use_profile", 0));
}

bool cameFromMenu() {
    const std::string prev = game::platform().variables.getText("prev_scene");
    // The chapter is the part before the dot: "menu.MainMenu" gives "menu". An empty prev_scene
    // gives an empty chapter and so counts as coming from elsewhere.
    return prev.substr(0, prev.find('.')) == "menu";
}

void onClick(Object& object, std::function<void()> fn) {
    object.bind("Click", [fn = std::move(fn)](Object&, const platform::Args&) { fn(); });
}

void clickSound() {
    game::platform().sounds.play(kButtonClickSound);
}

void exitGame() {
    clickSound();
    ui::gameUI::warnAndExitGame(true);
}

void stretchBackground(const MainMenuView& view) {
    Object& background = *view.obj("background");
    const Object& root = game::platform().tree.root();
    background.setPosition(-game::platform().tree.viewport().x(), background.y());
    background.setSize(root.w(), background.h());
}

void liftWelcomePlate(const MainMenuView& view) {
    Object& plate = *view.obj("welcome_label_button");
    const double y = plate.y() - ui::getScreenUIOffsets().bottom;
    // Lifts the plate by the bottom offset, but not above y 810: from 830 an offset of 10 gives
    // 820, and one of 34 would give 796 and is held at 810. A plate already above 810 stays where
    // it is; the inner min keeps the lower bound from passing the upper one, which std::clamp
    // requires.
    plate.setPosition(plate.x(), std::clamp(y, std::min(kWelcomeLowestY, plate.y()), plate.y()));
}

double bottomInset() {
    return std::max(ui::getScreenUIOffsets().bottom, kMinBottomInset);
}

}  // namespace

void MainMenu::activate(const std::string&, const std::string&) {
    platform::Platform& p = game::platform();
    Object* root = ns().get("root_object").asObject().get();
    auto view = std::make_shared<MainMenuView>();
    view->layout = game::attachLayoutFile(root ? root : &p.tree.sceneRoot(), kMainMenuLayout);
    ns().set("scene_root_container", Value(view->layout.container));
    ns().set("mainMenuWnd", Value(view->layout.container));
    // The hooks are published even when the layout failed to attach, so updateWelcomeLabel tests
    // the view itself before touching it.
    publishHooks(view);
    if (!view->stands()) return;

    stretchBackground(*view);
    updateWelcomeLabel(*view);
    liftWelcomePlate(*view);
    if (isFirstRun()) {
        p.scenes.lock();
        // The button animation unlocks the scene once the name is given; this covers a player who
        // leaves the menu before that.
        releaseLockOnLeave();
        prepareMainMenuElementsForAnimation(*view);
        p.scenes.delayedCall(1, [view] { firstTimeRun(view); });
    } else {
        // The entry is animated only when the player comes from another chapter and
        // instant_mainmenu is not 1. Otherwise nothing is hidden and the glow starts at once.
        if (!cameFromMenu() && !settingIs("instant_mainmenu", 1)) {
            prepareMainMenuElementsForAnimation(*view);
            animateMainMenuElementsAppearance(view);
            animateMainMenuButtonsAppearance(view);
        } else {
            runPeriodicGlowLogo(view);
        }
        // giveEndgameAchievements() sets the third variable to 1, which keeps this branch from
        // running on later entries with the same profile.
        if (varIs("game_started", 1) && varIs("game_finished", 1) &&
            varIs("postgame_achievements_given", 0)) {
            p.scenes.lock();
            releaseLockOnLeave();
            // The buttons stay hidden while the diary page is up; openFinalDiaryEntry() fades them
            // back in when the journal has closed.
            view->obj("container_buttons")->setAlpha(0);
            p.scenes.delayedCall(1, [view] { openFinalDiaryEntry(view); });
        }
    }
    bindButtons(view);
    addCornerObjects(view);
}

void MainMenu::publishHooks(const View& view) {
    ns().set("startNewGame", Value([](const platform::Args&) {
                 startNewGame();
                 return Value();
             }));
    ns().set("updateWelcomeLabel", Value([view](const platform::Args&) {
                 if (view->stands()) updateWelcomeLabel(*view);
                 return Value();
             }));
    hooks.OnEsc = [] {
        if (currentPlatformIs({"android"})) exitGame();
    };
}

void MainMenu::bindButtons(const View& view) {
    platform::Platform& p = game::platform();
    ObjectRef container = view->layout.container;
    onClick(*view->obj("btn_play"), [view] {
        clickSound();
        onPlay(view);
    });
    onClick(*view->obj("btn_settings"), [] {
        clickSound();
        ui::messageBox({.type = "settings"});
    });
    onClick(*view->obj("btn_achievements"), [] {
        game::platform().sounds.play("ui.click");
        ui::journal::open(game::platform().tree.root(), {"achievements"});
    });
    onClick(*view->obj("btn_credits"), [] {
        clickSound();
        switchSceneEx("Credits", 1);
    });
    std::vector<ObjectRef> hovered = {view->obj("btn_play"), view->obj("btn_settings"),
                                      view->obj("btn_achievements"), view->obj("btn_credits")};
    // The exit button is looked up with find() because a layout may lack it, while the other
    // buttons are required.
    if (ObjectRef exit = view->find("btn_exit")) {
        if (currentPlatformIs({"ios"})) {
            exit->set("visible", false);
        } else {
            onClick(*exit, exitGame);
            // Must come before the visibility test below, or an exit button shown only here would
            // miss its hover effect.
            if (currentPlatformIs({"android"}) && ui::isMobile()) exit->set("visible", true);
            if (exit->visible()) hovered.push_back(exit);
        }
    }
    if (p.device.idiom() == "pc")
        for (const ObjectRef& button : hovered) addHoverEffect(*button);

    Object& plate = *view->obj("welcome_label_button");
    if (hint::isCheatProfile()) {
        Table blue{{1, Value(plate.ref())}, {"func", "sine"}, {"offset", 255},
                   {"amplitude", -255},     {"periods", 3},   {"speed", 1}};
        attachBlueChanger(blue);
    }
    onClick(plate, [container] {
        clickSound();
        ui::messageBox({.type = "profileManager", .parent = container});
    });
    if (game::isDebugModeEnabled() && settingIs("debug_use_profile", 0))
        tooltips::attachTooltip(
            plate, {.text = "No auto-load due to [c:FFFF00]cfg.debug_use_profile: 0[/c]"});
    // Mirrors the branches of onPlay(), so the two must change together: started 1 and finished 0
    // reads Continue, while started 0 or finished 1 reads Play.
    const bool resumable = varIs("game_finished", 0) && !varIs("game_started", 0);
    view->obj("label_btn_play")->set("text_key", resumable ? "BTN_CONTINUE" : "BTN_PLAY");
}

void MainMenu::addCornerObjects(const View& view) {
    platform::Platform& p = game::platform();
    Object& root = p.tree.sceneRoot();
    if (p.settings.has("localizations")) {
        // With no locale set the flag falls back to "ui.flags/en".
        const std::string locale = p.texts.locale().empty() ? "en" : p.texts.locale();
        Table params{
            {"image", "ui.flags/" + locale}, {"parent", Value(root.ref())}, {"name", "btn_lang"}};
        ObjectRef flag = ImageButton(params);
        const double x =
            ui::isMobile() ? view->obj("welcome_label_button")->x() + kFlagMobileOffset : kFlagX;
        // Placed only after creation, since the flag's own height is needed: in a viewport 900
        // high, a flag of 60 with the smallest inset of 20 lands at y 820.
        flag->setPosition(x, p.tree.viewport().h() - flag->h() - bottomInset());
        ns().set("btnLang", Value(flag));
        ui::setLangButton(*flag);
    }
    Table version{{"name", kVersionLabel},
                  {"parent", Value(root.ref())},
                  {"x", 1385},
                  {"y", 0},
                  {"w", 200},
                  {"h", 40},
                  {"horz_formatting", "right"},
                  {"text_color", "FFFFFF7F"},
                  {"font", ui::isMobile() ? "default:1.8" : "default:1.3"},
                  {"text", p.device.applicationVersion()}};
    Label(version);
}

}  // namespace menu
