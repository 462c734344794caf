// The pier: the dog behind its fence until it is on the leash, then walked into its cage,
// whose closed door opens the crossing to the old ship; the sign, whose close-up opens once
// the bridge's record player has played; the crowbar (a hidden object of the layout) and the
// gangway, which follows the ship as it rocks. The close-ups are scenes/pier_eleven_*.cpp.
#include "game/chapters/chapter2/scenes/pier_eleven.h"

#include "game/chapters/chapter2/scenes.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter2 {

namespace {

using platform::ObjectRef;
using platform::Value;
using scenekit::number;
using scenekit::taken;

// The dog on the leash lasts the visit: made at the first build, kept by every reset.
constexpr const char* kLeashedDog = "p11_dog_on_leash__retain";
// The gangway turns by this share of the direction to the ship's contact point.
constexpr double kGangwayGain = 0.0833;

// The leash is on (-1): the fence's close-up has closed at this build, the dog shows on
// the leash and the next build walks it.
void dogOnALeash(ObjectRef leashed_dog) {
    scenekit::Sequence()
        .then([leashed_dog] {
            scenekit::sound("dog_whining");
            scenekit::fadeIn(leashed_dog, 2);
        })
        .wait(2)
        .write(var::pier_ho_dog_on_leash, 1)
        .unlockAndReset();
}

// The dog on the leash is led to the cage: it fades from the pier and the cage's close-up
// opens, whose build puts it in and takes the lock over in the same step.
void placeDogInCage(ObjectRef leashed_dog) {
    scenekit::Sequence()
        .then([leashed_dog] {
            if (leashed_dog) {
                leashed_dog->set("paused", true);
                leashed_dog->set("tag", "paused");
            }
            scenekit::fadeOut(leashed_dog, 3);
        })
        .wait(0.5)
        .unlockInto([] {
            platform::Scene* scene = game::platform().scenes.current();
            const Value opener = scene ? scene->ns().get(pier_eleven::kCageZoomOpener) : Value();
            if (opener.isFunction()) opener.call();
        });
}

// The ship rocks on the water, and the gangway's far end with it.
void rockTheShip(const ObjectRef& ship) {
    platform::Table rocking{{"func", "sine"}, {"periods", -1}, {"amplitude", 4}, {"speed", 0.12}};
    rocking.set(1, Value(ship));
    attachMoverY(rocking);
}

}  // namespace

void PierEleven::build() {
    ui::hopaUI::create();
    platform::Object* c = container().get();
    scenekit::loop(
        {.video = "PierEleven/scene_water", .parent = obj("video_water_hardpoint").get()});
    scenekit::dust({.parent = c, .name = "s_dust_particle__retain", .z_order = 700});
    if (number(var::pier_zdf_fence_removed) == 1) show("fence_cover", false);
    ObjectRef leashed_dog = placeDogs();
    SceneActionPtr cage_zoom = cageZoom();
    bindHotspots(leashed_dog, cage_zoom);
    rockTheShip(obj("ship"));
    scenekit::turnTowards(obj("bridge"), obj("bridge_contact_point"), kGangwayGain);
}

// The dog behind the fence until it is leashed, the one in the cage, the far cage door, and
// the dog on the leash; gives the last.
ObjectRef PierEleven::placeDogs() {
    if (number(var::pier_zdf_dog_leashed) == 0)
        scenekit::loop(
            {.video = "PierEleven/scene_dog_idle", .parent = obj("video_dog_hardpoint").get()});
    platform::Object* cage = obj("video_cage_hardpoint").get();
    ObjectRef idle =
        scenekit::loop({.video = "PierEleven/scene_dog_cage_idle", .parent = cage, .alpha = 0});
    ObjectRef eating =
        scenekit::loop({.video = "PierEleven/scene_dog_cage_eating", .parent = cage, .alpha = 0});
    const bool fed = number(var::pier_dog_fed) == 1;
    if (number(var::pier_dog_placed_in_cage) == 1) scenekit::shown(fed ? eating : idle, true);

    ObjectRef opened = obj("cage_door_opened"), closed = obj("cage_door_closed");
    const double door = number(var::pier_dog_cage_closed);
    if (door == -1) {  // the cage's close-up closes it in this build
        scenekit::fadeOut(opened, 3);
        scenekit::fadeIn(closed, 3);
    } else if (door == 1) {
        scenekit::shown(opened, false);
        scenekit::shown(closed, true);
    }

    ObjectRef leashed_dog = scenekit::loop({.video = "PierEleven/pier_dog_on_a_leash",
                                            .parent = container()->parent(),
                                            .name = kLeashedDog,
                                            .w = 1820,
                                            .h = 1024,
                                            .z_order = 3,
                                            .pause_below_alpha = 1,
                                            .alpha = 0});
    const double on_leash = number(var::pier_ho_dog_on_leash);
    if (on_leash == -1) dogOnALeash(leashed_dog);
    if (on_leash == 1 && leashed_dog) {
        leashed_dog->set("paused", false);
        leashed_dog->set("tag", "playing");
        scenekit::shown(leashed_dog, true);
    }
    return leashed_dog;
}

// This build's opener of the cage's close-up, kept in the scene's namespace for the dog led
// in by code; it also shows the close-up again when it is the open one.
SceneActionPtr PierEleven::cageZoom() {
    const bool done = number(var::pier_dog_cage_locked) == 1 && taken(var::pier_ho_axe_taken);
    SceneActionPtr opener =
        zoom_scene::genZoomSceneOpen({.image = pier_eleven::kCageZoom, .condition = !done},
                                     zoom("zoomDogInCage", pier_eleven::zoomDogInCage), 180, 630);
    ns().set(pier_eleven::kCageZoomOpener, opener ? Value([opener](const platform::Args&) {
                 opener->handler();
                 return Value();
             })
                                                  : Value());
    return opener;
}

void PierEleven::bindHotspots(const ObjectRef& leashed_dog, const SceneActionPtr& cage_zoom) {
    const bool walking_dog = number(var::pier_ho_dog_on_leash) == 1;
    const bool leashed = number(var::pier_zdf_dog_leashed) == 1;
    const bool door_shut = number(var::pier_dog_cage_closed) != 0;  // closed, or closing
    auto to_ship = [] { return walk("OldShip", "walk_nw", "ui.steps_concrete"); };

    // The sign: a comment until the record player has played, then its close-up.
    if (walking_dog)
        on(color::pier_sign, nullptr);
    else if (!state::zoom_recordPlayer.at(step::zoom_recordPlayer::done))
        on(color::pier_sign, say("COMMENT_PIER_SIGN_EARLY"));
    else
        finished(color::pier_sign, taken(var::pier_sign_ho_elephant_coin_taken));

    // The fence: its close-up until the dog is leashed; past the shut cage, the ship.
    finished(color::pier_dog_fence, leashed);
    if (door_shut) on(color::pier_dog_fence, to_ship());

    if (walking_dog)
        on(color::pier_dog_cage, run([leashed_dog] { placeDogInCage(leashed_dog); }, "use"));
    else
        on(color::pier_dog_cage, cage_zoom);
    if (walking_dog) on(color::pier_to_harbor, nullptr);

    if (!leashed)
        on(color::pier_crossing, say("COMMENT_PIER_NEED_TO_REMOVE_DOG"));
    else if (!door_shut)
        on(color::pier_crossing, say("COMMENT_PIER_GET_RID_OF_DOG"));
    else
        on(color::pier_crossing, to_ship());
    show("amp_crossing", door_shut);
    on(color::pier_old_ship, door_shut ? to_ship() : nullptr);
}

scenekit::ZoomBodies PierEleven::zoomBodies() const {
    return {{"zoomDogFence", pier_eleven::zoomDogFence}};
}

}  // namespace chapter2
