// The small pieces the tutorial room and its close-ups are written with.
#include <cmath>
#include <memory>

#include "game/chapters/prologue/scenes/tutorial_room.h"
#include "game/core/game.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/foundation/objects/scene_focus.h"
#include "game/runtime/say.h"

namespace prologue::tutorial_room {

using platform::ObjectRef;
using platform::Value;

namespace {

constexpr const char* kRoomAmbience = "tr_ambience__retain";
// Without a limit, a view that never quite reaches its target would hold its sequence for good.
constexpr double kFocusTimeout = 10;  // seconds before a view move counts as arrived

bool near(double a, double b) {
    return std::fabs(a - b) <= 0.1;
}

// Ends once the scene view stands at the point and scale, or after the timeout.
scenekit::Sequence::Until viewAt(double x, double y, double scale) {
    // The elapsed time is shared, so copies of the returned function go on with one count.
    auto waited = std::make_shared<double>(0);
    return [=](double frame_seconds) {
        *waited += frame_seconds;
        const platform::Object& root = sceneParentRoot();
        return *waited >= kFocusTimeout ||
               (near(root.x(), x) && near(root.y(), y) && near(root.scaleX(), scale));
    };
}

}  // namespace

platform::Platform& pf() {
    return game::platform();
}

// All three have to hold: the policeman's close-up done, the canvas down, and the chair under the
// door handle, which is what moves tutorial_room on to next_step.
bool roomOpen() {
    return state::zoomPoliceMan.at(step::zoomPoliceMan::done) &&
           state::canvas.past(step::canvas::remove_canvas) &&
           !state::tutorial_room.before(step::tutorial_room::next_step);
}

// Asks the running scene's own lookup function. The result is an empty reference when there is no
// scene or it has no such function; setAlpha and setHitTest below skip an empty one.
ObjectRef sceneObject(const std::string& name) {
    platform::Scene* scene = pf().scenes.current();
    if (!scene) return {};
    const Value getter = scene->ns().get("sceneGetObject");
    return getter.isFunction() ? getter.call({Value(name)}).asObject() : ObjectRef();
}

void setAlpha(const ObjectRef& object, double alpha) {
    if (platform::Object* o = object.get()) o->setAlpha(alpha);
}

void setHitTest(const ObjectRef& object, bool on) {
    if (platform::Object* o = object.get()) o->set("hit_test", on ? "enabled" : "disabled");
}

scenekit::Sequence::Step whenCalled(std::function<void(std::function<void()> done)> start) {
    return [start = std::move(start)]() -> scenekit::Sequence::Until {
        // The flag is made before the start function runs, so a callback made at once is seen as
        // well as a late one. It is new for each run of the step.
        auto called = std::make_shared<bool>(false);
        start([called] { *called = true; });
        return [called](double) { return *called; };
    };
}

scenekit::Sequence::Step until(std::function<bool()> done) {
    return [done = std::move(done)]() -> scenekit::Sequence::Until {
        return [done](double) { return done(); };
    };
}

scenekit::Sequence::Step focusOn(double x, double y, double speed, double scale) {
    return [=]() -> scenekit::Sequence::Until {
        // The move starts when the sequence gets to this step, not when the step is built. The
        // wait uses the point and scale that forcedFocusPoint returns, which need not equal the
        // ones asked for.
        const FocusDestination to = forcedFocusPoint(x, y, speed, scale);
        return viewAt(to.x, to.y, to.scale);
    };
}

scenekit::Sequence::Step zoomOut() {
    return []() -> scenekit::Sequence::Until {
        disableSceneZoomIn();
        // Position (0, 0) at scale 1 is the view with no zoom.
        return viewAt(0, 0, 1);
    };
}

void sayWithVoice(const std::string& text_key, const std::string& voice) {
    ui::say(text_key, platform::tbl({{"sound", voice}}));
}

void startRoomAmbience() {
    platform::Object& root = pf().tree.sceneRoot();
    platform::Table loop{
        {"name", kRoomAmbience}, {"sound", "ambience_TutorialRoom"}, {"parent", Value(root.ref())}};
    LoopSound(loop);
}

void stopRoomAmbience() {
    // The loop is found by the name it was started with, under the same root; if there is none,
    // nothing happens.
    if (platform::Object* loop = pf().tree.sceneRoot().child(kRoomAmbience)) loop->destroy();
}

}  // namespace prologue::tutorial_room
