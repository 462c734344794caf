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

// the tutorial room and its close-ups
inline constexpr Var tutorial_room_scene_states{"tutorial_room_scene_states"};
inline constexpr Var tutorial_room_canvas_states{"tutorial_room_canvas_states"};
inline constexpr Var tutorial_room_escape_sheet_states{"tutorial_room_escape_sheet_states"};
inline constexpr Var tutorial_room_zoom_drawer{"tutorial_room_zoom_drawer"};
inline constexpr Var tutorial_room_zoom_paint_box{"tutorial_room_zoom_paint_box"};
inline constexpr Var tutorial_room_zoom_police_man{"tutorial_room_zoom_police_man"};
inline constexpr Var tutorial_room_zoom_wardrobe{"tutorial_room_zoom_wardrobe"};
inline constexpr Var tutorial_room_zoom_window{"tutorial_room_zoom_window"};
inline constexpr Var ho_small_brass_star_taken{"ho_small_brass_star_taken"};
inline constexpr Var ho_bed_sheets_taken_1{"ho_bed_sheets_taken_1"};
inline constexpr Var ho_bed_sheets_taken_2{"ho_bed_sheets_taken_2"};
inline constexpr Var ho_drawer_key_taken{"ho_drawer_key_taken"};
inline constexpr Var ho_sashas_necklace_taken{"ho_sashas_necklace_taken"};
inline constexpr Var ho_chisel_taken{"ho_chisel_taken"};
inline constexpr Var item_bed_sheets_count{"item_bed_sheets_count"};

// the street and the street end

}  // namespace var

// --- Colours of the scenes' action maps ---
namespace color {
using scenekit::Color;

// the painting canvas (TutorialRoomCanvas) and its paint box

// the tutorial room and its close-ups
inline constexpr Color room_spyglass{"TutorialRoom", "2554E5"};
inline constexpr Color room_canvas{"TutorialRoom", "25CDE5"};
inline constexpr Color room_painting{"TutorialRoom", "E31414"};
inline constexpr Color room_nightstand{"TutorialRoom", "C29B1B"};
inline constexpr Color room_wardrobe{"TutorialRoom", "25E5A7"};
inline constexpr Color room_window{"TutorialRoom", "1B7BC2"};
inline constexpr Color room_paint_box{"TutorialRoom", "9E0CBA"};
inline constexpr Color room_bed_frame{"TutorialRoom", "B15ADA"};
inline constexpr Color spyglass_lid{"TutorialRoom/zoomScenes/zoomPoliceMan", "6F8128"};
inline constexpr Color drawer_front{"TutorialRoom/zoomScenes/zoomDrawer", "258CE5"};
inline constexpr Color paint_box_lid{"TutorialRoom/zoomScenes/zoomPaintbox", "285881"};
inline constexpr Color paint_box_drawer{"TutorialRoom/zoomScenes/zoomPaintbox", "201DD1"};
inline constexpr Color wardrobe_door{"TutorialRoom/zoomScenes/zoomWardrobe", "1B2CC2"};
inline constexpr Color window_sash{"TutorialRoom/zoomScenes/zoomWindow", "651BC2"};

// the street and the street end

}  // namespace color

// --- Steps of the named states ---
namespace step {
using scenekit::Step;

// the painting canvas (TutorialRoomCanvas) and its paint box

// the tutorial room and its close-ups
inline constexpr Step room_scene_fade_in_from_black{"tutorial_room", "scene_fade_in_from_black"};
inline constexpr Step room_police_on_the_door{"tutorial_room", "police_on_the_door"};
inline constexpr Step room_player_comment_on_police_knocking{"tutorial_room",
                                                             "player_comment_on_police_knocking"};
inline constexpr Step room_chair_snapped_to_door{"tutorial_room", "chair_snapped_to_door"};
inline constexpr Step room_next_step{"tutorial_room", "next_step"};
inline constexpr Step canvas_remove_canvas{"canvas", "remove_canvas"};
inline constexpr Step canvas_take_letter{"canvas", "take_letter"};
inline constexpr Step canvas_take_small_brass_star{"canvas", "take_small_brass_star"};
inline constexpr Step canvas_done{"canvas", "done"};
inline constexpr Step escape_activate_combiner{"escape_combiner", "activate_combiner"};
inline constexpr Step escape_close_paintbox{"escape_combiner", "close_paintbox"};
inline constexpr Step escape_place_items{"escape_combiner", "place_items"};
inline constexpr Step escape_done{"escape_combiner", "done"};
inline constexpr Step drawer_turn_lamp_on{"zoomDrawer", "turn_lamp_on"};
inline constexpr Step drawer_unlock_the_drawer{"zoomDrawer", "unlock_the_drawer"};
inline constexpr Step drawer_open_the_drawer{"zoomDrawer", "open_the_drawer"};
inline constexpr Step drawer_take_items{"zoomDrawer", "take_items"};
inline constexpr Step drawer_done{"zoomDrawer", "done"};
inline constexpr Step paint_box_open_paint_box{"zoomPaintBox", "open_paint_box"};
inline constexpr Step paint_box_open_drawer{"zoomPaintBox", "open_drawer"};
inline constexpr Step paint_box_take_chisel{"zoomPaintBox", "take_chisel"};
inline constexpr Step paint_box_done{"zoomPaintBox", "done"};
inline constexpr Step police_man_open_spyglass{"zoomPoliceMan", "open_spyglass"};
inline constexpr Step police_man_done{"zoomPoliceMan", "done"};
inline constexpr Step wardrobe_place_star_to_unlock{"zoomWardrobe", "place_star_to_unlock"};
inline constexpr Step wardrobe_open_wardrobe{"zoomWardrobe", "open_wardrobe"};
inline constexpr Step wardrobe_pick_up_items{"zoomWardrobe", "pick_up_items"};
inline constexpr Step wardrobe_done{"zoomWardrobe", "done"};
inline constexpr Step window_use_chisel_to_unstuck_window{"zoomWindow",
                                                          "use_chisel_to_unstuck_window"};
inline constexpr Step window_open_the_window{"zoomWindow", "open_the_window"};
inline constexpr Step window_use_sheets_to_climb_down{"zoomWindow", "use_sheets_to_climb_down"};

// the street and the street end

}  // namespace step

scenekit::ChapterNames names();
scenekit::ChapterTable sceneTable();

}  // namespace prologue
