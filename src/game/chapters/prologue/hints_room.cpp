// The objective tests of the painting canvas and the tutorial room, in story order.
#include "game/chapters/prologue/hints_calls.h"
#include "game/chapters/prologue/prologue.h"
#include "game/core/game.h"
#include "game/gameplay/hint_guided.h"
#include "game/gameplay/hint_pointers.h"
#include "game/runtime/zoom_scene.h"
#include "platform/error.h"

namespace prologue::hints {

namespace {

using hint::GuidedAnswer;
using hint::GuidedTest;

constexpr const char* kCanvas = "TutorialRoomCanvas";
constexpr const char* kRoom = "TutorialRoom";
// Not the same image as kRoomPaintBox: the two paths differ only in the last underscore, and each
// belongs to its own scene.
constexpr const char* kCanvasPaintBox = "zoompaintbox/zoom_paint_box";
constexpr const char* kSpyglass = "zoompoliceman/zoom_police_man";
constexpr const char* kWardrobe = "zoomwardrobe/zoom_wardrobe";
constexpr const char* kDrawer = "zoomdrawer/zoom_drawer";
constexpr const char* kRoomPaintBox = "zoompaintbox/zoom_paintbox";
constexpr const char* kWindow = "zoomwindow/zoom_window";
constexpr double kSparkleHalfSize = 16;  // the sparkle image is 32 px wide and high
constexpr double kDoorShotDelay = 1.1;

// The centre of a layout object of the current scene, in its parent's frame.
platform::Point centreOf(const char* name) {
    platform::Platform& p = game::platform();
    // Objects are looked up by chapter and name, so the result depends on the scene that is
    // current at the time of the call. A missing object throws instead of giving a point at 0, 0.
    const platform::Object* o = p.tree.find(p.scenes.currentChapter() + "." + name);
    if (!o) throw platform::ScriptError(std::string("no object ") + name + " on this scene");
    // An object at x 100 with a width of 40 gives 120.
    return {o->x() + o->w() / 2, o->y() + o->h() / 2};
}

// Sparkles at the chair, and a moment later from the chair to the door it goes against.
GuidedAnswer chairToDoor() {
    // A map query shows nothing, the later shot included.
    if (hint::isMapQuery()) return hint::HINT_TASK_DISCHARGE;
    // Both points are taken now and captured by value, so the delayed shot looks up no object and
    // cannot throw on a scene that has changed meanwhile.
    const platform::Point chair = centreOf("chair_draggable_container");
    const platform::Point door = centreOf("door");
    hint::shootSparklesTo({.x = chair.x, .y = chair.y});
    game::platform().scenes.delayedCall(kDoorShotDelay, [chair, door] {
        // The target is given as a centre, but the source as the sparkle's top left corner, hence
        // the half size: a chair centred at 400, 300 gives a source of 384, 284.
        hint::shootSparklesTo({.x = door.x,
                               .y = door.y,
                               .force_source_x = chair.x - kSparkleHalfSize,
                               .force_source_y = chair.y - kSparkleHalfSize});
    });
    return hint::HINT_TASK_DISCHARGE;
}

// The order of the list decides when several items are held: with the blue tube and the oil jar in
// the inventory, the blue tube is named.
std::optional<std::string> firstPaletteItem() {
    for (const char* item : {"yellow_paint_tube", "blue_paint_tube", "linseed_oil_jar"})
        if (holds(item)) return item;
    return std::nullopt;
}

std::vector<GuidedTest> canvasTests() {
    return {
        {"GH_OpenCanvasPaintBox",
         []() -> Answer {
             if (!state::paint_box.at(step::paint_box::open_top_suitcase_part)) return std::nullopt;
             return zoom(kCanvas, kCanvasPaintBox, std::nullopt, "C83695", "021376");
         }},
        {"GH_TakeYellowPaintAndBrush",
         []() -> Answer {
             // Either item still lying there keeps the hint alive: with the tube taken and the
             // brush not, the sparkles still show. No step is checked, only the two flags.
             if (number(var::trc_ho_yellow_paint_tube_taken) != 0 &&
                 number(var::trc_ho_brush_taken) != 0)
                 return std::nullopt;
             return sparkles(kCanvas, "1B23A9");
         }},
        {"GH_OpenCanvasPaintboxDrawerAndTakeBluePaint",
         []() -> Answer {
             if (number(var::trc_ho_blue_paint_tube_taken) != 0) return std::nullopt;
             // While the lower part is closed the hint leads into the close-up. After that it
             // sparkles on the canvas scene itself, at the colour that served as the close-up's
             // opener.
             if (state::paint_box.at(step::paint_box::open_bottom_suitcase_part))
                 return zoom(kCanvas, kCanvasPaintBox, std::nullopt, "1B23A9", "F88ED3");
             return sparkles(kCanvas, "1B23A9");
         }},
        {"GH_PlaceItemsInPaletteCombiner",
         []() -> Answer {
             if (!state::tutorial_room_canvas.at(
                     step::tutorial_room_canvas::place_items_in_combiner))
                 return std::nullopt;
             const std::optional<std::string> item = firstPaletteItem();
             // The step alone is not enough: with none of the three items in hand there is no slot
             // to shoot from, so the test answers nothing.
             if (!item) return std::nullopt;
             return sparkles(kCanvas, "80C41A", item);
         }},
        {"GH_UseBrushAndPlayBrushVideo",
         []() -> Answer {
             if (!state::tutorial_room_canvas.at(
                     step::tutorial_room_canvas::play_the_brush_paint_video))
                 return std::nullopt;
             // Same spot as for the palette items, now with the brush as the source.
             return sparkles(kCanvas, "80C41A", "brush");
         }},
    };
}

std::vector<GuidedTest> roomStoryTests() {
    return {
        {"GH_LookThroughSpyglass",
         []() -> Answer {
             if (!state::zoomPoliceMan.at(step::zoomPoliceMan::open_spyglass)) return std::nullopt;
             return zoom(kRoom, kSpyglass, std::nullopt, "2554E5", "6F8128");
         }},
        {"GH_RemoveCanvasFromPainting",
         []() -> Answer {
             if (!state::canvas.at(step::canvas::remove_canvas)) return std::nullopt;
             return sparkles(kRoom, "25CDE5");
         }},
        {"GH_TakeLetterFromTheElephantMan",
         []() -> Answer {
             if (!state::canvas.at(step::canvas::take_letter)) return std::nullopt;
             // The letter is looked up inside the callback because centreOf() throws when it is
             // not on the current scene; from elsewhere the player is first led to the room.
             return hint::guideToObjective(kRoom, [] {
                 const platform::Point letter = centreOf("note_from_the_man");
                 return GuidedAnswer{hint::shootSparklesTo({.x = letter.x, .y = letter.y})};
             });
         }},
        {"GH_TakeBrassStar",
         []() -> Answer {
             // Leads only as far as the room: the star itself gets no sparkles.
             if (number(var::ho_small_brass_star_taken) != 0) return std::nullopt;
             return walk(kRoom);
         }},
        {"GH_PlaceChairOnDoor",
         []() -> Answer {
             if (!state::tutorial_room.at(step::tutorial_room::chair_snapped_to_door))
                 return std::nullopt;
             // Bypasses guideToObjective(), so the chair and the door must be on the current
             // scene.
             return chairToDoor();
         }},
    };
}

std::vector<GuidedTest> roomFurnitureTests() {
    return {
        {"GH_OpenWardrobeDoorAndTakeItems",
         []() -> Answer {
             // The test stays active until both the sheets and the key are taken. These sheets
             // have a flag of their own, apart from ho_bed_sheets_taken_1, which the escape test
             // reads.
             if (number(var::ho_bed_sheets_taken_2) != 0 && number(var::ho_drawer_key_taken) != 0)
                 return std::nullopt;
             // The steps pick the form of the hint: with the star still to be placed the sparkles
             // start from its slot, with the door merely closed they need no item, and for the
             // pickup they show on the room scene. At any other step the test is silent.
             if (state::zoomWardrobe.at(step::zoomWardrobe::place_star_to_unlock))
                 return zoom(kRoom, kWardrobe, "small_brass_star", "25E5A7", "1B2CC2");
             if (state::zoomWardrobe.at(step::zoomWardrobe::open_wardrobe))
                 return zoom(kRoom, kWardrobe, std::nullopt, "25E5A7", "1B2CC2");
             if (state::zoomWardrobe.at(step::zoomWardrobe::pick_up_items))
                 return sparkles(kRoom, "25E5A7");
             return std::nullopt;
         }},
        {"GH_TurnOnDrawerLampOn",
         []() -> Answer {
             if (!state::zoomDrawer.at(step::zoomDrawer::turn_lamp_on)) return std::nullopt;
             return sparkles(kRoom, "C29B1B");
         }},
        {"GH_UnlockDrawerAndTakeItems",
         []() -> Answer {
             // The flag comes before the steps, so once the necklace is taken the test is silent
             // even if the drawer still stands at take_items.
             if (number(var::ho_sashas_necklace_taken) != 0) return std::nullopt;
             if (state::zoomDrawer.at(step::zoomDrawer::unlock_the_drawer))
                 return zoom(kRoom, kDrawer, "drawer_key", "C29B1B", "258CE5");
             if (state::zoomDrawer.at(step::zoomDrawer::open_the_drawer))
                 return zoom(kRoom, kDrawer, std::nullopt, "C29B1B", "258CE5");
             if (state::zoomDrawer.at(step::zoomDrawer::take_items))
                 return sparkles(kRoom, "C29B1B");
             return std::nullopt;
         }},
        {"GH_OpenPaintBoxAndTakeChisel",
         []() -> Answer {
             if (number(var::ho_chisel_taken) != 0) return std::nullopt;
             // Opening the box and opening its drawer share the opener on the room scene and
             // differ only in the colour inside the close-up.
             if (state::zoomPaintBox.at(step::zoomPaintBox::open_paint_box))
                 return zoom(kRoom, kRoomPaintBox, std::nullopt, "9E0CBA", "285881");
             if (state::zoomPaintBox.at(step::zoomPaintBox::open_drawer))
                 return zoom(kRoom, kRoomPaintBox, std::nullopt, "9E0CBA", "201DD1");
             if (state::zoomPaintBox.at(step::zoomPaintBox::take_chisel))
                 return sparkles(kRoom, "9E0CBA");
             return std::nullopt;
         }},
    };
}

// The room, an active zoom and the window's own image must all match; a different close-up open in
// the room gives false.
bool windowZoomOpen() {
    return hint::getCurrentSceneName() == kRoom && zoom_scene::isZoomActive() &&
           zoom_scene::activeZoomScene() == kWindow;
}

std::vector<GuidedTest> roomEscapeTests() {
    return {
        {"GH_UseChiselAndOpenTheWindow",
         []() -> Answer {
             // Here the item's name is "chisel_1", while the flag for taking the chisel is
             // ho_chisel_taken.
             if (state::zoomWindow.at(step::zoomWindow::use_chisel_to_unstuck_window))
                 return zoom(kRoom, kWindow, "chisel_1", "1B7BC2", "651BC2");
             if (state::zoomWindow.at(step::zoomWindow::open_the_window))
                 return zoom(kRoom, kWindow, std::nullopt, "1B7BC2", "651BC2");
             return std::nullopt;
         }},
        {"GH_CloseScenePaintBoxAndPlaceSheets",
         []() -> Answer {
             if (state::escape_combiner.at(step::escape_combiner::done)) return std::nullopt;
             // Comes before the step checks: with the window open in close-up the sheets are
             // pointed at it, even if the combiner still waits for the paint box to be closed.
             if (windowZoomOpen()) return zoom(kRoom, kWindow, "bed_sheets", "1B7BC2", "651BC2");
             // The paint box has to be closed first; only at the next step do the sheets get their
             // target.
             if (state::escape_combiner.at(step::escape_combiner::close_paintbox))
                 return sparkles(kRoom, "9E0CBA");
             if (!state::escape_combiner.at(step::escape_combiner::place_items))
                 return std::nullopt;
             // Without the sheets there is no slot to shoot from, so the hint only leads to the
             // room.
             if (number(var::ho_bed_sheets_taken_1) == 0) return walk(kRoom);
             return sparkles(kRoom, "B15ADA", "bed_sheets");
         }},
        {"GH_StartTutorialRoomMinigame",
         []() -> Answer {
             // Bound to no step: it answers at any time until the minigame is solved, which suits
             // its place as the last test of the list.
             if (number(var::tutorial_room_minigame_solved) != 0) return std::nullopt;
             return zoom(kRoom, kWindow, std::nullopt, "1B7BC2", "651BC2");
         }},
    };
}

}  // namespace

// Joins the four groups in story order, the canvas first and the escape last; a test added to a
// group takes its place in the story from its position there.
std::vector<GuidedTest> canvasAndRoomTests() {
    std::vector<GuidedTest> tests = canvasTests();
    // Each group is built as a fresh vector that lives until its loop ends, so its tests can be
    // moved out instead of copied.
    for (auto part : {roomStoryTests, roomFurnitureTests, roomEscapeTests})
        for (GuidedTest& test : part()) tests.push_back(std::move(test));
    return tests;
}

}  // namespace prologue::hints
