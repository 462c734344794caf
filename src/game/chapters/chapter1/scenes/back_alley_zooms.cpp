/*
 * Builds the balcony and trash can close-ups from the story variables and runs the sequences that
 * change them. Each zoom function first shows the layers that fit the variables, then binds at
 * most one click action for the stage reached. The sequences write their variable and end with
 * unlockAndReset(), so progress passes through the variables and not through the objects on
 * screen. The balcony goes from planks to elephant symbol to peg minigame to chest, and the
 * chest's opening starts from the build itself, without a click.
 */
#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes/back_alley.h"
#include "game/core/game.h"
#include "game/scenekit/kit.h"

namespace chapter1::back_alley {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::taken;

// --- The balcony ---

void onPoliceBatonUsed(ObjectRef plank, ObjectRef hardpoint) {
    // The variable is written before the baton leaves the inventory and before the video, so the
    // removal is on record by the time the item is gone.
    scenekit::Sequence()
        .then([] { game::platform().sounds.play("police_baton_used"); })
        .write(var::bazb_planks_removed, 1)
        .then([plank] {
            game::platform().inventory.remove("police_club");
            sinFader(*plank, 0, 2);
        })
        .play([hardpoint] {
            return scenekit::clip({.video = "BackAlley/zoomBalcony/deplanked",
                                   .parent = hardpoint.get(),
                                   .w = 500,
                                   .h = 300});
        })
        .unlockAndReset();
}

void onElephantSymbolPlaced(ObjectRef anim, ObjectRef placed) {
    scenekit::Sequence()
        .then([] { game::platform().inventory.remove("elephant_symbol"); })
        .write(var::bazb_symbol_placed, 1)
        .play([anim] {
            // The symbol starts transparent at 1.5 times its size and shrinks to 1 while it fades
            // in, as if it were coming down onto its place.
            anim->set("visible", true);
            anim->setAlpha(0);
            anim->set("scale_x", 1.5);
            anim->set("scale_y", 1.5);
            sinFader(*anim, 255, 5);
            sinScaleX(*anim, 1, 3);
            sinScaleY(*anim, 1, 3);
            sinBrightnessChanger(*anim, 255 - 60, 3);  // 60 darker
            return anim;
        })
        .play([anim, placed] {
            game::platform().sounds.play("shake_lock");
            // Both fades use 4, so the animated symbol gives way evenly to the placed one.
            sinFader(*anim, 0, 4);
            return scenekit::appear(placed, 4);
        })
        .unlockAndReset();
}

// After the peg solitaire the chest rocks and opens by itself, the scene locked meanwhile.
void openChest(ObjectRef closed, ObjectRef opened, ObjectRef pin, ObjectRef charm) {
    // bazb_chest_opened is written only near the end. A build that comes earlier still finds the
    // pegs solved and the chest unopened, and starts the whole opening again.
    scenekit::Sequence()
        .then([closed] {
            Table rock{{"func", "sine"},
                       {"periods", 4},
                       {"amplitude", 0.5},
                       {"speed", 6},
                       {"delay", 0.25}};
            // The object to rock goes under key 1, the table's positional entry, next to the named
            // settings.
            rock.set(1, Value(closed));
            attachRotator(rock);
        })
        .wait(1)
        .then([pin] {
            game::platform().sounds.play("unlock_chest");
            sinRotate(*pin, 45, 4);
        })
        .wait(1)
        .then([closed, opened, charm] {
            game::platform().sounds.play("open_drawer");
            // The charm comes from find() in zoomBalcony(), so it may be empty and is tested; the
            // other parts come from obj().
            if (charm) charm->set("visible", true);
            sinFader(*closed, 0, 2);
            scenekit::appear(opened, 2);
        })
        .wait(1)
        .write(var::bazb_chest_opened, 1)
        .unlockAndReset();
}

// --- The trash can ---

void onLidRemove(ObjectRef lid, ObjectRef wool_ball) {
    scenekit::Sequence()
        .then([] { game::platform().sounds.play("trashcan_open"); })
        .write(var::baztc_lid_removed, 1)
        .play([lid, wool_ball] {
            constexpr double kAcceleration = 7;
            // The targets are relative to where the lid stands: one at (300, 400) goes to (350,
            // 250), turning and fading as it flies. Sharing one acceleration keeps the four
            // changes together.
            sinMoveX2(*lid, lid->x() + 50, kAcceleration);
            sinMoveY2(*lid, lid->y() - 150, kAcceleration);
            sinRotate2b(*lid, -5, kAcceleration);
            sinFader2(*lid, 0, kAcceleration);
            if (wool_ball) wool_ball->set("visible", true);
            // The scene behind the close-up has its own picture of the lid, looked up by its full
            // name, and it fades along so that both views agree.
            if (ObjectRef far = game::platform().tree.findRef("chapter1.trashcan_lid_far"))
                sinFader2(*far, 0, kAcceleration);
            return lid;
        })
        .unlockAndReset();
}

}  // namespace

// The planks need no test of their own, because openChest() is called only after they are gone.
bool isBalconySolved() {
    return taken(var::bazb_ho_large_gear_taken) && taken(var::bazb_ho_lucky_charm_taken) &&
           taken(var::bazb_chest_opened);
}

void zoomBalcony(scenekit::ZoomBody& zoom) {
    const bool planks_removed = taken(var::bazb_planks_removed);
    const bool pegs_solved = taken(var::back_alley_02_minigame_solved);
    const bool symbol_placed = taken(var::bazb_symbol_placed);
    ObjectRef charm = zoom.find("ho_lucky_charm");
    if (planks_removed) {
        zoom.show("amp_plank", false);
        zoom.show("amp_chest", true);
        zoom.show("plank_bottom", false);
        zoom.show("plank_bottom_dropped", true);
        if (pegs_solved && !taken(var::bazb_chest_opened)) {
            // The test of bazb_chest_opened keeps the rebuild after the sequence from starting it
            // a second time; that rebuild takes the other branch and just shows the open chest.
            openChest(zoom.obj("chest_closed"), zoom.obj("chest_opened"), zoom.obj("pin"), charm);
        } else if (taken(var::bazb_chest_opened)) {
            zoom.show("chest_closed", false);
            zoom.show("chest_opened", true);
        }
    }
    if (symbol_placed) zoom.show("elephant_symbol_placed", true);
    // This has to follow the planks' block: there amp_chest was shown, and with the pegs solved it
    // is hidden again, because no click is left to offer.
    if (pegs_solved) {
        if (charm) charm->set("visible", true);
        zoom.show("amp_plank", false);
        zoom.show("amp_chest", false);
    }

    // The same colour gets a different action at each stage. Reaching the last branch means that
    // the symbol is already placed, so it leads to the minigame. With the planks gone and the pegs
    // solved, no branch applies and nothing is bound.
    if (!planks_removed) {
        ObjectRef plank = zoom.obj("plank_bottom"), hardpoint = zoom.obj("plank_video_hardpoint");
        zoom.on(color::bazb_balcony, genItemAction({{"noitem", zoom.say("LOOK_BALCONY_PLANKS")},
                                                    {"police_club", zoom.run([plank, hardpoint] {
                                                         onPoliceBatonUsed(plank, hardpoint);
                                                     })}}));
    } else if (!pegs_solved && !symbol_placed) {
        ObjectRef anim = zoom.obj("anim_elephant_symbol");
        ObjectRef placed = zoom.obj("elephant_symbol_placed");
        zoom.on(color::bazb_balcony,
                genItemAction({{"noitem", zoom.say("LOOK_BALCONY_MISSING_ELEPHANT")},
                               {"elephant_symbol", zoom.run([anim, placed] {
                                    onElephantSymbolPlaced(anim, placed);
                                })}}));
    } else if (!pegs_solved) {
        zoom.on(color::bazb_balcony, zoom.walk("BackAlley02Minigame", "minigame", ""));
    }
}

void zoomTrashCan(scenekit::ZoomBody& zoom) {
    ObjectRef wool_ball = zoom.find("ho_wool_ball");
    // With the lid gone the close-up only shows its content and returns before binding, so the lid
    // cannot be removed twice.
    if (taken(var::baztc_lid_removed)) {
        zoom.show("amp_trashcan", false);
        zoom.show("lid", false);
        if (wool_ball) wool_ball->set("visible", true);
        return;
    }
    ObjectRef lid = zoom.obj("lid");
    zoom.on(color::baztc_trash_can, zoom.run([lid, wool_ball] { onLidRemove(lid, wool_ball); }));
}

}  // namespace chapter1::back_alley
