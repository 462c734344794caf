// The bedroom door's two close-ups. The closed door: a knock, heard and seen, and nobody
// answers; it stays open for another knock. Beneath it: the weapon key, which the weapon
// cabinet's cut scene drops there before it leads on to the living room.
#include <memory>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/mansion_hall_zooms.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/util/const.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter3::hall_zooms {

namespace {

using platform::ObjectRef;

void knock(ObjectRef picture) {
    auto clip = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([picture, clip] {
            ui::say("COMMENT_PLAYER_KNOCKING");
            for (double at : {1.0, 1.4, 1.9}) scenekit::sound("wood_hit", at);
            *clip = scenekit::clip({.video = "MansionHall/zoomBedroomDoor/knocking",
                                    .parent = picture.get(),
                                    .name = "bedroom_door_knocking",
                                    .z_order = 20});
        })
        .play([clip] { return *clip; })
        .then([clip] {
            if (*clip) (*clip)->destroy();
        })
        .unlockAndReset();
}

// The key slides down into its place under the door; a second later the cut scene goes on
// in the living room, the hall left on its lower level.
void dropTheKey(ObjectRef key) {
    scenekit::Sequence()
        .wait(const_::ONE_SECOND)
        .then([key] {
            scenekit::sound("keys_drop_shortened");
            scenekit::fadeIn(key, const_::ANIM_SPEED_VERY_FAST);
            platform::Table slide{{1, platform::Value(key)}, {"func", "sine"},  {"periods", 0.25},
                                  {"offset", key->y() - 50}, {"amplitude", 50}, {"speed", 1}};
            attachMoverY(slide);
        })
        .wait(const_::ONE_SECOND)
        .write(var::lrzwc_cabinet_seen, -2)
        .write(var::mansionhall_down, 1)
        .then([] { zoom_scene::close(); })
        .switchLocked("LivingRoom", const_::TWO_SECONDS);
}

}  // namespace

void zoomBedroomDoorBeneath(scenekit::ZoomBody& zoom) {
    const ObjectRef key = zoom.find("ho_weapon_key");
    if (!key || scenekit::number(var::lrzwc_cabinet_seen) != -1) return;
    scenekit::shown(key, false);
    dropTheKey(key);
}

void zoomBedroomDoor(scenekit::ZoomBody& zoom) {
    const ObjectRef picture = zoom.picture().ref();
    zoom.on(color::mhzbr_door, zoom.run([picture] { knock(picture); }, "use"));
}

}  // namespace chapter3::hall_zooms
