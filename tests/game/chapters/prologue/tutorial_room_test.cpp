// The tutorial room on the game's data: which colours each step of its story binds, the
// chair's drag against the door and its bounds, and the window's close-up, which offers the
// balcony, the missing necklace or the climb by the escape's step, and sees the balcony
// only once.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "fixtures/standins/standins.h"
#include "game/chapters/prologue/prologue.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/gameplay/hopa_tutorial.h"
#include "game/minigames/minigames.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/scene_table.h"
#include "support/game_test.h"
#include "support/sim_clock.h"
#include "support/temp_dir.h"

namespace {

using testing_support::advance;
using States = std::map<std::string, double>;

// Points the game at the real data through HOPA_DATA_DIR, while its saves go to a temporary
// folder. The folder's path is read here, so `saves` must exist before the game is built from this
// config.
platform::PlatformConfig gameData(const testing_support::TempDir& saves) {
    platform::PlatformConfig c;
    c.data_dir = HOPA_DATA_DIR;
    c.save_dir = saves.path();
    return c;
}

// The room as its story leaves it once the spyglass is done and the letter taken.
const States kAfterTheLetter{{"tutorial_room_scene_states", 3},
                             {"tutorial_room_zoom_police_man", 100},
                             {"tutorial_room_canvas_states", 2}};

// One started game per test. Loops inside a test share it, so variables set for one case are still
// there for the next unless they are overwritten or put back.
class TutorialRoomTest : public ::testing::Test {
protected:
    // The tables and minigames are registered before the entry points are installed and the
    // platform starts, so that `enter` can find the room by its name.
    TutorialRoomTest() : game_(gameData(saves_)) {
        game_.platform().log.setQuiet(true);
        scenekit::registerChapter(game_, prologue::sceneTable());
        minigames::registerAll(game_);
        for (const scenekit::ChapterTable& table : standins::sceneTables())
            scenekit::registerChapter(game_, table);
        game::installEntryPoints();
        game_.platform().start();
    }

    platform::Platform& p() { return game_.platform(); }
    double var(const char* name) { return p().variables.getNumber(name); }
    // The variables are set before the room is entered, because the room binds its hotspots from
    // them on the way in. Names left out of `states` keep whatever value they had.
    void enterWith(const States& states) {
        for (const auto& [name, value] : states) p().variables.set(name, value);
        testing_support::enter("prologue.TutorialRoom");
    }
    bool bound(const std::string& color) { return p().scenes.current()->hotspot(color) != nullptr; }
    // Calls the hotspot's handler directly, with no pointer event and no hit test. The colour must
    // be bound in the current scene, since the pointer is used without a check; `bound` is the
    // test for that.
    void click(const std::string& color) { p().scenes.current()->hotspot(color)->handler(); }

    // Declared before `game_`, because members are built in this order and the game's constructor
    // takes its save path from here. It is also destroyed after the game.
    testing_support::TempDir saves_;
    Game game_;
};

// Takes `states` by value, so the shared constants stay as they are. Where both maps name a
// variable, `more` wins: `open` below turns scene state 3 into 4 and keeps the police man's 100.
States with(States states, const States& more) {
    for (const auto& [name, value] : more) states[name] = value;
    return states;
}

// Enters the room once per story step and compares the set of bound colours exactly, so a colour
// too many fails as much as one missing.
TEST_F(TutorialRoomTest, EachStepOfTheStoryBindsItsColours) {
    // The colours that are looked at. A hotspot bound to a colour outside this list would go
    // unnoticed, so a new one has to be added here too.
    const std::vector<std::string> colors{"2554E5", "25CDE5", "E31414", "C29B1B",
                                          "25E5A7", "1B7BC2", "9E0CBA", "B15ADA"};
    const States open = with(
        kAfterTheLetter, {{"tutorial_room_scene_states", 4}, {"tutorial_room_canvas_states", 100}});
    const States window_open = with(open, {{"tutorial_room_zoom_window", 2}});
    struct Case {
        const char* story;
        States states;
        std::set<std::string> bound;
    };
    // The states build on each other: `window_open` is `open` with the window at 2, which adds
    // B15ADA. With the sheets, drawer, wardrobe and paint box all at 100, just E31414 and 1B7BC2
    // remain.
    const std::vector<Case> cases{
        {"before the spyglass", {{"tutorial_room_scene_states", 3}}, {"2554E5"}},
        {"the canvas still on",
         with(kAfterTheLetter, {{"tutorial_room_canvas_states", 0}}),
         {"2554E5", "25CDE5"}},
        {"the letter ready",
         with(kAfterTheLetter, {{"tutorial_room_canvas_states", 1}}),
         {"2554E5", "E31414"}},
        {"after the last warning, the chair not yet at the door", kAfterTheLetter, {"2554E5"}},
        {"the door jammed", open, {"E31414", "C29B1B", "25E5A7", "1B7BC2", "9E0CBA"}},
        {"the window open, the paint box to shut",
         with(window_open, {{"tutorial_room_escape_sheet_states", 1}}),
         {"E31414", "C29B1B", "25E5A7", "1B7BC2", "9E0CBA", "B15ADA"}},
        {"the sheets to tie",
         with(window_open, {{"tutorial_room_escape_sheet_states", 2}}),
         {"E31414", "C29B1B", "25E5A7", "1B7BC2", "9E0CBA", "B15ADA"}},
        {"every close-up done",
         with(window_open, {{"tutorial_room_escape_sheet_states", 100},
                            {"tutorial_room_zoom_drawer", 100},
                            {"tutorial_room_zoom_wardrobe", 100},
                            {"tutorial_room_zoom_paint_box", 100}}),
         {"E31414", "1B7BC2"}},
    };
    for (const Case& c : cases) {
        enterWith(c.states);
        std::set<std::string> seen;
        for (const std::string& color : colors)
            if (bound(color)) seen.insert(color);
        EXPECT_EQ(seen, c.bound) << c.story;
        // Puts back every variable that the cases name. Without this a value such as escape sheet
        // state 2 would leak into a later case that doesn't mention it, since `enterWith` sets no
        // more than it is given.
        for (const char* holder : {"tutorial_room_scene_states", "tutorial_room_zoom_police_man",
                                   "tutorial_room_canvas_states", "tutorial_room_zoom_window",
                                   "tutorial_room_escape_sheet_states", "tutorial_room_zoom_drawer",
                                   "tutorial_room_zoom_wardrobe", "tutorial_room_zoom_paint_box"})
            p().variables.set(holder, 0);
    }
}

// The canvas comes down; with the tutorial running, the letter waits longer, so that the
// tutorial's collectible step comes first.
TEST_F(TutorialRoomTest, TheLetterWaitsLongerWhileTheTutorialRuns) {
    // Index 0 is the wait without the tutorial, index 1 the wait with it.
    std::vector<double> seconds;
    for (const bool tutorial : {false, true}) {
        // Both variables are set before the room is entered, and the assertion on `isRunning`
        // proves that they had their effect; otherwise the two waits would be compared for
        // nothing.
        p().variables.set("tutorial_enabled", tutorial ? 1 : 0);
        p().variables.set("tutorial_opted_in", tutorial ? 1 : 0);
        enterWith(with(kAfterTheLetter, {{"tutorial_room_canvas_states", 0}}));
        ASSERT_EQ(hopaTutorial::isRunning(), tutorial);
        click("25CDE5");
        double waited = 0;
        // Steps one frame at a time to measure when the canvas state leaves 0. The cap of 30
        // seconds keeps a state that is stuck from hanging the test; the check after the loop then
        // fails.
        while (var("tutorial_room_canvas_states") == 0 && waited < 30) {
            testing_support::frames(1);
            waited += testing_support::kFrame;
        }
        EXPECT_EQ(var("tutorial_room_canvas_states"), 1);
        seconds.push_back(waited);
    }
    // The tutorial adds 3.5 seconds. The tolerance takes up the rounding of both waits to whole
    // frames.
    EXPECT_NEAR(seconds[1] - seconds[0], 3.5, 0.05);
}

// The pointer held on the chair and moved to `distance` right of the door's centre.
TEST_F(TutorialRoomTest, TheChairShrinksTowardsTheDoorAndStaysOnlyCloserThanAHundred) {
    // `distance` is measured in the space of the door's parent, `door_alpha` and `chair_scale` are
    // read while the pointer is still down, and `jammed` is the outcome of the release.
    struct Case {
        double distance;
        double door_alpha;
        double chair_scale;
        bool jammed;
    };
    // The scale grows from 0.6 at the door to 1 at a distance of 360: 0.6 + 0.4 * 99 / 360 = 0.71,
    // and 180 gives 0.8. Beyond 360 it stays at 1, as 700 shows. The values 99 and 100 sit on both
    // sides of the bound, and 100 itself no longer counts as close.
    const std::vector<Case> cases{{0, 100, 0.6, true},     {99, 100, 0.71, true},
                                  {100, 0, 0.7111, false}, {180, 0, 0.8, false},
                                  {360, 0, 1, false},      {700, 0, 1, false}};
    for (const Case& c : cases) {
        enterWith(kAfterTheLetter);
        platform::Object* chair = p().tree.find("prologue.chair");
        platform::Object* door = p().tree.find("prologue.door");
        ASSERT_TRUE(chair && door);
        // The chair's centre in top coordinates, which is what the pointer takes. The target below
        // is converted in the same way, but from the space of the door's parent, where the door's
        // x and y are given.
        const platform::Point grip = chair->toTop({chair->w() / 2, chair->h() / 2});
        const platform::Point to = door->parent()->toTop(
            {door->x() + door->w() / 2 + c.distance, door->y() + door->h() / 2});
        p().pointer.press(grip.x, grip.y);
        p().pointer.move(to.x, to.y);
        // The drag is followed on a frame, so the door and the chair are checked after one step
        // and before the release.
        testing_support::frames(1);
        EXPECT_DOUBLE_EQ(door->alpha(), c.door_alpha) << c.distance;
        EXPECT_NEAR(chair->scaleX(), c.chair_scale, 1e-3) << c.distance;
        p().pointer.release(to.x, to.y);
        testing_support::frames(1);
        EXPECT_EQ(var("tutorial_room_scene_states"), c.jammed ? 4 : 3) << c.distance;
        // A jammed chair has lost its draggable container, so the checks on the container further
        // down don't apply and the case ends here.
        if (c.jammed) {
            EXPECT_FALSE(p().tree.find("prologue.chair_draggable_container"));
            p().variables.set("tutorial_room_scene_states", 3);
            continue;
        }
        // A release too far from the door sends the chair home: within one frame the container is
        // back at 185, 339, the chair is at full scale, and the story is still at 3.
        platform::Object* box = p().tree.find("prologue.chair_draggable_container");
        ASSERT_TRUE(box);
        EXPECT_EQ(box->x(), 185);
        EXPECT_EQ(box->y(), 339);
        EXPECT_EQ(chair->scaleX(), 1);
    }
}

TEST_F(TutorialRoomTest, TheWindowOffersTheBalconyThenTheClimbOnceTheNecklaceIsFound) {
    const States window = with(kAfterTheLetter, {{"tutorial_room_scene_states", 4},
                                                 {"tutorial_room_canvas_states", 100},
                                                 {"tutorial_room_zoom_window", 2}});
    struct Case {
        // The values for the escape sheet state and for the variable that says whether the
        // necklace was taken.
        double escape, necklace;
        std::string says;  // "" for the climb
    };
    // The escape's step is weighed before the necklace. At 1 the balcony is offered even with the
    // necklace in hand, and the necklace matters once the step has reached 100.
    const std::vector<Case> cases{
        {1, 1, "prologue.COMMENT_TR_ZW_PLACE_BEDSHEETS_OVER_BALCONY"},
        {2, 0, "prologue.COMMENT_TR_ZW_PLACE_BEDSHEETS_OVER_BALCONY"},
        {100, 0, "prologue.COMMENT_TR_ZW_NO_NECKLACE"},
        {100, 1, ""},
    };
    for (const Case& c : cases) {
        // Set before the room is entered, so that the room comes up with its close-up open. The
        // assertion after the entry makes sure that entering did not shut it, as 651BC2 is clicked
        // there.
        zoom_scene::setActiveZoomScene("zoomwindow/zoom_window");
        enterWith(with(window, {{"tutorial_room_escape_sheet_states", c.escape},
                                {"ho_sashas_necklace_taken", c.necklace}}));
        ASSERT_EQ(zoom_scene::activeZoomScene(), "zoomwindow/zoom_window");
        click("651BC2");
        advance(0.5);
        if (c.says.empty()) {
            // The climb changes scenes, which takes longer than a spoken comment: 1.5 seconds in
            // all after the click.
            advance(1);
            EXPECT_EQ(p().scenes.currentName(), "prologue.TutorialRoomMinigame");
            EXPECT_EQ(zoom_scene::activeZoomScene(), "") << "the close-up is shut on the way back";
        } else {
            EXPECT_EQ(ui::lastSaid(), c.says) << c.escape << " " << c.necklace;
        }
    }
}

TEST_F(TutorialRoomTest, BothSheetsOverTheBalconyEndTheEscapeAndTheBalconyIsSeenOnce) {
    const States window = with(kAfterTheLetter, {{"tutorial_room_scene_states", 4},
                                                 {"tutorial_room_canvas_states", 100},
                                                 {"tutorial_room_zoom_window", 2}});
    zoom_scene::setActiveZoomScene("zoomwindow/zoom_window");
    enterWith(window);
    // Nothing is clicked here. Having the close-up open for a second is enough to move the
    // escape's step to 1.
    advance(1);
    EXPECT_EQ(var("tutorial_room_escape_sheet_states"), 1) << "the balcony, seen";
    // Starts the room again with the step already at 1. The sound count covers both visits, so 1
    // means that the second visit played nothing.
    p().scenes.reset();
    advance(1);
    EXPECT_EQ(p().sounds.count("ui.realized"), 1u) << "once";

    // Both the taken flags and the two inventory items are set, and the room is then started again
    // so that it comes up with them.
    p().variables.set("ho_bed_sheets_taken_1", 1);
    p().variables.set("ho_bed_sheets_taken_2", 1);
    p().inventory.add("bed_sheets");
    p().inventory.add("bed_sheets");
    p().scenes.reset();
    advance(0.1);
    // The sheets must be selected before the click; without a selected item the same hotspot
    // answers with the comment or the climb tested above.
    p().inventory.select("bed_sheets");
    click("651BC2");
    advance(2);
    // One click uses up both sheets and takes the step from 1 to 100. The scene must also be
    // unlocked after the two seconds, or the player would be stuck in the close-up.
    EXPECT_EQ(var("tutorial_room_escape_sheet_states"), 100);
    EXPECT_FALSE(p().inventory.has("bed_sheets"));
    EXPECT_EQ(p().tree.find("prologue.escape_bed_sheet")->alpha(), 255);
    EXPECT_FALSE(p().scenes.isLocked());
}

}  // namespace
