// The old ship on the game's data: the dark deck's layers at each of its steps and the fuse
// box's at each of its; and the restarts that go on as the story says: the arrival locked
// and commented again, the screwdriver set to work again by the close-up's build, the power
// returning when the fuse box was done before the light came, and the locker done once its
// oil was taken.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "game/chapters/chapter1/scenes/chapter1_scene_test.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"

namespace {

using platform::Object;

// Each test sets the story's variables first and enters the deck afterwards, because the build
// reads them to choose what it shows and which unfinished step it takes up again. It then lets a
// counted number of frames pass and reads the result back as layer alphas, bound colours, the
// variables and the scene lock. Entering a second time, or resetting the scene, plays the part of
// a restart or a rebuild.
class OldShipTest : public testing_support::Chapter1SceneTest {
protected:
    // The scene entered with the close-up standing open ("" none), as after a restart.
    void enterDeck(const std::string& zoom = "") {
        // The close-up is made active before the scene is entered, so that the build already finds
        // it open. An empty name leaves the active close-up as it is and does not clear it.
        if (!zoom.empty()) zoom_scene::setActiveZoomScene(zoom);
        testing_support::enter("chapter2.OldShip");
        // These two frames come before the tests' own counts: a check after frames(30) sees the
        // 32nd frame since the entry.
        frames(2);
    }
    bool locked() { return platform().scenes.isLocked(); }
    // The object of that name under the layout's container ("chapter2.<name>").
    Object* under(Object* root, const std::string& name) {
        if (!root) return nullptr;
        // Depth first, the first match winning; the root itself is not compared. The root matters
        // where a name is used twice: "lock" is read both in the fuse box close-up and on the
        // deck.
        for (const auto& child : root->children()) {
            if (child->fullName() == "chapter2." + name) return child.get();
            if (Object* found = under(child.get(), name)) return found;
        }
        return nullptr;
    }
    Object* deck() {
        // Looked up afresh at each call, so after a rebuild it gives the container of the scene as
        // it then stands.
        return platform().scenes.current()->ns().get("scene_root_container").asObject().get();
    }
    double alpha(Object* root, const std::string& name) {
        Object* o = under(root, name);
        // A missing object is reported without ending the test, and the -1 returned matches no
        // expected alpha.
        if (!o) ADD_FAILURE() << "no object " << name;
        return o ? o->alpha() : -1;
    }
    // Frames until the condition holds, at most that many seconds.
    bool until(const std::function<bool()>& done, double seconds) {
        // At 60 frames a second, 12 seconds allow 720 frames. The condition is tested before each
        // frame and once more after the last, so a change made by the final frame still counts.
        for (int f = 0; f < seconds * 60; ++f) {
            if (done()) return true;
            frames(1);
        }
        return done();
    }
};

TEST_F(OldShipTest, TheDarkDeckShowsEachStepsLayers) {
    struct Case {
        double step;
        double darkness, planks, door_closed, door_opened;
        bool light_window;
    };
    const Case cases[] = {
        {1, 200, 255, 255, 0, false},  // turn_flashlight_on
        {2, 0, 255, 255, 0, true},     // remove_planks_with_crowbar
        {3, 0, 0, 255, 0, true},       // open_door_to_bridge
        {4, 0, 0, 0, 255, true},       // fix_fuse_and_turn_light_on
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        set("old_ship_dark_scene_states", c.step);
        enterDeck();
        Object* dark = deck();
        EXPECT_EQ(alpha(dark, "darkness_overlay"), c.darkness);
        EXPECT_EQ(alpha(dark, "planks"), c.planks);
        EXPECT_EQ(alpha(dark, "cabin_door_closed"), c.door_closed);
        EXPECT_EQ(alpha(dark, "cabin_door_opened"), c.door_opened);
        // Fading the overlay is not enough: from step 2 on it must also stop taking hits.
        EXPECT_EQ(under(dark, "darkness_overlay")->text("hit_test"),
                  c.darkness > 0 ? "enabled" : "disabled");
        Object* light = platform().tree.find("chapter2.old_ship_light");
        ASSERT_NE(light, nullptr);
        EXPECT_EQ(!light->children().empty(), c.light_window);
        // Both sides are truth values, so the check works both ways: disabled at step 1, and
        // anything but disabled_recursive at steps 2 to 4.
        EXPECT_EQ(under(dark, "ho_locker_handle")->text("hit_test") == "disabled_recursive",
                  c.step < 2)
            << "the handle cannot be taken in the dark";
        Object* lit =
            platform().scenes.current()->ns().get("scene_root_container_light").asObject().get();
        ASSERT_NE(lit, nullptr);
        EXPECT_EQ(lit->alpha(), 0) << "the lit deck stands unseen in front";
        EXPECT_EQ(bound("E8DC21"), c.step >= 2);
        frames(2);
        Object* strip = platform().tree.find("chapter2.return_amp_bottom");
        ASSERT_NE(strip, nullptr);
        EXPECT_EQ(strip->number("z_order"), 602) << "the way back lies over the darkness";
    }
}

TEST_F(OldShipTest, TheFuseBoxShowsEachStepsLayers) {
    // The alphas of: lock, latch_closed, latch_opened, fuse_door_closed, fuse_door_opened,
    // fuse, wire_loose, wire_connected, screws_tight, screw_down, switch_up, switch_down.
    const char* names[] = {
        "lock",      "latch_closed", "latch_opened",   "fuse_door_closed", "fuse_door_opened",
        "fuse",      "wire_loose",   "wire_connected", "screws_tight",     "screw_down",
        "switch_up", "switch_down"};
    struct Case {
        double step;
        // In the order of `names`, matched by index alone; a layer added to one must be added at
        // the same place in the other.
        double alphas[12];
        bool screw_takeable;
    };
    // Step 6 is absent because building the close-up there sets the screwdriver going, as a later
    // test shows; it is no resting state.
    const Case cases[] = {
        {0, {255, 255, 0, 255, 0, 0, 255, 0, 0, 255, 0, 255}, false},
        {1, {0, 255, 0, 255, 0, 0, 255, 0, 0, 255, 0, 255}, false},
        {2, {0, 0, 255, 255, 0, 0, 255, 0, 0, 255, 0, 255}, false},
        {3, {0, 0, 255, 0, 255, 0, 255, 0, 0, 255, 0, 255}, true},
        {4, {0, 0, 255, 0, 255, 255, 255, 0, 0, 255, 0, 255}, true},
        {5, {0, 0, 255, 0, 255, 255, 0, 255, 0, 255, 0, 255}, true},
        {7, {0, 0, 255, 0, 255, 255, 0, 255, 255, 0, 0, 255}, true},
    };
    set("old_ship_dark_scene_states", 4);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        set("old_ship_fuse_box_states", c.step);
        enterDeck("zoomfusebox/zoom_fuse_box");
        ASSERT_TRUE(zoom_scene::isZoomActive());
        Object* zoom = platform().tree.find("chapter2.zoomFuseBox");
        ASSERT_NE(zoom, nullptr);
        for (int i = 0; i < 12; ++i) EXPECT_EQ(alpha(zoom, names[i]), c.alphas[i]) << names[i];
        EXPECT_EQ(under(zoom, "ho_small_screw")->text("hit_test") == "enabled", c.screw_takeable);
        // The deck must agree with the close-up: at step 2 its padlock is gone while its box door
        // still shows shut, and from step 3 both are gone.
        EXPECT_EQ(alpha(deck(), "lock"), c.step >= 1 ? 0 : 255) << "the padlock seen from afar";
        EXPECT_EQ(alpha(deck(), "fuse_box_door"), c.step >= 3 ? 0 : 255);
        zoom_scene::close();
        frames(30);
    }
}

TEST_F(OldShipTest, ARestartAtTheArrivalLocksAndRemarksAgain) {
    // The first visit leaves after the remark but before the step is written; the second must
    // therefore play the whole arrival again, and stays to its end.
    for (int visit = 0; visit < 2; ++visit) {
        SCOPED_TRACE(visit);
        set("old_ship_dark_scene_states", 0);
        enterDeck();
        EXPECT_TRUE(locked());
        frames(30);
        EXPECT_FALSE(ui::isSayTextKeyDisplayed("COMMENT_OS_DARK_PLAYER_COMMENT_INITIAL_VO"));
        // The remark is due between frames 32 and 72 after the entry, and the step is written by
        // frame 132.
        frames(40);
        EXPECT_TRUE(ui::isSayTextKeyDisplayed("COMMENT_OS_DARK_PLAYER_COMMENT_INITIAL_VO"));
        EXPECT_TRUE(locked());
        if (visit == 0) {
            testing_support::enter("chapter2.PierEleven");  // a restart before the step
            frames(2);
            EXPECT_EQ(var("old_ship_dark_scene_states"), 0);
            continue;
        }
        frames(60);
        EXPECT_EQ(var("old_ship_dark_scene_states"), 1);
        frames(2);
        EXPECT_FALSE(locked());
    }
}

TEST_F(OldShipTest, ARestartAtTheScrewdriverSetsItToWorkAgainWhenTheBoxIsOpened) {
    set("old_ship_dark_scene_states", 4);
    set("old_ship_fuse_box_states", 6);
    enterDeck();
    // Six seconds on the deck with the close-up shut must leave step 6 untouched.
    frames(60 * 6);
    EXPECT_EQ(var("old_ship_fuse_box_states"), 6) << "only the close-up's build sets it going";
    enterDeck("zoomfusebox/zoom_fuse_box");
    EXPECT_TRUE(locked());
    // Rebuilds while it works (a hint, say) do not start it again.
    for (int i = 0; i < 3; ++i) {
        platform().scenes.reset();
        frames(30);
    }
    EXPECT_TRUE(until([&] { return var("old_ship_fuse_box_states") == 7; }, 12));
    frames(10);
    EXPECT_FALSE(locked());
    EXPECT_TRUE(zoom_scene::isZoomActive()) << "the switch waits in the open close-up";
}

TEST_F(OldShipTest, AFuseBoxDoneBeforeTheLightBringsThePowerBackOnTheNextDarkBuild) {
    set("old_ship_dark_scene_states", 4);
    set("old_ship_fuse_box_states", 100);
    enterDeck();
    EXPECT_TRUE(locked());
    EXPECT_EQ(var("old_ship_scene_dark_done"), 0);
    bool always_locked = true;
    // The lock is read after every frame, the one that writes the variable included, so it must
    // outlast the write.
    for (int i = 0; i < 60 * 5 && var("old_ship_scene_dark_done") == 0; ++i) {
        frames(1);
        always_locked = always_locked && locked();
    }
    EXPECT_TRUE(always_locked) << "no save sees half the power's return";
    EXPECT_EQ(var("old_ship_scene_dark_done"), 1);
    frames(4);
    EXPECT_FALSE(locked());
    // The same container name now yields the lit deck, told by a door layer it has and the overlay
    // it lacks.
    EXPECT_NE(under(deck(), "door_left_closed"), nullptr) << "the rebuild is the lit deck";
    EXPECT_EQ(under(deck(), "darkness_overlay"), nullptr);
    EXPECT_FALSE(bound("1564DD"));
}

TEST_F(OldShipTest, TheLockerWithItsOilTakenIsDoneAndClosesAtItsNextBuild) {
    set("old_ship_scene_dark_done", 1);
    set("old_ship_locker_states", 2);
    set("os_zl_ho_oil_taken", 1);
    enterDeck("zoomlocker/zoom_locker");
    // No click is made: the build alone must take the locker from 2 to 100 on finding the oil
    // taken.
    frames(10);
    EXPECT_EQ(var("old_ship_locker_states"), 100);
    EXPECT_TRUE(until([] { return !zoom_scene::isZoomActive(); }, 4));
    EXPECT_FALSE(bound("15DD39")) << "the locker opens no more";
}

}  // namespace
