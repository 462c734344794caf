// The prologue's hint button on the game's own data, objective by objective in story
// order: each case stands the story at a step, builds the scene (and opens the close-up the
// case needs), presses the hint button with its charge full and checks which objective
// answered, what the press answered and where the pointer went: the sparkles' landing on a
// colour or an object, or the walk arrow at its exit.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/chapters/chapters.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/gameplay/hint_content.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/hopa_ui.h"
#include "game/minigames/minigames.h"
#include "game/runtime/entry_points.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "platform/action_map.h"
#include "platform/animator.h"
#include "support/sim_clock.h"
#include "support/temp_dir.h"

namespace {

using platform::Point;
using States = std::map<std::string, double>;
using testing_support::advance;

States with(States states, const States& more) {
    for (const auto& [name, value] : more) states[name] = value;
    return states;
}

// Where the story stands at the start of each part of the prologue: everything before it
// done, as the scenes leave it.
// The canvas once the tutorial's first find, the jar on the scene, is made.
const States kCanvas{{"prologue_tutorial_room_canvas_states", 1},
                     {"trc_ho_linseed_oil_jar_taken", 1}};
const States kRoom{{"prologue_tutorial_room_canvas_states", 100},
                   {"prologue_paint_box_states", 100},
                   {"trc_ho_linseed_oil_jar_taken", 1},
                   {"trc_ho_yellow_paint_tube_taken", 1},
                   {"trc_ho_brush_taken", 1},
                   {"trc_ho_blue_paint_tube_taken", 1},
                   {"tutorial_room_scene_states", 3}};
const States kRoomOpen = with(kRoom, {{"tutorial_room_zoom_police_man", 100},
                                      {"tutorial_room_canvas_states", 100},
                                      {"ho_small_brass_star_taken", 1},
                                      {"tutorial_room_scene_states", 4}});
const States kStreet = with(kRoomOpen, {{"tutorial_room_zoom_wardrobe", 100},
                                        {"ho_bed_sheets_taken_1", 1},
                                        {"ho_bed_sheets_taken_2", 1},
                                        {"ho_drawer_key_taken", 1},
                                        {"tutorial_room_zoom_drawer", 100},
                                        {"ho_sashas_necklace_taken", 1},
                                        {"tutorial_room_zoom_paint_box", 100},
                                        {"ho_chisel_taken", 1},
                                        {"tutorial_room_zoom_window", 2},
                                        {"tutorial_room_escape_sheet_states", 100},
                                        {"tutorial_room_minigame_solved", 1},
                                        {"prologue_street_states", 1}});
// The street end with every objective of its own done but for the call that brings the
// inspector's car: the phone booth's wallet just put back.
const States kStreetEnd = with(kStreet, {{"prologue_street_states", 3},
                                         {"s_ho_tuna_fish_can_taken", 1},
                                         {"s_ho_pebble_taken", 1},
                                         {"s_ho_old_cloth_taken", 1},
                                         {"prologue_garbage_can_states", 100},
                                         {"prologue_tree_plot_states", 100},
                                         {"prologue_second_police_car_states", 100},
                                         {"prologue_police_car_inside_states", 100},
                                         {"street_end_scene_states", 1},
                                         {"street_end_zoom_phone_states", 6},
                                         {"ho_bell_taken", 1},
                                         {"street_end_homeless_guy_states", 100},
                                         {"street_end_zoom_bakery_states", 100},
                                         {"ho_pocket_knife_taken", 1},
                                         {"street_end_zoom_car_states", 100},
                                         {"ho_fine_leather_gloves_taken", 1},
                                         {"ho_small_key_taken", 1},
                                         {"ho_police_badge_taken", 1}});

// Where a press points.
struct Pointer {
    enum class Kind { nothing, colour, object, arrow, back_arrow, hidden_object };
    Kind kind = Kind::nothing;
    std::string name;  // the colour or object; the arrow's colour
    std::string direction{};
    std::string item{};  // the sparkles fly by way of this item's slot in the bar

    Pointer from(const char* by_way_of) const {
        Pointer by = *this;
        by.item = by_way_of;
        return by;
    }

    static Pointer nothing() { return {}; }
    static Pointer at(const char* colour) { return {Kind::colour, colour}; }
    static Pointer atObject(const char* object) { return {Kind::object, object}; }
    static Pointer arrowAt(const char* colour, const char* direction) {
        return {Kind::arrow, colour, direction};
    }
    static Pointer backArrow() { return {Kind::back_arrow, ""}; }
    static Pointer hiddenObject() { return {Kind::hidden_object, ""}; }
};

struct Case {
    const char* what;
    const char* scene;
    States states;
    std::vector<const char*> items{};
    const char* zoom_opener = nullptr;  // the colour that opens the close-up to stand open
    const char* zoom = nullptr;         // its picture
    const char* test = "";              // the objective that answers, "" for none
    int answer = 0;                     // the press's guided answer
    Pointer pointer = Pointer::nothing();
};

class PrologueHints : public ::testing::Test {
protected:
    // One game per case: each starts from a fresh profile with a full charge.
    struct Running {
        testing_support::TempDir saves;
        std::unique_ptr<Game> game;
        std::optional<int> answer;  // the guided answer of the last press shown
        bool shown_hidden_object = false;
    };

    std::unique_ptr<Running> start(const Case& c) {
        auto run = std::make_unique<Running>();
        platform::PlatformConfig config;
        config.data_dir = HOPA_DATA_DIR;
        config.save_dir = run->saves.path();
        run->game = std::make_unique<Game>(config);
        platform::Platform& p = run->game->platform();
        p.log.setQuiet(true);
        chapters::registerAll(*run->game);
        minigames::registerAll(*run->game);
        game::installEntryPoints();
        p.start();
        p.variables.set("tutorial_enabled", 0);
        for (const auto& [name, value] : c.states) p.variables.set(name, value);
        for (const char* item : c.items) p.inventory.add(item);
        Running* raw = run.get();
        listener::register_(
            listener::eventLists(), "onHintExecuted", [raw](const platform::Value& params) {
                const platform::Table& t = *params.asTable();
                if (t.get("status") == platform::Value("guided"))
                    raw->answer = static_cast<int>(t.get("guided_discharge_status").asNumber());
                else
                    raw->shown_hidden_object = true;
                return platform::Value();
            });
        p.scenes.switchTo(c.scene, "none");
        advance(1);
        if (c.zoom_opener) {
            p.runHotspot(c.zoom_opener);
            advance(2);
        }
        return run;
    }

    platform::Platform& p() { return game::platform(); }

    // The objective that answers now, asked as the journal's map asks: nothing is shown.
    std::string answeringTest() {
        const hint::ChapterHintContent* content = hint::chapterHintContent("prologue");
        if (!content) return "(no content)";
        hint::ContentState& state = hint::contentState();
        state.map_query = true;
        std::string name;
        for (const hint::GuidedTest& test : content->GH_functions)
            if (test.test()) {
                name = test.name;
                break;
            }
        state.map_query = false;
        return name;
    }

    Point inRoot(const platform::Object& o, Point local) {
        return o.transformPoint(local, p().tree.root());
    }

    // The centre of the colour's region on a visible, opaque action map, in the interface
    // root; nothing when no such map lists it.
    std::optional<Point> colourCentre(const platform::Object& under, const std::string& colour) {
        for (const auto& child : under.children()) {
            if (!child->visible()) continue;
            if (auto* map = dynamic_cast<const platform::ActionMap*>(child.get());
                map && map->alpha() == 255)
                if (const platform::ActionRegion* region = map->firstRegion(colour))
                    return inRoot(*map, {region->box.x + region->box.w / 2,
                                         region->box.y + region->box.h / 2});
            if (std::optional<Point> below = colourCentre(*child, colour)) return below;
        }
        return std::nullopt;
    }

    Point trailEnd() {
        platform::Object* emitter = p().tree.find("ui.hint_trail");
        return emitter ? Point{emitter->x(), emitter->y()} : Point{-1, -1};
    }

    void expectTrailAt(std::optional<Point> expected, const std::string& what) {
        ASSERT_TRUE(expected) << what << " is not on screen";
        const Point end = trailEnd();
        EXPECT_NEAR(end.x, expected->x, 1) << "the sparkles land on " << what;
        EXPECT_NEAR(end.y, expected->y, 1) << "the sparkles land on " << what;
    }

    void expectArrowAt(std::optional<Point> expected, const std::string& image) {
        const platform::ObjectRef arrow = hint::state().guided_arrow;
        ASSERT_TRUE(arrow) << "no walk arrow";
        ASSERT_TRUE(expected);
        const Point at = inRoot(*arrow, {0, 0});
        EXPECT_NEAR(at.x, expected->x, 7) << "bobbing at most 6.5 from its point";
        EXPECT_NEAR(at.y, expected->y, 7);
        ASSERT_FALSE(arrow->children().empty());
        EXPECT_EQ(arrow->children().front()->text("image"), image);
    }

    void expectPointer(const Running& run, const Case& c) {
        const Pointer& to = c.pointer;
        EXPECT_EQ(run.shown_hidden_object, to.kind == Pointer::Kind::hidden_object);
        switch (to.kind) {
            case Pointer::Kind::hidden_object:
                EXPECT_FALSE(run.answer) << "the guided hint is not asked";
                return;
            case Pointer::Kind::nothing:
                EXPECT_FALSE(run.answer) << "nothing is shown";
                EXPECT_EQ(ui::lastSaid(), "ui.GENERIC_NO_HINTS_AVAILABLE");
                return;
            case Pointer::Kind::colour: {
                EXPECT_EQ(run.answer, 1);
                return expectTrailAt(colourCentre(p().tree.root(), to.name), to.name);
            }
            case Pointer::Kind::object: {
                const platform::Object* o =
                    p().tree.find(p().scenes.currentChapter() + "." + to.name);
                ASSERT_NE(o, nullptr) << to.name;
                EXPECT_EQ(run.answer, 1);
                return expectTrailAt(inRoot(*o, {o->w() / 2, o->h() / 2}), to.name);
            }
            case Pointer::Kind::arrow:
                EXPECT_EQ(run.answer, -1);
                return expectArrowAt(colourCentre(p().tree.root(), to.name),
                                     "ui.hintarrows/hint_" + to.direction);
            case Pointer::Kind::back_arrow:
                EXPECT_EQ(run.answer, -1);
                return expectArrowAt(Point{910, 874}, "ui.hintarrows/hint_s");
        }
    }

    // The slot of the item the sparkles start from wobbles; the others stand still.
    void expectWobbleOnlyOn(const std::string& item) {
        const platform::Object* pane = p().tree.find("ui.invpane");
        if (!pane) return;
        for (const std::string& held : p().inventory.items()) {
            const platform::Object* slot = p().tree.find(pane->text("itemObject:" + held));
            ASSERT_NE(slot, nullptr) << held << " has a slot in the bar";
            EXPECT_EQ(platform::isAnimating(*slot), held == item) << held;
        }
    }

    void playOne(const Case& c) {
        std::unique_ptr<Running> run = start(c);
        ASSERT_EQ(p().scenes.currentName(), c.scene);
        ASSERT_FALSE(p().scenes.isLocked()) << "the scene gives the player the clicks";
        if (c.zoom) {
            ASSERT_EQ(zoom_scene::activeZoomScene(), c.zoom);
        }
        ASSERT_TRUE(ui::hopaUI::isHintCharged());
        EXPECT_EQ(answeringTest(), c.test);
        ui::hopaUI::onHint();
        advance(0.1);
        expectWobbleOnlyOn(c.pointer.item);
        advance(3);
        expectPointer(*run, c);
        EXPECT_EQ(ui::hopaUI::isHintCharged(), run->answer != 1 && !run->shown_hidden_object)
            << "only a pointer at the objective uses the charge";
    }

    void play(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.what);
            playOne(c);
        }
    }
};

const char* kCanvasScene = "prologue.TutorialRoomCanvas";
const char* kRoomScene = "prologue.TutorialRoom";
const char* kStreetScene = "prologue.Street";
const char* kStreetEndScene = "prologue.StreetEnd";
const char* kHomelessScene = "prologue.StreetEndHomelessGuy";

TEST_F(PrologueHints, ThePaintingCanvasPointsAtItsPaintBoxThenItsPalette) {
    const States tubes_taken = with(kCanvas, {{"prologue_paint_box_states", 1},
                                              {"trc_ho_linseed_oil_jar_taken", 1},
                                              {"trc_ho_yellow_paint_tube_taken", 1},
                                              {"trc_ho_brush_taken", 1}});
    const States palette = with(kRoom, {{"prologue_tutorial_room_canvas_states", 2}});
    const char* box = "zoompaintbox/zoom_paint_box";
    play({
        {"the shut paint box",
         kCanvasScene,
         kCanvas,
         {},
         nullptr,
         nullptr,
         "GH_OpenCanvasPaintBox",
         1,
         Pointer::at("C83695")},
        {"its lid, in its close-up",
         kCanvasScene,
         kCanvas,
         {},
         "C83695",
         box,
         "GH_OpenCanvasPaintBox",
         1,
         Pointer::at("021376")},
        {"the open box, the yellow tube still in it",
         kCanvasScene,
         with(tubes_taken, {{"trc_ho_yellow_paint_tube_taken", 0}}),
         {},
         nullptr,
         nullptr,
         "GH_TakeYellowPaintAndBrush",
         1,
         Pointer::at("1B23A9")},
        {"the open box, its drawer shut",
         kCanvasScene,
         tubes_taken,
         {},
         nullptr,
         nullptr,
         "GH_OpenCanvasPaintboxDrawerAndTakeBluePaint",
         1,
         Pointer::at("1B23A9")},
        {"its drawer, in its close-up",
         kCanvasScene,
         tubes_taken,
         {},
         "1B23A9",
         box,
         "GH_OpenCanvasPaintboxDrawerAndTakeBluePaint",
         1,
         Pointer::at("F88ED3")},
        {"the yellow tube first of the palette's three",
         kCanvasScene,
         palette,
         {"linseed_oil_jar", "blue_paint_tube", "yellow_paint_tube"},
         nullptr,
         nullptr,
         "GH_PlaceItemsInPaletteCombiner",
         1,
         Pointer::at("80C41A").from("yellow_paint_tube")},
        {"the jar, the last one held",
         kCanvasScene,
         palette,
         {"linseed_oil_jar"},
         nullptr,
         nullptr,
         "GH_PlaceItemsInPaletteCombiner",
         1,
         Pointer::at("80C41A").from("linseed_oil_jar")},
        {"the brush onto the full palette",
         kCanvasScene,
         with(palette, {{"prologue_tutorial_room_canvas_states", 5}}),
         {"brush"},
         nullptr,
         nullptr,
         "GH_UseBrushAndPlayBrushVideo",
         1,
         Pointer::at("80C41A").from("brush")},
        // None of the palette's items held: the search goes on, to the room's first
        // objective, and the canvas's way back points there though it binds none.
        {"no palette item held: the way back to the room",
         kCanvasScene,
         palette,
         {},
         nullptr,
         nullptr,
         "GH_LookThroughSpyglass",
         -1,
         Pointer::backArrow()},
    });
}

TEST_F(PrologueHints, TheTutorialRoomPointsAtEachPieceOfFurnitureAndItsCloseUp) {
    const States spyglass_done = with(kRoom, {{"tutorial_room_zoom_police_man", 100}});
    const States wardrobe_done = with(kRoomOpen, {{"tutorial_room_zoom_wardrobe", 100},
                                                  {"ho_bed_sheets_taken_2", 1},
                                                  {"ho_drawer_key_taken", 1}});
    const States drawer_done =
        with(wardrobe_done, {{"tutorial_room_zoom_drawer", 100}, {"ho_sashas_necklace_taken", 1}});
    const States box_done =
        with(drawer_done, {{"tutorial_room_zoom_paint_box", 100}, {"ho_chisel_taken", 1}});
    const States window_open =
        with(box_done, {{"tutorial_room_zoom_window", 2}, {"ho_bed_sheets_taken_1", 1}});
    auto wardrobe = [&](int step) {
        return with(kRoomOpen, {{"tutorial_room_zoom_wardrobe", step}});
    };
    auto drawer = [&](int step) {
        return with(wardrobe_done, {{"tutorial_room_zoom_drawer", step}});
    };
    auto box = [&](int step) {
        return with(drawer_done, {{"tutorial_room_zoom_paint_box", step}});
    };
    auto window = [&](int step) { return with(box_done, {{"tutorial_room_zoom_window", step}}); };
    auto escape = [&](int step) {
        return with(window_open, {{"tutorial_room_escape_sheet_states", step}});
    };
    const States climb = with(escape(100), {{"tutorial_room_minigame_solved", 0}});
    const char* kSpyglass = "zoompoliceman/zoom_police_man";
    const char* kWardrobe = "zoomwardrobe/zoom_wardrobe";
    const char* kDrawer = "zoomdrawer/zoom_drawer";
    const char* kBox = "zoompaintbox/zoom_paintbox";
    const char* kWindow = "zoomwindow/zoom_window";
    play({
        {"the spyglass",
         kRoomScene,
         kRoom,
         {},
         nullptr,
         nullptr,
         "GH_LookThroughSpyglass",
         1,
         Pointer::at("2554E5")},
        {"its lid, in its close-up",
         kRoomScene,
         kRoom,
         {},
         "2554E5",
         kSpyglass,
         "GH_LookThroughSpyglass",
         1,
         Pointer::at("6F8128")},
        {"the covered canvas",
         kRoomScene,
         spyglass_done,
         {},
         nullptr,
         nullptr,
         "GH_RemoveCanvasFromPainting",
         1,
         Pointer::at("25CDE5")},
        {"the letter",
         kRoomScene,
         with(spyglass_done, {{"tutorial_room_canvas_states", 1}}),
         {},
         nullptr,
         nullptr,
         "GH_TakeLetterFromTheElephantMan",
         1,
         Pointer::atObject("note_from_the_man")},
        {"the brass star, shown as a hidden object",
         kRoomScene,
         with(spyglass_done, {{"tutorial_room_canvas_states", 2}}),
         {},
         nullptr,
         nullptr,
         "GH_TakeBrassStar",
         0,
         Pointer::hiddenObject()},
        {"the locked wardrobe",
         kRoomScene,
         wardrobe(0),
         {"small_brass_star"},
         nullptr,
         nullptr,
         "GH_OpenWardrobeDoorAndTakeItems",
         1,
         Pointer::at("25E5A7")},
        {"the star into its lock",
         kRoomScene,
         wardrobe(0),
         {"small_brass_star"},
         "25E5A7",
         kWardrobe,
         "GH_OpenWardrobeDoorAndTakeItems",
         1,
         Pointer::at("1B2CC2").from("small_brass_star")},
        {"its door",
         kRoomScene,
         wardrobe(1),
         {},
         "25E5A7",
         kWardrobe,
         "GH_OpenWardrobeDoorAndTakeItems",
         1,
         Pointer::at("1B2CC2")},
        {"the open wardrobe's items",
         kRoomScene,
         wardrobe(2),
         {},
         nullptr,
         nullptr,
         "GH_OpenWardrobeDoorAndTakeItems",
         1,
         Pointer::at("25E5A7")},
        {"the lamp",
         kRoomScene,
         drawer(0),
         {},
         nullptr,
         nullptr,
         "GH_TurnOnDrawerLampOn",
         1,
         Pointer::at("C29B1B")},
        {"the locked drawer",
         kRoomScene,
         drawer(1),
         {"drawer_key"},
         nullptr,
         nullptr,
         "GH_UnlockDrawerAndTakeItems",
         1,
         Pointer::at("C29B1B")},
        {"the key into its lock",
         kRoomScene,
         drawer(1),
         {"drawer_key"},
         "C29B1B",
         kDrawer,
         "GH_UnlockDrawerAndTakeItems",
         1,
         Pointer::at("258CE5").from("drawer_key")},
        {"its front",
         kRoomScene,
         drawer(2),
         {},
         "C29B1B",
         kDrawer,
         "GH_UnlockDrawerAndTakeItems",
         1,
         Pointer::at("258CE5")},
        {"the open drawer's necklace",
         kRoomScene,
         drawer(3),
         {},
         nullptr,
         nullptr,
         "GH_UnlockDrawerAndTakeItems",
         1,
         Pointer::at("C29B1B")},
        {"the paint box",
         kRoomScene,
         box(0),
         {},
         nullptr,
         nullptr,
         "GH_OpenPaintBoxAndTakeChisel",
         1,
         Pointer::at("9E0CBA")},
        {"its lid",
         kRoomScene,
         box(0),
         {},
         "9E0CBA",
         kBox,
         "GH_OpenPaintBoxAndTakeChisel",
         1,
         Pointer::at("285881")},
        {"its drawer",
         kRoomScene,
         box(1),
         {},
         "9E0CBA",
         kBox,
         "GH_OpenPaintBoxAndTakeChisel",
         1,
         Pointer::at("201DD1")},
        {"the chisel in it",
         kRoomScene,
         box(2),
         {},
         nullptr,
         nullptr,
         "GH_OpenPaintBoxAndTakeChisel",
         1,
         Pointer::at("9E0CBA")},
        {"the stuck window",
         kRoomScene,
         window(0),
         {"chisel_1"},
         nullptr,
         nullptr,
         "GH_UseChiselAndOpenTheWindow",
         1,
         Pointer::at("1B7BC2")},
        {"the chisel on its sash",
         kRoomScene,
         window(0),
         {"chisel_1"},
         "1B7BC2",
         kWindow,
         "GH_UseChiselAndOpenTheWindow",
         1,
         Pointer::at("651BC2").from("chisel_1")},
        {"its sash, unstuck",
         kRoomScene,
         window(1),
         {},
         "1B7BC2",
         kWindow,
         "GH_UseChiselAndOpenTheWindow",
         1,
         Pointer::at("651BC2")},
        {"the paint box to close",
         kRoomScene,
         escape(1),
         {"bed_sheets"},
         nullptr,
         nullptr,
         "GH_CloseScenePaintBoxAndPlaceSheets",
         1,
         Pointer::at("9E0CBA")},
        // With the window's close-up open the sheets go over its balcony, whatever the step.
        {"the sheets over the balcony, the box still open",
         kRoomScene,
         escape(1),
         {"bed_sheets"},
         "1B7BC2",
         kWindow,
         "GH_CloseScenePaintBoxAndPlaceSheets",
         1,
         Pointer::at("651BC2").from("bed_sheets")},
        {"the sheets over the balcony, the box shut",
         kRoomScene,
         escape(2),
         {"bed_sheets"},
         "1B7BC2",
         kWindow,
         "GH_CloseScenePaintBoxAndPlaceSheets",
         1,
         Pointer::at("651BC2").from("bed_sheets")},
        {"the sheets onto the bed frame",
         kRoomScene,
         escape(2),
         {"bed_sheets"},
         nullptr,
         nullptr,
         "GH_CloseScenePaintBoxAndPlaceSheets",
         1,
         Pointer::at("B15ADA").from("bed_sheets")},
        {"the climb down",
         kRoomScene,
         climb,
         {},
         nullptr,
         nullptr,
         "GH_StartTutorialRoomMinigame",
         1,
         Pointer::at("1B7BC2")},
        {"the climb down, from the open window",
         kRoomScene,
         climb,
         {},
         "1B7BC2",
         kWindow,
         "GH_StartTutorialRoomMinigame",
         1,
         Pointer::at("651BC2")},
    });
}

TEST_F(PrologueHints, TheChairIsShownThenFliesAgainstTheDoor) {
    const States story = with(kRoom, {{"tutorial_room_zoom_police_man", 100},
                                      {"tutorial_room_canvas_states", 100},
                                      {"ho_small_brass_star_taken", 1}});
    const Case c{"the chair",
                 kRoomScene,
                 story,
                 {},
                 nullptr,
                 nullptr,
                 "GH_PlaceChairOnDoor",
                 1,
                 Pointer::atObject("door")};
    std::unique_ptr<Running> run = start(c);
    ASSERT_FALSE(p().scenes.isLocked());
    EXPECT_EQ(answeringTest(), c.test);
    const platform::Object* box = p().tree.find("prologue.chair_draggable_container");
    ASSERT_NE(box, nullptr);
    ui::hopaUI::onHint();
    EXPECT_EQ(run->answer, 1) << "at once";
    advance(0.1);
    const platform::ObjectRef to_chair = hint::state().trail_emitter;
    ASSERT_TRUE(to_chair);
    EXPECT_FALSE(ui::hopaUI::isHintCharged());
    advance(1.05);
    const platform::ObjectRef to_door = hint::state().trail_emitter;
    ASSERT_TRUE(to_door);
    ASSERT_NE(to_door.get(), to_chair.get()) << "a second trail, 1.1 s after the press";
    const Point chair = inRoot(*box, {box->w() / 2, box->h() / 2});
    EXPECT_NEAR(to_door->x(), chair.x - 16, 4) << "it sets out from the chair";
    EXPECT_NEAR(to_door->y(), chair.y - 16, 4);
    advance(2);
    ASSERT_TRUE(to_chair);
    EXPECT_NEAR(to_chair->x(), chair.x, 1) << "the first lands on the chair";
    EXPECT_NEAR(to_chair->y(), chair.y, 1);
    expectPointer(*run, c);
}

TEST_F(PrologueHints, TheStreetPointsAtItsObjectivesOrTheWayToTheViewTheyLieIn) {
    const States street_done = with(kStreetEnd, {{"street_end_scene_states", 0}});
    auto at = [&](States story, int pan) {
        States states = with(street_done, story);
        states["street_pan_scene"] = pan;
        return states;
    };
    const States cat{{"prologue_street_states", 1},
                     {"s_ho_tuna_fish_can_taken", 0},
                     {"prologue_garbage_can_states", 0}};
    const States pebble{
        {"prologue_street_states", 2}, {"s_ho_pebble_taken", 0}, {"prologue_tree_plot_states", 0}};
    const States cloth{{"s_ho_old_cloth_taken", 0}, {"prologue_garbage_can_states", 1}};
    const char* kGarbage = "zoomgarbagecan/zoom_garbage_can";
    const char* kSecond = "zoomsecondpolicecar/zoom_second_police_car";
    const char* kInside = "zoompolicecarinside/zoom_police_car_inside";
    const int top = 1, bottom = 0;
    play({
        {"the cat, from the upper view",
         kStreetScene,
         at(cat, top),
         {},
         nullptr,
         nullptr,
         "GH_TakeTunaAndFeedTheCat",
         1,
         Pointer::at("0FF4E5")},
        {"the garbage can",
         kStreetScene,
         at(cat, bottom),
         {},
         nullptr,
         nullptr,
         "GH_TakeTunaAndFeedTheCat",
         1,
         Pointer::at("7529A8")},
        {"its trash, in its close-up",
         kStreetScene,
         at(cat, bottom),
         {},
         "7529A8",
         kGarbage,
         "GH_TakeTunaAndFeedTheCat",
         1,
         Pointer::at("EC3B0B")},
        {"the tuna under the trash",
         kStreetScene,
         at(with(cat, {{"prologue_garbage_can_states", 1}}), bottom),
         {},
         nullptr,
         nullptr,
         "GH_TakeTunaAndFeedTheCat",
         1,
         Pointer::at("7529A8")},
        {"the tuna to the cat",
         kStreetScene,
         at(with(cat, {{"prologue_garbage_can_states", 2}, {"s_ho_tuna_fish_can_taken", 1}}),
            bottom),
         {"tuna_fish_can"},
         nullptr,
         nullptr,
         "GH_TakeTunaAndFeedTheCat",
         1,
         Pointer::at("46C854").from("tuna_fish_can")},
        {"the pebble, from the upper view",
         kStreetScene,
         at(pebble, top),
         {},
         nullptr,
         nullptr,
         "GH_TakePebble",
         1,
         Pointer::at("0FF4E5")},
        {"the pebble's tree plot",
         kStreetScene,
         at(pebble, bottom),
         {},
         nullptr,
         nullptr,
         "GH_TakePebble",
         1,
         Pointer::at("1F069C")},
        {"the policeman, from the lower view",
         kStreetScene,
         at({{"prologue_street_states", 2}}, bottom),
         {"pebble"},
         nullptr,
         nullptr,
         "GH_DistractPoliceOfficer",
         1,
         Pointer::at("827F00")},
        {"the pebble at the car",
         kStreetScene,
         at({{"prologue_street_states", 2}}, top),
         {"pebble"},
         nullptr,
         nullptr,
         "GH_DistractPoliceOfficer",
         1,
         Pointer::at("C25252").from("pebble")},
        {"the cloth, from the upper view",
         kStreetScene,
         at(cloth, top),
         {},
         nullptr,
         nullptr,
         "GH_RemoveTrashAndTakeOldCloth",
         1,
         Pointer::at("0FF4E5")},
        {"the can's second layer",
         kStreetScene,
         at(cloth, bottom),
         {},
         "7529A8",
         kGarbage,
         "GH_RemoveTrashAndTakeOldCloth",
         1,
         Pointer::at("EC3B0B")},
        {"the cloth in the emptied can",
         kStreetScene,
         at(with(cloth, {{"prologue_garbage_can_states", 2}}), bottom),
         {},
         nullptr,
         nullptr,
         "GH_RemoveTrashAndTakeOldCloth",
         1,
         Pointer::at("7529A8")},
        {"the second car",
         kStreetScene,
         at({{"prologue_second_police_car_states", 0}}, top),
         {"old_cloth"},
         nullptr,
         nullptr,
         "GH_ClogTheExhaust",
         1,
         Pointer::at("C25252")},
        {"the cloth into its exhaust",
         kStreetScene,
         at({{"prologue_second_police_car_states", 0}}, top),
         {"old_cloth"},
         "C25252",
         kSecond,
         "GH_ClogTheExhaust",
         1,
         Pointer::at("EC1B1B").from("old_cloth")},
        {"the second car, from the lower view",
         kStreetScene,
         at({{"prologue_second_police_car_states", 0}}, bottom),
         {"old_cloth"},
         nullptr,
         nullptr,
         "GH_ClogTheExhaust",
         1,
         Pointer::at("827F00")},
        {"the first car",
         kStreetScene,
         at({{"prologue_police_car_inside_states", 0}}, top),
         {},
         nullptr,
         nullptr,
         "GH_StartTheCar",
         1,
         Pointer::at("EE267D")},
        {"its key, in its close-up",
         kStreetScene,
         at({{"prologue_police_car_inside_states", 0}}, top),
         {},
         "EE267D",
         kInside,
         "GH_StartTheCar",
         1,
         Pointer::at("ECB0B1")},
        {"the first car, from the lower view",
         kStreetScene,
         at({{"prologue_police_car_inside_states", 0}}, bottom),
         {},
         nullptr,
         nullptr,
         "GH_StartTheCar",
         1,
         Pointer::at("827F00")},
        // An objective of another scene with no way there answers 0, and that ends the
        // search although the street's own objective would answer.
        {"a paint box left shut on the canvas",
         kStreetScene,
         at(with(cat, {{"prologue_paint_box_states", 0}}), bottom),
         {},
         nullptr,
         nullptr,
         "GH_OpenCanvasPaintBox",
         0,
         Pointer::nothing()},
    });
}

TEST_F(PrologueHints, TheStreetEndPointsAtItsCloseUpsAndWalksToTheHomelessMan) {
    auto at = [&](const States& story) { return with(kStreetEnd, story); };
    auto phone = [&](int step) { return at({{"street_end_zoom_phone_states", step}}); };
    auto bakery = [&](int step) { return at({{"street_end_zoom_bakery_states", step}}); };
    auto homeless = [&](int step) { return at({{"street_end_homeless_guy_states", step}}); };
    auto car = [&](int step) { return at({{"street_end_zoom_car_states", step}}); };
    const char* kPhone = "zoomphone/zoom_phone";
    const char* kBakery = "zoombakerydoor/zoom_bakery_door";
    const char* kCar = "zoomcarinside/zoom_car_inside";
    const Pointer to_the_man = Pointer::arrowAt("E57817", "ne");
    play({
        {"the phone booth's door",
         kStreetEndScene,
         phone(0),
         {},
         nullptr,
         nullptr,
         "GH_OpenAndCheckThePhoneBooth",
         1,
         Pointer::at("17E5BB")},
        {"the open booth",
         kStreetEndScene,
         phone(1),
         {},
         nullptr,
         nullptr,
         "GH_OpenAndCheckThePhoneBooth",
         1,
         Pointer::at("17E5BB")},
        {"its phonebook's place, in its close-up",
         kStreetEndScene,
         phone(1),
         {},
         "17E5BB",
         kPhone,
         "GH_OpenAndCheckThePhoneBooth",
         1,
         Pointer::at("BA0C57")},
        {"the bell",
         kStreetEndScene,
         at({{"ho_bell_taken", 0}}),
         {},
         nullptr,
         nullptr,
         "GH_TakeTheBell",
         1,
         Pointer::at("17E5BB")},
        {"the homeless man, from the street end",
         kStreetEndScene,
         homeless(0),
         {},
         nullptr,
         nullptr,
         "GH_TalkToHomelessManForBread",
         -1,
         to_the_man},
        {"the homeless man",
         kHomelessScene,
         homeless(0),
         {},
         nullptr,
         nullptr,
         "GH_TalkToHomelessManForBread",
         1,
         Pointer::at("9E0CBA")},
        {"the bakery door",
         kStreetEndScene,
         bakery(0),
         {"bell"},
         nullptr,
         nullptr,
         "GH_PlaceAndUseBellToTalkToBaker",
         1,
         Pointer::at("2617E5")},
        {"the bell onto its hook",
         kStreetEndScene,
         bakery(0),
         {"bell"},
         "2617E5",
         kBakery,
         "GH_PlaceAndUseBellToTalkToBaker",
         1,
         Pointer::at("370CBA").from("bell")},
        {"the bell to ring",
         kStreetEndScene,
         bakery(1),
         {},
         "2617E5",
         kBakery,
         "GH_PlaceAndUseBellToTalkToBaker",
         1,
         Pointer::at("370CBA")},
        {"the bell again for the bread",
         kStreetEndScene,
         bakery(4),
         {},
         "2617E5",
         kBakery,
         "GH_GiveSashasNecklaceToBaker",
         1,
         Pointer::at("370CBA")},
        {"the necklace to the baker",
         kStreetEndScene,
         bakery(8),
         {"sashas_necklace"},
         "2617E5",
         kBakery,
         "GH_GiveSashasNecklaceToBaker",
         1,
         Pointer::at("8A0CBA").from("sashas_necklace")},
        {"the baker's door, for the necklace",
         kStreetEndScene,
         bakery(8),
         {"sashas_necklace"},
         nullptr,
         nullptr,
         "GH_GiveSashasNecklaceToBaker",
         1,
         Pointer::at("2617E5")},
        {"the bread, from the street end",
         kStreetEndScene,
         homeless(1),
         {"bread"},
         nullptr,
         nullptr,
         "GH_GiveBreadToHomelessGuy",
         -1,
         to_the_man},
        {"the bread to the man",
         kHomelessScene,
         homeless(1),
         {"bread"},
         nullptr,
         nullptr,
         "GH_GiveBreadToHomelessGuy",
         1,
         Pointer::at("9E0CBA").from("bread")},
        {"the knife, from the street end",
         kStreetEndScene,
         at({{"ho_pocket_knife_taken", 0}}),
         {},
         nullptr,
         nullptr,
         "GH_GetKnifeAndOpenCompartmentFromCarInside",
         -1,
         to_the_man},
        {"the knife itself, by the man",
         kHomelessScene,
         at({{"ho_pocket_knife_taken", 0}}),
         {},
         nullptr,
         nullptr,
         "GH_GetKnifeAndOpenCompartmentFromCarInside",
         0,
         Pointer::hiddenObject()},
        {"the parked car",
         kStreetEndScene,
         car(0),
         {"pocket_knife"},
         nullptr,
         nullptr,
         "GH_GetKnifeAndOpenCompartmentFromCarInside",
         1,
         Pointer::at("AC17E5")},
        {"the knife on its compartment",
         kStreetEndScene,
         car(0),
         {"pocket_knife"},
         "AC17E5",
         kCar,
         "GH_GetKnifeAndOpenCompartmentFromCarInside",
         1,
         Pointer::at("0C9ABA").from("pocket_knife")},
        {"the compartment to open",
         kStreetEndScene,
         car(1),
         {},
         "AC17E5",
         kCar,
         "GH_GetKnifeAndOpenCompartmentFromCarInside",
         1,
         Pointer::at("0C9ABA")},
        {"the compartment's items",
         kStreetEndScene,
         at({{"ho_small_key_taken", 0}}),
         {},
         nullptr,
         nullptr,
         "GH_TakeCarInsideItems",
         1,
         Pointer::at("AC17E5")},
        {"the bell for the milk",
         kStreetEndScene,
         bakery(10),
         {},
         "2617E5",
         kBakery,
         "GH_TalkToBakerAndGiveHimGloves",
         1,
         Pointer::at("370CBA")},
        {"the baker to talk to",
         kStreetEndScene,
         bakery(12),
         {},
         "2617E5",
         kBakery,
         "GH_TalkToBakerAndGiveHimGloves",
         1,
         Pointer::at("8A0CBA")},
        {"the gloves to the baker",
         kStreetEndScene,
         bakery(13),
         {"fine_leather_gloves"},
         "2617E5",
         kBakery,
         "GH_TalkToBakerAndGiveHimGloves",
         1,
         Pointer::at("8A0CBA").from("fine_leather_gloves")},
        {"the milk, from the street end",
         kStreetEndScene,
         homeless(2),
         {"milk"},
         nullptr,
         nullptr,
         "GH_GiveMilkToHomelessMan",
         -1,
         to_the_man},
        {"the milk to the man",
         kHomelessScene,
         homeless(2),
         {"milk"},
         nullptr,
         nullptr,
         "GH_GiveMilkToHomelessMan",
         1,
         Pointer::at("9E0CBA").from("milk")},
        {"the booth, for the phonebook",
         kStreetEndScene,
         phone(2),
         {"phonebook"},
         nullptr,
         nullptr,
         "GH_PlacePhonebookInPhonebooth",
         1,
         Pointer::at("17E5BB")},
        {"the phonebook into the booth",
         kStreetEndScene,
         phone(2),
         {"phonebook"},
         "17E5BB",
         kPhone,
         "GH_PlacePhonebookInPhonebooth",
         1,
         Pointer::at("BA0C57").from("phonebook")},
        {"the phonebook's pages",
         kStreetEndScene,
         phone(3),
         {},
         "17E5BB",
         kPhone,
         "GH_OpenPhonebookAndLookForNumber",
         1,
         Pointer::at("5001C2")},
        {"the wallet",
         kStreetEndScene,
         phone(5),
         {},
         "17E5BB",
         kPhone,
         "GH_ClickOnWalletToGetCoin",
         1,
         Pointer::at("062FA9")},
        {"the coin into the phone",
         kStreetEndScene,
         phone(7),
         {"coin"},
         "17E5BB",
         kPhone,
         "GH_PlaceCoinToCallPiere",
         1,
         Pointer::at("BA0C57").from("coin")},
        {"the inspector's car",
         kStreetEndScene,
         at({{"street_end_zoom_phone_states", 100}, {"street_end_scene_states", 3}}),
         {},
         nullptr,
         nullptr,
         "GH_EnterTheCarWithTarnwick",
         1,
         Pointer::at("E51737")},
    });
}

TEST_F(PrologueHints, AWalkToTheHomelessManLeavesTheChargeForThePressThere) {
    const Case c{"the bread",
                 kStreetEndScene,
                 with(kStreetEnd, {{"street_end_homeless_guy_states", 1}}),
                 {"bread"}};
    std::unique_ptr<Running> run = start(c);
    ui::hopaUI::onHint();
    ASSERT_EQ(run->answer, -1);
    p().runHotspot("E57817");
    advance(2);
    ASSERT_EQ(p().scenes.currentName(), kHomelessScene);
    EXPECT_TRUE(ui::hopaUI::isHintCharged()) << "arriving shows nothing and costs nothing";
    EXPECT_EQ(p().tree.find("ui.hint_trail"), nullptr);
    advance(1);  // past the press's guard against a second one at once
    ui::hopaUI::onHint();
    advance(3);
    EXPECT_EQ(run->answer, 1);
    EXPECT_FALSE(ui::hopaUI::isHintCharged());
    expectTrailAt(colourCentre(p().tree.root(), "9E0CBA"), "the homeless man");
}

TEST_F(PrologueHints, TheMapQueryNamesTheObjectivesScene) {
    struct Query {
        const char* what;
        const char* scene;
        States states;
        std::string answer;
    };
    for (const Query& q : {
             Query{"the canvas's paint box, from the street", kStreetScene,
                   with(kStreet, {{"prologue_paint_box_states", 0}}), "TutorialRoomCanvas"},
             Query{"the spyglass, from the canvas", kCanvasScene,
                   with(kRoom, {{"prologue_tutorial_room_canvas_states", 2}}), "TutorialRoom"},
             Query{"the homeless man, from the street end", kStreetEndScene,
                   with(kStreetEnd, {{"street_end_homeless_guy_states", 0}}),
                   "StreetEndHomelessGuy"},
             Query{"the phone booth, on the street end", kStreetEndScene,
                   with(kStreetEnd, {{"street_end_zoom_phone_states", 0}}), "StreetEnd"},
         }) {
        SCOPED_TRACE(q.what);
        std::unique_ptr<Running> run = start({q.what, q.scene, q.states});
        EXPECT_EQ(hint::getGuidedHintDestination(), std::optional<hint::GuidedAnswer>(q.answer));
        advance(3);
        EXPECT_EQ(p().tree.find("ui.hint_trail"), nullptr) << "a query shows nothing";
        EXPECT_FALSE(hint::state().guided_arrow);
    }
}

}  // namespace
