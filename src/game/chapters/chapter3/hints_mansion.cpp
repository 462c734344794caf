// The hints from the mansion hall's doors to the puppet stage's poison bottle: the left door
// with the rock's rhombus and the fountain's keys, the antique gun, the right door with the
// tree's triangle, the basement's light, the trophy room's wall and the bottle behind the
// puppet stage's curtains.
#include "game/chapters/chapter3/chapter3.h"
#include "game/chapters/chapter3/hints.h"

namespace chapter3::hints {

namespace {

// These live in an unnamed namespace, so kPlate can repeat the constant of the same name beside
// the gates' hints without a clash. Both must keep the same path, as they point into one close-up.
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

// True only at exactly 0. A flag at -1 counts as done just like 1, so a test that must tell the
// two apart has to read the number itself, as the tree's shot does below.
bool no(names::Var flag) {
    return number(flag) == 0;
}

// A hall door's lock: its keyhole opened with the shape, then the fountain's keys tried in
// the key picker, where the right key sparkles.
Answer doorLock(names::Var keyhole_open, const char* shape, scenekit::Color door,
                const char* zoom_image, scenekit::Color keyhole, const char* key) {
    // The order matters: while the keyhole is shut the shape is named, with it open but the picker
    // closed the set of keys is, and only with the picker open is a single key pointed out.
    if (no(keyhole_open)) return zoom(door, zoom_image, shape, keyhole);
    const std::optional<platform::Value> picker = askScene("isZoomSetOfKeysOpened");
    // A scene that gives no answer is treated as one whose picker is closed; the empty case is
    // tested first, so the value is never read when absent.
    if (!picker || !picker->truthy()) return zoom(door, zoom_image, "set_of_keys", keyhole);
    return keySparkles(key);
}

// Each block is skipped once the item it leads to is taken, so the flags inside it matter only
// while that item is missing. The rhombus comes first, then the set of keys, and the door last,
// since its lock needs both.
Answer GH_unlockLeftMansionDoor() {
    if (no(var::garden_rock_ho_rhombus_shape_taken)) {
        // The hammer depends on the fallen chandelier, and that on the garden's wrench, so the
        // checks run from the wrench forward.
        if (no(var::mansionhall_ho_hammer_taken)) {
            if (no(var::garden_ho_wrench_taken)) return hint::guideTo("Garden");
            if (no(var::mansionhall_chandelier_down))
                return zoom(color::mh_chandelier_mechanism, kChandelierMechanism, "wrench",
                            color::mhzcm_mechanism);
            return hint::guideTo("MansionHall");
        }
        if (no(var::mansionhall_ho_chisel_taken)) {
            // The dumpster's diary page is asked for first; only with it taken does the hint move
            // on to the alley's trash, where the chisel lies.
            if (no(var::diary_item_dumpster_taken))
                return zoom(color::mh_puppet_stage, kPuppetStage, std::nullopt, kPuppetStagePage,
                            true);
            return spark(color::aw_trash);
        }
        if (no(var::garden_rock_remove_loose_stone)) {
            // Chosen afresh on each press: an item no longer held is never pointed from.
            std::optional<std::string> tool;
            // A tool is named only after the stone has been examined, that is at exactly 1. Until
            // then the hint shows the stone alone, and it does the same if neither tool is held.
            if (number(var::garden_rock_check_loose_stone) == 1)
                tool = firstHeld({"chisel_2", "wooden_hammer"});
            return zoom(color::garden_rock, kRock, tool, color::gr_stone);
        }
        return spark(color::garden_rock);
    }
    if (no(var::garden_fountain_ho_set_of_keys_taken)) {
        if (no(var::mansionhall_ho_water_pump_taken)) return hint::guideTo("MansionHall");
        // The pump is named only while both flags are 0. With the pump placed but the water not
        // yet pumped, placed 1 and pumped 0, the hint falls through to the fountain without an
        // item.
        if (no(var::garden_pump_water_from_fountain) && no(var::garden_place_water_pump))
            return spark(color::garden_fountain, "water_pump");
        return spark(color::garden_fountain);
    }
    if (no(var::mansionhall_livingroom_unlocked))
        return doorLock(var::mhzldd_keyhole_open, "rhombus_shape", color::mh_living_room_door,
                        kLivingRoomDoor, color::mhzldd_keyhole, "key_4");
    return std::nullopt;
}

// The room must be lit and the cabinet looked at before the key is mentioned, so the player meets
// the lock before being sent to the hall for what opens it.
Answer GH_getTheAntiqueGun() {
    if (!no(var::lrzwc_ho_antique_gun_taken)) return std::nullopt;
    if (no(var::livingroom_lights_on))
        return zoom(color::lr_fireplace, kFireplace, std::nullopt, color::lrzf_matches);
    if (no(var::lrzwc_cabinet_seen))
        return zoom(color::lr_weapon_cabinet, kWeaponCabinet, std::nullopt, color::lrzwc_cabinet);
    // With the cabinet shut and no key the hint goes to the bedroom door; with the key taken it
    // goes on to the cabinet. An opened cabinet skips both tests and sparkles for the gun.
    if (no(var::lrzwc_cabinet_opened) && no(var::mhzbdb_ho_weapon_key_taken))
        return spark(color::mh_bedroom_door);
    if (no(var::lrzwc_cabinet_opened))
        return zoom(color::lr_weapon_cabinet, kWeaponCabinet, "weapon_key", color::lrzwc_cabinet);
    return spark(color::lr_weapon_cabinet);
}

Answer GH_unlockRightMansionDoor() {
    if (no(var::zp_ho_triangle_shape_taken)) {
        // This catches 0 alone, so a shot stored as -1 passes on to the next test and is not asked
        // for twice.
        if (no(var::zt_symbol_shot_down))
            return zoom(color::am_tree, kTree, "antique_gun", color::zt_rope);
        // The shot written and the game left before it played: it plays as the tree opens.
        if (number(var::zt_symbol_shot_down) == -1)
            return zoom(color::am_tree, kTree, std::nullopt, color::zt_rope);
        if (no(var::mansion_plate_hatch02_bluebird_placed))
            return zoom(color::am_plate, kPlate, "bluebird_symbol", color::zp_hatches);
        return spark(color::am_plate);
    }
    // The same three stages as the left door, with the triangle as the shape and another key of
    // the set.
    if (no(var::mansionhall_basement_unlocked))
        return doorLock(var::mhzbd_keyhole_open, "triangle_shape", color::mh_basement_door,
                        kBasementDoor, color::mhzbd_keyhole, "key_1");
    return std::nullopt;
}

Answer GH_turnOnBasementLight() {
    if (!no(var::basement_light_on)) return std::nullopt;
    // Tested before the log's own flags: once the burning wood has been used, only the switch is
    // left, whatever those flags hold.
    if (!no(var::basement_burning_wood_used))
        return zoom(color::bm_bottles, kBottles, std::nullopt, color::zbb_switch);
    if (no(var::lrzf_ho_burning_log_taken)) {
        // Before the basement has shown its need for light the hint points at the dark itself;
        // afterwards it points at the living room's fireplace, where the log is.
        if (no(var::basement_needs_light)) return sparkAt("Basement", kBasementDark);
        return spark(color::lr_fireplace);
    }
    return sparkAt("Basement", kBasementDark, "burning_log");
}

Answer GH_unlockTrophyRoom() {
    if (no(var::zbb_map_taken)) {
        if (no(var::zbb_map_found))
            return zoom(color::bm_bottles, kBottles, std::nullopt, color::zbb_bottles);
        return zoom(color::bm_bottles, kBottles, std::nullopt, color::zbb_map);
    }
    // The ice picker comes after the screening: the reel is found, fitted and played, and then the
    // living room is searched.
    if (no(var::livingroom_ho_ice_picker_taken)) {
        if (no(var::basement_ho_cinematograph_reel_taken)) return hint::guideTo("Basement");
        // With the reel fitted but not played, fixed 1 and played 0, this test fails and the next
        // one opens the cinematograph without naming an item.
        if (no(var::livingroom_cinematograph_played) && no(var::livingroom_cinematograph_fixed))
            return zoom(color::lr_cinematograph, kCinematograph, "cinematograph_reel",
                        color::lrzc_cinematograph);
        if (no(var::livingroom_cinematograph_played))
            return zoom(color::lr_cinematograph, kCinematograph, std::nullopt,
                        color::lrzc_cinematograph);
        return hint::guideTo("LivingRoom");
    }
    if (no(var::basement_wall_opened)) {
        if (no(var::zbbtn_brick_removed))
            return zoom(color::bm_brick_button, kBrickButton, "ice_picker", color::zbbtn_brick);
        return zoom(color::bm_brick_button, kBrickButton, std::nullopt, color::zbbtn_button);
    }
    if (no(var::zsb_ho_golden_elephant_taken)) {
        // The wall's hatch is visited first to learn that it needs the elephant; only then is the
        // bedroom's square box hinted.
        if (no(var::basement_needs_elephant))
            return zoom(color::bm_wall, kWall, std::nullopt, color::zbw_hatch);
        if (no(var::master_bedroom_minigame_solved))
            return zoom(color::mb_square_box, kSquareBox, std::nullopt, color::zsb_box);
        return spark(color::mb_square_box);
    }
    if (no(var::basement_elephant_placed))
        return zoom(color::bm_wall, kWall, "golden_elephant", color::zbw_hatch);
    return std::nullopt;
}

// Three items in turn: the figurine from the plate's third hatch, the curtain rope from the table
// box, then the bottle, which needs both of them at the puppet stage.
Answer GH_getPoisonBottle() {
    if (no(var::zp_ho_figurine_taken)) {
        // The razor is named only while the swing is uncut. Once it is cut and the rope still
        // hangs there, the next line sparkles the rope by its own colour.
        if (no(var::garden_swing_ho_lasso_rope_taken) && no(var::garden_swing_cut))
            return spark(color::garden_swing, "razor");
        if (no(var::garden_swing_ho_lasso_rope_taken)) return spark(color::garden_rope_swing);
        if (no(var::garden_ho_owl_symbol_taken) && no(var::garden_statue_hand_ripped_off))
            return zoom(color::garden_angel_statue, kAngelStatue, "lasso_rope", color::gas_hand);
        if (no(var::garden_ho_owl_symbol_taken)) return hint::guideTo("Garden");
        if (no(var::mansion_plate_hatch03_owl_placed))
            return zoom(color::am_plate, kPlate, "owl_symbol", color::zp_hatches);
        return spark(color::am_plate);
    }
    if (no(var::lrcr_ho_curtain_rope_taken)) {
        // The box keeps one ordered step instead of separate flags, so any step earlier than
        // opened leads to its close-up, and later ones to the rope inside.
        if (state::box.before(step::box::opened))
            return zoom(color::lr_table_box, kTableBox, std::nullopt, color::lrzt_box);
        return spark(color::lr_table_box);
    }
    if (no(var::mhzps_ho_poison_bottle_taken)) {
        // The curtains are checked before the figurine, because the figurine is placed on the
        // stage behind them.
        if (no(var::mhzps_curtains_opened))
            return zoom(color::mh_puppet_stage, kPuppetStage, "curtain_rope", color::mhzps_stage);
        if (no(var::mhzps_figurine_placed))
            return zoom(color::mh_puppet_stage, kPuppetStage, "figurine", color::mhzps_stage);
        return spark(color::mh_puppet_stage);
    }
    return std::nullopt;
}

}  // namespace

// Pairs each test with the name it is known by outside; the functions cannot be reached from other
// files except through this list.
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
