#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes/back_alley.h"
#include "game/chapters/chapter1/scenes/clips.h"
#include "game/chapters/common/chapter_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/scene_switch.h"
#include "game/foundation/state/vars.h"
#include "game/runtime/say.h"
#include "game/scenekit/scene_actions.h"
#include "game/scenekit/sequence.h"

namespace chapter1::back_alley {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scene_actions::runAction;
using scenekit::number;

constexpr const char* kSceneDog = "videoDogIdle";     // the scene's idle clip
constexpr const char* kZoomDog = "videoZoomDogIdle";  // the close-up's, while it is open
constexpr double kZoomW = 700, kZoomH = 500;

platform::Table* sceneNs() {
    platform::Scene* scene = game::platform().scenes.current();
    return scene ? &scene->ns() : nullptr;
}

ObjectRef nsClip(const char* key) {
    platform::Table* ns = sceneNs();
    return ns ? ns->get(key).asObject() : ObjectRef();
}

bool playing(const ObjectRef& clip) {
    return clip && clip->text("playback_state") == "playing";
}

void onBoneUsed(ObjectRef bone, ObjectRef hardpoint) {
    scenekit::Sequence()
        .then([] { game::platform().inventory.remove("bone"); })
        .write(var::backalley_dog_got_bone, 1)
        .then([bone] {
            game::platform().sounds.play("throw_bone");
            if (ObjectRef idle = nsClip(kZoomDog)) sinFader(*idle, 0, 8);
            const double rest_y = bone->y();
            bone->setPosition(bone->x(), rest_y - 100);
            bone->setAlpha(0);
            sinFader(*bone, 255, 4);
            sinMoveY(*bone, rest_y, 5);
        })
        .play([hardpoint] {
            return clips::play({.video = "BackAlley/zoomDog/zoom_dog_idle_to_eating",
                                .parent = hardpoint.get(),
                                .w = kZoomW,
                                .h = kZoomH});
        })
        .then([] { ui::say("COMMENT_DOG_BONE"); })
        .unlockAndReset();
}

// The gate's lock without a pick: it rattles and stays shut.
void shakeDoor(ObjectRef gate) {
    scenekit::Sequence()
        .play([gate] {
            game::platform().sounds.play("shake_gate");
            Table shake{{"func", "sine"},
                        {"periods", 2},
                        {"offset", 1},
                        {"amplitude", -0.00125},
                        {"speed", 4}};
            shake.set(1, Value(gate));
            return attachScalerX(shake);
        })
        .then([] { ui::say("LOOK_CABARET_GATE_LOCKED"); })
        .unlock();
}

void onHairPinUsed() {
    setVarValueSilent(var::backalley_hairpin_used, 1);
    game::platform().inventory.remove("hairpin");
    switchSceneEx("BackAlley01Minigame", 1);
}

// The lock gives: the next build opens the gate and lets go of the scene once it has.
void openGate() {
    platform::SceneManager& scenes = game::platform().scenes;
    scenes.lock();
    game::platform().sounds.play("open_gate");
    setVarValueSilent(var::backalley_gate_opened, -1);
    scenes.reset();
}

// Without the bone the close-up's dog goes on from where the scene's stood.
void idleDog(scenekit::ZoomBody& zoom) {
    ObjectRef scene_dog = nsClip(kSceneDog);
    const bool scene_dog_played = playing(scene_dog);
    if (scene_dog_played) {
        scene_dog->set("paused", true);
        scene_dog->set("tag", "paused");
    }
    ObjectRef dog = clips::play({.video = "BackAlley/zoomDog/zoom_dog_idle",
                                 .parent = zoom.obj("video_zoom_dog_hardpoint").get(),
                                 .name = "zoom_dog_idle__retain",
                                 .looping = true,
                                 .w = kZoomW,
                                 .h = kZoomH});
    if (platform::Table* ns = sceneNs()) ns->set(kZoomDog, Value(dog));
    if (!dog) return;
    if (scene_dog_played)
        game::platform().scenes.delayedCall(0, [dog, scene_dog] {
            if (dog && scene_dog) dog->set("position", scene_dog->number("position"));
        });
    attachDogBarker(dog, 4, 0.25);
}

void eatingDog(scenekit::ZoomBody& zoom) {
    game::platform().sounds.play("dog_eats");
    clips::play({.video = "BackAlley/zoomDog/zoom_dog_eating",
                 .parent = zoom.obj("video_zoom_dog_hardpoint").get(),
                 .name = "zoom_dog_eating__retain",
                 .looping = true,
                 .w = kZoomW,
                 .h = kZoomH});
    zoom.obj("bone")->setAlpha(255);
    zoom.obj("amp_dog")->set("visible", false);
    zoom.obj("amp_afterbone")->set("visible", true);
    if (number(var::backalley_gate_opened) == 1) {
        sinFader(*zoom.obj("zoom_gate_closed"), 0, 2);
        ObjectRef opened = zoom.obj("zoom_gate_opened");
        opened->set("visible", true);
        opened->setAlpha(0);
        sinFader(*opened, 255, 2);
    }
}

}  // namespace

void zoomDog(scenekit::ZoomBody& zoom) {
    const bool bone_given = number(var::backalley_dog_got_bone) == 1;
    const bool pins_solved = number(var::back_alley01_minigame_solved) == 1;
    if (!bone_given) {
        idleDog(zoom);
        ObjectRef bone = zoom.obj("bone"), hardpoint = zoom.obj("video_zoom_dog_hardpoint");
        zoom.on(
            color::bazd_dog,
            genItemAction({{"noitem", genSay("LOOK_DOG_IDLE")},
                           {"bone", runAction([bone, hardpoint] { onBoneUsed(bone, hardpoint); })},
                           {"hairpin", genSay("HAIRPIN_USED_PREMATURE")}}));
        return;
    }
    eatingDog(zoom);
    if (!pins_solved) {
        zoom.on(color::bazd_dog, genSay("LOOK_DOG_BONE"));
        if (number(var::backalley_hairpin_used) == 0) {
            ObjectRef gate = zoom.obj("zoom_gate_closed");
            zoom.on(color::bazd_lock,
                    genItemAction({{"noitem", runAction([gate] { shakeDoor(gate); })},
                                   {"hairpin", runAction(onHairPinUsed)}}));
        } else {
            zoom.on(color::bazd_lock,
                    genSwitch("BackAlley01Minigame", platform::tbl({{"cursor", "minigame"}})));
        }
    } else if (number(var::backalley_gate_opened) == 0) {
        zoom.on(color::bazd_lock, runAction(openGate));
    }
}

void resumeIdleDogVideo(const Value&) {
    ObjectRef scene_dog = nsClip(kSceneDog);
    ObjectRef dog = nsClip(kZoomDog);
    if (scene_dog) {
        scene_dog->set("paused", false);
        scene_dog->set("tag", "playing");
        if (dog) scene_dog->set("position", dog->number("position") + 0.5);
    }
    if (platform::Table* ns = sceneNs()) ns->set(kZoomDog, Value());
}

}  // namespace chapter1::back_alley
