// The basement on the game's data: what covers it and what is bound in its three states,
// the way back lifted above the dark, the dark click, the reel in both pictures on one
// flag, the switch and the map, the brick and its button, and the openings a restart at -1
// plays again (the hatch before the door).
#include <gtest/gtest.h>

#include <string>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/foundation/util/const.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal.h"
#include "game/gameplay/journal_diary.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"

namespace {

constexpr const char* kBasement = "chapter3.Basement";
constexpr const char* kBottles = "zoombottles/zoom_bottles";
constexpr const char* kBrick = "zoombrickbutton/zoom_brick_button";
constexpr const char* kWall = "zoomwall/zoom_wall";

class BasementTest : public testing_support::Chapter3SceneTest {
protected:
    double alpha(const std::string& name) {
        platform::Object* o = object(name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return o ? o->alpha() : -1;
    }
    void lit() {
        set("basement_burning_wood_used", 1);
        set("basement_light_on", 1);
    }
    void openWithZoom(const std::string& image) {
        zoom_scene::setActiveZoomScene(image);
        open(kBasement);
        ASSERT_TRUE(until([&] { return zoom_scene::activeZoomScene() == image && free(); }, 3));
    }
    void useOn(const std::string& item, const std::string& color) {
        platform().inventory.add(item);
        platform().inventory.select(item);
        ASSERT_TRUE(click(color));
    }
    void leave() {
        ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 3));
        enter("chapter3.Garden");
    }
};

// Each state: what covers the room and which colours are bound; in total darkness the
// room's own map is hidden and the way back lies above the dark.
TEST_F(BasementTest, EachOfTheThreeStatesCoversAndBindsTheRoomAsItShould) {
    struct Case {
        const char* name;
        double wood, light;
        bool dark_cover, fire_cover, amp_shown, bottles;
    };
    const Case cases[] = {{"total darkness", 0, 0, true, false, false, false},
                          {"fire light", 1, 0, false, true, true, true},
                          {"light on", 1, 1, false, false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        set("basement_burning_wood_used", c.wood);
        set("basement_light_on", c.light);
        open(kBasement);
        frames(2);
        EXPECT_EQ(object("basement_dark") != nullptr, c.dark_cover);
        EXPECT_EQ(object("basement_fire") != nullptr, c.fire_cover);
        EXPECT_EQ(object("basement_light") != nullptr, c.fire_cover);
        EXPECT_EQ(object("amp_Basement")->visible(), c.amp_shown);
        EXPECT_EQ(bound("FF0000"), c.bottles);
        const bool on = c.light == 1;
        EXPECT_EQ(bound("0000FF"), on);
        EXPECT_EQ(bound("FF00FF"), on);
        EXPECT_FALSE(bound("00FFFF")) << "not before the map";
        EXPECT_EQ(alpha("container_light"), on ? 255 : 0);
        if (c.dark_cover) {
            platform::Object* strip = object(ui::hopaUI::kWayBackStrip);
            ASSERT_NE(strip, nullptr);
            EXPECT_EQ(strip->zOrder(), const_::ZORDER_INFRONT_ALL + 2);
            EXPECT_EQ(object("basement_dark")->zOrder(), const_::ZORDER_INFRONT_ALL);
        }
        leave();
    }
}

// The dark click asks for light: the realisation is heard the first time only, the remark
// every time; with an item selected the click does nothing.
TEST_F(BasementTest, TheDarkClickIsHeardOnceAndRemarkedEveryTime) {
    open(kBasement);
    platform::Object* clicks = object("basement_dark_clicks");
    ASSERT_NE(clicks, nullptr);
    clicks->raise("Click");
    EXPECT_EQ(var("basement_needs_light"), 1);
    EXPECT_EQ(platform().sounds.count("ui.realized"), 1);
    EXPECT_EQ(ui::lastSaid(), "chapter3.COMMENT_PLAYER_BASEMENT_DARK");
    ui::say("ui.GENERIC_1");
    frames(200);
    clicks->raise("Click");
    EXPECT_EQ(platform().sounds.count("ui.realized"), 1) << "once";
    EXPECT_TRUE(
        until([&] { return ui::lastSaid() == "chapter3.COMMENT_PLAYER_BASEMENT_DARK"; }, 5));

    platform().inventory.add("matches");
    platform().inventory.select("matches");
    ui::say("ui.GENERIC_1");
    frames(200);
    clicks->raise("Click");
    frames(2);
    EXPECT_EQ(ui::lastSaid(), "ui.GENERIC_1") << "nothing with an item";
}

// The burning log used on the dark room brings the fire light.
TEST_F(BasementTest, TheBurningLogBringsTheFireLight) {
    platform().inventory.add("burning_log");
    open(kBasement);
    platform().inventory.select("burning_log");
    ASSERT_TRUE(click("FFFFFF"));
    frames(2);
    EXPECT_EQ(var("basement_burning_wood_used"), 1);
    EXPECT_FALSE(platform().inventory.has("burning_log"));
    EXPECT_NE(object("basement_fire"), nullptr);
    EXPECT_EQ(object("basement_dark"), nullptr);
}

// The reel lies in both pictures on one flag: clickable in the fire light in the dark one,
// in the lit one once the light is on, and gone from both once taken.
TEST_F(BasementTest, TheReelIsOfferedInBothPicturesOnOneFlag) {
    set("basement_burning_wood_used", 1);
    open(kBasement);
    EXPECT_EQ(object("ho_cinematograph_part_dark")->get("hit_test").toString(), "enabled");
    EXPECT_EQ(object("ho_cinematograph_part_light")->get("hit_test").toString(), "disabled");
    leave();
    set("basement_light_on", 1);
    open(kBasement);
    EXPECT_EQ(alpha("ho_cinematograph_part_dark"), 0);
    EXPECT_EQ(alpha("ho_cinematograph_part_light"), 255);
    EXPECT_EQ(object("ho_cinematograph_part_light")->get("hit_test").toString(), "enabled");
    leave();
    set("basement_ho_cinematograph_reel_taken", 1);
    open(kBasement);
    EXPECT_EQ(object("ho_cinematograph_part_dark"), nullptr);
    EXPECT_EQ(object("ho_cinematograph_part_light"), nullptr);
}

// The switch in the fire light: the room and the close-up light up and the close-up stays
// open; then bottle 3 breaks on the first click and shows the map, which goes into the
// journal and binds the brick's close-up.
TEST_F(BasementTest, TheSwitchTheBottleAndTheMap) {
    set("basement_burning_wood_used", 1);
    openWithZoom(kBottles);
    ASSERT_TRUE(click("7F0000"));
    EXPECT_EQ(var("basement_light_on"), 1) << "written at the click";
    ASSERT_TRUE(until([&] { return free(); }, 3));
    EXPECT_EQ(zoom_scene::activeZoomScene(), kBottles) << "stays open";
    EXPECT_EQ(alpha("container_light"), 255);
    EXPECT_EQ(object("basement_fire"), nullptr);

    ASSERT_TRUE(click("7F007F"));
    EXPECT_EQ(var("zbb_bottle3_broken"), 1);
    EXPECT_EQ(var("zbb_map_found"), 1);
    EXPECT_EQ(var("zbb_bottle2_broken"), 0);
    ASSERT_TRUE(until([&] { return free(); }, 3));
    EXPECT_EQ(alpha("bottle3_broken"), 255);
    EXPECT_FALSE(object("amp_zoomBottles")->visible());
    EXPECT_FALSE(bound("7F007F"));

    ASSERT_TRUE(click("123456"));
    EXPECT_EQ(var("zbb_map_taken"), 1);
    EXPECT_TRUE(ui::journal::isDiaryEntryUnlocked("diary_wall_map")) << "with the write";
    ASSERT_TRUE(until([] { return ui::journal::isOpened(); }, 5)) << "opened on the map";
    frames(120);  // the book's opening
    ui::journal::close();
    EXPECT_TRUE(until([&] { return !zoom_scene::isZoomActive() && free(); }, 8))
        << "offered no more";
    EXPECT_TRUE(bound("00FFFF"));
}

// The brick shakes without an item and comes out with the ice pick; the button behind it
// opens the hatch on the rebuild, which closes the close-up at once.
TEST_F(BasementTest, TheBrickTheButtonAndTheHatch) {
    lit();
    set("zbb_map_taken", 1);
    openWithZoom(kBrick);
    ASSERT_TRUE(click("00007F"));
    EXPECT_TRUE(until([&] { return ui::lastSaid() == "chapter3.LOOK_WALL_BRICK_NOITEM"; }, 1));
    useOn("ice_picker", "00007F");
    EXPECT_EQ(var("zbbtn_brick_removed"), 1);
    EXPECT_FALSE(platform().inventory.has("ice_picker"));
    ASSERT_TRUE(until([&] { return free(); }, 8));
    EXPECT_EQ(alpha("amp_zoomBrickButton_button"), 255);
    ASSERT_TRUE(click("00007F"));
    EXPECT_EQ(var("basement_wall_opened"), -1);
    ASSERT_TRUE(until([&] { return var("basement_wall_opened") == 1; }, 2));
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_TRUE(until([&] { return !zoom_scene::isZoomActive(); }, 1)) << "closed at once";
    ASSERT_TRUE(until([&] { return free(); }, 10));
    EXPECT_EQ(alpha("minigame_cover_opened"), 255);
    EXPECT_EQ(alpha("minigame_cover_closed"), 0);
    EXPECT_TRUE(
        until([&] { return ui::lastSaid() == "chapter3.PLAYER_COMMENT_WALL_COVER_OPENED"; }, 4));
}

// The first look into the empty hatch leaves for the hall; later ones comment. The elephant
// placed opens the trophy-room door on the rebuild.
TEST_F(BasementTest, TheHatchSendsToTheHallOnceThenTakesTheElephant) {
    lit();
    set("zbb_map_taken", 1);
    set("basement_wall_opened", 1);
    openWithZoom(kWall);
    ASSERT_TRUE(click("007F7F"));
    EXPECT_EQ(var("basement_needs_elephant"), -1);
    ASSERT_TRUE(
        until([&] { return platform().scenes.currentName() == "chapter3.MansionHall"; }, 5));
    ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 5));
    platform().scenes.unlock();
    set("basement_needs_elephant", 1);  // as the hall leaves it
    openWithZoom(kWall);
    ASSERT_TRUE(click("007F7F"));
    EXPECT_TRUE(
        until([&] { return ui::lastSaid() == "chapter3.LOOK_WALL_HATCH_OPENED_NOITEM"; }, 5));
    useOn("golden_elephant", "007F7F");
    EXPECT_EQ(var("basement_elephant_placed"), -1);
    EXPECT_FALSE(platform().inventory.has("golden_elephant"));
    ASSERT_TRUE(until([&] { return var("basement_elephant_placed") == 1; }, 3));
    ASSERT_TRUE(until([&] { return free(); }, 6));
    EXPECT_EQ(alpha("trophy_door"), 0);
    ASSERT_TRUE(click("FF00FF"));
    EXPECT_TRUE(until([&] { return platform().scenes.currentName() == "chapter3.TrophyRoom"; }, 3));
}

// A restart with both steps at -1 opens the hatch first, then the door.
TEST_F(BasementTest, ARestartAtMinusOneOpensTheHatchBeforeTheDoor) {
    lit();
    set("zbb_map_taken", 1);
    set("basement_wall_opened", -1);
    set("basement_elephant_placed", -1);
    enter(kBasement);
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_FALSE(ui::hopaUI::isVisible());
    EXPECT_EQ(var("basement_wall_opened"), 1);
    EXPECT_EQ(var("basement_elephant_placed"), -1) << "the door waits for the hatch";
    ASSERT_TRUE(until([&] { return var("basement_elephant_placed") == 1; }, 12));
    EXPECT_EQ(alpha("minigame_cover_opened"), 255);
    ASSERT_TRUE(until([&] { return free(); }, 6));
    EXPECT_EQ(alpha("trophy_door"), 0);
    EXPECT_EQ(alpha("minigame_elephant_placed_far"), 255);
}

}  // namespace
