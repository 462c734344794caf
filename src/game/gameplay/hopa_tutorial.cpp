/*
 * Runs a tutorial as a list of steps polled by a periodic event. Each poll ends the active step
 * once its end condition holds, then looks through the flow from the start for a step that
 * activates. State holds the one running instance, the current step's end condition and callback,
 * and the single message window. A step must set its end condition while it activates. A run ends
 * through forceStop, which a scene change, the menu and completeTutorial all reach.
 */
#include "game/gameplay/hopa_tutorial.h"

#include <utility>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/animator_control.h"
#include "game/foundation/objects/centring.h"
#include "game/foundation/objects/delayed_destroy.h"
#include "game/foundation/util/text_keys.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/msgbox_util.h"
#include "platform/error.h"

namespace hopaTutorial {

namespace {

using platform::ScriptError;

// The step's end: the blocker and the message go, then its end callback runs once.
void endActiveStep(HopaTutorial& run) {
    State& s = state();
    // Cleared before the callback runs, so that isModal is already false inside it.
    run.active_step_index = 0;
    destroyClickBlocker();
    destroyActivePopupMessage();
    // Moved out and the fields emptied before the call, so that whatever the callback stores in
    // State is not wiped afterwards.
    std::function<void()> callback = std::move(s.stepEndCallback);
    s.stepEndCondition = nullptr;
    s.stepEndCallback = nullptr;
    if (callback) callback();
}

// Scans the flow from its first step; the first that activates becomes the active step.
void activateFirstRelevantStep(HopaTutorial& run) {
    // The scan restarts at the first step each time, so a finished step must answer something
    // other than STEP_ACTIVATED or it would start again.
    for (std::size_t i = 0; i < run.tutorial_flow.size(); ++i) {
        const std::string number = std::to_string(i + 1);
        const std::optional<int> status = run.tutorial_flow[i]();
        if (!status)
            throw ScriptError("hopaTutorial: step status return value is nil for step #" + number);
        if (*status != STEP_ACTIVATED) continue;
        // Counted from one, because 0 means that no step is active.
        run.active_step_index = static_cast<int>(i + 1);
        // Without an end condition nextStep could never finish the step, and the flow would stay
        // on it.
        if (!state().stepEndCondition)
            throw ScriptError("hopaTutorial.stepEndCondition not defined in step #" + number);
        return;
    }
}

// One poll: the end test of the active step runs also while the scene is locked or in a
// transition; a new step is sought only on an interactable scene.
void nextStep(const std::shared_ptr<HopaTutorial>& run) {
    if (!run->is_valid) return;
    const std::string& chapter = game::platform().scenes.currentChapter();
    if (chapter.empty() || chapter == "menu") return forceStop();
    State& s = state();
    if (run->active_step_index != 0 && s.stepEndCondition && s.stepEndCondition())
        endActiveStep(*run);
    // Tested again because the end callback may have stopped the tutorial.
    if (!run->is_valid || run->active_step_index != 0) return;
    if (!ui::gameUI::isSceneInteractable()) return;
    activateFirstRelevantStep(*run);
}

void destroyEvent(event::EventPtr& record) {
    // The event may already have ended by itself, as the single-execution one does. The field is
    // passed by reference and emptied either way.
    if (record && event::exists(record)) event::destroy(record);
    record = nullptr;
}

}  // namespace

void HopaTutorial::run(TutorialFlow flow) {
    // An instance serves for one run: started is never set back, not even by forceStop.
    if (started) throw ScriptError("this HopaTutorial instance has already started");
    if (isRunning()) throw ScriptError("another HopaTutorial instance is already running");
    if (flow.empty()) throw ScriptError("tutorial_flow is nil");
    // Needs an instance owned by a shared pointer, as the free run function creates it.
    std::shared_ptr<HopaTutorial> self = shared_from_this();
    state().active = self;
    tutorial_flow = std::move(flow);
    started = true;

    // System events: they outlive resets and run on while the platform is paused (the map,
    // the journal and the pause menu pause it).
    std::weak_ptr<HopaTutorial> weak = self;
    updateEvent = event::genPeriodicEvent({.f =
                                               [weak](event::Params&) {
                                                   if (auto run = weak.lock()) nextStep(run);
                                               },
                                           .period = kPollPeriod});
    updateEvent->type = event::EventType::system;
    updateEvent->pausable = false;
    event::addUpdateEvent(updateEvent);

    addSceneChangingEvent = std::make_shared<event::EventRecord>();
    addSceneChangingEvent->type = event::EventType::system;
    addSceneChangingEvent->f = [](event::Params&) {
        if (isRunning()) forceStop();
    };
    // One scene change is enough, since it ends the run.
    addSceneChangingEvent->kill_condition = event::singleExecution;
    event::addSceneChangingEvent(addSceneChangingEvent);
}

std::string stepListFor(const std::string& idiom) {
    if (idiom == "mobile") return "hopaTutorialFlowMobile";
    if (idiom == "tablet") return "hopaTutorialFlowTablet";
    return "hopaTutorialFlow";
}

void run(const std::string& step_list) {
    // Throws when a run is already active or the flow is empty, so the count and the name below
    // record only runs that started.
    std::make_shared<HopaTutorial>()->run(flow(step_list));
    State& s = state();
    ++s.starts;
    s.step_list = step_list;
}

bool isRunning() {
    const std::shared_ptr<HopaTutorial>& run = state().active;
    return run && run->started && run->is_valid;
}

bool isModal() {
    // isRunning comes first because active may be null.
    return isRunning() && state().active->active_step_index != 0;
}

void forceStop() {
    // Callers that cannot be sure of a run must ask isRunning first, as the scene change event
    // does.
    if (!isRunning()) throw ScriptError("HopaTutorial is not running");
    State& s = state();
    // The local pointer keeps the instance alive after State has let go of it, while its events
    // are still being destroyed.
    std::shared_ptr<HopaTutorial> run = std::move(s.active);
    s.active = nullptr;
    run->is_valid = false;
    run->active_step_index = 0;
    s.stepEndCondition = nullptr;
    // Dropped without being called, unlike in endActiveStep: a stopped step does not count as
    // finished.
    s.stepEndCallback = nullptr;
    destroyEvent(run->updateEvent);
    destroyEvent(run->addSceneChangingEvent);
    destroyClickBlocker();
    destroyActivePopupMessage();
}

void completeTutorial() {
    // Throws when nothing runs, and the variable is then left unset.
    forceStop();
    game::platform().variables.set("tutorial_complete", 1);
}

game::LayoutFile popupMessage(const std::string& text_key, const platform::Value& position) {
    const std::string key = getInputSpecificTextKey(text_key);
    // Only one message stands at a time; the old one fades out while the new one is set up.
    destroyActivePopupMessage();
    platform::Platform& p = game::platform();
    platform::Object& root = p.tree.root();
    game::LayoutFile layout = ui::msgboxUtil::attachLayoutFile(&root, kMessageLayout);
    if (!layout.container)
        throw ScriptError(std::string("hopaTutorial: the message layout ") + kMessageLayout +
                          " did not attach");
    platform::Object& window = *layout.container;
    // Starts invisible, so that the window does not flash at its unplaced position before the
    // fade-in.
    window.setAlpha(0);
    window.set("z_order", kMessageZOrder);
    layout.get("label_text", false)->set("text_key", key);
    if (position.isText("center")) {
        util::centerObject(window);
    } else {
        const platform::TablePtr& point = position.asTable();
        if (!point) throw ScriptError("hopaTutorial: a message position is \"center\" or {x, y}");
        // The coordinates are in the frame of the scene's own root object when it has one, else of
        // the tree's scene root, and are mapped to the interface root, where the window hangs.
        platform::Object* scene_root = &p.tree.sceneRoot();
        if (platform::Scene* scene = p.scenes.current())
            if (platform::ObjectRef own = scene->ns().get("root_object").asObject())
                scene_root = own.get();
        const platform::Point at = scene_root->transformPoint(
            {point->get("x").asNumber(), point->get("y").asNumber()}, root);
        window.setPosition(at.x, at.y);
    }
    aniFadeIn(window, 4);
    State& s = state();
    s.popup = layout.container;
    s.popup_getter = layout.get;
    return layout;
}

void destroyActivePopupMessage() {
    State& s = state();
    // State lets go of the window first, so a new message can take its place while this one is
    // still fading.
    platform::ObjectRef window = std::move(s.popup);
    s.popup = {};
    s.popup_getter = nullptr;
    if (!window) return;
    // The fading window takes no more pointer input during the time it has left.
    window->set("hit_test", "disabled_recursive");
    destroyObjectAnimators(*window);  // a fade-in still under way
    aniFadeOut(*window, 4);
    delayedDestroy(*window, 1);
}

State& state() {
    return game::current().state<State>();
}

namespace {

// The tutorial answers the lower floors' questions about it (game/core/ui_state.h).
[[maybe_unused]] const bool kAnswersTutorial = [] {
    ui_state::Answers& a = ui_state::answers();
    a.tutorial_modal = [] { return isModal(); };
    // Passes on the throw of forceStop when no tutorial runs.
    a.stop_tutorial = [] { forceStop(); };
    return true;
}();

}  // namespace

}  // namespace hopaTutorial
