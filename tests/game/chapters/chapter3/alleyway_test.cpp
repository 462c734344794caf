// The alley on the game's data: the pan strip of each half and the hint system's pans that
// swap them, the first visit's pan and the monkey replayed from their start, the crowbar's
// fall played at entry once its rope is cut and the cut played again at the rope close-up's
// next opening, the trash that waits for the dumpster note, and the gate forced with no
// save between the crowbar spent and the gate written forced.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/say.h"
#include "game/runtime/ui_predicates.h"
#include "game/runtime/zoom_scene.h"

namespace {

using platform::Value;

constexpr const char* kAlley = "chapter3.Alleyway";
constexpr const char* kRopeZoom = "zoomrope/zoom_rope";
constexpr double kDown = -1024;

class AlleywayTest : public testing_support::Chapter3SceneTest {
protected:
    // The alley past its first visit, the view on that half.
    void pastTheFirstVisit(const char* position) {
        set("alleyway_inital_scene_camera_pass", 1);
        set("alleyway_monkey_showed_sewer_passage", 1);
        set("alleyway_camera_position", position);
    }
    std::string position() {
        return platform().variables.get("alleyway_camera_position").toString();
    }
    double containerY() { return object("Alleyway")->y(); }
    bool stripShown(const char* strip) { return object(strip)->visible(); }
    void hook(const char* name) { platform().scenes.current()->ns().get(name).call({}); }
    void leave() {
        ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 3));
        enter("chapter3.Garden");
    }
};

// Each half shows its own strip, the one that leads to the other half; a hint's pan moves
// the view without a rebuild and swaps the strips once the view has arrived.
TEST_F(AlleywayTest, EachHalfShowsItsStripAndAHintsPanSwapsThem) {
    struct Case {
        const char* position;
        double y;
        const char* hook;  // the hint's pan to the other half
        const char* then;
        double then_y;
    };
    const Case cases[] = {{"up", 0, "moveSceneDown", "down", kDown},
                          {"down", kDown, "moveSceneUp", "up", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.position);
        pastTheFirstVisit(c.position);
        open(kAlley);
        EXPECT_EQ(containerY(), c.y);
        const bool up = std::string(c.position) == "up";
        EXPECT_EQ(stripShown("amp_strip_up"), up);
        EXPECT_EQ(stripShown("amp_strip_down"), !up);

        platform::Object* rope = object("rope");
        hook(c.hook);
        EXPECT_EQ(position(), c.then) << "written at once";
        EXPECT_TRUE(platform().scenes.isLocked()) << "the pan's safe lock";
        frames(30);
        EXPECT_EQ(stripShown("amp_strip_up"), up) << "the old strip stands during the pan";
        frames(45);
        EXPECT_NEAR(containerY(), c.then_y, 0.5);
        EXPECT_EQ(stripShown("amp_strip_up"), !up);
        EXPECT_EQ(stripShown("amp_strip_down"), up);
        EXPECT_EQ(object("rope"), rope) << "no rebuild";
        leave();
    }
}

// A strip's click pans the view to the other half, held, and builds the scene there.
TEST_F(AlleywayTest, AStripsClickPansToTheOtherHalfAndRebuilds) {
    pastTheFirstVisit("up");
    open(kAlley);
    platform::Object* rope = object("rope");
    ASSERT_TRUE(click("0FF4E5"));
    EXPECT_EQ(position(), "down");
    EXPECT_TRUE(platform().scenes.isLocked());
    ASSERT_TRUE(until([&] { return free(); }, 3));
    EXPECT_NE(object("rope"), rope) << "built again";
    EXPECT_NEAR(containerY(), kDown, 0.5);
    EXPECT_TRUE(stripShown("amp_strip_down"));
    ASSERT_TRUE(click("827F00"));
    ASSERT_TRUE(until([&] { return free(); }, 3));
    EXPECT_EQ(position(), "up");
    EXPECT_NEAR(containerY(), 0, 0.5);
}

// The first visit pans down from the top and the monkey shows the way, the scene held and
// the bar hidden throughout; left within the pan, the next entry plays it from the top.
TEST_F(AlleywayTest, TheFirstVisitIsPlayedAgainFromTheTopAfterTheGameWasLeftWithinIt) {
    enter(kAlley);
    EXPECT_TRUE(platform().scenes.isLocked()) << "held from the build";
    EXPECT_EQ(containerY(), 0) << "the layout's own place, the top";
    frames(3 * 60);
    EXPECT_LT(containerY(), -10) << "panning";
    leave();
    EXPECT_EQ(var("alleyway_inital_scene_camera_pass"), 0);
    enter(kAlley);
    EXPECT_EQ(containerY(), 0);
    bool held = true, hidden = true;
    frames(60);
    for (int f = 0; f < 40 * 60 && var("alleyway_monkey_showed_sewer_passage") == 0; ++f) {
        held = held && platform().scenes.isLocked();
        hidden = hidden && !ui::hopaUI::isVisible();
        frames(1);
    }
    EXPECT_TRUE(held);
    EXPECT_TRUE(hidden);
    EXPECT_EQ(var("alleyway_inital_scene_camera_pass"), 1);
    EXPECT_EQ(var("alleyway_monkey_showed_sewer_passage"), 1);
    EXPECT_EQ(ui::lastSaid(), "chapter3.COMMENT_ALLEYWAY_PLAYER_WAY_OUT_VO");
    ASSERT_TRUE(until([&] { return free(); }, 1));
    EXPECT_EQ(position(), "down");
    EXPECT_NEAR(containerY(), kDown, 0.5);
    EXPECT_TRUE(stripShown("amp_strip_down"));
}

// With the rope cut and the fall not played (the game left within it), the entry lets the
// crowbar fall, the view following it down; the crowbar then lies on the ground.
TEST_F(AlleywayTest, TheFallIsPlayedAtEntryOnceTheRopeIsCut) {
    pastTheFirstVisit("up");
    set("aw_zr_crowbar_rope_cut", 1);
    enter(kAlley);
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_EQ(object("ho_crowbar")->alpha(), 0);
    ASSERT_TRUE(until([&] { return var("aw_animated_crowbar_droping") == 1; }, 5));
    ASSERT_TRUE(until([&] { return free(); }, 1));
    EXPECT_EQ(position(), "down");
    EXPECT_NEAR(containerY(), kDown, 0.5);
    EXPECT_EQ(object("rope")->alpha(), 0);
    EXPECT_EQ(object("crowbar")->alpha(), 0);
    EXPECT_EQ(object("ho_crowbar")->alpha(), 255);
    EXPECT_EQ(object("ho_crowbar")->hitTest(), platform::HitTest::Enabled);
}

// Left within the cut (-1 kept), the rope close-up cuts the rope again at its next
// opening; the cut's end closes the close-up and the crowbar falls.
TEST_F(AlleywayTest, TheCutIsPlayedAgainAtTheRopeCloseUpsNextOpening) {
    pastTheFirstVisit("up");
    set("aw_zr_crowbar_rope_cut", -1);
    zoom_scene::setActiveZoomScene(kRopeZoom);
    enter(kAlley);
    EXPECT_TRUE(platform().scenes.isLocked());
    frames(60);
    leave();
    EXPECT_EQ(var("aw_zr_crowbar_rope_cut"), -1);
    EXPECT_FALSE(platform().scenes.isLocked());
    zoom_scene::clearActiveZoomScene();  // a restart opens no close-up

    open(kAlley);
    EXPECT_EQ(zoom_scene::activeZoomScene(), "");
    ASSERT_TRUE(click("34D822"));
    frames(2);
    EXPECT_EQ(zoom_scene::activeZoomScene(), kRopeZoom);
    EXPECT_TRUE(platform().scenes.isLocked()) << "the cut holds the close-up";
    ASSERT_TRUE(until([&] { return var("aw_zr_crowbar_rope_cut") == 1; }, 6));
    frames(2);
    EXPECT_EQ(zoom_scene::activeZoomScene(), "") << "closed at once by the cut's rebuild";
    EXPECT_TRUE(platform().scenes.isLocked()) << "held on into the fall";
    ASSERT_TRUE(until([&] { return var("aw_animated_crowbar_droping") == 1; }, 5));
}

// The trash takes no click until the note on the dumpster is found; cleared, it leaves the
// chisel in front and within reach.
TEST_F(AlleywayTest, TheTrashWaitsForTheDumpsterNoteAndLeavesTheChiselInReach) {
    pastTheFirstVisit("down");
    open(kAlley);
    EXPECT_FALSE(bound("FF0000"));
    EXPECT_EQ(object("ho_chisel")->hitTest(), platform::HitTest::Disabled);
    leave();

    set("diary_item_dumpster_taken", 1);
    open(kAlley);
    ASSERT_TRUE(click("FF0000"));
    EXPECT_EQ(var("alleyway_trash_removed"), 1) << "written before the trash goes";
    EXPECT_TRUE(platform().sounds.count("mt_shake_stones") > 0);
    ASSERT_TRUE(until([&] { return free(); }, 2));
    EXPECT_EQ(object("trash")->alpha(), 0);
    EXPECT_FALSE(bound("FF0000"));
    EXPECT_EQ(object("ho_chisel_container")->zOrder(), 600);
    EXPECT_EQ(object("ho_chisel")->hitTest(), platform::HitTest::Enabled);
    EXPECT_EQ(object("ho_chisel")->alpha(), 255);
}

// The gate: stuck without the crowbar; the crowbar forces it in one held sequence, spent at
// its start and the gate written forced at its end, with no save between, so a game closed
// within it comes back before it. Forced, it leads on.
TEST_F(AlleywayTest, TheGateIsForcedWithNoSaveBetweenTheCrowbarSpentAndTheGateWritten) {
    pastTheFirstVisit("down");
    open(kAlley);
    ASSERT_TRUE(click("7514A9"));
    EXPECT_EQ(ui::lastSaid(), "chapter3.COMMENT_ALLEYWAY_DOOR_TO_SEWER_STUCK");

    platform().inventory.add("crowbar");
    platform().inventory.select("crowbar");
    ASSERT_TRUE(click("7514A9"));
    EXPECT_FALSE(platform().inventory.has("crowbar")) << "spent at the click";
    frames(60);
    EXPECT_FALSE(platform().autosave.maySaveProfile());
    leave();
    EXPECT_EQ(var("aw_opened_sewer_with_crowbar"), 0) << "left within: the gate shut";

    platform().inventory.add("crowbar");
    open(kAlley);
    platform().inventory.select("crowbar");
    ASSERT_TRUE(click("7514A9"));
    int frames_between = 0;
    for (; frames_between < 1200 && var("aw_opened_sewer_with_crowbar") == 0; ++frames_between) {
        EXPECT_FALSE(ui::canSyncProfile()) << "frame " << frames_between;
        EXPECT_FALSE(platform().autosave.maySaveProfile()) << "frame " << frames_between;
        frames(1);
    }
    EXPECT_GT(frames_between, 60);
    EXPECT_EQ(var("aw_opened_sewer_with_crowbar"), 1);
    ASSERT_TRUE(until([&] { return free(); }, 1));
    EXPECT_NEAR(containerY(), kDown, 0.5) << "the view back down";
    EXPECT_DOUBLE_EQ(object("fence_gate")->number("scale_x", 1), 0.5);
    ASSERT_TRUE(click("7514A9"));
    ASSERT_TRUE(
        until([&] { return platform().scenes.currentName() == "chapter3.AlleywaySewer"; }, 3));
}

}  // namespace
