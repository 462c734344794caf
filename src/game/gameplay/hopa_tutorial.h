#pragma once
// The tutorial `hopaTutorial`: a flow of steps that guides a new player's first scenes. A
// run polls its flow about ten times a second; the first step whose conditions hold shows
// itself (a click blocker with an arrow and a hovering message, or a box) and becomes the
// active step until its end condition holds. While a step is active the tutorial is modal:
// the pause menu stays shut and Esc does nothing. A run stops at every scene change; the
// scene runtime starts a new one on the next scene while the tutorial is enabled and not
// complete. The flows' steps are hopa_tutorial_flow.cpp; the click blocker and the arrow
// are hopa_tutorial_blocker.cpp; the spotlight is tutorial_focus.h.
//
// Decisions:
// - A step that "returns nothing" is a step whose result is empty (std::nullopt).
// - The rectangle of an interface object is its own box in interface-root coordinates (its
//   scale included); a plain rectangle is transformed from its parent's coordinates.
// - An action-map colour's rectangle is the colour's bounds in the map's own units,
//   transformed by the map itself into interface-root coordinates: the map's position and
//   scale both count, so a map that does not stand at its parent's origin is found right.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/core/event_manager.h"
#include "game/runtime/game_helpers.h"
#include "platform/geometry.h"
#include "platform/object_ref.h"
#include "platform/value.h"

namespace hopaTutorial {

// --- Step results ---
inline constexpr int STEP_ACTIVATED = 1;
inline constexpr int STEP_NOT_RELEVANT = 0;

// One step of a flow: called at each poll while no step is active and the scene is
// interactable; it builds its display, sets stepEndCondition and answers STEP_ACTIVATED
// when its conditions hold, else answers STEP_NOT_RELEVANT and changes nothing.
using TutorialStep = std::function<std::optional<int>()>;
using TutorialFlow = std::vector<TutorialStep>;

// --- Drawing order among the interface root's children (the spotlight: 598) ---
inline constexpr int kBlockerZOrder = 700;
inline constexpr int kMessageZOrder = 701;
inline constexpr double kPollPeriod = 0.1;  // seconds between polls
inline constexpr const char* kMessageLayout = "dialogs/tutorialStepMessage.layout";

// One run of a flow.
class HopaTutorial : public std::enable_shared_from_this<HopaTutorial> {
public:
    HopaTutorial() = default;
    // Raises "this HopaTutorial instance has already started", "another HopaTutorial
    // instance is already running" or "tutorial_flow is nil" (an empty flow), in that order.
    void run(TutorialFlow tutorial_flow);

    bool is_valid = true;       // until the run is stopped
    bool started = false;       // run() was called
    int active_step_index = 0;  // 0: none; else the active step's place, from 1
    TutorialFlow tutorial_flow;
    event::EventPtr updateEvent;            // the poll
    event::EventPtr addSceneChangingEvent;  // stops the run at a scene change
};

// The active run's rectangle of its step's target, in interface-root coordinates.
struct TargetRect {
    double x = 0, y = 0, w = 0, h = 0;
    double center_x = 0, center_y = 0;
};
struct ClickBlockerResult {
    platform::ObjectRef blocker;  // the blocker container: a step hangs its arrow on it
    TargetRect target;
};

// Module state (held by the Game).
struct State {
    std::shared_ptr<HopaTutorial> active;  // the active run, if any
    std::function<bool()> stepEndCondition;
    std::function<void()> stepEndCallback;
    platform::ObjectRef popup;  // the hovering message's window
    game::LayoutGetter popup_getter;
    platform::ObjectRef blocker;  // the click blocker container
    int starts = 0;               // runs started through run(flow name)
    std::string step_list{};      // the flow name of the last of them
};
// The tutorial of the running game.
State& state();

// --- Runs ---
// The flow name for a UI idiom: "hopaTutorialFlowMobile" on "mobile",
// "hopaTutorialFlowTablet" on "tablet", "hopaTutorialFlow" on every other.
std::string stepListFor(const std::string& idiom);
// The flow of that name (hopa_tutorial_flow.cpp); ScriptError for an unknown name.
TutorialFlow flow(const std::string& name);
// Runs a new HopaTutorial on the named flow.
void run(const std::string& step_list);
// A run is active, has started and is valid.
bool isRunning();
// Running, with a step active.
bool isModal();
// Stops the active run: its events, blocker, spotlight and message go, and an active step
// ends without its end callback. Raises "HopaTutorial is not running" when none runs.
void forceStop();
// forceStop(), then `tutorial_complete` becomes 1.
void completeTutorial();

// --- The hovering step message ---
// Shows the input variant of the key in the message layout on the interface root, "center"d
// or at a point {x, y} of the current scene's root object (a table), fading in; the one
// shown before fades out. Gives the window and the getter of its objects.
game::LayoutFile popupMessage(const std::string& text_key, const platform::Value& position);
// Fades the message out and destroys it after a second; forgotten at once.
void destroyActivePopupMessage();

// --- The click blocker (hopa_tutorial_blocker.cpp) ---
inline constexpr double CLICK_BLOCKER_PADDING = 0;
// Four boxes around the target leave only the target clickable. The target is an object
// (with a spotlight), a table {x, y, w, h, parent}, "0x" and an action-map colour, the full
// name of an interface object, or a function answering an object. Raises
// "setClickBlocker: target parent not specified, can't tranform coordinates." for a table
// without a parent; functionError "unknown target type" for anything else, and for a name,
// colour or getter that finds nothing.
ClickBlockerResult setClickBlocker(const platform::Value& target);
bool isClickBlockerActive();
// Destroys the blocker with what hangs on it, and the spotlight.
void destroyClickBlocker();
// The rectangle of an object, or of a table {x, y, w, h, parent}, in interface-root
// coordinates (see Decisions).
platform::Rect getTransformedRect(const platform::Value& target);

// --- The tutorial arrow ---
inline constexpr const char* CARDINAL_DIRECTIONS[] = {"se", "sw", "s", "ne", "nw", "e", "w", "n"};
// A bobbing, glowing hint arrow "ui.hintarrows/<hint_arrow_image>" whose tip lies on the
// point (in the parent's coordinates); an arrow of no known direction stands still,
// centred on the point.
class TutorialArrow {
public:
    TutorialArrow(platform::Point point, const std::string& hint_arrow_image,
                  platform::Object& parent);
    // Raises "TutorialArrow is not valid" for an arrow destroyed already.
    void destroy();

    bool is_valid = true;
    platform::ObjectRef containerArrow;
    platform::ObjectRef imageArrow;
    platform::ObjectRef imageArrowAdd;
};

}  // namespace hopaTutorial
