// The cinematograph: its reel put in, the film started, the screening on the room's wall
// with the view drawn into it for the dialogue, and, back out of it, the kick that topples
// the machine and frees the ice picker.
#include <memory>

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes/living_room.h"
#include "game/core/game.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter3::living_room {

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::number;
using Words = scenekit::SceneWords;

constexpr const char* kDialogue = "dlg_livingroom_cinematograph";
constexpr double kCloseUp = 1.5;  // the view's scale on the room's screen
constexpr double kPickerDrop = 30;

ObjectRef roomContainer() {
    platform::Scene* scene = game::platform().scenes.current();
    return scene ? scene->ns().get("scene_root_container").asObject() : ObjectRef();
}

// Scales the room on both axes by `by` from `from`, eased from rest; the Y scaler is
// returned for a sequence to wait on.
ObjectRef scaleRoom(const ObjectRef& room, double from, double by, double delay = 0) {
    if (!room) return {};
    ObjectRef last;
    for (auto attach : {attachScalerX, attachScalerY}) {
        Table ease{{1, Value(room)},  {"func", "sine"}, {"periods", 0.25},      {"offset", from},
                   {"amplitude", by}, {"speed", 0},     {"acceleration", 0.05}, {"delay", delay}};
        last = attach(ease);
    }
    return last;
}

// The reel put in on the reset after its use: it settles into place.
void placeReel(ObjectRef reel) {
    scenekit::Sequence()
        .then([] {
            scenekit::sound("key_placed");
            game::platform().inventory.remove("cinematograph_reel");
        })
        .write(var::livingroom_cinematograph_fixed, 1)
        .play([reel] { return scenekit::fadeIn(reel, const_::ANIM_SPEED_FAST); })
        .unlockAndReset();
}

struct Film {
    ObjectRef hardpoint, wheel, reel, handle, screen;
};

// The film runs in the close-up, then on the room's screen, which the view closes in on
// for the dialogue. The lock holds through the dialogue: its end resets the room, whose
// build zooms back out (zoomOutAndKick).
void startFilm(Film f) {
    scenekit::Sequence()
        .then([f] {
            ui::hopaUI::hide(false);
            scenekit::sound("cinematograph_startup");
            game::platform().scenes.delayedCall(0.25,
                                                [] { scenekit::addBackgroundSound(kProjector); });
            ObjectRef running =
                scenekit::loop({.video = "LivingRoom/zoomCinematograph/zoom_cinematograph_running",
                                .parent = f.hardpoint.get(),
                                .alpha = 0});
            scenekit::fadeIn(running, const_::ANIM_SPEED_VERY_FAST);
            for (const ObjectRef& part : {f.wheel, f.reel, f.handle})
                scenekit::fadeOut(part, const_::ANIM_SPEED_FAST, 0.2);
        })
        .wait(2)
        .then([f] {
            scenekit::fadeIn(f.screen, const_::ANIM_SPEED_SLOW);
            zoom_scene::close();
        })
        .wait(1)
        .play([] { return scaleRoom(roomContainer(), const_::SCALE_ORIGINAL_SIZE, 0.5); })
        .write(var::livingroom_cinematograph_played, 1)
        .unlockInto([] {
            dlg::start(kDialogue);
            // A dialogue that cannot start leaves the room free; its next build kicks.
            if (dlg::isActive()) game::platform().scenes.lock();
        });
}

}  // namespace

void cinematographBody(scenekit::ZoomBody& zoom) {
    const ObjectRef reel = zoom.obj("cinematograph_part_placed");
    const double fixed = number(var::livingroom_cinematograph_fixed);
    if (fixed == -1) placeReel(reel);
    if (fixed == 1) scenekit::shown(reel, true);
    if (fixed == 0) {
        zoom.on(color::lrzc_cinematograph,
                genItemAction(
                    {{"noitem", genSay("LOOK_CINEMATOGRAPH_NOITEM")},
                     {"cinematograph_reel", genSetVar({{"livingroom_cinematograph_fixed", -1}})}}));
    } else if (number(var::livingroom_cinematograph_played) == 0) {
        const Film film{zoom.obj("video_zoom_cinematograph_hardpoint"), zoom.obj("bottom_wheel"),
                        reel, zoom.obj("handle_placed"),
                        zoom.sceneObj("cinematograph_video_container")};
        zoom.on(color::lrzc_cinematograph, Words::run([film] { startFilm(film); }, "use"));
    }
}

void zoomOutAndKick(ObjectRef room, ObjectRef screen, ObjectRef hardpoint, ObjectRef standing,
                    ObjectRef picker) {
    auto fall = std::make_shared<ObjectRef>();
    scenekit::Sequence::carriedOn()
        .then([room, screen] {
            scenekit::removeBackgroundSound(kProjector);
            if (room) room->setScale(kCloseUp, kCloseUp);
            if (screen) {
                screen->set("alpha", 255);
                aniFadeOut(*screen, const_::ANIM_SPEED_EVEN_FASTER);
            }
        })
        .play([room] { return scaleRoom(room, kCloseUp, -0.5, 0.5); })
        .then([] {
            ui::say("COMMENT_PLAYER_AFTER_CINEMATOGRAPH",
                    platform::tbl({{"sound", "comment_player_after_cinematograph"}}));
        })
        .wait(1)
        .then([=] {
            scenekit::sound("cinematograph_crashed");
            *fall = scenekit::clip(
                {.video = "LivingRoom/cinematograph_down", .parent = hardpoint.get()});
            scenekit::shown(standing, false);
            if (picker) {
                scenekit::raise(picker, 200, false);
                picker->set("alpha", 0);
                const double y = picker->y();
                Table slide{{1, Value(picker)},         {"func", "sine"},
                            {"periods", 0.25},          {"offset", y - kPickerDrop},
                            {"amplitude", kPickerDrop}, {"speed", 0.25}};
                attachMoverY(slide);
                scenekit::fadeIn(picker, const_::ANIM_SPEED_VERY_FAST, 0.25);
            }
        })
        .write(var::livingroom_cinematograph_crashed, 1)
        .play([fall] { return *fall; })
        .then([] { ui::hopaUI::show(); })
        .unlockAndReset();
}

}  // namespace chapter3::living_room
