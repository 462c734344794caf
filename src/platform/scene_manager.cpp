/*
 * Drives scene switches, resets and delayed calls from step(), and runs game code behind an error
 * boundary. A step advances the clocks, runs the due calls, moves the transition on and then
 * performs waiting resets. switchTo() only records a request for a later step, and reset() acts at
 * once only outside game calls. The shared call_depth_ decides this: while it is above zero a
 * reset stays pending, so a scene is not rebuilt underneath code that is still running.
 */
#include "platform/scene_manager.h"

#include <algorithm>
#include <exception>

#include "platform/error.h"
#include "platform/log.h"
#include "platform/object.h"
#include "platform/object_tree.h"
#include "platform/variables.h"

namespace platform {

namespace {
// Simulated time is a sum of steps: a due time within this of the clock counts as reached.
constexpr double kTimeEpsilon = 1e-9;
// Bounds scenes that ask for another reset each time they are rebuilt; without it flushResets()
// would loop forever.
constexpr int kMaxResetChain = 64;

// Holds the call depth up for a sequence of game calls that count as one outermost call.
class DepthScope {
public:
    // The destructor lowers the depth on every way out, exceptions included. A copy would lower it
    // twice, hence the deleted copies.
    explicit DepthScope(int& depth) : depth_(depth) { ++depth_; }
    ~DepthScope() { --depth_; }
    DepthScope(const DepthScope&) = delete;
    DepthScope& operator=(const DepthScope&) = delete;

private:
    int& depth_;
};

// Runs an entry point through the error boundary when the game set it.
template <class Fn, class... A>
void callEntry(SceneManager& manager, const char* what, const Fn& fn, const A&... args) {
    if (fn) manager.guarded(what, [&] { fn(args...); });
}
}  // namespace

SceneManager::SceneManager(ObjectTree& tree, Variables& variables, Log& log,
                           const EntryPoints& entry)
    : tree_(tree), variables_(variables), log_(log), entry_(entry) {
    // Declared up front, so the variable exists before the first switch sets it.
    variables_.declare("prev_scene", "");
}

// --- Scene modules ---

void SceneManager::registerScene(const std::string& full_name, SceneFactory factory) {
    // The first dot splits chapter from scene, and both sides must have text: ".Riverside" and
    // "chapter1." are refused. makeScene() relies on this when it cuts the name. Registering a
    // name again replaces its factory.
    std::size_t dot = full_name.find('.');
    if (dot == std::string::npos || dot == 0 || dot + 1 == full_name.size())
        throw ScriptError("scene '" + full_name + "' is not a full name (chapter.Scene)");
    factories_[full_name] = std::move(factory);
}

bool SceneManager::isRegistered(const std::string& full_name) const {
    return factories_.count(full_name) != 0;
}

// Within chapter1, "Riverside" becomes "chapter1.Riverside". Before any scene is current, a short
// name comes back unchanged and switchTo() then rejects it as unknown.
std::string SceneManager::resolveName(const std::string& name) const {
    if (name.find('.') != std::string::npos || currentChapter().empty()) return name;
    return currentChapter() + "." + name;
}

// --- Switch and reset ---

void SceneManager::switchTo(const std::string& name, const std::string& effect, double seconds,
                            bool debug_switch) {
    // The checks come before pending_switch_ is touched, so a bad request leaves an earlier one
    // standing. A valid request replaces one that has not begun yet.
    std::string full = resolveName(name);
    if (!isRegistered(full)) throw ScriptError("unknown scene '" + name + "'");
    if (effect != "fade" && effect != "none")
        throw ScriptError("unknown scene effect '" + effect + "'");
    pending_switch_ = Switch{};
    pending_switch_.active = true;
    pending_switch_.target = full;
    pending_switch_.effect = effect;
    pending_switch_.seconds = std::max(seconds, 0.0);
    pending_switch_.debug = debug_switch;
    // advanceTransition() begins the switch only once the step count has passed this number: a
    // request made during step 10 begins in step 11 at the earliest.
    pending_switch_.requested_step = step_count_;
}

void SceneManager::reset() {
    if (!current_) return;
    // Several requests made within one game call merge into a single reset, as only this flag is
    // kept.
    reset_pending_ = true;
    if (call_depth_ == 0) flushResets();
}

// --- Current scene ---

const std::string& SceneManager::currentName() const {
    // The function returns a reference, so the empty name needs storage that outlives the call.
    static const std::string none;
    return current_ ? current_->fullName() : none;
}

const std::string& SceneManager::currentChapter() const {
    static const std::string none;
    return current_ ? current_->chapter() : none;
}

Table& SceneManager::chapterNamespace(const std::string& chapter) {
    // The first request for a chapter creates its empty table; switching scenes does not clear it.
    return chapters_[chapter];
}

double SceneManager::transitionAlpha() const {
    if (!transition_.active || transition_.effect != "fade" || transition_.seconds <= 0) return 1;
    // The first half fades out and the second fades in. For a fade of 2 seconds, half is 1: at 0.5
    // the result is 0.5, right after the switch at 1 it is 0, and at 1.5 it is 0.5 again. The
    // clamp covers steps that overshoot.
    double half = transition_.seconds / 2;
    double a =
        transition_.switched ? (transition_.elapsed - half) / half : 1 - transition_.elapsed / half;
    return std::clamp(a, 0.0, 1.0);
}

// --- Delayed calls ---

SceneManager::CallId SceneManager::delayedCall(double seconds, std::function<void()> fn,
                                               CallKind kind) {
    // The due time is counted on the clock of the call's own kind, so a Scene call does not come
    // closer while paused. Negative delays count as 0, yet the recorded step still holds the call
    // back until a later step.
    double clock = kind == CallKind::Scene ? scene_time_ : time_;
    CallId id = ++next_call_;
    calls_.push_back(Call{id, clock + std::max(seconds, 0.0), step_count_, kind, std::move(fn)});
    return id;
}

// An id that has already run or was cancelled matches nothing, so cancelling it again does no
// harm.
void SceneManager::cancelCall(CallId id) {
    std::erase_if(calls_, [id](const Call& call) { return call.id == id; });
}

void SceneManager::runDueCalls() {
    if (calls_.empty()) return;
    // Scene calls are due on their own clock; shifting them by the time spent paused puts
    // both kinds on the program clock so that one due order covers them.
    double scene_shift = time_ - scene_time_;
    // Taken out while the calls run: one of them may step again.
    std::vector<std::pair<double, CallId>> due = std::move(due_);
    due.clear();
    for (const Call& call : calls_) {
        if (call.step_made >= step_count_) continue;  // made during this step
        if (call.kind == CallKind::Scene && paused_) continue;
        double clock = call.kind == CallKind::Scene ? scene_time_ : time_;
        // Ten steps of 0.1 add up to slightly less than 1, so without the tolerance a call due at
        // 1.0 would run a step late.
        if (call.due > clock + kTimeEpsilon) continue;
        // With the program clock at 10 and the scene clock at 7, a Scene call due at 6.5 sorts as
        // 9.5, after a program call due at 9.
        due.emplace_back(call.kind == CallKind::Scene ? call.due + scene_shift : call.due, call.id);
    }
    // Equal times are ordered by id, so calls due together run in the order they were made.
    std::sort(due.begin(), due.end());
    for (const auto& [when, id] : due) {
        // Looked up again by id, because each call that runs may add or remove entries and so
        // invalidate iterators.
        auto it = std::find_if(calls_.begin(), calls_.end(),
                               [id](const Call& call) { return call.id == id; });
        if (it == calls_.end()) continue;  // cancelled by an earlier call
        // An earlier call may have paused the scene; this one then stays in the list for a later
        // step.
        if (it->kind == CallKind::Scene && paused_) continue;
        // Taken out of the list before it runs, since the function may itself change calls_ and
        // would otherwise be moved or destroyed while running.
        std::function<void()> fn = std::move(it->fn);
        calls_.erase(it);
        if (fn) guarded("delayed call", fn);
    }
    // Handed back so that the next step reuses the vector's room.
    due_ = std::move(due);
}

// --- Driving ---

void SceneManager::step(double dt) {
    // Raised first, so that calls and switches requested before this step qualify and those made
    // during it wait.
    ++step_count_;
    time_ += dt;
    if (!paused_) scene_time_ += dt;
    runDueCalls();
    {
        // Holds resets back for the whole transition. Otherwise the first guarded entry point to
        // return could rebuild the scene halfway through performSwitch().
        DepthScope scope(call_depth_);
        advanceTransition(dt);
    }
    flushResets();
}

void SceneManager::guarded(const char* what, const std::function<void()>& fn) {
    {
        // The inner block ends the scope before the depth is tested below. Only the outermost call
        // finds 0 there and performs the resets asked for during it.
        DepthScope scope(call_depth_);
        try {
            fn();
        } catch (const std::exception& e) {
            log_.error(std::string(what) + ": " + e.what());
        } catch (...) {
            log_.error(std::string(what) + ": unknown error");
        }
    }
    if (call_depth_ == 0) flushResets();
}

// --- Transition ---

void SceneManager::beginPendingSwitch() {
    transition_ = std::move(pending_switch_);
    // Cleared before the entry point runs, so a switch requested from it is kept as the next one.
    pending_switch_ = Switch{};
    transition_.elapsed = 0;
    transition_.switched = false;
    current_debug_switch_ = transition_.debug;
    // A copy, since currentName() returns a reference into the scene that is about to be replaced.
    std::string prev = currentName();
    callEntry(*this, "onSceneTransitionBegan", entry_.onSceneTransitionBegan, transition_.target,
              prev);
}

void SceneManager::advanceTransition(double dt) {
    // A pending switch waits while a transition is active. The step that begins one does not add
    // its dt, so the elapsed time starts at 0.
    if (transition_.active) {
        transition_.elapsed += dt;
    } else if (pending_switch_.active && pending_switch_.requested_step < step_count_) {
        beginPendingSwitch();
    } else {
        return;
    }
    // An instant switch passes both tests below and ends in the step it began. A long step can
    // likewise carry a fade past its middle and its end at once.
    bool instant = transition_.effect != "fade" || transition_.seconds <= 0;
    double half = transition_.seconds / 2;
    if (!transition_.switched && (instant || transition_.elapsed + kTimeEpsilon >= half)) {
        transition_.switched = true;
        performSwitch();
    }
    if (transition_.switched &&
        (instant || transition_.elapsed + kTimeEpsilon >= transition_.seconds)) {
        // Cleared before the entry point is called, so that it already finds the transition over.
        transition_ = Switch{};
        current_debug_switch_ = false;
        ++switches_ended_;
        callEntry(*this, "onSceneTransitionEnded", entry_.onSceneTransitionEnded);
    }
}

std::unique_ptr<Scene> SceneManager::makeScene(const std::string& full_name) {
    std::unique_ptr<Scene> scene;
    // A factory that throws is logged by guarded() and leaves `scene` null, the same as one that
    // returns null.
    guarded("scene module", [&] { scene = factories_.at(full_name)(); });
    if (!scene) {
        log_.error("scene '" + full_name + "' could not be made");
        return nullptr;
    }
    std::size_t dot = full_name.find('.');
    scene->full_name_ = full_name;
    scene->chapter_ = full_name.substr(0, dot);
    scene->name_ = full_name.substr(dot + 1);
    return scene;
}

void SceneManager::performSwitch() {
    // Both names are copied because the old scene, which owns the current name, is destroyed
    // below.
    const std::string target = transition_.target;
    const std::string prev = currentName();
    if (chapter_entered_) chapter_entered_(target.substr(0, target.find('.')));
    callEntry(*this, "onSceneChanging", entry_.onSceneChanging, target, prev);

    tree_.clearScene();
    // Scene calls belong to the visit that is ending and must not run in the next scene; other
    // kinds survive the switch.
    std::erase_if(calls_, [](const Call& call) { return call.kind == CallKind::Scene; });
    current_.reset();
    reset_pending_ = false;  // asked for the scene that just went; the new one is built anew

    current_ = makeScene(target);
    // After a failed build no scene is current: prev_scene keeps its old value and the remaining
    // entry points are skipped, but the transition still runs to its end.
    if (!current_) return;
    Object& root = tree_.sceneRoot();
    root.setNamespace(current_->chapter());
    // Set before the entry points and activate(), so the scene's code finds its root from the
    // start.
    current_->ns().set(std::string_view("root_object"), Value(root.ref()));
    guarded("prev_scene", [&] { variables_.set("prev_scene", prev); });

    callEntry(*this, "onSceneActivating", entry_.onSceneActivating, target);
    runEntryPoint();
    callEntry(*this, "onSceneActivated", entry_.onSceneActivated, target);
    callEntry(*this, "onSceneChanged", entry_.onSceneChanged, target, prev);
}

void SceneManager::runEntryPoint() {
    Scene* scene = current_.get();
    // For "chapter1.Riverside" the folder is "chapters/chapter1/scenes/Riverside".
    std::string folder = "chapters/" + scene->chapter() + "/scenes/" + scene->name();
    guarded("scene entry point", [&] { scene->activate(folder, scene->name()); });
}

void SceneManager::performReset() {
    // Cleared first, so a reset requested while this one runs is kept and performed by the loop in
    // flushResets().
    reset_pending_ = false;
    if (!current_) return;
    // Keeps the guarded calls below from starting a nested reset in the middle of this one.
    DepthScope scope(call_depth_);
    // During a reset the scene finds its own name in prev_scene, as it does after a switch to
    // itself.
    guarded("prev_scene", [&] { variables_.set("prev_scene", current_->fullName()); });
    callEntry(*this, "onSceneResetting", entry_.onSceneResetting);
    tree_.beginSceneReset();
    // Only the hotspots are unbound here; the Scene object, its namespace and its hooks carry over
    // into the rebuild.
    current_->clearHotspots();
    runEntryPoint();
    tree_.finishSceneReset();
    callEntry(*this, "onSceneReset", entry_.onSceneReset);
}

void SceneManager::flushResets() {
    // Does nothing inside a game call; the outermost guarded() or step() comes back here later. A
    // scene that asks again on every rebuild is reset 64 times, then the request is dropped and
    // logged.
    for (int chain = 0; reset_pending_ && call_depth_ == 0; ++chain) {
        if (chain == kMaxResetChain) {
            reset_pending_ = false;
            log_.error("scene '" + currentName() + "' asked for more than " +
                       std::to_string(kMaxResetChain) + " resets in a row; the chain was cut");
            return;
        }
        performReset();
    }
}

}  // namespace platform
