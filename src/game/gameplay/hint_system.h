#pragma once
// The hint system `hint`: it answers one press of the inventory bar's hint button. First
// the scene's hidden-object beacon (`force_ho_hint`), else a random visible hidden object
// (those on top in an open zoom first), each with a sparkle trail from the hint bar; only
// when no hidden object is visible, a guided hint from the chapter's content
// (hint_guided.h). A guided hint that only showed a walk arrow keeps the charge and turns
// auto-guide on: after each scene change the hint runs again by itself, so the route is
// shown scene by scene until the objective is reached.
//
// Files: hint_system.cpp (the press, the dispatcher, auto-guide, cheat profiles),
// hint_trail.cpp (the hidden-object hint, the sparkle trail, the pan of tall scenes),
// hint_guided.cpp and hint_route.cpp (guided hints), hint_pointers.cpp (sparkle shot and
// item-use arrow), hint_content.cpp (the chapters' content).
//
// Decisions:
// - An error raised by a chapter's hint content during a hint (a test, an arrow, a lookup)
//   is a content error: outside developer mode (the setting `developer_mode` 1) it is
//   logged with its text and the hint shows nothing ("ui.GENERIC_NO_HINTS_AVAILABLE"), so
//   one broken step does not end the game's frame; in developer mode it is raised.
// - The hidden-object hint brings a zoomed-in scene view onto the object before the trail;
//   a view at its whole scene needs no move and the trail starts at once.
// - The cheat profiles are the setting `chtr_profile` and the names the build gives in
//   CHEAT_PROFILE_NAMES (a CMake option, comma-separated, empty by default).

#include <optional>
#include <string>
#include <vector>

#include "game/gameplay/hint_guided.h"
#include "platform/object.h"
#include "platform/object_ref.h"

namespace hint {

// A target of the sparkle trail that is a point rather than an object: (x, y) in the frame
// of `parent`.
struct PointTarget {
    double x = 0, y = 0;
    platform::ObjectRef parent;
};

// Where a trail starts and what it leaves alone.
struct TrailExtra {
    std::optional<double> force_source_x{}, force_source_y{};  // interface root frame
    bool ui_destination = false;  // the target lies in the interface: no pan, no zoom lock
};

// The answer of a hint: nothing shown, a hidden object (or beacon), or a guided code.
struct HintResult {
    enum class Status { none, shown, guided };
    Status status = Status::none;
    int code = 0;  // the guided result code
};

// What the last hint press pointed at, kept as the pointer was decided: the arrows and
// trails themselves animate and fly, so a test reads where they aim here.
struct Pointed {
    enum class Kind { none, hidden_object, sparkles, walk_arrow, item_arrow };
    Kind kind = Kind::none;
    int serial = 0;                // counts the answers recorded, the no-hint answer too
    bool no_hint = false;          // the press found nothing to show and said so
    std::string colour{};          // the hotspot colour aimed at; "" for a point or the way back
    std::string item{};            // sparkles: the bar slot they start from; item arrow: its item
    std::string zoom{};            // the open zoom's image the pointer lies in; "" on the scene
    std::string direction{};       // arrows
    bool back = false;             // a walk arrow on the way-back strip
    platform::ObjectRef object{};  // the hidden object
    PointTarget point{};           // where it aims, in the frame of point.parent
};

// Module state (held by the Game).
struct State {
    bool auto_guide = false;
    std::vector<platform::ObjectRef> hidden_objects;               // qualified at the last showHint
    platform::ObjectRef trail_system, trail_space, trail_emitter;  // the trail in flight
    platform::ObjectRef hit_burst;
    std::vector<platform::ObjectRef> spent_trails;  // ended trails, released by the next one
    platform::ObjectRef guided_arrow;               // "gh_arrow_obj"
    platform::ObjectRef item_arrow;
    Pointed pointed;
};
// Records a pointer of the current press (see Pointed).
void recordPointed(Pointed pointed);
// The hint system of the running game.
State& state();

// --- Start-up ---
// Registers the hint system with the module manager as "hopaHintSystem"; it has none of
// the module hooks, so it takes part in no broadcast.
void init();
// A module of its own, "hint_modul", whose update runs updateHint every frame. Nothing in the
// game registers it: the bar's charge fills its own progress bar.
void registerHintModule();
// While the game runs and an object "ui.gameui/hint_fill" stands, the fill follows the
// charge: its vertical scale is the part of the charge filled, from 0 to 1.
void updateHint(double time_delta);

// --- The press ---
// Nothing during a dialogue ("ui.unavailable"); else switches auto-guide off and runs
// showHint; a hint shown counts in `hints_count` and raises onHintExecuted.
std::optional<HintResult> OnHintButton();
// The dispatcher (see the top); refuses while the scene is locked, or in a transition
// unless auto-guiding.
HintResult showHint();

// --- Auto-guide ---
// Runs showHint again while auto-guiding (the scene runtime calls it after scene changes).
void autoShowGuidedHint();
void stopAutoShowGuidedHint();
bool isAutoGuidingCheck();

// --- Trails ---
// The hidden-object hint on an object of the scene: closes a zoom it lies behind, brings a
// zoomed-in view onto it and flies the trail there.
platform::ObjectRef showHiddenObjectHint(const platform::ObjectRef& object);
void showHintAnimation(const platform::ObjectRef& target, const TrailExtra& extra = {});
void showHintAnimation(const PointTarget& target, const TrailExtra& extra = {});
// Switches the trail in flight off and fades the last burst.
void cancelHintAnimation();
// What a pan is asked for: a point target (its y in the layout's frame plus the layout
// container's y), a hidden object (mapped into the layout container's frame) or any other
// rectangle (mapped into the interface root's frame).
enum class PanTarget { point, hidden_object, other };
// On a tall scene, pans it when the rectangle (x, y, w, h in the frame of `parent`) lies
// under the inventory bar or above the view; true when a pan started.
bool panTallSceneIfNeeded(double x, double y, double w, double h, const platform::Object& parent,
                          PanTarget kind);

// --- Cheat profiles ---
// The names the build gives (CHEAT_PROFILE_NAMES), in order.
const std::vector<std::string>& cheatProfileNames();
// The active profile is named by the setting `chtr_profile` or the build's names.
bool isCheatProfile();

}  // namespace hint
