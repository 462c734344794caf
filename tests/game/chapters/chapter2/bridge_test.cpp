// The ship's bridge on the game's data: each build dark or lit by the deck's light; the chest's and
// the wheel's layers and bindings in each state of their flags; the small anchor, the figurine and
// the oil used up inside their locked steps (the anchor's hiding the bar until the lid is open);
// the record player's drawer loaded in either order, the player restarted while it cranks (three
// turns again) and in its recording (the spin-down, no recording, the crackle stopped), and the
// cabin's diary entry after it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal_diary.h"
#include "game/minigames/puzzle_scene_test.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/say.h"
#include "game/runtime/ui_predicates.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/effects.h"

namespace {

using platform::Object;

constexpr const char* kChest = "zoomchest/zoom_chest";
constexpr const char* kWheel = "zoomshipwheel/zoom_ship_wheel";
constexpr const char* kRecordPlayer = "zoomrecordplayer/zoom_record_player";

class BridgeTest : public testing_support::PuzzleSceneTest {
protected:
    BridgeTest() { set("old_ship_scene_dark_done", 1); }

    // The lit bridge, with the close-up of that picture open from its build on ("" none).
    void enterBridge(const std::string& zoom = "") {
        if (!zoom.empty()) zoom_scene::setActiveZoomScene(zoom);
        enter("chapter2.Bridge");
    }
    Object& object(const std::string& name) {
        Object* o = platform().tree.find("chapter2." + name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return o ? *o : platform().tree.sceneRoot();
    }
    double alpha(const std::string& name) { return object(name).alpha(); }
    bool visible(const std::string& name) { return object(name).visible(); }
    bool takesClicks(const std::string& name) {
        return object(name).hitTest() == platform::HitTest::Enabled;
    }
    void hold(const std::string& item) {
        platform().inventory.add(item);
        platform().inventory.select(item);
    }
    bool locked() { return platform().scenes.isLocked(); }
};

TEST_F(BridgeTest, TheChestShowsAndBindsEachStateOfItsFlags) {
    struct Case {
        const char* state;
        double hat, figurine, oiled, opened, anchor_taken;
        bool hat_shown, amp_shown, anchor_clickable, key_clickable;
        double figurine_alpha, oil_alpha, lid_opened_alpha;
        const char* no_item_says;  // "" the click starts the hat's removal; null no action
    };
    const Case cases[] = {
        {"hat on", 0, 0, 0, 0, 0, true, true, false, false, 0, 0, 0, ""},
        {"hat off, anchor there", 1, 0, 0, 0, 0, false, false, true, false, 0, 0, 0,
         "LOOK_CHEST_NO_POSEIDON_FIGURINE"},
        {"anchor taken", 1, 0, 0, 0, 1, false, true, false, false, 0, 0, 0,
         "LOOK_CHEST_NO_POSEIDON_FIGURINE"},
        {"clamps open", 1, 1, 0, 0, 1, false, true, false, false, 255, 0, 0,
         "LOOK_CHEST_NOT_OILED"},
        {"oiled", 1, 1, 1, 0, 1, false, true, false, false, 255, 255, 0, "LOOK_CHEST_OILED"},
        {"open", 1, 1, 1, 1, 1, false, false, false, true, 255, 255, 255, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.state);
        set("bzc_hat_removed", c.hat);
        set("bzc_poseidon_figurine_placed", c.figurine);
        set("bzc_chest_oiled", c.oiled);
        set("bzc_chest_opened", c.opened);
        set("bzc_ho_small_anchor_taken", c.anchor_taken);
        enterBridge(kChest);
        ASSERT_TRUE(zoom_scene::isZoomActive());
        EXPECT_EQ(visible("captains_hat"), c.hat_shown);
        EXPECT_EQ(visible("captains_hat_far"), c.hat_shown);
        EXPECT_EQ(visible("amp"), c.amp_shown);
        if (!c.anchor_taken) {
            EXPECT_EQ(takesClicks("ho_small_anchor"), c.anchor_clickable);
        }
        EXPECT_EQ(takesClicks("ho_chamber_key"), c.key_clickable);
        EXPECT_EQ(visible("hinge1"), c.figurine == 0);
        EXPECT_EQ(alpha("poseidon_figurine_placed"), c.figurine_alpha);
        EXPECT_EQ(alpha("poseidon_figure_far"), c.figurine_alpha);
        EXPECT_EQ(alpha("oil_applied"), c.oil_alpha);
        EXPECT_EQ(alpha("chest_lid_opened"), c.lid_opened_alpha);
        EXPECT_EQ(alpha("chest_lid_opened_far"), c.lid_opened_alpha);
        EXPECT_EQ(alpha("chest_lid_closed"), 255 - c.lid_opened_alpha);
        EXPECT_EQ(alpha("chest_lid_closed_far"), 255 - c.lid_opened_alpha);
        if (!c.no_item_says) {
            EXPECT_FALSE(bound("7F007F"));
        } else if (!*c.no_item_says) {
            ASSERT_TRUE(click("7F007F"));
            EXPECT_EQ(var("bzc_hat_removed"), 1);
            EXPECT_TRUE(until([&] { return free(); }, 5));
        } else {
            ASSERT_TRUE(click("7F007F"));
            EXPECT_TRUE(ui::isSayTextKeyDisplayed(c.no_item_says));
            // A wrong item: the oiled chest's own answer, the general one before it.
            hold("dog_leash");
            frames(2);
            ASSERT_TRUE(click("7F007F"));
            EXPECT_EQ(ui::isSayTextKeyDisplayed("CHEST_OILED_WRONGITEM"), c.oiled == 1);
            platform().inventory.selectNone();
            EXPECT_EQ(var("bzc_chest_opened"), c.opened) << "nothing changes";
        }
        zoom_scene::close();
        frames(60);
    }
}

TEST_F(BridgeTest, TheWheelShowsAndBindsItsLidClosedAndOpen) {
    for (double placed : {0.0, 1.0}) {
        SCOPED_TRACE(placed);
        set("bzsw_small_anchor_placed", placed);
        enterBridge(kWheel);
        ASSERT_TRUE(zoom_scene::isZoomActive());
        const bool open = placed == 1;
        EXPECT_EQ(alpha("ship_wheel_lid_closed"), open ? 0 : 255);
        EXPECT_EQ(alpha("ship_wheel_lid_opened"), open ? 255 : 0);
        EXPECT_EQ(visible("ship_wheel_lid_far"), !open);
        EXPECT_EQ(visible("ship_wheel_lid_opened_far"), open);
        EXPECT_EQ(visible("amp"), !open);
        EXPECT_EQ(takesClicks("ho_gloves"), open);
        EXPECT_EQ(takesClicks("ho_ship_master_key"), open);
        EXPECT_EQ(bound("7F0000"), !open);
        if (!open) {
            ASSERT_TRUE(click("7F0000"));
            EXPECT_TRUE(ui::isSayTextKeyDisplayed("LOOK_WHEEL_CLOSED"));
        }
        zoom_scene::close();
        frames(60);
    }
}

// The items the chest's and the wheel's steps use up leave the inventory inside their
// locked steps: no save sees one gone before its flag is written. The anchor's step hides
// the bar until the lid is open.
TEST_F(BridgeTest, EachItemIsUsedUpInsideTheStepThatUsesIt) {
    struct UseCase {
        const char* item;
        std::vector<std::pair<const char*, double>> story;
        const char* zoom;
        const char* color;
        const char* written;
    };
    const UseCase cases[] = {
        {"small_anchor", {}, kWheel, "7F0000", "bzsw_small_anchor_placed"},
        {"poseidon_figurine",
         {{"bzc_hat_removed", 1}, {"bzc_ho_small_anchor_taken", 1}},
         kChest,
         "7F007F",
         "bzc_poseidon_figurine_placed"},
        {"oil",
         {{"bzc_hat_removed", 1},
          {"bzc_ho_small_anchor_taken", 1},
          {"bzc_poseidon_figurine_placed", 1}},
         kChest,
         "7F007F",
         "bzc_chest_oiled"},
    };
    for (const UseCase& c : cases) {
        SCOPED_TRACE(c.item);
        for (const auto& [name, value] : c.story) set(name, value);
        enterBridge(c.zoom);
        ASSERT_TRUE(until([&] { return free(); }, 5));
        ASSERT_TRUE(ui::hopaUI::isVisible());
        hold(c.item);
        ASSERT_TRUE(click(c.color));
        bool bar_hidden = false;
        for (int f = 0; f < 60 * 10 && var(c.written) != 1; ++f) {
            if (platform().inventory.count(c.item) == 0) {
                ASSERT_FALSE(ui::canSyncProfile()) << "frame " << f;
            }
            bar_hidden = bar_hidden || !ui::hopaUI::isVisible();
            frames(1);
        }
        EXPECT_EQ(var(c.written), 1);
        EXPECT_EQ(platform().inventory.count(c.item), 0);
        EXPECT_EQ(bar_hidden, std::string(c.item) == "small_anchor");
        EXPECT_TRUE(until([&] { return free(); }, 5));
        EXPECT_TRUE(until([] { return ui::hopaUI::isVisible(); }, 2));
        zoom_scene::close();
        frames(60);
    }
}

// A restart while the handle cranks: the next opening of the close-up cranks again from the
// first turn, all three, locked and with the bar hidden; rebuilds meanwhile start no second.
TEST_F(BridgeTest, ARestartWhileCrankingCranksThreeTurnsAgain) {
    set("bzrp_player_state", 2);  // drawer_fully_loaded
    set("bzrp_player_handle_placed", 1);
    set("bzrp_player_record_placed", 1);
    enterBridge();
    frames(60 * 5);
    EXPECT_EQ(var("bzrp_player_state"), 2) << "only the close-up's build cranks";
    enterBridge(kRecordPlayer);
    EXPECT_TRUE(locked());
    frames(2);
    EXPECT_FALSE(ui::hopaUI::isVisible());
    EXPECT_EQ(alpha("record_player_handle"), 0) << "the handle turns in its clip";
    platform().scenes.reset();
    frames(60 * 3);  // two turns of 1.2 s and most of the third
    EXPECT_EQ(var("bzrp_player_state"), 2);
    EXPECT_TRUE(locked());
    EXPECT_TRUE(until([&] { return var("bzrp_player_state") == 3; }, 2));
    EXPECT_TRUE(until([&] { return free(); }, 1));
    EXPECT_TRUE(ui::isSayTextKeyDisplayed("COMMENT_PLAYER_READY"));
    EXPECT_EQ(alpha("record_player_handle"), 255);
    EXPECT_TRUE(bound("00007F")) << "the start switch waits";
}

// A restart in the recording: the next opening spins the record down and closes the drawer
// without the recording; the close-up then closes at once and the cabin's diary entry is
// added once, half a second later.
TEST_F(BridgeTest, ARestartInTheRecordingSpinsDownWithoutIt) {
    set("bzrp_player_state", 4);  // post_playback
    set("bzrp_player_handle_placed", 1);
    set("bzrp_player_record_placed", 1);
    enterBridge(kRecordPlayer);
    EXPECT_TRUE(locked());
    scenekit::addBackgroundSound("record_static");  // as the playback left it
    frames(2);
    EXPECT_FALSE(ui::hopaUI::isVisible());
    EXPECT_EQ(alpha("opened_drawer_empty"), 0);
    bool recording = false;
    for (int f = 0; f < 60 * 8 && var("bzrp_player_state") != 100; ++f) {
        ASSERT_TRUE(locked()) << "frame " << f;
        recording = recording || dlg::isActive();
        frames(1);
    }
    EXPECT_FALSE(recording);
    EXPECT_EQ(var("bzrp_player_state"), 100);
    EXPECT_EQ(platform().tree.sceneRoot().child("background_sound_record_static"), nullptr)
        << "the crackle stops with the record";
    frames(2);
    EXPECT_FALSE(zoom_scene::isZoomActive()) << "closed at once";
    EXPECT_FALSE(bound("0000FF"));
    EXPECT_EQ(alpha("record_player_opened_far"), 0);
    EXPECT_FALSE(ui::journal::isDiaryEntryUnlocked("captains_cabin"));
    frames(30);
    EXPECT_TRUE(ui::journal::isDiaryEntryUnlocked("captains_cabin"));
    EXPECT_TRUE(free());
}

// The drawer's loading in either order: the handle shows on the far view as soon as it is
// placed, the record in the drawer as soon as it is.
TEST_F(BridgeTest, TheLoadedDrawerShowsEachItemPlacedSoFar) {
    struct Case {
        double handle, record;
    };
    for (const Case& c : {Case{1, 0}, Case{0, 1}}) {
        SCOPED_TRACE(c.handle == 1 ? "the handle first" : "the record first");
        set("bzrp_player_state", 1);  // drawer_opened
        set("bzrp_player_handle_placed", c.handle);
        set("bzrp_player_record_placed", c.record);
        enterBridge(kRecordPlayer);
        ASSERT_TRUE(zoom_scene::isZoomActive());
        EXPECT_EQ(alpha("record_player_handle_far"), c.handle * 255);
        EXPECT_EQ(alpha("record_player_handle"), c.handle * 255);
        EXPECT_EQ(alpha("drawer_record"), c.record * 255);
        EXPECT_EQ(alpha("opened_drawer_empty"), 255);
        EXPECT_EQ(alpha("record_player_opened_far"), 255);
        EXPECT_TRUE(bound("00007F")) << "the combiner takes the other";
        zoom_scene::close();
        frames(60);
    }
}

// Each build reads the deck's light: the dark bridge shows its finds through the light
// window and offers only its way back; the rebuild after the light comes is the lit one.
TEST_F(BridgeTest, EachBuildIsDarkOrLitByTheDecksLight) {
    set("old_ship_scene_dark_done", 0);
    enterBridge();
    Object* light = platform().tree.find("chapter2.bridge_light");
    ASSERT_NE(light, nullptr);
    EXPECT_FALSE(light->children().empty()) << "the light window is laid";
    EXPECT_EQ(light->hitTest(), platform::HitTest::DisabledRecursive);
    EXPECT_TRUE(takesClicks("ho_hammer"));
    EXPECT_TRUE(takesClicks("ho_screwdriver"));
    EXPECT_TRUE(bound("FFFF00"));
    EXPECT_EQ(platform().tree.find("chapter2.chest_lid_closed_far"), nullptr);
    set("old_ship_scene_dark_done", 1);
    platform().scenes.reset();
    frames(2);
    EXPECT_EQ(platform().tree.find("chapter2.bridge_light"), nullptr);
    EXPECT_EQ(platform().tree.find("chapter2.ho_hammer"), nullptr);
    EXPECT_NE(platform().tree.find("chapter2.chest_lid_closed_far"), nullptr);
    for (const char* opener : {"FF00FF", "FF0000", "0000FF", "FFFF00"})
        EXPECT_TRUE(bound(opener)) << opener;
}

}  // namespace
