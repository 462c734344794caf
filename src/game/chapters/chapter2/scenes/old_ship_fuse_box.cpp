// The fuse box of the dark deck: the padlock the hammer breaks, the latch, the door, the
// fuse, the loose wires, the small screw and the screwdriver in a combiner, the screwdriver
// at work and the switch. Every step but the shake is one locked sequence that writes the
// next step and rebuilds the deck with the close-up in place.
#include <memory>

#include "game/chapters/chapter2/scenes/old_ship.h"
#include "game/core/game.h"
#include "game/gameplay/combiner.h"
#include "game/scenekit/kit.h"
#include "platform/animator.h"

namespace chapter2::old_ship {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using Words = scenekit::SceneWords;
namespace fuse = step::zoom_fuse_box;

const std::vector<std::string> kScrewAndScrewdriver = {"small_screw", "screwdriver_1"};
constexpr int kCombinerX = 825, kCombinerY = 505;  // part of the combiner's stored identity
// kFast serves the fades between two states of a layer, kNormal only the change from the still
// screw to the screwdriver's clip and back out of it.
constexpr double kFast = 3, kNormal = 2;

// Each pair is a range of steps with both ends included: the second field, where it is not named,
// lists the steps that hide the layer, and `.visible` the steps that show it. At
// connect_loose_wires, for example, the fuse and the loose wire are seen and the connected wire is
// not. The ranges have to agree with what the sequences below leave on screen, since the rebuild
// after each write sets the layers from here; a range off by one step would make a layer jump back
// after its fade.
const scenekit::LayerState<fuse::Machine> kLayers[] = {
    {"lock", {{fuse::open_latch, fuse::done}}},
    {"latch_closed", {{fuse::open_fuse_box_door, fuse::done}}},
    {.obj = "latch_opened", .visible = {{fuse::open_fuse_box_door, fuse::done}}},
    {"fuse_door_closed", {{fuse::place_fuse, fuse::done}}},
    {.obj = "fuse_door_opened", .visible = {{fuse::place_fuse, fuse::done}}},
    {.obj = "fuse", .visible = {{fuse::connect_loose_wires, fuse::done}}},
    {"wire_loose", {{fuse::tighten_screws_with_screwdriver, fuse::done}}},
    {.obj = "wire_connected", .visible = {{fuse::tighten_screws_with_screwdriver, fuse::done}}},
    {"screws_tight", {{fuse::break_padlock_with_hammer, fuse::start_screwdriver_video}}},
    {"screw_down", {{fuse::flip_the_switch, fuse::done}}},
    {.obj = "switch_up", .visible = {{fuse::done, fuse::done}}},
    {"switch_down", {{fuse::done, fuse::done}}}};

void play(const char* sound) {
    game::platform().sounds.play(sound);
}

// A sine of a quarter period for the fuse settling in: from `offset` + `amplitude` back to
// where it stands.
void settle(const char* kind, const ObjectRef& object, double offset, double amplitude,
            double speed) {
    // A quarter period takes the sine from 0 to 1, so the value starts at `offset` and comes to
    // rest at `offset` + `amplitude`: 1.5 and -0.5 shrink a scale from 1.5 to 1.
    Table params{{1, Value(object)}, {"func", "sine"},         {"periods", 0.25},
                 {"offset", offset}, {"amplitude", amplitude}, {"speed", speed}};
    standardAnimatorInit(kind, params);
}

// The step stays at break_padlock_with_hammer, so the sequence ends in a plain unlock: nothing has
// to be rebuilt, and the same hotspot can shake the lock again.
void shakeLock(ObjectRef lock) {
    scenekit::Sequence()
        .then([] { play("shake_lock"); })
        .play([lock] {
            // The pivot is set before the rotator is attached, so the whole swing turns about that
            // point.
            lock->set("pivot_x", 10);
            lock->set("pivot_y", 10);
            // Three whole periods around the present angle: the lock swings 3 to either side and
            // ends at the angle it began with, so repeated shakes do not add up to a tilt.
            Table rock{{1, Value(lock)}, {"func", "sine"}, {"periods", 3},
                       {"amplitude", 3}, {"speed", 5},     {"offset", lock->number("angle")}};
            return attachRotator(rock);
        })
        .then([] { ui::say("COMMENT_OLD_SHIP_ZFB_LOCKED"); })
        .unlock();
}

void breakPadlock(ObjectRef picture, ObjectRef lock) {
    // The clip is made in one step and waited for in the next. Both lambdas hold a copy of this
    // pointer and so reach the same slot; an ObjectRef captured by value would still be empty in
    // the second.
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([=] {
            play("brake_lock");
            game::platform().inventory.remove("hammer");
            scenekit::shown(lock, false);
            *video = scenekit::clip(
                {.video = "OldShip/fuse_box_hammer", .parent = picture.get(), .z_order = 0});
        })
        .play([video] { return *video; })
        .write(state::zoom_fuse_box, fuse::open_latch)
        .unlockAndReset();
}

// One layer fades now, the other a tenth later; once the later one stands, the sound
// `after` (if any) and the next step.
struct Fades {
    const char* sound;
    ObjectRef now;
    // True fades the layer in, false fades it out; the latch passes false for latch_closed and
    // true for latch_opened, so one replaces the other.
    bool now_in;
    // The sequence waits for this layer alone.
    ObjectRef later;
    bool later_in;
    const char* after;
};

// Both directions run at kFast, so the delay by itself decides which of two fades ends last.
ObjectRef fade(const ObjectRef& object, bool in, double delay) {
    return in ? scenekit::fadeIn(object, kFast, delay) : scenekit::fadeOut(object, kFast, delay);
}

// `next` should be the step at which kLayers shows the same picture as the finished fades. With
// open_fuse_box_door, for example, latch_closed is hidden and latch_opened visible from that step
// on, so the rebuild changes nothing the player can see.
void fadeInto(Fades fades, scenekit::StepOf<fuse::Machine> next) {
    scenekit::Sequence()
        .then([fades] {
            play(fades.sound);
            fade(fades.now, fades.now_in, 0);
        })
        .play([fades] { return fade(fades.later, fades.later_in, 0.1); })
        .then([fades] {
            // The switch is the one caller with a sound here; the latch, the door and the wires
            // pass nullptr.
            if (fades.after) play(fades.after);
        })
        .write(state::zoom_fuse_box, next)
        .unlockAndReset();
}

void placeFuse(ObjectRef fuse_layer) {
    scenekit::Sequence()
        .then([fuse_layer] {
            play("place_fuse");
            game::platform().inventory.remove("fuse");
        })
        .play([fuse_layer] {
            // The resting place is read before the movers start, because they run between absolute
            // positions: a fuse standing at x 400 is moved from 420 back to 400.
            const double x = fuse_layer->x(), y = fuse_layer->y();
            scenekit::fadeIn(fuse_layer, kFast);
            settle("ScalerX", fuse_layer, 1.5, -0.5, 1);
            settle("ScalerY", fuse_layer, 1.5, -0.5, 1);
            settle("MoverX", fuse_layer, x + 20, -20, 0.5);
            settle("MoverY", fuse_layer, y + 30, -30, 0.5);
            return fuse_layer;
        })
        .write(state::zoom_fuse_box, fuse::connect_loose_wires)
        .unlockAndReset();
}

// The screwdriver's run, once per build that finds its step; a restart plays it again.
std::weak_ptr<int>& screwingUnderWay() {
    // A weak reference needs no clearing: it expires by itself once the sequence that owns the
    // token is gone, whether it ended or was dropped.
    static std::weak_ptr<int> token;
    return token;
}

void tightenScrews(ObjectRef picture, ObjectRef up, ObjectRef down) {
    auto token = std::make_shared<int>(0);
    // The local token goes when this function returns; from then on the copy in the sequence's
    // last step keeps the run marked as under way.
    screwingUnderWay() = token;
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .play([up] { return scenekit::fadeIn(up, kFast); })
        .then([=] {
            *video = scenekit::clip({.video = "OldShip/fuse_screwdriver",
                                     .parent = picture.get(),
                                     .z_order = 0,
                                     .pause_below_alpha = 1,
                                     .alpha = 0});
            // The clip is made at alpha 0 and pauses below alpha 1, so this fade is what sets it
            // going; without it the next step would wait for a clip that stands still.
            scenekit::fadeIn(*video, kNormal);
            scenekit::fadeOut(up, kNormal);
            scenekit::fadeOut(down, kNormal);
            // Both sounds are scheduled now, 2.8 apart, and the sequence does not wait for either.
            scenekit::sound("screwing", 0.6);
            scenekit::sound("screwing", 3.4);
        })
        .play([video] { return *video; })
        .write(state::zoom_fuse_box, fuse::flip_the_switch)
        .then([token] {})  // the sequence holds the token to its end
        .unlockAndReset();
}

SceneActionPtr screwCombiner() {
    // The ring's callback writes the screwdriver's step; its close rebuilds the deck, and
    // the close-up's build sets the screwdriver to work.
    return genAssignCombiner(kScrewAndScrewdriver,
                             {static_cast<double>(kCombinerX), static_cast<double>(kCombinerY)},
                             [] { state::zoom_fuse_box.write(fuse::start_screwdriver_video); });
}

}  // namespace

// Runs on every build of the close-up: it sets the layers for the current step, then gives the one
// hotspot the action of that step. An action writes the next step and the rebuild comes back here,
// so no handler has to replace itself.
void zoomFuseBox(scenekit::ZoomBody& zoom) {
    scenekit::setLayerStates(state::zoom_fuse_box, kLayers,
                             [&zoom](std::string_view n) { return zoom.obj(n); });
    // The screw can be taken from place_fuse on, once the door in front of it is open. It may be
    // absent, hence find and the test; before that step its hit test is left as it was.
    if (ObjectRef screw = zoom.find("ho_small_screw");
        screw && state::zoom_fuse_box.past(fuse::open_fuse_box_door)) {
        screw->set("hit_test", "enabled");
        screw->set("z_order", 110);
    }
    const ObjectRef picture = zoom.picture().ref();
    // The build starts this run, not a click. A rebuild in the middle of it finds the token alive
    // and does not start a second sequence.
    if (state::zoom_fuse_box.at(fuse::start_screwdriver_video) && screwingUnderWay().expired())
        tightenScrews(picture, zoom.obj("screw_up"), zoom.obj("screw_down"));

    const auto& box = color::oszfb_box;
    if (state::zoom_fuse_box.at(fuse::break_padlock_with_hammer)) {
        const ObjectRef lock = zoom.obj("lock");
        zoom.on(box,
                genItemAction(
                    {{"noitem", Words::run([lock] { shakeLock(lock); }, "look")},
                     {"hammer", Words::run([picture, lock] { breakPadlock(picture, lock); })}}));
    } else if (state::zoom_fuse_box.at(fuse::open_latch)) {
        zoom.on(box,
                Words::run([fades = Fades{"open_latch", zoom.obj("latch_closed"), false,
                                          zoom.obj("latch_opened"), true,
                                          nullptr}] { fadeInto(fades, fuse::open_fuse_box_door); },
                           "use"));
    } else if (state::zoom_fuse_box.at(fuse::open_fuse_box_door)) {
        zoom.on(box, Words::run([fades = Fades{"open_fuse_box", zoom.obj("fuse_door_closed"), false,
                                               zoom.obj("fuse_door_opened"), true,
                                               nullptr}] { fadeInto(fades, fuse::place_fuse); },
                                "use"));
    } else if (state::zoom_fuse_box.at(fuse::place_fuse)) {
        zoom.on(box, genItemAction({{"noitem", Words::say("COMMENT_OLD_SHIP_ZFB_FUSE_MISSING")},
                                    {"fuse", Words::run([fuse_layer = zoom.obj("fuse")] {
                                         placeFuse(fuse_layer);
                                     })}}));
    } else if (state::zoom_fuse_box.at(fuse::connect_loose_wires)) {
        // Here the new layer comes first and the old one is waited for, the reverse of the latch
        // and the door: the connected wire is already appearing when the loose one starts to go.
        zoom.on(box, Words::run(
                         [fades = Fades{"connect_loose_wires", zoom.obj("wire_connected"), true,
                                        zoom.obj("wire_loose"), false, nullptr}] {
                             fadeInto(fades, fuse::tighten_screws_with_screwdriver);
                         },
                         "use"));
    } else if (state::zoom_fuse_box.at(fuse::tighten_screws_with_screwdriver)) {
        zoom.on(box, screwCombiner());
    } else if (state::zoom_fuse_box.at(fuse::flip_the_switch)) {
        // Writing done ends the close-up's part: the deck's rebuild finds that step, no longer
        // keeps the close-up open and starts the return of the power.
        zoom.on(box, Words::run([fades = Fades{"flip_the_switch", zoom.obj("switch_up"), true,
                                               zoom.obj("switch_down"), false,
                                               "electric_arcing"}] { fadeInto(fades, fuse::done); },
                                "use"));
    } else {
        // start_screwdriver_video lands here while the screwdriver is at work, and so does done;
        // neither has anything to click on the box.
        zoom.on(box, nullptr);
    }
}

}  // namespace chapter2::old_ship
