// The fireplace's close-up: in the dark room the matches lying there light the fire, which
// lights the whole room; lit, it only comments until the basement has asked for light, and
// then gives up its burning log.
#include <memory>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/living_room.h"
#include "game/core/game.h"
#include "game/foundation/util/const.h"
#include "game/scenekit/kit.h"

namespace chapter3::living_room {

namespace {

using platform::ObjectRef;
using scenekit::number;
using Words = scenekit::SceneWords;

scenekit::Clip fireClip(const ObjectRef& hardpoint) {
    return {.video = "LivingRoom/zoomFireplace/fire",
            .parent = hardpoint.get(),
            .use_alpha = false,
            .alpha = 0,
            .blend_mode = "add"};
}

// The matches struck: the fire takes, and the room comes out of the dark with it.
void lightFire(ObjectRef hardpoint, ObjectRef matches, ObjectRef fire, ObjectRef glow,
               ObjectRef room_light) {
    auto glowing = std::make_shared<ObjectRef>();
    scenekit::Sequence()
        .then([] {
            // The matches lie in the fireplace; a player holding some from elsewhere keeps none.
            auto& inventory = game::platform().inventory;
            if (inventory.has("matches")) inventory.remove("matches");
        })
        .write(var::livingroom_lights_on, 1)
        .then([hardpoint, matches] {
            scenekit::fadeOut(matches, const_::ANIM_SPEED_EVEN_FASTER);
            scenekit::sound("matchbox_slide_open", 0.5);
            scenekit::sound("matches_fire_immediate", 2.8);
            ObjectRef strike = scenekit::clip(
                {.video = "LivingRoom/zoomFireplace/matches", .parent = hardpoint.get()});
            if (strike)
                strike->bind("PlaybackDone", [strike](platform::Object&, const platform::Args&) {
                    scenekit::fadeOut(strike, const_::ANIM_SPEED_NORMAL);
                });
        })
        .wait(4)
        .then([=] {
            scenekit::fadeIn(fire, const_::ANIM_SPEED_EVEN_SLOWER);
            scenekit::fadeIn(room_light, const_::ANIM_SPEED_EVEN_SLOWER);
            *glowing = scenekit::fadeIn(glow, const_::ANIM_SPEED_EVEN_SLOWER);
        })
        .wait(0.3)
        .then([] { scenekit::addBackgroundSound(kFire); })
        .play([glowing] { return *glowing; })
        .unlockAndReset();
}

}  // namespace

void fireplaceBody(scenekit::ZoomBody& zoom) {
    scenekit::removeBackgroundSound(kFireLow);
    const ObjectRef hardpoint = zoom.obj("video_matches_hardpoint");
    const ObjectRef fire = scenekit::loop(fireClip(hardpoint));
    const ObjectRef glow = zoom.obj("bg_light");
    const ObjectRef log = zoom.find("ho_burning_log");
    if (log) log->set("hit_test", "disabled");
    if (!lit()) {
        zoom.on(color::lrzf_fireplace, Words::say("LOOK_FIREPLACE_OFF_NOITEM"));
        zoom.on(color::lrzf_matches,
                Words::run(
                    [=, matches = zoom.obj("matches"), room = zoom.sceneObj("container_light")] {
                        lightFire(hardpoint, matches, fire, glow, room);
                    },
                    "use"));
        return;
    }
    scenekit::shown(zoom.obj("matches"), false);
    scenekit::shown(glow, true);
    scenekit::shown(fire, true);
    zoom.obj("amp_zoomFireplace")->set("visible", false);
    scenekit::addBackgroundSound(kFire);
    if (number(var::basement_needs_light) == 1) {
        if (log) log->set("hit_test", "enabled");
        return;
    }
    // Nothing here is wanted yet: the fire only draws a look.
    glow->set("hit_test", "enabled");
    glow->bind("Click", [](platform::Object&, const platform::Args&) {
        if (!game::platform().scenes.isLocked()) ui::say("LOOK_FIREPLACE_ON_UNKNOWN");
    });
}

// The close gives the room back its low crackle, once the fire burns.
void fireplaceClosed() {
    scenekit::removeBackgroundSound(kFire);
    if (lit()) scenekit::addBackgroundSound(kFireLow);
}

}  // namespace chapter3::living_room
