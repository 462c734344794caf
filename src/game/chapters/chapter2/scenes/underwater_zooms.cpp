// The sea floor's close-ups: the giant sea weed pushed aside from the saw behind it, and the
// statue's bottom (the chain hooked, the screws taken out once the statue is up, the puzzle
// under its lid and the bag that rises from it).
#include <memory>
#include <string>

#include "game/chapters/chapter2/scenes/chamber.h"
#include "game/chapters/chapter2/scenes/underwater.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter2::underwater {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::fadeIn;
using scenekit::fadeOut;
using scenekit::number;
using scenekit::taken;
using Words = scenekit::SceneWords;

// The pushed-aside pose is shared by the animation in pushPlantAway and by zoomSeaWeed, which sets
// it at once when the close-up opens later. Changing it here keeps the two in step.
constexpr double kPlantAwayX = -100, kPlantAwayScale = 1.1, kPlantAwayAngle = 5;

// Exactly 1 counts as set. The puzzle's variable also takes -1, which this would read as unset, so
// zoomStatueBottom reads that one as a number.
bool flag(scenekit::Var var) {
    return number(var) == 1;
}

// Moves the object by the offset and eases it back into its place.
void slideIn(const ObjectRef& object, double dx, double dy, double speed) {
    // A missing object is skipped, so callers can pass on a failed lookup.
    if (!object) return;
    object->setPosition(object->x() + dx, object->y() + dy);
    // The easing is relative and undoes the jump above: with dx 50 and dy -25 the object starts at
    // (x + 50, y - 25), then eases by -50 and 25 back to (x, y). An axis with no offset gets no
    // mover.
    if (dx != 0) scenekit::easeBy("MoverX", object, -dx, speed);
    if (dy != 0) scenekit::easeBy("MoverY", object, -dy, speed);
}

// The variable is written as the first step, ahead of the animation, so the state no longer
// depends on the animation reaching its end.
void pushPlantAway(ObjectRef plant) {
    scenekit::Sequence()
        .write(var::uzsw_giant_plant_moved_away, 1)
        .play([plant] {
            scenekit::sound("underwater_weeds_remove");
            const double speed = const_::ANIM_SPEED_NORMAL;
            sinMoveX2(*plant, kPlantAwayX, speed);
            sinScaleX2(*plant, kPlantAwayScale, speed);
            sinScaleY2(*plant, kPlantAwayScale, speed);
            sinRotate2(*plant, kPlantAwayAngle, speed);
            return plant;
        })
        .unlockAndReset();
}

// The chain hooked to the statue; it stays in the inventory for the chamber's weight.
void hookChain(ObjectRef hook, ObjectRef scene_chain) {
    // Nothing here removes the chain from the inventory, unlike the wrench in unscrew. The
    // close-up's hook and the scene's own chain are two objects: the scene's starts moving in the
    // first step, the hook comes in half a second later.
    scenekit::Sequence()
        .write(var::uzsb_chain_attached, 1)
        .then([scene_chain] {
            smoothConnectMainSceneChain(scene_chain);
            scenekit::sound("metallic_open_slow", 1);
        })
        .wait(const_::HALF_SECOND)
        .play([hook] {
            fadeIn(hook, const_::ANIM_SPEED_NORMAL);
            slideIn(hook, 50, -25, 0.5);
            // One sine period of small amplitude makes the hook sway while it slides in.
            Table swing{{1, Value(hook)},  {"func", "sine"}, {"periods", 1},
                        {"amplitude", -4}, {"speed", 0.5},   {"multiplier", -1}};
            attachRotator(swing);
            return hook;
        })
        .then([] { ui::say("LOOK_STATUE_HOOKED"); })
        .unlockAndReset();
}

// Bundles the three objects so that a single capture carries them into each step of unscrew.
struct Lid {
    ObjectRef screwed, loose, hardpoint;  // lid2, lid1, the wrench clip's place
};

// The screws come out one by one and the loose lid settles; under it lies the puzzle.
void unscrew(Lid lid) {
    // The clip is created inside the first step, after the later lambdas have already been built.
    // They share this pointer to read it; a plain ObjectRef captured by value would still be empty
    // in them.
    auto video = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .write(var::uzsb_screws_off, 1)
        .then([lid, video] {
            game::platform().inventory.remove("wrench");
            // Eight sounds are queued together, each with its own time, to run alongside the
            // wrench clip started below. Replacing the clip means retiming this list.
            for (double at : {1.03, 2.32, 5.3, 7.5, 10.0, 12.6, 15.1, 17.1})
                scenekit::sound("screwing_slowly", at);
            *video = scenekit::clip({.video = "Underwater/zoomStatueBottom/wrench",
                                     .parent = lid.hardpoint.get(),
                                     .alpha = 0});
            scenekit::fadeTo(*video, const_::MAX_ALPHA, const_::ANIM_SPEED_FAST);
            // The screwed lid fades only after a delay, when the clip has had time to fade in over
            // it.
            fadeOut(lid.screwed, const_::ANIM_SPEED_NORMAL, const_::TWO_SECONDS);
        })
        .play([video] { return *video; })
        .play([lid] {
            // Runs after the step that plays the clip, so the loose lid appears beneath the clip,
            // which is faded out in the next step.
            scenekit::sound("stone_rotate");
            fadeIn(lid.loose, const_::ANIM_SPEED_VERY_FAST);
            slideIn(lid.loose, 0, 5, 0.5);
            return lid.loose;
        })
        .play([video] { return fadeOut(*video, const_::ANIM_SPEED_FAST); })
        .then([] {
            ui::say("COMMENT_STATUE_MINIGAME_APPEARED_VO",
                    platform::tbl({{"sound", "voice_comment_statue_minigame_appeared_vo"}}));
        })
        .unlockAndReset();
}

// Back from the solved puzzle: the statue opens and the bag rises out of it in a stream of
// bubbles. The lock and the hidden bar of the puzzle's return end here.
void raiseBag(ObjectRef bag, ObjectRef zoom_container, ObjectRef lid) {
    // zoomStatueBottom calls this when the puzzle's variable is -1. Writing 1 first means the next
    // opening takes the branch that simply shows the bag, so the rise plays once.
    scenekit::Sequence::carriedOn()
        .write(var::uzsb_minigame_done, 1)
        .wait(const_::ONE_SECOND)
        .play([=] {
            scenekit::sound("underwater_plastic_bag");
            if (zoom_container) {
                // The bubbles live in a clipping box as large as the close-up, which cuts them off
                // at its edges. Its hit test is disabled so that it doesn't take clicks meant for
                // what lies below.
                Table clip_box{{"name", "zsb_bubbles_clip"},
                               {"parent", Value(zoom_container)},
                               {"w", zoom_container->w()},
                               {"h", zoom_container->h()},
                               {"clip", true},
                               {"hit_test", "disabled"}};
                ObjectRef box = Container(clip_box);
                // The lid marks where the bubbles come from: its position and width shape the
                // emitter. Without a lid the values fall back to 0.
                scenekit::emit({.file = "bubbles_rapid_single.particle",
                                .parent = box.get(),
                                .x = lid ? lid->x() : 0,
                                .y = lid ? lid->y() : 0,
                                .w = lid ? lid->w() : 0,
                                .h = 10,
                                .alpha = 100});
            }
            // Without a bag the bubbles still play and the sequence goes on to its last steps,
            // which show the bar and unlock.
            if (!bag) return ObjectRef();
            fadeIn(bag, const_::ANIM_SPEED_NORMAL);
            // The bag starts 100 lower and tilted to -20, then rises while turning by 20 back to
            // 0. Both movements use the same speed and should be changed together.
            slideIn(bag, 0, 100, 0.0625);
            bag->set("angle", -20);
            scenekit::easeBy("Rotator", bag, 20, 0.0625);
            return bag;
        })
        .then([] { ui::hopaUI::show(); })
        .unlockAndReset();
}

}  // namespace

void smoothConnectMainSceneChain(const ObjectRef& chain) {
    // hookChain passes on whatever the scene lookup gave it; with no chain there is nothing to
    // move and the close-up's own sequence continues.
    if (!chain) return;
    const double slow = const_::ANIM_SPEED_VERY_SLOW;
    // The fade is faster than the turn and the move, so the chain is already visible while it
    // travels.
    fadeIn(chain, const_::ANIM_SPEED_NORMAL);
    sinRotate2b(*chain, const_::ANGLE_ZERO, slow);
    sinMoveX2(*chain, 204, slow);
    sinMoveY2(*chain, -118, slow);
}

void zoomSeaWeed(scenekit::ZoomBody& zoom) {
    // Once the plant is aside, its final pose is set without animation and the saw is opened to
    // clicks. The early return leaves the push handler unregistered, so the plant can't be pushed
    // twice.
    if (flag(var::uzsw_giant_plant_moved_away)) {
        ObjectRef plant = zoom.obj("giant_plant");
        plant->setPosition(kPlantAwayX, plant->y());
        plant->set("scale_x", kPlantAwayScale);
        plant->set("scale_y", kPlantAwayScale);
        plant->set("angle", kPlantAwayAngle);
        zoom.obj("amp_zoomSeaWeed")->set("visible", false);
        // The saw is looked up with find and checked, since the close-up may no longer hold it.
        if (ObjectRef saw = zoom.find("ho_saw")) saw->set("hit_test", "enabled");
        return;
    }
    zoom.on(color::uzsw_plant,
            Words::run([plant = zoom.obj("giant_plant")] { pushPlantAway(plant); }, "use"));
}

// Works in two passes: first the picture is brought in line with the four progress variables, then
// the statue gets the one click action that fits them. A new stage has to be added to both.
void zoomStatueBottom(scenekit::ZoomBody& zoom) {
    const double pulled = number(var::chamber_chain_pulled_statue);
    const bool hooked = flag(var::uzsb_chain_attached);
    const bool loose = flag(var::uzsb_screws_off);
    const double puzzle = number(var::uzsb_minigame_done);
    // Lifted is tested before hooked, because hooked stays set afterwards; the hook is shown only
    // while the statue isn't up.
    if (pulled == chamber::kStatueLifted) {
        scenekit::shown(zoom.obj("bottom1"), false);
        scenekit::shown(zoom.obj("bottom2"), true);
    } else if (hooked) {
        scenekit::shown(zoom.obj("chain_hook"), true);
    }
    if (loose) {
        scenekit::shown(zoom.obj("lid2"), false);
        scenekit::shown(zoom.obj("lid1"), true);
    }
    // Must follow the block above, which shows lid1 whenever the screws are off. The puzzle's
    // variable is 0 while unsolved, -1 on the return from solving it, and another value once the
    // bag has risen.
    if (puzzle != 0) {
        scenekit::shown(zoom.obj("lid1"), false);
        ObjectRef bag = zoom.find("ho_plastic_bag");
        if (puzzle == -1) {
            // The lid has just been hidden but is still passed on, because its position and width
            // place the bubbles.
            raiseBag(bag, zoom.picture().ref(), zoom.obj("lid1"));
        } else if (bag) {
            scenekit::shown(bag, true);
            bag->set("hit_test", "enabled");
            zoom.obj("amp_zoomStatueBottom")->set("visible", false);
        }
    }

    const auto& statue = color::uzsb_statue;
    // The order of these cases matters, as each later one relies on the chain being hooked. For
    // example, hooked, lifted and loose with puzzle 0 passes the first three tests and leads to
    // the puzzle.
    if (!hooked) {
        zoom.on(statue, genItemAction({{"noitem", Words::say("LOOK_STATUE_HOOK_NOITEM")},
                                       {"chain", Words::run([hook = zoom.obj("chain_hook"),
                                                             chain = zoom.sceneObj("chain1")] {
                                            hookChain(hook, chain);
                                        })}}));
    } else if (pulled == chamber::kStatueDown) {
        zoom.on(statue, Words::say("LOOK_STATUE_HOOKED"));
    } else if (pulled == chamber::kStatueLifted && !loose) {
        zoom.on(statue,
                genItemAction({{"noitem", Words::say("LOOK_STATUE_SCREWS")},
                               {"wrench", Words::run([lid = Lid{zoom.obj("lid2"), zoom.obj("lid1"),
                                                                zoom.obj("zsb_video_hardpoint")}] {
                                    unscrew(lid);
                                })}}));
    } else if (pulled == chamber::kStatueLifted && puzzle == 0) {
        zoom.on(statue, Words::walk("UnderwaterMinigame", "minigame", ""));
    } else {
        // Reached when the puzzle's variable is no longer 0, or when the hooked statue is neither
        // down nor lifted. The statue then has no action.
        zoom.on(statue, nullptr);
    }
}

}  // namespace chapter2::underwater
