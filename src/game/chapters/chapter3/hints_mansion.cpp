// The hints from the mansion hall's doors to the puppet stage's poison bottle: the left door
// with the rock's rhombus and the fountain's keys, the antique gun, the right door with the
// tree's triangle, the basement's light, the trophy room's wall and the bottle behind the
// puppet stage's curtains.
#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/hints.h"

namespace chapter3::hints {

namespace {

// The colours the hall and the rooms behind it paint in their own layouts.
using scenekit::Color;
constexpr Color mh_living_room_door{"MansionHall", "FF0000"};
constexpr Color mh_bedroom_door{"MansionHall", "11FF11"};
constexpr Color mh_basement_door{"MansionHall", "0000FF"};
constexpr Color mh_chandelier_mechanism{"MansionHall", "00FFFF"};
constexpr Color mh_puppet_stage{"MansionHall", "FF00FF"};
constexpr Color mhz_chandelier_mechanism{"MansionHall/zoomScenes/zoomChandelierMechanism",
                                         "00007F"};
constexpr Color mhz_left_door_keyhole{"MansionHall/zoomScenes/zoomLivingRoomDoor", "7F007F"};
constexpr Color mhz_right_door_keyhole{"MansionHall/zoomScenes/zoomBasementDoor", "7F0000"};
constexpr Color mhz_curtains{"MansionHall/zoomScenes/zoomPuppetStage", "007F00"};
constexpr Color lr_fireplace{"LivingRoom", "FF0000"};
constexpr Color lr_weapon_cabinet{"LivingRoom", "0000FF"};
constexpr Color lr_cinematograph{"LivingRoom", "00FFFF"};
constexpr Color lr_table_box{"LivingRoom", "FF00FF"};
constexpr Color lrz_fireplace{"LivingRoom/zoomScenes/zoomFireplace", "7F3535"};
constexpr Color lrz_weapon_cabinet{"LivingRoom/zoomScenes/zoomWeaponCabinet", "00007F"};
constexpr Color lrz_cinematograph{"LivingRoom/zoomScenes/zoomCinematograph", "007F7F"};
constexpr Color lrz_table_box{"LivingRoom/zoomScenes/zoomTableBox", "7F007F"};
constexpr Color mb_square_box{"MasterBedroom", "5881C1"};
constexpr Color mbz_square_box{"MasterBedroom/zoomScenes/zoomSquareBox", "173885"};
constexpr Color b_bottles{"Basement", "FF0000"};
constexpr Color b_brick_button{"Basement", "00FFFF"};
constexpr Color b_wall{"Basement", "0000FF"};
constexpr Color bz_bottles_light{"Basement/zoomScenes/zoomBottles", "7F0000"};
constexpr Color bz_bottles_map{"Basement/zoomScenes/zoomBottles", "7F007F"};
constexpr Color bz_bottles_map_found{"Basement/zoomScenes/zoomBottles", "123456"};
constexpr Color bz_brick_button{"Basement/zoomScenes/zoomBrickButton", "00007F"};
constexpr Color bz_wall{"Basement/zoomScenes/zoomWall", "007F7F"};
constexpr Color g_rock_stone{"Garden/zoomScenes/zoomRock", "4412B2"};
constexpr Color g_angel_hand{"Garden/zoomScenes/zoomAngelStatue", "AD739F"};

constexpr const char* kChandelierMechanism = "zoomchandeliermechanism/zoom_chandelier_mechanism";
constexpr const char* kPuppetStage = "zoompuppetstage/zoom_puppet_stage";
constexpr const char* kRock = "zoomrock/zoom_rock";
constexpr const char* kLivingRoomDoor = "zoomlivingroomdoor/zoom_living_room_door";
constexpr const char* kBasementDoor = "zoombasementdoor/zoom_basement_door";
constexpr const char* kFireplace = "zoomfireplace/zoom_fireplace";
constexpr const char* kWeaponCabinet = "zoomweaponcabinet/zoom_weapon_cabinet";
constexpr const char* kTree = "zoomtree/zoom_tree";
constexpr const char* kPlate = "zoomplate/zoom_plate";
constexpr const char* kBottles = "zoombottles/zoom_bottles";
constexpr const char* kCinematograph = "zoomcinematograph/zoom_cinematograph";
constexpr const char* kBrickButton = "zoombrickbutton/zoom_brick_button";
constexpr const char* kWall = "zoomwall/zoom_wall";
constexpr const char* kSquareBox = "zoomsquarebox/zoom_square_box";
constexpr const char* kAngelStatue = "zoomangelstatue/zoom_angel_statue";
constexpr const char* kTableBox = "zoomtablebox/zoom_table_box";

// The dumpster's diary page in the puppet stage's close-up.
constexpr platform::Point kPuppetStagePage{480, 110};
// The basement's dark middle, where the burning log lights it.
constexpr platform::Point kBasementDark{950, 450};

bool no(names::Var flag) {
    return number(flag) == 0;
}

// A hall door's lock: its keyhole opened with the shape, then the fountain's keys tried in
// the key picker, where the right key sparkles.
Answer doorLock(names::Var keyhole_open, const char* shape, Color door, const char* zoom_image,
                Color keyhole, const char* key) {
    if (no(keyhole_open)) return zoom(door, zoom_image, shape, keyhole);
    const std::optional<platform::Value> picker = askScene("isZoomSetOfKeysOpened");
    if (!picker || !picker->truthy()) return zoom(door, zoom_image, "set_of_keys", keyhole);
    return keySparkles(key);
}

Answer GH_unlockLeftMansionDoor() {
    if (no(var::garden_rock_ho_rhombus_shape_taken)) {
        if (no(var::mansionhall_ho_hammer_taken)) {
            if (no(var::garden_ho_wrench_taken)) return hint::guideTo("Garden");
            if (no(var::mansionhall_chandelier_down))
                return zoom(mh_chandelier_mechanism, kChandelierMechanism, "wrench",
                            mhz_chandelier_mechanism);
            return hint::guideTo("MansionHall");
        }
        if (no(var::mansionhall_ho_chisel_taken)) {
            if (no(var::diary_item_dumpster_taken))
                return zoom(mh_puppet_stage, kPuppetStage, std::nullopt, kPuppetStagePage, true);
            return spark(color::aw_trash);
        }
        if (no(var::garden_rock_remove_loose_stone)) {
            // Chosen afresh on each press: an item no longer held is never pointed from.
            std::optional<std::string> tool;
            if (number(var::garden_rock_check_loose_stone) == 1)
                tool = firstHeld({"chisel_2", "wooden_hammer"});
            return zoom(color::garden_rock, kRock, tool, g_rock_stone);
        }
        return spark(color::garden_rock);
    }
    if (no(var::garden_fountain_ho_set_of_keys_taken)) {
        if (no(var::mansionhall_ho_water_pump_taken)) return hint::guideTo("MansionHall");
        if (no(var::garden_pump_water_from_fountain) && no(var::garden_place_water_pump))
            return spark(color::garden_fountain, "water_pump");
        return spark(color::garden_fountain);
    }
    if (no(var::mansionhall_livingroom_unlocked))
        return doorLock(var::mhzldd_keyhole_open, "rhombus_shape", mh_living_room_door,
                        kLivingRoomDoor, mhz_left_door_keyhole, "key_4");
    return std::nullopt;
}

Answer GH_getTheAntiqueGun() {
    if (!no(var::lrzwc_ho_antique_gun_taken)) return std::nullopt;
    if (no(var::livingroom_lights_on))
        return zoom(lr_fireplace, kFireplace, std::nullopt, lrz_fireplace);
    if (no(var::lrzwc_cabinet_seen))
        return zoom(lr_weapon_cabinet, kWeaponCabinet, std::nullopt, lrz_weapon_cabinet);
    if (no(var::lrzwc_cabinet_opened) && no(var::mhzbdb_ho_weapon_key_taken))
        return spark(mh_bedroom_door);
    if (no(var::lrzwc_cabinet_opened))
        return zoom(lr_weapon_cabinet, kWeaponCabinet, "weapon_key", lrz_weapon_cabinet);
    return spark(lr_weapon_cabinet);
}

Answer GH_unlockRightMansionDoor() {
    if (no(var::zp_ho_triangle_shape_taken)) {
        if (no(var::zt_symbol_shot_down))
            return zoom(color::am_tree, kTree, "antique_gun", color::zt_rope);
        if (no(var::mansion_plate_hatch02_bluebird_placed))
            return zoom(color::am_plate, kPlate, "bluebird_symbol", color::zp_hatches);
        return spark(color::am_plate);
    }
    if (no(var::mansionhall_basement_unlocked))
        return doorLock(var::mhzbd_keyhole_open, "triangle_shape", mh_basement_door, kBasementDoor,
                        mhz_right_door_keyhole, "key_1");
    return std::nullopt;
}

Answer GH_turnOnBasementLight() {
    if (!no(var::basement_light_on)) return std::nullopt;
    if (!no(var::basement_burning_wood_used))
        return zoom(b_bottles, kBottles, std::nullopt, bz_bottles_light);
    if (no(var::lrzf_ho_burning_log_taken)) {
        if (no(var::basement_needs_light)) return sparkAt("Basement", kBasementDark);
        return spark(lr_fireplace);
    }
    return sparkAt("Basement", kBasementDark, "burning_log");
}

Answer GH_unlockTrophyRoom() {
    if (no(var::zbb_map_taken)) {
        if (no(var::zbb_map_found)) return zoom(b_bottles, kBottles, std::nullopt, bz_bottles_map);
        return zoom(b_bottles, kBottles, std::nullopt, bz_bottles_map_found);
    }
    if (no(var::livingroom_ho_ice_picker_taken)) {
        if (no(var::basement_ho_cinematograph_reel_taken)) return hint::guideTo("Basement");
        if (no(var::livingroom_cinematograph_played) && no(var::livingroom_cinematograph_fixed))
            return zoom(lr_cinematograph, kCinematograph, "cinematograph_reel", lrz_cinematograph);
        if (no(var::livingroom_cinematograph_played))
            return zoom(lr_cinematograph, kCinematograph, std::nullopt, lrz_cinematograph);
        return hint::guideTo("LivingRoom");
    }
    if (no(var::basement_wall_opened)) {
        if (no(var::zbbtn_brick_removed))
            return zoom(b_brick_button, kBrickButton, "ice_picker", bz_brick_button);
        return zoom(b_brick_button, kBrickButton, std::nullopt, bz_brick_button);
    }
    if (no(var::zsb_ho_golden_elephant_taken)) {
        if (no(var::basement_needs_elephant)) return zoom(b_wall, kWall, std::nullopt, bz_wall);
        if (no(var::master_bedroom_minigame_solved))
            return zoom(mb_square_box, kSquareBox, std::nullopt, mbz_square_box);
        return spark(mb_square_box);
    }
    if (no(var::basement_elephant_placed)) return zoom(b_wall, kWall, "golden_elephant", bz_wall);
    return std::nullopt;
}

Answer GH_getPoisonBottle() {
    if (no(var::zp_ho_figurine_taken)) {
        if (no(var::garden_swing_ho_lasso_rope_taken) && no(var::garden_swing_cut))
            return spark(color::garden_swing, "razor");
        if (no(var::garden_swing_ho_lasso_rope_taken)) return spark(color::garden_rope_swing);
        if (no(var::garden_ho_owl_symbol_taken) && no(var::garden_statue_hand_ripped_off))
            return zoom(color::garden_angel_statue, kAngelStatue, "lasso_rope", g_angel_hand);
        if (no(var::garden_ho_owl_symbol_taken)) return hint::guideTo("Garden");
        if (no(var::mansion_plate_hatch03_owl_placed))
            return zoom(color::am_plate, kPlate, "owl_symbol", color::zp_hatches);
        return spark(color::am_plate);
    }
    if (no(var::lrcr_ho_curtain_rope_taken)) {
        if (state::box.before(step::box::opened))
            return zoom(lr_table_box, kTableBox, std::nullopt, lrz_table_box);
        return spark(lr_table_box);
    }
    if (no(var::mhzps_ho_poison_bottle_taken)) {
        if (no(var::mhzps_curtains_opened))
            return zoom(mh_puppet_stage, kPuppetStage, "curtain_rope", mhz_curtains);
        if (no(var::mhzps_figurine_placed))
            return zoom(mh_puppet_stage, kPuppetStage, "figurine", mhz_curtains);
        return spark(mh_puppet_stage);
    }
    return std::nullopt;
}

}  // namespace

std::vector<hint::GuidedTest> mansionTests() {
    return {
        {"GH_unlockLeftMansionDoor", GH_unlockLeftMansionDoor},
        {"GH_getTheAntiqueGun", GH_getTheAntiqueGun},
        {"GH_unlockRightMansionDoor", GH_unlockRightMansionDoor},
        {"GH_turnOnBasementLight", GH_turnOnBasementLight},
        {"GH_unlockTrophyRoom", GH_unlockTrophyRoom},
        {"GH_getPoisonBottle", GH_getPoisonBottle},
    };
}

}  // namespace chapter3::hints
