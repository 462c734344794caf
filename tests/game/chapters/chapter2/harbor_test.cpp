// The harbour on the game's data: the welding that a restart cut off goes on at the next
// build of the boxes close-up, and only once; the chain cutting, spending the cutters long
// before it writes its step, lets no save in between; and a game restarted at the guard's
// time skip goes on the same way, locked and without the bar, into the office.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "game/chapters/chapter1/scenes/chapter1_scene_test.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/ui_predicates.h"
#include "game/runtime/zoom_scene.h"

namespace {

constexpr const char* kWeldingRecord =
    "combiner.welding_torch.welding_mask.gloves.945.470:welding_torch/welding_mask/gloves|0,";

class HarborTest : public testing_support::Chapter1SceneTest {
protected:
    // The harbour entered with the close-up standing open, as after a restart.
    void enterWithZoom(const std::string& zoom) {
        zoom_scene::setActiveZoomScene(zoom);
        testing_support::enter("chapter2.Harbor");
    }
    bool locked() { return platform().scenes.isLocked(); }
    long heard(const std::string& sound) {
        const auto& all = platform().sounds.played();
        return std::count(all.begin(), all.end(), sound);
    }
};

TEST_F(HarborTest, TheWeldingACompletedRecipeLeftUndoneGoesOnOnceAtTheBoxesBuild) {
    struct Case {
        const char* what;
        const char* record;
        double torched_after;  // -1: never
    };
    const Case cases[] = {
        {"the recipe complete, the box shut: a restart goes on with the welding", kWeldingRecord,
         1},
        {"the recipe still wanting the gloves: nothing starts",
         "combiner.welding_torch.welding_mask.gloves.945.470:welding_torch/welding_mask|0,", -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set("hzb_crate_broken", 1);
        set("hzb_box_torched", 0);
        set("varstash_combiners", c.record);
        const long torches = heard("welding_torch");
        enterWithZoom("zoomboxes/zoom_boxes");
        frames(60);
        EXPECT_EQ(locked(), c.torched_after > 0);
        // Rebuilds while it runs (the hint, a found object) do not start it again.
        for (int i = 0; i < 3; ++i) {
            platform().scenes.reset();
            frames(60);
        }
        frames(60 * 12);
        EXPECT_EQ(var("hzb_box_torched"), c.torched_after > 0 ? 1 : 0);
        EXPECT_EQ(heard("welding_torch") - torches, c.torched_after > 0 ? 1 : 0);
        EXPECT_FALSE(locked());
        if (c.torched_after > 0) {
            platform::Object* oxygen = platform().tree.find("chapter2.ho_oxygen");
            ASSERT_NE(oxygen, nullptr);
            EXPECT_EQ(oxygen->text("hit_test"), "enabled") << "the bottle is free";
            platform().scenes.reset();
            frames(120);
            EXPECT_EQ(heard("welding_torch") - torches, 1) << "torched: never again";
        }
        zoom_scene::clearActiveZoomScene();
    }
}

TEST_F(HarborTest, NoSaveLiesBetweenTheSpentChainCuttersAndTheCutChains) {
    set("hzg_elephant_note_removed", 1);
    platform().inventory.add("chain_cutters");
    enterWithZoom("zoomgates/zoom_gates");
    frames(60);
    ASSERT_TRUE(ui::canSyncProfile());
    platform().inventory.select("chain_cutters");
    ASSERT_TRUE(click("7F007F"));
    EXPECT_EQ(platform().inventory.count("chain_cutters"), 0) << "spent at the first step";
    int frame = 0;
    for (; frame < 60 * 20 && var("hzg_chains_cut") == 0; ++frame) {
        ASSERT_FALSE(ui::canSyncProfile()) << "a save at frame " << frame << " loses the cutters";
        frames(1);
    }
    EXPECT_EQ(var("hzg_chains_cut"), 1);
    EXPECT_GT(frame, 60) << "the step comes when the cut has played";
    frames(60 * 5);
    EXPECT_TRUE(ui::canSyncProfile());
}

TEST_F(HarborTest, ARestartAtTheTimeSkipGoesOnLockedWithoutTheBarIntoTheOffice) {
    set("office_guard_on_the_toilet", -1);
    ASSERT_FALSE(locked());
    testing_support::enter("chapter2.Harbor");
    EXPECT_TRUE(locked()) << "the build takes the lock itself";
    frames(30);
    EXPECT_FALSE(ui::hopaUI::isVisible()) << "and keeps the bar hidden, as the office leaves it";
    bool always_locked = true;
    for (int i = 0; i < 60 * 15 && platform().scenes.currentName() == "chapter2.Harbor"; ++i) {
        frames(1);
        always_locked = always_locked && locked();
    }
    frames(60 * 3);
    EXPECT_EQ(platform().scenes.currentName(), "chapter2.Office");
    EXPECT_EQ(var("office_guard_on_the_toilet"), -2);
    EXPECT_TRUE(always_locked && locked()) << "the office's part gives the lock back";
    EXPECT_GE(heard("toilet_flush_short"), 1);
}

}  // namespace
