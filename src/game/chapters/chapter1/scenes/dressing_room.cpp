#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/scenes.h"
#include "game/chapters/chapter1/scenes/backstage.h"
#include "game/chapters/chapter1/scenes/dressing_room_zooms.h"
#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/foundation/objects/scene_switch.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/game_helpers_overlay.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/scene_actions.h"
#include "game/scenekit/scene_helpers.h"
#include "game/scenekit/sequence.h"

namespace chapter1 {

namespace {

using backstage::at;
using backstage::stepOf;
using platform::Table;
using platform::Value;

bool doorOpened() {
    return scenekit::number(var::dressing_room_door_opened) == 1;
}

// The stage door opens by itself, the view on it, once the dancer has her lipstick.
void openDoorToStageScene(platform::ObjectRef opened, platform::ObjectRef closed) {
    scenekit::Sequence()
        .then([] {
            game::platform().sounds.play("open_stage_door");
            forcedFocusPoint(950, 500, 1, 1.25);
        })
        .play([opened, closed] {
            if (opened) aniFadeIn(*opened, 4, 1.5);
            return closed ? aniFadeOut(*closed, 4, 1.75) : platform::ObjectRef();
        })
        .then([] { forcedFocusPoint(910, 512, 2, 1.0); })
        .write(var::dressing_room_door_opened, 1)
        .unlockAndReset();
}

// The dancer is away: the overlay passes the time, and her return leads to the last talk.
void dancerAway(platform::ObjectRef dancer) {
    platform::Platform& p = game::platform();
    p.scenes.lock();
    if (dancer) dancer->set("alpha", 0);
    if (scenekit::number(var::dancer_returning) == 0) {
        p.variables.set(var::dancer_returning, 1);
        ui::hopaUI::hide(false);
        game::SceneTransitionOverlayParams overlay;
        overlay.text_key = "SCENE_TRANSITION_DR";
        overlay.font = "default2x:1.5";
        overlay.text_color = "FFFFFF";
        game::createSceneTransitionOverlay(overlay);
        return;
    }
    if (dancer) aniFadeIn(*dancer, 3, 1.5);
    p.scenes.delayedCall(3, [] { switchSceneEx("DressingRoomDlgDancer", 0.5); });
}

SceneActionPtr dancerWaitsFor(const std::string& item, const std::string& comment) {
    return genItemAction(
        {{"noitem", genSay(comment)}, {item, backstage::walk("DressingRoomDlgDancer", "talk")}},
        "talk");
}

}  // namespace

void DressingRoom::build() {
    ui::hopaUI::create();
    platform::Platform& p = game::platform();
    platform::Object& room = *container();
    backstage::clip(room, "DressingRoom/fan_one_right",
                    {{"name", "fan_one_right__retain"}, {"looping", 1}, {"z_order", 0}});
    backstage::clip(room, "DressingRoom/fan_two_left",
                    {{"name", "fan_two_left__retain"}, {"looping", 1}, {"z_order", 0}});
    backstage::dust(room, "r_dust_particle__retain");

    const int drawer = stepOf(var::table_drawer_scene_states);
    const bool drawer_open = drawer != scenekit::number(step::unlock_the_drawer);
    show("drawer_closed", !drawer_open);
    show("drawer_opened", drawer_open);
    const int box = stepOf(var::makeout_table_scene_states);
    const bool top_open = box == scenekit::number(step::finish_the_combiner) ||
                          box == scenekit::number(step::place_the_gears_automatic_anim);
    show("box_closed_top", !top_open);
    show("box_opened_top", top_open);
    const bool bottom_open = box >= scenekit::number(step::pick_up_remaining_ho);
    show("box_closed_bottom", !bottom_open);
    show("box_opened_bottom", bottom_open);
    show("door_closed", !doorOpened());
    show("door_opened", doorOpened());

    on(color::dressing_room_to_back_alley,
       backstage::walk("BackAlley", "walk_s", "ui.steps_wood_to_mud"));
    on(color::dressing_room_drawer,
       zoom_scene::genZoomSceneOpen(
           {.image = "zoomtabledrawer/zoom_table_drawer",
            .condition = !at(var::table_drawer_scene_states, step::table_drawer_done)},
           zoom("zoomTableDrawer", dressing_room::tableDrawer), 540, 610));
    on(color::dressing_room_makeup_table,
       zoom_scene::genZoomSceneOpen(
           {.image = "zoommakeuptable/zoom_makeup_table",
            .condition = !at(var::makeout_table_scene_states, step::makeout_table_done)},
           zoom("zoomMakeUpTable", dressing_room::makeUpTable), 1470, 560));
    on(color::dressing_room_stage_door,
       doorOpened() ? backstage::walk("Stage", "walk_n", "ui.steps_wooden_floor")
                    : genSay("COMMENT_DR_STAGE_DOOR_LOCKED"));

    if (!at(var::dancer_states, step::initial_talk_with_dancer) &&
        !at(var::dancer_states, step::wait_for_dancer_to_return))
        backstage::showBar();  // hidden while the dancer's talks came by themselves
    if (at(var::dancer_states, step::initial_talk_with_dancer)) {
        event::safeLock(2);
        ui::hopaUI::hide(false);
        p.scenes.delayedCall(1.5, [] { switchSceneEx("DressingRoomDlgDancer", 0.5); });
    } else if (at(var::dancer_states, step::give_lipstick_to_dancer)) {
        on(color::dressing_room_dancer,
           dancerWaitsFor("dark_red_lipstick", "COMMENT_DR_DANCER_WAITING_FOR_LIPSTICK"));
    } else if (at(var::dancer_states, step::give_lucky_charm_to_dancer)) {
        if (!doorOpened()) {
            p.scenes.lock();
            platform::ObjectRef opened = obj("door_opened"), closed = obj("door_closed");
            opened->set("visible", true);
            opened->set("alpha", 0);
            p.scenes.delayedCall(1, [opened, closed] { openDoorToStageScene(opened, closed); });
        }
        on(color::dressing_room_dancer,
           dancerWaitsFor("lucky_charm", "COMMENT_DR_DANCER_WAITING_FOR_LUCKY_CHARM"));
    } else if (at(var::dancer_states, step::wait_for_dancer_to_return)) {
        dancerAway(obj("dancer"));
    } else if (at(var::dancer_states, step::dancer_done)) {
        sayOnce("COMMENT_DR_PLAYER_WATCH_OUT_FOR_HENRY_VO");
        on(color::dressing_room_dancer, genSay("COMMENT_DR_DANCER_DONE_TALKING"));
    }
}

}  // namespace chapter1
