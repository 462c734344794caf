#pragma once
// Sequences: a scene's story step by step, written top to bottom instead of in nested
// callbacks, and run over the event manager.
//
//   scenekit::Sequence()
//       .then([] { game::platform().inventory.remove("small_key"); })
//       .play([lid] { return aniFadeOut(*lid, 2); })
//       .write(var::study_chest_state, 1)
//       .unlockAndReset();
//
// A sequence starts when its end is given (unlock(), unlockInto(), unlockAndReset(),
// switchLocked() or resetLocked()): it locks the scene, then runs its steps in order, each once
// the one before it has ended. then() and write() end at once, wait() once its seconds have passed,
// play() once what it started has ended. The end unlocks the scene, or rebuilds it while still
// locked and gives the clicks back a frame later (unlockAndResetScene). Steps up to the first wait
// run within the call.
//
// Decisions:
// - The scene is locked from the sequence's start to its end, so that no save sees half of
//   it: the profile is synced only while the scene is unlocked. Its waits take the lock
//   again every frame, so a sequence begun by the rebuild of another's unlockAndReset keeps
//   it past that end's unlock a frame later.
// - Its waits are scene events that resets keep, so a rebuild does not cut it short. A
//   scene change does: the remaining steps never run and the scene is unlocked, so the next
//   build goes on from the persisted state alone.
// - A step that raises ends the sequence there: the scene is unlocked and the error goes on
//   to the caller (the click, or the frame of the event manager).
// - play() waits for an animator's end, a video's end (or its failed load), or else for the
//   object to have no running animator or tween; a gone or empty object has ended. A
//   looping video never ends: playing one raises ScriptError and the sequence ends there.
// - A wait counts frame time from the frame after the step before it ended, and stands
//   still while the game is paused, as every scene event does.
// - A sequence given steps but no end never runs; its destruction says so in the log
//   instead of letting the story stop without a word.
// - Across scenes: a sequence that goes on in another scene (a time skip, a dive, a
//   puzzle's return) ends with switchLocked(), which switches with the lock still held;
//   the scene it leads to recognises the persisted step in its build and goes on with a
//   Sequence::carriedOn(), which takes the lock at once and hides the inventory bar at
//   once, as the scene before left them. So a game restarted at that step (no lock held,
//   the bar shown) goes on the same way, and no save sees the hand-over. The last part
//   of the chain ends as any sequence does and gives the lock back. A chain whose next
//   part is the rebuild of the same scene (the step written, the scene's build leading on)
//   ends its first part with resetLocked() in the same way.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/scenekit/names.h"
#include "platform/object_ref.h"
#include "platform/value.h"

namespace scenekit {

class Sequence {
public:
    // Polled once per frame with the frame's time; true once the step has ended.
    using Until = std::function<bool(double frame_seconds)>;
    // Runs a step; a step that goes on over frames gives its Until, one that ended gives none.
    using Step = std::function<Until()>;

    Sequence() = default;
    // A sequence that goes on from a step another scene persisted and switched on (see
    // Decisions): its start hides the inventory bar at once as well as locking.
    static Sequence carriedOn() {
        Sequence carried;
        carried.hide_bar_ = true;
        return carried;
    }
    ~Sequence();
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    Sequence(Sequence&& other) noexcept
        : steps_(std::move(other.steps_)), hide_bar_(other.hide_bar_) {
        other.steps_.clear();
    }
    Sequence& operator=(Sequence&&) = delete;

    // --- Steps, run in the order given ---
    Sequence& then(std::function<void()> step);
    // Writes the variable without a rebuild (the end rebuilds).
    Sequence& write(Var var, platform::Value value);
    // Writes the step variable's step (its number now) without a rebuild.
    template <class Machine>
    Sequence& write(const StepVar<Machine>& var, StepOf<Machine> step) {
        return write(var.var, number(step));
    }
    Sequence& wait(double seconds);
    // Starts an animation or a video and waits for its end (see Decisions).
    Sequence& play(std::function<platform::ObjectRef()> start);
    // Any step of one's own.
    Sequence& step(Step step);

    // --- The end, which starts the sequence ---
    void unlock();
    // Unlocks the scene and runs `on_free` in the same step: what opens only on a free scene
    // (the chapter map) and locks it again comes before any click can reach the scene.
    void unlockInto(std::function<void()> on_free);
    void unlockAndReset();
    // Switches to the scene (of the chapter, or a full name) with a fade of that many
    // seconds, playing the sound when one is given, and keeps the lock: the scene switched
    // to goes on (see Decisions).
    void switchLocked(const std::string& scene, double fade_seconds);
    void switchLocked(const std::string& scene, double fade_seconds, const std::string& sound);
    // Rebuilds the scene and keeps the lock: the build goes on from the persisted step with a
    // Sequence::carriedOn() (a chain that starts in this very scene, as a time skip does).
    void resetLocked();

private:
    void start(Step end);

    std::vector<Step> steps_;
    bool hide_bar_ = false;
};

// A step that ends once `done` holds, asked once a frame:  seq.step(until(journalClosed)).
Sequence::Step until(std::function<bool()> done);
// A step that starts `start` and ends once `start` has called the callback it is given
// (a flight that lands, a view that arrives):  seq.step(calledBack(flyIntoJournal)).
Sequence::Step calledBack(std::function<void(std::function<void()> done)> start);

}  // namespace scenekit
