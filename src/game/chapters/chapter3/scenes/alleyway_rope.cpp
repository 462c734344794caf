// The rope close-up: the broom, the shoelace and the small knife, placed in its combiner,
// make a blade on a stick that cuts the crowbar's rope. The cut plays in the build that
// finds the combiner done (aw_zr_crowbar_rope_cut -1), so a game closed before it cuts the
// rope at the next opening of the close-up; its end rebuilds the alley still held, and the
// alley's build lets the crowbar fall.
#include <memory>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/alleyway.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/combiner.h"
#include "game/scenekit/kit.h"

namespace chapter3::alleyway {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;

void cutTheRope(ObjectRef picture, ObjectRef bottom_piece) {
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .play([picture, bottom_piece, video] {
            if (bottom_piece) {
                Table fall{{1, Value(bottom_piece)},
                           {"func", "sine"},
                           {"periods", 0.25},
                           {"amplitude", 500},
                           {"speed", 0},
                           {"acceleration", 1},
                           {"delay", 2.5}};
                attachMoverY(fall);
            }
            scenekit::sound("cutting_slicing", 1);
            scenekit::sound("metal_something", 2.3);
            *video =
                scenekit::clip({.video = "Alleyway/cut_rope_with_knife", .parent = picture.get()});
            return *video;
        })
        .then([video] {
            if (*video) (*video)->destroy();
        })
        .write(var::aw_zr_crowbar_rope_cut, 1)
        .resetLocked();
}

}  // namespace

void zoomRope(scenekit::ZoomBody& zoom) {
    const double cut = number(var::aw_zr_crowbar_rope_cut);
    if (cut == 1) scenekit::shown(zoom.obj("rope_bot_piece"), false);
    if (cut == -1) return cutTheRope(zoom.picture().ref(), zoom.obj("rope_bot_piece"));
    if (cut == 0)
        zoom.on(color::awzr_rope,
                genAssignCombiner({"old_broom", "shoelace", "pocket_knife2"}, {866, 410},
                                  [] { scenekit::write(var::aw_zr_crowbar_rope_cut, -1); }));
}

}  // namespace chapter3::alleyway
