#pragma once
// The prologue: the detective's painted room with its canvas, the tutorial room and its
// close-ups, the street and the street end. Its variables are data/lib/vars/prologue.vars,
// its named states data/chapters/prologue/lib/namedStates_<Scene>, its scenes' layouts
// data/chapters/prologue/layout/<Scene>/. The cut scenes made of data alone
// (data/chapters/prologue/video_scenes.json) are not in this table.
//
// Each scene's names live with the scene group that owns them, in the namespaces below,
// so that the chapter's names are one list that a test checks against the data.

#include "game/scenekit/names.h"
#include "game/scenekit/scene_table.h"

namespace prologue {

// --- Variables (data/lib/vars/prologue.vars) ---
namespace var {
using scenekit::Var;

// the painting canvas (TutorialRoomCanvas) and its paint box
inline constexpr Var canvas_states{"prologue_tutorial_room_canvas_states"};
inline constexpr Var palette_states{"trc_palette_states"};
inline constexpr Var yellow_color_states{"prologue_yellow_color_states"};
inline constexpr Var blue_color_states{"prologue_blue_color_states"};
inline constexpr Var paint_box_states{"prologue_paint_box_states"};
inline constexpr Var combiner_first_placed{"prologue_combiner_at_least_one_item_placed"};
inline constexpr Var linseed_oil_jar_taken{"trc_ho_linseed_oil_jar_taken"};
inline constexpr Var yellow_paint_tube_taken{"trc_ho_yellow_paint_tube_taken"};
inline constexpr Var brush_taken{"trc_ho_brush_taken"};
inline constexpr Var blue_paint_tube_taken{"trc_ho_blue_paint_tube_taken"};
inline constexpr Var paint_box_junk_removed{"trczpb_junk_removed"};

// the tutorial room and its close-ups

// the street and the street end

}  // namespace var

// --- Colours of the scenes' action maps ---
namespace color {
using scenekit::Color;

// the painting canvas (TutorialRoomCanvas) and its paint box
inline constexpr Color canvas_paint_box{"TutorialRoomCanvas", "C83695"};       // lid closed
inline constexpr Color canvas_paint_box_open{"TutorialRoomCanvas", "1B23A9"};  // lid open
inline constexpr Color canvas_palette{"TutorialRoomCanvas", "80C41A"};
inline constexpr Color canvas_sitter{"TutorialRoomCanvas", "F22FEB"};
inline constexpr Color canvas_portrait{"TutorialRoomCanvas", "5E7C00"};
inline constexpr Color paint_box_lid{"TutorialRoomCanvas/zoomScenes/zoomPaintBox", "021376"};
inline constexpr Color paint_box_drawer{"TutorialRoomCanvas/zoomScenes/zoomPaintBox", "F88ED3"};

// the tutorial room and its close-ups

// the street and the street end

}  // namespace color

// --- Steps of the named states ---
namespace step {
using scenekit::Step;

// the painting canvas (TutorialRoomCanvas) and its paint box
inline constexpr Step canvas_zoom_out{"tutorial_room_canvas", "play_the_zoom_out_animation"};
inline constexpr Step canvas_pull_palette{"tutorial_room_canvas",
                                          "pull_the_palette_after_picking_all_ho"};
inline constexpr Step canvas_place_items{"tutorial_room_canvas", "place_items_in_combiner"};
inline constexpr Step canvas_brush_video{"tutorial_room_canvas", "play_the_brush_paint_video"};
inline constexpr Step canvas_done{"tutorial_room_canvas", "done"};
inline constexpr Step palette_on_chair{"palette", "palette_on_chair"};
inline constexpr Step yellow_waiting{"yellow", "color_waiting_application"};
inline constexpr Step yellow_applied{"yellow", "color_applied"};
inline constexpr Step paint_box_open_top{"paint_box", "open_top_suitcase_part"};
inline constexpr Step paint_box_open_bottom{"paint_box", "open_bottom_suitcase_part"};
inline constexpr Step paint_box_last_tube{"paint_box", "pick_up_last_paint_tube"};
inline constexpr Step paint_box_done{"paint_box", "done"};

// the tutorial room and its close-ups

// the street and the street end

}  // namespace step

scenekit::ChapterNames names();
scenekit::ChapterTable sceneTable();

}  // namespace prologue
