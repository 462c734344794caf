// The window close-up: the knife shows that the bars give, and the wet sheet with the bench
// part, placed in its combiner, bends them. The bending runs in the build that finds the
// combiner done (pc_window_bars_bent -1), so a game closed before it bends them at the
// next opening of the close-up.
#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/prison_cell.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/combiner.h"
#include "game/scenekit/kit.h"

namespace chapter3::prison_cell {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using Words = scenekit::SceneWords;
using scenekit::number;

SceneActionPtr testBars(ObjectRef picture, ObjectRef bars) {
    return Words::run(
        [picture, bars] {
            scenekit::Sequence()
                .play([picture, bars] {
                    scenekit::sound("use_key_to_unlock_locker", 1);
                    if (bars) {
                        Table shake{{1, Value(bars)},   {"func", "sine"}, {"periods", 5},
                                    {"amplitude", 0.5}, {"speed", 3},     {"delay", 1.5}};
                        attachMoverX(shake);
                    }
                    return scenekit::clip(
                        {.video = "PrisonCell/test_bars_with_knife", .parent = picture.get()});
                })
                .then([] {
                    scenekit::sound("ui.realized");
                    ui::say("COMMENT_PRISON_CELL_PLAYER_BARS_NOT_STRONG",
                            Value("voice_comment_prison_cell_player_bars_not_strong"));
                })
                .write(var::pc_window_tested_bars_with_knife, 1)
                .unlockAndReset();
        },
        "use");
}

SceneActionPtr bendingCombiner() {
    return genAssignCombiner({"wet_bed_sheet", "bench_part"}, {950, 400},
                             [] { scenekit::write(var::pc_window_bars_bent, -1); });
}

// The sheet twisted round the bars with the bench part bends them apart; the cell's window
// goes with them, and the rebuild makes it the way out.
void bendBars(ObjectRef picture, ObjectRef bars, ObjectRef cell_window) {
    scenekit::Sequence()
        .play([picture, bars] {
            scenekit::sound("metal_strain", 0.1);
            scenekit::sound("metal_strain", 2.1);
            scenekit::sound("iron_bar_frame_drop", 4.6);
            ObjectRef breaking = scenekit::clip({.video = "PrisonCell/break_the_bars",
                                                 .parent = picture.get(),
                                                 .z_order = 1,
                                                 .pause_below_alpha = 1,
                                                 .alpha = const_::MIN_ALPHA});
            scenekit::fadeIn(breaking, const_::ANIM_SPEED_FAST);
            scenekit::fadeOut(bars, const_::ANIM_SPEED_FAST, const_::TENTH_OF_A_SECOND);
            return breaking;
        })
        .play([cell_window] {
            scenekit::sound("metal_drop");
            return scenekit::fadeOut(cell_window, const_::ANIM_SPEED_FAST);
        })
        .write(var::pc_window_bars_bent, 1)
        .unlockAndReset();
}

}  // namespace

void windowBody(scenekit::ZoomBody& zoom) {
    const ObjectRef picture = zoom.picture().ref(), bars = zoom.obj("bars");
    const double bent = number(var::pc_window_bars_bent);
    if (bent == -1) return bendBars(picture, bars, zoom.sceneObj("window"));
    if (number(var::pc_window_tested_bars_with_knife) != 1)
        zoom.on(color::pczw_bars,
                genItemAction({{"pocket_knife2", testBars(picture, bars)},
                               {"noitem", genSay("COMMENT_PRISON_CELL_WINDOW_CHECK_BARS")}}));
    else if (bent == 0)
        zoom.on(color::pczw_bars, bendingCombiner());
}

}  // namespace chapter3::prison_cell
