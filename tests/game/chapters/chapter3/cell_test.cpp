// The Cell on the game's data: each stage of the ending, what it writes and where it leads,
// the background sound from stage 1 on, the cinematic that gives the lock back while it
// plays, and no save possible from the cell door's click to the outro.
#include <gtest/gtest.h>

#include <string>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/runtime/cut_scene.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/ui_predicates.h"
#include "game/scenekit/video_scene.h"

namespace {

constexpr const char* kCell = "chapter3.Cell";

class CellTest : public testing_support::Chapter3SceneTest {
protected:
    CellTest() {
        // The outro, a scene of the chapter's data, as the game registers it.
        scenekit::registerChapter(
            game_, scenekit::videoSceneTable(
                       "chapter3", scenekit::readVideoScenes(platform().data, "chapter3")));
        set("chapter3_endcinematic_mode", 1);
    }
    std::string scene() { return platform().scenes.currentName(); }
    // The Cell entered at the stage as the ending hands it over: with the lock held.
    void atStage(double stage) {
        set("cell_cutscene_state_new", stage);
        platform().scenes.lock();
        enter(kCell);
    }
    bool music() { return platform().sounds.isPlaying("final_outro_cinematics"); }
};

TEST_F(CellTest, EachStageWritesTheNextAsItStartsAndLeadsOn) {
    struct Case {
        double stage, written;  // the stage, and the stage written at its build
        const char* leads_to;   // the scene it switches to ("" for none: a reset)
        double scene_state;     // cell_scene_state once it has led on
    };
    const Case cases[] = {
        {0, 1, "chapter3.CellDlgMan", -1},
        {1, 2, kCell, 0},  // the Cell again, at stage 2
        {4, 5, "chapter3.TrophyRoom", 0},
        {5, 5, "chapter3.OutroVideo", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("stage " + std::to_string(c.stage));
        set("cell_scene_state", 0);
        atStage(c.stage);
        EXPECT_EQ(var("cell_cutscene_state_new"), c.written);
        EXPECT_EQ(music(), c.stage > 0) << "the ending's music from stage 1 on";
        EXPECT_TRUE(platform().scenes.isLocked());
        EXPECT_FALSE(platform().tree.find("ui.hopaUIRoot")) << "no inventory bar";
        const bool again = std::string(c.leads_to) == kCell;
        ASSERT_TRUE(until(
            [&] { return again ? var("cell_cutscene_state_new") == 4 : scene() == c.leads_to; },
            60));
        EXPECT_EQ(var("cell_scene_state"), c.scene_state);
        if (std::string(c.leads_to) == "chapter3.OutroVideo") {
            EXPECT_FALSE(platform().scenes.isLocked()) << "the outro is entered unlocked";
        }
        dlg::forceDestroy();
        if (cut_scene::isActive()) cut_scene::OnVideoEnd(true);
        until([&] { return !platform().scenes.inTransition(); }, 10);
        platform().scenes.unlock();
    }
}

// The cut scene takes a skip only on a free scene: the Cell gives the lock back while it
// plays, and a skip ends as the cinematic's end does.
TEST_F(CellTest, TheCinematicCanBeSkippedAndEndsAsItWouldHaveEnded) {
    for (bool skip : {false, true}) {
        SCOPED_TRACE(skip ? "skipped" : "played to its end");
        set("cell_scene_state", 0);
        atStage(2);
        EXPECT_EQ(var("cell_cutscene_state_new"), 4);
        ASSERT_TRUE(cut_scene::isActive());
        EXPECT_FALSE(platform().scenes.isLocked());
        EXPECT_FALSE(ui::canSyncProfile()) << "the cut scene keeps saves out";
        if (skip) {
            frames(60);
            cut_scene::OnVideoSkipButtonClick();
        } else {
            ASSERT_TRUE(until([] { return !cut_scene::isActive(); }, 20));
        }
        frames(2);
        EXPECT_FALSE(cut_scene::isActive());
        EXPECT_EQ(var("cell_scene_state"), 1);
        EXPECT_EQ(var("cell_cutscene_state_new"), 5) << "rebuilt into stage 4";
        EXPECT_TRUE(platform().scenes.isLocked());
        ASSERT_TRUE(until([&] { return scene() == "chapter3.TrophyRoom"; }, 6));
        until([&] { return !platform().scenes.inTransition(); }, 4);
        enter("chapter3.Alleyway");
        platform().scenes.unlock();
    }
}

// From the open door's click to the outro the game is never in a state a save may take:
// a game closed there comes back to a save from before the click.
TEST_F(CellTest, NoSaveIsPossibleFromTheDoorsClickToTheOutro) {
    set("chapter3_endcinematic_mode", 0);
    for (const char* flag :
         {"trophyroom_intro_done", "trophyroom_outro_done", "trct_poison_bottle_taken",
          "trophyroom_padlock_unlocked", "trophyroom_bolt_opened"})
        set(flag, 1);
    open("chapter3.TrophyRoom");
    ASSERT_TRUE(ui::canSyncProfile()) << "the room in play may be saved";
    ASSERT_TRUE(click("FF00FF"));
    int frame = 0;
    for (; frame < 240 * 60 && scene() != "chapter3.OutroVideo"; ++frame) {
        ASSERT_FALSE(ui::canSyncProfile()) << "frame " << frame << " in " << scene() << ", stage "
                                           << var("cell_cutscene_state_new");
        if (dlg::isActive() && frame % 30 == 0) dlg::triggerNext();
        frames(1);
    }
    ASSERT_EQ(scene(), "chapter3.OutroVideo");
    EXPECT_EQ(var("cell_cutscene_state_new"), 5);
    EXPECT_EQ(var("cell_scene_state"), 2);
    EXPECT_EQ(var("chapter3_endcinematic_mode"), 1);
    EXPECT_FALSE(platform().scenes.isLocked());
}

}  // namespace
