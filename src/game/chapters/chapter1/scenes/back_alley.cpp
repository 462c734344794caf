#include "game/chapters/chapter1/scenes/back_alley.h"

#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/chapters/chapter1/scenes/clips.h"
#include "game/chapters/common/chapter_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/detectors.h"
#include "game/scenekit/scene_actions.h"
#include "game/scenekit/sequence.h"

namespace chapter1 {

namespace {

using platform::ObjectRef;
using platform::tbl;
using platform::Value;
using scene_actions::plainAction;
using scene_actions::runAction;
using scenekit::number;

constexpr const char* kCollectible = "chapter1.backalley/collectible_backalley";

bool collectibleTaken() {
    return collectibles::isCollectibleTaken(kCollectible);
}

// The balcony holds nothing more and the collectible is taken: the upper part is done.
bool upperPartDone() {
    return back_alley::isBalconySolved() && collectibleTaken();
}

void fadeInFromNothing(const ObjectRef& object, double speed) {
    if (!object) return;
    object->set("visible", true);
    object->setAlpha(0);
    sinFader(*object, 255, speed);
}

// The ladder used on the alley: set against the wall, with the view brought down first.
void onLadderPlaced(ObjectRef shadow, ObjectRef hardpoint) {
    scenekit::Sequence()
        .then([] { game::platform().inventory.remove("ladder"); })
        .write(var::backalley_ladder_placed, 1)
        .then([] { ui::hopaUI::hide(false); })
        .play([] { return back_alley::startPan(false); })
        .then([shadow] {
            back_alley::settlePan(false);
            game::platform().sounds.play("place_ladder");
            fadeInFromNothing(shadow, 1);
        })
        .play([hardpoint] {
            return clips::play({.video = "BackAlley/ladder_placed",
                                .parent = hardpoint.get(),
                                .w = 300,
                                .h = 700});
        })
        .then([] { ui::hopaUI::show(); })
        .unlockAndReset();
}

SceneActionPtr panAction(bool up) {
    auto action = plainAction(
        [up] {
            if (up)
                back_alley::panUp();
            else
                back_alley::panDown();
            return false;
        },
        up ? "walk_n" : "walk_s");
    action->no_walk = true;
    return action;
}

// The standing ladder takes the view to the other part.
SceneActionPtr ladderAction() {
    return plainAction(
        [] {
            if (back_alley::isAtBottom())
                back_alley::panUp();
            else
                back_alley::panDown();
            return false;
        },
        "walk_n");
}

}  // namespace

void BackAlley::build() {
    ui::hopaUI::create();
    ns().set("moveSceneUp", Value([](const platform::Args&) {
                 back_alley::panUp();
                 return Value();
             }));
    ns().set("moveSceneDown", Value([](const platform::Args&) {
                 back_alley::panDown();
                 return Value();
             }));
    ns().set("isBackAlleyUp",
             Value([](const platform::Args&) { return Value(back_alley::isUp()); }));

    collectibles::handleCollectibleItem({.image = "backalley/collectible_backalley",
                                         .position = "680,360",
                                         .parent = obj("container_collectible_backalley").get()});
    back_alley::setUpPan(*container(), -obj("background_bottom")->y());

    if (number(var::backalley_gate_opened) != 1)
        show("gate_opened", false);
    else
        show("gate_closed", false);
    if (number(var::backalley_trashcan_opened) == 1) show("trashcan_lid", false);

    const bool ladder_placed = number(var::backalley_ladder_placed) == 1;
    if (!ladder_placed) {
        show("ladder", false);
        show("ladder_shadow", false);
    } else {
        show("amp_ladder", true);
    }

    ObjectRef dog_hardpoint = obj("video_dog_hardpoint");
    if (number(var::backalley_dog_got_bone) == 0) {
        ObjectRef idle = clips::play({.video = "BackAlley/dog_idle",
                                      .parent = dog_hardpoint.get(),
                                      .name = "dog_idle__retain",
                                      .looping = true,
                                      .w = 400,
                                      .h = 300});
        ns().set("videoDogIdle", Value(idle));
        if (idle) attachDogBarker(idle, 4.5, 0.25);
    } else {
        show("dog_bone_far", true);
        clips::play({.video = "BackAlley/dog_eating",
                     .parent = dog_hardpoint.get(),
                     .name = "dog_eating__retain",
                     .looping = true,
                     .w = 400,
                     .h = 300});
    }

    if (number(var::backalley_gate_opened) == -1) {
        ObjectRef closed = obj("gate_closed"), opened = obj("gate_opened");
        scenekit::Sequence()
            .write(var::backalley_gate_opened, 1)
            .then([closed, opened] {
                sinFader(*closed, 0, 2);
                fadeInFromNothing(opened, 2);
            })
            .wait(1)
            .unlock();
    }
    if (upperPartDone() && back_alley::leftUp()) {
        scenekit::Sequence()
            .wait(1.25)
            .play([] { return back_alley::startPan(false); })
            .then([] { back_alley::settlePan(false); })
            .unlock();
    }
    const double gate = number(var::backalley_gate_opened);
    if (gate == 1) {
        show("amp_gate_closed", false);
        show("amp_gate_opened", true);
    }
    if (number(var::baztc_lid_removed) == 1) show("trashcan_lid_far", false);

    platform::Object* root = container()->parent();
    clips::emit(
        {.file = "rain.particle", .parent = root, .name = "p_rain__retain", .w = 1820, .h = 1});
    clips::emit({.file = "rain_hit_ground.particle",
                 .parent = container().get(),
                 .name = "p_rain_hit_ground__retain",
                 .y = 1664,
                 .w = 1820,
                 .h = 300,
                 .alpha = 200});

    on(color::ba_to_riverside,
       genSwitch("Riverside", tbl({{"cursor", "walk_s"}, {"sound", "ui.steps_concrete"}})));
    if (!upperPartDone()) on(color::ba_pan_up, panAction(true));
    on(color::ba_pan_down, panAction(false));

    zoom_scene::ZoomSceneExtra dog_extra;
    dog_extra.close_callback = back_alley::resumeIdleDogVideo;
    auto dog_zoom =
        zoom_scene::genZoomSceneOpen({.image = "zoomdog/zoom_dog", .condition = gate == 0},
                                     zoom("zoomDog", back_alley::zoomDog), 650, 480, dog_extra);
    if (gate == 1)
        on(color::ba_gate,
           genSwitch("DressingRoom",
                     tbl({{"cursor", "walk_ne"}, {"sound", "ui.steps_concrete_to_wood"}})));
    else
        on(color::ba_gate, dog_zoom);

    on(color::ba_trash_can,
       zoom_scene::genZoomSceneOpen({.image = "zoomtrashcan/zoom_trash_can",
                                     .condition = number(var::baztc_ho_wool_ball_taken) == 0},
                                    zoom("zoomTrashCan", back_alley::zoomTrashCan), 1430, 500));

    if (!ladder_placed && game::platform().inventory.has("ladder")) {
        createFullSceneItemUseDetector(*container(), "ladder", color::kBackAlleyLadderDetector);
        ObjectRef shadow = obj("ladder_shadow"), hardpoint = obj("video_ladder_hardpoint");
        bindColorHotspot(color::kBackAlleyLadderDetector,
                         genItemAction({{"ladder", runAction([shadow, hardpoint] {
                                             onLadderPlaced(shadow, hardpoint);
                                         })}}));
    }

    const bool balcony_open = ladder_placed && !back_alley::isBalconySolved();
    auto balcony_zoom = zoom_scene::genZoomSceneOpen(
        {.image = "zoombalcony/zoom_balcony", .condition = balcony_open},
        zoom("zoomBalcony", back_alley::zoomBalcony), 1045, 630);
    on(color::ba_balcony, ladder_placed ? balcony_zoom : genSay("LOOK_BALCONY_TOO_HIGH"));
    if (balcony_open) on(color::ba_ladder, ladderAction());
}

}  // namespace chapter1
