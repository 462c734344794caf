/*
 * Builds the action records that a scene runs later, each around a handler that holds its own copy
 * of the arguments. Part of the work is done already at the call: options are prepared, item uses
 * reported and a scene label created, so building an action has effects even if it never runs.
 * Walks, comments and takes are combined with their options through multipleFrom, while the rest
 * come from plainAction or genExecute. The handlers ask game::platform() when they run, so they
 * see the selection, inventory and current scene of that moment.
 */
#include "game/scenekit/scene_actions.h"
#include "game/foundation/util/strings.h"

#include <cctype>
#include <cmath>

#include "game/core/event_helpers.h"
#include "game/core/function_error.h"
#include "game/core/game.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/state/var_stash.h"
#include "game/foundation/state/vars.h"
#include "game/foundation/util/content_uses.h"
#include "game/foundation/util/numbers.h"
#include "game/frontend/game_ui.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/say.h"
#include "game/scenekit/scene_helpers.h"
#include "platform/action_map.h"
#include "platform/error.h"

using platform::Table;
using platform::TablePtr;
using platform::Value;
using scene_actions::multipleFrom;
using scene_actions::plainAction;
using scene_actions::runList;
using scene_actions::soundPart;

namespace {

// The size check must come first: for a text shorter than the tail the subtraction would wrap
// around and compare would throw.
bool endsWith(const std::string& text, const std::string& tail) {
    return text.size() >= tail.size() &&
           text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

// The name of the branch to run for the selection, "" when none matches.
std::string chooseBranch(const ItemActions& actions, const std::string& selected) {
    // Without a selection only "noitem" can match; "anyitem" stands for a selected item that has
    // no branch of its own. There is no fallback to "wrongitem" here, as genItemAction tries that
    // itself after an empty result.
    if (selected.empty()) return actions.count("noitem") ? "noitem" : "";
    if (actions.count(selected)) return selected;
    return actions.count("anyitem") ? "anyitem" : "";
}

// Runs a chosen branch; one that is not a record fails now.
void runBranch(const std::string& name, const std::shared_ptr<platform::Hotspot>& branch) {
    if (!branch || !branch->handler)
        throw platform::ScriptError("genItemAction: branch \"" + name + "\" has no handler");
    // The local copy stays alive while it runs, even if the handler replaces or clears the one in
    // the record. Its result is dropped.
    std::function<bool()> run = branch->handler;
    run();
}

}  // namespace

namespace {

// The centre of the way-back colour in the space of `root`; 0,0 when no map has it.
platform::Point wayBackCentre(platform::Object& root) {
    // Searches depth first with its own stack. Children are pushed in draw order and taken from
    // the back, so the child drawn last is searched first, with all that lies under it, and the
    // first map that has the colour wins.
    std::vector<platform::Object*> open{&root};
    while (!open.empty()) {
        platform::Object* object = open.back();
        open.pop_back();
        if (auto* map = dynamic_cast<platform::ActionMap*>(object)) {
            if (const platform::ActionRegion* region = map->firstRegion("FFFF00")) {
                platform::Rect b = region->box;
                // The box is in the map's own space, so its centre goes up to the top space and
                // from there down into that of `root`. A box at x 100 with a width of 40 has its
                // centre at 120.
                return root.fromTop(map->toTop({b.x + b.w / 2, b.y + b.h / 2}));
            }
        }
        for (platform::Object* child : object->childrenInDrawOrder()) open.push_back(child);
    }
    return {0, 0};
}

// The confirmation arrow that a walk shows on a touch device in a scene with `poj_ui`:
// the walk happens only on a click on the arrow, which fades out after 2 seconds.
void showExitConfirmationArrow(platform::Scene& current, platform::Object& root,
                               const std::string& scene, double fade) {
    platform::Platform& p = game::platform();
    const char* kName = "mobile_poj_exit_confirmation_arrow";
    bool replaced = false;
    // A walk started while an earlier arrow still stands destroys that one and makes a new one,
    // whose 2 seconds begin afresh.
    if (platform::Object* old = p.tree.find(current.chapter() + "." + kName)) {
        old->destroy();
        replaced = true;
    }
    platform::Point centre = wayBackCentre(root);
    platform::Object* stripe = p.tree.find("ui.bottom_stripe_center");
    Table params{{"name", kName},
                 {"parent", Value(root.ref())},
                 {"image", "ui.gui/cursor_walk_s"},
                 {"scale_xy", 1.3},
                 {"pivot_y", "h"}};
    platform::ObjectRef arrow = ImageButton(params);
    if (!arrow) return;
    // The position is a corner, so half the width is taken off: a centre at 400 and an arrow 60
    // wide give x 330 + 40 = 370. A missing bottom stripe counts as height 0.
    arrow->setPosition(centre.x - arrow->w() / 2,
                       root.h() - (stripe ? stripe->h() : 0) - centre.y +
                           ui::mobile_poj_exit_confirmation_arrow_offset_y);
    // The glow is a child of the arrow and goes with it; its hit test is disabled so that it does
    // not take the clicks meant for the arrow.
    Table glow{
        {"parent", Value(arrow)}, {"image", "ui.gui/cursor_walk_s_add"}, {"hit_test", "disabled"}};
    if (platform::ObjectRef add = ImageBox(glow)) {
        // Half a sine period takes the alpha from 0 up to 255 and back to 0, one flash of 0.5 / 1
        // = 0.5 seconds. Key 1 holds the object to animate.
        Table pulse{{1, Value(add)},    {"func", "sine"}, {"offset", 0},
                    {"amplitude", 255}, {"speed", 1},     {"periods", 0.5}};
        attachAlphaChanger(pulse);
    }
    // Scene and fade are captured by value, as the click comes after this function has returned.
    arrow->bind("Click", [scene, fade](platform::Object&, const platform::Args&) {
        game::platform().scenes.switchTo(scene, "fade", fade);
    });
    // An arrow that replaces another skips the fade-in, so repeated clicks do not make it blink.
    if (!replaced) aniFadeIn(*arrow, 10);
    aniFadeOut(*arrow, 4, 2);
}

bool pojUi(const platform::Scene& scene) {
    return scene.hooks.poj_ui;
}

// Takes the full "chapter.scene" name. The arrow needs a current scene with a root object, the
// `poj_ui` hook and a device that is not a "pc"; if one of these is lacking, the switch happens at
// once.
void walkTo(const std::string& scene, double fade) {
    platform::Platform& p = game::platform();
    platform::Scene* current = p.scenes.current();
    platform::ObjectRef root =
        current ? current->ns().get("root_object").asObject() : platform::ObjectRef();
    if (current && root && pojUi(*current) && p.device.idiom() != "pc")
        showExitConfirmationArrow(*current, *root, scene, fade);
    else
        p.scenes.switchTo(scene, "fade", fade);
}

}  // namespace

SceneActionPtr genSwitch(const std::string& scene_name, const Value& extra) {
    // A bare name is a scene of the current chapter; a qualified one keeps its chapter, so
    // that a walk across chapters lands in the chapter it names.
    std::size_t dot = scene_name.find('.');
    // "Riverside.Dock" splits at its first dot into chapter "Riverside" and scene "Dock". The
    // switch then goes to "Riverside.Dock", the `scene_name` option is "Riverside_Dock" and the
    // label key "ui.SCENE_NAME_DOCK". For a bare name the chapter is the one current at this call,
    // not at the click.
    std::string scene = dot == std::string::npos ? scene_name : scene_name.substr(dot + 1);
    const std::string chapter = dot == std::string::npos
                                    ? game::platform().scenes.currentChapter()
                                    : scene_name.substr(0, dot);
    const std::string target = chapter + "." + scene;
    TablePtr options = scene_actions::_preProcessExtra(extra, "walk");
    // This reads the cursor before the scene's name may change it below, so swapping the two steps
    // would change which walks get this `allow_items` value.
    if (options->get("cursor").asText() == "minigame")
        options->set("allow_items", ALLOW_ITEMS_PRESERVE_SELECTION);
    options->set("scene_name", chapter + "_" + scene);
    std::string label_key = "ui.SCENE_NAME_" + upperCase(scene);
    // The label is made now, while the action is built, and only for a scene whose name has a
    // text.
    if (game::platform().texts.exists(label_key, game::platform().scenes.currentChapter()))
        ui::gameUI::createSwitchSceneLabel(scene);
    if (scene.find("Minigame") != std::string::npos) options->set("cursor", "minigame");
    // The default applies when the options give no number.
    double fade = options->get("fade_time").asNumber(DEFAULT_SWITCH_SCENE_FADE_TIME);
    auto walk = plainAction(
        [target, fade] {
            walkTo(target, fade);
            return false;
        },
        "");
    return multipleFrom({soundPart(*options), walk}, options);
}

SceneActionPtr genSay(const Value& text_key, const Value& extra) {
    // A nil key gives no action at all, so callers must be ready for a null result.
    if (text_key.isNil()) return nullptr;
    TablePtr options = scene_actions::_preProcessExtra(extra, "info");
    std::string key = text_key.toString();
    // The handler and multipleFrom share one options table, so a change made through either is
    // seen by both.
    auto comment = plainAction(
        [key, options] {
            ui::say(key, Value(options));
            return false;
        },
        "");
    return multipleFrom({comment}, options);
}

SceneActionPtr genItemAction(ItemActions actions_as_table, const std::string& cursor) {
    bool door = false;
    for (const auto& [name, branch] : actions_as_table) {
        game::platform().inventory.registerDebugItem(name);
        // The three fallback names are not items and stay out of the report.
        if (name != "noitem" && name != "anyitem" && name != "wrongitem")
            content_uses::report(content_uses::Kind::item_taken, "", name);
        // One branch for a key is enough to make the whole action a door, which changes the answer
        // to a wrong key below.
        if (endsWith(name, "_key")) door = true;
    }
    // The map is moved into the handler, so the loop over it has to be finished before this point.
    auto handler = [actions = std::move(actions_as_table), door] {
        platform::Platform& p = game::platform();
        std::string selected = p.inventory.selected();
        std::string name = chooseBranch(actions, selected);
        if (!name.empty()) {
            // The hint arrow fades only when a branch matches; a wrong item leaves it standing.
            if (platform::ObjectRef arrow = hint::getGuidedHintArrow()) aniFadeOut(*arrow, 5);
            runBranch(name, actions.at(name));
            return false;
        }
        // A click with empty hands and no "noitem" branch does nothing.
        if (selected.empty()) return false;
        // The key test comes before "wrongitem". With the branches "barn_key" and "wrongitem", a
        // selected "attic_key" gets the generic wrong key comment, while a "rope" runs
        // "wrongitem". An "anyitem" branch would have caught both earlier.
        if (door && endsWith(selected, "_key"))
            ui::say("ui.GENERIC_WRONG_KEY");
        else if (actions.count("wrongitem"))
            runBranch("wrongitem", actions.at("wrongitem"));
        else
            ui::OnUseItemFail(selected);
        return false;
    };
    // An empty cursor becomes "look", "none" becomes no cursor, and any other name is used as
    // given.
    auto action = plainAction(handler, cursor.empty() ? "look" : cursor == "none" ? "" : cursor);
    action->allow_items = ALLOW_ITEMS_TRUE;
    action->is_itemaction = true;
    return action;
}

namespace {

// Shared by the variable setters below, which differ only in the write they pass in; all of them
// get the "use" cursor.
SceneActionPtr setterAction(std::function<void()> write, const Value& rollover = {}) {
    auto action = plainAction(
        [write = std::move(write)] {
            write();
            return false;
        },
        "use");
    action->rollover = rollover;
    return action;
}

}  // namespace

// The table is copied at the call, and the write happens each time the action runs.
SceneActionPtr genSetVar(const Table& vars_values_as_table, const Value& rollover) {
    return setterAction([t = vars_values_as_table] { setVar(t); }, rollover);
}

SceneActionPtr genSetVarSilent(const Table& vars_values_as_table, const Value& rollover) {
    return setterAction([t = vars_values_as_table] { setVarSilent(t); }, rollover);
}

SceneActionPtr genSetVarValue(const std::string& var_as_string, const Value& value) {
    return setterAction([var_as_string, value] { setVarValue(var_as_string, value); });
}

SceneActionPtr genSetVarValueSilent(const std::string& var_as_string, const Value& value) {
    return setterAction([var_as_string, value] { setVarValueSilent(var_as_string, value); });
}

SceneActionPtr genIncVarValue(const std::string& var_name_as_string, const Value& value) {
    // The amount is fixed at the call but added at the run, so running the action twice adds it
    // twice.
    return setterAction([var_name_as_string, value] { incVarValue(var_name_as_string, value); });
}

SceneActionPtr genIncVarValueSilent(const std::string& var_name_as_string, const Value& value) {
    return setterAction(
        [var_name_as_string, value] { incVarValueSilent(var_name_as_string, value); });
}

namespace {

// Accepts the number 0 and the exact text "0", since a variable may hold either. Nil, an empty
// text and "0.0" do not count as zero.
bool isZero(const Value& v) {
    return (v.isNumber() && v.asNumber() == 0) || (v.isText() && v.asText() == "0");
}

}  // namespace

SceneActionPtr genTake(const std::string& item_name, const Value& extra) {
    // The item "rope" is tracked by the variable "rope_taken".
    std::string var = item_name + "_taken";
    content_uses::report(content_uses::Kind::item_given, "", item_name);
    // An item already taken when the scene is built gets no action, so the result may be null. The
    // report above comes first and so includes taken items too.
    if (!isZero(getVarValue(var))) return nullptr;
    TablePtr options = scene_actions::_preProcessExtra(extra, "use");
    auto take = plainAction(
        [item_name, var] {
            platform::Platform& p = game::platform();
            if (!p.variables.isDeclared(var))
                functionError("genTake", "Global game variable \"" + var + "\" for item \"" +
                                             item_name +
                                             "\" doesn't exist in \"vars.\" namespace.");
            p.sounds.play("ui.generic_take");
            // Asked again at the run, because an action built while the variable was 0 may run
            // more than once: the second run plays the sound but adds nothing.
            if (isZero(p.variables.get(var))) {
                p.inventory.add(item_name);
                setVarValue(var, 1);
            }
            return false;
        },
        "");
    return multipleFrom({soundPart(*options), take}, options);
}

SceneActionPtr genMultiSay(std::vector<std::string> text_keys, bool wrap) {
    if (text_keys.empty()) throw platform::ScriptError("genMultiSay: no text keys");
    return plainAction(
        [keys = std::move(text_keys), wrap] {
            // The first key also names the stored position, so two lists that start with the same
            // key share one position, and changing the first key starts the round anew.
            const std::string& entry = keys.front();
            varstash::_initializeSerializedVar(entry, 1);
            // A stored text that is not a number reads as 0, which the check below turns into
            // position 1.
            double read = std::atof(varstash::_getSerializedVar(entry).c_str());
            std::size_t count = keys.size();
            // A position out of range (a store edited by hand) starts the round again.
            std::size_t n =
                read >= 1 && read <= static_cast<double>(count) && read == std::floor(read)
                    ? static_cast<std::size_t>(read)
                    : 1;
            ui::say(keys[n - 1]);
            // `n` counts from 1 and `next` from 0, hence the 1 added when storing. With three
            // keys, position 1 gives next 1 and stores 2. Position 3 stores 1 when wrapping, and
            // otherwise stores 3 again, so the last comment repeats.
            std::size_t next = n >= count ? (wrap ? 0 : count - 1) : n;
            varstash::_setSerializedVar(entry, static_cast<double>(next + 1));
            return false;
        },
        "look");
}

// The condition is judged by the caller when the action is built and does not change afterwards. A
// false one shows no cursor and leaves the list unrun; a true one passes on the result of the
// list.
SceneActionPtr genCondition(bool condition, ActionList callbacks_as_table) {
    return plainAction(
        [condition, list = std::move(callbacks_as_table)] { return condition && runList(list); },
        condition ? "look" : "");
}

SceneActionPtr genRemoveItem(const std::string& item) {
    // Reported when the action is built; the item leaves the inventory only when it runs.
    content_uses::report(content_uses::Kind::item_taken, "", item);
    return plainAction(
        [item] {
            game::platform().inventory.remove(item);
            return false;
        },
        "look");
}

// Keeps no "_taken" variable, unlike genTake, so each run calls addItem again; a caller that wants
// the item given once has to see to that.
SceneActionPtr genAddItem(const std::string& item) {
    content_uses::report(content_uses::Kind::item_given, "", item);
    return plainAction(
        [item] {
            ui::hopaUI::addItem(item);
            return false;
        },
        "use");
}

SceneActionPtr genSelectItem(const std::string& item_name) {
    return genExecute([item_name](const Value&) -> Value {
        game::platform().inventory.select(item_name);
        return true;
    });
}

SceneActionPtr genDeselectItem() {
    return plainAction(
        [] {
            // The item stays selected for another 0.1 seconds, so whatever else handles the same
            // click still finds it.
            game::platform().scenes.delayedCall(0.1,
                                                [] { game::platform().inventory.selectNone(); });
            return false;
        },
        "look");
}

SceneActionPtr genDelayedCall(std::function<void()> cmd, double delay) {
    return genExecute([cmd = std::move(cmd), delay](const Value&) -> Value {
        // The command is copied into each delayed call, so the action can run again while an
        // earlier call waits. A call still due when the scene changes is dropped with its scene.
        game::platform().scenes.delayedCall(delay, cmd);
        return Value();
    });
}

SceneActionPtr genLockScene() {
    return plainAction(
        [] {
            // Nothing here releases the lock again: a list that uses this needs genUnlockScene or
            // another unlock later on.
            game::platform().scenes.lock();
            return false;
        },
        "");
}

SceneActionPtr genDialog(const std::string& dialog_name, const std::string& cursor,
                         const platform::Value& rollover) {
    // An empty cursor becomes "talk"; unlike in genItemAction, "none" has no special meaning here
    // and is passed on as it is.
    SceneActionPtr action = plainAction(
        [dialog_name] {
            game::platform().dialogues.start(dialog_name);
            return false;
        },
        cursor.empty() ? "talk" : cursor);
    action->rollover = rollover;
    return action;
}

SceneActionPtr genUnlockScene() {
    return plainAction(
        [] {
            game::platform().scenes.unlock();
            return false;
        },
        "");
}

SceneActionPtr genSafeLock(double sec) {
    // The length is fixed when the action is built, while the lock is requested at each run.
    return plainAction(
        [sec] {
            event::safeLock(sec);
            return false;
        },
        "");
}
