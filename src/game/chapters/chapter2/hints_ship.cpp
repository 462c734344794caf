// The hints on and around the old ship: the power on the dark deck, the captain's cabin and
// its record, the chest's chamber key and the valve door to the flooded chamber.
#include "game/chapters/chapter2/hints.h"

namespace chapter2::hints {

namespace {

constexpr const char* kFuseBox = "zoomfusebox/zoom_fuse_box";
// The harbour's hints define a constant of the same name and value; the unnamed namespaces keep
// the two apart, so a renamed close-up has to be changed in both.
constexpr const char* kLockers = "zoomlockers/zoom_lockers";
constexpr const char* kCaptainDoor = "zoomcaptaindoor/door_dark";
constexpr const char* kLocker = "zoomlocker/zoom_locker";
constexpr const char* kValve = "zoomvalve/zoom_valve";
constexpr const char* kChest = "zoomchest/zoom_chest";
constexpr const char* kShipWheel = "zoomshipwheel/zoom_ship_wheel";
constexpr const char* kRecordPlayer = "zoomrecordplayer/zoom_record_player";
constexpr const char* kBed = "zoombed/zoom_bed";
constexpr const char* kPicture = "zoompicture/zoom_picture";
constexpr const char* kStrangeBox = "zoomstrangebox/zoom_strange_box";
constexpr const char* kWaterPump = "zoomwaterpump/zoom_water_pump";
constexpr const char* kDecompression = "zoomdecompressionchamber/zoom_decompression_chamber";

// Where the flashlight is first tried on the dark deck.
constexpr platform::Point kFlashlightSpot{950, 450};

namespace dark = step::old_ship_dark;
namespace fuse = step::zoom_fuse_box;
namespace door = step::zoom_cabin_door;
namespace player = step::zoom_recordPlayer;
namespace locker = step::zoom_locker;
namespace valve = step::zoom_valve;

// The fuse box, record player and chest helpers share one signature, which is what lets
// withFirstHeld take any of them as its function pointer.
hint::GuidedAnswer fuseBox(std::optional<std::string> item) {
    return zoom(color::osd_fuse_box, kFuseBox, std::move(item), color::oszfb_box);
}

hint::GuidedAnswer recordPlayer(std::optional<std::string> item) {
    return zoom(color::bridge_record_player, kRecordPlayer, std::move(item), color::bzrp_player);
}

hint::GuidedAnswer chest(std::optional<std::string> item) {
    return zoom(color::bridge_chest, kChest, std::move(item), color::bzc_chest);
}

// A step that takes either of its items, pointed at by the first held; quiet with neither.
Answer withFirstHeld(std::initializer_list<const char*> items,
                     hint::GuidedAnswer (*at)(std::optional<std::string>)) {
    // The order of the list is the priority: with small_screw and screwdriver_1 both held, the
    // screw is the one used.
    std::optional<std::string> held = firstHeld(items);
    if (!held) return std::nullopt;
    return at(held);
}

// The fuse box once the bridge has given its hammer and screwdriver.
Answer fuseBoxSteps() {
    // Follows the box's state machine, with found flags deciding where to send the player when an
    // item is still to be fetched. The caller has already dealt with a finished box.
    const auto& box = state::zoom_fuse_box;
    if (box.at(fuse::break_padlock_with_hammer)) return fuseBox("hammer");
    if (box.at(fuse::open_latch) || box.at(fuse::open_fuse_box_door)) return fuseBox(std::nullopt);
    // The fuse sits in the office's right locker, whose handle lies on the old ship. With the
    // handle placed but the locker still shut, the answer is the lockers without an item; once it
    // is open, a sparkle on them.
    if (box.at(fuse::place_fuse)) {
        if (!notYet(var::office_zl_ho_fuse_taken)) return fuseBox("fuse");
        if (notYet(var::os_ho_locker_handle_taken)) return walk("OldShip");
        if (notYet(var::office_zl_right_handle_placed))
            return zoom(color::office_lockers, kLockers, "locker_handle",
                        color::office_zl_right_locker);
        if (notYet(var::office_zl_right_locker_opened))
            return zoom(color::office_lockers, kLockers, std::nullopt,
                        color::office_zl_right_locker);
        return spark(color::office_lockers);
    }
    if (box.at(fuse::connect_loose_wires)) return fuseBox(std::nullopt);
    // Reached only past the wires, since the steps above have returned. It must precede the
    // tightening step, which would otherwise ask for a screw the player has not picked up.
    if (notYet(var::os_zfb_ho_small_screw_taken)) return fuseBox(std::nullopt);
    if (box.at(fuse::tighten_screws_with_screwdriver))
        return withFirstHeld({"small_screw", "screwdriver_1"}, fuseBox);
    if (box.at(fuse::flip_the_switch)) return fuseBox(std::nullopt);
    return std::nullopt;  // the screwdriver turns by itself
}

// Uses the dark deck's machine for the way to the bridge, then the tools' flags, then the fuse
// box.
Answer GH_fixThePowerOnOldShip() {
    const auto& deck = state::old_ship_dark;
    if (deck.at(dark::initial_player_comment)) return walk("OldShip");
    // The flashlight hint needs a fixed point because the beam is used on the deck itself and not
    // on an object in it.
    if (deck.at(dark::turn_flashlight_on)) {
        if (notYet(var::office_ho_flashlight_taken)) return walk("Office");
        return sparkAt("OldShip", kFlashlightSpot, "flashlight");
    }
    if (deck.at(dark::remove_planks_with_crowbar)) {
        if (notYet(var::pier_ho_crowbar_taken)) return walk("PierEleven");
        return spark(color::osd_bridge_door, "crowbar");
    }
    // Both tools are needed, so either one still at 0 keeps the hint here. Before the door is open
    // the door is pointed at; past that step the player is walked to the Bridge.
    if (notYet(var::bridge_ho_hammer_taken) || notYet(var::bridge_ho_screwdriver_taken)) {
        if (deck.past(dark::open_door_to_bridge)) return walk("Bridge");
        return spark(color::osd_bridge_door);
    }
    // Tested before the helper because the helper's small screw check would still answer for a
    // finished box if that flag were 0.
    if (state::zoom_fuse_box.at(fuse::done)) return std::nullopt;
    return fuseBoxSteps();
}

// Works backwards from the master key: the key needs the small anchor, and the anchor needs the
// hat off the chest. Only the innermost open step is answered.
Answer GH_unlockTheCaptainsCabin() {
    if (notYet(var::bzsw_ho_ship_master_key_taken)) {
        if (notYet(var::bzc_ho_small_anchor_taken)) {
            if (notYet(var::bzc_hat_removed)) return chest(std::nullopt);
            return spark(color::bridge_chest);
        }
        if (notYet(var::bzsw_small_anchor_placed))
            return zoom(color::bridge_ship_wheel, kShipWheel, "small_anchor", color::bzsw_lid);
        return spark(color::bridge_ship_wheel);
    }
    // The key is named only at the unlocking step; opening is a plain click on the same door. Any
    // other step means the objective needs nothing more.
    const auto& cabin = state::zoom_cabin_door;
    if (cabin.at(door::unlock_with_master_key))
        return zoom(color::os_captain_door, kCaptainDoor, "ship_master_key", color::oszcd_door);
    if (cabin.at(door::open_cabin_door))
        return zoom(color::os_captain_door, kCaptainDoor, std::nullopt, color::oszcd_door);
    return std::nullopt;
}

Answer GH_listenToVinylRecordAndGetCoin() {
    if (notYet(var::cc_ho_player_handle_taken)) {
        // Pillow and blanket share one answer, which points at the pillow's colour even when only
        // the blanket is left to move.
        if (notYet(var::cc_pillow_moved) || notYet(var::cc_blanket_moved))
            return zoom(color::cc_bed, kBed, std::nullopt, color::ccb_pillow);
        return spark(color::cc_bed);
    }
    if (notYet(var::cc_ho_lp_record_taken)) {
        // The knife is needed only for the strings. The cover is then removed at that same colour,
        // while the picture itself has its own.
        if (notYet(var::cc_strings_removed))
            return zoom(color::cc_picture, kPicture, "pocket_knife", color::ccp_strings);
        if (notYet(var::cc_picture_cover_removed))
            return zoom(color::cc_picture, kPicture, std::nullopt, color::ccp_strings);
        if (notYet(var::cc_picture_taken))
            return zoom(color::cc_picture, kPicture, std::nullopt, color::ccp_picture);
        return spark(color::cc_picture);
    }
    const auto& record = state::zoom_recordPlayer;
    if (record.at(player::drawer_closed_empty)) return recordPlayer(std::nullopt);
    // Record and handle may be placed in either order, since the first one held is named. Holding
    // neither gives no hint.
    if (record.at(player::drawer_opened))
        return withFirstHeld({"vinyl_record", "player_handle"}, recordPlayer);
    if (record.at(player::ready_for_playback_button)) return recordPlayer(std::nullopt);
    // Reached once none of the player's steps above applies, so the coin at the pier sign is the
    // last thing asked for.
    if (notYet(var::pier_sign_ho_elephant_coin_taken)) return spark(color::pier_sign);
    return std::nullopt;
}

Answer GH_getStuffFromChest_thenGetChamberKey() {
    // The strange box yields both the locker key and the Poseidon figure, so taking just one keeps
    // the hint on the box.
    if (notYet(var::cc_ho_locker_key_taken) || notYet(var::cc_ho_poseidon_figure_taken)) {
        if (notYet(var::cc_placed_elephant_coin))
            return zoom(color::cc_strange_box, kStrangeBox, "elephant_coin", color::ccsb_box);
        if (notYet(var::cc_opened_strange_box))
            return zoom(color::cc_strange_box, kStrangeBox, std::nullopt, color::ccsb_box);
        return spark(color::cc_strange_box);
    }
    // The oil flag is tested before the locker's machine, so a locker whose oil is gone is skipped
    // at once.
    if (notYet(var::os_zl_ho_oil_taken)) {
        const auto& box = state::zoom_locker;
        if (box.at(locker::use_key_to_unlock_locker))
            return zoom(color::os_locker, kLocker, "ship_locker_key", color::oszl_locker);
        if (box.at(locker::open_locker))
            return zoom(color::os_locker, kLocker, std::nullopt, color::oszl_locker);
        return spark(color::os_locker);
    }
    // The chest takes the figurine, the oil and the knife in that order, and each flag holds back
    // the next. With the figurine placed and the chest not yet oiled, the answer is the oil.
    if (notYet(var::bzc_ho_chamber_key_taken)) {
        if (notYet(var::bzc_poseidon_figurine_placed)) return chest("poseidon_figurine");
        if (notYet(var::bzc_chest_oiled)) return chest("oil");
        if (notYet(var::bzc_chest_opened)) return chest("pocket_knife");
        return spark(color::bridge_chest);
    }
    return std::nullopt;
}

// Three stages follow one another: the valve opens the door, the pump drains the chamber, and the
// chamber key opens the decompression chamber.
Answer GH_drainWaterInChamber_thenUseKey() {
    if (notYet(var::cc_ho_valve_taken)) return walk("CaptainsCabin");
    const auto& door_to_chamber = state::zoom_valve;
    // Past these two steps the door is open, and control drops to the pump.
    if (door_to_chamber.at(valve::place_valve_on_door))
        return zoom(color::os_valve_door, kValve, "valve", color::oszv_door);
    if (door_to_chamber.at(valve::open_the_door))
        return zoom(color::os_valve_door, kValve, std::nullopt, color::oszv_door);
    // The pump part is fetched and placed first; then the pump is hinted without an item until
    // chamber_water_drained is set.
    if (notYet(var::chamber_water_drained)) {
        if (notYet(var::zfwp_ho_water_pump_part_taken)) return spark(color::chamber_diving_mask);
        if (notYet(var::chamber_water_pump_part_placed))
            return zoom(color::chamber_water_pump, kWaterPump, "water_pump_part", color::zwp_pump);
        return zoom(color::chamber_water_pump, kWaterPump, std::nullopt, color::zwp_pump);
    }
    // The end of this objective is needs_diving_suit, not the opened door, so with the door open
    // the close-up is still hinted, now without the key.
    if (notYet(var::needs_diving_suit)) {
        if (notYet(var::chamber_door_opened))
            return zoom(color::chamber_decompression_chamber, kDecompression, "chamber_key",
                        color::zdc_door);
        return zoom(color::chamber_decompression_chamber, kDecompression, std::nullopt,
                    color::zdc_door);
    }
    return std::nullopt;
}

}  // namespace

// Listed in story order, which allTests keeps when it appends these after the harbour's tests.
std::vector<hint::GuidedTest> shipTests() {
    return {
        {"GH_fixThePowerOnOldShip", GH_fixThePowerOnOldShip},
        {"GH_unlockTheCaptainsCabin", GH_unlockTheCaptainsCabin},
        {"GH_listenToVinylRecordAndGetCoin", GH_listenToVinylRecordAndGetCoin},
        {"GH_getStuffFromChest_thenGetChamberKey", GH_getStuffFromChest_thenGetChamberKey},
        {"GH_drainWaterInChamber_thenUseKey", GH_drainWaterInChamber_thenUseKey},
    };
}

}  // namespace chapter2::hints
