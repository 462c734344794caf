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

    const int drawer = state::table_drawer.number();
    const bool drawer_open = drawer != scenekit::number(step::table_drawer::unlock_the_drawer);
    show("drawer_closed", !drawer_open);
    show("drawer_opened", drawer_open);
    const int box = state::makeout_table.number();
    const bool top_open =
        box == scenekit::number(step::makeout_table::finish_the_combiner) ||
        box == scenekit::number(step::makeout_table::place_the_gears_automatic_anim);
    show("box_closed_top", !top_open);
    show("box_opened_top", top_open);
    const bool bottom_open = box >= scenekit::number(step::makeout_table::pick_up_remaining_ho);
    show("box_closed_bottom", !bottom_open);
    show("box_opened_bottom", bottom_open);
    show("door_closed", !doorOpened());
    show("door_opened", doorOpened());

    on(color::dressing_room_to_back_alley,
       backstage::walk("BackAlley", "walk_s", "ui.steps_wood_to_mud"));
    on(color::dressing_room_drawer,
       zoom_scene::genZoomSceneOpen(
           {.image = "zoomtabledrawer/zoom_table_drawer",
            .condition = !state::table_drawer.at(step::table_drawer::done)},
           zoom("zoomTableDrawer", dressing_room::tableDrawer), 540, 610));
    on(color::dressing_room_makeup_table,
       zoom_scene::genZoomSceneOpen(
           {.image = "zoommakeuptable/zoom_makeup_table",
            .condition = !state::makeout_table.at(step::makeout_table::done)},
           zoom("zoomMakeUpTable", dressing_room::makeUpTable), 1470, 560));
    on(color::dressing_room_stage_door,
       doorOpened() ? backstage::walk("Stage", "walk_n", "ui.steps_wooden_floor")
                    : genSay("COMMENT_DR_STAGE_DOOR_LOCKED"));

    if (!state::dancer.at(step::dancer::initial_talk_with_dancer) &&
        !state::dancer.at(step::dancer::wait_for_dancer_to_return))
        backstage::showBar();  // hidden while the dancer's talks came by themselves
    if (state::dancer.at(step::dancer::initial_talk_with_dancer)) {
        event::safeLock(2);
        ui::hopaUI::hide(false);
        p.scenes.delayedCall(1.5, [] { switchSceneEx("DressingRoomDlgDancer", 0.5); });
    } else if (state::dancer.at(step::dancer::give_lipstick_to_dancer)) {
        on(color::dressing_room_dancer,
           dancerWaitsFor("dark_red_lipstick", "COMMENT_DR_DANCER_WAITING_FOR_LIPSTICK"));
    } else if (state::dancer.at(step::dancer::give_lucky_charm_to_dancer)) {
        if (!doorOpened()) {
            p.scenes.lock();
            platform::ObjectRef opened = obj("door_opened"), closed = obj("door_closed");
            opened->set("visible", true);
            opened->set("alpha", 0);
            p.scenes.delayedCall(1, [opened, closed] { openDoorToStageScene(opened, closed); });
        }
        on(color::dressing_room_dancer,
           dancerWaitsFor("lucky_charm", "COMMENT_DR_DANCER_WAITING_FOR_LUCKY_CHARM"));
    } else if (state::dancer.at(step::dancer::wait_for_dancer_to_return)) {
        dancerAway(obj("dancer"));
    } else if (state::dancer.at(step::dancer::done)) {
        sayOnce("COMMENT_DR_PLAYER_WATCH_OUT_FOR_HENRY_VO");
        on(color::dressing_room_dancer, genSay("COMMENT_DR_DANCER_DONE_TALKING"));
    }
}

}  // namespace chapter1
