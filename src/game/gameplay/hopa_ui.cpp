/*
 * Builds the bar, takes it down and gives other code its objects by name. State, held by the
 * running Game, is shared by all of it, and a non-empty root is the one sign that a bar stands.
 * init() sets up listeners that do not depend on a bar, while create() and destroy() add and
 * remove the scene handlers and the frame step. A change of `items` only sets a flag, which the
 * next frame step turns into new overlays. Lookups through obj() need a built layout, so build()
 * makes that first.
 */
#include "game/gameplay/hopa_ui.h"

#include <utility>

#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/core/ui_state.h"
#include "game/foundation/util/device.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/minigame_ui.h"
#include "platform/error.h"

namespace ui::hopaUI {

namespace {

using platform::Value;

// Each name is both the functionName and the key of its listener; registerUpdate(false) finds the
// frame step again by this same string.
constexpr const char* kUpdateName = "hopaUI.update";
constexpr const char* kDiaryName = "ui.events.onDiaryEntryAdded";
constexpr const char* kWindowName = "hopaUI.onWindowSizeChanged";

// Ties the frame step to the life of the bar: build() turns it on, destroy() off. destroy() may
// ask for "off" when nothing was registered yet, hence unregisterIfExists.
void registerUpdate(bool on) {
    if (!on) {
        listener::unregisterIfExists(listener::uiLists(), "onUpdate",
                                     std::string_view(kUpdateName));
        return;
    }
    listener::register_(listener::uiLists(), "onUpdate",
                        [](const Value& params) {
                            // A call without `timeDelta` counts as 0 seconds, so the charge and
                            // the wobble stand still for it.
                            update(detail::field(params, "timeDelta").asNumber(0));
                            return Value();
                        },
                        {.functionName = kUpdateName, .key = kUpdateName});
}

// Moves the inventory from under a notch wider than the bar allows.
void avoidNotch() {
    // Only the part of the inset beyond the limit is moved away: an inset of 150 shifts the
    // container 30 to the left, one of 120 or less leaves it. The shift starts from the present x,
    // so a second call on the same layout would move it again.
    const double inset = getScreenUIOffsets().right;
    if (inset <= MAX_NOTCH_WIDTH) return;
    platform::ObjectRef holder = obj("inventory_container");
    holder->setPosition(holder->x() - (inset - MAX_NOTCH_WIDTH), holder->y());
}

// Everything of create() after the handlers: the objects, their wiring and the slide-in.
void build() {
    // The layout comes before the rest because the later steps use root() and obj(), and obj()
    // raises while there is no root or getter.
    detail::buildLayout();
    registerUpdate(true);
    avoidNotch();
    detail::rebuildOverlays();
    // The overlays were just made from the pane as it is now. A flag left over from before the
    // build would make the first update rebuild them again.
    state().invPaneModificationsOutOfDate = false;
    refreshWalkHintButtonState();
    detail::wireButtons();
    gameUI::initIdleTimer(*root(), onPlayerIdleHopa, PLAYER_IDLE_DELAY_HOPA);
    // With a scene before this one the bar is first put away at once, so that show() has a
    // movement to play. Without one it stays where the layout put it.
    if (!game::platform().variables.getText("prev_scene").empty()) {
        hide(true);
        show();
    }
    updateDiaryUnreadBubble();
    // The charge outlives the bar, so a bar built during charging must start with the red label.
    // Green and blue at 0 are the values dischargeHint() fades to.
    if (!isHintCharged()) {
        platform::ObjectRef label = obj("hint_label");
        label->set("green", 0);
        label->set("blue", 0);
    }
}

// An item the game gives has its name among the texts ("ui.obj_<item>"); one without
// would be a slot with no picture and no name. A texts file that does not read drops
// nothing: its error is the texts' to tell.
void knowItemsByTheirNames() {
    platform::Platform& p = game::platform();
    p.inventory.setKnownItems(
        [&p](const std::string& item) {
            try {
                return p.texts.existsInBase("ui.obj_" + item, "");
            } catch (const platform::DataError&) {
                return true;
            }
        },
        [&p](const std::string& item) {
            // With no current profile folder there is no file to name, so the warning uses a
            // general phrase instead.
            const std::string& folder = p.profiles.current();
            p.log.warning((folder.empty() ? std::string("the loaded profile")
                                          : p.profiles.fileOf(folder).string()) +
                          ": the item '" + platform::quoteCut(item) +
                          "' is none the game knows: dropped from the inventory");
        });
}

}  // namespace

void init() {
    knowItemsByTheirNames();
    platform::Variables& vars = game::platform().variables;
    State& s = state();
    // The id of the earlier listener is given up before a new one is stored, so calling init()
    // again does not add a second one.
    vars.removeListener(s.items_listener);
    s.items_listener = vars.addListener("items", [](const std::string&, const Value&) {
        // Only a mark: several changes between two frames cost one rebuild, and a change while no
        // bar stands is covered by the next build().
        state().invPaneModificationsOutOfDate = true;
    });
    listener::register_(listener::eventLists(), "onDiaryEntryAdded",
                        [](const Value& params) {
                            // An entry that says nothing about `silent` refreshes the bubble.
                            if (isActive() && !detail::field(params, "silent").truthy())
                                updateDiaryUnreadBubble();
                            return Value();
                        },
                        {.functionName = kDiaryName, .key = kDiaryName});
    listener::register_(listener::eventLists(), "onWindowSizeChanged",
                        [](const Value&) {
                            detail::followWindow();
                            return Value();
                        },
                        {.functionName = kWindowName, .key = kWindowName});
    hopaConfigInit();
}

// The minigame frame goes even when the bar already stands; in that case nothing is rebuilt and
// the bar is only shown.
void create() {
    minigameUI::destroy();
    if (isActive()) return show();
    detail::registerSceneHandlers(true);
    try {
        build();
    } catch (...) {
        // destroy() can clear a half-built bar because it tests wnd and root before using them. It
        // also removes the scene handlers registered just before the build.
        destroy();
        throw;
    }
}

// May be called with no bar standing. The handlers and the frame step go before the objects they
// work on, and the references are emptied last. The hint charge is not touched.
void destroy() {
    hint::stopAutoShowGuidedHint();
    State& s = state();
    detail::registerSceneHandlers(false);
    registerUpdate(false);
    if (s.wnd) s.wnd->destroy();
    if (s.root) s.root->destroy();
    // Emptying root makes isActive() false, and dropping the getter keeps obj() from searching the
    // layout just removed.
    s.root = s.wnd = s.pane = s.invpane = {};
    s.getter = {};
    s.activeInvPaneOverlays.clear();
}

void resetUI() {
    destroy();
    create();
}

bool isActive() {
    return static_cast<bool>(state().root);
}

// A pane in the middle of a fade, say at alpha 254, does not count as visible. Of the hit-test
// states only DisabledRecursive rules it out.
bool isVisible() {
    const platform::ObjectRef& pane = state().pane;
    return isActive() && pane && pane->alpha() == 255 &&
           pane->hitTest() != platform::HitTest::DisabledRecursive;
}

platform::ObjectRef root() {
    return state().root;
}

platform::ObjectRef obj(std::string_view name, bool allowFail) {
    const State& s = state();
    // While the bar stands, the getter deals with a miss itself; the lines below answer for the
    // time without a bar, where allowFail also gives nothing.
    if (s.getter && isActive()) return s.getter(name, allowFail);
    if (allowFail) return {};
    throw platform::ScriptError("Failed getting object 'ui." + std::string(name) +
                                "' from layout '" + kLayout + "', object not found");
}

// The pane holds its scroll area as a name, so the object is searched in the tree on each call.
// Null when there is no pane.
platform::Object* getInvPaneScrollArea() {
    const platform::ObjectRef& pane = state().invpane;
    return pane ? game::platform().tree.find(pane->text("scroll_area")) : nullptr;
}

void addItem(const std::string& item) {
    // In the inventory at once: a program ending while the box is up loses nothing.
    game::platform().inventory.add(item);
    showItemFound(item);
}

void showItemFound(const std::string& item) {
    game::platform().sounds.play("ui.item_found_generic");
    MessageBoxParams box;
    box.type = "hopaItem";
    box.item = item;
    messageBox(std::move(box));
}

void onPlayerIdleHopa() {}

namespace detail {

Value field(const Value& params, std::string_view key) {
    return params.isTable() ? params.asTable()->get(key) : Value();
}

}  // namespace detail

State& state() {
    return game::current().state<State>();
}

namespace {

// The bar answers the lower floors' questions about it (game/core/ui_state.h).
[[maybe_unused]] const bool kAnswersBar = [] {
    // Runs during static initialization. The lambdas read the state only when they are called, so
    // no Game has to exist yet.
    ui_state::Answers& a = ui_state::answers();
    a.bar_stands = [] { return isActive(); };
    a.bar_shown = [] { return isVisible(); };
    a.bar_root = [] { return root(); };
    // Looked up with allowFail, so asking without a bar gives an empty reference and no error.
    a.bar_inventory_pane = [] { return obj("invpane", true); };
    a.hide_bar = [](bool immediate) { hide(immediate); };
    a.destroy_bar = [] { destroy(); };
    a.add_item = [](const std::string& item) { addItem(item); };
    return true;
}();

}  // namespace

}  // namespace ui::hopaUI
