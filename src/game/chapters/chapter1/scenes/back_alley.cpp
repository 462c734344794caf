#include "game/chapters/chapter1/scenes/back_alley.h"

#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/chapters/common/chapter_helpers.h"
#include "game/core/game.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter1 {

namespace {

using back_alley::Pan;
using platform::ObjectRef;
using platform::Value;
using scene_actions::plainAction;
using scenekit::number;

constexpr const char* kCollectible = "chapter1.backalley/collectible_backalley";

// The balcony holds nothing more and the collectible is taken: the upper part is done.
bool upperPartDone() {
    return back_alley::isBalconySolved() && collectibles::isCollectibleTaken(kCollectible);
}

// The ladder used on the alley: set against the wall, with the view brought down first.
void onLadderPlaced(const Pan& pan, ObjectRef shadow, ObjectRef hardpoint) {
    scenekit::Sequence()
        .then([] { game::platform().inventory.remove("ladder"); })
        .write(var::backalley_ladder_placed, 1)
        .then([] { ui::hopaUI::hide(false); })
        .play([pan] { return pan.start(false); })
        .then([pan, shadow] {
            pan.settle(false);
            game::platform().sounds.play("place_ladder");
            scenekit::appear(shadow, 1);
        })
        .play([hardpoint] {
            return scenekit::clip({.video = "BackAlley/ladder_placed",
                                   .parent = hardpoint.get(),
                                   .w = 300,
                                   .h = 700});
        })
        .then([] { ui::hopaUI::show(); })
        .unlockAndReset();
}

// A pan region's click (no walk to it) and the standing ladder's, which takes the view to
// the other part.
SceneActionPtr panAction(const Pan& pan, bool up) {
    auto action = plainAction(
        [pan, up] {
            if (up)
                pan.panUp();
            else
                pan.panDown();
            return false;
        },
        up ? "walk_n" : "walk_s");
    action->no_walk = true;
    return action;
}

SceneActionPtr ladderAction(const Pan& pan) {
    return plainAction(
        [pan] {
            if (pan.isAtBottom())
                pan.panUp();
            else
                pan.panDown();
            return false;
        },
        "walk_n");
}

// The hint system's questions and pans of the view.
void offerPan(platform::Table& ns, const Pan& pan) {
    ns.set("moveSceneUp", Value([pan](const platform::Args&) {
               pan.panUp();
               return Value();
           }));
    ns.set("moveSceneDown", Value([pan](const platform::Args&) {
               pan.panDown();
               return Value();
           }));
    ns.set("isBackAlleyUp", Value([pan](const platform::Args&) { return Value(pan.isUp()); }));
}

}  // namespace

// The way back, the trash can and the balcony stand in the layout; the build sets the pan,
// the layers and clips of the story's state, and the gate, the ladder and the pans.
void BackAlley::build() {
    ui::hopaUI::create();
    const Pan pan(container(), -obj("background_bottom")->y(), obj("amp_up"), obj("amp_down"));
    offerPan(ns(), pan);
    collectibles::handleCollectibleItem({.image = "backalley/collectible_backalley",
                                         .position = "680,360",
                                         .parent = obj("container_collectible_backalley").get()});
    pan.place();
    showLayers();
    ObjectRef scene_dog = placeDog();

    // The lock has given (-1): the gate swings open, and the rest of the build sees it open.
    if (number(var::backalley_gate_opened) == -1) {
        ObjectRef closed = obj("gate_closed"), opened = obj("gate_opened");
        scenekit::Sequence()
            .write(var::backalley_gate_opened, 1)
            .then([closed, opened] { back_alley::swingGateOpen(closed, opened); })
            .wait(1)
            .unlock();
    }
    if (upperPartDone() && back_alley::leftUp()) {
        scenekit::Sequence()
            .wait(1.25)
            .play([pan] { return pan.start(false); })
            .then([pan] { pan.settle(false); })
            .unlock();
    }
    const double gate = number(var::backalley_gate_opened);
    if (gate == 1) {
        show("amp_gate_closed", false);
        show("amp_gate_opened", true);
    }
    if (scenekit::taken(var::baztc_lid_removed)) show("trashcan_lid_far", false);

    scenekit::rain({.parent = container()->parent(), .name = "p_rain__retain", .w = 1820, .h = 1});
    scenekit::rainOnGround({.parent = container().get(),
                            .name = "p_rain_hit_ground__retain",
                            .y = 1664,
                            .w = 1820,
                            .h = 300,
                            .alpha = 200});

    if (!upperPartDone()) on(color::ba_pan_up, panAction(pan, true));
    on(color::ba_pan_down, panAction(pan, false));
    bindGate(gate, scene_dog);
    finished(color::ba_trash_can, scenekit::taken(var::baztc_ho_wool_ball_taken));
    bindLadder(pan);
}

// The gate, the trash can's lid and the ladder as the story has left them.
void BackAlley::showLayers() {
    show(number(var::backalley_gate_opened) != 1 ? "gate_opened" : "gate_closed", false);
    if (scenekit::taken(var::backalley_trashcan_opened)) show("trashcan_lid", false);
    if (!scenekit::taken(var::backalley_ladder_placed)) {
        show("ladder", false);
        show("ladder_shadow", false);
    } else {
        show("amp_ladder", true);
    }
}

// The ladder until it stands (used anywhere on the alley), the balcony out of reach without
// it, and the standing ladder's pan while the balcony has more.
void BackAlley::bindLadder(const back_alley::Pan& pan) {
    const bool ladder_placed = scenekit::taken(var::backalley_ladder_placed);
    if (!ladder_placed && game::platform().inventory.has("ladder")) {
        createFullSceneItemUseDetector(*container(), "ladder", color::kBackAlleyLadderDetector);
        ObjectRef shadow = obj("ladder_shadow"), hardpoint = obj("video_ladder_hardpoint");
        bindColorHotspot(color::kBackAlleyLadderDetector,
                         genItemAction({{"ladder", run([pan, shadow, hardpoint] {
                                             onLadderPlaced(pan, shadow, hardpoint);
                                         })}}));
    }
    if (!ladder_placed)
        on(color::ba_balcony, say("LOOK_BALCONY_TOO_HIGH"));
    else
        finished(color::ba_balcony, back_alley::isBalconySolved());
    if (ladder_placed && !back_alley::isBalconySolved()) on(color::ba_ladder, ladderAction(pan));
}

// The dog at the gate: idle and barking until it has the bone, then eating.
ObjectRef BackAlley::placeDog() {
    ObjectRef hardpoint = obj("video_dog_hardpoint");
    if (!scenekit::taken(var::backalley_dog_got_bone)) {
        ObjectRef idle = scenekit::loop({.video = "BackAlley/dog_idle",
                                         .parent = hardpoint.get(),
                                         .name = "dog_idle__retain",
                                         .w = 400,
                                         .h = 300});
        if (idle) attachDogBarker(idle, 4.5, 0.25);
        return idle;
    }
    show("dog_bone_far", true);
    scenekit::loop({.video = "BackAlley/dog_eating",
                    .parent = hardpoint.get(),
                    .name = "dog_eating__retain",
                    .w = 400,
                    .h = 300});
    return {};
}

// The gate: the dog's close-up until the gate is open, then the way into the dressing
// room. The close-up's close gives the scene's dog back.
void BackAlley::bindGate(double gate, const ObjectRef& scene_dog) {
    scene_dog_ = scene_dog;
    zoom_dog_ = std::make_shared<ObjectRef>();
    finished(color::ba_gate, gate != 0);
    if (gate == 1) on(color::ba_gate, walk("DressingRoom", "walk_ne", "ui.steps_concrete_to_wood"));
}

scenekit::ZoomBodies BackAlley::zoomBodies() const {
    const std::shared_ptr<ObjectRef> zoom_dog = zoom_dog_;
    const ObjectRef scene_dog = scene_dog_;
    return {{"zoomBalcony", back_alley::zoomBalcony},
            {"zoomDog",
             {[zoom_dog](scenekit::ZoomBody& body) { back_alley::zoomDog(body, *zoom_dog); },
              [scene_dog, zoom_dog] { back_alley::resumeSceneDog(scene_dog, *zoom_dog); }}},
            {"zoomTrashCan", back_alley::zoomTrashCan}};
}

}  // namespace chapter1
