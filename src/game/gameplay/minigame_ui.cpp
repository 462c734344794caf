/*
 * Builds the minigame frame in a horizontal or a vertical variant, wires its buttons and drives
 * its progress bar and skip charge. create checks the hooks, resets the per-instance values,
 * registers the scene listeners, attaches a layout and then connects the controls. From then on
 * the onUpdate listener calls update, which passes the time on only outside pauses and
 * transitions. The shared State holds it all, and its root reference tells whether a frame stands.
 * A scene change leads to destroy, which clears the references and the hooks.
 */
#include "game/gameplay/minigame_ui.h"
#include "game/core/ui_state.h"
#include "game/foundation/util/strings.h"

#include <algorithm>
#include <cctype>

#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/foundation/objects/animator_control.h"
#include "game/foundation/objects/scene_focus.h"
#include "game/foundation/objects/sliding_pane.h"
#include "game/foundation/objects/window_builders.h"
#include "game/foundation/util/device.h"
#include "game/foundation/util/text_keys.h"
#include "game/frontend/message_box.h"
#include "game/frontend/msgbox_util.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/tooltips.h"
#include "platform/error.h"
#include "platform/tweens.h"

namespace ui::minigameUI {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Value;

constexpr const char* kChangingName = "minigameUI.onSceneChanging";
constexpr const char* kTransitionName = "minigameUI.onSceneTransitionBegan";
constexpr const char* kUpdateName = "minigameUI.update";

// OnUpdateProgress is later called without a test, and calling an empty std::function throws, so
// the check belongs here, before the hooks are stored.
void requireHooks(const MinigameSceneHooks& hooks) {
    if (!hooks.OnBack) error("function OnBack must be defined in a minigame!");
    if (!hooks.OnSkip) error("function OnSkip must be defined in a minigame!");
    if (!hooks.OnUpdateProgress) error("function OnUpdateProgress must be defined in a minigame!");
}

void registerSceneHandlers(State& s) {
    s.on_changing = listener::register_(listener::uiLists(), "onSceneChanging",
                                        [](const Value&) {
                                            destroy();
                                            return Value();
                                        },
                                        {.functionName = kChangingName});
    s.on_transition = listener::register_(
        listener::uiLists(), "onSceneTransitionBegan",
        [](const Value& param) {
            // A missing newScene is passed on as an empty name.
            const Value scene = param.isTable() ? param.asTable()->get("newScene") : Value();
            onSceneTransitionBegan(scene.isNil() ? std::string() : scene.toString());
            return Value();
        },
        {.functionName = kTransitionName});
    // destroy does not unregister the onUpdate listener, so each one remembers the instance it was
    // made for. After a reset from instance 3 to 4, the listener holding 3 answers false and does
    // not feed the same time into the new frame twice.
    const int instance = ++s.instance;
    s.on_update = listener::register_(
        listener::uiLists(), "onUpdate",
        [instance](const Value& param) -> Value {
            if (!state().root || state().instance != instance) return false;
            const Value dt = param.isTable() ? param.asTable()->get("timeDelta") : Value();
            update(dt.asNumber(0));
            return Value();
        },
        {.functionName = kUpdateName});
}

// Attaches the frame's layout to the interface root: its container, getter, root and pane.
void attachFrame(State& s, const char* file) {
    game::LayoutFile layout = msgboxUtil::attachLayoutFile(&game::platform().tree.root(), file);
    s.wnd = layout.container;
    s.obj = layout.get;
    s.root = s.obj("minigameUI_layout_container", true);
    // A layout without the named container uses the attached container itself as root, so root and
    // wnd can be the same object.
    if (!s.root) s.root = s.wnd;
    s.pane = s.obj("pane", false);
}

void buildHorizontal(State& s) {
    platform::Platform& p = game::platform();
    attachFrame(s, kLayout);
    s.root->setSize(p.tree.root().w(), p.tree.root().h());
    const Object& image = *s.obj("paneImage", false);
    const double h = p.images.size(getMinigameUiTexturePrefix() + "invframe").h;
    // The width comes from the pane image and the height from the frame texture; a texture height
    // of 0 leaves the pane's own height.
    s.pane->setSize(image.w(), h > 0 ? h : s.pane->h());
    // Centres the image's width and adds the pivot: in a root 1366 wide, an image 1000 wide gives
    // 183 plus the pivot's x.
    s.pane->setPosition((s.root->w() - image.w()) / 2 + s.pane->pivotX(), s.pane->y());
    // The resting height of the pane, which create hands to the slide before the pane is first
    // hidden or shown.
    s.pane_normal_y = s.pane->y();
}

void buildVertical(State& s) {
    platform::Platform& p = game::platform();
    attachFrame(s, kVerticalLayout);
    s.pane->setPosition(getVerticalPlateX(*s.pane, p.tree.root()), s.pane->y());
    s.pane_normal_y = s.pane->y();
    // The right-hand screen offset narrows the description and moves the reset and skip buttons
    // left by the same amount.
    const double inset = getScreenUIOffsets().right;
    if (ObjectRef label = s.obj("minigame_desc_label", true))
        label->setSize(label->w() - inset, label->h());
    for (const char* name : {"btn_minigame_reset", "vertical_skip_btn"})
        if (ObjectRef b = s.obj(name, true)) b->setPosition(b->x() - inset, b->y());
    if (ObjectRef help = s.obj("btn_minigame_help", true))
        help->bind("Click", [](Object&, const platform::Args&) {
            // The text key is worked out at the click, from the scene current at that moment.
            messageBox({.text_key = determineActiveMinigameTextKey(),
                        .title_text_key = "ui.HOPA_HELP_LABEL"});
        });
    ObjectRef skip = s.obj("vertical_skip_btn", true), map = s.obj("btn_map", true);
    ObjectRef cluster = s.obj("menu_cluster", true);
    // Up to 63 units of overlap between map and skip button are accepted, and the cluster moves
    // left by the excess. With the map's right edge at 1000 and the skip button at 920, the
    // overlap is 80 and the cluster moves by 17.
    if (skip && map && cluster && skip->x() < map->x() + map->w() - 63)
        cluster->setPosition(cluster->x() + (skip->x() - (map->x() + map->w())) + 63, cluster->y());
}

// Buttons that the chosen layout does not have are passed over, so both variants can share
// wireControls.
void bind(State& s, const char* name, void (*handler)()) {
    if (ObjectRef button = s.obj(name, true))
        button->bind("Click", [handler](Object&, const platform::Args&) { handler(); });
}

void skipTooltip(tooltips::Tooltip& t) {
    if (isSkipCharged()) {
        if (t.tooltipContainer) t.tooltipContainer->setAlpha(0);
        return;
    }
    platform::Platform& p = game::platform();
    // Never shows a negative time. With a duration of 60 and a timer at 42.5 the tooltip says
    // 17.5.
    const double left = std::max(0.0, getSkipFillDuration() - state().skip_fill_timer);
    tooltips::updateTooltipSingleLineText(
        t, p.texts.get("ui.TOOLTIP_SKIP_TIME_TO_FILL", p.scenes.currentChapter()) +
               messages::format("%.1f", left));
}

void wireControls(State& s) {
    bind(s, "btn_back", onMinigameBack);
    if (ObjectRef back = s.obj("btn_back", true))
        tooltips::attachTooltip(*back, {.text_key = "ui.TOOLTIP_MINIGAME_BACK_BUTTON"});
    const char* skip_name = isVertical() ? "vertical_skip_btn" : "skipbar_frame";
    bind(s, skip_name, onMinigameSkip);
    if (ObjectRef skip = s.obj(skip_name, true))
        tooltips::attachTooltip(
            *skip, {.text = "skipbar frame", .visibleSingleLineUpdateCallback = skipTooltip});
    platform::Platform& p = game::platform();
    // Must be stored before the next line, because setDescLabelTextKey takes the label from the
    // state.
    s.minigameDescLabel = s.obj("minigame_desc_label", true);
    setDescLabelTextKey(determineActiveMinigameTextKey());
    bind(s, "btn_menu", onButtonMenu);
    bind(s, "btn_journal", onButtonJournal);
    bind(s, "btn_map", onButtonMap);
    bind(s, "btn_minigame_reset", onButtonResetMinigame);
    if (ObjectRef reset = s.obj("btn_minigame_reset", true))
        tooltips::attachTooltip(*reset, {.text_key = "ui.TOOLTIP_MINIGAME_RESET_BUTTON"});
    if (p.variables.getNumber("map_available") == 0)
        if (ObjectRef map = s.obj("btn_map", true)) map->setAlpha(0);
}

// Takes the starting timer and charge status from a default State, so the defaults in the header
// stay the single source. The timer's default lies far above the poll interval, which makes the
// first update ask the puzzle at once.
void resetInstance(State& s) {
    const State fresh;
    s.progress_update_timer = fresh.progress_update_timer;
    s.progress_update_last_known_value = 0;
    s.skip_fill_timer = 0;
    s.skip_charge_status = fresh.skip_charge_status;
    s.last_minigame_progress = 0;
    s.last_skipped_minigame_scene.reset();
    s.last_solved_minigame_scene.reset();
}

void updateMinigameProgress(State& s, double dt) {
    s.progress_update_timer += dt;
    // The puzzle is asked only once per interval; between polls the bar keeps easing towards the
    // last answer.
    if (s.progress_update_timer >= kProgressPollSeconds) {
        s.progress_update_timer = 0;
        s.progress_update_last_known_value = s.hooks.OnUpdateProgress();
    }
    const double target = std::min(1.0, s.progress_update_last_known_value);
    // Limits the change per call in both directions, so the bar can also sink. A dt of 0.1 allows
    // 0.05, so from 0.2 towards 1 the next value is 0.25. dt must not be negative, because
    // std::clamp needs its lower bound not to exceed the upper.
    const double step = kProgressEasePerSecond * dt;
    s.last_minigame_progress += std::clamp(target - s.last_minigame_progress, -step, step);
    if (ObjectRef bar = s.obj("minigame_progressbar", true))
        bar->set("progress", s.last_minigame_progress);
}

}  // namespace

double SKIP_FILL_TIME(const std::string& selector) {
    if (selector == "debug") return 3;
    if (selector == "1") return 90;
    if (selector == "2") return 60;
    // Catches the selector 3 as well as any unknown or empty one.
    return 30;
}

State& state() {
    return game::current().state<State>();
}

void create(MinigameSceneHooks hooks) {
    platform::Platform& p = game::platform();
    p.scenes.delayedCall(0, [] { disableSceneZoomIn(); });
    hopaUI::destroy();
    State& s = state();
    // A standing frame keeps its own hooks and the new ones are dropped. The two steps above have
    // run by then, so they take effect on every call.
    if (s.root) return;
    requireHooks(hooks);
    resetInstance(s);
    s.hooks = std::move(hooks);
    s.currentScene = p.scenes.currentName();
    registerSceneHandlers(s);
    // A description label left by an earlier frame goes before the layout brings its own.
    if (Object* old = p.tree.find("ui.minigame_desc_label")) old->destroy();
    if (isVertical())
        buildVertical(s);
    else
        buildHorizontal(s);
    // Set after the build, which determines the resting height, and before hide and show, which
    // use the slide.
    state().slide.normal_y = s.pane_normal_y;
    wireControls(s);
    // With a previous scene the pane is put away at once and then brought in; without one it
    // simply stands in place.
    if (!p.variables.get("prev_scene").toString().empty()) {
        hide(true);
        show();
    }
}

void show() {
    State& s = state();
    if (!s.pane) return;
    // The vertical pane does not slide: it accepts hits again and fades to full alpha.
    if (isVertical()) {
        s.pane->set("hit_test", "enabled");
        platform::fadeTo(*s.pane, 255, 2000);
        return;
    }
    slidePaneIn(*s.pane, state().slide);
}

// immediate matters only to the horizontal pane; the vertical one just stops taking hits.
void hide(bool immediate) {
    State& s = state();
    if (!s.pane) return;
    if (isVertical()) {
        s.pane->set("hit_test", "disabled_recursive");
        return;
    }
    slidePaneOut(*s.pane, state().slide, immediate, s.root->h(), s.root->h() - s.root->y());
}

void destroy() {
    // Can be called with no frame standing, as the references are then merely cleared again.
    // Charge, progress and counting guards are left alone until the next create resets them.
    State& s = state();
    if (s.root) {
        listener::unregisterIfExists(listener::uiLists(), "onSceneChanging", s.on_changing);
        listener::unregisterIfExists(listener::uiLists(), "onSceneTransitionBegan",
                                     s.on_transition);
        if (s.wnd) s.wnd->destroy();
        // Tested again after wnd has gone, because root may have been the same object or lain
        // inside it.
        if (s.root) s.root->destroy();
    }
    s.root = {};
    s.wnd = {};
    s.pane = {};
    s.hooks = {};  // the puzzle goes with its scene
}

void resetUI() {
    // Needs a standing frame: after destroy the hooks are empty, and create would report OnBack as
    // missing. The rebuilt frame is a new instance, so its charge and progress start over.
    MinigameSceneHooks hooks = state().hooks;  // kept: destroy clears them
    destroy();
    create(std::move(hooks));
}

bool isActive() {
    return state().root.exists();
}

Object* getRoot() {
    return state().root.get();
}

ObjectRef pane() {
    return isActive() ? state().pane : ObjectRef();
}

void update(double timeDelta) {
    State& s = state();
    if (!s.root) return;
    platform::Platform& p = game::platform();
    const bool transition = p.scenes.inTransition();
    const char* mode = transition ? "disabled_recursive" : "children_only";
    // Written only when the mode changes, and ahead of the pause test, so buttons are blocked in a
    // transition and released after it even while paused.
    if (s.root->text("hit_test") != mode) s.root->set("hit_test", mode);
    if (transition || p.scenes.isPaused()) return;
    updateSkipCharge(timeDelta);
    updateMinigameProgress(s, timeDelta);
}

std::string determineActiveMinigameTextKey() {
    platform::Platform& p = game::platform();
    // In chapter ch2 a scene named safe gives ch2.MINIGAME_DESC_SAFE, which
    // getInputSpecificTextKey then receives. Without a current scene the key ends in the
    // underscore.
    const std::string key = p.scenes.currentChapter() + ".MINIGAME_DESC_" +
                            upperCase(p.scenes.current() ? p.scenes.current()->name() : "");
    return getInputSpecificTextKey(key);
}

void setDescLabelTextKey(const std::string& text_key) {
    ObjectRef label = state().minigameDescLabel;
    if (!label) {
        game::platform().log.warning("Failed setting minigame UI's desc label, object not found!");
        return;
    }
    label->set("text_key", text_key);
}

std::string getMinigameUiTexturePrefix() {
    return isMobile() ? "ui.minigameuimobile/" : "ui.minigameui/";
}

namespace {

// The frame answers the lower floors' questions about it (game/core/ui_state.h).
[[maybe_unused]] const bool kAnswersFrame = [] {
    // Runs once during static initialisation. The stored functions look the state up when they are
    // asked, not here, so they follow whichever frame stands at that time.
    ui_state::Answers& a = ui_state::answers();
    a.minigame_frame_stands = [] { return isActive(); };
    a.minigame_frame_root = [] { return getRoot(); };
    a.minigame_frame_pane = [] { return pane(); };
    return true;
}();

}  // namespace

}  // namespace ui::minigameUI
