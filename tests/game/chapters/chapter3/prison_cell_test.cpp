// The prison cell on the game's data: its opening steps holding the cell from their build,
// replayed from their start when the game is left within them, the hotspots each step and
// flag binds, the loose brick drawn where the knife left it, the bars bent by a build that
// finds the combiner done, and the items spent by a step with no save before the step is
// written.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/gameplay/chapter_map.h"
#include "game/gameplay/journal_diary.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/say.h"
#include "game/runtime/ui_predicates.h"
#include "game/runtime/zoom_scene.h"

namespace {

using platform::Value;

constexpr const char* kCell = "chapter3.PrisonCell";
constexpr double kDone = 100;

class PrisonCellTest : public testing_support::Chapter3SceneTest {
protected:
    // The cell in play: the monkey sequence over, the knife and the mug taken.
    void inPlay() {
        set("prison_cell_scene_states", kDone);
        set("pc_ho_small_knife_taken", 1);
        set("pc_ho_mug_taken", 1);
    }
    // The cell entered with the close-up of that picture open at once.
    void openWithZoom(const std::string& image) {
        zoom_scene::setActiveZoomScene(image);
        open(kCell);
    }
    bool holds(const std::string& item) { return platform().inventory.has(item); }
    // Leaves the cell for a scene that holds nothing (the garden's stand-in), once no
    // transition runs.
    void leave() {
        ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 3));
        enter("chapter3.Garden");
        ASSERT_EQ(platform().scenes.currentName(), "chapter3.Garden");
    }
};

TEST_F(PrisonCellTest, AlansAndTheMonkeysStepsHoldTheCellFromTheBuildWithItsHotspotsBound) {
    for (double step : {0.0, 2.0}) {
        set("prison_cell_scene_states", step);
        enter(kCell);
        EXPECT_TRUE(platform().scenes.isLocked()) << "step " << step << ": at the build";
        EXPECT_TRUE(bound("BB176E")) << "step " << step;
        EXPECT_TRUE(bound("1721BB")) << "step " << step;
        frames(50);  // the sequence itself starts a second in
        EXPECT_TRUE(platform().scenes.isLocked()) << "step " << step << ": before it starts";
        EXPECT_EQ(var("prison_cell_scene_states"), step);
        leave();
    }
}

// Left within its sequence (the step unchanged), the cell plays the sequence again from its
// start on the next entry, to the same end.
TEST_F(PrisonCellTest, AlanAndTheMonkeyArePlayedAgainAfterTheGameWasLeftWithinThem) {
    enter(kCell);
    frames(150);  // Alan half way in
    leave();
    EXPECT_FALSE(platform().scenes.isLocked()) << "the cut sequence gives the lock back";
    EXPECT_EQ(var("prison_cell_scene_states"), 0);
    enter(kCell);
    EXPECT_TRUE(platform().scenes.isLocked());
    ASSERT_TRUE(
        until([&] { return platform().scenes.currentName() == "chapter3.PrisonCellDlgAlan"; }, 10));
    EXPECT_EQ(var("prison_cell_scene_states"), 1);
    EXPECT_EQ(dlg::activeId(), "dlg_prisoncell_alan");

    set("prison_cell_scene_states", 2);
    enter(kCell);
    frames(600);  // the monkey on the bed
    leave();
    EXPECT_EQ(var("prison_cell_scene_states"), 2);
    EXPECT_FALSE(ui::journal::isDiaryEntryUnlocked("prison_cell"));
    enter(kCell);
    ASSERT_TRUE(until([&] { return var("prison_cell_scene_states") == kDone; }, 25));
    EXPECT_TRUE(ui::journal::isDiaryEntryUnlocked("prison_cell"));
    ASSERT_TRUE(until([&] { return free(); }, 1));
    platform::Object* knife = object("ho_small_knife");
    ASSERT_NE(knife, nullptr);
    EXPECT_EQ(knife->alpha(), 255);
    EXPECT_EQ(knife->hitTest(), platform::HitTest::Enabled);
}

// Alan's talk moves the cell on to the comments after it, and never back: a game continued
// in the talk's scene once the cell had gone past the comments returns to the cell.
TEST_F(PrisonCellTest, AlansTalkMovesTheCellOnToTheCommentsAndNeverBack) {
    enter("chapter3.PrisonCellDlgAlan");
    EXPECT_EQ(var("prison_cell_scene_states"), 1);
    EXPECT_EQ(dlg::activeId(), "dlg_prisoncell_alan");
    EXPECT_FALSE(platform().scenes.isLocked());
    for (int line = 0; line < 100 && dlg::isActive(); ++line) {
        platform().scenes.guarded("next", [] { dlg::triggerNext(); });
        frames(30);
    }
    ASSERT_TRUE(until([&] { return platform().scenes.currentName() == kCell; }, 3));
    ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 3));
    for (double step : {2.0, kDone}) {
        leave();
        set("prison_cell_scene_states", step);
        enter("chapter3.PrisonCellDlgAlan");
        EXPECT_FALSE(dlg::isActive()) << "step " << step;
        ASSERT_TRUE(until([&] { return platform().scenes.currentName() == kCell; }, 3))
            << "step " << step;
        EXPECT_EQ(var("prison_cell_scene_states"), step);
    }
}

TEST_F(PrisonCellTest, TheCellIsBannedFromTheMapOnceAndForGood) {
    enter(kCell);
    enter(kCell);
    EXPECT_EQ(platform().variables.get("map_banned_scenes"), Value(kCell));
    inPlay();
    set("pc_window_bars_bent", 1);
    open(kCell);
    ASSERT_TRUE(click("1721BB"));
    ASSERT_TRUE(until([&] { return platform().scenes.currentName() == "chapter3.Alleyway"; }, 3));
    EXPECT_TRUE(ui::map::isSceneTeleportationDisabled(kCell));
}

// What each hotspot of the cell does, by the story's step and flags.
TEST_F(PrisonCellTest, EachHotspotDoesWhatTheStoryAtItsStepAndFlagsAsks) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, double>> story;
        const char* color;
        Does does;
        std::string detail;  // the comment's key, the zoom's picture or the walk's scene
    };
    const std::vector<Case> cases = {
        {"the monkey before it came",
         {{"prison_cell_scene_states", 1}},
         "CB2D5B",
         Does::nothing,
         ""},
        {"the monkey at the brick", {}, "CB2D5B", Does::say, "chapter3.LOOK_MONKEY_BRICK"},
        {"the monkey, the note read and the acid taken",
         {{"prison_cell_man_note_read", 1}, {"pc_brick_ho_acid_taken", 1}},
         "CB2D5B",
         Does::say,
         "chapter3.LOOK_MONKEY_BRICK_DONE"},
        {"the monkey, the note read only",
         {{"prison_cell_man_note_read", 1}},
         "CB2D5B",
         Does::say,
         "chapter3.LOOK_MONKEY_BRICK"},
        {"the brick", {}, "BB176E", Does::zoom, "zoombrick/zoom_brick"},
        {"the brick, both behind it done",
         {{"prison_cell_man_note_read", 1}, {"pc_brick_ho_acid_taken", 1}},
         "BB176E",
         Does::nothing,
         ""},
        {"the sink, the bars untried",
         {},
         "B817BB",
         Does::say,
         "chapter3.COMMENT_PRISON_CELL_SINK_LOCKED"},
        {"the sink",
         {{"pc_window_tested_bars_with_knife", 1}},
         "B817BB",
         Does::zoom,
         "zoomsink/zoom_sink"},
        {"the sink, the mug filled",
         {{"pc_window_tested_bars_with_knife", 1}, {"pc_sink_mug_filled_with_water", 1}},
         "B817BB",
         Does::nothing,
         ""},
        {"the table, the bars untried",
         {},
         "5B17BB",
         Does::say,
         "chapter3.COMMENT_PRISON_CELL_TABLE_LOCKED"},
        {"the table",
         {{"pc_window_tested_bars_with_knife", 1}},
         "5B17BB",
         Does::zoom,
         "zoomtable/zoom_table"},
        {"the table, the bench part taken",
         {{"pc_window_tested_bars_with_knife", 1}, {"pc_table_ho_bench_part_taken", 1}},
         "5B17BB",
         Does::nothing,
         ""},
        {"the window", {}, "1721BB", Does::zoom, "zoomwindow/zoom_window"},
        {"the window, the bending due",
         {{"pc_window_tested_bars_with_knife", 1}, {"pc_window_bars_bent", -1}},
         "1721BB",
         Does::zoom,
         "zoomwindow/zoom_window"},
        {"the window, the bars bent",
         {{"pc_window_bars_bent", 1}},
         "1721BB",
         Does::walk,
         "chapter3.Alleyway"},
        {"the dry sheet", {}, "44CA35", Does::say, "chapter3.COMMENT_PRISON_CELL_SHEET_ON_BED"},
        {"the wetted sheet",
         {{"prison_cell_poured_water_on_sheet", 1}},
         "44CA35",
         Does::nothing,
         ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        inPlay();
        for (const auto& [name, value] : c.story) set(name, value);
        if (var("prison_cell_scene_states") == kDone)
            open(kCell);
        else
            enter(kCell);
        expectClickDoes(c.color, c.does, c.detail);
        zoom_scene::clearActiveZoomScene();
        leave();
        for (const auto& [name, value] : c.story) set(name, 0);
    }
}

// The loose brick is drawn where the knife left it, 4 px below the layout's place, until it
// is pulled out; then it is gone from the close-up and from the cell.
TEST_F(PrisonCellTest, TheLooseBrickStandsFourPixelsLowerUntilItIsPulledOut) {
    inPlay();
    double fixed_y = 0;
    for (double step : {0.0, 1.0, 2.0}) {
        set("pc_zoom_brick_states", step);
        openWithZoom("zoombrick/zoom_brick");
        ASSERT_TRUE(zoom_scene::isZoomActive()) << "step " << step;
        platform::Object* zoom_brick = nullptr;
        if (platform::Object* under = zoom_scene::state().zoomContainer.get())
            zoom_brick = getChildObjectByNameRecursive(under, "brick");
        ASSERT_NE(zoom_brick, nullptr) << "step " << step;
        if (step == 0) fixed_y = zoom_brick->y();
        EXPECT_EQ(zoom_brick->y(), fixed_y + (step >= 1 ? 4 : 0)) << "step " << step;
        EXPECT_EQ(zoom_brick->alpha(), step >= 2 ? 0 : 255) << "step " << step;
        zoom_scene::clearActiveZoomScene();
        leave();
    }
}

// A game closed while the bars were bending (the combiner done, the bars still there)
// bends them as soon as the window's close-up opens again; then the window is the way out.
TEST_F(PrisonCellTest, ABendingLeftUndoneBendsTheBarsAtTheNextOpeningOfTheWindow) {
    inPlay();
    set("pc_window_tested_bars_with_knife", 1);
    set("pc_window_bars_bent", -1);
    zoom_scene::setActiveZoomScene("zoomwindow/zoom_window");
    enter(kCell);
    EXPECT_TRUE(platform().scenes.isLocked()) << "the bending runs at once";
    ASSERT_TRUE(until([&] { return var("pc_window_bars_bent") == 1; }, 10));
    ASSERT_TRUE(until([&] { return free() && !zoom_scene::isZoomActive(); }, 5));
    EXPECT_EQ(object("window")->alpha(), 0);
    ASSERT_TRUE(click("1721BB"));
    ASSERT_TRUE(until([&] { return platform().scenes.currentName() == "chapter3.Alleyway"; }, 3));
}

// Each step that spends an item holds the scene from the item's removal to the write of its
// flag, so no save sees the item gone and the step not done: a game closed between the two
// comes back before the step, the item held.
TEST_F(PrisonCellTest, NoSaveFallsBetweenAnItemSpentAndItsStepWritten) {
    struct Case {
        const char* item;
        std::vector<std::pair<const char*, double>> story;
        const char* zoom;  // "" on the cell itself
        const char* color;
        const char* flag;
    };
    const std::vector<Case> cases = {
        {"acid",
         {{"pc_window_tested_bars_with_knife", 1}},
         "zoomtable/zoom_table",
         "02B502",
         "pc_table_acid_poured_on_bench_part"},
        {"mug_with_water", {}, "", "44CA35", "prison_cell_poured_water_on_sheet"},
        // last: its item box hands the mug of water out after the step
        {"mug",
         {{"pc_window_tested_bars_with_knife", 1}},
         "zoomsink/zoom_sink",
         "DCE070",
         "pc_sink_mug_filled_with_water"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        inPlay();
        for (const auto& [name, value] : c.story) set(name, value);
        set("items", "");
        platform().inventory.add(c.item);
        if (*c.zoom)
            openWithZoom(c.zoom);
        else
            open(kCell);
        platform().inventory.select(c.item);
        ASSERT_TRUE(click(c.color));
        EXPECT_FALSE(holds(c.item)) << "spent at the click";
        int frames_between = 0;
        for (; frames_between < 1200 && var(c.flag) == 0; ++frames_between) {
            EXPECT_FALSE(ui::canSyncProfile()) << "frame " << frames_between;
            EXPECT_FALSE(platform().autosave.maySaveProfile()) << "frame " << frames_between;
            frames(1);
        }
        EXPECT_GT(frames_between, 0);
        EXPECT_EQ(var(c.flag), 1);
        EXPECT_FALSE(holds(c.item));
        zoom_scene::clearActiveZoomScene();
        leave();
        for (const auto& [name, value] : c.story) set(name, 0);
    }
}

}  // namespace
