/*
 * Turns one press of the hint button into at most one kind of answer. OnHintButton switches
 * auto-guide off and calls showHint, which gathers the qualifying hidden objects, tries a beacon
 * or one of them, and otherwise runs the guided step, whose code decides whether auto-guide stays
 * on. The calls share the State behind state(): auto_guide survives from one scene to the next,
 * hidden_objects is rebuilt by each showHint that passes the lock and transition checks, and
 * pointed keeps the last decision. A static initialiser at the end hands cancel, stop and arrow
 * lookups to ui_state.
 */
#include "game/gameplay/hint_system.h"

#include <algorithm>
#include <exception>
#include <memory>
#include <string_view>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/core/module_manager.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/state/vars.h"
#include "game/foundation/util/dev_log.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/hint_guided.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "platform/error.h"
#include "platform/hidden_object.h"

namespace hint {

namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Value;

constexpr const char* kNoHints = "ui.GENERIC_NO_HINTS_AVAILABLE";

// The names the build gives, comma-separated (the CMake option CHEAT_PROFILE_NAMES).
constexpr std::string_view kBuildCheatNames = HOPA_CHEAT_PROFILE_NAMES;

void raiseEventList(const char* name, const Value& params) {
    listener::call(listener::eventLists().find(name), params);
}

bool developerMode() {
    return game::platform().settings.get("developer_mode") == Value(1);
}

// A hidden object that a hint may point at: drawn, taking the pointer, its parent shown.
bool qualifies(const Object& object) {
    // Both disabled modes are ruled out, the plain one and the recursive one. An object without a
    // parent passes the last test.
    const platform::HitTest hit = object.hitTest();
    return object.kind() == "HiddenObject" && object.derivedAlpha() > 0 &&
           hit != platform::HitTest::Disabled && hit != platform::HitTest::DisabledRecursive &&
           object.visible() && (!object.parent() || object.parent()->visible());
}

// Children are visited even when their parent does not qualify, so a hidden object nested in plain
// scenery is still found. The object passed in is not tested itself, and results are appended, so
// the caller clears the list first.
void collectHiddenObjects(const Object& parent, std::vector<ObjectRef>& into) {
    for (const std::shared_ptr<Object>& child : parent.children()) {
        if (qualifies(*child)) into.push_back(child->ref());
        collectHiddenObjects(*child, into);
    }
}

// A hidden object on a zoom's picture ("<chapter>.zoom_..." or ".minizoom_...") that is the
// topmost object at its corner.
bool onTopInZoom(Object& object, const std::string& chapter) {
    const Object* parent = object.parent();
    if (!parent) return false;
    const std::string image = parent->text("image");
    // With chapter "ch1" the parent image "ch1.zoom_desk" passes and "ch1.desk" does not.
    if (!image.starts_with(chapter + ".zoom_") && !image.starts_with(chapter + ".minizoom_"))
        return false;
    platform::Scene* scene = game::platform().scenes.current();
    ObjectRef root = scene ? scene->ns().get("root_object").asObject() : ObjectRef();
    if (!root) return false;
    // The point (1, 1) lies just inside the object's own corner. The scene root is asked what it
    // hits there, and the addresses are compared, so anything that covers the corner rules the
    // object out.
    const platform::Point corner = object.toTop({1, 1});
    return root->hitTestAt(corner) == &object;
}

// The list must not be empty, because the draw below needs a range of at least one;
// hiddenObjectHint returns before the call when nothing was collected.
ObjectRef pickHiddenObject(std::vector<ObjectRef>& candidates) {
    const std::string chapter = game::platform().scenes.currentChapter();
    std::vector<ObjectRef> on_top;
    for (const ObjectRef& object : candidates)
        if (onTopInZoom(*object, chapter)) on_top.push_back(object);
    std::vector<ObjectRef>& from = on_top.empty() ? candidates : on_top;
    // The draw is one-based: three candidates give 1 to 3, which become the indices 0 to 2.
    const int index = static_cast<int>(
        game::platform().random.integer(1, static_cast<std::int64_t>(from.size())));
    return from[static_cast<std::size_t>(index - 1)];
}

void fadeInventoryUseFader() {
    platform::Platform& p = game::platform();
    Object* fader = p.tree.find("ui.inv_use_item_fader");
    if (!fader) return;
    sinFader(*fader, 0, 4);
    event::animationDestructor(fader->ref());
}

// The guided code of a test's answer; a scene name outside map query mode is content that
// answered wrongly.
int guidedCode(const GuidedResult& result) {
    // Only a number can drive the dispatcher. The throw below lands in the catch of runGuidedHint,
    // so a wrong kind of answer is handled like any other content error.
    if (const int* code = std::get_if<int>(&result.answer)) return *code;
    const std::string who = result.name.empty() ? "(unnamed GH function)" : result.name;
    throw platform::ScriptError(
        "Error in " + who +
        ": expected a number but got a string.\nPlease note: if you used a "
        "hint.showQuestArrow then you need to return a HINT_NO_DISCHARGE manually.");
}

// The guided step of the dispatcher: its code, or 0 after a content error outside
// developer mode.
int runGuidedHint() {
    try {
        return guidedCode(showGuidedHint());
    } catch (const std::exception& error) {
        // The bare throw passes the same exception on with its type intact. Otherwise
        // HINT_TASK_DEFAULT sends showHint down its path for no hint.
        if (developerMode()) throw;
        game::platform().log.error(std::string("Hint content error: ") + error.what());
        return HINT_TASK_DEFAULT;
    }
}

// An open combiner still misses an item the player holds: the pointers must show where it
// goes even on an auto-guided run.
bool combinerAwaitsHeldItem() {
    if (!combiner::isCombinerOpened()) return false;
    const platform::Inventory& inventory = game::platform().inventory;
    return std::ranges::any_of(
        combiner::getCurrentCombinerMissingItems(),
        [&inventory](const std::string& item) { return inventory.has(item); });
}

HintResult hiddenObjectHint(State& s) {
    platform::Platform& p = game::platform();
    platform::Scene* scene = p.scenes.current();
    // The beacon wins over the collected objects and is shown even on an auto-guided run.
    const ObjectRef beacon = scene ? scene->hooks.force_ho_hint : ObjectRef();
    if (beacon) {
        p.log.info(
            "Found hidden object beacon, forcing hidden object hint at specified coordinates.");
        showHiddenObjectHint(beacon);
        recordPointed({.kind = Pointed::Kind::hidden_object, .object = beacon});
        s.auto_guide = false;
        return {HintResult::Status::shown, 0};
    }
    // An empty result has the status none, which tells showHint to go on to the guided step.
    if (s.hidden_objects.empty()) return {};
    p.log.info("Found hidden objects, showing hidden object hint");
    // On an auto-guided run the objects only end the guiding: no trail flies, yet the result is
    // shown, so the guided step is skipped too. The player has to press again to be pointed at
    // one.
    if (!s.auto_guide) {
        const ObjectRef picked = pickHiddenObject(s.hidden_objects);
        showHiddenObjectHint(picked);
        recordPointed({.kind = Pointed::Kind::hidden_object, .object = picked});
    }
    s.auto_guide = false;
    return {HintResult::Status::shown, 0};
}

}  // namespace

State& state() {
    return game::current().state<State>();
}

void recordPointed(Pointed pointed) {
    Pointed& last = state().pointed;
    // Read from the old record before it is overwritten; a serial set by the caller is ignored.
    // Two equal pointers in a row can therefore still be told apart by their numbers, the first
    // being 1.
    pointed.serial = last.serial + 1;
    last = std::move(pointed);
}

void init() {
    auto module = std::make_shared<mmng::ModuleRecord>();
    module->name = "hopaHintSystem";
    mmng::register_(std::move(module));
}

void registerHintModule() {
    auto module = std::make_shared<mmng::ModuleRecord>();
    module->name = "hint_modul";
    module->update = updateHint;
    mmng::register_(std::move(module));
}

void updateHint(double) {
    platform::Platform& p = game::platform();
    if (p.scenes.isPaused()) return;
    platform::Object* fill = p.tree.find("ui.gameui/hint_fill");
    if (!fill) return;
    const double filled =
        ui::hopaUI::hintCharge().hint_fill_timer / ui::hopaUI::getHintFillDuration();
    // A timer of 15 with a duration of 60 gives 0.25; a timer beyond the duration holds the bar at
    // 1. The horizontal scale is passed through unchanged.
    fill->setScale(fill->scaleX(), std::clamp(filled, 0.0, 1.0));
}

std::optional<HintResult> OnHintButton() {
    platform::Platform& p = game::platform();
    if (dlg::isActive()) {
        p.sounds.play("ui.unavailable");
        p.log.info("OnHintButton call ignored, dialogue is currently active.");
        // No value means the press was ignored, while a result with the status none means a hint
        // was sought and not shown.
        return std::nullopt;
    }
    // Raised before the outcome is known, so listeners hear of a press that finds nothing;
    // onHintExecuted below is raised only for a hint that was shown.
    raiseEventList("usedHint", Value(std::make_shared<platform::Table>()));
    // Must come before showHint, which with auto-guide on would accept a running transition and
    // would not point at a hidden object.
    state().auto_guide = false;
    const HintResult result = showHint();
    if (result.status == HintResult::Status::none) {
        p.sounds.play("ui.unavailable");
        return result;
    }
    incVarValueSilent("hints_count", 1);
    auto params = std::make_shared<platform::Table>();
    // The status is the text "guided" for a guided hint and the boolean true for a hidden object;
    // the code is added only in the guided case.
    params->set("status",
                result.status == HintResult::Status::guided ? Value("guided") : Value(true));
    if (result.status == HintResult::Status::guided)
        params->set("guided_discharge_status", result.code);
    raiseEventList("onHintExecuted", Value(params));
    return result;
}

HintResult showHint() {
    platform::Platform& p = game::platform();
    State& s = state();
    if (p.scenes.isLocked()) {
        p.log.info("Unable to show hint, scene is locked.");
        return {};
    }
    // An auto-guided call may run during a transition, but the lock above stops it as well.
    if (p.scenes.inTransition() && !s.auto_guide) {
        p.log.info("Unable to show hint, scene is transitioning.");
        return {};
    }
    // A zoom name that has outlived its zoom is dropped before a pointer is chosen.
    if (!zoom_scene::isZoomActive() && !zoom_scene::activeZoomScene().empty())
        zoom_scene::clearActiveZoomScene();
    p.log.info("Showing Hint");
    fadeInventoryUseFader();

    s.hidden_objects.clear();
    platform::Scene* scene = p.scenes.current();
    ObjectRef parent_root = scene ? scene->ns().get("parent_root_object").asObject() : ObjectRef();
    // The scene's own parent root is searched when it has one, else the scene root of the tree.
    collectHiddenObjects(parent_root ? *parent_root : p.tree.sceneRoot(), s.hidden_objects);
    if (HintResult shown = hiddenObjectHint(s); shown.status != HintResult::Status::none)
        return shown;

    if (combinerAwaitsHeldItem()) s.auto_guide = false;
    const int code = runGuidedHint();
    // Codes from -1 to 1 pass silently. A code such as 2 is logged but still treated below as a
    // guided hint.
    if (std::abs(code) > 1)
        p.log.warning("got " + std::to_string(code) + " in show hint, unexpected value");
    if (code != HINT_TASK_DEFAULT) {
        devLog("Showing guided hint");
        // A discharge ends the guiding; every other code that gets here turns it on, so
        // autoShowGuidedHint repeats the hint later.
        s.auto_guide = code != HINT_TASK_DISCHARGE;
        return {HintResult::Status::guided, code};
    }
    devLog("No hints available!");
    ui::say(kNoHints);
    recordPointed({.no_hint = true});
    return {};
}

void autoShowGuidedHint() {
    // The result is dropped: a repeated hint is neither counted in hints_count nor announced
    // through onHintExecuted.
    if (state().auto_guide) showHint();
}

void stopAutoShowGuidedHint() {
    state().auto_guide = false;
}

bool isAutoGuidingCheck() {
    return state().auto_guide;
}

// The build's list, split once: the charge asks for it every frame.
const std::vector<std::string>& cheatProfileNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> names;
        std::string_view rest = kBuildCheatNames;
        // The list "a,,b" gives "a" and "b": empty pieces are skipped, but spaces around a name
        // are kept. Without a further comma the substring runs to the end and the loop stops.
        while (!rest.empty()) {
            const std::size_t comma = rest.find(',');
            const std::string_view name = rest.substr(0, comma);
            if (!name.empty()) names.emplace_back(name);
            if (comma == std::string_view::npos) break;
            rest.remove_prefix(comma + 1);
        }
        return names;
    }();
    return names;
}

bool isCheatProfile() {
    platform::Platform& p = game::platform();
    const std::string profile = p.profiles.currentName();
    // Leaving here keeps an empty profile name from matching an empty setting.
    if (profile.empty()) return false;
    const Value setting = p.settings.get("chtr_profile");
    if (!setting.isNil() && setting.toString() == profile) return true;
    for (const std::string& name : cheatProfileNames())
        if (name == profile) return true;
    return false;
}

namespace {

// Hints answer the lower floors' requests (game/core/ui_state.h).
[[maybe_unused]] const bool kAnswersHints = [] {
    // The lambdas look up the state only when they are called, so they can be stored during static
    // initialisation, before a Game exists.
    ui_state::Answers& a = ui_state::answers();
    a.cancel_hint_animation = [] { cancelHintAnimation(); };
    a.stop_auto_guided_hint = [] { stopAutoShowGuidedHint(); };
    a.guided_hint_arrow = [] { return getGuidedHintArrow(); };
    a.guided_hint_item_arrow = [] { return getGuidedHintItemArrow(); };
    return true;
}();

}  // namespace

}  // namespace hint
