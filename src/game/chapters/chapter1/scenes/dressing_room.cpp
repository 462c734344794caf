/*
 * Builds the dressing room from the persisted steps of three machines: the table drawer, the
 * makeup table and the dancer. build() makes the looping clips and the dust, sets the layers and
 * finished regions, and then acts on the dancer's step. Some of her steps bind an item action,
 * while others run without a click: the first talk and her return switch to DressingRoomDlgDancer
 * after a delay, and the stage door opens by itself. The talk scene moves her step on, so a later
 * build here takes another branch.
 */
#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/chapters/chapter1/scenes/dressing_room_zooms.h"
#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/game_helpers_overlay.h"
#include "game/scenekit/kit.h"

namespace chapter1 {

namespace {

using platform::ObjectRef;
using scenekit::number;

namespace drawer = step::table_drawer;
namespace box = step::makeout_table;

// The room's view of the table drawer and of the music box's two drawers.
const scenekit::LayerState<drawer::Machine> kDrawerLayers[] = {
    {"drawer_closed", {{drawer::pick_up_ho, drawer::done}}},
    {"drawer_opened", {{drawer::unlock_the_drawer, drawer::unlock_the_drawer}}},
};
// The ranges name the steps at which a layer is out of view, not those at which it shows.
// box_closed_top is gone from finish_the_combiner to place_the_gears_automatic_anim, just the
// stretch in which the top drawer stands open. Reading them the other way round would swap open
// and closed.
const scenekit::LayerState<box::Machine> kBoxLayers[] = {
    {"box_closed_top", {{box::finish_the_combiner, box::place_the_gears_automatic_anim}}},
    {"box_opened_top",
     {{box::open_music_box_slot, box::open_music_box_slot},
      {box::pick_up_remaining_ho, box::done}}},
    {"box_closed_bottom", {{box::pick_up_remaining_ho, box::done}}},
    {"box_opened_bottom", {{box::open_music_box_slot, box::place_the_gears_automatic_anim}}},
};

bool doorOpened() {
    return number(var::dressing_room_door_opened) == 1;
}

// The stage door opens by itself, the view on it, once the dancer has her lipstick.
void openDoorToStageScene(ObjectRef opened, ObjectRef closed) {
    // The variable is written after the fades, so a build before that point finds the door still
    // shut and runs the opening again.
    scenekit::Sequence()
        .wait(1)
        .then([] {
            game::platform().sounds.play("open_stage_door");
            forcedFocusPoint(950, 500, 1, 1.25);
        })
        .play([opened, closed] {
            // The closed door starts to fade a quarter of a second after the open one, so the
            // doorway is not left empty between them.
            scenekit::fadeIn(opened, 4, 1.5);
            return scenekit::fadeOut(closed, 4, 1.75);
        })
        .then([] { forcedFocusPoint(910, 512, 2, 1.0); })
        .write(var::dressing_room_door_opened, 1)
        .unlockAndReset();
}

// The dancer is away: the overlay passes the time, and her return leads to the last talk.
void dancerAway(ObjectRef dancer) {
    platform::Platform& p = game::platform();
    // The lock outlasts this scene; DressingRoomDlgDancer releases it before the last talk.
    p.scenes.lock();
    scenekit::shown(dancer, false);
    // The first pass sets the variable to 1 and leaves after the overlay. A later build finds 1,
    // fades the dancer in and goes to the talk 3 seconds later. The talk scene checks for that
    // same 1 before it starts.
    if (number(var::dancer_returning) == 0) {
        scenekit::write(var::dancer_returning, 1);
        ui::hopaUI::hide(false);
        game::SceneTransitionOverlayParams overlay;
        overlay.text_key = "SCENE_TRANSITION_DR";
        overlay.font = "default2x:1.5";
        overlay.text_color = "FFFFFF";
        game::createSceneTransitionOverlay(overlay);
        return;
    }
    scenekit::fadeIn(dancer, 3, 1.5);
    p.scenes.delayedCall(3, [] { switchSceneEx("DressingRoomDlgDancer", 0.5); });
}

}  // namespace

// The walk to the back alley, the comment on the locked stage door and the close-ups stand
// in the layout; the build opens the door and binds the dancer from the story.
void DressingRoom::build() {
    ui::hopaUI::create();
    platform::Platform& p = game::platform();
    platform::Object* room = container().get();
    scenekit::loop(
        {.video = "DressingRoom/fan_one_right", .parent = room, .name = "fan_one_right__retain"});
    scenekit::loop(
        {.video = "DressingRoom/fan_two_left", .parent = room, .name = "fan_two_left__retain"});
    scenekit::dust({.parent = room, .name = "r_dust_particle__retain", .w = 1820, .h = 1024});

    // Both layer tables name objects of this room, so they share one lookup.
    const auto lookup = [this](std::string_view name) { return obj(name); };
    scenekit::setLayerStates(state::table_drawer, kDrawerLayers, lookup);
    scenekit::setLayerStates(state::makeout_table, kBoxLayers, lookup);
    show("door_closed", !doorOpened());
    show("door_opened", doorOpened());

    finished(color::dressing_room_drawer, state::table_drawer.at(drawer::done));
    finished(color::dressing_room_makeup_table, state::makeout_table.at(box::done));
    if (doorOpened())
        on(color::dressing_room_stage_door, walk("Stage", "walk_n", "ui.steps_wooden_floor"));

    // The item opens the talk scene, and without it the dancer's comment is spoken. Nothing is
    // removed here: the talk scene checks that the item is held, takes it and writes the next
    // step.
    const auto waitsFor = [this](const char* item, const char* comment) {
        on(color::dressing_room_dancer,
           genItemAction(
               {{"noitem", say(comment)}, {item, walk("DressingRoomDlgDancer", "talk", "")}},
               "talk"));
    };
    namespace dancer = step::dancer;
    // the bar back where the dancer's talks, coming by themselves, hid it
    if (!state::dancer.at(dancer::initial_talk_with_dancer) &&
        !state::dancer.at(dancer::wait_for_dancer_to_return) && ui::hopaUI::isActive() &&
        !ui::hopaUI::isVisible())
        ui::hopaUI::show();
    if (state::dancer.at(dancer::initial_talk_with_dancer)) {
        // The lock of 2 seconds is longer than the 1.5 seconds until the switch, so no click falls
        // in between.
        event::safeLock(2);
        ui::hopaUI::hide(false);
        p.scenes.delayedCall(1.5, [] { switchSceneEx("DressingRoomDlgDancer", 0.5); });
    } else if (state::dancer.at(dancer::give_lipstick_to_dancer)) {
        waitsFor("dark_red_lipstick", "COMMENT_DR_DANCER_WAITING_FOR_LIPSTICK");
    } else if (state::dancer.at(dancer::give_lucky_charm_to_dancer)) {
        if (!doorOpened()) {
            ObjectRef opened = obj("door_opened");
            // show() hid the open door above, so it is made visible again at alpha 0, which gives
            // the later fade-in something to raise.
            opened->set("visible", true);
            opened->set("alpha", 0);
            openDoorToStageScene(opened, obj("door_closed"));
        }
        waitsFor("lucky_charm", "COMMENT_DR_DANCER_WAITING_FOR_LUCKY_CHARM");
    } else if (state::dancer.at(dancer::wait_for_dancer_to_return)) {
        dancerAway(obj("dancer"));
    } else if (state::dancer.at(dancer::done)) {
        sayOnce("COMMENT_DR_PLAYER_WATCH_OUT_FOR_HENRY_VO");
        on(color::dressing_room_dancer, say("COMMENT_DR_DANCER_DONE_TALKING"));
    }
}

// These bodies work on the same machines that build() reads, so a step changed in a close-up also
// changes the room's layers at its next build.
scenekit::ZoomBodies DressingRoom::zoomBodies() const {
    return {{"zoomMakeUpTable", dressing_room::makeUpTable},
            {"zoomTableDrawer", dressing_room::tableDrawer}};
}

}  // namespace chapter1
