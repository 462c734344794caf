#pragma once
// Chapter 2's guided hints: the map of its eight scenes with the walk arrows on their exits,
// and its twelve objective tests in story order, each quiet until its objective is the
// earliest one still open. The tests are split over three files in story order (the
// harbour and the pier, the old ship, the dive); hints.cpp joins them.

#include <optional>
#include <vector>

#include "game/chapters/chapter2/chapter2.h"
#include "game/chapters/common/hint_answers.h"
#include "game/gameplay/hint_content.h"

namespace chapter2 {

// Hands the chapter's map and tests to the running game.
void registerHintContent();

namespace hints {

using Answer = std::optional<hint::GuidedAnswer>;
using chapter_hints::firstHeld;
using chapter_hints::spark;
using chapter_hints::sparkAt;
using chapter_hints::walk;
using chapter_hints::zoom;

// The chapter's map: every scene the hints walk through, with its exits. The dark and the
// lit deck are one scene, the puzzles none.
std::vector<hint::MapScene> chapterMap();

// The tests of each part of the story, in order.
std::vector<hint::GuidedTest> harborTests();  // the fence to the dog in its cage
std::vector<hint::GuidedTest> shipTests();    // the power on the deck to the chamber's key
std::vector<hint::GuidedTest> diveTests();    // the diving suit to the bag under water
// All of them in story order.
std::vector<hint::GuidedTest> allTests();

// A step flag or a found flag still at 0 (a step that plays writes -1 on its way to 1).
inline bool notYet(scenekit::Var flag) {
    return scenekit::number(flag) == 0;
}

// The colours of the scenes still to come, as their layouts paint them: the bridge, the
// captain's cabin, the chamber and the sea floor.
namespace ahead {
using scenekit::Color;
inline constexpr Color bridge_chest{"Bridge", "FF0000"};
inline constexpr Color bridge_ship_wheel{"Bridge", "FF00FF"};
inline constexpr Color bridge_record_player{"Bridge", "0000FF"};
inline constexpr Color bzc_chest{"Bridge/zoomScenes/zoomChest", "7F007F"};
inline constexpr Color bzsw_wheel{"Bridge/zoomScenes/zoomShipWheel", "7F0000"};
inline constexpr Color bzrp_player{"Bridge/zoomScenes/zoomRecordPlayer", "00007F"};
inline constexpr Color cc_bed{"CaptainsCabin", "DF2BA1"};
inline constexpr Color cc_picture{"CaptainsCabin", "0E6A46"};
inline constexpr Color cc_strange_box{"CaptainsCabin", "90D9CA"};
inline constexpr Color cczb_bed{"CaptainsCabin/zoomScenes/zoomBed", "855162"};
inline constexpr Color cczp_picture{"CaptainsCabin/zoomScenes/zoomPicture", "144CA3"};
inline constexpr Color cczp_behind{"CaptainsCabin/zoomScenes/zoomPicture", "553D5A"};
inline constexpr Color cczsb_box{"CaptainsCabin/zoomScenes/zoomStrangeBox", "97D2BF"};
inline constexpr Color chamber_pump_part{"Chamber", "00FFFF"};
inline constexpr Color chamber_water_pump{"Chamber", "0000FF"};
inline constexpr Color chamber_decompression{"Chamber", "FF0000"};
inline constexpr Color chamber_weight{"Chamber", "FF00FF"};
inline constexpr Color chzwp_pump{"Chamber/zoomScenes/zoomWaterPump", "7F007F"};
inline constexpr Color chzdc_door{"Chamber/zoomScenes/zoomDecompressionChamber", "00007F"};
inline constexpr Color chzw_weight{"Chamber/zoomScenes/zoomWeight", "667F66"};
inline constexpr Color chamber_to_underwater{"Chamber", "FF0000"};
inline constexpr Color uw_statue{"Underwater", "00007F"};
inline constexpr Color uw_sea_weed{"Underwater", "11117F"};
inline constexpr Color uw_to_chamber{"Underwater", "337F33"};
inline constexpr Color uwzsb_statue{"Underwater/zoomScenes/zoomStatueBottom", "007F00"};
inline constexpr Color uwzsw_weed{"Underwater/zoomScenes/zoomSeaWeed", "007F7F"};
}  // namespace ahead

}  // namespace hints

}  // namespace chapter2
