// The hall's chandelier mechanism and puppet stage close-ups on the game's data: the wrench
// that brings the chandelier down behind the open close-up, which closes at once on the
// hall's rebuild with the hammer seen; the puppet stage's layers for each state, with the
// empty stand raised; the figurine that drops the bottle; the page whose entry is unlocked
// in the frame of its flag.
#include <gtest/gtest.h>

#include <string>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/gameplay/journal.h"
#include "game/gameplay/journal_diary.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"

namespace {

using platform::Value;

constexpr const char* kHall = "chapter3.MansionHall";
constexpr const char* kChandelierZoom = "zoomchandeliermechanism/zoom_chandelier_mechanism";
constexpr const char* kStageZoom = "zoompuppetstage/zoom_puppet_stage";
// The stand's place in the close-up's layout.
constexpr double kStandY = 330;

class HallStageZoomsTest : public testing_support::Chapter3SceneTest {
protected:
    void openZoom(const char* zoom, bool down) {
        set("mansionhall_intro_done", 1);
        set("mansionhall_down", down ? 1 : 0);
        zoom_scene::setActiveZoomScene(zoom);
        open(kHall);
    }
    void use(const std::string& item, const std::string& color) {
        platform().inventory.select(item);
        ASSERT_TRUE(click(color)) << color;
        platform().inventory.selectNone();
    }
    double alpha(const std::string& name) {
        platform::Object* o = object(name);
        return o ? o->alpha() : -1;
    }
};

// The wrench: the flag and the wrench gone in one frame; the hanging chandelier keeps its
// alpha through the fall; the rebuild that ends it shows it on the floor with the hammer,
// keeps the dust and closes the close-up at once.
TEST_F(HallStageZoomsTest, TheWrenchBringsTheChandelierDownAndTheCloseUpClosesAtOnce) {
    openZoom(kChandelierZoom, false);
    ASSERT_TRUE(zoom_scene::isZoomActive());
    ui::dismissSay(1000);
    ASSERT_TRUE(click("00007F"));
    EXPECT_EQ(ui::lastSaid(), "chapter3.LOOK_CHANDELIER_MECHANISM_NOITEM");

    platform().inventory.add("wrench");
    use("wrench", "00007F");
    EXPECT_EQ(var("mansionhall_chandelier_down"), 1);
    EXPECT_FALSE(platform().inventory.has("wrench"));
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_EQ(alpha("wheels"), 0);

    frames(5 * 60 + 10);  // the fall has begun
    EXPECT_TRUE(zoom_scene::isZoomActive());
    EXPECT_EQ(alpha("chandelier_left"), 255);
    EXPECT_NE(object("p_chandelier_dust_floor__retain"), nullptr);

    ASSERT_TRUE(until([&] { return free(); }, 10));
    EXPECT_FALSE(zoom_scene::isZoomActive());
    EXPECT_EQ(alpha("chandelier_floor"), 255);
    EXPECT_EQ(alpha("chandelier_left"), 0);
    EXPECT_TRUE(
        platform().scenes.chapterNamespace("chapter3").get("retain_chandelier_particle").truthy());
    EXPECT_NE(object("p_chandelier_dust_floor__retain"), nullptr);
    ASSERT_NE(object("ho_hammer"), nullptr);
    EXPECT_EQ(alpha("ho_hammer"), 255);
}

TEST_F(HallStageZoomsTest, TheFallenChandeliersMechanismOpensNoMore) {
    set("mansionhall_chandelier_down", 1);
    openZoom(kChandelierZoom, false);
    frames(5);
    EXPECT_FALSE(zoom_scene::isZoomActive());
}

struct StageCase {
    double curtains, placed, bottle_taken, page_taken;
    double front, opened, figurine, bottle;  // alphas; -1: not there
    double stand_y;
    bool stage_clicks;  // the action map shown
    double page;
};

const StageCase kStages[] = {
    {0, 0, 0, 0, 255, 0, 0, 0, kStandY, true, 255},
    {1, 0, 0, 0, 0, 255, 0, 0, kStandY - 20, true, 255},
    {1, 1, 0, 0, 0, 255, 255, 255, kStandY, false, 255},
    {1, 1, 1, 0, 0, 255, 255, -1, kStandY, true, 255},
    {1, 1, 0, 1, 0, 255, 255, 255, kStandY, false, 0},
};

TEST_F(HallStageZoomsTest, ThePuppetStageShowsItsLayersForEachState) {
    for (const StageCase& c : kStages) {
        const std::string when =
            "curtains " + std::to_string(c.curtains) + " placed " + std::to_string(c.placed) +
            " bottle " + std::to_string(c.bottle_taken) + " page " + std::to_string(c.page_taken);
        SCOPED_TRACE(when);
        set("mhzps_curtains_opened", c.curtains);
        set("mhzps_figurine_placed", c.placed);
        set("mhzps_ho_poison_bottle_taken", c.bottle_taken);
        set("diary_item_dumpster_taken", c.page_taken);
        openZoom(kStageZoom, false);
        ASSERT_TRUE(zoom_scene::isZoomActive());
        EXPECT_EQ(alpha("curtains_closed_front"), c.front);
        EXPECT_EQ(alpha("rope_hatch"), c.front);
        EXPECT_EQ(alpha("curtains_opened"), c.opened);
        EXPECT_EQ(alpha("rope"), c.opened);
        EXPECT_EQ(alpha("figurine_placed"), c.figurine);
        EXPECT_EQ(alpha("ho_poison_bottle"), c.bottle);
        if (c.bottle == 255) {
            EXPECT_EQ(object("ho_poison_bottle")->get("hit_test").toString(), "enabled");
        }
        EXPECT_DOUBLE_EQ(object("figurine_stand")->y(), c.stand_y);
        EXPECT_EQ(object("amp_zoomPuppetStage")->get("visible").truthy(), c.stage_clicks);
        EXPECT_EQ(alpha("diary_item_dumpster"), c.page);
        EXPECT_DOUBLE_EQ(object("diary_item_dumpster")->x(), 480);
        EXPECT_DOUBLE_EQ(object("diary_item_dumpster")->y(), 110);
        enter("chapter3.Garden");
    }
}

// The rope opens the curtains and the rebuild raises the empty stand; the figurine lowers
// it back and leaves the bottle to be found.
TEST_F(HallStageZoomsTest, TheRopeOpensTheCurtainsAndTheFigurineDropsTheBottle) {
    openZoom(kStageZoom, false);
    ui::dismissSay(1000);
    ASSERT_TRUE(click("007F00"));
    EXPECT_EQ(ui::lastSaid(), "chapter3.LOOK_PUPPET_STAGE_NOITEM");
    platform().inventory.add("curtain_rope");
    use("curtain_rope", "007F00");
    EXPECT_EQ(var("mhzps_curtains_opened"), 1);
    EXPECT_FALSE(platform().inventory.has("curtain_rope"));
    ASSERT_TRUE(until([&] { return free(); }, 10));
    ASSERT_TRUE(zoom_scene::isZoomActive());
    EXPECT_DOUBLE_EQ(object("figurine_stand")->y(), kStandY - 20);

    ui::dismissSay(1000);
    ASSERT_TRUE(click("007F00"));
    EXPECT_EQ(ui::lastSaid(), "chapter3.LOOK_PUPPET_STAGE_OPENED_NOITEM");
    platform().inventory.add("figurine");
    use("figurine", "007F00");
    EXPECT_EQ(var("mhzps_figurine_placed"), 1);
    EXPECT_FALSE(platform().inventory.has("figurine"));
    ASSERT_TRUE(until([&] { return free(); }, 10));
    ASSERT_TRUE(zoom_scene::isZoomActive());
    EXPECT_DOUBLE_EQ(object("figurine_stand")->y(), kStandY);
    EXPECT_EQ(alpha("ho_poison_bottle"), 255);
    EXPECT_FALSE(object("amp_zoomPuppetStage")->get("visible").truthy());
}

// The page's flag and its silent entry in one frame, whatever the stage's state.
TEST_F(HallStageZoomsTest, ThePageUnlocksItsEntryInTheFrameOfItsFlag) {
    openZoom(kStageZoom, false);
    platform::Object* page = object("diary_item_dumpster");
    ASSERT_NE(page, nullptr);
    page->raise("Click");
    EXPECT_EQ(var("diary_item_dumpster_taken"), 1);
    EXPECT_TRUE(ui::journal::isDiaryEntryUnlocked("alleyway_dumpster"));
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_EQ(alpha("diary_item_dumpster"), 0);
    ASSERT_TRUE(until([] { return ui::journal::isOpened(); }, 5)) << "opened on the page";
    frames(120);  // the book's opening
    ui::journal::close();
    ASSERT_TRUE(until([&] { return free(); }, 8));
    EXPECT_TRUE(zoom_scene::isZoomActive()) << "the bottle is still to come";
    EXPECT_EQ(alpha("diary_item_dumpster"), 0);
}

}  // namespace
