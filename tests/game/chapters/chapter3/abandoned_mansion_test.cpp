// The road before the abandoned mansion on the game's data: the far view of each step its
// close-ups leave, the gates' opening played by the build that finds them unlocked, the
// close-ups a return opens by itself, the game's end played over shut gates, and the
// rate-me box on the mailbox for one build of a chapter load.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "platform/animator.h"

namespace {

constexpr const char* kMansion = "chapter3.AbandonedMansion";
constexpr const char* kGates = "7C9990";
constexpr const char* kMailbox = "01683A";
constexpr const char* kPlate = "76048B";
const char* const kColours[] = {"553D5A", "76048B", "7C9990", "CD5415",
                                "01683A", "78AFE2", "044A8B", "FFFF00"};

class AbandonedMansionTest : public testing_support::Chapter3SceneTest {
protected:
    double alpha(const std::string& name) {
        platform::Object* o = object(name);
        return o ? o->alpha() : -1;
    }
    // Enters the road with the story set, once an earlier build has asked for the rate-me
    // box, so that the mailbox is its close-up.
    void enterWith(const std::vector<std::pair<const char*, double>>& story) {
        enter(kMansion);
        for (const auto& [name, value] : story) set(name, value);
        enter(kMansion);
    }
    bool said(const std::string& key) {
        return until([&] { return ui::lastSaid() == "chapter3." + key; }, 1);
    }
};

// What the far view shows at each step: a step at 1 at once, a step at -1 as the motion
// that plays it under its close-up, which has ended a few seconds in.
TEST_F(AbandonedMansionTest, TheFarViewShowsEachStepItsCloseUpsLeave) {
    struct Layer {
        const char* object;
        double at_build, after;  // alpha at the build (-1: fading) and once it has ended
        bool moves = false;      // it falls away
    };
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, double>> story;
        std::vector<Layer> layers;
    };
    const Case cases[] = {
        {"nothing done",
         {},
         {{"fence_left_closed", 255, 255},
          {"fence_left_opened", 0, 0},
          {"mailbox_flag_up", 255, 255},
          {"statue_plate", 255, 255},
          {"brick_01", 255, 255},
          {"clock_door_left_closed", 255, 255},
          {"clock_door_right_opened", 0, 0}}},
        {"the mailbox opening",
         {{"mansion_mailbox_opened", -1}},
         {{"mailbox_flag_up", -1, 0},
          {"mailbox_flag_down", -1, 255},
          {"mailbox_door_closed", -1, 0},
          {"mailbox_door_opened", -1, 255}}},
        {"the mailbox open",
         {{"mansion_mailbox_opened", 1}},
         {{"mailbox_flag_up", 0, 0},
          {"mailbox_flag_down", 255, 255},
          {"mailbox_door_closed", 0, 0},
          {"mailbox_door_opened", 255, 255}}},
        {"the plate falling",
         {{"mansion_secret_compartment_opened", -1}},
         {{"statue_plate", 255, 0, true}}},
        {"the plate gone", {{"mansion_secret_compartment_opened", 1}}, {{"statue_plate", 0, 0}}},
        {"the swan's hatch falling",
         {{"mansion_plate_hatch01_swan_placed", -1}},
         {{"brick_01", 255, 0, true}, {"brick_02", 255, 255}}},
        {"the bluebird's hatch falling",
         {{"mansion_plate_hatch02_bluebird_placed", -1}},
         {{"brick_02", 255, 0, true}, {"brick_03", 255, 255}}},
        {"the owl's hatch falling",
         {{"mansion_plate_hatch03_owl_placed", -1}},
         {{"brick_03", 255, 0, true}, {"brick_01", 255, 255}}},
        {"the hatches open",
         {{"mansion_plate_hatch01_swan_placed", 1},
          {"mansion_plate_hatch02_bluebird_placed", 1},
          {"mansion_plate_hatch03_owl_placed", 1}},
         {{"brick_01", 0, 0}, {"brick_02", 0, 0}, {"brick_03", 0, 0}}},
        {"the clocks' lids open",
         {{"zlc_opened_hatch", 1}, {"zrc_opened_hatch", 1}},
         {{"clock_door_left_closed", 0, 0},
          {"clock_door_left_opened", 255, 255},
          {"clock_door_right_closed", 0, 0},
          {"clock_door_right_opened", 255, 255}}},
        {"the gates open",
         {{"abandoned_mansion_gates_opened", 1}},
         {{"fence_left_opened", 255, 255},
          {"fence_left_closed", 0, 0},
          {"fence_right_closed", 0, 0},
          {"door_mechanism", 0, 0},
          {"door_mechanism_closed", 0, 0}}},
        {"the game's end, over gates left open",
         {{"abandoned_mansion_gates_opened", 1}, {"chapter3_endcinematic_mode", 1}},
         {{"fence_left_opened", 0, 0},
          {"fence_left_closed", 255, 255},
          {"fence_right_closed", 255, 255},
          {"door_mechanism", 255, 255},
          {"door_mechanism_opened", 255, 255}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [name, value] : c.story) set(name, value);
        enter(kMansion);
        std::vector<double> start_y;
        for (const Layer& l : c.layers) {
            if (l.at_build < 0)
                EXPECT_TRUE(platform::isAnimating(*object(l.object))) << l.object;
            else
                EXPECT_EQ(alpha(l.object), l.at_build) << l.object;
            start_y.push_back(object(l.object) ? object(l.object)->y() : 0);
        }
        // The lowest place each layer reaches: the close-up the mansion opens after the
        // plate's fall rebuilds the scene once it has played its own.
        std::vector<double> lowest = start_y;
        for (int f = 0; f < 5 * 60; ++f) {
            frames(1);
            for (std::size_t i = 0; i < c.layers.size(); ++i)
                if (platform::Object* o = object(c.layers[i].object))
                    lowest[i] = std::max(lowest[i], o->y());
        }
        for (std::size_t i = 0; i < c.layers.size(); ++i) {
            const Layer& l = c.layers[i];
            EXPECT_EQ(alpha(l.object), l.after) << l.object;
            if (l.moves) {
                EXPECT_GT(lowest[i], start_y[i] + 100) << l.object << " falls";
            }
        }
        for (const auto& [name, value] : c.story) set(name, 0);
        enter("chapter3.Garden");
    }
}

// The build that finds the lock turned plays the gates' opening; the step is written as it
// begins, so a rebuild within it shows the gates open and the opening still ends.
TEST_F(AbandonedMansionTest, UnlockedGatesSwingOpenAndARebuildWithinShowsThemOpen) {
    enterWith({{"zbg_ho_screwdriver_taken", 1},
               {"mansion_zdm_gates_unlocked", 1},
               {"abandoned_mansion_gates_opened", -1}});
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_EQ(var("abandoned_mansion_gates_opened"), 1);
    EXPECT_EQ(alpha("fence_left_opened"), 0) << "the wings swing two seconds in";
    frames(150);
    EXPECT_GT(alpha("fence_left_opened"), 0);
    EXPECT_TRUE(platform().sounds.count("metal_door_open") > 0);
    platform().scenes.reset();
    frames(2);
    EXPECT_EQ(alpha("fence_left_opened"), 255);
    EXPECT_EQ(alpha("fence_left_closed"), 0);
    EXPECT_TRUE(platform().scenes.isLocked()) << "the opening holds the rebuilt road";
    ASSERT_TRUE(until([&] { return free(); }, 3));
    EXPECT_TRUE(said("COMMENT_MANSION_GATES_SOLVED_VO"));
    EXPECT_EQ(platform().scenes.currentName(), kMansion);
    ASSERT_TRUE(click(kGates));
    ASSERT_TRUE(until([&] { return platform().scenes.currentName() == "chapter3.Garden"; }, 3));
}

// Back from a solved clock the lock's close-up opens by itself after the scene's hold, and
// the plate's close-up opens once its fall has begun.
TEST_F(AbandonedMansionTest, AReturnOpensTheCloseUpThatPlaysItsStep) {
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, double>> story;
        double opens_after;
        bool holds;  // the scene is held until the close-up opens
        const char* zoom;
        bool plays;  // the close-up plays its step at once, holding the scene
    };
    const Case cases[] = {
        {"the left clock solved, the screwdriver out",
         {{"abandoned_mansion_minigame_01_solved", -1}, {"zbg_ho_screwdriver_taken", 1}},
         1.6,
         true,
         "zoomdoormechanism/zoom_door_mechanism",
         true},
        {"the right clock solved, the screwdriver still below the gates",
         {{"abandoned_mansion_minigame_02_solved", -1}},
         1.6,
         true,
         "zoombelowgates/zoom_below_gates",
         false},
        {"the plate falling",
         {{"mansion_secret_compartment_opened", -1}},
         1.5,
         false,
         "zoomplate/zoom_plate",
         true},
        {"the clock left by its back button", {}, 0, false, "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enterWith(c.story);
        EXPECT_EQ(platform().scenes.isLocked(), c.holds);
        frames(static_cast<int>(c.opens_after * 60) - 12);
        EXPECT_EQ(zoom_scene::activeZoomScene(), "");
        frames(30);
        EXPECT_EQ(zoom_scene::activeZoomScene(), c.zoom);
        EXPECT_EQ(platform().scenes.isLocked(), c.plays);
        zoom_scene::clearActiveZoomScene();
        for (const auto& [name, value] : c.story) set(name, 0);
        enter("chapter3.Garden");
    }
}

// At the game's end the road answers nothing, says nothing, plays Alan's walk and leads
// on to the Cell with the ending's lock held; every entry in that mode plays it again.
TEST_F(AbandonedMansionTest, TheGamesEndPlaysAlansWalkAndLeadsToTheCell) {
    set("chapter3_endcinematic_mode", 1);
    set("abandoned_mansion_gates_opened", 1);
    for (int entry = 1; entry <= 2; ++entry) {
        SCOPED_TRACE("entry " + std::to_string(entry));
        enter(kMansion);
        EXPECT_TRUE(platform().scenes.isLocked());
        for (const char* colour : kColours) EXPECT_FALSE(bound(colour)) << colour;
        EXPECT_NE(ui::lastSaid(), "chapter3.COMMENT_ABANDONED_MANSION_ARRIVAL_VO");
        platform::Object* hardpoint = object("alan_video_hardpoint");
        ASSERT_NE(hardpoint, nullptr);
        EXPECT_FALSE(hardpoint->children().empty()) << "Alan's video";
        frames(7 * 60);
        EXPECT_EQ(platform().scenes.currentName(), kMansion) << "the video still plays";
        ASSERT_TRUE(until([&] { return platform().scenes.inTransition(); }, 4));
        EXPECT_TRUE(platform().scenes.isLocked()) << "the ending's lock held over the switch";
        ASSERT_TRUE(until([&] { return platform().scenes.currentName() == "chapter3.Cell"; }, 4));
        ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 3));
        EXPECT_EQ(var("chapter3_endcinematic_mode"), 1);
    }
}

// Only the first build of the road after the chapter loaded offers the rate-me box on the
// mailbox; a build after it binds the mailbox's close-up there, an open one included.
TEST_F(AbandonedMansionTest, TheRateMeBoxIsAskedForOncePerChapterLoad) {
    enter(kMansion);
    ASSERT_TRUE(click(kMailbox));
    frames(2);
    EXPECT_EQ(zoom_scene::activeZoomScene(), "") << "the box, not the close-up";
    for (int build = 2; build <= 3; ++build) {
        SCOPED_TRACE("build " + std::to_string(build));
        enter("chapter3.Garden");
        enter(kMansion);
        ASSERT_TRUE(click(kMailbox));
        frames(2);
        EXPECT_EQ(zoom_scene::activeZoomScene(), "zoommailbox/zoom_mailbox");
        zoom_scene::clearActiveZoomScene();
    }
}

// The arrival is said once per player, however often the road is built.
TEST_F(AbandonedMansionTest, TheArrivalIsSaidOnce) {
    enter(kMansion);
    EXPECT_TRUE(said("COMMENT_ABANDONED_MANSION_ARRIVAL_VO"));
    ASSERT_TRUE(click("FFFF00"));
    ASSERT_TRUE(
        until([&] { return platform().scenes.currentName() == "chapter3.AlleywaySewer"; }, 3));
    ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 3));
    ui::say("COMMENT_MANSION_GATES_SOLVED_VO");
    EXPECT_TRUE(said("COMMENT_MANSION_GATES_SOLVED_VO"));
    enter(kMansion);
    frames(60);
    EXPECT_EQ(ui::lastSaid(), "chapter3.COMMENT_MANSION_GATES_SOLVED_VO");
}

}  // namespace
