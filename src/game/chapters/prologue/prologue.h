#pragma once
// The prologue: the detective's painted room with its canvas, the tutorial room and its
// close-ups, the street and the street end. Its variables are data/lib/vars/prologue.vars,
// its named states data/chapters/prologue/lib/namedStates_<Scene>, its scenes' layouts
// data/chapters/prologue/layout/<Scene>/. The cut scenes made of data alone
// (data/chapters/prologue/video_scenes.json) are not in this table.
//
// Each scene's names live with the scene group that owns them, in the namespaces below,
// so that the chapter's names are one list that a test checks against the data.

#include "game/scenekit/scene_table.h"
#include "game/scenekit/story.h"

namespace prologue {

// --- Variables (data/lib/vars/prologue.vars), each by its own name ---
namespace var {
using scenekit::Var;

inline constexpr Var item_bed_sheets_count{"item_bed_sheets_count"};
inline constexpr Var tutorial_room_minigame_solved{"tutorial_room_minigame_solved"};
inline constexpr Var tutorial_map_state{"tutorial_map_state"};
inline constexpr Var trc_ho_linseed_oil_jar_taken{"trc_ho_linseed_oil_jar_taken"};
inline constexpr Var trc_ho_blue_paint_tube_taken{"trc_ho_blue_paint_tube_taken"};
inline constexpr Var trc_ho_yellow_paint_tube_taken{"trc_ho_yellow_paint_tube_taken"};
inline constexpr Var trc_ho_brush_taken{"trc_ho_brush_taken"};
inline constexpr Var prologue_tutorial_room_canvas_states{"prologue_tutorial_room_canvas_states"};
inline constexpr Var prologue_combiner_at_least_one_item_placed{
    "prologue_combiner_at_least_one_item_placed"};
inline constexpr Var tutorial_room_canvas_states{"tutorial_room_canvas_states"};
inline constexpr Var trc_palette_states{"trc_palette_states"};
inline constexpr Var prologue_yellow_color_states{"prologue_yellow_color_states"};
inline constexpr Var prologue_blue_color_states{"prologue_blue_color_states"};
inline constexpr Var prologue_paint_box_states{"prologue_paint_box_states"};
inline constexpr Var trczpb_junk_removed{"trczpb_junk_removed"};
inline constexpr Var tutorial_room_scene_states{"tutorial_room_scene_states"};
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
inline constexpr Var prologue_street_states{"prologue_street_states"};
inline constexpr Var street_pan_scene{"street_pan_scene"};
inline constexpr Var prologue_garbage_can_states{"prologue_garbage_can_states"};
inline constexpr Var prologue_police_car_inside_states{"prologue_police_car_inside_states"};
inline constexpr Var prologue_second_police_car_states{"prologue_second_police_car_states"};
inline constexpr Var prologue_tree_plot_states{"prologue_tree_plot_states"};
inline constexpr Var s_ho_tuna_fish_can_taken{"s_ho_tuna_fish_can_taken"};
inline constexpr Var s_ho_old_cloth_taken{"s_ho_old_cloth_taken"};
inline constexpr Var s_ho_pebble_taken{"s_ho_pebble_taken"};
inline constexpr Var street_end_scene_states{"street_end_scene_states"};
inline constexpr Var street_end_homeless_guy_states{"street_end_homeless_guy_states"};
inline constexpr Var street_end_zoom_phone_states{"street_end_zoom_phone_states"};
inline constexpr Var street_end_zoom_car_states{"street_end_zoom_car_states"};
inline constexpr Var street_end_zoom_bakery_states{"street_end_zoom_bakery_states"};
inline constexpr Var street_end_homeless_guy_calls_you{"street_end_homeless_guy_calls_you"};
inline constexpr Var street_end_homeless_guy_easteregg_done{
    "street_end_homeless_guy_easteregg_done"};
inline constexpr Var ho_pocket_knife_taken{"ho_pocket_knife_taken"};
inline constexpr Var ho_bell_taken{"ho_bell_taken"};
inline constexpr Var ho_fine_leather_gloves_taken{"ho_fine_leather_gloves_taken"};
inline constexpr Var ho_small_key_taken{"ho_small_key_taken"};
inline constexpr Var ho_police_badge_taken{"ho_police_badge_taken"};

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
inline constexpr Color room_paint_box_lid{"TutorialRoom/zoomScenes/zoomPaintbox", "285881"};
inline constexpr Color room_paint_box_drawer{"TutorialRoom/zoomScenes/zoomPaintbox", "201DD1"};
inline constexpr Color wardrobe_door{"TutorialRoom/zoomScenes/zoomWardrobe", "1B2CC2"};
inline constexpr Color window_sash{"TutorialRoom/zoomScenes/zoomWindow", "651BC2"};

// the street and the street end
inline constexpr Color street_cat_to_feed{"Street", "46C854"};
inline constexpr Color street_cat{"Street", "AC2C0B"};
inline constexpr Color street_pan_down{"Street", "0FF4E5"};
inline constexpr Color street_pan_up{"Street", "827F00"};
inline constexpr Color street_second_police_car{"Street", "C25252"};
inline constexpr Color street_policeman{"Street", "5007EE"};
inline constexpr Color street_first_police_car{"Street", "EE267D"};
inline constexpr Color street_garbage_can{"Street", "7529A8"};
inline constexpr Color street_tree_plot{"Street", "1F069C"};
inline constexpr Color garbage_can_trash{"Street/zoomScenes/zoomGarbageCan", "EC3B0B"};
inline constexpr Color police_car_key{"Street/zoomScenes/zoomPoliceCarInside", "ECB0B1"};
inline constexpr Color second_car_exhaust{"Street/zoomScenes/zoomSecondPoliceCar", "EC1B1B"};
inline constexpr Color street_end_phone_booth{"StreetEnd", "17E5BB"};
inline constexpr Color street_end_parked_car{"StreetEnd", "AC17E5"};
inline constexpr Color street_end_bakery_door{"StreetEnd", "2617E5"};
inline constexpr Color street_end_homeless_man{"StreetEnd", "E57817"};
inline constexpr Color street_end_arrived_car{"StreetEnd", "E51737"};
inline constexpr Color homeless_guy_man{"StreetEndHomelessGuy", "9E0CBA"};
inline constexpr Color homeless_guy_way_back{"StreetEndHomelessGuy", "FFFF00"};
inline constexpr Color phone_phone{"StreetEnd/zoomScenes/zoomPhone", "BA0C57"};
inline constexpr Color phone_book{"StreetEnd/zoomScenes/zoomPhone", "5001C2"};
inline constexpr Color phone_wallet{"StreetEnd/zoomScenes/zoomPhone", "062FA9"};
inline constexpr Color bakery_door{"StreetEnd/zoomScenes/zoomBakeryDoor", "8A0CBA"};
inline constexpr Color bakery_bell_hook{"StreetEnd/zoomScenes/zoomBakeryDoor", "370CBA"};
inline constexpr Color car_compartment{"StreetEnd/zoomScenes/zoomCarInside", "0C9ABA"};

}  // namespace color

// --- Steps of the named states: step::<machine>::<step>, typed by their machine ---
namespace step::street {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step play_the_intro{"street", "play_the_intro"};
inline constexpr Step feed_kitty_with_tuna{"street", "feed_kitty_with_tuna"};
inline constexpr Step distract_the_policeman{"street", "distract_the_policeman"};
inline constexpr Step clog_the_second_car_exhaust{"street", "clog_the_second_car_exhaust"};
inline constexpr Step done{"street", "done"};
}  // namespace step::street
namespace step::pan_scene {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step bottom{"pan_scene", "bottom"};
inline constexpr Step top{"pan_scene", "top"};
}  // namespace step::pan_scene
namespace step::garbage_can {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step remove_layer_of_trash{"garbage_can", "remove_layer_of_trash"};
inline constexpr Step remove_second_layer_of_trash{"garbage_can", "remove_second_layer_of_trash"};
inline constexpr Step pick_rest_of_ho{"garbage_can", "pick_rest_of_ho"};
inline constexpr Step done{"garbage_can", "done"};
}  // namespace step::garbage_can
namespace step::police_car_inside {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step start_the_engine{"police_car_inside", "start_the_engine"};
inline constexpr Step done{"police_car_inside", "done"};
}  // namespace step::police_car_inside
namespace step::second_police_car {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step clog_the_exhaust{"second_police_car", "clog_the_exhaust"};
inline constexpr Step done{"second_police_car", "done"};
}  // namespace step::second_police_car
namespace step::tree_plot {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step pebble_taken{"tree_plot", "pebble_taken"};
inline constexpr Step done{"tree_plot", "done"};
}  // namespace step::tree_plot
namespace step::street_end {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step initial_comment{"street_end", "initial_comment"};
inline constexpr Step car_drives_in{"street_end", "car_drives_in"};
inline constexpr Step invite_player_inside_car{"street_end", "invite_player_inside_car"};
inline constexpr Step car_door_opened{"street_end", "car_door_opened"};
inline constexpr Step done{"street_end", "done"};
}  // namespace step::street_end
namespace step::street_end_homeless_guy {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step start_dialogue_need_bread{"street_end_homeless_guy",
                                                "start_dialogue_need_bread"};
inline constexpr Step give_bread{"street_end_homeless_guy", "give_bread"};
inline constexpr Step give_milk{"street_end_homeless_guy", "give_milk"};
inline constexpr Step done{"street_end_homeless_guy", "done"};
}  // namespace step::street_end_homeless_guy
namespace step::zoom_phone {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step open_phonebooth_door{"zoom_phone", "open_phonebooth_door"};
inline constexpr Step check_for_phonebook{"zoom_phone", "check_for_phonebook"};
inline constexpr Step place_phonebook{"zoom_phone", "place_phonebook"};
inline constexpr Step list_through_phonebook{"zoom_phone", "list_through_phonebook"};
inline constexpr Step pull_wallet_out{"zoom_phone", "pull_wallet_out"};
inline constexpr Step inspect_the_wallet{"zoom_phone", "inspect_the_wallet"};
inline constexpr Step put_wallet_back{"zoom_phone", "put_wallet_back"};
inline constexpr Step use_coin_on_phone{"zoom_phone", "use_coin_on_phone"};
inline constexpr Step close_phonebooth_door{"zoom_phone", "close_phonebooth_door"};
inline constexpr Step done{"zoom_phone", "done"};
}  // namespace step::zoom_phone
namespace step::zoom_car {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step open_compartment_with_knife{"zoom_car", "open_compartment_with_knife"};
inline constexpr Step open_compartment{"zoom_car", "open_compartment"};
inline constexpr Step take_items{"zoom_car", "take_items"};
inline constexpr Step done{"zoom_car", "done"};
}  // namespace step::zoom_car
namespace step::zoom_bakery {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step check_if_door_is_locked{"zoom_bakery", "check_if_door_is_locked"};
inline constexpr Step ring_the_bell{"zoom_bakery", "ring_the_bell"};
inline constexpr Step start_bread_dialogue{"zoom_bakery", "start_bread_dialogue"};
inline constexpr Step baker_goes_inside_first{"zoom_bakery", "baker_goes_inside_first"};
inline constexpr Step start_bread_full_dialogue{"zoom_bakery", "start_bread_full_dialogue"};
inline constexpr Step baker_comes_outside_bread{"zoom_bakery", "baker_comes_outside_bread"};
inline constexpr Step check_wallet_between_dialogs{"zoom_bakery", "check_wallet_between_dialogs"};
inline constexpr Step continue_dialog_after_wallet_video{"zoom_bakery",
                                                         "continue_dialog_after_wallet_video"};
inline constexpr Step use_sashas_necklace{"zoom_bakery", "use_sashas_necklace"};
inline constexpr Step baker_goes_inside_second{"zoom_bakery", "baker_goes_inside_second"};
inline constexpr Step wait_for_milk_dialog{"zoom_bakery", "wait_for_milk_dialog"};
inline constexpr Step start_milk_dialogue{"zoom_bakery", "start_milk_dialogue"};
inline constexpr Step start_gloves_dialogue{"zoom_bakery", "start_gloves_dialogue"};
inline constexpr Step use_fine_leather_gloves{"zoom_bakery", "use_fine_leather_gloves"};
inline constexpr Step done{"zoom_bakery", "done"};
}  // namespace step::zoom_bakery
namespace step::tutorial_room {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step scene_fade_in_from_black{"tutorial_room", "scene_fade_in_from_black"};
inline constexpr Step police_on_the_door{"tutorial_room", "police_on_the_door"};
inline constexpr Step player_comment_on_police_knocking{"tutorial_room",
                                                        "player_comment_on_police_knocking"};
inline constexpr Step chair_snapped_to_door{"tutorial_room", "chair_snapped_to_door"};
inline constexpr Step next_step{"tutorial_room", "next_step"};
inline constexpr Step done{"tutorial_room", "done"};
}  // namespace step::tutorial_room
namespace step::canvas {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step remove_canvas{"canvas", "remove_canvas"};
inline constexpr Step take_letter{"canvas", "take_letter"};
inline constexpr Step take_small_brass_star{"canvas", "take_small_brass_star"};
inline constexpr Step done{"canvas", "done"};
}  // namespace step::canvas
namespace step::escape_combiner {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step activate_combiner{"escape_combiner", "activate_combiner"};
inline constexpr Step close_paintbox{"escape_combiner", "close_paintbox"};
inline constexpr Step place_items{"escape_combiner", "place_items"};
inline constexpr Step done{"escape_combiner", "done"};
}  // namespace step::escape_combiner
namespace step::zoomDrawer {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step turn_lamp_on{"zoomDrawer", "turn_lamp_on"};
inline constexpr Step unlock_the_drawer{"zoomDrawer", "unlock_the_drawer"};
inline constexpr Step open_the_drawer{"zoomDrawer", "open_the_drawer"};
inline constexpr Step take_items{"zoomDrawer", "take_items"};
inline constexpr Step done{"zoomDrawer", "done"};
}  // namespace step::zoomDrawer
namespace step::zoomPaintBox {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step open_paint_box{"zoomPaintBox", "open_paint_box"};
inline constexpr Step open_drawer{"zoomPaintBox", "open_drawer"};
inline constexpr Step take_chisel{"zoomPaintBox", "take_chisel"};
inline constexpr Step done{"zoomPaintBox", "done"};
}  // namespace step::zoomPaintBox
namespace step::zoomPoliceMan {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step open_spyglass{"zoomPoliceMan", "open_spyglass"};
inline constexpr Step done{"zoomPoliceMan", "done"};
}  // namespace step::zoomPoliceMan
namespace step::zoomWardrobe {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step place_star_to_unlock{"zoomWardrobe", "place_star_to_unlock"};
inline constexpr Step open_wardrobe{"zoomWardrobe", "open_wardrobe"};
inline constexpr Step pick_up_items{"zoomWardrobe", "pick_up_items"};
inline constexpr Step done{"zoomWardrobe", "done"};
}  // namespace step::zoomWardrobe
namespace step::zoomWindow {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step use_chisel_to_unstuck_window{"zoomWindow", "use_chisel_to_unstuck_window"};
inline constexpr Step open_the_window{"zoomWindow", "open_the_window"};
inline constexpr Step use_sheets_to_climb_down{"zoomWindow", "use_sheets_to_climb_down"};
inline constexpr Step done{"zoomWindow", "done"};
}  // namespace step::zoomWindow
namespace step::tutorial_room_canvas {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step play_the_zoom_out_animation{"tutorial_room_canvas",
                                                  "play_the_zoom_out_animation"};
inline constexpr Step pull_the_palette_after_picking_all_ho{
    "tutorial_room_canvas", "pull_the_palette_after_picking_all_ho"};
inline constexpr Step place_items_in_combiner{"tutorial_room_canvas", "place_items_in_combiner"};
inline constexpr Step do_additional_step_because_of_combiner_double_reset{
    "tutorial_room_canvas", "do_additional_step_because_of_combiner_double_reset"};
inline constexpr Step still_wait_double_reset_bs{"tutorial_room_canvas",
                                                 "still_wait_double_reset_bs"};
inline constexpr Step play_the_brush_paint_video{"tutorial_room_canvas",
                                                 "play_the_brush_paint_video"};
inline constexpr Step done{"tutorial_room_canvas", "done"};
}  // namespace step::tutorial_room_canvas
namespace step::palette {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step palette_on_chair{"palette", "palette_on_chair"};
inline constexpr Step palette_in_hand{"palette", "palette_in_hand"};
}  // namespace step::palette
namespace step::yellow {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step color_not_applied{"yellow", "color_not_applied"};
inline constexpr Step color_waiting_application{"yellow", "color_waiting_application"};
inline constexpr Step color_applied{"yellow", "color_applied"};
}  // namespace step::yellow
namespace step::blue {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step color_not_applied{"blue", "color_not_applied"};
inline constexpr Step color_waiting_application{"blue", "color_waiting_application"};
inline constexpr Step color_applied{"blue", "color_applied"};
}  // namespace step::blue
namespace step::paint_box {
struct Machine;
using Step = scenekit::StepOf<Machine>;
inline constexpr Step open_top_suitcase_part{"paint_box", "open_top_suitcase_part"};
inline constexpr Step open_bottom_suitcase_part{"paint_box", "open_bottom_suitcase_part"};
inline constexpr Step pick_up_last_paint_tube{"paint_box", "pick_up_last_paint_tube"};
inline constexpr Step done{"paint_box", "done"};
}  // namespace step::paint_box

// --- The variables that hold a machine's step: state::<machine> ---
namespace state {
inline constexpr scenekit::StepVar<step::street::Machine> street{"prologue_street_states",
                                                                 "street"};
inline constexpr scenekit::StepVar<step::pan_scene::Machine> pan_scene{"street_pan_scene",
                                                                       "pan_scene"};
inline constexpr scenekit::StepVar<step::garbage_can::Machine> garbage_can{
    "prologue_garbage_can_states", "garbage_can"};
inline constexpr scenekit::StepVar<step::police_car_inside::Machine> police_car_inside{
    "prologue_police_car_inside_states", "police_car_inside"};
inline constexpr scenekit::StepVar<step::second_police_car::Machine> second_police_car{
    "prologue_second_police_car_states", "second_police_car"};
inline constexpr scenekit::StepVar<step::tree_plot::Machine> tree_plot{"prologue_tree_plot_states",
                                                                       "tree_plot"};
inline constexpr scenekit::StepVar<step::street_end::Machine> street_end{"street_end_scene_states",
                                                                         "street_end"};
inline constexpr scenekit::StepVar<step::street_end_homeless_guy::Machine> street_end_homeless_guy{
    "street_end_homeless_guy_states", "street_end_homeless_guy"};
inline constexpr scenekit::StepVar<step::zoom_phone::Machine> zoom_phone{
    "street_end_zoom_phone_states", "zoom_phone"};
inline constexpr scenekit::StepVar<step::zoom_car::Machine> zoom_car{"street_end_zoom_car_states",
                                                                     "zoom_car"};
inline constexpr scenekit::StepVar<step::zoom_bakery::Machine> zoom_bakery{
    "street_end_zoom_bakery_states", "zoom_bakery"};
inline constexpr scenekit::StepVar<step::tutorial_room::Machine> tutorial_room{
    "tutorial_room_scene_states", "tutorial_room"};
inline constexpr scenekit::StepVar<step::canvas::Machine> canvas{"tutorial_room_canvas_states",
                                                                 "canvas"};
inline constexpr scenekit::StepVar<step::escape_combiner::Machine> escape_combiner{
    "tutorial_room_escape_sheet_states", "escape_combiner"};
inline constexpr scenekit::StepVar<step::zoomDrawer::Machine> zoomDrawer{
    "tutorial_room_zoom_drawer", "zoomDrawer"};
inline constexpr scenekit::StepVar<step::zoomPaintBox::Machine> zoomPaintBox{
    "tutorial_room_zoom_paint_box", "zoomPaintBox"};
inline constexpr scenekit::StepVar<step::zoomPoliceMan::Machine> zoomPoliceMan{
    "tutorial_room_zoom_police_man", "zoomPoliceMan"};
inline constexpr scenekit::StepVar<step::zoomWardrobe::Machine> zoomWardrobe{
    "tutorial_room_zoom_wardrobe", "zoomWardrobe"};
inline constexpr scenekit::StepVar<step::zoomWindow::Machine> zoomWindow{
    "tutorial_room_zoom_window", "zoomWindow"};
inline constexpr scenekit::StepVar<step::tutorial_room_canvas::Machine> tutorial_room_canvas{
    "prologue_tutorial_room_canvas_states", "tutorial_room_canvas"};
inline constexpr scenekit::StepVar<step::palette::Machine> palette{"trc_palette_states", "palette"};
inline constexpr scenekit::StepVar<step::yellow::Machine> yellow{"prologue_yellow_color_states",
                                                                 "yellow"};
inline constexpr scenekit::StepVar<step::blue::Machine> blue{"prologue_blue_color_states", "blue"};
inline constexpr scenekit::StepVar<step::paint_box::Machine> paint_box{"prologue_paint_box_states",
                                                                       "paint_box"};
}  // namespace state

scenekit::ChapterNames names();
scenekit::ChapterTable sceneTable();

}  // namespace prologue
