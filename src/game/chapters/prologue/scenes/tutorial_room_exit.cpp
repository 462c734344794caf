// The tutorial room's way out: the wardrobe that the brass star opens (the second bed sheet
// and the drawer's key inside), and the window that the chisel frees, over whose balcony the
// sheets are tied and through which the detective climbs down the wall.
#include "game/chapters/prologue/scenes/tutorial_room.h"
#include "game/core/game.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace prologue::tutorial_room {

using platform::ObjectRef;
using platform::Table;
using platform::Value;
using scenekit::shown;
using scenekit::taken;

namespace {

// Offsets from the star's resting place, not positions: a star that rests at (600, 300) starts its
// slide at (800, 400).
constexpr double kStarSlideX = 200, kStarSlideY = 100;  // where the star slides in from

// Takes the star out of the inventory and slides it into its slot. The play step returns the star
// itself, so the sequence waits on the star before it writes open_wardrobe, the step at which a
// click on the door opens it.
void placeStar(const ObjectRef& star) {
    scenekit::Sequence()
        .then([star] {
            game::platform().inventory.remove("small_brass_star");
            scenekit::sound("zoomWardrobe_placeStar", 0.9);
            // The resting place has to be read before the star is shifted, because both moves
            // below end there.
            const double x = star->x(), y = star->y();
            star->setPosition(x + kStarSlideX, y + kStarSlideY);
            star->setAlpha(0);
            scenekit::fadeIn(star, 3);
            sinMoveX(*star, x, 0.25 * 4);
            sinMoveY(*star, y, 0.25 * 4);
        })
        .play([star] { return star; })
        .write(state::zoomWardrobe, step::zoomWardrobe::open_wardrobe)
        .unlockAndReset();
}

// The window open: the detective sees the balcony and thinks of the sheets.
void realisation() {
    // zoomWindow calls this when it is built at activate_combiner, so writing close_paintbox is
    // also what keeps the comment from playing again at a later build.
    scenekit::Sequence()
        .wait(0.5)
        .then([] {
            scenekit::sound("ui.realized");
            ui::say("prologue.COMMENT_TR_ZW_WINDOW_OPEN_VO");
        })
        .write(state::escape_combiner, step::escape_combiner::close_paintbox)
        .unlockAndReset();
}

// The first picture belongs to the close-up and the second to the room behind it. Both fade in at
// the same speed, but the sequence waits only for the close-up's. It writes the same step as
// placeBedSheets does in the room, so the sheets can be tied from either place.
SceneActionPtr balcony(const ObjectRef& sheets, const ObjectRef& tied) {
    return scenekit::SceneWords::run(
        [sheets, tied] {
            scenekit::Sequence()
                .then([tied] {
                    scenekit::sound("place_bedsheets_on_pillar");
                    removeBedSheets();
                    scenekit::fadeIn(tied, 3);
                })
                .play([sheets] { return scenekit::fadeIn(sheets, 3); })
                .write(state::escape_combiner, step::escape_combiner::done)
                .unlockAndReset();
        },
        "look");
}

// Out of the window: the close-up is not open any more when the room is seen again.
SceneActionPtr climbOut() {
    auto climb = genExecute([](const Value&) {
        scenekit::sound("climb_fence_groan");
        scenekit::sound("ui.steps_concrete");
        zoom_scene::clearActiveZoomScene();
        switchSceneEx("TutorialRoomMinigame", 0);
        return Value();
    });
    // The single action is wrapped to give it the minigame cursor.
    return genMultiple({climb}, platform::tbl({{"cursor", "minigame"}}));
}

}  // namespace

// The pictures are set from the current step first, then at most one thing is offered: placing the
// star, opening the door, or ending the puzzle once both finds are taken. The picture part has to
// suit whatever step the close-up is built at, not just the one before it.
void zoomWardrobe(scenekit::ZoomBody& zoom) {
    scenekit::emit({.file = "dust_zoom.particle",
                    .parent = &zoom.picture(),
                    .name = "tr_wardrobe_dust_particle__retain",
                    .alpha = 100,
                    .z_order = 700});
    const ObjectRef door = zoom.obj("wardrobe_door"),
                    door_opened = zoom.obj("wardrobe_door_opened");
    const ObjectRef star = zoom.obj("small_brass_star");
    const ObjectRef sheet = zoom.find("ho_bed_sheets"), key = zoom.find("ho_drawer_key");
    if (state::zoomWardrobe.before(step::zoomWardrobe::pick_up_items)) {
        shown(zoom.obj("small_brass_star_slot"), true);
        // The finds lie behind the shut door, so they stay hidden together with the opened door's
        // picture.
        for (const ObjectRef& inside : {door_opened, sheet, key}) shown(inside, false);
    } else {
        // The sheet and the key are not touched here: one of them may have been taken already, and
        // showing it would bring it back.
        shown(door, false);
        shown(door_opened, true);
    }
    // A build at this step has no slide to bring the star in, so it is shown directly in its slot.
    if (state::zoomWardrobe.at(step::zoomWardrobe::open_wardrobe)) shown(star, true);

    if (state::zoomWardrobe.at(step::zoomWardrobe::place_star_to_unlock)) {
        zoom.on(color::wardrobe_door,
                genItemAction({{"small_brass_star", zoom.run([star] { placeStar(star); }, "use")},
                               {"noitem", zoom.say("prologue.COMMENT_TR_ZWRDB_NO_BRASS_STAR")}}));
    } else if (state::zoomWardrobe.at(step::zoomWardrobe::open_wardrobe)) {
        zoom.on(color::wardrobe_door,
                zoom.run(
                    [door, star, door_opened, sheet, key] {
                        scenekit::sound("zoomWardrobe_openWardrobe");
                        // The door and the star go together, since the star sits on the shut door.
                        // The finds can be shown without a check because neither could be reached
                        // before this click.
                        for (const ObjectRef& shut : {door, star}) shown(shut, false);
                        for (const ObjectRef& inside : {door_opened, sheet, key})
                            shown(inside, true);
                        state::zoomWardrobe.finish(step::zoomWardrobe::pick_up_items);
                    },
                    "use"));
    } else if (state::zoomWardrobe.at(step::zoomWardrobe::pick_up_items) &&
               taken(var::ho_bed_sheets_taken_2) && taken(var::ho_drawer_key_taken)) {
        // Both finds are needed. With only one taken no branch applies, and the step stays at
        // pick_up_items.
        state::zoomWardrobe.finish(step::zoomWardrobe::done);
    }
}

// The window's own two steps are checked first and each returns, so the escape_combiner branches
// are reached only when the window needs neither the chisel nor opening. Moving them up would let
// the sheets or the climb be offered at a shut window.
void zoomWindow(scenekit::ZoomBody& zoom) {
    const ObjectRef sheets = zoom.obj("bed_sheets");
    const ObjectRef closed = zoom.obj("window_door_closed"),
                    opened = zoom.obj("window_door_opened");
    if (!state::escape_combiner.at(step::escape_combiner::done)) shown(sheets, false);
    // At open_the_window itself the sash is loose but still drawn shut; the opened picture belongs
    // to the steps after it.
    if (!state::zoomWindow.past(step::zoomWindow::open_the_window)) {
        shown(opened, false);
    } else {
        shown(closed, false);
        shown(opened, true);
    }
    const ObjectRef picture = zoom.picture().ref();
    if (state::zoomWindow.at(step::zoomWindow::use_chisel_to_unstuck_window)) {
        auto chisel = zoom.run(
            [picture] {
                scenekit::Sequence()
                    .then([] {
                        game::platform().inventory.remove("chisel_1");
                        scenekit::sound("zoomWindow_useChisel");
                    })
                    .play([picture] {
                        return scenekit::clip(
                            {.video = "TutorialRoom/chisel_open_door", .parent = picture.get()});
                    })
                    .write(state::zoomWindow, step::zoomWindow::open_the_window)
                    .unlockAndReset();
            },
            "look");
        zoom.on(color::window_sash,
                genItemAction({{"chisel_1", chisel},
                               {"noitem", zoom.say("prologue.COMMENT_TR_ZW_NO_CHISEL")}}));
        return;
    }
    if (state::zoomWindow.at(step::zoomWindow::open_the_window)) {
        zoom.on(color::window_sash,
                zoom.run(
                    [closed, opened] {
                        scenekit::sound("zoomWindow_openTheWindow");
                        shown(closed, false);
                        shown(opened, true);
                        // From here on a build passes both window branches and escape_combiner
                        // decides what the sash does.
                        state::zoomWindow.finish(step::zoomWindow::use_sheets_to_climb_down);
                    },
                    "use"));
        return;
    }
    if (state::escape_combiner.at(step::escape_combiner::activate_combiner)) {
        realisation();
        return;
    }
    if (state::escape_combiner.at(step::escape_combiner::done)) {
        // With the sheets tied, the necklace is the last condition: without it the click only
        // gives a comment.
        zoom.on(color::window_sash, taken(var::ho_sashas_necklace_taken)
                                        ? climbOut()
                                        : zoom.say("prologue.COMMENT_TR_ZW_NO_NECKLACE"));
        return;
    }
    // Both sheets go by one inventory name, so holding it does not tell how many were found; the
    // two flags do. With one flag set, using the sheet on the sash gives the comment about too few
    // sheets.
    const bool both = taken(var::ho_bed_sheets_taken_1) && taken(var::ho_bed_sheets_taken_2);
    // The casts bring both arms of the choice to one pointer type.
    std::shared_ptr<platform::Hotspot> use_sheets =
        both
            ? std::shared_ptr<platform::Hotspot>(
                  balcony(sheets, zoom.sceneFind("escape_bed_sheet")))
            : std::shared_ptr<platform::Hotspot>(zoom.say("prologue.COMMENT_TR_NOT_ENOUGH_SHEETS"));
    zoom.on(color::window_sash,
            genItemAction(
                {{"bed_sheets", use_sheets},
                 {"noitem", zoom.say("prologue.COMMENT_TR_ZW_PLACE_BEDSHEETS_OVER_BALCONY")}}));
}

}  // namespace prologue::tutorial_room
