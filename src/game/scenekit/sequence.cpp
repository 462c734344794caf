/*
 * Runs a list of steps in order while the scene is locked. The builder calls only collect steps;
 * giving the end moves them into a shared Run, and advance() calls them until one returns an
 * Until. A scene event then polls that Until each frame and calls advance() again once it holds.
 * Whichever way a run stops early, by a raised error or by the loss of its waiting event, it goes
 * through abandon(), which unlocks the scene.
 */
#include "game/scenekit/sequence.h"

#include <memory>
#include <string>

#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/foundation/objects/scene_switch.h"
#include "game/foundation/state/vars.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/detectors.h"
#include "platform/animator.h"
#include "platform/error.h"
#include "platform/video_object.h"

namespace scenekit {

namespace {

// One started sequence, shared by the events of its waits.
struct Run {
    std::vector<Sequence::Step> steps;
    // Index of the step to call next; it moves on before the step runs, so a wait resumes behind
    // the step that began it.
    std::size_t next = 0;
    bool over = false;  // ended, cut short or failed; the lock is given back
};
using RunPtr = std::shared_ptr<Run>;

// Ends a run that did not reach its own end.
void abandon(Run& run) {
    // Only the first call unlocks. A second one could take away a lock that something else has
    // taken since.
    if (run.over) return;
    run.over = true;
    game::platform().scenes.unlock();
}

void advance(const RunPtr& run);

// An update pass walks its list: an event added now is visited in this very pass, with the
// frame time that the step before it has counted already.
bool updatePassRunning() {
    // The count is above zero while the update list is being walked, and so also when a step runs
    // from inside a wait's event.
    return event::state().passing[static_cast<std::size_t>(event::List::updateEvents)] > 0;
}

void waitFor(const RunPtr& run, Sequence::Until until) {
    // Each wait has its own flag, so the destructor of a wait that ended normally leaves the run
    // alone while later steps go on.
    auto ended = std::make_shared<bool>(false);
    auto record = std::make_shared<event::EventRecord>();
    record->type = event::EventType::scene;
    // Keeps the event through a reset of the scene; being a scene event, it still goes with a
    // scene change.
    record->retain = true;
    // A wait left over from a finished run must go, or it would take the lock again every frame.
    record->kill_condition = [run](event::Params&) { return run->over; };
    record->f = [run, ended, until = std::move(until),
                 skip = updatePassRunning()](event::Params& p) mutable {
        // Held again each frame: the late unlock of a sequence whose reset began this one
        // must not give the clicks back while it runs.
        game::platform().scenes.lock();
        // With frames of 0.25 s, a wait(0.5) added during a pass ends on the second frame after
        // this one; without the skip it would end on the first.
        if (skip) {
            skip = false;
            return;
        }
        if (!until(p.k)) return;
        *ended = true;
        // Set before advance(), so this event is marked as finished even if a later step raises.
        p.last_call = true;
        advance(run);
    };
    // Removal before the Until held means the wait was cut short, so the remaining steps are given
    // up and the lock is returned.
    record->destructor = [run, ended](event::Params&) {
        if (!*ended) abandon(*run);
    };
    event::addUpdateEvent(record);
}

void advance(const RunPtr& run) {
    try {
        // Steps that return no Until follow each other within this one call. The first that
        // returns one leaves the loop, and its event comes back here later.
        while (run->next < run->steps.size()) {
            Sequence::Until until = run->steps[run->next++]();
            if (until) return waitFor(run, std::move(until));
        }
        run->over = true;  // the end step gave the lock back
    } catch (...) {
        abandon(*run);
        throw;
    }
}

// Whether what play() started has ended.
bool playEnded(const platform::ObjectRef& target) {
    platform::Object* o = target.get();
    if (!o) return true;
    if (auto* animator = dynamic_cast<platform::Animator*>(o)) return animator->ended();
    // A clip that is not loaded counts as ended, or a failed load would keep the scene locked for
    // good.
    if (auto* video = dynamic_cast<platform::VideoObject*>(o))
        return video->done() || !video->loaded();
    return !platform::isAnimating(*o);
}

}  // namespace

Sequence::~Sequence() {
    // Both start() and the move constructor empty the list, so a started or moved-from sequence
    // gives no warning.
    if (steps_.empty()) return;
    try {
        game::platform().log.warning("a sequence of " + std::to_string(steps_.size()) +
                                     " steps was given no end (unlock or unlockAndReset) and "
                                     "never ran");
    } catch (...) {
        // No game runs any more: nobody is left to tell.
    }
}

Sequence& Sequence::then(std::function<void()> step) {
    return this->step([step = std::move(step)]() -> Until {
        step();
        return {};
    });
}

Sequence& Sequence::write(Var var, platform::Value value) {
    return step([name = std::string(var.name), value = std::move(value)]() -> Until {
        setVarValueSilent(name, value);
        return {};
    });
}

Sequence& Sequence::wait(double seconds) {
    return step([seconds]() -> Until {
        // Each run of the step gets its own countdown. With frames of 0.4 s, wait(1) goes 0.6,
        // 0.2, -0.2 and ends on the third; the 0.2 s too much is not taken off the next step. Even
        // wait(0) needs one poll.
        return [left = seconds](double frame_seconds) mutable {
            left -= frame_seconds;
            return left <= 0;
        };
    });
}

Sequence& Sequence::play(std::function<platform::ObjectRef()> start) {
    return step([start = std::move(start)]() -> Until {
        platform::ObjectRef target = start();
        auto* video = dynamic_cast<platform::VideoObject*>(target.get());
        // Raised inside the step, so advance() unlocks the scene before the error goes on. A clip
        // that is not loaded passes here, as playEnded() ends it at the first poll.
        if (video && video->loaded() && video->number("looping") == 1)
            throw platform::ScriptError("a sequence cannot wait for the looping video '" +
                                        video->fullName() + "'");
        return [target](double) { return playEnded(target); };
    });
}

Sequence& Sequence::step(Step step) {
    steps_.push_back(std::move(step));
    return *this;
}

Sequence::Step until(std::function<bool()> done) {
    return
        [done = std::move(done)]() -> Sequence::Until { return [done](double) { return done(); }; };
}

Sequence::Step calledBack(std::function<void(std::function<void()> done)> start) {
    return [start = std::move(start)]() -> Sequence::Until {
        // The callback may come before `start` returns or many frames later. It only sets the
        // shared flag, so the next step runs from the following poll and not from inside the
        // callback.
        auto called = std::make_shared<bool>(false);
        start([called] { *called = true; });
        return [called](double) { return *called; };
    };
}

void Sequence::unlock() {
    start([]() -> Until {
        game::platform().scenes.unlock();
        return {};
    });
}

void Sequence::unlockInto(std::function<void()> on_free) {
    start([on_free = std::move(on_free)]() -> Until {
        game::platform().scenes.unlock();
        on_free();
        return {};
    });
}

void Sequence::unlockAndReset() {
    start([]() -> Until {
        unlockAndResetScene();
        return {};
    });
}

void Sequence::switchLocked(const std::string& scene, double fade_seconds) {
    start([scene, fade_seconds]() -> Until {
        switchSceneEx(scene, fade_seconds);
        return {};
    });
}

void Sequence::switchLocked(const std::string& scene, double fade_seconds,
                            const std::string& sound) {
    start([scene, fade_seconds, sound]() -> Until {
        switchSceneEx(scene, fade_seconds, platform::Value(sound));
        return {};
    });
}

void Sequence::resetLocked() {
    start([]() -> Until {
        game::platform().scenes.reset();
        return {};
    });
}

void Sequence::start(Step end) {
    auto run = std::make_shared<Run>();
    // The events share the Run, so the Sequence object itself may be destroyed while its steps are
    // still waiting.
    run->steps = std::move(steps_);
    run->steps.push_back(std::move(end));
    steps_.clear();
    // The lock comes before advance(), since a run without waits reaches its end step, and any
    // unlock in it, within that call.
    game::platform().scenes.lock();
    if (hide_bar_) ui::hopaUI::hide(true);
    advance(run);
}

}  // namespace scenekit
