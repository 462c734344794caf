// The close-ups of the hall's two locked doors. The door's shape uncovers its keyhole; the
// set of keys on it pops up the picker, and the picked key is tried in a clip of its own:
// the right one writes the door's flag -1 and rebuilds the hall, which closes the close-up
// and opens the door; a wrong one is said so and the picker comes back.
#include <array>
#include <memory>
#include <string>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/mansion_hall_zooms.h"
#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/util/const.h"
#include "game/runtime/say.h"
#include "game/scenekit/kit.h"

namespace chapter3::hall_zooms {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;

struct KeyClip {
    double x, y, w, h;
};

struct Door {
    scenekit::Color keyhole;
    const char* shape;  // the item, and its picture in the close-up
    scenekit::Var keyhole_open;
    double open_angle;
    const char* closed_say;
    const char* open_say;
    int right_key;
    double lock_delay;
    const char* key_clips;  // followed by the key's number
    std::array<KeyClip, 4> clip_boxes;
    scenekit::Var unlocked;
};

const Door& basementDoor() {
    static const Door door{
        color::mhzbd_keyhole,
        "triangle_shape",
        var::mhzbd_keyhole_open,
        -145,
        "LOOK_KEYHOLE_NOITEM",
        "LOOK_KEYHOLE_OPEN_NOITEM",
        1,
        0.5,
        "MansionHall/zoomBasementDoor/key",
        {{{250, 150, 260, 260}, {250, 150, 260, 260}, {250, 160, 260, 260}, {240, 150, 270, 260}}},
        var::mansionhall_basement_unlocked};
    return door;
}

const Door& livingRoomDoor() {
    static const Door door{
        color::mhzldd_keyhole,
        "rhombus_shape",
        var::mhzldd_keyhole_open,
        -140,
        "LOOK_KEYHOLE_LIVING_ROOM_NOITEM",
        "LOOK_KEYHOLE_LIVING_ROOM_OPEN_NOITEM",
        4,
        0.8,
        "MansionHall/zoomLivingRoomDoor/key",
        {{{240, 150, 260, 260}, {240, 150, 260, 260}, {240, 160, 260, 260}, {230, 150, 270, 260}}},
        var::mansionhall_livingroom_unlocked};
    return door;
}

ObjectRef animate(ObjectRef (*attach)(Table&), const ObjectRef& o, Table motion) {
    motion.set(1, Value(o));
    motion.set("func", "sine");
    return attach(motion);
}

// The shape shrinks into its place, the cover turns open and wobbles there.
void placeShape(const Door& d, ObjectRef shape, ObjectRef cover) {
    scenekit::Sequence()
        .then([&d] { game::platform().inventory.remove(d.shape); })
        .write(d.keyhole_open, 1)
        .play([shape] {
            scenekit::fadeIn(shape, const_::ANIM_SPEED_VERY_FAST);
            const Table shrink{
                {"offset", 1.2}, {"amplitude", -0.2}, {"speed", 3}, {"periods", 0.25}};
            animate(attachScalerX, shape, shrink);
            return animate(attachScalerY, shape, shrink);
        })
        .play([&d, cover] {
            scenekit::sound("metal_rotate");
            return sinRotate(*cover, d.open_angle, const_::ANIM_SPEED_VERY_FAST);
        })
        .play([cover] {
            return animate(attachRotator, cover,
                           {{"periods", 2}, {"amplitude", -2}, {"speed", 8}, {"multiplier", -0.5}});
        })
        .unlockAndReset();
}

void popupKeys(const Door& d, ObjectRef picture, bool first);

// The picked key tried in the lock: the right one opens the door from the hall's rebuild,
// a wrong one brings the picker back.
void tryKey(const Door& d, ObjectRef picture, int key) {
    auto clip = std::make_shared<ObjectRef>();
    const bool right = key == d.right_key;
    scenekit::Sequence seq;
    seq.then([&d, picture, key, right, clip] {
           ui::dismissSay();
           scenekit::sound(right ? "unlock_sorta" : "drawer_locked", d.lock_delay);
           const KeyClip& box = d.clip_boxes[static_cast<std::size_t>(key - 1)];
           *clip = scenekit::clip({.video = d.key_clips + std::to_string(key),
                                   .parent = picture.get(),
                                   .x = box.x,
                                   .y = box.y,
                                   .w = box.w,
                                   .h = box.h,
                                   .z_order = 20,
                                   .fill_parent = false});
       })
        .play([clip] { return *clip; })
        .then([clip] {
            if (*clip) (*clip)->destroy();
        });
    if (right) {
        seq.write(d.unlocked, -1).unlockAndReset();
        return;
    }
    seq.then([&d, picture] {
           ui::say("COMMENT_SET_OF_KEYS_WRONG");
           popupKeys(d, picture, false);
       })
        .unlock();
}

void popupKeys(const Door& d, ObjectRef picture, bool first) {
    if (!picture) return;
    openSetOfKeys(*picture, [&d, picture](int key) { tryKey(d, picture, key); });
    if (first)
        game::platform().scenes.delayedCall(0.25, [] {
            ui::say("COMMENT_SET_OF_KEYS", Value("chapter3.voice_comment_set_of_keys"));
        });
}

void doorBody(const Door& d, scenekit::ZoomBody& zoom) {
    const ObjectRef shape = zoom.obj(d.shape), cover = zoom.obj("keyhole_cover");
    const ObjectRef picture = zoom.picture().ref();
    if (number(d.keyhole_open) == 1) {
        scenekit::shown(shape, true);
        cover->setAngle(d.open_angle);
        zoom.on(d.keyhole, genItemAction({{"noitem", zoom.say(d.open_say)},
                                          {"set_of_keys", zoom.run(
                                                              [&d, picture] {
                                                                  if (!isSetOfKeysOpened())
                                                                      popupKeys(d, picture, true);
                                                              },
                                                              "use")}}));
    } else {
        zoom.on(
            d.keyhole,
            genItemAction(
                {{"noitem", zoom.say(d.closed_say)},
                 {d.shape, zoom.run([&d, shape, cover] { placeShape(d, shape, cover); }, "use")}}));
    }
}

}  // namespace

void zoomBasementDoor(scenekit::ZoomBody& zoom) {
    doorBody(basementDoor(), zoom);
}

void zoomLivingRoomDoor(scenekit::ZoomBody& zoom) {
    doorBody(livingRoomDoor(), zoom);
}

}  // namespace chapter3::hall_zooms
