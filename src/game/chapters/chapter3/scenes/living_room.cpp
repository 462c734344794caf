// The living room behind the hall's left door: dark until the fire is lit in its fireplace's
// close-up, then lit with the table box, the weapon cabinet and the cinematograph
// (scenes/living_room_*.cpp). Its one way leads back to the hall.
#include "game/chapters/chapter3/scenes/living_room.h"

#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/scenes.h"
#include "game/core/game.h"
#include "game/gameplay/collectibles.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/kit.h"

namespace chapter3 {

namespace {

using scenekit::number;
using scenekit::shown;
using scenekit::taken;
namespace box = step::box;

// These strings are compared with and assigned to ACTIVE_ZOOM_SCENE, so they must match the zooms'
// full names exactly.
constexpr const char* kCabinetZoom = "zoomweaponcabinet/zoom_weapon_cabinet";
constexpr const char* kFireplaceZoom = "zoomfireplace/zoom_fireplace";
constexpr int kFrontOfTheMap = 200;  // the ice picker above the room's action map

// True for exactly 1, so the in-between values -1 and -2 count as not set.
bool flag(scenekit::Var var) {
    return number(var) == 1;
}

}  // namespace

namespace living_room {

bool lit() {
    return flag(var::livingroom_lights_on);
}

}  // namespace living_room

// Runs anew on every reset, so it draws the whole room from the variables and also picks up scenes
// left half played: the return from the hall and the end of the screening.
void LivingRoom::build() {
    ui::hopaUI::create();
    sayOnce("COMMENT_LIVING_ROOM_DARK_FIRST_TIME", "voice_comment_living_room_dark_first_time");
    const bool lit = living_room::lit();
    // The lit room is a layer over the dark one. The collectible is offered only with the light
    // on.
    if (!lit)
        shown(obj("container_light"), false);
    else
        collectibles::handleCollectibleItem(
            {.image = "livingroom/collectible_livingroom",
             .position = "925,457",
             .parent = obj("container_collectible_livingroom").get()});
    scenekit::loop({.video = "LivingRoom/fire_main",
                    .parent = obj("video_fire_main_hardpoint").get(),
                    .name = "video_fire_main__retain",
                    .use_alpha = false,
                    .blend_mode = "add"});
    setLayers();
    // Within the fireplace's close-up the fire is meant to be loud, so the low crackle is left out
    // while that zoom is active.
    if (lit && zoom_scene::state().ACTIVE_ZOOM_SCENE != kFireplaceZoom)
        scenekit::addBackgroundSound(living_room::kFireLow);

    // Back from the hall's sight of the weapon key: the cabinet's close-up again, at once.
    if (number(var::lrzwc_cabinet_seen) == -2) {
        // Written first so that this return is played once; a later build finds 1 and passes it
        // by.
        scenekit::write(var::lrzwc_cabinet_seen, 1);
        zoom_scene::state().ACTIVE_ZOOM_SCENE = kCabinetZoom;
        ui::say("COMMENT_WEAPON_CABINET_LOCKED");
        ui::hopaUI::show();
        game::platform().scenes.unlock();
    }
    const bool crashed = flag(var::livingroom_cinematograph_crashed);
    // Played without crashed means the dialogue has just ended or could not start. zoomOutAndKick
    // writes crashed itself, so the reset after it does not kick again.
    if (flag(var::livingroom_cinematograph_played) && !crashed)
        living_room::zoomOutAndKick(container(), obj("cinematograph_video_container"),
                                    obj("video_cinematograph_down_hardpoint"),
                                    obj("cinematograph_up"), find("ho_ice_picker"));
    bindHotspots();
}

void LivingRoom::setLayers() {
    const bool opened = state::box.at(box::opened);
    shown(obj("chest_opened_light"), opened);
    shown(obj("chest_closed_light"), !opened);
    // The clasp is up only between the two states: a closed box shows the hatch down, one past
    // closed but not opened the hatch up, and an opened box neither.
    const bool clasp_up = state::box.past(box::closed) && !opened;
    shown(obj("chest_hatch_up_light"), clasp_up);
    shown(obj("chest_hatch_down_light"), !clasp_up && !opened);

    const bool cabinet_open = flag(var::lrzwc_cabinet_opened);
    shown(obj("weapon_cabinet_opened_light"), cabinet_open);
    shown(obj("weapon_cabinet_closed_light"), !cabinet_open);
    shown(obj("gun_far"), !taken(var::lrzwc_ho_antique_gun_taken));

    const bool crashed = flag(var::livingroom_cinematograph_crashed);
    // Any value but 0 shows the reel, so it is already seen at -1, while it is being put in.
    shown(obj("cinematograph_part_far"),
          !crashed && number(var::livingroom_cinematograph_fixed) != 0);
    shown(obj("cinematograph_down"), crashed);
    shown(obj("cinematograph_up"), !crashed);
    // Raised only after the crash; before that the picker stays below the action map and cannot be
    // picked up. It may be gone already, hence find.
    if (crashed) scenekit::raise(find("ho_ice_picker"), kFrontOfTheMap);
}

// Each spot counts as finished by its last yield, the item taken from it or, for the
// cinematograph, the crash.
void LivingRoom::bindHotspots() {
    finished(color::lr_fireplace, taken(var::lrzf_ho_burning_log_taken));
    finished(color::lr_table_box, taken(var::lrcr_ho_curtain_rope_taken));
    finished(color::lr_weapon_cabinet, taken(var::lrzwc_ho_antique_gun_taken));
    finished(color::lr_cinematograph, flag(var::livingroom_cinematograph_crashed));
    // In the dark only the fireplace can be made out.
    if (!living_room::lit()) {
        // No handler at all, so the dark room gives no response at these three until the fire is
        // lit and the room is rebuilt.
        on(color::lr_table_box, nullptr);
        on(color::lr_weapon_cabinet, nullptr);
        on(color::lr_cinematograph, nullptr);
    }
}

// The keys must match the zooms' layout names. Only the fireplace has a second function, for its
// closing, as it has to give something back to the room.
scenekit::ZoomBodies LivingRoom::zoomBodies() const {
    return {{"zoomFireplace", {living_room::fireplaceBody, living_room::fireplaceClosed}},
            {"zoomTableBox", living_room::tableBoxBody},
            {"zoomWeaponCabinet", living_room::weaponCabinetBody},
            {"zoomCinematograph", living_room::cinematographBody}};
}

}  // namespace chapter3
