// The living room on the game's data: dark with its one comment, the fire that lights it and
// its sounds in and out of the fireplace, the table box's two steps, the weapon cabinet's
// tries and key, and the cinematograph's film, screening and kick, played again on an
// entry that finds the screening over and the machine standing.
#include <gtest/gtest.h>

#include <string>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"

namespace {

constexpr const char* kRoom = "chapter3.LivingRoom";
constexpr const char* kFireplace = "zoomfireplace/zoom_fireplace";
constexpr const char* kBox = "zoomtablebox/zoom_table_box";
constexpr const char* kCabinet = "zoomweaponcabinet/zoom_weapon_cabinet";
constexpr const char* kCinematograph = "zoomcinematograph/zoom_cinematograph";

class LivingRoomTest : public testing_support::Chapter3SceneTest {
protected:
    double alpha(const std::string& name) {
        platform::Object* o = object(name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return o ? o->alpha() : -1;
    }
    bool hears(const std::string& sound) {
        return platform().tree.sceneRoot().child("background_sound_" + sound) != nullptr;
    }
    bool holds(const std::string& item) { return platform().inventory.has(item); }
    // The room entered with that close-up open at once, once it takes clicks.
    void openWithZoom(const std::string& image) {
        zoom_scene::setActiveZoomScene(image);
        open(kRoom);
        ASSERT_TRUE(until([&] { return zoom_scene::activeZoomScene() == image && free(); }, 3));
    }
    void lit() { set("livingroom_lights_on", 1); }
    void useOn(const std::string& item, const std::string& color) {
        platform().inventory.add(item);
        platform().inventory.select(item);
        ASSERT_TRUE(click(color));
    }
    double roomScale() {
        platform::Scene* scene = platform().scenes.current();
        platform::ObjectRef room = scene->ns().get("scene_root_container").asObject();
        return room ? room->scaleX() : -1;
    }
    void leave() {
        ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 3));
        enter("chapter3.Garden");
    }
};

// The first entry comments on the dark, no later one does; in the dark only the fireplace
// and the way back take clicks.
TEST_F(LivingRoomTest, TheDarkRoomCommentsOnceAndOffersOnlyTheFireplace) {
    open(kRoom);
    EXPECT_TRUE(
        until([&] { return ui::lastSaid() == "chapter3.COMMENT_LIVING_ROOM_DARK_FIRST_TIME"; }, 1));
    EXPECT_EQ(alpha("container_light"), 0);
    EXPECT_TRUE(bound("FFFF00"));
    EXPECT_TRUE(bound("FF0000"));
    for (const char* inert : {"FF00FF", "0000FF", "00FFFF"}) EXPECT_FALSE(bound(inert)) << inert;
    EXPECT_EQ(object("collectible_livingroom"), nullptr) << "placed only in the lit room";
    ui::say("ui.GENERIC_1");
    leave();
    open(kRoom);
    frames(60);
    EXPECT_EQ(ui::lastSaid(), "ui.GENERIC_1") << "said on the first entry only";
}

// The matches in the fireplace light the fire; the room comes out of the dark with it and
// offers its other close-ups. Matches the player holds go with them.
TEST_F(LivingRoomTest, TheMatchesLightTheFireplaceAndTheRoom) {
    platform().inventory.add("matches");
    openWithZoom(kFireplace);
    ASSERT_TRUE(click("7F0000"));
    EXPECT_TRUE(until([&] { return ui::lastSaid() == "chapter3.LOOK_FIREPLACE_OFF_NOITEM"; }, 1));
    ASSERT_TRUE(click("7F3535"));
    EXPECT_EQ(var("livingroom_lights_on"), 1) << "written at the click";
    EXPECT_FALSE(holds("matches"));
    EXPECT_TRUE(platform().scenes.isLocked());
    ASSERT_TRUE(until([&] { return free(); }, 12));
    EXPECT_EQ(zoom_scene::activeZoomScene(), kFireplace) << "rebuilt open";
    EXPECT_EQ(alpha("container_light"), 255);
    EXPECT_EQ(alpha("bg_light"), 255);
    EXPECT_EQ(alpha("matches"), 0);
    EXPECT_FALSE(object("amp_zoomFireplace")->visible());
    EXPECT_TRUE(hears("fire_burning"));
    EXPECT_FALSE(hears("fire_burning_low"));
    for (const char* now : {"FF00FF", "0000FF", "00FFFF"}) EXPECT_TRUE(bound(now)) << now;
    EXPECT_NE(object("collectible_livingroom"), nullptr);
}

// The fire's sound: loud in the fireplace's close-up, low in the lit room outside it, none
// in the dark room, and none once the player has left.
TEST_F(LivingRoomTest, TheFireIsHeardLoudInTheFireplaceLowOutsideAndNotAfterLeaving) {
    openWithZoom(kFireplace);
    zoom_scene::close();
    frames(30);
    EXPECT_FALSE(hears("fire_burning")) << "dark: the close removes it";
    EXPECT_FALSE(hears("fire_burning_low")) << "dark: and adds nothing";
    leave();

    lit();
    open(kRoom);
    EXPECT_TRUE(hears("fire_burning_low"));
    EXPECT_FALSE(hears("fire_burning"));
    ASSERT_TRUE(click("FF0000"));
    ASSERT_TRUE(until([&] { return zoom_scene::activeZoomScene() == kFireplace && free(); }, 3));
    EXPECT_TRUE(hears("fire_burning"));
    EXPECT_FALSE(hears("fire_burning_low"));
    platform().scenes.reset();
    frames(2);
    EXPECT_FALSE(hears("fire_burning_low")) << "a rebuild within the close-up adds no low fire";
    zoom_scene::close();
    ASSERT_TRUE(until([&] { return !zoom_scene::isZoomActive(); }, 2));
    frames(2);
    EXPECT_TRUE(hears("fire_burning_low"));
    EXPECT_FALSE(hears("fire_burning"));
    leave();
    EXPECT_FALSE(hears("fire_burning_low"));
    EXPECT_FALSE(hears("fire_burning"));
}

// Lit and before the basement asked for light the fire only draws a look; after it, the
// burning log can be taken, and then the fireplace is offered no more.
TEST_F(LivingRoomTest, TheBurningLogTakesClicksOnlyOnceTheBasementAskedForLight) {
    lit();
    openWithZoom(kFireplace);
    EXPECT_EQ(object("ho_burning_log")->get("hit_test").toString(), "disabled");
    EXPECT_EQ(object("bg_light")->get("hit_test").toString(), "enabled");
    leave();
    set("basement_needs_light", 1);
    openWithZoom(kFireplace);
    EXPECT_EQ(object("ho_burning_log")->get("hit_test").toString(), "enabled");
    leave();
    set("lrzf_ho_burning_log_taken", 1);
    open(kRoom);
    click("FF0000");
    frames(30);
    EXPECT_FALSE(zoom_scene::isZoomActive()) << "offered no more";
}

// The box opens in two clicks, each a step written at once, and takes no third.
TEST_F(LivingRoomTest, TheTableBoxOpensInTwoStepsAndTakesNoThird) {
    lit();
    openWithZoom(kBox);
    struct Case {
        double step;
        const char* shown;
        const char* far;  // the room's box at that step
    };
    const Case cases[] = {{1, "clasp_up", "chest_hatch_up_light"},
                          {2, "lid_opened", "chest_opened_light"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        ASSERT_TRUE(click("7F007F"));
        EXPECT_EQ(var("lrcr_box_state"), c.step) << "written at the click";
        ASSERT_TRUE(until([&] { return free(); }, 3));
        EXPECT_EQ(zoom_scene::activeZoomScene(), kBox);
        EXPECT_EQ(alpha(c.shown), 255);
        EXPECT_EQ(alpha(c.far), 255);
    }
    EXPECT_EQ(alpha("lid_closed"), 0);
    EXPECT_EQ(alpha("chest_closed_light"), 0);
    EXPECT_FALSE(bound("7F007F"));
    EXPECT_FALSE(object("amp_zoomTableBox")->visible());
    EXPECT_EQ(var("lrcr_box_state"), 2);
}

// The first try leaves for the hall's sight of the key; back from it the close-up stands
// open with its comment. Then no item only shakes the door, another key is the wrong key,
// and the weapon key opens the cabinet on the antique gun.
TEST_F(LivingRoomTest, TheWeaponCabinetShowsItsKeyRefusesOthersAndOpensWithIt) {
    lit();
    openWithZoom(kCabinet);
    ASSERT_TRUE(click("00007F"));
    EXPECT_FALSE(ui::hopaUI::isVisible());
    ASSERT_TRUE(
        until([&] { return platform().scenes.currentName() == "chapter3.MansionHall"; }, 4));
    EXPECT_EQ(var("lrzwc_cabinet_seen"), -1);

    set("lrzwc_cabinet_seen", -2);  // as the hall's sight beneath the bedroom door leaves it
    ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 3));
    enter(kRoom);
    EXPECT_EQ(var("lrzwc_cabinet_seen"), 1);
    EXPECT_EQ(zoom_scene::activeZoomScene(), kCabinet) << "reopened at once";
    EXPECT_FALSE(platform().scenes.isLocked());
    EXPECT_TRUE(
        until([&] { return ui::lastSaid() == "chapter3.COMMENT_WEAPON_CABINET_LOCKED"; }, 5));
    ASSERT_TRUE(until([&] { return free(); }, 2));

    useOn("chamber_key", "00007F");
    EXPECT_EQ(ui::lastSaid(), "ui.GENERIC_WRONG_KEY");
    EXPECT_TRUE(holds("chamber_key"));
    platform().inventory.selectNone();
    ASSERT_TRUE(click("00007F"));
    EXPECT_TRUE(until(
        [&] { return ui::lastSaid() == "chapter3.COMMENT_WEAPON_CABINET_LOCKED" && free(); }, 3));
    EXPECT_EQ(var("lrzwc_cabinet_opened"), 0) << "no item only shakes the door";

    useOn("weapon_key", "00007F");
    EXPECT_EQ(var("lrzwc_cabinet_opened"), 1) << "written at the click";
    EXPECT_FALSE(holds("weapon_key"));
    ASSERT_TRUE(until([&] { return free(); }, 4));
    EXPECT_EQ(alpha("cabinet_door"), 0);
    EXPECT_EQ(alpha("door_side_opened"), 255);
    EXPECT_EQ(alpha("weapon_cabinet_opened_light"), 255);
    EXPECT_EQ(object("ho_antique_gun")->get("hit_test").toString(), "enabled");
    EXPECT_FALSE(bound("00007F"));
}

// The reel goes in through a reset, the film runs, the view closes in on the screen for the
// dialogue with the room held, and the dialogue's end brings the view out and the kick.
TEST_F(LivingRoomTest, TheReelTheFilmTheScreeningAndTheKick) {
    lit();
    openWithZoom(kCinematograph);
    ASSERT_TRUE(click("007F7F"));
    EXPECT_TRUE(until([&] { return ui::lastSaid() == "chapter3.LOOK_CINEMATOGRAPH_NOITEM"; }, 1));
    useOn("cinematograph_reel", "007F7F");
    frames(2);
    EXPECT_EQ(var("livingroom_cinematograph_fixed"), 1) << "the reset places the reel";
    EXPECT_FALSE(holds("cinematograph_reel"));
    ASSERT_TRUE(until([&] { return free(); }, 3));
    EXPECT_EQ(alpha("cinematograph_part_placed"), 255);
    EXPECT_EQ(alpha("cinematograph_part_far"), 255);

    ASSERT_TRUE(click("007F7F"));
    EXPECT_FALSE(ui::hopaUI::isVisible());
    ASSERT_TRUE(until([&] { return dlg::isActive(); }, 10));
    EXPECT_EQ(dlg::activeId(), "dlg_livingroom_cinematograph");
    EXPECT_EQ(var("livingroom_cinematograph_played"), 1);
    EXPECT_FALSE(zoom_scene::isZoomActive());
    EXPECT_TRUE(platform().scenes.isLocked()) << "held through the dialogue";
    EXPECT_NEAR(roomScale(), 1.5, 0.01);
    EXPECT_TRUE(hears("cinematograph_loop"));

    for (int i = 0; i < 20 && dlg::isActive(); ++i) {
        dlg::triggerNext();
        frames(30);
    }
    ASSERT_FALSE(dlg::isActive());
    EXPECT_FALSE(hears("cinematograph_loop")) << "ends with the screening's reset";
    EXPECT_TRUE(until([&] { return var("livingroom_cinematograph_crashed") == 1; }, 6));
    EXPECT_TRUE(until([&] { return free(); }, 6));
    EXPECT_TRUE(until([] { return ui::hopaUI::isVisible(); }, 2)) << "the bar back";
    EXPECT_NEAR(roomScale(), 1, 0.01);
    EXPECT_EQ(alpha("cinematograph_up"), 0);
    EXPECT_EQ(alpha("cinematograph_down"), 255);
    EXPECT_EQ(alpha("ho_ice_picker"), 255);
    click("00FFFF");
    frames(30);
    EXPECT_FALSE(zoom_scene::isZoomActive()) << "the fallen machine is offered no more";
}

// A game left during the screening's dialogue comes back to the zoom-out and the kick,
// played from the start: the bar hidden and the room held at once, the view at the screen.
TEST_F(LivingRoomTest, AnEntryAfterTheScreeningWithTheMachineStandingKicksItAgain) {
    lit();
    set("livingroom_cinematograph_fixed", 1);
    set("livingroom_cinematograph_played", 1);
    enter(kRoom);
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_FALSE(ui::hopaUI::isVisible());
    EXPECT_NEAR(roomScale(), 1.5, 0.01);
    EXPECT_EQ(alpha("ho_ice_picker"), 0);
    ASSERT_TRUE(until([&] { return var("livingroom_cinematograph_crashed") == 1; }, 6));
    EXPECT_EQ(ui::lastSaid(), "chapter3.COMMENT_PLAYER_AFTER_CINEMATOGRAPH") << "before the kick";
    ASSERT_TRUE(until([&] { return free(); }, 6));
    EXPECT_EQ(alpha("ho_ice_picker"), 255);
    EXPECT_FALSE(bound("00FFFF"));
}

}  // namespace
