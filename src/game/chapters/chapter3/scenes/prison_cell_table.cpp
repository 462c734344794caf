// The table close-up: the acid eats through the bench, and a part of it comes free.
#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/prison_cell.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/scenekit/kit.h"

namespace chapter3::prison_cell {

namespace {

using platform::ObjectRef;
using Words = scenekit::SceneWords;
using scenekit::number;

constexpr int kFrontOfTheMap = 110;  // above the zoom's action map

// The refs are copied into the action, as it runs after tableBody has returned.
SceneActionPtr pourAcid(ObjectRef picture, ObjectRef whole, ObjectRef broken, ObjectRef part) {
    return Words::run(
        [=] {
            scenekit::Sequence()
                .then([whole, broken] {
                    // The bench is swapped before the clip starts, so the broken one is already in
                    // place when the clip ends; the part itself appears only after that.
                    game::platform().inventory.remove("acid");
                    scenekit::shown(whole, false);
                    scenekit::shown(broken, true);
                })
                .play([picture] {
                    // All delays count from the clip's start: the cork at 0.3 seconds, the acid at
                    // 1.6 and 4.8, the falling metal at 6.3. They are set before the return
                    // because the step waits on the returned clip.
                    scenekit::sound("cork_pop_test_tube", 0.3);
                    scenekit::sound("acid", 1.6);
                    scenekit::sound("acid", 4.8);
                    scenekit::sound("metal_bar_dropped", 6.3);
                    return scenekit::clip({.video = "PrisonCell/pour_acid_on_bench",
                                           .parent = picture.get(),
                                           .z_order = 1});
                })
                .then([part] { scenekit::shown(part, true); })
                .write(var::pc_table_acid_poured_on_bench_part, 1)
                .unlockAndReset();
        },
        "use");
}

}  // namespace

void tableBody(scenekit::ZoomBody& zoom) {
    const ObjectRef whole = zoom.obj("bench_part_whole"), broken = zoom.obj("bench_part_broken");
    const ObjectRef part = zoom.find("ho_bench_part");
    // The build after the pour, or any later opening, sets the broken bench up again from the
    // saved variable. It raises the part so that it can be picked up, and returns before the acid
    // action is bound, so the pour happens once.
    if (number(var::pc_table_acid_poured_on_bench_part) == 1) {
        scenekit::shown(whole, false);
        scenekit::shown(broken, true);
        scenekit::raise(part, kFrontOfTheMap);
        return;
    }
    zoom.on(color::pczt_bench,
            genItemAction({{"acid", pourAcid(zoom.picture().ref(), whole, broken, part)},
                           {"noitem", genSay("COMMENT_PRISON_CELL_TABLE_POUR_ACID")}}));
}

}  // namespace chapter3::prison_cell
