// The sink close-up: the tap fills the mug, which comes back full through the item box.
#include <memory>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/prison_cell.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter3::prison_cell {

namespace {

using platform::ObjectRef;
using Words = scenekit::SceneWords;
using scenekit::number;
using Channel = platform::Sounds::Channel;

constexpr double kFillSeconds = const_::THREE_SECONDS;

// Builds the action without running it: the sequence starts when the mug is used on the sink. Both
// refs are captured by value, since sinkBody has returned by then.
SceneActionPtr fillMug(ObjectRef picture, ObjectRef faucet) {
    return Words::run(
        [picture, faucet] {
            // One step sets these two and a later one reads them. The steps copy their captures,
            // so the values sit behind shared pointers that all copies see.
            auto tap_on = std::make_shared<ObjectRef>();
            auto water = std::make_shared<Channel>(0);
            scenekit::Sequence()
                .then([picture, faucet, tap_on, water] {
                    platform::Platform& p = game::platform();
                    p.inventory.remove("mug");
                    scenekit::sound("metal_tools");
                    scenekit::sound("metal_tools", 3);
                    // The water sound starts 0.8 seconds in, and its channel is known only then.
                    // The wait below must stay longer than this delay, or the stop would still
                    // read channel 0.
                    p.scenes.delayedCall(0.8, [water] {
                        *water = game::platform().sounds.play("horse_water_fill");
                    });
                    scenekit::shown(faucet, false);
                    *tap_on = scenekit::clip(
                        {.video = "PrisonCell/faucet_turning_on", .parent = picture.get()});
                    // The sequence does not follow this clip: kFillSeconds, not the clip's end,
                    // decides when the tap turns off.
                    scenekit::clip(
                        {.video = "PrisonCell/fill_mug_with_water", .parent = picture.get()});
                })
                .wait(kFillSeconds)
                .play([picture, tap_on, water] {
                    game::platform().sounds.stop(*water, const_::HALF_SECOND);
                    // The turning-on clip goes before the turning-off one starts, so the two never
                    // overlap.
                    if (*tap_on) (*tap_on)->destroy();
                    return scenekit::clip(
                        {.video = "PrisonCell/faucet_turning_off", .parent = picture.get()});
                })
                .then([] { ui::hopaUI::addItem("mug_with_water"); })
                .write(var::pc_sink_mug_filled_with_water, 1)
                .unlockAndReset();
        },
        "use");
}

}  // namespace

void sinkBody(scenekit::ZoomBody& zoom) {
    // With the mug filled no action is bound, so the sink cannot fill a second one.
    if (number(var::pc_sink_mug_filled_with_water) == 1) return;
    zoom.on(color::pczs_sink,
            genItemAction({{"mug", fillMug(zoom.picture().ref(), zoom.obj("faucet_right"))},
                           {"noitem", genSay("COMMENT_PRISON_CELL_SINK_FILL_MUG")}}));
}

}  // namespace chapter3::prison_cell
