// The close-up of the closed bedroom door: a knock, heard and seen, and nobody answers.
// It stays open for another knock.
#include <memory>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/mansion_hall_zooms.h"
#include "game/runtime/say.h"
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

}  // namespace

void zoomBedroomDoor(scenekit::ZoomBody& zoom) {
    const ObjectRef picture = zoom.picture().ref();
    zoom.on(color::mhzbr_door, zoom.run([picture] { knock(picture); }, "use"));
}

}  // namespace chapter3::hall_zooms
