#include "game/chapters/chapter1/scenes.h"
#include "game/chapters/chapter1/scenes/murder_scene.h"
#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/say.h"
#include "game/scenekit/sequence.h"

namespace chapter1 {

using namespace murder_scene;
using platform::ObjectRef;

namespace {

// The purse opens on the earring. The safe lock outlives the reset in the middle of it, so
// the close-up stays locked for all of its five seconds.
SceneActionPtr checkThePurse(ObjectRef opened, ObjectRef closed) {
    return scenekit::SceneWords::run(
        [opened, closed] {
            event::safeLock(5);
            game::platform().sounds.play("open_bag");
            ui::say("COMMENT_MSDB_SASHAS_PURSE_VO",
                    platform::Value("comment_msdb_sashas_purse_vo"));
            state::murder_scene_dead_body.write(step::murder_scene_dead_body::take_the_earring);
            scenekit::fadeIn(opened, 3);
            if (scenekit::fadeOut(closed, 3, 0.1))
                event::animationCallback(closed, [] { game::platform().scenes.reset(); });
        },
        "use");
}

}  // namespace

void MurderSceneDeadBody::build() {
    ui::hopaUI::create();
    const bool purse_closed =
        state::murder_scene_dead_body.at(step::murder_scene_dead_body::check_the_purse);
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
    if (earring_waits && earring_found)
        scenekit::Sequence()
            .then([] { state::murder_scene_dead_body.write(step::murder_scene_dead_body::done); })
            .wait(1)
            .then([] { game::platform().scenes.switchTo("chapter1.MurderScene", "fade", 2); })
            .unlock();
}

}  // namespace chapter1
