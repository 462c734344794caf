// The street and the street end on the game's own data: the street's pan rebuilt from its
// variable, the pebble locking the scene at the click on either of its colours, the
// homeless man's easter egg counted over his scene's builds, and a dialogue launcher that a
// continued game comes back to.
#include <gtest/gtest.h>

#include <string>

#include "game/chapters/prologue/prologue.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/foundation/objects/scene_action.h"
#include "game/runtime/dialogue_runner.h"
#include "game/scenekit/scene_table.h"
#include "support/sim_clock.h"
#include "support/temp_dir.h"

namespace {

using testing_support::advance;

platform::PlatformConfig gameDataConfig(const testing_support::TempDir& saves) {
    platform::PlatformConfig c;
    c.data_dir = HOPA_DATA_DIR;
    c.save_dir = saves.path();
    return c;
}

class StreetTest : public ::testing::Test {
protected:
    StreetTest() : game_(gameDataConfig(dir_)) {
        platform().log.setQuiet(true);
        scenekit::registerChapter(game_, prologue::sceneTable());
        game::installEntryPoints();
        platform().start();
    }
    platform::Platform& platform() { return game_.platform(); }
    void set(const char* var, double value) { platform().variables.set(var, value); }
    double get(const char* var) { return platform().variables.getNumber(var); }
    void enter(const std::string& scene) {
        platform().scenes.switchTo(scene, "none");
        advance(0.1);
    }
    platform::Object& object(const std::string& name) {
        platform::Object* o = platform().tree.find("prologue." + name);
        if (!o) throw std::runtime_error("no object " + name);
        return *o;
    }
    bool locked() { return platform().scenes.isLocked(); }

    testing_support::TempDir dir_;
    Game game_;
};

TEST_F(StreetTest, ARebuildStandsAtThePersistedPanWithOnlyThatPansStrip) {
    struct Case {
        int pan;
        double main_y;
        const char *strip, *color, *other_strip, *other_color;
    };
    set("prologue_street_states", 1);  // past the intro
    for (const Case& c : {Case{0, -600, "amp_pan_up", "827F00", "amp_pan_down", "0FF4E5"},
                          Case{1, 0, "amp_pan_down", "0FF4E5", "amp_pan_up", "827F00"}}) {
        set("street_pan_scene", c.pan);
        enter("prologue.Street");
        platform().scenes.reset();
        advance(0.1);
        EXPECT_DOUBLE_EQ(object("main_container").y(), c.main_y) << "pan " << c.pan;
        EXPECT_TRUE(object(c.strip).visible()) << "pan " << c.pan;
        EXPECT_FALSE(object(c.other_strip).visible()) << "pan " << c.pan;
        EXPECT_TRUE(sceneActionOf(c.color)) << "pan " << c.pan;
        EXPECT_FALSE(sceneActionOf(c.other_color)) << "pan " << c.pan;
    }
}

// The close-ups stand in the layout; the story says in which view and at which step each
// opens, and a finished one takes no click.
TEST_F(StreetTest, EachCloseUpOpensOnlyInItsViewAtItsStepAndNoMoreOnceDone) {
    constexpr const char *kSecondCar = "C25252", *kFirstCar = "EE267D", *kGarbage = "7529A8",
                         *kTreePlot = "1F069C";
    struct Case {
        int street, pan, second_car, car_inside, garbage;
        bool second_car_open, first_car_open, garbage_open, tree_plot_open;
    };
    const Case cases[] = {
        // the exhaust to clog, in the lower view: the tree plot opens, the first car not yet
        {3, 0, 0, 0, 0, true, false, true, true},
        // the exhaust clogged, in the upper view: the first car opens, the tree plot is below
        {3, 1, 100, 0, 0, false, true, true, false},
        // ... and in the lower view it does not
        {3, 0, 100, 0, 0, false, false, true, true},
        // all done: nothing opens any more
        {100, 1, 100, 100, 100, false, false, false, false},
        // before the policeman is distracted the car and the plot only comment
        {1, 0, 0, 0, 0, true, false, true, true},
    };
    for (const Case& c : cases) {
        set("prologue_street_states", c.street);
        set("street_pan_scene", c.pan);
        set("prologue_second_police_car_states", c.second_car);
        set("prologue_police_car_inside_states", c.car_inside);
        set("prologue_garbage_can_states", c.garbage);
        enter("prologue.Street");
        const std::string at =
            "street " + std::to_string(c.street) + ", pan " + std::to_string(c.pan);
        EXPECT_EQ(sceneActionOf(kSecondCar) != nullptr, c.second_car_open) << at;
        EXPECT_EQ(sceneActionOf(kFirstCar) != nullptr, c.first_car_open) << at;
        EXPECT_EQ(sceneActionOf(kGarbage) != nullptr, c.garbage_open) << at;
        EXPECT_EQ(sceneActionOf(kTreePlot) != nullptr, c.tree_plot_open) << at;
    }
}

TEST_F(StreetTest, ThePebbleLocksAtTheClickOnThePolicemanOrTheCar) {
    for (const char* color : {"5007EE", "C25252"}) {
        set("prologue_street_states", 2);
        set("street_pan_scene", 1);
        enter("prologue.Street");
        platform().inventory.add("pebble");
        platform().inventory.select("pebble");
        ASSERT_TRUE(sceneActionOf(color)) << color;
        sceneActionOf(color)->handler();
        EXPECT_TRUE(locked()) << color << ": no second click slips in";
        EXPECT_TRUE(platform().inventory.has("pebble")) << color << ": thrown half a second on";
        advance(0.6);
        EXPECT_FALSE(platform().inventory.has("pebble")) << color;
        EXPECT_EQ(get("prologue_street_states"), 2) << color;
        advance(30);
        EXPECT_EQ(get("prologue_street_states"), 3) << color;
        EXPECT_EQ(object("main_container").y(), 0) << color << ": back at the upper view";
        EXPECT_FALSE(locked()) << color;
    }
}

TEST_F(StreetTest, TheHomelessMansEasterEggPlaysOnTheEleventhBuildAndOnce) {
    set("street_end_zoom_phone_states", 2);
    enter("prologue.StreetEndHomelessGuy");
    for (int build = 2; build <= 10; ++build) {  // resets count as builds
        platform().scenes.reset();
        advance(0.1);
    }
    advance(1);
    EXPECT_EQ(get("street_end_homeless_guy_easteregg_done"), 0);
    EXPECT_EQ(platform().sounds.count("beggart"), 0u);
    platform().scenes.reset();
    advance(1);
    EXPECT_EQ(get("street_end_homeless_guy_easteregg_done"), 1);
    EXPECT_EQ(platform().sounds.count("beggart"), 1u);
    // The fire flares up half a second after the build and fades out 2 s later, from full.
    platform::Object& flare = object("homeless_guy_trashcan_fire_flare");
    EXPECT_NEAR(flare.alpha(), 255, 5) << "faded in";
    advance(1.75);
    EXPECT_GT(flare.alpha(), 10) << "half way through its fade-out";
    EXPECT_LT(flare.alpha(), 245) << "half way through its fade-out";
    advance(0.5);
    EXPECT_EQ(flare.alpha(), 0);
    enter("prologue.StreetEndHomelessGuy");
    advance(1);
    EXPECT_EQ(platform().sounds.count("beggart"), 1u) << "never twice for one profile";
}

TEST_F(StreetTest, ALauncherEnteredFromElsewherePlaysAgainTheDialogueOfItsWrittenStep) {
    struct Case {
        const char *launcher, *holder;
        int step;
        const char* dialogue;
    };
    const char* kHomeless = "prologue.StreetEndDlgHomelessGuy";
    const char* kBaker = "prologue.StreetEndDlgBaker";
    for (const Case& c :
         {Case{kHomeless, "street_end_homeless_guy_states", 100, "dlg_streetend_homeless_guy_03"},
          Case{kHomeless, "street_end_homeless_guy_states", 1, "dlg_streetend_homeless_guy_01"},
          Case{kBaker, "street_end_zoom_bakery_states", 6, "dlg_streetend_baker_02"},
          Case{kBaker, "street_end_zoom_bakery_states", 12, "dlg_streetend_baker_04"},
          Case{kBaker, "street_end_zoom_bakery_states", 2, "none"}}) {
        if (dlg::isActive()) dlg::forceDestroy();
        set(c.holder, c.step);
        enter(c.launcher);  // from the scene before, never the launcher's own
        EXPECT_EQ(dlg::isActive() ? dlg::activeId() : "none", c.dialogue) << c.step;
        EXPECT_EQ(get(c.holder), c.step) << "the step stays";
    }
}

TEST_F(StreetTest, TheHomelessMansLauncherNeverGivesASecondPhoneBook) {
    struct Case {
        bool held;
        int phone;
        const char* expected;  // the dialogue started, or the scene switched to
    };
    for (const Case& c : {Case{false, 0, "dlg_streetend_homeless_guy_03"},
                          Case{true, 2, "prologue.StreetEndHomelessGuy"},
                          Case{false, 3, "prologue.StreetEndHomelessGuy"}}) {
        if (dlg::isActive()) dlg::forceDestroy();
        platform().inventory.remove("phonebook");
        if (c.held) platform().inventory.add("phonebook");
        set("street_end_homeless_guy_states", 100);
        set("street_end_zoom_phone_states", c.phone);
        enter("prologue.StreetEnd");  // a continued game comes from the menu, never from him
        enter("prologue.StreetEndDlgHomelessGuy");
        advance(1);
        const std::string reached =
            dlg::isActive() ? dlg::activeId() : platform().scenes.currentName();
        EXPECT_EQ(reached, c.expected) << c.held << " " << c.phone;
        EXPECT_LE(platform().inventory.count("phonebook"), 1);
    }
}

}  // namespace
