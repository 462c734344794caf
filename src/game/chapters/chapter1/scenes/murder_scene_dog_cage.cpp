// The dog cage zoom: the small key opens the padlock, the door swings open and the bone
// inside can be taken.
#include "game/chapters/chapter1/scenes/murder_scene.h"
#include "game/core/game.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/runtime/say.h"
#include "game/scenekit/scene_actions.h"
#include "game/scenekit/sequence.h"

namespace chapter1::murder_scene {

using platform::ObjectRef;

namespace {

// Without an item the padlock rocks on its latch.
SceneActionPtr shakeLock(ObjectRef padlock) {
    return run([padlock] {
        scenekit::Sequence()
            .then([] { game::platform().sounds.play("shake_lock"); })
            .play([padlock] {
                padlock->set("pivot_x", padlock->w() / 2 + 10);
                padlock->set("pivot_y", 0);
                platform::Table rock{{1, platform::Value(padlock)},
                                     {"func", "sine"},
                                     {"periods", 3},
                                     {"amplitude", 3},
                                     {"speed", 5}};
                return attachByKindName("Rotator", rock);
            })
            .then([] { ui::say("COMMENT_MSZDC_NEED_SMALL_KEY"); })
            .unlock();
    });
}

SceneActionPtr useKeyToUnlock(scenekit::ZoomBody& zoom) {
    return run([locked = zoom.obj("padlock1"), open = zoom.obj("padlock2"),
                picture = zoom.picture().ref()] {
        scenekit::Sequence()
            .then([locked, open] {
                game::platform().sounds.play("unlock_dog_cage");
                game::platform().inventory.remove("small_key");
                fadeOut(locked, 3, 0.25);
                fadeIn(open, 3);
            })
            .play([picture] { return playOnce(*picture, "MurderScene/key_unlock_dog_cage", 3); })
            .then([] { state::zoom_dog_cage.write(step::zoom_dog_cage::open_dog_cage); })
            .unlockAndReset();
    });
}

// The padlock comes off its latch and falls away, then the door opens.
SceneActionPtr openDogCage(scenekit::ZoomBody& zoom) {
    return run([latched = zoom.obj("padlock2"), falling = zoom.obj("padlock3"),
                opened = zoom.obj("door_opened"), closed = zoom.obj("door_closed")] {
        scenekit::Sequence()
            .then([] { game::platform().sounds.play("open_dog_cage"); })
            .then([falling] { fadeIn(falling, 4); })
            .play([latched] { return fadeOut(latched, 4, 0.1); })
            .play([falling] {
                platform::Table drop{
                    {1, platform::Value(falling)}, {"amplitude", -200}, {"speed", 3}};
                attachByKindName("MoverY", drop);
                easeBy("Rotator", falling, -45, 1);
                fadeOut(falling, 3);
                return falling;
            })
            .then([opened] { fadeIn(opened, 3); })
            .play([closed] { return fadeOut(closed, 3, 0.1); })
            .then([] { state::zoom_dog_cage.write(step::zoom_dog_cage::take_the_bone); })
            .unlockAndReset();
    });
}

}  // namespace

void zoomDogCage(scenekit::ZoomBody& zoom) {
    createRain(zoom.picture(), "mszmb", -750, -570, 300);
    const int cage = state::zoom_dog_cage.number();
    const bool locked = cage == scenekit::number(step::zoom_dog_cage::use_key_to_unlock);
    hide(zoom.obj(locked ? "padlock2" : "padlock1"));
    if (cage >= scenekit::number(step::zoom_dog_cage::take_the_bone)) hide(zoom.obj("padlock2"));
    hide(zoom.obj(cage <= scenekit::number(step::zoom_dog_cage::open_dog_cage) ? "door_opened"
                                                                               : "door_closed"));
    const bool bone_waits = cage == scenekit::number(step::zoom_dog_cage::take_the_bone);
    if (bone_waits && !taken(var::ho_bone_taken)) {
        ObjectRef bone = zoom.obj("ho_bone");
        bone->set("z_order", 110);
        bone->set("hit_test", "enabled");
    }
    if (locked)
        zoom.on(color::dog_cage_padlock, genItemAction({{"noitem", shakeLock(zoom.obj("padlock1"))},
                                                        {"small_key", useKeyToUnlock(zoom)}}));
    else if (cage == scenekit::number(step::zoom_dog_cage::open_dog_cage))
        zoom.on(color::dog_cage_padlock, openDogCage(zoom));
    if (bone_waits && taken(var::ho_bone_taken))
        state::zoom_dog_cage.finish(step::zoom_dog_cage::done);
}

}  // namespace chapter1::murder_scene
