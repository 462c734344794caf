#pragma once
// Scenes by full name, switches with their transition, deferred resets, the scene lock,
// pause and the two kinds of delayed call.
//
// A switch asked for with switchTo() starts at the next step: "transition began" at once;
// with "fade" the old scene fades out for half the seconds, then changing, activating,
// the entry point, activated and changed run, the new scene fades in for the other half
// and "transition ended" follows. With "none" (or 0 seconds) all of it runs in that one
// step. While a transition runs the scene is in transition; a second switch asked for
// then waits and starts once the first has ended.
//
// Resets are deferred: one asked for while the platform runs a game call (an entry point,
// a click handler, a delayed call, a frame) happens once that outermost call returns,
// built from the state at that moment; one asked for outside any call happens at once.
// A build that asks for another reset gets it after it returns (at most 64 in a row; then
// the chain is cut and logged as an error).
//
// Delayed calls run at the start of a step, in due order and, for one due time, in the
// order scheduled; one scheduled during a step runs at a later step, never in the same
// one. Scene calls die at a scene change (not at a reset) and wait while paused; program
// calls live through scene changes and run while paused.
//
// Decisions:
// - A switch asked for while another one waits replaces the waiting one (the last wins).
// - The transition work of one step counts as one call: a reset asked for from the new
//   scene's activation runs after "changed" in a fade, after "transition ended" in a
//   switch without one. A reset still pending when the old scene goes is dropped, since
//   the new scene is built anew anyway. A reset with no scene does nothing.
// - Game errors are logged as "<what>: <message>" (what: "delayed call", "scene entry
//   point", "onSceneChanging", ...). A scene module that throws or makes no scene leaves
//   no current scene; the transition still runs to its end.
// - isDebugSwitch() holds from "transition began" to "transition ended" of a debug switch.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "platform/entry_points.h"
#include "platform/scene.h"

namespace platform {

class ObjectTree;
class Variables;
class Log;

class SceneManager {
public:
    using SceneFactory = std::function<std::unique_ptr<Scene>()>;
    enum class CallKind { Scene, Program };

    SceneManager(ObjectTree& tree, Variables& variables, Log& log, const EntryPoints& entry);

    // --- Scene modules ---
    void registerScene(const std::string& full_name, SceneFactory factory);
    bool isRegistered(const std::string& full_name) const;
    // A name without a dot means a scene of the current chapter.
    std::string resolveName(const std::string& name) const;

    // --- Switch and reset ---
    // `effect` is "fade" or "none". An unknown scene ("unknown scene '<name>'", the name as
    // given) or effect ("unknown scene effect '<effect>'") raises ScriptError at once and
    // changes nothing. `debug_switch` marks a switch made by the debug scene switcher.
    void switchTo(const std::string& name, const std::string& effect = "fade", double seconds = 0.5,
                  bool debug_switch = false);
    void reset();
    bool resetPending() const { return reset_pending_; }
    bool isDebugSwitch() const { return current_debug_switch_; }
    // Called with the chapter of every switch's target before "changing" (the platform's
    // loading of the chapter's data set, loader.h).
    void setChapterEntered(std::function<void(const std::string& chapter)> fn) {
        chapter_entered_ = std::move(fn);
    }

    // --- Current scene ---
    Scene* current() { return current_.get(); }
    const std::string& currentName() const;     // "" before the first switch
    const std::string& currentChapter() const;  // "" before the first switch
    // The namespace of a chapter (lives until the program ends).
    Table& chapterNamespace(const std::string& chapter);

    // --- Lock, transition, pause ---
    void lock() { locked_ = true; }
    void unlock() {
        if (locked_) ++lock_releases_;
        locked_ = false;
    }
    bool isLocked() const { return locked_; }
    // How many times a held lock was released, and how many switches have ended: the
    // profile's autosave compares them between frames to find the safe points.
    std::uint64_t lockReleases() const { return lock_releases_; }
    std::uint64_t switchesEnded() const { return switches_ended_; }
    bool inTransition() const { return transition_.active || pending_switch_.active; }
    // 1 when the scene is fully shown, 0 at the middle of a fade.
    double transitionAlpha() const;
    void pause() { paused_ = true; }
    void unpause() { paused_ = false; }
    bool isPaused() const { return paused_; }

    // --- Delayed calls ---
    using CallId = std::uint64_t;
    CallId delayedCall(double seconds, std::function<void()> fn, CallKind kind = CallKind::Scene);
    void cancelCall(CallId id);
    std::size_t pendingCalls() const { return calls_.size(); }

    // --- Driving ---
    // One frame: delayed calls, the transition, deferred resets. The game's frame call is
    // made by the platform after this.
    void step(double dt);
    double time() const { return time_; }  // seconds of simulated time
    // Runs a game call with the platform's error boundary and the deferred-reset rule:
    // errors are logged and swallowed; pending resets run when the outermost call returns.
    void guarded(const char* what, const std::function<void()>& fn);

private:
    struct Switch {
        bool active = false;
        std::string target;
        std::string effect;
        double seconds = 0;
        bool debug = false;
        double elapsed = 0;
        bool switched = false;
        std::uint64_t requested_step = 0;  // starts at a later step than the one it was asked in
    };
    struct Call {
        CallId id;
        double due;
        std::uint64_t step_made;
        CallKind kind;
        std::function<void()> fn;
    };
    std::function<void(const std::string&)> chapter_entered_;
    void beginPendingSwitch();
    void advanceTransition(double dt);
    void performSwitch();
    std::unique_ptr<Scene> makeScene(const std::string& full_name);  // null when it failed
    void runEntryPoint();
    void performReset();
    void flushResets();
    void runDueCalls();

    ObjectTree& tree_;
    Variables& variables_;
    Log& log_;
    const EntryPoints& entry_;
    std::map<std::string, SceneFactory> factories_;
    std::map<std::string, Table> chapters_;
    std::unique_ptr<Scene> current_;
    Switch pending_switch_;
    Switch transition_;
    bool current_debug_switch_ = false;
    bool locked_ = false;
    std::uint64_t lock_releases_ = 0;
    std::uint64_t switches_ended_ = 0;
    bool paused_ = false;
    bool reset_pending_ = false;
    int call_depth_ = 0;
    double time_ = 0;
    double scene_time_ = 0;  // stops while paused; scene calls are due on this clock
    std::uint64_t step_count_ = 0;
    CallId next_call_ = 0;
    std::vector<Call> calls_;
    // The due order of runDueCalls, kept between steps so that a step makes no list anew.
    std::vector<std::pair<double, CallId>> due_;
};

}  // namespace platform
