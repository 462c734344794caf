/*
 * Runs the close-up of the purse, from opening it to taking the earring and going back to the
 * murder scene. The dead-body step, together with the earring's taken flag, decides what a build
 * shows and binds. Both sequences here write the next step before they rebuild or leave the scene,
 * because the following build, here or in the murder scene, reads it to choose its layers and
 * clicks.
 */
#include "game/chapters/chapter1/scenes.h"
#include "game/chapters/chapter1/scenes/murder_scene.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter1 {

using namespace murder_scene;
using platform::ObjectRef;

namespace {

// The purse opens on the earring; the close-up is built again once the closed purse has
// faded, and stays locked for five seconds from the click in all.
constexpr double kLockSeconds = 5, kFadeSpeed = 3, kFadeDelay = 0.1;

// The step is written ahead of the reset, so the new build finds the purse open and no longer
// binds this click. The final wait fills up the lock: 5 - 0.1 - 1/3 is about 4.57 seconds,
// counting a fade at speed 3 as a third of a second.
SceneActionPtr checkThePurse(ObjectRef opened, ObjectRef closed) {
    return scenekit::SceneWords::run(
        [opened, closed] {
            scenekit::Sequence()
                .then([] {
                    game::platform().sounds.play("open_bag");
                    ui::say("COMMENT_MSDB_SASHAS_PURSE_VO",
                            platform::Value("comment_msdb_sashas_purse_vo"));
                })
                .write(state::murder_scene_dead_body,
                       step::murder_scene_dead_body::take_the_earring)
                .then([opened] { scenekit::fadeIn(opened, kFadeSpeed); })
                .play([closed] { return scenekit::fadeOut(closed, kFadeSpeed, kFadeDelay); })
                .then([] { game::platform().scenes.reset(); })
                .wait(kLockSeconds - kFadeDelay - 1 / kFadeSpeed)
                .unlock();
        },
        "use");
}

}  // namespace

void MurderSceneDeadBody::build() {
    ui::hopaUI::create();
    const bool purse_closed =
        state::murder_scene_dead_body.at(step::murder_scene_dead_body::check_the_purse);
    // The closed layer is hidden at every step other than check_the_purse, so the purse stays open
    // after the earring is gone.
    scenekit::shown(obj(purse_closed ? "bag_opened" : "bag_closed"), false);
    const bool earring_found = taken(var::ho_sashas_earring_taken);
    const bool earring_waits =
        state::murder_scene_dead_body.at(step::murder_scene_dead_body::take_the_earring);
    if (earring_waits && !earring_found) obj("ho_sashas_earring")->set("z_order", 110);
    const platform::Object& view = game::platform().tree.viewport();
    scenekit::rain({.parent = container().get(),
                    .name = "msdb_rain__retain",
                    .w = view.w(),
                    .h = 1,
                    .z_order = 0});
    scenekit::rainOnGround({.parent = container().get(),
                            .name = "msdb_rain_ground__retain",
                            .w = view.w(),
                            .h = view.h(),
                            .z_order = 0});
    if (purse_closed) on(color::msdb_purse, checkThePurse(obj("bag_opened"), obj("bag_closed")));
    // Writing done first keeps another build during the wait from starting this sequence again.
    if (earring_waits && earring_found)
        scenekit::Sequence()
            .then([] { state::murder_scene_dead_body.write(step::murder_scene_dead_body::done); })
            .wait(1)
            .then([] { game::platform().scenes.switchTo("MurderScene", "fade", 2); })
            .unlock();
}

}  // namespace chapter1
