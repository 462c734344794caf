// The hall's two door close-ups on the game's data: the shape that uncovers the keyhole
// (shown in place at once on a later opening), a wrong key that brings the picker back
// without the keys used again, and the right key ("key_1" at the basement door, "key_4" at
// the living-room door) that writes the door's flag -1, leaving the keys held.
#include <gtest/gtest.h>

#include <string>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/chapters/chapter3/scenes/mansion_hall_zooms.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"

namespace {

struct DoorCase {
    const char* zoom;
    const char* keyhole;
    const char* shape;
    const char* keyhole_flag;
    double open_angle;
    const char* wrong_key;
    const char* right_key;
    const char* door_flag;
};

const DoorCase kDoors[] = {
    {"zoombasementdoor/zoom_basement_door", "7F0000", "triangle_shape", "mhzbd_keyhole_open", -145,
     "key_4", "key_1", "mansionhall_basement_unlocked"},
    {"zoomlivingroomdoor/zoom_living_room_door", "7F007F", "rhombus_shape", "mhzldd_keyhole_open",
     -140, "key_1", "key_4", "mansionhall_livingroom_unlocked"},
};

class HallDoorsTest : public testing_support::Chapter3SceneTest {
protected:
    void openDoor(const DoorCase& d) {
        set("mansionhall_intro_done", 1);
        set("mansionhall_down", 1);
        zoom_scene::setActiveZoomScene(d.zoom);
        open("chapter3.MansionHall");
    }
    platform::Object* inZoom(const std::string& name) {
        platform::Object* under = zoom_scene::state().zoomContainer.get();
        return under ? getChildObjectByNameRecursive(under, name) : nullptr;
    }
    bool holds(const std::string& item) { return platform().inventory.has(item); }
    // The item used on the colour; the selection let go as the pointer's click does.
    void use(const std::string& item, const std::string& color) {
        platform().inventory.select(item);
        ASSERT_TRUE(click(color)) << color;
        platform().inventory.selectNone();
    }
    void pick(const std::string& key) {
        platform::Object* k = inZoom(key);
        ASSERT_NE(k, nullptr) << key;
        k->raise("Click");
    }
};

TEST_F(HallDoorsTest, TheShapeUncoversTheKeyholeAndOnlyTheRightKeyOpensTheDoor) {
    for (const DoorCase& d : kDoors) {
        SCOPED_TRACE(d.zoom);
        set("items", "");
        platform().inventory.add(d.shape);
        platform().inventory.add("set_of_keys");
        openDoor(d);
        ASSERT_TRUE(zoom_scene::isZoomActive());
        use(d.shape, d.keyhole);
        EXPECT_FALSE(holds(d.shape));
        EXPECT_EQ(var(d.keyhole_flag), 1);
        ASSERT_TRUE(until([&] { return free(); }, 5));
        EXPECT_EQ(inZoom(d.shape)->alpha(), 255);
        EXPECT_DOUBLE_EQ(inZoom("keyhole_cover")->angle(), d.open_angle);

        // Opened again, the shape stands in place at once.
        zoom_scene::setActiveZoomScene(d.zoom);
        enter("chapter3.MansionHall");
        ASSERT_TRUE(zoom_scene::isZoomActive());
        EXPECT_EQ(inZoom(d.shape)->alpha(), 255);
        EXPECT_DOUBLE_EQ(inZoom("keyhole_cover")->angle(), d.open_angle);
        ASSERT_TRUE(until([&] { return free(); }, 5));

        use("set_of_keys", d.keyhole);
        ASSERT_TRUE(chapter3::hall_zooms::isSetOfKeysOpened());
        use("set_of_keys", d.keyhole);  // a second use while it stands does nothing
        pick(d.wrong_key);
        ASSERT_TRUE(until([&] { return chapter3::hall_zooms::isSetOfKeysOpened() && free(); }, 8))
            << "the picker again after the wrong key";
        EXPECT_EQ(ui::lastSaid(), "chapter3.COMMENT_SET_OF_KEYS_WRONG");
        EXPECT_EQ(var(d.door_flag), 0);
        EXPECT_TRUE(holds("set_of_keys"));

        pick(d.right_key);
        ASSERT_TRUE(until([&] { return var(d.door_flag) != 0; }, 8));
        EXPECT_EQ(var(d.door_flag), -1);
        EXPECT_TRUE(holds("set_of_keys")) << "the hall takes the keys once both doors are open";
        ASSERT_TRUE(until([&] { return free() && !zoom_scene::isZoomActive(); }, 8));
        EXPECT_EQ(var(d.door_flag), 1) << "the hall opened the door";
        zoom_scene::clearActiveZoomScene();
    }
}

// The bedroom door's knock close-up: each knock holds the hall for its clip, says so and
// leaves the close-up open for the next.
TEST_F(HallDoorsTest, TheBedroomDoorIsKnockedOnAgainAndAgainWithItsCloseUpKeptOpen) {
    set("mansionhall_intro_done", 1);
    set("mansionhall_down", 0);
    zoom_scene::setActiveZoomScene("zoombedroomdoor/zoom_bedroom_room");
    open("chapter3.MansionHall");
    ASSERT_TRUE(zoom_scene::isZoomActive());
    for (int knock = 0; knock < 2; ++knock) {
        SCOPED_TRACE(knock);
        ASSERT_TRUE(click("007F7F"));
        EXPECT_TRUE(platform().scenes.isLocked());
        EXPECT_EQ(ui::lastSaid(), "chapter3.COMMENT_PLAYER_KNOCKING");
        frames(60);
        EXPECT_TRUE(platform().scenes.isLocked()) << "held for the knock's clip";
        ASSERT_NE(getChildObjectByNameRecursive(zoom_scene::state().zoomContainer.get(),
                                                "bedroom_door_knocking"),
                  nullptr);
        ASSERT_TRUE(until([&] { return free(); }, 5));
        EXPECT_TRUE(zoom_scene::isZoomActive());
        EXPECT_EQ(zoom_scene::activeZoomScene(), "zoombedroomdoor/zoom_bedroom_room");
        platform::Object* under = zoom_scene::state().zoomContainer.get();
        ASSERT_NE(under, nullptr);
        EXPECT_EQ(getChildObjectByNameRecursive(under, "bedroom_door_knocking"), nullptr)
            << "the clip is gone";
    }
}

// The weapon cabinet's cut scene opens the close-up beneath the bedroom door: the key drops
// into its place, the hall is left on its lower level and the living room goes on with the
// lock held.
TEST_F(HallDoorsTest, TheCutSceneDropsTheWeaponKeyAndLeadsOnToTheLivingRoom) {
    set("mansionhall_intro_done", 1);
    set("lrzwc_cabinet_seen", -1);
    set("mansionhall_down", 0);
    enter("chapter3.MansionHall");
    ASSERT_TRUE(until([&] { return zoom_scene::isZoomActive(); }, 5));
    platform::Object* key =
        getChildObjectByNameRecursive(zoom_scene::state().zoomContainer.get(), "ho_weapon_key");
    ASSERT_NE(key, nullptr);
    EXPECT_EQ(key->alpha(), 0);
    EXPECT_TRUE(platform().scenes.isLocked());
    ASSERT_TRUE(until([&] { return var("lrzwc_cabinet_seen") == -2; }, 5));
    EXPECT_EQ(var("mansionhall_down"), 1);
    ASSERT_TRUE(until([&] { return platform().scenes.currentName() == "chapter3.LivingRoom"; }, 5));
    EXPECT_FALSE(zoom_scene::isZoomActive());
    EXPECT_EQ(var("mhzbdb_ho_weapon_key_taken"), 0);
    // The living room ends the cut scene: the cabinet seen, and the clicks given back.
    ASSERT_TRUE(until([&] { return var("lrzwc_cabinet_seen") == 1; }, 5));
    EXPECT_TRUE(until([&] { return !platform().scenes.isLocked(); }, 5));
}

}  // namespace
