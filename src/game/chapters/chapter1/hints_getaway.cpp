// The hints from Henry's office to the getaway: Rita and Henry, the lamp box's leash and
// the motorboat's repair, and the way out of the chapter.
#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/hints.h"

namespace chapter1::hints {

namespace {

// The two close-ups that several tests below share, so their paths are written once.
constexpr const char* kLampBox = "zoomlampbox/zoom_lamp_box";
constexpr const char* kMotorboat = "zoommotorboat/zoom_motorboat";

// True at one step only, so the tests built on it exclude each other, unless they name the same
// step.
bool boatAt(scenekit::StepOf<step::zoom_motorboat::Machine> step) {
    return state::zoom_motorboat.at(step);
}

// Shared form of the boat hints: the scene hotspot and the close-up are fixed, while the caller
// chooses the item and the spot inside. Pass std::nullopt for an action done without an item.
hint::GuidedAnswer motorboat(std::optional<std::string> item, scenekit::Color inside) {
    return zoom(color::ms_motorboat, kMotorboat, std::move(item), inside);
}

// Leads to the office as a place instead of sparkling at Rita; the later talk,
// GH_TalkToRitaAgainToRecieveLetter, points at her directly.
Answer GH_TalkToRitaAndHenryInHenrysOffice() {
    if (!state::rita.at(step::rita::initial_talk_with_rita)) return std::nullopt;
    return hint::guideTo("HenrysOffice");
}

Answer GH_GiveSashasEarringsToHenry() {
    if (!state::henry.at(step::henry::bribe_henry_with_earrings)) return std::nullopt;
    return spark(color::office_henry, "sashas_earrings");
}

// Depends on the canister's flag alone and not on how far the talks in the office have come, so
// its place after them in the list matters.
Answer GH_TakeFuelCanister() {
    if (number(var::ho_fuel_canister_taken) != 0) return std::nullopt;
    return hint::guideTo("HenrysOffice");
}

Answer GH_TalkToRitaAgainToRecieveLetter() {
    if (!state::rita.at(step::rita::talk_again_after_henry)) return std::nullopt;
    return spark(color::office_rita);
}

// The leash's flag ends the hint; until then the lamp box's step picks the item: grease, then the
// wrench, then no item for lifting off the panel. At use_wrench, for example, the answer is the
// close-up with "wrench" on the panel.
Answer GH_GreasUnscrewAndOpenElephantDoorToTakeLeash() {
    if (number(var::rszlb_ho_dog_leash_noose_taken) != 0) return std::nullopt;
    if (state::lamp_box.at(step::lamp_box::use_motor_grease))
        return zoom(color::riverside_lamp_box, kLampBox, "motor_grease", color::lamp_box_panel);
    if (state::lamp_box.at(step::lamp_box::use_wrench))
        return zoom(color::riverside_lamp_box, kLampBox, "wrench", color::lamp_box_panel);
    if (state::lamp_box.at(step::lamp_box::remove_the_panel))
        return zoom(color::riverside_lamp_box, kLampBox, std::nullopt, color::lamp_box_panel);
    // Reached at every other step while the leash is untaken, so the lamp box itself still
    // sparkles when the panel needs nothing more.
    return spark(color::riverside_lamp_box);
}

Answer GH_CheckEngineForFuel() {
    // Uses a flag where the boat tests after it use steps: the hint lasts until a start of the
    // engine has been tried.
    if (number(var::ms_motorboat_try_start_engine) != 0) return std::nullopt;
    return motorboat(std::nullopt, color::motorboat_engine);
}

Answer GH_UnscrewMotorLidWithScrewdriver() {
    if (!boatAt(step::zoom_motorboat::open_the_motor_with_screwdriver)) return std::nullopt;
    return motorboat("screwdriver_1", color::motorboat_engine);
}

Answer GH_OpenMotorLidAndConnectHose() {
    // Two steps share one answer because both are done without an item at the same spot, the
    // engine.
    if (!boatAt(step::zoom_motorboat::remove_the_lid) &&
        !boatAt(step::zoom_motorboat::connect_regular_hose_to_motor))
        return std::nullopt;
    return motorboat(std::nullopt, color::motorboat_engine);
}

// From here on the hints aim at the handle's spot instead of the engine's. The canister is the
// last item the boat asks for; the hose and the handle need none.
Answer GH_PlaceFuelCanister() {
    if (!boatAt(step::zoom_motorboat::place_fuel_canister)) return std::nullopt;
    return motorboat("fuel_canister", color::motorboat_handle);
}

Answer GH_PlaceAndConnectHose() {
    if (!boatAt(step::zoom_motorboat::plug_fuel_hose_to_canister)) return std::nullopt;
    return motorboat(std::nullopt, color::motorboat_handle);
}

Answer GH_TurnTheHandle() {
    if (!boatAt(step::zoom_motorboat::turn_engine_handle)) return std::nullopt;
    return motorboat(std::nullopt, color::motorboat_handle);
}

// Has no condition and so always answers. It has to stay last in the list, as the fallback.
Answer GH_PointToNextChapter() {
    return spark(color::ms_motorboat);
}

}  // namespace

// Several tests, such as the canister's and the leash's, answer on an unset flag alone, so moving
// an entry can bring up its hint too early. A new test belongs above the final one.
std::vector<hint::GuidedTest> getawayTests() {
    return {
        {"GH_TalkToRitaAndHenryInHenrysOffice", GH_TalkToRitaAndHenryInHenrysOffice},
        {"GH_GiveSashasEarringsToHenry", GH_GiveSashasEarringsToHenry},
        {"GH_TakeFuelCanister", GH_TakeFuelCanister},
        {"GH_TalkToRitaAgainToRecieveLetter", GH_TalkToRitaAgainToRecieveLetter},
        {"GH_GreasUnscrewAndOpenElephantDoorToTakeLeash",
         GH_GreasUnscrewAndOpenElephantDoorToTakeLeash},
        {"GH_CheckEngineForFuel", GH_CheckEngineForFuel},
        {"GH_UnscrewMotorLidWithScrewdriver", GH_UnscrewMotorLidWithScrewdriver},
        {"GH_OpenMotorLidAndConnectHose", GH_OpenMotorLidAndConnectHose},
        {"GH_PlaceFuelCanister", GH_PlaceFuelCanister},
        {"GH_PlaceAndConnectHose", GH_PlaceAndConnectHose},
        {"GH_TurnTheHandle", GH_TurnTheHandle},
        // With everything else done: the motorboat, the way out of the chapter.
        {"GH_PointToNextChapter", GH_PointToNextChapter},
    };
}

}  // namespace chapter1::hints
