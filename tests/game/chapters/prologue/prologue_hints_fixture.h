#pragma once
// A running game on the game's own data for the prologue's hint tests: the story stood at
// a step (as the scenes leave it), a scene built with a close-up open where a case needs
// it, the hint button pressed with its charge full, and what the press showed: which
// objective answered, the guided answer, where the sparkles landed or the walk arrow
// stands.
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "game/chapters/chapters.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/gameplay/hint_content.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/hopa_ui.h"
#include "game/minigames/minigames.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "platform/action_map.h"
#include "platform/animator.h"
#include "support/sim_clock.h"
#include "support/temp_dir.h"

namespace prologue_hints {

using platform::Point;
using States = std::map<std::string, double>;
using testing_support::advance;

inline States with(States states, const States& more) {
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

    Case holding(std::vector<const char*> held) const {
        Case c = *this;
        c.items = std::move(held);
        return c;
    }
    Case inZoom(const char* opener, const char* image) const {
        Case c = *this;
        c.zoom_opener = opener;
        c.zoom = image;
        return c;
    }
    Case answers(const char* objective, int code, Pointer to) const {
        Case c = *this;
        c.test = objective;
        c.answer = code;
        c.pointer = std::move(to);
        return c;
    }
};

// The story at a step on a scene; the builders above add the rest.
inline Case when(const char* what, const char* scene, States states) {
    return {what, scene, std::move(states)};
}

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

inline constexpr const char* kCanvasScene = "prologue.TutorialRoomCanvas";
inline constexpr const char* kRoomScene = "prologue.TutorialRoom";
inline constexpr const char* kStreetScene = "prologue.Street";
inline constexpr const char* kStreetEndScene = "prologue.StreetEnd";
inline constexpr const char* kHomelessScene = "prologue.StreetEndHomelessGuy";

}  // namespace prologue_hints
