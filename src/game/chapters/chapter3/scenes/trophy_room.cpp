// The trophy room: the man waiting with his gun, who talks first on arrival and again once
// the poison has been brewed; the way to the chemistry table while the poison is to make;
// the cell door, first its lock's close-up (scenes/trophy_room_door_lock.cpp), then, open,
// the start of the ending. Once the ending has begun the room only plays its part of it
// (scenes/trophy_room_story.cpp) and takes no click.
#include "game/chapters/chapter3/scenes/trophy_room.h"

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/hopa_ui.h"
#include "game/scenekit/kit.h"

namespace chapter3 {

namespace {

using platform::ObjectRef;
using scenekit::number;
using scenekit::shown;
using scenekit::taken;

bool flag(scenekit::Var var) {
    return number(var) == 1;
}

}  // namespace

void TrophyRoom::build() {
    ui::hopaUI::create();
    collectibles::handleCollectibleItem({.image = "trophyroom/collectible_trophyroom",
                                         .x = 0,
                                         .y = 0,
                                         .parent = obj("container_collectible_trophyroom").get()});
    const bool padlock_off = flag(var::trophyroom_padlock_unlocked);
    const bool bolt_open = flag(var::trophyroom_bolt_opened);
    if (padlock_off) {
        shown(obj("door_padlock_far"), false);
        if (bolt_open) {
            shown(obj("door_bolt_closed_far"), false);
            shown(obj("door_bolt_opened_far"), true);
        }
    }

    // Nothing takes a click during the ending, nor before the man's first talk: the door
    // lock's close-up, the layout's zoom, is left unmade.
    const bool ending = flag(var::chapter3_endcinematic_mode);
    const bool intro_done = flag(var::trophyroom_intro_done);
    if (ending || !intro_done) on(color::tr_cell_door, nullptr);
    if (ending) {
        shown(obj("door"), false);
        trophy_room::alanInTheTrophyRoom(obj("alan_video_hardpoint"));
        return;
    }
    const bool poison_taken = taken(var::trct_poison_bottle_taken);
    if (!intro_done || (!flag(var::trophyroom_outro_done) && poison_taken))
        trophy_room::manComesToTalk(obj("video_theman_hardpoint"));
    if (!intro_done) return;

    on(color::tr_to_basement, walk("Basement", "walk_s", "ui.steps_concrete"));
    finished(color::tr_cell_door, bolt_open);
    if (bolt_open) {
        ObjectRef door = obj("door");
        on(color::tr_cell_door, run([door] { trophy_room::startTheEnding(door); }, "walk_n"));
    }
    if (!poison_taken) on(color::tr_chemistry_table, walk("TrophyRoomChemistryTable", "look", ""));
}

scenekit::ZoomBodies TrophyRoom::zoomBodies() const {
    return {{"zoomDoorLock", trophy_room::doorLockBody}};
}

}  // namespace chapter3
