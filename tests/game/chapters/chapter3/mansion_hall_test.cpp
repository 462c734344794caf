// The mansion's hall on the game's data: the level each entry shows, the cases of its entry
// in their order, the pans between the levels (the hint system's too), each door opened
// from a key that has turned, the set of keys given back once both doors are open, the
// fallen chandelier's dust kept only over rebuilds, the hammer under the chandelier and the
// bedroom door's action for each state of the rooms around it.
#include <gtest/gtest.h>

#include <string>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/gameplay/journal_diary.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"

namespace {

using platform::Value;

constexpr const char* kHall = "chapter3.MansionHall";
constexpr double kUpperY = -150, kLowerY = -1024;
constexpr const char* kKnockZoom = "zoombedroomdoor/zoom_bedroom_room";
constexpr const char* kBeneathZoom = "zoombedroomdoorbeneath/zoom_bedroom_door_beneath";

class MansionHallTest : public testing_support::Chapter3SceneTest {
protected:
    // The hall in play: the man gone, the view on the level given.
    void inPlay(bool down = true) {
        set("mansionhall_intro_done", 1);
        set("mansionhall_down", down ? 1 : 0);
    }
    double viewY() {
        return platform().scenes.current()->ns().get("scene_root_container").asObject()->y();
    }
    bool shown(const std::string& name) { return object(name)->get("visible").truthy(); }
    // The level regions' state: the way up shown on the lower level, the way down above.
    void expectLevel(bool down, const std::string& when) {
        EXPECT_EQ(viewY(), down ? kLowerY : kUpperY) << when;
        EXPECT_EQ(shown("amp_move_up"), down) << when;
        EXPECT_EQ(shown("amp_move_down"), !down) << when;
    }
    void leaveAndComeBack() {
        ASSERT_TRUE(until([&] { return free(); }, 5));
        enter("chapter3.Garden");
        enter(kHall);
    }
    platform::Table& chapterNs() { return platform().scenes.chapterNamespace("chapter3"); }
    void callHook(const std::string& hook, const platform::Args& args = {}) {
        Value fn = platform().scenes.current()->ns().get(hook);
        ASSERT_TRUE(fn.isFunction()) << hook;
        fn.call(args);
    }
};

TEST_F(MansionHallTest, TheFirstEntryStartsOnTheLowerLevelWhateverTheLevelHolds) {
    for (double down : {0.0, 1.0}) {
        set("mansionhall_intro_done", 0);
        set("mansionhall_down", down);
        enter(kHall);
        EXPECT_TRUE(platform().scenes.isLocked()) << "down " << down;
        expectLevel(true, "down " + std::to_string(down));
        enter("chapter3.Garden");
    }
}

// The intro goes up to the man, into his talk and back to his exit, which leaves the hall on
// the upper level with its way down, the comment said and the diary's entry a second later.
TEST_F(MansionHallTest, TheIntroPansUpTalksAndTheManLeaves) {
    enter(kHall);
    ASSERT_TRUE(
        until([&] { return platform().scenes.currentName() == "chapter3.MansionHallDlg"; }, 10));
    EXPECT_EQ(var("mansionhall_intro_done"), -1);
    EXPECT_EQ(var("mansionhall_down"), 0);
    EXPECT_EQ(dlg::activeId(), "dlg_mansionhall_intro");
}

// Entered at -1 (the talk over, or the game left after it): the man's exit.
TEST_F(MansionHallTest, TheMansExitLeavesTheHallAboveWithItsCommentAndTheDiarysEntry) {
    set("mansionhall_intro_done", -1);
    set("mansionhall_down", 0);  // as the pan up to him wrote it
    enter(kHall);
    EXPECT_TRUE(platform().scenes.isLocked());
    expectLevel(false, "at the man's exit");
    ASSERT_TRUE(until([&] { return var("mansionhall_intro_done") == 1; }, 10));
    EXPECT_TRUE(ui::isSayTextKeyDisplayed("COMMENT_AFTER_MAN_INTRO"));
    EXPECT_FALSE(ui::journal::isDiaryEntryUnlocked("mansion_hall")) << "only a second later";
    frames(70);
    EXPECT_TRUE(ui::journal::isDiaryEntryUnlocked("mansion_hall"));
    EXPECT_TRUE(free());
    expectLevel(false, "after the intro");
    EXPECT_EQ(object("upper_door_man")->alpha(), 0);

    // The talk's scene entered after the exit goes straight back.
    enter("chapter3.MansionHallDlg");
    EXPECT_TRUE(until([&] { return platform().scenes.currentName() == kHall; }, 3));
    EXPECT_EQ(dlg::activeId(), "");
}

// The weapon cabinet's cut scene comes before the intro, whatever the intro's flag holds:
// up to the bedroom door with the lock kept, then the beneath-door close-up opens.
TEST_F(MansionHallTest, TheCabinetsCutSceneComesFirstAmongTheEntryCases) {
    for (double intro : {0.0, -1.0, 1.0}) {
        set("mansionhall_intro_done", intro);
        set("lrzwc_cabinet_seen", -1);
        set("mansionhall_down", 0);
        enter(kHall);
        const std::string when = "intro " + std::to_string(intro);
        EXPECT_TRUE(platform().scenes.isLocked()) << when;
        expectLevel(true, when);
        EXPECT_TRUE(until([&] { return zoom_scene::activeZoomScene() == kBeneathZoom; }, 5))
            << when;
        EXPECT_EQ(viewY(), kUpperY) << when;
        EXPECT_EQ(var("mansionhall_intro_done"), intro) << when << ": no intro played";
        zoom_scene::close();
        ASSERT_TRUE(until([&] { return !zoom_scene::isZoomActive(); }, 3));
        enter("chapter3.Garden");
    }
}

TEST_F(MansionHallTest, AnEntryInPlayShowsTheLevelItHoldsAndThePansMoveBetweenThem) {
    inPlay(false);
    enter(kHall);
    EXPECT_TRUE(free());
    expectLevel(false, "entered above");
    ASSERT_TRUE(click("111111"));
    EXPECT_TRUE(platform().scenes.isLocked()) << "during the pan";
    EXPECT_EQ(var("mansionhall_down"), 1) << "written at once";
    ASSERT_TRUE(until([&] { return free(); }, 5));
    expectLevel(true, "after the pan down");

    // The hint system's pan gives the clicks back; a cut scene's (true) keeps the lock.
    callHook("moveSceneUp");
    ASSERT_TRUE(until([&] { return free(); }, 5));
    expectLevel(false, "after the hint's pan up");
    callHook("moveSceneDown", {Value(true)});
    frames(300);
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_EQ(viewY(), kLowerY);
    EXPECT_EQ(var("mansionhall_down"), 1);
}

// A door whose key turned (-1) opens a second after the build, then leads through.
TEST_F(MansionHallTest, EachDoorOpensFromItsTurnedKeyAndThenLeadsThrough) {
    struct Door {
        const char* flag;
        const char* color;
        const char* closed;
        const char* opened;
        const char* room;
    };
    for (const Door& door :
         {Door{"mansionhall_basement_unlocked", "0000FF", "basement_door_closed",
               "basement_door_opened", "chapter3.Basement"},
          Door{"mansionhall_livingroom_unlocked", "FF0000", "living_room_door_closed",
               "living_room_door_opened", "chapter3.LivingRoom"}}) {
        inPlay();
        set(door.flag, -1);
        enter(kHall);
        EXPECT_TRUE(platform().scenes.isLocked()) << door.flag;
        frames(30);
        EXPECT_EQ(var(door.flag), -1) << door.flag << ": half a second in";
        ASSERT_TRUE(until([&] { return free(); }, 5)) << door.flag;
        EXPECT_EQ(var(door.flag), 1) << door.flag;
        EXPECT_EQ(object(door.opened)->alpha(), 255) << door.flag;
        EXPECT_EQ(object(door.closed)->alpha(), 0) << door.flag;
        ASSERT_TRUE(click(door.color)) << door.flag;
        EXPECT_TRUE(until([&] { return platform().scenes.currentName() == door.room; }, 3))
            << door.flag;
        ASSERT_TRUE(until([&] { return free(); }, 3)) << door.flag;
        set(door.flag, 0);
    }
}

TEST_F(MansionHallTest, TheSetOfKeysLeavesOnceBothDoorsAreOpen) {
    inPlay();
    platform().inventory.add("set_of_keys");
    set("mansionhall_basement_unlocked", 1);
    enter(kHall);
    EXPECT_TRUE(platform().inventory.has("set_of_keys")) << "one door still locked";
    set("mansionhall_livingroom_unlocked", 1);
    platform().scenes.reset();
    frames(2);
    EXPECT_FALSE(platform().inventory.has("set_of_keys"));
}

// The chandelier's dust, once the fall has set its flag, stays over rebuilds of the hall and
// is gone when the player comes back from elsewhere.
TEST_F(MansionHallTest, TheDustIsKeptOverAResetAndGoneAfterLeaving) {
    inPlay();
    set("mansionhall_chandelier_down", 1);
    enter(kHall);
    EXPECT_EQ(object("p_chandelier_dust_floor__retain"), nullptr);
    chapterNs().set("retain_chandelier_particle", Value(true));
    for (int reset = 1; reset <= 2; ++reset) {
        platform().scenes.reset();
        frames(2);
        for (const char* cloud :
             {"p_chandelier_dust_falling__retain", "p_chandelier_dust_floor__retain",
              "p_behind_chandelier_dust_floor__retain"})
            EXPECT_NE(object(cloud), nullptr) << cloud << " after reset " << reset;
    }
    leaveAndComeBack();
    EXPECT_EQ(object("p_chandelier_dust_floor__retain"), nullptr);
    EXPECT_FALSE(chapterNs().get("retain_chandelier_particle").truthy());
}

// The water pump lies below from the start; the hammer, under the hanging chandelier, is
// seen and taken once it has come down.
TEST_F(MansionHallTest, TheHammerShowsOnceTheChandelierIsDown) {
    inPlay();
    enter(kHall);
    EXPECT_EQ(object("ho_water_pump")->alpha(), 255);
    EXPECT_NE(object("ho_water_pump")->get("hit_test").toString(), "disabled");
    EXPECT_EQ(object("ho_hammer")->alpha(), 0);
    EXPECT_EQ(object("ho_hammer")->get("hit_test").toString(), "disabled");
    EXPECT_TRUE(bound("00FF00")) << "the chandelier's comment";
    set("mansionhall_chandelier_down", 1);
    platform().scenes.reset();
    frames(2);
    EXPECT_EQ(object("ho_hammer")->alpha(), 255);
    EXPECT_NE(object("ho_hammer")->get("hit_test").toString(), "disabled");
    EXPECT_EQ(object("chandelier_floor")->alpha(), 255);
    EXPECT_EQ(object("chandelier_left")->alpha(), 0);
    EXPECT_FALSE(bound("00FF00"));
}

// The bedroom door by the rooms' state: the knock close-up, the key beneath it, the knock
// again, then the walk into the bedroom with the door shown open.
TEST_F(MansionHallTest, TheBedroomDoorFollowsTheCabinetTheKeyAndTheBasement) {
    struct Case {
        double cabinet, key, elephant;
        const char* zoom;  // "" for the walk
    };
    for (const Case& c :
         {Case{0, 0, 0, kKnockZoom}, Case{0, 1, 1, kKnockZoom}, Case{1, 0, 0, kBeneathZoom},
          Case{-2, 0, 1, kBeneathZoom}, Case{1, 1, 0, kKnockZoom}, Case{1, 1, 1, ""}}) {
        inPlay(false);
        set("lrzwc_cabinet_seen", c.cabinet);
        set("mhzbdb_ho_weapon_key_taken", c.key);
        set("basement_needs_elephant", c.elephant);
        enter(kHall);
        const std::string when = "cabinet " + std::to_string(c.cabinet) + ", key " +
                                 std::to_string(c.key) + ", elephant " + std::to_string(c.elephant);
        EXPECT_EQ(object("upper_door_opened")->alpha(), *c.zoom ? 0 : 255) << when;
        ASSERT_TRUE(click("11FF11")) << when;
        if (*c.zoom) {
            EXPECT_TRUE(until([&] { return zoom_scene::activeZoomScene() == c.zoom; }, 2)) << when;
            zoom_scene::close();
            ASSERT_TRUE(until([&] { return !zoom_scene::isZoomActive(); }, 3)) << when;
        } else {
            EXPECT_TRUE(until(
                [&] { return platform().scenes.currentName() == "chapter3.MasterBedroom"; }, 3))
                << when;
        }
        enter("chapter3.Garden");
    }
}

// The basement's wall hatch looked at (-1): up to the bedroom door, its knob shaken in the
// knock close-up, then down into the basement with its wall close-up open and the comment.
TEST_F(MansionHallTest, TheBedroomDoorUnlockedLeadsIntoTheBasementWithItsWallOpen) {
    inPlay();
    set("basement_needs_elephant", -1);
    enter(kHall);
    EXPECT_TRUE(platform().scenes.isLocked());
    ASSERT_TRUE(until([&] { return zoom_scene::activeZoomScene() == kKnockZoom; }, 5));
    EXPECT_EQ(viewY(), kUpperY);
    ASSERT_TRUE(until([&] { return platform().scenes.currentName() == "chapter3.Basement"; }, 10));
    EXPECT_EQ(zoom_scene::activeZoomScene(), "zoomwall/zoom_wall");
    EXPECT_EQ(var("basement_needs_elephant"), 1);
    EXPECT_EQ(var("mansionhall_down"), 1);
    EXPECT_TRUE(
        until([&] { return ui::isSayTextKeyDisplayed("LOOK_WALL_HATCH_OPENED_NOITEM"); }, 3));
    EXPECT_TRUE(free());
}

}  // namespace
