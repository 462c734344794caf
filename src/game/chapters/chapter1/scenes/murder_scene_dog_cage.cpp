// The dog cage zoom: the small key opens the padlock, the door swings open and the bone
// inside can be taken.
#include "game/chapters/chapter1/scenes/murder_scene.h"
#include "game/core/game.h"
#include "game/scenekit/kit.h"

namespace chapter1::murder_scene {

using platform::ObjectRef;
using scenekit::fadeIn;
using scenekit::fadeOut;
using Words = scenekit::SceneWords;

namespace {

// The padlock and the door at the cage's steps.
namespace cage = step::zoom_dog_cage;
// The ranges, both ends included, are the steps at which a layer is hidden. So padlock1 shows only
// while the key is needed, padlock2 only at open_dog_cage, and the two doors swap at
// take_the_bone. The falling padlock3 isn't listed, as only openDogCage brings it in.
const scenekit::LayerState<cage::Machine> kLayers[] = {
    {"padlock1", {{cage::open_dog_cage, cage::done}}},
    {"padlock2",
     {{cage::use_key_to_unlock, cage::use_key_to_unlock}, {cage::take_the_bone, cage::done}}},
    {"door_opened", {{cage::use_key_to_unlock, cage::open_dog_cage}}},
    {"door_closed", {{cage::take_the_bone, cage::done}}},
};

// Without an item the padlock rocks on its latch.
SceneActionPtr shakeLock(ObjectRef padlock) {
    return Words::run(
        [padlock] {
            scenekit::Sequence()
                .then([] { game::platform().sounds.play("shake_lock"); })
                .play([padlock] {
                    // The pivot sits on the top edge, 10 to the right of the middle, so the
                    // padlock swings from above instead of turning about its centre; one 100 wide
                    // would get a pivot_x of 60.
                    padlock->set("pivot_x", padlock->w() / 2 + 10);
                    padlock->set("pivot_y", 0);
                    platform::Table rock{{1, platform::Value(padlock)},
                                         {"func", "sine"},
                                         {"periods", 3},
                                         {"amplitude", 3},
                                         {"speed", 5}};
                    // Handing back the rotator makes the sequence wait for it, so the hint is
                    // spoken once the rocking has ended.
                    return attachByKindName("Rotator", rock);
                })
                .then([] { ui::say("COMMENT_MSZDC_NEED_SMALL_KEY"); })
                .unlock();
        },
        "use");
}

// The layers are looked up when the click is bound, and the lambda keeps refs to them rather than
// to the zoom itself. The step is written after the key's clip, and the reset then builds the
// close-up with the open padlock and openDogCage on the same colour.
SceneActionPtr useKeyToUnlock(scenekit::ZoomBody& zoom) {
    return Words::run(
        [locked = zoom.obj("padlock1"), open = zoom.obj("padlock2"),
         picture = zoom.picture().ref()] {
            scenekit::Sequence()
                .then([locked, open] {
                    game::platform().sounds.play("unlock_dog_cage");
                    game::platform().inventory.remove("small_key");
                    // The locked padlock starts to fade a quarter of a second late, so the open
                    // one is already coming in and no gap shows between them. Neither fade is
                    // waited for; they run alongside the clip.
                    fadeOut(locked, 3, 0.25);
                    fadeIn(open, 3);
                })
                .play([picture] {
                    return scenekit::clip({.video = "MurderScene/key_unlock_dog_cage",
                                           .parent = picture.get(),
                                           .z_order = 3,
                                           .fill_parent = false});
                })
                .then([] { state::zoom_dog_cage.write(step::zoom_dog_cage::open_dog_cage); })
                .unlockAndReset();
        },
        "use");
}

// The padlock comes off its latch and falls away, then the door opens.
SceneActionPtr openDogCage(scenekit::ZoomBody& zoom) {
    return Words::run(
        [latched = zoom.obj("padlock2"), falling = zoom.obj("padlock3"),
         opened = zoom.obj("door_opened"), closed = zoom.obj("door_closed")] {
            // Each swap fades the new layer in without waiting and plays the old layer's fade with
            // a 0.1 delay, so the two overlap. The step comes last, so that the reset shows the
            // open door and offers the bone.
            scenekit::Sequence()
                .then([] { game::platform().sounds.play("open_dog_cage"); })
                .then([falling] { fadeIn(falling, 4); })
                .play([latched] { return fadeOut(latched, 4, 0.1); })
                .play([falling] {
                    // The drop, the turn and the fade are started together on the same layer.
                    // Giving back that layer holds the door until they have finished.
                    platform::Table drop{
                        {1, platform::Value(falling)}, {"amplitude", -200}, {"speed", 3}};
                    attachByKindName("MoverY", drop);
                    scenekit::easeBy("Rotator", falling, -45, 1);
                    fadeOut(falling, 3);
                    return falling;
                })
                .then([opened] { fadeIn(opened, 3); })
                .play([closed] { return fadeOut(closed, 3, 0.1); })
                .then([] { state::zoom_dog_cage.write(step::zoom_dog_cage::take_the_bone); })
                .unlockAndReset();
        },
        "use");
}

}  // namespace

void zoomDogCage(scenekit::ZoomBody& zoom) {
    rainOverCloseUp(zoom);
    scenekit::setLayerStates(state::zoom_dog_cage, kLayers,
                             [&zoom](std::string_view name) { return zoom.obj(name); });
    const bool locked = state::zoom_dog_cage.at(cage::use_key_to_unlock);
    const bool bone_waits = state::zoom_dog_cage.at(cage::take_the_bone);
    // The bone is raised and made clickable only while it is due and still there; at the earlier
    // steps this build leaves it as the layout has it.
    if (bone_waits && !scenekit::taken(var::ho_bone_taken)) {
        ObjectRef bone = zoom.obj("ho_bone");
        bone->set("z_order", 110);
        bone->set("hit_test", "enabled");
    }
    // The padlock's colour gets its action by step: the key or the shake while locked, the opening
    // after that. From take_the_bone on, nothing is bound to it here.
    if (locked)
        zoom.on(color::dog_cage_padlock, genItemAction({{"noitem", shakeLock(zoom.obj("padlock1"))},
                                                        {"small_key", useKeyToUnlock(zoom)}}));
    else if (state::zoom_dog_cage.at(cage::open_dog_cage))
        zoom.on(color::dog_cage_padlock, openDogCage(zoom));
    // The build that finds the bone taken moves the machine on to done, which the murder scene
    // reads to treat the cage as finished.
    if (bone_waits && scenekit::taken(var::ho_bone_taken))
        state::zoom_dog_cage.finish(step::zoom_dog_cage::done);
}

}  // namespace chapter1::murder_scene
