#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes/back_alley.h"
#include "game/chapters/chapter1/scenes/clips.h"
#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/scenekit/scene_actions.h"
#include "game/scenekit/sequence.h"

namespace chapter1::back_alley {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scene_actions::runAction;
using scenekit::number;

void shown(const ObjectRef& object, bool visible) {
    if (object) object->set("visible", visible);
}

// --- The balcony ---

void onPoliceBatonUsed(ObjectRef plank, ObjectRef hardpoint) {
    scenekit::Sequence()
        .then([] { game::platform().sounds.play("police_baton_used"); })
        .write(var::bazb_planks_removed, 1)
        .then([plank] {
            game::platform().inventory.remove("police_club");
            sinFader(*plank, 0, 2);
        })
        .play([hardpoint] {
            return clips::play({.video = "BackAlley/zoomBalcony/deplanked",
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
            sinFader(*anim, 0, 4);
            placed->set("visible", true);
            placed->setAlpha(0);
            return sinFader(*placed, 255, 4);
        })
        .unlockAndReset();
}

// After the peg solitaire the chest rocks and opens by itself, the scene locked meanwhile.
void openChest(ObjectRef closed, ObjectRef opened, ObjectRef pin, ObjectRef charm) {
    scenekit::Sequence()
        .then([closed] {
            Table rock{{"func", "sine"},
                       {"periods", 4},
                       {"amplitude", 0.5},
                       {"speed", 6},
                       {"delay", 0.25}};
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
            shown(charm, true);
            sinFader(*closed, 0, 2);
            opened->set("visible", true);
            opened->setAlpha(0);
            sinFader(*opened, 255, 2);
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
            sinMoveX2(*lid, lid->x() + 50, kAcceleration);
            sinMoveY2(*lid, lid->y() - 150, kAcceleration);
            sinRotate2b(*lid, -5, kAcceleration);
            sinFader2(*lid, 0, kAcceleration);
            shown(wool_ball, true);
            if (ObjectRef far = game::platform().tree.findRef("chapter1.trashcan_lid_far"))
                sinFader2(*far, 0, kAcceleration);
            return lid;
        })
        .unlockAndReset();
}

}  // namespace

bool isBalconySolved() {
    return number(var::bazb_ho_large_gear_taken) == 1 &&
           number(var::bazb_ho_lucky_charm_taken) == 1 && number(var::bazb_chest_opened) == 1;
}

void zoomBalcony(scenekit::ZoomBody& zoom) {
    const bool planks_removed = number(var::bazb_planks_removed) == 1;
    const bool pegs_solved = number(var::back_alley_02_minigame_solved) == 1;
    const bool symbol_placed = number(var::bazb_symbol_placed) == 1;
    ObjectRef charm = zoom.find("ho_lucky_charm");
    if (planks_removed) {
        shown(zoom.obj("amp_plank"), false);
        shown(zoom.obj("amp_chest"), true);
        shown(zoom.obj("plank_bottom"), false);
        shown(zoom.obj("plank_bottom_dropped"), true);
        if (pegs_solved && number(var::bazb_chest_opened) != 1) {
            openChest(zoom.obj("chest_closed"), zoom.obj("chest_opened"), zoom.obj("pin"), charm);
        } else if (number(var::bazb_chest_opened) == 1) {
            shown(zoom.obj("chest_closed"), false);
            shown(zoom.obj("chest_opened"), true);
        }
    }
    if (symbol_placed) shown(zoom.obj("elephant_symbol_placed"), true);
    if (pegs_solved) {
        shown(charm, true);
        shown(zoom.obj("amp_plank"), false);
        shown(zoom.obj("amp_chest"), false);
    }

    if (!planks_removed) {
        ObjectRef plank = zoom.obj("plank_bottom"), hardpoint = zoom.obj("plank_video_hardpoint");
        zoom.on(color::bazb_balcony, genItemAction({{"noitem", genSay("LOOK_BALCONY_PLANKS")},
                                                    {"police_club", runAction([plank, hardpoint] {
                                                         onPoliceBatonUsed(plank, hardpoint);
                                                     })}}));
    } else if (!pegs_solved && !symbol_placed) {
        ObjectRef anim = zoom.obj("anim_elephant_symbol");
        ObjectRef placed = zoom.obj("elephant_symbol_placed");
        zoom.on(color::bazb_balcony,
                genItemAction({{"noitem", genSay("LOOK_BALCONY_MISSING_ELEPHANT")},
                               {"elephant_symbol", runAction([anim, placed] {
                                    onElephantSymbolPlaced(anim, placed);
                                })}}));
    } else if (!pegs_solved) {
        zoom.on(color::bazb_balcony,
                genSwitch("BackAlley02Minigame", platform::tbl({{"cursor", "minigame"}})));
    }
}

void zoomTrashCan(scenekit::ZoomBody& zoom) {
    ObjectRef wool_ball = zoom.find("ho_wool_ball");
    if (number(var::baztc_lid_removed) == 1) {
        shown(zoom.obj("amp_trashcan"), false);
        shown(zoom.obj("lid"), false);
        shown(wool_ball, true);
        return;
    }
    ObjectRef lid = zoom.obj("lid");
    zoom.on(color::baztc_trash_can, runAction([lid, wool_ball] { onLidRemove(lid, wool_ball); }));
}

}  // namespace chapter1::back_alley
