// The street end's close-ups on the game's own data, at the edges of their steps: the
// bakery's bell rung only once the homeless man has asked for what it brings, the wallet
// holding the save and the lock until it is back in place, the call ending with the
// booth's close-up shut for good, and the car's gloves taken only after the key and the
// badge.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/chapters/prologue/prologue.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/foundation/objects/scene_action.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "game/scenekit/scene_table.h"
#include "support/game_test.h"
#include "support/sim_clock.h"
#include "support/temp_dir.h"

namespace {

using testing_support::advance;
using States = std::map<std::string, double>;

constexpr const char* kBakery = "zoombakerydoor/zoom_bakery_door";
constexpr const char* kPhone = "zoomphone/zoom_phone";
constexpr const char* kCar = "zoomcarinside/zoom_car_inside";

platform::PlatformConfig gameData(const testing_support::TempDir& saves) {
    platform::PlatformConfig c;
    c.data_dir = HOPA_DATA_DIR;
    c.save_dir = saves.path();
    return c;
}

// The street end past its opening remark, the booth open and the phone book missed.
const States kStreetEnd{{"street_end_scene_states", 1},
                        {"street_end_zoom_phone_states", 2},
                        {"street_end_homeless_guy_calls_you", 1}};

class StreetEndCloseUpsTest : public ::testing::Test {
protected:
    StreetEndCloseUpsTest() : game_(gameData(saves_)) {
        p().log.setQuiet(true);
        scenekit::registerChapter(game_, prologue::sceneTable());
        game::installEntryPoints();
        p().start();
    }

    platform::Platform& p() { return game_.platform(); }
    double var(const char* name) { return p().variables.getNumber(name); }
    // The street end built with the states over kStreetEnd and the close-up standing open.
    void openOn(const char* zoom, const States& states) {
        if (dlg::isActive()) dlg::forceDestroy();
        for (const auto& [name, value] : kStreetEnd) p().variables.set(name, value);
        for (const auto& [name, value] : states) p().variables.set(name, value);
        zoom_scene::setActiveZoomScene(zoom);
        testing_support::enter("prologue.StreetEnd");
        ASSERT_EQ(zoom_scene::activeZoomScene(), zoom);
    }
    bool bound(const std::string& color) { return sceneActionOf(color) != nullptr; }
    void click(const std::string& color) { sceneActionOf(color)->handler(); }
    bool locked() { return p().scenes.isLocked(); }
    bool profileSyncHeld() { return p().scenes.current()->hooks.disable_profile_sync; }

    testing_support::TempDir saves_;
    Game game_;
};

// The second ring needs the man's step at bread or beyond, the third exactly at milk; a
// refused ring says so on both spots and leaves the step.
TEST_F(StreetEndCloseUpsTest, TheBellRingsForTheBakerOnlyOnceTheManHasAskedForIt) {
    struct Case {
        double bakery, homeless;
        bool rings;
        double after;  // the step once the ring's dialogue has started
    };
    const std::vector<Case> cases{{4, 0, false, 4},   {4, 1, true, 6},   {4, 2, true, 6},
                                  {10, 1, false, 10}, {10, 2, true, 12}, {10, 100, false, 10}};
    for (const Case& c : cases) {
        openOn(kBakery, {{"street_end_zoom_bakery_states", c.bakery},
                         {"street_end_homeless_guy_states", c.homeless}});
        const std::string at = std::to_string(c.bakery) + "/" + std::to_string(c.homeless);
        click("8A0CBA");
        EXPECT_EQ(ui::lastSaid(), c.rings ? "prologue.COMMENT_SE_ZBD_RING_THE_BELL_FIRST"
                                          : "prologue.COMMENT_SE_ZBD_DO_NOT_RING_THE_BELL")
            << at;
        click("370CBA");
        EXPECT_EQ(locked(), c.rings) << at;
        if (!c.rings) {
            EXPECT_EQ(ui::lastSaid(), "prologue.COMMENT_SE_ZBD_DO_NOT_KNOCK") << at;
        }
        advance(12);
        EXPECT_EQ(var("street_end_zoom_bakery_states"), c.after) << at;
        EXPECT_EQ(p().scenes.currentName(),
                  c.rings ? "prologue.StreetEndDlgBaker" : "prologue.StreetEnd")
            << at;
    }
}

// From the click on the wallet to the end of its put-back video the scene stays locked,
// past the unlock that the coin's step gives a frame after its reset, and the profile is
// not synced; then both are given back.
TEST_F(StreetEndCloseUpsTest, TheWalletHoldsTheLockAndTheSaveUntilItIsBackInPlace) {
    openOn(kPhone, {{"street_end_zoom_phone_states", 5}});
    EXPECT_FALSE(profileSyncHeld());
    click("062FA9");
    double waited = 0;
    while (var("street_end_zoom_phone_states") != 7 && waited < 30) {
        ASSERT_TRUE(locked()) << "unlocked " << waited << " s after the click";
        ASSERT_TRUE(profileSyncHeld()) << "synced " << waited << " s after the click";
        testing_support::frames(1);
        waited += testing_support::kFrame;
    }
    ASSERT_EQ(var("street_end_zoom_phone_states"), 7);
    EXPECT_GT(waited, 1.5) << "the put-back video runs after the coin's step";
    EXPECT_FALSE(profileSyncHeld());
    advance(0.5);
    EXPECT_FALSE(locked());
    EXPECT_EQ(zoom_scene::activeZoomScene(), kPhone);
}

// The call writes its last step; the rebuild shuts the close-up, which cannot open again,
// and the booth's door closes behind it.
TEST_F(StreetEndCloseUpsTest, TheCallShutsTheBoothsCloseUpForGood) {
    openOn(kPhone, {{"street_end_zoom_phone_states", 7}});
    p().inventory.add("coin");
    p().inventory.select("coin");
    click("BA0C57");
    EXPECT_FALSE(p().inventory.has("coin"));
    double waited = 0;
    while (var("street_end_zoom_phone_states") < 8 && waited < 30) {
        testing_support::frames(1);
        waited += testing_support::kFrame;
    }
    ASSERT_EQ(var("street_end_zoom_phone_states"), 8);
    EXPECT_FALSE(bound("17E5BB")) << "no opener from the closing of the booth on";
    advance(1.5);
    EXPECT_EQ(zoom_scene::activeZoomScene(), "");
    advance(3);
    EXPECT_EQ(var("street_end_zoom_phone_states"), 100);
    EXPECT_FALSE(bound("17E5BB"));
}

TEST_F(StreetEndCloseUpsTest, TheGlovesTakeOnlyOnceTheKeyAndTheBadgeAreFound) {
    struct Case {
        double key, badge;
        bool gloves;
    };
    for (const Case& c :
         {Case{0, 0, false}, Case{1, 0, false}, Case{0, 1, false}, Case{1, 1, true}}) {
        openOn(kCar, {{"street_end_zoom_car_states", 2},
                      {"ho_small_key_taken", c.key},
                      {"ho_police_badge_taken", c.badge}});
        platform::Object* gloves = p().tree.find("prologue.ho_fine_leather_gloves");
        ASSERT_TRUE(gloves);
        EXPECT_EQ(gloves->hitTest() != platform::HitTest::Disabled, c.gloves)
            << c.key << " " << c.badge;
        EXPECT_EQ(var("street_end_zoom_car_states"), 2);
    }
    // The last find: the build after it writes the end, and the close-up shuts.
    p().variables.set("ho_fine_leather_gloves_taken", 1);
    p().scenes.reset();
    advance(0.1);
    EXPECT_EQ(var("street_end_zoom_car_states"), 100);
    advance(2);
    EXPECT_EQ(zoom_scene::activeZoomScene(), "");
    EXPECT_FALSE(bound("AC17E5"));
}

}  // namespace
