// The garden on the game's data: the diary's entry on the first entry alone, the hotspots by
// the story's flags, the swing cut with the razor kept for its other use, the water pump set
// from the scene and from the fountain's close-up with no save between the pump spent and
// its flags, the three strokes of the pumping, the owl symbol dropped on an entry after the
// hand, and the wrench above the way-back strip.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/gameplay/journal_diary.h"
#include "game/runtime/say.h"
#include "game/runtime/ui_predicates.h"
#include "game/runtime/zoom_scene.h"

namespace {

constexpr const char* kGarden = "chapter3.Garden";
constexpr const char* kFountainZoom = "zoomfountain/zoom_fountain";

class GardenTest : public testing_support::Chapter3SceneTest {
protected:
    bool holds(const std::string& item) { return platform().inventory.has(item); }
    // Leaves the garden for the hall (a stand-in), once no transition runs.
    void leave() {
        ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 3));
        enter("chapter3.MansionHall");
    }
    // Runs a step that spends the item and writes the flag, and checks that no profile save
    // falls between the two.
    void spentWithoutSaveUntil(const std::string& item, const std::string& flag) {
        int frames_between = 0;
        for (; frames_between < 1200 && var(flag) != 1; ++frames_between) {
            if (!holds(item)) {
                EXPECT_FALSE(ui::canSyncProfile()) << "frame " << frames_between;
                EXPECT_FALSE(platform().autosave.maySaveProfile()) << "frame " << frames_between;
            }
            frames(1);
        }
        EXPECT_EQ(var(flag), 1);
        EXPECT_FALSE(holds(item));
    }
};

TEST_F(GardenTest, TheDiaryEntryComesOnTheFirstEntryAloneAndTheFirstCommentASecondIn) {
    EXPECT_FALSE(ui::journal::isDiaryEntryUnlocked("maison_tarnwick"));
    open(kGarden);
    EXPECT_TRUE(ui::journal::isDiaryEntryUnlocked("maison_tarnwick"));
    const platform::Value diary = platform().variables.get("diaryUnlockedEntries");
    ASSERT_TRUE(until(
        [&] { return ui::lastSaid() == "chapter3.COMMENT_GARDEN_PLAYER_INITAL_COMMENT_VO"; }, 2));
    ui::dismissSay(1000);
    leave();
    open(kGarden);
    frames(90);
    EXPECT_EQ(platform().variables.get("diaryUnlockedEntries"), diary);
    EXPECT_FALSE(ui::isSayTextKeyDisplayed("chapter3.COMMENT_GARDEN_PLAYER_INITAL_COMMENT_VO"))
        << "said once";
}

// What each hotspot of the garden does, by the story's flags.
TEST_F(GardenTest, EachHotspotDoesWhatTheStoryAsks) {
    enum class Does { nothing, say, zoom, walk };
    struct Case {
        const char* what;
        std::vector<std::pair<const char*, double>> story;
        const char* color;
        Does does;
        std::string detail;  // the comment's key, the zoom's picture or the walk's scene
    };
    const std::vector<Case> cases = {
        {"the swing", {}, "38A03A", Does::say, "chapter3.COMMENT_GARDEN_SWING"},
        {"the swing, cut", {{"garden_swing_cut", 1}}, "38A03A", Does::nothing, ""},
        {"the cut swing",
         {{"garden_swing_cut", 1}},
         "D4D81A",
         Does::zoom,
         "zoomropeswing/zoom_rope_swing"},
        {"the cut swing, the lasso taken",
         {{"garden_swing_cut", 1}, {"garden_swing_ho_lasso_rope_taken", 1}},
         "D4D81A",
         Does::nothing,
         ""},
        {"the fountain", {}, "3FB220", Does::zoom, kFountainZoom},
        {"the fountain dry",
         {{"garden_place_water_pump", 1}, {"garden_pump_water_from_fountain", 1}},
         "3FB220",
         Does::zoom,
         kFountainZoom},
        {"the fountain dry, the keys taken",
         {{"garden_place_water_pump", 1},
          {"garden_pump_water_from_fountain", 1},
          {"garden_fountain_ho_set_of_keys_taken", 1}},
         "3FB220",
         Does::nothing,
         ""},
        {"the angel statue", {}, "2064B2", Does::zoom, "zoomangelstatue/zoom_angel_statue"},
        {"the angel statue, its hand off",
         {{"garden_statue_hand_ripped_off", 1}, {"garden_owl_symbol_dropped", 1}},
         "2064B2",
         Does::nothing,
         ""},
        {"the entrance", {}, "E416B3", Does::zoom, "zoomentrance/zoom_entrance"},
        {"the entrance, open",
         {{"garden_entrance_unlocked_door", 1}},
         "E416B3",
         Does::walk,
         "chapter3.MansionHall"},
        {"the jack-in-the-box", {}, "D81A2D", Does::zoom, "zoomjackinthebox/zoom_jack_in_the_box"},
        {"the jack-in-the-box, the note read",
         {{"garden_jack_man_note_read", 1}},
         "D81A2D",
         Does::nothing,
         ""},
        {"the rock", {}, "F500FF", Does::zoom, "zoomrock/zoom_rock"},
        {"the rock, the rhombus taken",
         {{"garden_rock_ho_rhombus_shape_taken", 1}},
         "F500FF",
         Does::nothing,
         ""},
        {"the way back", {}, "FFFF00", Does::walk, "chapter3.AbandonedMansion"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        for (const auto& [name, value] : c.story) set(name, value);
        open(kGarden);
        ui::dismissSay(1000);
        frames(1);
        const bool clicked = click(c.color);
        EXPECT_EQ(clicked, c.does != Does::nothing);
        if (c.does == Does::say) {
            EXPECT_EQ(ui::lastSaid(), c.detail);
        }
        if (c.does == Does::zoom) {
            frames(60);
            EXPECT_EQ(zoom_scene::activeZoomScene(), c.detail);
        }
        if (c.does == Does::walk) {
            ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 3));
            EXPECT_EQ(platform().scenes.currentName(), c.detail);
        }
        zoom_scene::clearActiveZoomScene();
        leave();
        for (const auto& [name, value] : c.story) set(name, 0);
    }
}

// The razor cuts the swing down; it leaves the inventory only once the jack-in-the-box's
// strings are cut too, whichever of its two uses comes second.
TEST_F(GardenTest, TheSwingIsCutAndTheRazorStaysForItsOtherUse) {
    for (double strings_cut : {0.0, 1.0}) {
        SCOPED_TRACE(strings_cut ? "the strings cut before" : "the strings still tied");
        set("garden_swing_cut", 0);
        set("garden_jack_cut_strings_with_razor", strings_cut);
        set("items", "");
        platform().inventory.add("razor");
        open(kGarden);
        ASSERT_NE(object("garden_swing_up_rotator__retain"), nullptr) << "the swing sways";
        platform().inventory.select("razor");
        ASSERT_TRUE(click("38A03A"));
        EXPECT_TRUE(platform().scenes.isLocked());
        frames(2);
        EXPECT_EQ(object("garden_swing_up_rotator__retain"), nullptr) << "stopped to come to rest";
        ASSERT_TRUE(until([&] { return free(); }, 15));
        EXPECT_EQ(var("garden_swing_cut"), 1);
        EXPECT_EQ(holds("razor"), strings_cut == 0);
        EXPECT_EQ(object("swing_up")->alpha(), 0);
        EXPECT_EQ(object("swing_down")->alpha(), 255);
        EXPECT_FALSE(bound("38A03A"));
        EXPECT_TRUE(bound("D4D81A"));
        leave();
    }
}

// The pump used on the scene's fountain is set at once; used in the fountain's close-up
// (its flag -1), the close-up closes on the next build and the pump comes a second later,
// the scene held from that build. Either way no save sees the pump spent and not set.
TEST_F(GardenTest, TheWaterPumpIsSetFromTheSceneAndFromTheFountainsCloseUp) {
    platform().inventory.add("water_pump");
    open(kGarden);
    platform().inventory.select("water_pump");
    ASSERT_TRUE(click("3FB220"));
    EXPECT_FALSE(zoom_scene::isZoomActive()) << "no close-up on the way";
    spentWithoutSaveUntil("water_pump", "garden_place_water_pump");
    EXPECT_EQ(var("garden_fountain_placed_water_pump"), 1);
    ASSERT_TRUE(until([&] { return free(); }, 2));
    EXPECT_EQ(object("water_pump")->alpha(), 255);
    leave();

    set("garden_place_water_pump", 0);
    set("garden_fountain_placed_water_pump", -1);
    platform().inventory.add("water_pump");
    zoom_scene::setActiveZoomScene(kFountainZoom);
    enter(kGarden);
    EXPECT_TRUE(platform().scenes.isLocked()) << "held from the build";
    ASSERT_TRUE(until([&] { return zoom_scene::activeZoomScene().empty(); }, 1));
    EXPECT_TRUE(holds("water_pump")) << "set a second after the close";
    EXPECT_TRUE(platform().scenes.isLocked());
    spentWithoutSaveUntil("water_pump", "garden_fountain_placed_water_pump");
    EXPECT_EQ(var("garden_place_water_pump"), 1);
    ASSERT_TRUE(until([&] { return free(); }, 2));
    EXPECT_FALSE(zoom_scene::isZoomActive());
}

TEST_F(GardenTest, PumpingMovesTheHandleThreeTimesAndEndsWithTheWater) {
    set("garden_place_water_pump", 1);
    set("garden_fountain_placed_water_pump", 1);
    open(kGarden);
    platform().sounds.clearPlayed();
    ASSERT_TRUE(click("3FB220"));
    EXPECT_EQ(object("water_pump_handle")->alpha(), 0);
    ASSERT_TRUE(until([&] { return var("garden_pump_water_from_fountain") == 1; }, 10));
    EXPECT_EQ(platform().sounds.count("water_pump_stroke"), 3u);
    ASSERT_TRUE(until([&] { return free(); }, 1));
    EXPECT_EQ(object("water")->alpha(), 255);
    ASSERT_TRUE(click("3FB220"));
    frames(60);
    EXPECT_EQ(zoom_scene::activeZoomScene(), kFountainZoom) << "dry, the fountain's close-up";
}

// The owl symbol sits in the statue's hand out of reach; an entry after the hand was pulled
// off drops it to the ground, where it can be taken.
TEST_F(GardenTest, TheOwlSymbolDropsOnAnEntryAfterTheHandIsPulledOff) {
    open(kGarden);
    platform::Object* owl = object("ho_owl_symbol");
    ASSERT_NE(owl, nullptr);
    EXPECT_EQ(owl->y(), 292);
    EXPECT_NE(owl->hitTest(), platform::HitTest::Enabled);
    leave();

    set("garden_statue_hand_ripped_off", 1);
    enter(kGarden);
    EXPECT_TRUE(platform().scenes.isLocked()) << "held from the build";
    ASSERT_TRUE(until([&] { return var("garden_owl_symbol_dropped") == 1; }, 5));
    ASSERT_TRUE(until([&] { return free(); }, 1));
    owl = object("ho_owl_symbol");
    ASSERT_NE(owl, nullptr);
    EXPECT_EQ(owl->y(), 753);
    EXPECT_EQ(owl->zOrder(), 110);
    EXPECT_EQ(owl->hitTest(), platform::HitTest::Enabled);
    leave();
    enter(kGarden);
    EXPECT_FALSE(platform().scenes.isLocked()) << "dropped once";
}

TEST_F(GardenTest, TheWrenchLiesAboveTheWayBackStripUntilTaken) {
    open(kGarden);
    platform::Object* wrench = object("ho_wrench");
    ASSERT_NE(wrench, nullptr);
    platform::Scene* scene = platform().scenes.current();
    EXPECT_EQ(wrench->parent(), scene->ns().get("root_object").asObject().get());
    EXPECT_EQ(wrench->zOrder(), 600);
}

}  // namespace
