// The dog cage's close-up. It acts on the first of its steps not done: the dog walked on
// the leash goes in and is fed at once, from the build; the door and the lock each take a
// click (-1) and then close on the build, so a game left between the click and the end
// plays the closing at the next opening.
#include "game/chapters/chapter2/scenes/pier_eleven.h"
#include "game/core/game.h"
#include "game/scenekit/kit.h"

namespace chapter2::pier_eleven {

namespace {

using platform::ObjectRef;
using platform::Value;
using scenekit::number;

ObjectRef clipOnce(const ObjectRef& picture, const char* video) {
    if (!picture) return {};
    return scenekit::clip({.video = video, .parent = picture.get(), .z_order = -1});
}

// The dog led in on the leash shows in the cage; the next build feeds it, still locked.
void placeDogInCage(ObjectRef idle) {
    scenekit::Sequence()
        .wait(0.5)
        .then([idle] { scenekit::fadeIn(idle, 4); })
        .wait(0.5)
        .write(var::pier_ho_dog_on_leash, 2)
        .write(var::pier_dog_placed_in_cage, 1)
        .unlockAndReset();
}

// The rest of the meat goes into the cage; no item is used.
void feedDog(ObjectRef picture, ObjectRef idle, ObjectRef meat) {
    scenekit::Sequence()
        .wait(1)
        .then([] { scenekit::sound("place_meat"); })
        .play([meat] { return scenekit::fadeIn(meat, 2); })
        .play([picture, idle] {
            scenekit::shown(idle, false);
            return clipOnce(picture, "PierEleven/pier_cage_dog_idle_to_eat");
        })
        .then([] { ui::say("COMMENT_PIER_WHOS_A_GOOD_BOY"); })
        .write(var::pier_dog_fed, 1)
        .unlockAndReset();
}

// The door swings shut; the pier's far door fades with it in the same build.
void closeDogCage(ObjectRef opened, ObjectRef closed) {
    scenekit::Sequence()
        .then([opened] {
            scenekit::sound("close_dog_cage");
            scenekit::fadeOut(opened, 3);
        })
        .play([closed] { return scenekit::fadeIn(closed, 3); })
        .write(var::pier_dog_cage_closed, 1)
        .unlockAndReset();
}

void lockDogCage(ObjectRef picture, ObjectRef chain) {
    scenekit::Sequence()
        .play([picture, chain] {
            scenekit::sound("lock_dog_cage");
            scenekit::shown(chain, false);
            ObjectRef locking;
            if (picture)
                locking =
                    scenekit::clip({.video = "PierEleven/pier_cage_lock", .parent = picture.get()});
            return locking;
        })
        .then([] { ui::say("COMMENT_DOG_LOCKED"); })
        .write(var::pier_dog_cage_locked, 1)
        .unlockAndReset();
}

SceneActionPtr setTo(scenekit::Var var, double value) {
    return genSetVar(platform::Table{{std::string(var.name), value}});
}

}  // namespace

void zoomDogInCage(scenekit::ZoomBody& zoom) {
    platform::Object& picture = zoom.picture();
    ObjectRef idle = scenekit::loop({.video = "PierEleven/pier_cage_dog_idle",
                                     .parent = &picture,
                                     .name = "pier_cage_dog_idle__retain",
                                     .z_order = -1,
                                     .alpha = 0});
    ObjectRef eating = scenekit::loop({.video = "PierEleven/pier_cage_dog_eating",
                                       .parent = &picture,
                                       .name = "pier_cage_dog_eating__retain",
                                       .z_order = -1,
                                       .alpha = 0});
    const bool placed = number(var::pier_dog_placed_in_cage) == 1;
    const bool fed = number(var::pier_dog_fed) == 1;
    const double door = number(var::pier_dog_cage_closed);
    const double lock = number(var::pier_dog_cage_locked);
    ObjectRef opened = zoom.obj("cage_door_opened"), closed = zoom.obj("cage_door_closed");
    ObjectRef chain = zoom.obj("chain_start");
    scenekit::shown(idle, placed && !fed);
    scenekit::shown(eating, fed);
    if (fed) scenekit::shown(zoom.obj("meat"), true);
    if (door == 1) {
        scenekit::shown(opened, false);
        scenekit::shown(closed, true);
    }
    if (lock == 1) {
        scenekit::shown(chain, false);
        scenekit::shown(zoom.obj("chain_end"), true);
    }

    if (!placed) {
        if (number(var::pier_ho_dog_on_leash) == 1)
            placeDogInCage(idle);
        else
            zoom.on(color::pzdc_cage, zoom.say("COMMENT_PIER_NEED_DOG_ON_LEASH"));
    } else if (!fed) {
        feedDog(picture.ref(), idle, zoom.obj("meat"));
    } else if (door == 0) {
        zoom.on(color::pzdc_cage, setTo(var::pier_dog_cage_closed, -1));
    } else if (door == -1) {
        closeDogCage(opened, closed);
    } else if (lock == 0) {
        zoom.on(color::pzdc_cage, setTo(var::pier_dog_cage_locked, -1));
        zoom.on(color::pzdc_lock, setTo(var::pier_dog_cage_locked, -1));
    } else if (lock == -1) {
        lockDogCage(picture.ref(), chain);
    }
}

}  // namespace chapter2::pier_eleven
