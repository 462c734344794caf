// The square box's close-up: closed, it leads into the torn portrait; the build that finds
// the portrait solved (the close-up reopened as the puzzle leads back) opens it in one
// locked sequence that writes its flag first, and from then on it stands open on the
// golden elephant until the elephant is taken.
#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/master_bedroom.h"
#include "game/foundation/util/const.h"
#include "game/scenekit/kit.h"

namespace chapter3::master_bedroom {

namespace {

using platform::ObjectRef;
using scenekit::number;

constexpr double kSpeed = 4;
constexpr int kInFrontOfTheMap = 110;  // the elephant takes the click over the action map

struct Box {
    ObjectRef lid_closed, lid_opened, clasp_down, clasp_up, elephant;
};

void openTheBox(const Box& b) {
    scenekit::Sequence()
        .write(var::master_bedroom_minigame_solved, 1)
        .wait(const_::TWO_SECONDS)
        .then([b] {
            scenekit::sound("metal_twist");
            scenekit::fadeIn(b.clasp_up, kSpeed);
            scenekit::fadeOut(b.clasp_down, kSpeed);
        })
        .wait(const_::ONE_SECOND)
        .play([b] {
            scenekit::sound("squeaky_open");
            scenekit::fadeOut(b.lid_closed, kSpeed);
            scenekit::fadeOut(b.clasp_up, kSpeed);
            scenekit::fadeIn(b.elephant, kSpeed);
            return scenekit::fadeIn(b.lid_opened, kSpeed);
        })
        .unlockAndReset();
}

}  // namespace

void zoomSquareBox(scenekit::ZoomBody& zoom) {
    const Box b{zoom.obj("lid_closed"), zoom.obj("lid_opened"), zoom.obj("clasp_down"),
                zoom.obj("clasp_up"), zoom.find("ho_golden_elephant")};
    const double box = number(var::master_bedroom_minigame_solved);
    if (box == 0) {
        zoom.on(color::zsb_box, zoom.walk("MasterBedroomMinigame", "minigame", ""));
    } else if (box == -1) {
        openTheBox(b);
    } else {
        scenekit::shown(b.clasp_down, false);
        scenekit::shown(b.lid_opened, true);
        scenekit::shown(b.lid_closed, false);
        scenekit::raise(b.elephant, kInFrontOfTheMap);
    }
}

}  // namespace chapter3::master_bedroom
