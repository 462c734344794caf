// The two clocks: the screwdriver takes a screw out of each lid (it stays for the other
// clock's), the lid opens, the left clock gives the swan symbol behind it, and then each
// clock offers its puzzle. The walk into the puzzle closes the close-up, so that the
// mansion is seen with none open when the puzzle is left by its back button.
#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/abandoned_mansion.h"
#include "game/chapters/common/chapter_helpers.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter3::abandoned_mansion {

namespace {

using platform::ObjectRef;
using platform::Value;
using Words = scenekit::SceneWords;
using scenekit::number;

constexpr int kFrontOfTheMap = 110;  // above the close-up's action map
constexpr const char* kActiveClock = "abandoned_mansion_active_minigame";

struct Clock {
    scenekit::Color lid;  // the one hotspot: the screw, the lid, then the puzzle
    scenekit::Var screw, opened, solved;
    const char* screw_video;
    const char* lid_video;
    int lid_video_z;
    const char* symbol;  // the hidden object behind the lid, "" for none
    int number;          // the puzzle's choice of clock
};

void unscrew(const Clock& clock, ObjectRef picture) {
    scenekit::Sequence()
        .write(clock.screw, 1)
        .then([] {
            scenekit::sound("screwing", 1.2);
            removeItemIfNoLongerNeeded("screwdriver_2");
        })
        .play([video = clock.screw_video, picture] {
            return scenekit::clip({.video = video, .parent = picture.get()});
        })
        .then([] { scenekit::sound("metal_bolt_drop"); })
        .unlockAndReset();
}

void openLid(const Clock& clock, ObjectRef picture, ObjectRef symbol) {
    scenekit::Sequence()
        .write(clock.opened, 1)
        .then([symbol] {
            scenekit::sound("locker_open");
            scenekit::shown(symbol, true);
        })
        .play([video = clock.lid_video, z = clock.lid_video_z, picture] {
            return scenekit::clip({.video = video, .parent = picture.get(), .z_order = z});
        })
        .unlockAndReset();
}

// Into the clock's puzzle, the close-up forgotten on the way (the prologue's window does
// the same): its back button leads to the mansion with no close-up open, and a solved
// clock to the mansion's own opening of the door mechanism.
SceneActionPtr intoPuzzle() {
    auto forget = genExecute([](const Value&) {
        zoom_scene::clearActiveZoomScene();
        return Value();
    });
    return genMultiple({forget, Words::walk("AbandonedMansionMinigame", "minigame", "")},
                       platform::tbl({{"cursor", "minigame"}}));
}

void clockBody(scenekit::ZoomBody& zoom, const Clock& clock) {
    const ObjectRef picture = zoom.picture().ref();
    const ObjectRef symbol = *clock.symbol ? zoom.find(clock.symbol) : ObjectRef();
    const double screw = number(clock.screw), lid = number(clock.opened);
    scenekit::shown(zoom.obj("clock_lid_closed_screw"), screw != 1);
    scenekit::shown(zoom.obj("clock_lid_closed"), screw == 1 && lid != 1);
    scenekit::shown(zoom.obj("clock_lid_opened"), lid == 1);
    if (screw == 0) {
        zoom.on(
            clock.lid,
            genItemAction({{"screwdriver_2",
                            Words::run([var = clock.screw] { scenekit::finish(var, -1); }, "use")},
                           {"noitem", genSay("NOITEM_MANSION_NEED_SCREWDRIVER")}}));
        return;
    }
    if (screw == -1) return unscrew(clock, picture);
    if (lid == 0) {
        zoom.on(clock.lid, Words::run([var = clock.opened] { scenekit::finish(var, -1); }, "use"));
        return;
    }
    if (lid == -1) return openLid(clock, picture, symbol);
    // The left clock's symbol is taken before its puzzle is offered.
    if (symbol) return scenekit::raise(symbol, kFrontOfTheMap);
    if (number(clock.solved) != 0) return;
    game::platform().scenes.chapterNamespace("chapter3").set(kActiveClock, clock.number);
    zoom.on(clock.lid, intoPuzzle());
}

const Clock kLeft{color::zlc_clock,
                  var::zlc_removed_screw,
                  var::zlc_opened_hatch,
                  var::abandoned_mansion_minigame_01_solved,
                  "AbandonedMansion/screwdriver_left_side",
                  "AbandonedMansion/hatch_left_side",
                  150,
                  "ho_swan_symbol",
                  1};
const Clock kRight{color::zrc_clock,
                   var::zrc_removed_screw,
                   var::zrc_opened_hatch,
                   var::abandoned_mansion_minigame_02_solved,
                   "AbandonedMansion/screwdriver_right_side",
                   "AbandonedMansion/hatch_right_side",
                   0,
                   "",
                   2};

}  // namespace

void zoomLeftClock(scenekit::ZoomBody& zoom) {
    clockBody(zoom, kLeft);
}

void zoomRightClock(scenekit::ZoomBody& zoom) {
    clockBody(zoom, kRight);
}

}  // namespace chapter3::abandoned_mansion
