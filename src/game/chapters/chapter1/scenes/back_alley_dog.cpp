/*
 * Fills the close-up of the dog at the back alley's gate and runs what the player does there. The
 * story's flags choose its content: whether the bone was given, then whether the lock's minigame
 * is solved, then the gate's state. The actions that advance the story write their flag first and
 * then reset or switch the scene, so the next build shows the result. While the dog idles, the
 * scene's own clip is paused and the close-up's takes over its position; resumeSceneDog has to run
 * at the close to undo that.
 */
#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes/back_alley.h"
#include "game/chapters/common/chapter_helpers.h"
#include "game/core/game.h"
#include "game/scenekit/kit.h"

namespace chapter1::back_alley {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;

constexpr double kZoomW = 700, kZoomH = 500;

// An empty reference counts as not playing, so callers needn't check the clip first.
bool playing(const ObjectRef& clip) {
    return clip && clip->text("playback_state") == "playing";
}

// The flag is written before the animation starts, and the reset at the end makes the next build
// choose the eating dog. zoom_dog may be empty, when its clip couldn't be made; the bone is then
// thrown without the fade of the dog.
void onBoneUsed(ObjectRef zoom_dog, ObjectRef bone, ObjectRef hardpoint) {
    scenekit::Sequence()
        .then([] { game::platform().inventory.remove("bone"); })
        .write(var::backalley_dog_got_bone, 1)
        .then([zoom_dog, bone] {
            game::platform().sounds.play("throw_bone");
            if (zoom_dog) sinFader(*zoom_dog, 0, 8);
            // Read before the bone is moved, as it is the place to land on. With a rest of 300 the
            // bone starts unseen at 200, then fades in while it drops back to 300.
            const double rest_y = bone->y();
            bone->setPosition(bone->x(), rest_y - 100);
            bone->setAlpha(0);
            sinFader(*bone, 255, 4);
            sinMoveY(*bone, rest_y, 5);
        })
        .play([hardpoint] {
            return scenekit::clip({.video = "BackAlley/zoomDog/zoom_dog_idle_to_eating",
                                   .parent = hardpoint.get(),
                                   .w = kZoomW,
                                   .h = kZoomH});
        })
        .then([] { ui::say("COMMENT_DOG_BONE"); })
        .unlockAndReset();
}

// The gate's lock without a pick: it rattles and stays shut.
void shakeDoor(ObjectRef gate) {
    // Ends with a plain unlock and no reset: nothing in the story has changed, so the close-up can
    // stay as it is.
    scenekit::Sequence()
        .play([gate] {
            game::platform().sounds.play("shake_gate");
            Table shake{{"func", "sine"},
                        {"periods", 2},
                        {"offset", 1},
                        {"amplitude", -0.00125},
                        {"speed", 4}};
            // The object to shake goes into positional slot 1, beside the named settings above.
            // The returned animator lets the sequence hold the spoken line back until the shaking
            // is over.
            shake.set(1, Value(gate));
            return attachScalerX(shake);
        })
        .then([] { ui::say("LOOK_CABARET_GATE_LOCKED"); })
        .unlock();
}

void onHairPinUsed() {
    // This flag keeps the minigame within reach. The hairpin is used up here, so if the player
    // leaves the lock unsolved, zoomDog sees the flag and offers a direct way back in.
    scenekit::write(var::backalley_hairpin_used, 1);
    game::platform().inventory.remove("hairpin");
    switchSceneEx("BackAlley01Minigame", 1);
}

// The lock gives: the next build opens the gate and lets go of the scene once it has.
void openGate() {
    // The lock taken here outlives the reset: the alley's build finds the -1, swings the gate,
    // sets the flag to 1 and only then unlocks. The flag must be written before the reset, or that
    // build would see 0 and leave the scene locked.
    platform::SceneManager& scenes = game::platform().scenes;
    scenes.lock();
    game::platform().sounds.play("open_gate");
    scenekit::write(var::backalley_gate_opened, -1);
    scenes.reset();
}

// Without the bone the close-up's dog goes on from where the scene's stood.
ObjectRef idleDog(scenekit::ZoomBody& zoom) {
    platform::Object* scene_hardpoint = zoom.sceneObj("video_dog_hardpoint").get();
    // The scene's clip is found by name, so this must match the name BackAlley::placeDog gives it.
    // With no such clip, scene_dog stays empty and the close-up's dog starts on its own.
    platform::Object* scene_clip =
        scene_hardpoint ? scene_hardpoint->child("dog_idle__retain") : nullptr;
    ObjectRef scene_dog = scene_clip ? scene_clip->ref() : ObjectRef();
    // Kept from before the pause, since it also decides below whether there is a position to carry
    // over.
    const bool scene_dog_played = playing(scene_dog);
    if (scene_dog_played) {
        scene_dog->set("paused", true);
        scene_dog->set("tag", "paused");
    }
    ObjectRef dog = scenekit::loop({.video = "BackAlley/zoomDog/zoom_dog_idle",
                                    .parent = zoom.obj("video_zoom_dog_hardpoint").get(),
                                    .name = "zoom_dog_idle__retain",
                                    .w = kZoomW,
                                    .h = kZoomH});
    // Without a clip there is nothing to place or to bark; the empty reference goes back to
    // zoomDog, whose users check it.
    if (!dog) return dog;
    if (scene_dog_played)
        game::platform().scenes.delayedCall(0, [dog, scene_dog] {
            // Both clips are checked again because the call runs later, when either may be gone. A
            // scene dog paused at 3.2 puts this one at 3.2 too.
            if (dog && scene_dog) dog->set("position", scene_dog->number("position"));
        });
    attachDogBarker(dog, 4, 0.25);
    return dog;
}

void eatingDog(scenekit::ZoomBody& zoom) {
    game::platform().sounds.play("dog_eats");
    scenekit::loop({.video = "BackAlley/zoomDog/zoom_dog_eating",
                    .parent = zoom.obj("video_zoom_dog_hardpoint").get(),
                    .name = "zoom_dog_eating__retain",
                    .w = kZoomW,
                    .h = kZoomH});
    scenekit::shown(zoom.obj("bone"), true);
    // Swaps the action map made for the waiting dog for the one used after the bone.
    zoom.show("amp_dog", false);
    zoom.show("amp_afterbone", true);
    // Only the finished value 1 shows the gate open here; at -1 the opening still belongs to the
    // scene's build.
    if (number(var::backalley_gate_opened) == 1)
        swingGateOpen(zoom.obj("zoom_gate_closed"), zoom.obj("zoom_gate_opened"));
}

}  // namespace

// Starts both fades and doesn't wait for them, so a caller that needs the gate fully open must add
// its own wait, as BackAlley::build does. An empty closed layer is skipped.
void swingGateOpen(const ObjectRef& closed, const ObjectRef& opened) {
    if (closed) sinFader(*closed, 0, 2);
    scenekit::appear(opened, 2);
}

void zoomDog(scenekit::ZoomBody& zoom, ObjectRef& zoom_dog) {
    const bool bone_given = scenekit::taken(var::backalley_dog_got_bone);
    const bool pins_solved = scenekit::taken(var::back_alley01_minigame_solved);
    if (!bone_given) {
        // Stored twice on purpose: zoom_dog is the caller's, read and cleared at the close, while
        // the local copy is what the bone's handler captures.
        ObjectRef dog = zoom_dog = idleDog(zoom);
        ObjectRef bone = zoom.obj("bone"), hardpoint = zoom.obj("video_zoom_dog_hardpoint");
        zoom.on(color::bazd_dog, genItemAction({{"noitem", zoom.say("LOOK_DOG_IDLE")},
                                                {"bone", zoom.run([dog, bone, hardpoint] {
                                                     onBoneUsed(dog, bone, hardpoint);
                                                 })},
                                                {"hairpin", zoom.say("HAIRPIN_USED_PREMATURE")}}));
        // Leaves before the lock gets an action: until the dog has its bone, the hairpin only
        // earns a remark.
        return;
    }
    eatingDog(zoom);
    if (!pins_solved) {
        zoom.on(color::bazd_dog, zoom.say("LOOK_DOG_BONE"));
        if (number(var::backalley_hairpin_used) == 0) {
            ObjectRef gate = zoom.obj("zoom_gate_closed");
            zoom.on(color::bazd_lock,
                    genItemAction({{"noitem", zoom.run([gate] { shakeDoor(gate); })},
                                   {"hairpin", zoom.run(onHairPinUsed)}}));
        } else {
            zoom.on(color::bazd_lock, zoom.walk("BackAlley01Minigame", "minigame", ""));
        }
    } else if (number(var::backalley_gate_opened) == 0) {
        // Bound only at 0, so once openGate has written -1 a later build can't offer the opening a
        // second time.
        zoom.on(color::bazd_lock, zoom.run(openGate));
    }
}

void resumeSceneDog(const ObjectRef& scene_dog, ObjectRef& zoom_dog) {
    if (scene_dog) {
        // Reverses the pause and the tag that idleDog set. After the bone is given, placeDog
        // returns an empty reference and this part is skipped.
        scene_dog->set("paused", false);
        scene_dog->set("tag", "playing");
        // The position is taken from the close-up's clip plus 0.5, so 3.2 there resumes the
        // scene's dog at 3.7. It must be read before the reference is cleared below.
        if (zoom_dog) scene_dog->set("position", zoom_dog->number("position") + 0.5);
    }
    zoom_dog = {};
}

}  // namespace chapter1::back_alley
