/*
 * Gives a scene spot its combiner action and handles the clicks on the open ring. The scene's
 * build and the record drive each other: onCombinerSlot moves items from the inventory into the
 * record and resets the scene, and the build that follows calls genAssignCombiner, which reads the
 * record again and either redraws the ring or finishes it. Completion is therefore detected in the
 * build and not in the click. The uid of the open ring in state() tells a rebuild from a first
 * visit.
 */
#include "game/gameplay/combiner.h"

#include <cmath>
#include <memory>

#include "game/core/event_helpers.h"
#include "game/core/event_manager.h"
#include "game/core/function_error.h"
#include "game/core/game.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/scene_action.h"
#include "game/foundation/util/content_uses.h"
#include "game/foundation/util/device.h"
#include "game/gameplay/combiner_internal.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/say.h"

namespace combiner {

namespace {

using platform::Value;

// The isfinite test is needed for infinity, which equals its own floor; NaN would fail the
// comparison anyway. 3.0 passes, 3.5 does not.
bool isWhole(double n) {
    return std::isfinite(n) && std::floor(n) == n;
}

// Refuses what the record could not hold or read back.
void checkSpot(const std::vector<std::string>& items_table, platform::Point origin_xy) {
    // genAssignCombiner casts both coordinates to long long for the uid, so a fraction would be
    // lost there and two different spots could share one record.
    if (!isWhole(origin_xy.x) || !isWhole(origin_xy.y))
        functionError("genAssignCombiner", "Parameter origin_xy can contain integers only.");
    for (const std::string& item : items_table)
        if (item.empty() || item.find_first_of(":|,/") != std::string::npos)
            functionError("genAssignCombiner", "Recipe item \"" + item +
                                                   "\" must be a name without \":\", \"|\", "
                                                   "\",\" or \"/\".");
}

// The action of a spot whose ring is closed: the sound, then the opening.
std::shared_ptr<SceneAction> spotAction(const std::string& uid, platform::Point origin_xy,
                                        const std::vector<std::string>& items_table,
                                        const CombinerExtra& extra) {
    // Works on a copy, so the sound added here does not end up in the caller's extra.action.
    auto given = std::make_shared<platform::Table>(extra.action);
    if (!extra.sound.isNil()) given->set("sound", extra.sound);
    platform::TablePtr options = scene_actions::_preProcessExtra(Value(given), "look");
    // A click with an item selected reaches the spot, and the item stays selected.
    options->set("allow_items", ALLOW_ITEMS_PRESERVE_SELECTION);
    auto open = scene_actions::plainAction(
        [uid, origin_xy, items_table, extra] {
            openCombiner(uid, origin_xy, items_table, false, extra);
            return false;
        },
        "");
    return scene_actions::multipleFrom({scene_actions::soundPart(*options), open}, options);
}

// Puts the selected item into the record, up to what the recipe wants of it; the number
// held before.
int place(const std::string& uid, CombinerValues values, const std::string& item, int wanted) {
    // With 3 wanted, 1 already placed and 5 held, the loop moves 2 items and stops; the result is
    // still 5, the number before the move.
    platform::Platform& p = game::platform();
    p.sounds.play(state().config.fx_passed);
    const int held = p.inventory.count(item);
    std::vector<std::string> placed = placedItems(values);
    // The count is taken anew at each pass because placed grows. The record is written after every
    // single item, so inventory and record stay in step.
    for (int i = 0; i < held && countOf(placed, item) < wanted; ++i) {
        p.inventory.remove(item);
        placed.push_back(item);
        values.str_items = detail::join(placed, '/');
        setCombinerValues(uid, values);
    }
    return held;
}

// An empty name, no current scene or a name that is not a function in its namespace all count as
// "no callback" and pass silently.
void callSceneFunction(const std::string& name, const std::string& item, int held) {
    if (name.empty()) return;
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene) return;
    const Value fn = scene->ns().get(name);
    if (fn.isFunction()) fn.call({Value(item), Value(held)});
}

}  // namespace

std::shared_ptr<SceneAction> genAssignCombiner(const std::vector<std::string>& items_table,
                                               platform::Point origin_xy,
                                               std::function<void()> callback,
                                               const CombinerExtra& extra) {
    checkSpot(items_table, origin_xy);
    for (const std::string& item : items_table)
        content_uses::report(content_uses::Kind::item_taken, "", item);
    // The uid comes from the recipe and the origin alone, so each build of the scene finds the
    // same record; changing either in a scene starts a new one.
    const std::string uid = combinerUid(items_table, static_cast<long long>(origin_xy.x),
                                        static_cast<long long>(origin_xy.y));
    for (const std::string& item : items_table) game::platform().inventory.registerDebugItem(item);
    createCombinerRecord(uid);
    const bool solved = isSolved(items_table, getCombinerValues(uid));
    // With this ring not open, a solved combiner gets no action and its callback is not run again,
    // as on later visits to the scene.
    if (state().current_combiner_opened != uid)
        return solved ? nullptr : spotAction(uid, origin_xy, items_table, extra);
    // Built again after a placement, with the ring open.
    if (extra.maintain_callback) extra.maintain_callback();
    // The ring is rebuilt even when the recipe is complete, since the solved close below needs a
    // ring to animate.
    openCombiner(uid, origin_xy, items_table, true, extra);
    if (solved) {
        // A selection left over would refuse the close and run the callback at every reset.
        game::platform().inventory.selectNone();
        if (callback) callback();
        closeCombiner(uid, true);
    }
    return nullptr;
}

void onCombinerSlot(const std::string& combiner_uid, int slot_id, const std::string& items_table,
                    const std::string& item_callback_name) {
    const CombinerValues values = getCombinerValues(combiner_uid);
    if (values.int_opened == 0) return;  // closing already
    const std::vector<std::string> recipe = detail::cut(items_table, ',');
    platform::Platform& p = game::platform();
    const std::string selected = p.inventory.selected();
    // An empty hand makes the centre a close button, while a slot only answers with a line.
    if (selected.empty()) {
        if (slot_id == 0)
            closeCombiner(combiner_uid, false);
        else
            ui::say(kNoItemKey);
        return;
    }
    // From here slot_id no longer matters: a selected item may be dropped anywhere on the ring and
    // counts by its name.
    const int wanted = countOf(recipe, selected);
    if (wanted == 0) return ui::sayGeneric();
    // Enough of this item is in already, so nothing is moved, no sound plays and the scene is not
    // reset.
    if (countOf(placedItems(values), selected) >= wanted) return;
    const int held = place(combiner_uid, values, selected, wanted);
    // Called before the reset, so the function runs in the scene as it stood at the click, with
    // the record already updated.
    callSceneFunction(item_callback_name, selected, held);
    p.scenes.reset();
}

// A refusal to close is not reported here; the ring then simply stays open.
void onCombinerFader(const std::string& combiner_uid) {
    closeCombiner(combiner_uid, false);
}

// Only the three image names are set, so the other settings keep their values. It must run before
// the first ring is built, as the names are empty until then.
void initCombinerConfig() {
    Config& c = state().config;
    const std::string prefix = ui::hopaUI::getHopaUiTexturePrefix();
    c.glow_image = prefix + "add_hopa_combiner_glow";
    c.center_image = prefix + "hopa_combiner_center";
    c.slot_image = prefix + "hopa_combiner_slot";
}

// Hands out the live list and not a copy, so a caller that needs it past the next change of the
// ring must copy it.
const std::vector<std::string>& getCurrentCombinerMissingItems() {
    return state().missing_items;
}

bool isCurrentCombinerOnZoom() {
    return state().on_zoom;
}

State& state() {
    return game::current().state<State>();
}

namespace detail {

// Meant for a caller that holds a scene lock which fn gives back when it runs.
void afterDelay(double seconds, std::function<void()> fn) {
    auto ran = std::make_shared<bool>(false);
    event::EventPtr record = event::delayedEvent(
        [ran, fn = std::move(fn)] {
            *ran = true;
            fn();
        },
        seconds);
    record->type = event::EventType::scene;
    // Covers an event removed before its time: fn never ran, so the lock is released here instead.
    record->destructor = [ran](event::Params&) {
        if (!*ran) game::platform().scenes.unlock();
    };
}

// The device is asked at each call: 0.67 by default, 1 on mobile.
double restingScale() {
    const Config& c = state().config;
    return ui::isMobile() ? c.DEFAULT_COMBINER_CONTAINER_SCALE_MOBILE
                          : c.DEFAULT_COMBINER_CONTAINER_SCALE;
}

double openingGrowth() {
    const Config& c = state().config;
    return ui::isMobile() ? c.CONTAINER_FIRST_SCALER_AMPLITUDE_MOBILE
                          : c.CONTAINER_FIRST_SCALER_AMPLITUDE;
}

}  // namespace detail

namespace {

// The combiner answers the zooms' request to close it (game/core/ui_state.h).
[[maybe_unused]] const bool kAnswersCombiner = [] {
    // Registered during static initialisation, so no start-up call is needed; the constant exists
    // just to run this lambda. Whether a ring stood is dropped, as the answer returns nothing.
    ui_state::answers().close_combiner = [] { killCurrentCombiner(); };
    return true;
}();

}  // namespace

}  // namespace combiner
