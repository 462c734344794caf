// The abandoned mansion's close-ups on the game's data: their layers and hotspots at each
// step, each -1 step played again at the next opening after a restart (the door mechanism and
// the plate opened by the mansion itself), the way into a clock's puzzle and back, the plate's
// symbols in any order, the two pairs of flags repaired when left half written, the bluebird
// held from the frame of the shot, and the screwdriver leaving after its second screw.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <string>
#include <utility>
#include <vector>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/frontend/message_box.h"
#include "game/runtime/say.h"
#include "game/runtime/ui_predicates.h"
#include "game/runtime/zoom_scene.h"

namespace {

using Story = std::vector<std::pair<const char*, double>>;

constexpr const char* kMansion = "chapter3.AbandonedMansion";
constexpr const char* kBelowGates = "zoombelowgates/zoom_below_gates";
constexpr const char* kDoorMechanism = "zoomdoormechanism/zoom_door_mechanism";
constexpr const char* kElephant = "zoomelephantstatue/zoom_elephant_statue";
constexpr const char* kLeftClock = "zoomleftclock/zoom_left_clock";
constexpr const char* kRightClock = "zoomrightclock/zoom_right_clock";
constexpr const char* kMailbox = "zoommailbox/zoom_mailbox";
constexpr const char* kPlate = "zoomplate/zoom_plate";
constexpr const char* kTree = "zoomtree/zoom_tree";

class AbandonedMansionZoomsTest : public testing_support::Chapter3SceneTest {
protected:
    AbandonedMansionZoomsTest() {
        // The rate-me box is not this test's: the mailbox's colour opens its close-up.
        platform().settings.set("app_rated", 1);
    }
    void setAll(const Story& story) {
        for (const auto& [name, value] : story) set(name, value);
    }
    // The mansion entered with the close-up of that picture open at once.
    void openWithZoom(const std::string& image) {
        zoom_scene::setActiveZoomScene(image);
        open(kMansion);
        ASSERT_TRUE(zoom_scene::isZoomActive()) << image;
    }
    // The close-up's object of that name; null when there is none.
    platform::Object* inZoom(const std::string& name) {
        platform::Object* under = zoom_scene::state().zoomContainer.get();
        return under ? getChildObjectByNameRecursive(under, name) : nullptr;
    }
    bool holds(const std::string& item) { return platform().inventory.has(item); }
    void give(const std::string& item) {
        if (!holds(item)) platform().inventory.add(item);
    }
    // Leaves the mansion for the sewer (a stand-in), the close-up forgotten.
    void leave() {
        ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 3));
        zoom_scene::clearActiveZoomScene();
        enter("chapter3.AlleywaySewer");
    }
    void clickWith(const std::string& item, const std::string& color) {
        platform().inventory.select(item);
        ASSERT_TRUE(click(color)) << color;
    }
};

// What each close-up shows and what its hotspot does at each of its steps: a comment
// without an item, a step flag written -1 with the right one, or nothing.
TEST_F(AbandonedMansionZoomsTest, EachCloseUpShowsAndBindsWhatItsStepAsks) {
    struct Case {
        const char* what;
        const char* zoom;
        Story story;
        const char* color;
        const char* says;  // the comment without an item, "" none
        const char* item;  // the item that writes the flag -1, "" none
        const char* flag;
        std::vector<const char*> shown, hidden;
        bool inert = false;   // the hotspot takes no click at this step
        bool closes = false;  // the close-up's last step: it closes by itself
    };
    const std::vector<Case> cases = {
        {"below the gates",
         kBelowGates,
         {},
         "8AAC82",
         "NOITEM_MANSION_NEED_BROKEN_BRANCH",
         "broken_branch",
         "zbg_screwdriver_pulled_closer",
         {"screwdriver_far"},
         {"ho_screwdriver"}},
        {"below the gates, pulled closer",
         kBelowGates,
         {{"zbg_screwdriver_pulled_closer", 1}},
         "8AAC82",
         "",
         "",
         "",
         {"ho_screwdriver"},
         {"screwdriver_far"},
         true},
        {"the mechanism, both halves shut",
         kDoorMechanism,
         {{"zbg_ho_screwdriver_taken", 1}},
         "B790FF",
         "COMMENT_MANSION_GATES_MECHANISM_LOCKED",
         "",
         "",
         {"door_left_closed", "door_right_closed"},
         {"door_left_opened", "door_right_opened"}},
        {"the mechanism, the left half open",
         kDoorMechanism,
         {{"zbg_ho_screwdriver_taken", 1}, {"abandoned_mansion_minigame_01_solved", 1}},
         "B790FF",
         "COMMENT_MANSION_GATES_MECHANISM_LOCKED",
         "",
         "",
         {"door_left_opened", "door_right_closed"},
         {"door_left_closed", "door_right_opened"}},
        {"the mechanism, both open",
         kDoorMechanism,
         {{"zbg_ho_screwdriver_taken", 1},
          {"abandoned_mansion_minigame_01_solved", 1},
          {"abandoned_mansion_minigame_02_solved", 1}},
         "B790FF",
         "NOITEM_MANSION_NEED_GATES_KEY",
         "gates_lock_element",
         "mansion_zdm_gates_unlocked",
         {"door_left_opened", "door_right_opened"},
         {"door_left_closed", "door_right_closed"}},
        {"the elephant",
         kElephant,
         {},
         "915333",
         "NOITEM_MANSION_NEED_TUSK",
         "tusk",
         "mansion_elephant_tusk_placed",
         {},
         {"tusk"}},
        {"the left clock's screw",
         kLeftClock,
         {},
         "E9B3ED",
         "NOITEM_MANSION_NEED_SCREWDRIVER",
         "screwdriver_2",
         "zlc_removed_screw",
         {"clock_lid_closed_screw"},
         {"clock_lid_closed", "clock_lid_opened", "ho_swan_symbol"}},
        {"the left clock's lid",
         kLeftClock,
         {{"zlc_removed_screw", 1}},
         "E9B3ED",
         "",
         "",
         "",
         {"clock_lid_closed"},
         {"clock_lid_closed_screw", "clock_lid_opened", "ho_swan_symbol"}},
        {"the left clock open, the swan there",
         kLeftClock,
         {{"zlc_removed_screw", 1}, {"zlc_opened_hatch", 1}},
         "E9B3ED",
         "",
         "",
         "",
         {"clock_lid_opened", "ho_swan_symbol"},
         {"clock_lid_closed", "clock_lid_closed_screw"},
         true},
        {"the right clock's screw",
         kRightClock,
         {},
         "48004D",
         "NOITEM_MANSION_NEED_SCREWDRIVER",
         "screwdriver_2",
         "zrc_removed_screw",
         {"clock_lid_closed_screw"},
         {"clock_lid_closed", "clock_lid_opened"}},
        {"the mailbox",
         kMailbox,
         {},
         "531657",
         "",
         "",
         "",
         {"flag_up", "door_closed"},
         {"flag_down", "door_opened", "ho_tusk"}},
        {"the mailbox open",
         kMailbox,
         {{"mansion_mailbox_opened", 1}},
         "531657",
         "",
         "",
         "",
         {"flag_down", "door_opened", "ho_tusk"},
         {"flag_up", "door_closed"},
         true},
        {"the plate on",
         kPlate,
         {},
         "042559",
         "COMMENT_MANSION_PLATE_CLOSED",
         "",
         "",
         {"plate", "hatch_01"},
         {}},
        {"the plate off",
         kPlate,
         {{"mansion_secret_compartment_opened", 1}},
         "042559",
         "NOITEM_MANSION_NEED_SYMBOLS",
         "owl_symbol",
         "mansion_plate_hatch03_owl_placed",
         {"hatch_01", "hatch_02", "hatch_03"},
         {"plate", "hatch_01_swan"}},
        {"the tree",
         kTree,
         {},
         "144E06",
         "NOITEM_MANSION_NEED_ANTIQUE_GUN",
         "antique_gun",
         "zt_symbol_shot_down",
         {"rope", "bluebird_symbol"},
         {}},
        {"the elephant, its tusk in",
         kElephant,
         {{"mansion_elephant_tusk_placed", 1}, {"mansion_secret_compartment_opened", 1}},
         "915333",
         "",
         "",
         "",
         {"tusk"},
         {},
         true,
         true},
        {"the mechanism, the key turned",
         kDoorMechanism,
         {{"zbg_ho_screwdriver_taken", 1},
          {"abandoned_mansion_minigame_01_solved", 1},
          {"abandoned_mansion_minigame_02_solved", 1},
          {"mansion_zdm_gates_unlocked", 1},
          {"abandoned_mansion_gates_opened", 1}},
         "B790FF",
         "",
         "",
         "",
         {"mechanism_center"},
         {"mechanism_cogs_start"},
         true,
         true},
        {"the right clock open",
         kRightClock,
         {{"zrc_removed_screw", 1}, {"zrc_opened_hatch", 1}},
         "48004D",
         "",
         "",
         "",
         {"clock_lid_opened"},
         {"clock_lid_closed", "clock_lid_closed_screw"}},
        {"the plate, all three placed",
         kPlate,
         {{"mansion_secret_compartment_opened", 1},
          {"mansion_plate_hatch01_swan_placed", 1},
          {"mansion_plate_hatch02_bluebird_placed", 1},
          {"mansion_plate_hatch03_owl_placed", 1}},
         "042559",
         "",
         "",
         "",
         {"ho_gates_key", "ho_triangle_shape", "ho_figurine"},
         {"plate", "hatch_01", "hatch_02", "hatch_03", "hatch_03_owl"},
         true},
        {"the tree, the symbol shot",
         kTree,
         {{"zt_symbol_shot_down", 1}},
         "144E06",
         "",
         "",
         "",
         {},
         {"bluebird_symbol"},
         true,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setAll(c.story);
        zoom_scene::setActiveZoomScene(c.zoom);
        if (c.closes)
            enter(kMansion);  // seen in the build that closes it
        else
            open(kMansion);
        ASSERT_TRUE(zoom_scene::isZoomActive());
        for (const char* name : c.shown) {
            ASSERT_NE(inZoom(name), nullptr) << name;
            EXPECT_EQ(inZoom(name)->alpha(), 255) << name;
        }
        for (const char* name : c.hidden)
            if (platform::Object* o = inZoom(name)) {
                EXPECT_EQ(o->alpha(), 0) << name;
            }
        if (*c.says) {
            ui::dismissSay(1000);
            ASSERT_TRUE(click(c.color));
            EXPECT_EQ(ui::lastSaid(), std::string("chapter3.") + c.says);
        }
        if (*c.item) {
            give(c.item);
            clickWith(c.item, c.color);
            EXPECT_NE(var(c.flag), 0) << "the step begun";
            EXPECT_TRUE(platform().scenes.isLocked());
            platform().inventory.remove(c.item);
        }
        if (c.inert) {
            EXPECT_FALSE(bound(c.color)) << "inert at this step";
        }
        leave();
        for (const auto& [name, value] : c.story) set(name, 0);
        set("zbg_screwdriver_pulled_closer", 0);
        set("mansion_zdm_gates_unlocked", 0);
        set("mansion_elephant_tusk_placed", 0);
        set("zlc_removed_screw", 0);
        set("zrc_removed_screw", 0);
        set("mansion_plate_hatch03_owl_placed", 0);
        set("zt_symbol_shot_down", 0);
    }
}

// A game closed between a click and its step's end comes back with the flag at -1: the
// mansion does not open that close-up by itself, and its next opening plays the step to 1.
TEST_F(AbandonedMansionZoomsTest, EachStepLeftAtMinusOneIsPlayedAtTheCloseUpsNextOpening) {
    struct Case {
        const char* what;
        const char* color;  // the mansion's colour that opens the close-up
        const char* zoom;
        Story story;
        const char* item;  // held from before the click, spent by the step ("" none)
        const char* flag;
    };
    const std::vector<Case> cases = {
        {"the branch",
         "7C9990",
         kBelowGates,
         {{"zbg_screwdriver_pulled_closer", -1}},
         "broken_branch",
         "zbg_screwdriver_pulled_closer"},
        {"the left screw",
         "78AFE2",
         kLeftClock,
         {{"zlc_removed_screw", -1}},
         "",
         "zlc_removed_screw"},
        {"the right lid",
         "044A8B",
         kRightClock,
         {{"zrc_removed_screw", 1}, {"zrc_opened_hatch", -1}},
         "",
         "zrc_opened_hatch"},
        {"the mailbox",
         "01683A",
         kMailbox,
         {{"mansion_mailbox_opened", -1}},
         "",
         "mansion_mailbox_opened"},
        {"the swan's hatch",
         "76048B",
         kPlate,
         {{"mansion_secret_compartment_opened", 1}, {"mansion_plate_hatch01_swan_placed", -1}},
         "swan_symbol",
         "mansion_plate_hatch01_swan_placed"},
        {"the gates key",
         "7C9990",
         kDoorMechanism,
         {{"zbg_ho_screwdriver_taken", 1},
          {"abandoned_mansion_minigame_01_solved", 1},
          {"abandoned_mansion_minigame_02_solved", 1},
          {"mansion_zdm_gates_unlocked", -1}},
         "gates_lock_element",
         "abandoned_mansion_gates_opened"},
        {"the shot",
         "CD5415",
         kTree,
         {{"zt_symbol_shot_down", -1}},
         "antique_gun",
         "zt_symbol_shot_down"},
        {"the tusk, with the plate's fall after it",
         "553D5A",
         kElephant,
         {{"mansion_elephant_tusk_placed", -1}},
         "tusk",
         "mansion_secret_compartment_opened"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        setAll(c.story);
        if (*c.item) give(c.item);
        open(kMansion);
        frames(120);
        EXPECT_FALSE(zoom_scene::isZoomActive()) << "not opened by the mansion";
        ASSERT_TRUE(click(c.color));
        ASSERT_TRUE(until([&] { return var(c.flag) == 1; }, 15));
        ASSERT_TRUE(until([&] { return free(); }, 10));
        if (*c.item) {
            EXPECT_FALSE(holds(c.item));
        }
        EXPECT_EQ(platform().scenes.currentName(), kMansion);
        if (ui::isMessageBoxActive()) ui::cancelActiveMessageBox();
        leave();
        setAll({{c.flag, 0}});
        for (const auto& [name, value] : c.story) set(name, 0);
        set("abandoned_mansion_gates_opened", 0);
        set("items", "");
    }
}

// A solved clock's return opens the door mechanism by itself 1.6 s in, the scene held till
// then, and its half of the door opens; the tusk's step drops the plate and opens the plate's
// close-up by itself, whose fall gives the scene back.
TEST_F(AbandonedMansionZoomsTest,
       TheMansionOpensTheDoorMechanismAfterAClockAndThePlateAfterTheTusk) {
    set("zbg_ho_screwdriver_taken", 1);
    set("abandoned_mansion_minigame_02_solved", -1);
    enter(kMansion);
    frames(90);
    EXPECT_TRUE(platform().scenes.isLocked()) << "held until the close-up opens";
    EXPECT_FALSE(zoom_scene::isZoomActive());
    ASSERT_TRUE(until([&] { return zoom_scene::activeZoomScene() == kDoorMechanism; }, 1));
    ASSERT_TRUE(until([&] { return var("abandoned_mansion_minigame_02_solved") == 1; }, 2));
    ASSERT_TRUE(until([&] { return free() && !zoom_scene::isZoomActive(); }, 10));
    leave();

    give("tusk");
    openWithZoom(kElephant);
    clickWith("tusk", "915333");
    ASSERT_TRUE(until([&] { return var("mansion_secret_compartment_opened") == -1; }, 10));
    EXPECT_EQ(var("mansion_elephant_tusk_placed"), 1);
    EXPECT_FALSE(holds("tusk"));
    EXPECT_TRUE(platform().scenes.isLocked());
    ASSERT_TRUE(until([&] { return zoom_scene::activeZoomScene() == kPlate; }, 5));
    ASSERT_TRUE(until([&] { return var("mansion_secret_compartment_opened") == 1; }, 5));
    ASSERT_TRUE(until([&] { return free(); }, 15));
    EXPECT_EQ(inZoom("plate")->alpha(), 0);
}

// The clock's puzzle is offered from its close-up once its lid is open (the left one once
// the swan is taken); the last opened sets the clock played, and the walk into it forgets the
// close-up, so that the mansion is seen with none open when the puzzle is left.
TEST_F(AbandonedMansionZoomsTest, AClocksPuzzleIsTheLastOpenedAndBackFromItNoCloseUpIsOpen) {
    setAll({{"zlc_removed_screw", 1},
            {"zlc_opened_hatch", 1},
            {"zrc_removed_screw", 1},
            {"zrc_opened_hatch", 1}});
    auto active = [&] {
        return platform()
            .scenes.chapterNamespace("chapter3")
            .get("abandoned_mansion_active_minigame");
    };
    openWithZoom(kLeftClock);
    EXPECT_FALSE(bound("E9B3ED")) << "the swan first";
    leave();
    set("zlc_ho_swan_symbol_taken", 1);
    openWithZoom(kLeftClock);
    EXPECT_EQ(active(), platform::Value(1));
    leave();
    openWithZoom(kRightClock);
    EXPECT_EQ(active(), platform::Value(2));
    ASSERT_TRUE(click("48004D"));
    EXPECT_EQ(zoom_scene::activeZoomScene(), "");
    ASSERT_TRUE(until(
        [&] { return platform().scenes.currentName() == "chapter3.AbandonedMansionMinigame"; }, 3));
    ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 3));
    enter(kMansion);  // as the puzzle's back button leads
    frames(60);
    EXPECT_FALSE(zoom_scene::isZoomActive());
    EXPECT_TRUE(free());
}

// The symbols go into their hatches in any order; each frees the hidden object behind it,
// and with all three placed the hatches take nothing more while the close-up stays open for
// what is still to take.
TEST_F(AbandonedMansionZoomsTest, ThePlatesSymbolsGoInInAnyOrderAndThenItsHatchesAreInert) {
    const std::array<std::pair<const char*, const char*>, 3> symbols = {
        {{"swan_symbol", "ho_gates_key"},
         {"bluebird_symbol", "ho_triangle_shape"},
         {"owl_symbol", "ho_figurine"}}};
    for (const std::array<int, 3>& order :
         {std::array<int, 3>{2, 0, 1}, std::array<int, 3>{1, 2, 0}}) {
        set("mansion_secret_compartment_opened", 1);
        for (int i = 0; i < 3; ++i) give(symbols[i].first);
        openWithZoom(kPlate);
        for (int i : order) {
            SCOPED_TRACE(symbols[i].first);
            EXPECT_NE(inZoom(symbols[i].second)->hitTest(), platform::HitTest::Enabled);
            clickWith(symbols[i].first, "042559");
            ASSERT_TRUE(until([&] { return free(); }, 10));
            EXPECT_FALSE(holds(symbols[i].first));
            EXPECT_EQ(inZoom(symbols[i].second)->hitTest(), platform::HitTest::Enabled);
        }
        EXPECT_FALSE(bound("042559"));
        EXPECT_TRUE(zoom_scene::isZoomActive());
        leave();
        for (const char* flag :
             {"mansion_plate_hatch01_swan_placed", "mansion_plate_hatch02_bluebird_placed",
              "mansion_plate_hatch03_owl_placed"})
            set(flag, 0);
    }
}

// Each step that writes a flag at its start and its follow-up at its end is one locked
// sequence; a game that still holds the first without the second (an old save) has the
// follow-up written -1 by the mansion's build, so the gates open or the plate falls.
TEST_F(AbandonedMansionZoomsTest, APairLeftHalfWrittenIsRepairedByTheMansionsBuild) {
    setAll({{"zbg_ho_screwdriver_taken", 1},
            {"abandoned_mansion_minigame_01_solved", 1},
            {"abandoned_mansion_minigame_02_solved", 1},
            {"mansion_zdm_gates_unlocked", 1}});
    enter(kMansion);
    ASSERT_TRUE(until([&] { return var("abandoned_mansion_gates_opened") == 1; }, 1));
    ASSERT_TRUE(until([&] { return free(); }, 5));
    leave();

    set("mansion_elephant_tusk_placed", 1);
    enter(kMansion);
    EXPECT_EQ(var("mansion_secret_compartment_opened"), -1);
    ASSERT_TRUE(until([&] { return zoom_scene::activeZoomScene() == kPlate; }, 3));
    ASSERT_TRUE(until([&] { return var("mansion_secret_compartment_opened") == 1; }, 3));
}

// The bluebird symbol is put into the inventory in the frame the shot is written; no save
// falls within the shot, and its item box comes at the end without a second symbol.
TEST_F(AbandonedMansionZoomsTest, TheBluebirdIsHeldFromTheFrameOfTheShotAndNoSaveFallsWithin) {
    give("antique_gun");
    openWithZoom(kTree);
    clickWith("antique_gun", "144E06");
    int frames_within = 0;
    for (; frames_within < 1200 && !free(); ++frames_within) {
        EXPECT_EQ(var("zt_symbol_shot_down") == 1, holds("bluebird_symbol")) << frames_within;
        EXPECT_FALSE(ui::canSyncProfile()) << frames_within;
        frames(1);
    }
    EXPECT_GT(frames_within, 60);
    EXPECT_EQ(var("zt_symbol_shot_down"), 1);
    EXPECT_FALSE(holds("antique_gun"));
    EXPECT_EQ(platform().inventory.count("bluebird_symbol"), 1);
    ASSERT_TRUE(until([&] { return !zoom_scene::isZoomActive(); }, 5));
    EXPECT_EQ(platform().inventory.count("bluebird_symbol"), 1);
}

// The screwdriver serves both clocks: it stays after the first screw and goes after the
// second, whichever clock comes first.
TEST_F(AbandonedMansionZoomsTest, TheScrewdriverLeavesAfterTheSecondScrewInEitherOrder) {
    const std::array<std::pair<const char*, const char*>, 2> clocks = {
        {{kLeftClock, "E9B3ED"}, {kRightClock, "48004D"}}};
    for (bool left_first : {true, false}) {
        SCOPED_TRACE(left_first ? "left first" : "right first");
        set("zlc_removed_screw", 0);
        set("zrc_removed_screw", 0);
        give("screwdriver_2");
        for (int n = 0; n < 2; ++n) {
            const auto& [zoom, color] = clocks[left_first ? n : 1 - n];
            openWithZoom(zoom);
            clickWith("screwdriver_2", color);
            ASSERT_TRUE(until([&] { return free(); }, 10));
            EXPECT_EQ(holds("screwdriver_2"), n == 0) << "after screw " << n + 1;
            leave();
        }
    }
}

}  // namespace
