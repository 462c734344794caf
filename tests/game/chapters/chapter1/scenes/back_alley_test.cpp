// The back alley's tall view: the pan's question while it moves and at rest, the view left
// up restored at every build with the open close-up kept, and the view brought down by
// itself once the upper part holds nothing more; and the dog's close-up, whose dog takes
// over the scene's loop where it stood and gives it back when it closes.
#include <gtest/gtest.h>

#include "game/chapters/chapter1/scenes/chapter1_scene_test.h"
#include "game/gameplay/collectibles.h"
#include "game/runtime/zoom_scene.h"

namespace {

// Each test builds the back alley, drives it by clicks on its colours, and reads the outcome from
// the running game: the container's height, the scene lock, the bound colours and the active zoom.
// A pan holds the scene lock, so every end position is read only after a wait for the scene to be
// free. Where a test needs story steps, it sets them before the scene is opened.
class BackAlleyTest : public testing_support::Chapter1SceneTest {
protected:
    // Asks the current scene's own function through its namespace, so the answer is independent of
    // containerY() and the two can be checked against each other.
    bool up() {
        platform::Value ask = platform().scenes.current()->ns().get("isBackAlleyUp");
        return ask.call({}).truthy();
    }
    // The view rests at -900 when down and at -250 when up, so a full pan covers 650.
    double containerY() { return object("BackAlley").y(); }
};

TEST_F(BackAlleyTest, TheViewIsUpOnlyOnceThePanHasEndedExactlyAtItsPosition) {
    open("chapter1.BackAlley");
    EXPECT_EQ(containerY(), -900);
    EXPECT_FALSE(up());
    ASSERT_TRUE(click("123456"));
    frames(1);
    EXPECT_TRUE(platform().scenes.isLocked());
    bool up_while_moving = false;
    // up() is sampled only while the scene is still locked, since it may rightly turn true on the
    // very frame that frees it.
    ASSERT_TRUE(until(
        [&] {
            if (platform().scenes.isLocked()) up_while_moving = up_while_moving || up();
            return free();
        },
        5));
    EXPECT_FALSE(up_while_moving);
    EXPECT_EQ(containerY(), -250) << "the pan ends exactly at the upper position";
    EXPECT_TRUE(up());
    ASSERT_TRUE(click("654321"));
    ASSERT_TRUE(until([&] { return free(); }, 5));
    EXPECT_EQ(containerY(), -900);
    EXPECT_FALSE(up());
}

TEST_F(BackAlleyTest, TheViewLeftUpComesBackAtEachBuildAndTheOpenCloseUpStays) {
    set("backalley_ladder_placed", 1);
    open("chapter1.BackAlley");
    ASSERT_TRUE(click("123456"));
    ASSERT_TRUE(until([&] { return free(); }, 5));
    ASSERT_TRUE(click("0000FF"));
    ASSERT_TRUE(until([&] { return free() && zoom_scene::isZoomActive(); }, 5));
    // The rebuild happens with the view up and the close-up open. One frame later a pan would
    // still be under way, so finding -250 here means the position was set directly.
    platform().scenes.reset();
    frames(1);
    EXPECT_EQ(containerY(), -250) << "restored without a pan";
    EXPECT_TRUE(up());
    // Two more seconds catch a close-up that survives the build but is closed shortly afterwards.
    frames(120);
    EXPECT_EQ(zoom_scene::activeZoomScene(), "zoombalcony/zoom_balcony");
    EXPECT_TRUE(zoom_scene::isZoomActive());
    // A pan by the player closes it.
    ASSERT_TRUE(click("654321"));
    ASSERT_TRUE(until([&] { return free(); }, 5));
    EXPECT_EQ(zoom_scene::activeZoomScene(), "");
}

TEST_F(BackAlleyTest, OnceTheUpperPartIsDoneTheViewComesDownByItselfAndStays) {
    // The collectible is still missing from these steps, so the first build keeps the upward pan
    // bound and the view can be brought up.
    for (const char* done : {"backalley_ladder_placed", "bazb_chest_opened",
                             "bazb_ho_lucky_charm_taken", "bazb_ho_large_gear_taken"})
        set(done, 1);
    open("chapter1.BackAlley");
    ASSERT_TRUE(click("123456"));
    ASSERT_TRUE(until([&] { return free(); }, 5));
    collectibles::recordCollectibleTaken("chapter1.backalley/collectible_backalley");
    EXPECT_TRUE(bound("123456")) << "the take counts from the next build";
    platform().scenes.reset();
    frames(1);
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_EQ(containerY(), -250);
    EXPECT_FALSE(bound("123456"));
    EXPECT_FALSE(bound("123654")) << "the ladder has nothing more to offer";
    frames(60);
    EXPECT_EQ(containerY(), -250) << "still waiting after a second";
    ASSERT_TRUE(until([&] { return free(); }, 5));
    EXPECT_EQ(containerY(), -900);
    platform().scenes.reset();
    frames(2);
    EXPECT_FALSE(platform().scenes.isLocked()) << "down already: no second pan";
}

TEST_F(BackAlleyTest, TheDogsCloseUpGoesOnFromTheScenesDogAndGivesItBack) {
    open("chapter1.BackAlley");
    platform::Object& scene_dog = object("dog_idle__retain");
    frames(90);
    ASSERT_TRUE(click("FF0000"));
    EXPECT_EQ(scene_dog.text("playback_state"), "paused");
    EXPECT_EQ(scene_dog.tag(), "paused");
    const double scene_at = scene_dog.number("position");
    // After ninety frames the loop is well past its start, which gives the next comparison its
    // meaning: a close-up dog starting from zero would miss by far more than 0.05.
    EXPECT_GT(scene_at, 1);
    frames(1);
    platform::Object& zoom_dog = object("zoom_dog_idle__retain");
    EXPECT_NEAR(zoom_dog.number("position"), scene_at, 0.05) << "in step a frame later";
    ASSERT_TRUE(until([&] { return free() && !zoom_scene::isZoomSceneAnimating(); }, 5));
    zoom_scene::close();
    ASSERT_TRUE(until([&] { return zoom_scene::activeZoomScene().empty() && free(); }, 5));
    EXPECT_EQ(scene_dog.text("playback_state"), "playing");
    EXPECT_EQ(scene_dog.tag(), "playing");
    EXPECT_GT(scene_dog.number("position"), scene_at) << "ahead of where it was paused";
}

}  // namespace
