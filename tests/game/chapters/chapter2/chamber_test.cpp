// The flooded chamber and the sea floor under it on the game's data: the pulley's chain
// layers at each step of the statue's lift; the restarts that go on as the story says (the
// drain left at -1, the lift at -1 and at -2 in either scene, the puzzle's -1 with no
// close-up open, the bag taken, the letter read); the rate-me build keeping the pump within
// reach; and the dive's items spent with no save before the dive is written.
#include <gtest/gtest.h>

#include <string>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/say.h"
#include "game/runtime/ui_predicates.h"
#include "game/runtime/zoom_scene.h"

namespace {

using platform::Object;

constexpr const char* kChamber = "chapter2.Chamber";
constexpr const char* kUnderwater = "chapter2.Underwater";
constexpr const char* kPumpZoom = "zoomwaterpump/zoom_water_pump";
constexpr const char* kStatueZoom = "zoomstatuebottom/zoom_statue_bottom";

class ChamberTest : public testing_support::Chapter3SceneTest {
protected:
    Object* found(const std::string& name) { return platform().tree.find("chapter2." + name); }
    double alpha(const std::string& name) {
        Object* o = found(name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return o ? o->alpha() : -1;
    }
    bool locked() { return platform().scenes.isLocked(); }
    // Whether the scene holds that background sound.
    bool hears(const std::string& sound) {
        return platform().tree.sceneRoot().child("background_sound_" + sound) != nullptr;
    }
    bool barShown() { return ui::hopaUI::isVisible(); }
    std::string scene() { return platform().scenes.currentName(); }
    // The story up to the dive done: the room drained, the door open, the dive taken.
    void dived() {
        for (const char* v : {"chamber_water_drained", "chamber_water_pump_part_placed",
                              "zfwp_ho_water_pump_part_taken", "chamber_door_opened",
                              "chamber_exited", "zdc_ho_wrench_taken", "os_ho_harpoon_taken"})
            set(v, 1);
    }
    // The chain hung and connected over the pulley, the statue hooked under water.
    void chained() {
        for (const char* v :
             {"uzsb_chain_attached", "chamber_chain_attached", "chamber_chain_connected"})
            set(v, 1);
    }
};

TEST_F(ChamberTest, TheChainLayersFollowEachStepOfTheLift) {
    const char* names[] = {
        "pulley",          "weight", "hook",           "pulley_rope",     "pulley_chain",
        "chain_connected", "chain",  "chain_batrljak", "chain_batrljak2", "pulley_chain_weight",
        "cabin_lid_far"};
    struct Case {
        const char* what;
        double attached, connected, pulled;
        double alphas[11];
        bool sway;
    };
    const Case cases[] = {
        {"nothing hung", 0, 0, 0, {255, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255}, true},
        {"hung on the hook", 1, 0, 0, {255, 255, 255, 0, 255, 0, 0, 255, 0, 0, 255}, true},
        {"connected", 1, 1, 0, {255, 255, 0, 255, 0, 255, 255, 0, 0, 0, 0}, false},
        {"rope sawn", 1, 1, -1, {255, 255, 0, 255, 0, 0, 0, 255, 0, 0, 255}, false},
        {"lift seen", 1, 1, -2, {255, 0, 0, 255, 0, 0, 255, 255, 255, 255, 0}, false},
        {"lifted", 1, 1, 1, {255, 0, 0, 255, 0, 0, 255, 255, 255, 255, 0}, false},
    };
    dived();
    set("uzsb_chain_attached", 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set("chamber_chain_attached", c.attached);
        set("chamber_chain_connected", c.connected);
        set("chamber_chain_pulled_statue", c.pulled);
        enter(kChamber);
        for (int i = 0; i < 11; ++i) EXPECT_EQ(alpha(names[i]), c.alphas[i]) << names[i];
        EXPECT_EQ(found("pulley_r__retain") != nullptr, c.sway);
        EXPECT_EQ(found("weight_r__retain") != nullptr, c.sway);
        // The weight's close-up opens only while the statue lies on the sea floor.
        EXPECT_EQ(bound("FF00FF"), c.pulled == 0);
        enter("chapter2.OldShip");
    }
}

TEST_F(ChamberTest, ADrainLeftHalfwayIsPlayedAgainAndFinished) {
    set("zfwp_ho_water_pump_part_taken", 1);
    set("chamber_water_pump_part_placed", 1);
    set("chamber_water_drained", -1);
    enter(kChamber);
    EXPECT_TRUE(locked());
    EXPECT_FALSE(barShown());
    ASSERT_NE(found("chamber_video_water__retain"), nullptr);
    EXPECT_TRUE(hears("ambiance_chamber_water")) << "while the water stands";
    EXPECT_EQ(alpha("pump_handles_pos1_far"), 255);
    EXPECT_EQ(alpha("missing_part_pos1_far"), 255);
    ASSERT_TRUE(until([&] { return free(); }, 20));
    EXPECT_EQ(var("chamber_water_drained"), 1);
    EXPECT_EQ(found("chamber_video_water__retain"), nullptr);
    EXPECT_FALSE(hears("ambiance_chamber_water"));
    EXPECT_TRUE(until([&] { return barShown(); }, 2));
    EXPECT_EQ(found("ho_welding_mask")->text("hit_test"), "enabled");
    EXPECT_TRUE(bound("FF0000")) << "the decompression chamber opens";
}

TEST_F(ChamberTest, TheLiftGoesOnFromEitherStepInEitherScene) {
    dived();
    chained();
    // -1 in the chamber: nothing moves there; the lift belongs to the sea floor.
    set("chamber_chain_pulled_statue", -1);
    enter(kChamber);
    EXPECT_FALSE(locked());
    EXPECT_FALSE(bound("FF00FF"));
    EXPECT_TRUE(bound("FF0000")) << "the way down";
    // -1 under water: locked from the build, the lift, -2 and the way up, where it ends.
    enter(kUnderwater);
    EXPECT_TRUE(locked());
    EXPECT_FALSE(barShown());
    EXPECT_FALSE(hears("ambiance_scuba_breathing"));
    ASSERT_TRUE(until([&] { return var("chamber_chain_pulled_statue") == -2; }, 15));
    EXPECT_TRUE(locked());
    ASSERT_TRUE(until([&] { return scene() == kChamber && free(); }, 10));
    EXPECT_EQ(var("chamber_chain_pulled_statue"), 1);
    EXPECT_TRUE(until([&] { return barShown(); }, 2));
    EXPECT_EQ(alpha("chain_batrljak2"), 255);

    // -2 under water (left before the way up): nothing is lifted there yet.
    set("chamber_chain_pulled_statue", -2);
    enter(kUnderwater);
    EXPECT_FALSE(locked());
    EXPECT_EQ(alpha("statue_lifted"), 0);
    EXPECT_EQ(alpha("statue_original"), 255);
    EXPECT_TRUE(hears("ambiance_scuba_breathing")) << "breathing again";
    // -2 in the chamber: the lift is finished by the build itself.
    enter(kChamber);
    EXPECT_EQ(var("chamber_chain_pulled_statue"), 1);
    EXPECT_FALSE(locked());
    EXPECT_TRUE(until([&] { return barShown(); }, 2));
    EXPECT_EQ(alpha("weight"), 0);
}

TEST_F(ChamberTest, ThePuzzleSolvedWithNoCloseUpOpenOpensTheStatueAndRaisesTheBag) {
    dived();
    chained();
    set("chamber_chain_pulled_statue", 1);
    set("uzsb_screws_off", 1);
    set("uzsb_minigame_done", -1);
    zoom_scene::clearActiveZoomScene();
    enter(kUnderwater);
    EXPECT_TRUE(locked());
    EXPECT_FALSE(barShown());
    ASSERT_TRUE(until([&] { return zoom_scene::activeZoomScene() == kStatueZoom; }, 1));
    EXPECT_EQ(var("uzsb_minigame_done"), 1);
    ASSERT_TRUE(until([&] { return free(); }, 15));
    Object* bag = found("ho_plastic_bag");
    ASSERT_NE(bag, nullptr);
    EXPECT_EQ(bag->alpha(), 255);
    EXPECT_EQ(bag->text("hit_test"), "enabled");
    EXPECT_FALSE(bound("337F33")) << "no way back until the bag is out";
    EXPECT_FALSE(barShown());
}

TEST_F(ChamberTest, TheBagTakenLeadsUpToTheLetterAndTheLetterReadToChapterThree) {
    dived();
    chained();
    set("chamber_chain_pulled_statue", 1);
    set("uzsb_screws_off", 1);
    set("uzsb_minigame_done", 1);
    set("uzsb_ho_plastic_bag_taken", 1);
    platform().inventory.add("plastic_bag");
    enter(kUnderwater);
    EXPECT_TRUE(locked());
    ASSERT_TRUE(until([&] { return scene() == kChamber; }, 8));
    EXPECT_TRUE(locked()) << "the lock goes on into the letter";
    frames(2);
    EXPECT_FALSE(barShown());
    ASSERT_TRUE(until([&] { return free(); }, 10));
    EXPECT_FALSE(found("amp_chamber")->visible());
    EXPECT_TRUE(hears("music_chapter2")) << "given back as the letter lies there";
    EXPECT_EQ(var("chamber_letter_read"), 0) << "read only on the click";

    // A restart at this point sees the letter again; one after the click goes on into
    // chapter 3 from the chamber's build.
    set("chamber_letter_read", 1);
    enter(kChamber);
    ASSERT_TRUE(until([&] { return scene() == "chapter3.PrisonCell"; }, 8));
}

TEST_F(ChamberTest, TheRateMeBuildKeepsThePumpWithinReach) {
    enter(kChamber);
    ASSERT_TRUE(bound("00FFFF"));
    ASSERT_TRUE(bound("0000FF"));
    click("00FFFF");
    frames(2);
    EXPECT_EQ(zoom_scene::activeZoomScene(), "") << "the first build's 00FFFF is the rate-me box";
    click("0000FF");
    frames(2);
    EXPECT_EQ(zoom_scene::activeZoomScene(), kPumpZoom);
}

// The mask's edge lies in front of everything on every build, once, taking no clicks; the
// collectible stands at the origin of its container.
TEST_F(ChamberTest, TheMaskViewLiesInFrontOnceOnEveryBuild) {
    enter(kUnderwater);
    platform().scenes.reset();
    frames(2);
    Object* secondary =
        platform().scenes.current()->ns().get("secondary_root_object").asObject().get();
    ASSERT_NE(secondary, nullptr);
    int masks = 0;
    for (const auto& child : secondary->children()) {
        if (child->name() != "mask_view") continue;
        ++masks;
        EXPECT_EQ(child->number("z_order"), 600);
        EXPECT_EQ(child->text("hit_test"), "disabled");
    }
    EXPECT_EQ(masks, 1);
    Object* place = found("container_collectible_underwater");
    ASSERT_NE(place, nullptr);
    ASSERT_FALSE(place->children().empty());
    EXPECT_EQ(place->children().front()->x(), 0);
    EXPECT_EQ(place->children().front()->y(), 0);
}

// The key, the suit and the saw each go inside their step's lock: no save sees the item
// spent and its step not written.
TEST_F(ChamberTest, NoSaveFallsBetweenAnItemSpentAndItsStepWritten) {
    struct Case {
        const char* item;
        const char* zoom;
        const char* color;
        const char* flag;
        double written;
    };
    const Case cases[] = {
        {"chamber_key", "zoomdecompressionchamber/zoom_decompression_chamber", "00007F",
         "chamber_door_opened", 1},
        {"diving_suit", "zoomdecompressionchamber/zoom_decompression_chamber", "00007F",
         "chamber_exited", 1},
        {"saw", "zoomweight/zoom_weight", "667F66", "chamber_chain_pulled_statue", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.item);
        dived();
        set("chamber_exited", 0);
        chained();
        set("chamber_chain_pulled_statue", 0);
        set("chamber_door_opened", std::string(c.item) == "chamber_key" ? 0 : 1);
        set("items", "");
        platform().inventory.add(c.item);
        zoom_scene::setActiveZoomScene(c.zoom);
        open(kChamber);
        platform().inventory.select(c.item);
        ASSERT_TRUE(click(c.color));
        EXPECT_FALSE(platform().inventory.has(c.item)) << "spent at the click";
        for (int f = 0; f < 600 && var(c.flag) != c.written; ++f) {
            EXPECT_FALSE(ui::canSyncProfile()) << "frame " << f;
            frames(1);
        }
        EXPECT_EQ(var(c.flag), c.written);
        ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 15));
        zoom_scene::clearActiveZoomScene();
        enter("chapter2.OldShip");
        platform().scenes.unlock();
    }
}

}  // namespace
