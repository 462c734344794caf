// The tutorial room's way out: the wardrobe that the brass star opens (the second bed sheet
// and the drawer's key inside), and the window that the chisel frees, over whose balcony the
// sheets are tied and through which the detective climbs down the wall.
#include "game/chapters/prologue/scenes/tutorial_room.h"
#include "game/core/game.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/scene_action.h"
#include "game/foundation/objects/scene_switch.h"
#include "game/foundation/objects/sound_helpers.h"
#include "game/foundation/objects/video_objects.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/scene_actions.h"

namespace prologue::tutorial_room {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

namespace {

constexpr double kStarSlideX = 200, kStarSlideY = 100;  // where the star slides in from

SceneActionPtr act(std::function<void()> fn, const char* cursor = "use") {
    return genExecute(
        [fn = std::move(fn)](const Value&) {
            fn();
            return Value();
        },
        {}, platform::tbl({{"cursor", cursor}}));
}

void placeStar(const ObjectRef& star) {
    scenekit::Sequence()
        .then([star] {
            pf().inventory.remove("small_brass_star");
            delayedSound("zoomWardrobe_placeStar", {0.9});
            const double x = star->x(), y = star->y();
            star->setPosition(x + kStarSlideX, y + kStarSlideY);
            star->setAlpha(0);
            aniFadeIn(*star, 3);
            sinMoveX(*star, x, 0.25 * 4);
            sinMoveY(*star, y, 0.25 * 4);
        })
        .play([star] { return star; })
        .write(state::zoomWardrobe, step::zoomWardrobe::open_wardrobe)
        .unlockAndReset();
}

ObjectRef chiselVideo(const ObjectRef& picture) {
    Table params{{"video", "TutorialRoom/chisel_open_door"},
                 {"video_clip_use_alpha", 1},
                 {"looping", 0},
                 {"w", picture->w()},
                 {"h", picture->h()},
                 {"hit_test", "disabled_recursive"},
                 {"parent", Value(picture)}};
    return smartVideoObject(params);
}

// The window open: the detective sees the balcony and thinks of the sheets.
void realisation() {
    scenekit::Sequence()
        .wait(0.5)
        .then([] {
            pf().sounds.play("ui.realized");
            ui::say("prologue.COMMENT_TR_ZW_WINDOW_OPEN_VO");
        })
        .write(state::escape_combiner, step::escape_combiner::close_paintbox)
        .unlockAndReset();
}

SceneActionPtr balcony(const ObjectRef& sheets) {
    return act(
        [sheets] {
            scenekit::Sequence()
                .then([] {
                    pf().sounds.play("place_bedsheets_on_pillar");
                    removeBedSheets();
                    if (ObjectRef tied = sceneObject("escape_bed_sheet")) aniFadeIn(*tied, 3);
                })
                .play([sheets] { return aniFadeIn(*sheets, 3); })
                .write(state::escape_combiner, step::escape_combiner::done)
                .unlockAndReset();
        },
        "look");
}

// Out of the window: the close-up is not open any more when the room is seen again.
SceneActionPtr climbOut() {
    auto climb = genExecute([](const Value&) {
        pf().sounds.play("climb_fence_groan");
        pf().sounds.play("ui.steps_concrete");
        zoom_scene::clearActiveZoomScene();
        switchSceneEx("prologue.TutorialRoomMinigame", 0);
        return Value();
    });
    return genMultiple({climb}, platform::tbl({{"cursor", "minigame"}}));
}

}  // namespace

void zoomWardrobe(scenekit::ZoomBody& zoom) {
    zoomDust(zoom, "tr_wardrobe_dust_particle__retain");
    const ObjectRef door = zoom.obj("wardrobe_door"),
                    door_opened = zoom.obj("wardrobe_door_opened");
    const ObjectRef star = zoom.obj("small_brass_star");
    const ObjectRef sheet = zoom.find("ho_bed_sheets"), key = zoom.find("ho_drawer_key");
    if (state::zoomWardrobe.before(step::zoomWardrobe::pick_up_items)) {
        setAlpha(zoom.obj("small_brass_star_slot"), 255);
        for (const ObjectRef& inside : {door_opened, sheet, key}) setAlpha(inside, 0);
    } else {
        setAlpha(door, 0);
        setAlpha(door_opened, 255);
    }
    if (state::zoomWardrobe.at(step::zoomWardrobe::open_wardrobe)) setAlpha(star, 255);

    if (state::zoomWardrobe.at(step::zoomWardrobe::place_star_to_unlock)) {
        zoom.on(color::wardrobe_door,
                genItemAction({{"small_brass_star", act([star] { placeStar(star); })},
                               {"noitem", genSay("prologue.COMMENT_TR_ZWRDB_NO_BRASS_STAR")}}));
    } else if (state::zoomWardrobe.at(step::zoomWardrobe::open_wardrobe)) {
        zoom.on(color::wardrobe_door, act([door, star, door_opened, sheet, key] {
                    pf().sounds.play("zoomWardrobe_openWardrobe");
                    for (const ObjectRef& shut : {door, star}) setAlpha(shut, 0);
                    for (const ObjectRef& inside : {door_opened, sheet, key}) setAlpha(inside, 255);
                    state::zoomWardrobe.finish(step::zoomWardrobe::pick_up_items);
                }));
    } else if (state::zoomWardrobe.at(step::zoomWardrobe::pick_up_items) &&
               taken(var::ho_bed_sheets_taken_2) && taken(var::ho_drawer_key_taken)) {
        state::zoomWardrobe.finish(step::zoomWardrobe::done);
    }
}

void zoomWindow(scenekit::ZoomBody& zoom) {
    const ObjectRef sheets = zoom.obj("bed_sheets");
    const ObjectRef closed = zoom.obj("window_door_closed"),
                    opened = zoom.obj("window_door_opened");
    if (!state::escape_combiner.at(step::escape_combiner::done)) setAlpha(sheets, 0);
    if (!state::zoomWindow.past(step::zoomWindow::open_the_window)) {
        setAlpha(opened, 0);
    } else {
        setAlpha(closed, 0);
        setAlpha(opened, 255);
    }
    const ObjectRef picture = zoom.picture().ref();
    if (state::zoomWindow.at(step::zoomWindow::use_chisel_to_unstuck_window)) {
        auto chisel = act(
            [picture] {
                scenekit::Sequence()
                    .then([] {
                        pf().inventory.remove("chisel_1");
                        pf().sounds.play("zoomWindow_useChisel");
                    })
                    .play([picture] { return chiselVideo(picture); })
                    .write(state::zoomWindow, step::zoomWindow::open_the_window)
                    .unlockAndReset();
            },
            "look");
        zoom.on(color::window_sash,
                genItemAction({{"chisel_1", chisel},
                               {"noitem", genSay("prologue.COMMENT_TR_ZW_NO_CHISEL")}}));
        return;
    }
    if (state::zoomWindow.at(step::zoomWindow::open_the_window)) {
        zoom.on(color::window_sash, act([closed, opened] {
                    pf().sounds.play("zoomWindow_openTheWindow");
                    setAlpha(closed, 0);
                    setAlpha(opened, 255);
                    state::zoomWindow.finish(step::zoomWindow::use_sheets_to_climb_down);
                }));
        return;
    }
    if (state::escape_combiner.at(step::escape_combiner::activate_combiner)) {
        realisation();
        return;
    }
    if (state::escape_combiner.at(step::escape_combiner::done)) {
        zoom.on(color::window_sash, taken(var::ho_sashas_necklace_taken)
                                        ? climbOut()
                                        : genSay("prologue.COMMENT_TR_ZW_NO_NECKLACE"));
        return;
    }
    const bool both = taken(var::ho_bed_sheets_taken_1) && taken(var::ho_bed_sheets_taken_2);
    std::shared_ptr<platform::Hotspot> use_sheets =
        both ? std::shared_ptr<platform::Hotspot>(balcony(sheets))
             : std::shared_ptr<platform::Hotspot>(genSay("prologue.COMMENT_TR_NOT_ENOUGH_SHEETS"));
    zoom.on(
        color::window_sash,
        genItemAction({{"bed_sheets", use_sheets},
                       {"noitem", genSay("prologue.COMMENT_TR_ZW_PLACE_BEDSHEETS_OVER_BALCONY")}}));
}

}  // namespace prologue::tutorial_room
