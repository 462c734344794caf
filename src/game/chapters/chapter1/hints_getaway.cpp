// The hints from Henry's office to the getaway: Rita and Henry, the lamp box's leash and
// the motorboat's repair, and the way out of the chapter.
#include "game/chapters/chapter1/chapter1.h"
#include "game/chapters/chapter1/hints.h"

namespace chapter1::hints {

namespace {

constexpr const char* kLampBox = "zoomlampbox/zoom_lamp_box";
constexpr const char* kMotorboat = "zoommotorboat/zoom_motorboat";

bool boatAt(scenekit::Step step) {
    return at(var::murder_scene_motorboat_states, step);
}

hint::GuidedAnswer motorboat(std::optional<std::string> item, scenekit::Color inside) {
    return zoom(color::ms_motorboat, kMotorboat, std::move(item), inside);
}

Answer GH_TalkToRitaAndHenryInHenrysOffice() {
    if (!at(var::henrys_office_rita_states, step::initial_talk_with_rita)) return std::nullopt;
    return walk("HenrysOffice");
}

Answer GH_GiveSashasEarringsToHenry() {
    if (!at(var::henrys_office_henry_states, step::bribe_henry_with_earrings)) return std::nullopt;
    return spark(color::office_henry, "sashas_earrings");
}

Answer GH_TakeFuelCanister() {
    if (!isZero(var::ho_fuel_canister_taken)) return std::nullopt;
    return walk("HenrysOffice");
}

Answer GH_TalkToRitaAgainToRecieveLetter() {
    if (!at(var::henrys_office_rita_states, step::talk_again_after_henry)) return std::nullopt;
    return spark(color::office_rita);
}

Answer GH_GreasUnscrewAndOpenElephantDoorToTakeLeash() {
    if (!isZero(var::rszlb_ho_dog_leash_noose_taken)) return std::nullopt;
    const scenekit::Var box = var::chapter1_lamp_box_states;
    if (at(box, step::lamp_box_use_motor_grease))
        return zoom(color::riverside_lamp_box, kLampBox, "motor_grease", color::lamp_box_panel);
    if (at(box, step::lamp_box_use_wrench))
        return zoom(color::riverside_lamp_box, kLampBox, "wrench", color::lamp_box_panel);
    if (at(box, step::lamp_box_remove_the_panel))
        return zoom(color::riverside_lamp_box, kLampBox, std::nullopt, color::lamp_box_panel);
    return spark(color::riverside_lamp_box);
}

Answer GH_CheckEngineForFuel() {
    if (!isZero(var::ms_motorboat_try_start_engine)) return std::nullopt;
    return motorboat(std::nullopt, color::motorboat_engine);
}

Answer GH_UnscrewMotorLidWithScrewdriver() {
    if (!boatAt(step::boat_open_the_motor)) return std::nullopt;
    return motorboat("screwdriver_1", color::motorboat_engine);
}

Answer GH_OpenMotorLidAndConnectHose() {
    if (!boatAt(step::boat_remove_the_lid) && !boatAt(step::boat_connect_regular_hose))
        return std::nullopt;
    return motorboat(std::nullopt, color::motorboat_engine);
}

Answer GH_PlaceFuelCanister() {
    if (!boatAt(step::boat_place_fuel_canister)) return std::nullopt;
    return motorboat("fuel_canister", color::motorboat_handle);
}

Answer GH_PlaceAndConnectHose() {
    if (!boatAt(step::boat_plug_fuel_hose)) return std::nullopt;
    return motorboat(std::nullopt, color::motorboat_handle);
}

Answer GH_TurnTheHandle() {
    if (!boatAt(step::boat_turn_engine_handle)) return std::nullopt;
    return motorboat(std::nullopt, color::motorboat_handle);
}

Answer GH_PointToNextChapter() {
    return spark(color::ms_motorboat);
}

}  // namespace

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
