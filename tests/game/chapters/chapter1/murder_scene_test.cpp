// The murder scene's edges on the game's data: the entry animation of the first visit only,
// the zoom openers that stay bound while their machines are open (the police bag also once
// the girl has left), the rain made from its files, the motorboat's layers at each step of
// the repair, the failed start before the screwdriver, and the pump handle's three turns
// before the boat is put back.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "game/gameplay/hopa_ui.h"
#include "game/minigames/puzzle_scene_test.h"
#include "game/runtime/zoom_scene.h"

namespace {

constexpr const char* kBoat = "0AB1CB";
constexpr const char* kBag = "0A43CB";
constexpr const char* kEngine = "D222B6";
constexpr const char* kHandle = "2D22D2";

class MurderSceneTest : public testing_support::PuzzleSceneTest {
protected:
    // The story after the close-up: the entry animation ran and the body is examined.
    MurderSceneTest() {
        set("murder_scene_inital_animation_done", 1);
        set("murder_scene_dead_body_states", 100);
    }
    void set(const char* name, double value) { platform().variables.set(name, value); }
    double var(const char* name) { return platform().variables.getNumber(name); }
    platform::Object* object(const std::string& name) {
        return platform().tree.find("chapter1." + name);
    }
    // Clicks the zoom's colour on a fresh murder scene, and lets the zoom open if it does.
    void openZoom(const char* color) {
        open("chapter1.MurderScene");
        platform().runHotspot(color);
        ASSERT_TRUE(until([this] { return free() && !zoom_scene::isZoomSceneAnimating(); }, 5));
    }
    int played(const std::string& sound) {
        const auto& all = platform().sounds.played();
        return static_cast<int>(std::count(all.begin(), all.end(), sound));
    }
};

TEST_F(MurderSceneTest, TheEntryAnimationRunsOnTheFirstVisitOnly) {
    set("murder_scene_inital_animation_done", 0);
    enter("chapter1.MurderScene");
    EXPECT_TRUE(platform().scenes.isLocked());
    ASSERT_TRUE(until([this] { return free(); }, 20));
    EXPECT_EQ(var("murder_scene_inital_animation_done"), 1);
    EXPECT_TRUE(until([] { return ui::hopaUI::isVisible(); }, 2)) << "the bar comes back";
    const int lines = played("comment_ms_entry_police_officer_vo");
    EXPECT_EQ(lines, 1);
    enter("chapter1.MurderScene");
    EXPECT_TRUE(free()) << "a later visit is the player's at once";
    frames(120);
    EXPECT_EQ(played("comment_ms_entry_police_officer_vo"), lines);
}

TEST_F(MurderSceneTest, ThePoliceBagOpensFromTheSandwichStepOnWhileEitherMachineIsOpen) {
    struct Case {
        double girl, bag, lunch;
        bool zoom;
    };
    const Case cases[] = {
        {1, 0, 0, false},     // the girl asks for bait: only a comment
        {2, 0, 0, true},      // she waits for a sandwich
        {100, 0, 0, true},    // she has gone: still at least the sandwich step
        {2, 100, 1, true},    // the sandwich is still in its box
        {2, 1, 100, true},    // the screwdriver and the club are still in the bag
        {2, 100, 100, false}  // all taken
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "girl " << c.girl << ", bag " << c.bag << ", lunch " << c.lunch);
        zoom_scene::clearActiveZoomScene();
        set("girl_scene_states", c.girl);
        set("murder_scene_police_bag_states", c.bag);
        set("murder_scene_police_bag_lunch_states", c.lunch);
        set("murder_scene_minigame_solved", c.bag > 0 ? 1 : 0);
        openZoom(kBag);
        EXPECT_EQ(zoom_scene::activeZoomScene(), c.zoom ? "zoompolicebag/zoom_police_bag" : "");
    }
}

TEST_F(MurderSceneTest, TheRainFallsFromItsFilesOverTheSceneAndTheBoatsZoom) {
    openZoom(kBoat);
    ASSERT_EQ(zoom_scene::activeZoomScene(), "zoommotorboat/zoom_motorboat");
    const struct {
        const char* name;
        const char* file;
    } kRain[] = {{"ms_rain__retain", "rain.particle"},
                 {"ms_rain_ground__retain", "rain_hit_ground.particle"},
                 {"mszmb_rain__retain", "rain.particle"},
                 {"mszmb_rain_ground__retain", "rain_hit_ground.particle"}};
    for (const auto& rain : kRain) {
        platform::Object* effect = object(rain.name);
        ASSERT_NE(effect, nullptr) << rain.name;
        EXPECT_EQ(effect->text("filename"), rain.file) << rain.name;
        EXPECT_EQ(effect->w(), platform().tree.viewport().w()) << rain.name;
    }
}

TEST_F(MurderSceneTest, TheMotorboatShowsTheLayersOfEachStep) {
    const std::vector<std::string> layers = {"hose1",    "hose2",        "hose3",  "hose4",
                                             "canister", "canister_lid", "screws", "lid"};
    struct Case {
        int step;
        std::set<std::string> shown;
    };
    const Case cases[] = {
        {0, {"hose1", "hose2", "screws", "lid"}},
        {1, {"hose1", "hose2", "lid"}},
        {2, {"hose1", "hose2"}},
        {3, {"hose1", "hose4"}},
        {4, {"hose1", "hose4", "canister", "canister_lid"}},
        {5, {"hose3", "hose4", "canister"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "step " << c.step);
        zoom_scene::clearActiveZoomScene();
        set("murder_scene_motorboat_states", c.step);
        openZoom(kBoat);
        ASSERT_EQ(zoom_scene::activeZoomScene(), "zoommotorboat/zoom_motorboat");
        for (const std::string& layer : layers) {
            platform::Object* o = object(layer);
            ASSERT_NE(o, nullptr) << layer;
            EXPECT_EQ(o->alpha() > 0, c.shown.count(layer) == 1) << layer;
        }
    }
}

TEST_F(MurderSceneTest, TheScrewdriverOpensTheEngineOnlyAfterTheFailedStart) {
    platform().inventory.add("screwdriver_1");
    openZoom(kBoat);
    platform().inventory.select("screwdriver_1");
    platform().runHotspot(kEngine);  // before the failed start the engine takes no item
    ASSERT_TRUE(until([this] { return free(); }, 10));
    EXPECT_EQ(var("ms_motorboat_try_start_engine"), 0);
    platform().inventory.selectNone();
    platform().runHotspot(kEngine);  // the failed start
    ASSERT_TRUE(until([this] { return free(); }, 10));
    EXPECT_EQ(var("ms_motorboat_try_start_engine"), 1);
    EXPECT_EQ(var("murder_scene_motorboat_states"), 0);
    EXPECT_TRUE(platform().inventory.has("screwdriver_1"));
    platform().inventory.select("screwdriver_1");
    platform().runHotspot(kEngine);
    ASSERT_TRUE(until([this] { return free(); }, 20));
    EXPECT_EQ(var("murder_scene_motorboat_states"), 1);
    EXPECT_FALSE(platform().inventory.has("screwdriver_1"));
}

TEST_F(MurderSceneTest, TheHandleTurnsThreeTimesBeforeTheBoatIsPutBack) {
    set("murder_scene_motorboat_states", 5);
    openZoom(kBoat);
    const int turns = played("turn_engine_handle");
    platform().runHotspot(kHandle);
    ASSERT_TRUE(until([this] { return played("close_the_hatch") > 0; }, 20));
    EXPECT_EQ(played("turn_engine_handle") - turns, 3);
    EXPECT_EQ(var("murder_scene_motorboat_states"), 5) << "written once the bolts are back in";
    EXPECT_TRUE(platform().scenes.isLocked());
    ASSERT_TRUE(until([this] { return var("murder_scene_motorboat_states") == 100; }, 20));
    ASSERT_TRUE(until([this] { return free() && !zoom_scene::isZoomActive(); }, 10));
    EXPECT_TRUE(platform().sounds.isPlaying("boat_engine_running"));
}

}  // namespace
