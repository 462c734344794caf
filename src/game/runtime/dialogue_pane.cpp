/*
 * Builds the dialogue panel from its layout, slides it in and out and takes it down. create()
 * attaches the layout, hooks two scene listeners and records the resting height for the slides of
 * show() and hide(); the State held by the Game carries the handles between these calls. Clicks on
 * Next go to dlg::triggerNext(). Removal runs both ways: destroy() ends a running dialogue through
 * dlg::forceDestroy(), and that calls destroy() in turn.
 */
#include "game/runtime/dialogue_pane.h"

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/animator_control.h"
#include "game/foundation/objects/scene_focus.h"
#include "game/foundation/util/device.h"
#include "game/runtime/dialogue_runner.h"
#include "platform/error.h"

namespace ui::dialogueUI {

namespace {

using platform::Table;
using platform::Value;

constexpr const char* kChangingKey = "dialogueUI.onSceneChanging";
constexpr const char* kTransitionKey = "dialogueUI.onSceneTransitionBegan";
const char* const kObjects[] = {"pane",
                                "paneImage",
                                "button_next",
                                "progressbar",
                                "character_name_label",
                                "dialogue_text_label",
                                "progressbar_divider_template"};

// Looks up each name in kObjects right after attaching, so an incomplete layout fails here and not
// in the middle of a dialogue. On a miss the container is destroyed and root emptied before the
// throw, which leaves isActive() false.
void attach() {
    State& s = state();
    platform::LayoutOptions options;
    options.mobile = isMobile();
    s.layout = platform::attachLayout(game::platform().tree, game::platform().data, kLayout,
                                      game::platform().tree.root(), options);
    s.root = s.layout.container;
    for (const char* name : kObjects) {
        if (!obj(name, true)) {
            s.root->destroy();
            s.root = {};
            throw platform::DataError(kLayout, 0, std::string("no object '") + name + "'");
        }
    }
}

}  // namespace

void create() {
    game::platform().scenes.delayedCall(0, [] { disableSceneZoomIn(); });
    ui_state::hideBar(!ui_state::barShown());
    // A standing pane is kept as it is; attaching again would overwrite the handles through which
    // destroy() removes it.
    if (isActive()) return;
    attach();
    State& s = state();
    s.root->setSize(game::platform().tree.root().w(), game::platform().tree.root().h());
    // A scene change removes the pane at once, while a beginning transition lets it slide out
    // first. destroy() unregisters both listeners under the same keys.
    listener::register_(listener::uiLists(), "onSceneChanging",
                        [](const Value&) {
                            destroy();
                            return Value();
                        },
                        {.functionName = kChangingKey, .key = kChangingKey});
    listener::register_(listener::uiLists(), "onSceneTransitionBegan",
                        [](const Value&) {
                            hideAndDestroy();
                            return Value();
                        },
                        {.functionName = kTransitionKey, .key = kTransitionKey});
    s.pane = obj("pane");
    platform::ObjectRef image = obj("paneImage");
    double h = game::platform().images.size("ui.dialogueui/dialog_bottom").h;
    s.pane->setSize(image->w(), h);
    // Centres the pane, adding the pivot to the left edge: a root 1000 wide and a pane 800 wide
    // with pivot 400 give 100 + 400 = 500.
    s.pane->setPosition((s.root->w() - s.pane->w()) / 2 + s.pane->pivotX(), s.pane->y());
    if (isMobile()) {
        const double inset = getScreenUIOffsets().bottom;
        image->setSize(image->w(), image->h() + inset);
        s.pane->setPosition(s.pane->x(), s.pane->y() - inset);
    }
    // Taken after the mobile inset has been applied, so the slides rest at the raised position and
    // not at the layout's own y.
    s.slide.normal_y = s.pane->y();
    obj("button_next")->bind("Click", [](platform::Object&, const platform::Args&) {
        game::platform().sounds.play(DIALOGUE_BUTTON_NEXT_SOUND);
        dlg::triggerNext();
    });
}

bool isActive() {
    return state().root.exists();
}

bool isVisible() {
    return isActive() && state().pane && state().pane->alpha() == 255;
}

void show() {
    State& s = state();
    if (s.pane) slidePaneIn(*s.pane, s.slide);
}

void hide(bool immediate) {
    State& s = state();
    if (s.pane) slidePaneOut(*s.pane, s.slide, immediate, s.root->h(), s.root->h() - s.root->y());
}

// While a dialogue is running, forceDestroy() calls back into this function. It clears is_valid
// beforehand, so the nested call finds no dialogue left to end and the recursion stops there. With
// no pane, just the handles are reset.
void destroy() {
    State& s = state();
    if (s.root) {
        listener::unregisterIfExists(listener::uiLists(), "onSceneChanging", kChangingKey);
        listener::unregisterIfExists(listener::uiLists(), "onSceneTransitionBegan", kTransitionKey);
        s.root->destroy();
        dlg::forceDestroy();
    }
    s.root = {};
    s.pane = {};
}

void hideAndDestroy() {
    hide(false);
    State& s = state();
    // Only this pane: a later dialogue's pane may stand by the time the watch ends.
    if (s.pane)
        event::animationCallback(s.pane, [pane = s.pane] {
            if (state().pane == pane) destroy();
        });
}

platform::ObjectRef obj(std::string_view name, bool allow_missing) {
    platform::ObjectRef found = platform::findInLayout(state().layout, std::string(name));
    if (!found && !allow_missing)
        throw platform::ScriptError("dialogueUI: no object '" + std::string(name) + "'");
    return found;
}

}  // namespace ui::dialogueUI

namespace ui::dialogueUI {

State& state() {
    return game::current().state<State>();
}

}  // namespace ui::dialogueUI
