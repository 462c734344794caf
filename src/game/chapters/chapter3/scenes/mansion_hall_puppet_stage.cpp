// The hall's puppet stage: the curtain rope opens its curtains, showing an empty stand
// raised for a figure; the figurine placed there lowers it and drops the poison bottle out
// as a find. The diary's page lies on the stage from the start.
#include <functional>
#include <memory>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/mansion_hall_zooms.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/scenekit/kit.h"

namespace chapter3::hall_zooms {

namespace {

using platform::ObjectRef;
using scenekit::number;

// The empty stand stands this much higher while it waits for the figurine.
constexpr double kStandRaisedOffsetY = -20;

// Only the exact value 1 counts as done; 0 and any other value leave the step open.
bool done(scenekit::Var var) {
    return number(var) == 1;
}

// The flag is written in the first step, before the rope leaves the inventory, so the rebuild at
// the end finds the curtains open and draws them from the layout instead of from the clip.
void openCurtains(ObjectRef curtains_hardpoint, ObjectRef rope_hardpoint, ObjectRef front,
                  ObjectRef hatch) {
    // The clip is made in one step and used in a later one. Both lambdas are built before either
    // runs, so they share this holder; an ObjectRef captured by value would still be empty in the
    // second.
    auto curtains = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .write(var::mhzps_curtains_opened, 1)
        .then([curtains_hardpoint, rope_hardpoint, curtains] {
            game::platform().inventory.remove("curtain_rope");
            scenekit::sound("plastic_latch_click", 0.5);
            // Both delays count from this step. With the wait of 1.35 that follows, this sound
            // comes about 0.1 after the curtains' clip is made visible.
            scenekit::sound("toy_curtain_pulled", 1.45);
            *curtains = scenekit::clip({.video = "MansionHall/zoomPuppetStage/curtain_open",
                                        .parent = curtains_hardpoint.get(),
                                        .name = "puppet_stage_curtain_open",
                                        .alpha = 0});
            // The rope's clip plays on its own and no later step needs it, so its reference is not
            // kept, unlike that of the curtains, which stay at alpha 0 until the wait is over.
            scenekit::clip({.video = "MansionHall/zoomPuppetStage/curtain_rope",
                            .parent = rope_hardpoint.get(),
                            .name = "puppet_stage_curtain_rope"});
        })
        .wait(1.35)
        .play([front, hatch, curtains] {
            scenekit::fadeOut(hatch, const_::ANIM_SPEED_FAST);
            scenekit::fadeOut(front, const_::ANIM_SPEED_VERY_FAST);
            if (*curtains) (*curtains)->setAlpha(255);
            // The step lasts as long as the clip it returns, so the rebuild waits for the curtains
            // and not for the two fades.
            return *curtains;
        })
        .unlockAndReset();
}

// The figurine comes down onto the stand, the stand sinks under it, and the bottle falls
// out from above and wobbles where it lands.
void placeFigurine(ObjectRef figurine, ObjectRef stand, ObjectRef bottle) {
    // Writing the flag first means that the closing rebuild takes the placed branch of
    // zoomPuppetStage, which shows the figurine and the bottle where these moves leave them.
    scenekit::Sequence()
        .write(var::mhzps_figurine_placed, 1)
        .play([figurine] {
            game::platform().inventory.remove("figurine");
            // A missing figurine skips its own move only: the item is already out of the inventory
            // and the later steps still run.
            if (!figurine) return figurine;
            scenekit::fadeIn(figurine, const_::ANIM_SPEED_VERY_FAST);
            // A quarter of a sine period runs from 0 to 1, so the move ends at offset plus
            // amplitude, the layout's own place. With y at 300 the figurine goes from 250 down to
            // 300.
            return scenekit::animate("MoverY", figurine,
                                     {{"func", "sine"},
                                      {"periods", 0.25},
                                      {"offset", figurine->y() - 50},
                                      {"amplitude", 50},
                                      {"speed", 4}});
        })
        .play([stand] {
            scenekit::sound("sfx_wire_key");
            scenekit::sound("bottle_moved");
            // The amplitude of 20 undoes kStandRaisedOffsetY, so the stand ends at its layout
            // height, where the next build leaves it. Speed 0 with an acceleration makes it start
            // from rest.
            return scenekit::animate("MoverY", stand,
                                     {{"func", "sine"},
                                      {"periods", 0.25},
                                      {"amplitude", 20},
                                      {"speed", 0},
                                      {"acceleration", 4}});
        })
        .wait(const_::HALF_SECOND)
        .play([bottle] {
            if (!bottle) return bottle;
            scenekit::fadeIn(bottle, const_::ANIM_SPEED_VERY_FAST);
            // The same quarter period from higher up: with y at 400 the bottle drops from 150 to
            // 400, gathering speed as it falls.
            return scenekit::animate("MoverY", bottle,
                                     {{"func", "sine"},
                                      {"periods", 0.25},
                                      {"offset", bottle->y() - 250},
                                      {"amplitude", 250},
                                      {"speed", 0},
                                      {"acceleration", 10}});
        })
        .play([bottle] {
            scenekit::sound("glass_short");
            return scenekit::animate("Rotator", bottle,
                                     {{"func", "sine"},
                                      {"periods", 2},
                                      {"amplitude", 1},
                                      {"speed", 4},
                                      {"multiplier", -0.5}});
        })
        .unlockAndReset();
}

}  // namespace

// Two flags give three states: curtains closed, open with an empty stand, open with the figurine.
// Nothing here changes state directly; each sequence writes its flag and has the scene rebuilt,
// and this body then draws the new state.
void zoomPuppetStage(scenekit::ZoomBody& zoom) {
    const ObjectRef front = zoom.obj("curtains_closed_front"), hatch = zoom.obj("rope_hatch");
    const ObjectRef stand = zoom.obj("figurine_stand"), figurine = zoom.obj("figurine_placed");
    const ObjectRef bottle = zoom.find("ho_poison_bottle");
    const bool open = done(var::mhzps_curtains_opened);
    const bool placed = done(var::mhzps_figurine_placed);
    // With the curtains closed nothing is altered here, so the layout's own visibility has to show
    // the closed stage.
    if (open) {
        scenekit::shown(front, false);
        scenekit::shown(hatch, false);
        scenekit::shown(zoom.obj("rope"), true);
        scenekit::shown(zoom.obj("curtains_opened"), true);
        if (!placed) {
            // The offset is negative, so a stand at y 300 waits at 280 until placeFigurine lowers
            // it.
            stand->setPosition(stand->x(), stand->y() + kStandRaisedOffsetY);
        } else {
            scenekit::shown(figurine, true);
            // The bottle is offered only until it is taken, so a later build does not bring it
            // back.
            if (bottle && !scenekit::taken(var::mhzps_ho_poison_bottle_taken)) {
                scenekit::shown(bottle, true);
                bottle->set("hit_test", "enabled");
                zoom.show("amp_zoomPuppetStage", false);
            }
        }
    }
    scenekit::offerDiaryPage(zoom.obj("diary_item_dumpster"), var::diary_item_dumpster_taken,
                             "alleyway_dumpster");
    // The stage's colour answers to one item per state, the rope and then the figurine. Once the
    // figurine is placed, no action is bound to it.
    if (!open) {
        // The two hardpoints are looked up only in this state, as they serve just as parents for
        // the clips of openCurtains.
        const ObjectRef curtains = zoom.obj("video_curtains_hardpoint");
        const ObjectRef rope = zoom.obj("video_rope_hardpoint");
        zoom.on(color::mhzps_stage,
                genItemAction({{"noitem", zoom.say("LOOK_PUPPET_STAGE_NOITEM")},
                               {"curtain_rope",
                                zoom.run([curtains, rope, front,
                                          hatch] { openCurtains(curtains, rope, front, hatch); },
                                         "use")}}));
    } else if (!placed) {
        zoom.on(color::mhzps_stage,
                genItemAction(
                    {{"noitem", zoom.say("LOOK_PUPPET_STAGE_OPENED_NOITEM")},
                     {"figurine", zoom.run([figurine, stand,
                                            bottle] { placeFigurine(figurine, stand, bottle); },
                                           "use")}}));
    }
}

}  // namespace chapter3::hall_zooms
