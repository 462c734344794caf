// The main menu on the game's own layout: Play and Continue by the profile's state, the
// first run's name, a new game's reset, Continue's fallback for a scene the game lacks,
// the end-game rewards given once, and the version and language corners.
#include "game/chapters/menu/scenes/main_menu.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "game/chapters/menu/menu.h"
#include "game/frontend/box_fixture.h"
#include "game/gameplay/achievements.h"
#include "game/gameplay/journal.h"
#include "platform/edit_box.h"

namespace {

namespace fs = std::filesystem;

// Each test runs a whole game over a copied data folder: it sets variables, settings or device
// values, enters "menu.MainMenu", lets simulated time pass with run, then reads objects, boxes and
// the current scene by name. Most of the state has to be in place before the menu is entered,
// because what is tested is how the menu builds itself from it. The fixture is built anew for each
// test, but the cases of a loop share one game, so loops clear open boxes or take fresh baselines
// between cases.
constexpr int kEsc = 27, kEnter = 13;

class MainMenuTest : public box_test::BoxTest {
protected:
    MainMenuTest() {
        const fs::path game(HOPA_DATA_DIR);
        // The directories are made first because a recursive copy creates only the last level of
        // its target, and "chapters/menu" needs its parent. Files of the same name already in the
        // folder give way to the game's own.
        for (const char* folder : {"ui", "chapters/menu", "texts"}) {
            fs::create_directories(dir_.path() / "data" / folder);
            fs::copy(game / folder, dir_.path() / "data" / folder,
                     fs::copy_options::recursive | fs::copy_options::overwrite_existing);
        }
        fs::copy_file(game / "chapters.json", dir_.path() / "data/chapters.json",
                      fs::copy_options::overwrite_existing);
        scenekit::registerChapter(game_, menu::sceneTable());
        // Empty scenes stand at the places the menu can lead to, so a change of scene needs no
        // chapter content. No scene of chapter2 is registered here, and the Continue test relies
        // on that.
        for (const char* scene : {"prologue.IntroVideo", "chapter1.Riverside"})
            game_.registerScene(scene,
                                [] { return std::make_unique<testing_support::EmptyScene>(); });
        // Without this the menu would ask for a player's name on entry; the first-run tests set it
        // back to 1 or remove it.
        platform().settings.set("first_run", 0);
    }
    // Advances in fixed steps of 0.05 s. The summed time is rounded, so run(0.5) makes ten steps
    // or one more; treat the waits as lower bounds, not exact moments.
    void run(double seconds) {
        for (double t = 0; t < seconds; t += 0.05) platform().step(0.05);
    }
    // Looks the object up at each call, so a name still works after the menu is entered again. The
    // result is null for an object the menu did not build, which the corner test checks for.
    platform::Object* menuObject(const std::string& name) {
        return platform().tree.find("menu." + name);
    }
    std::string playLabel() { return menuObject("label_btn_play")->text("text_key"); }
    int unlocks() { return gameAchievements::getUnlockedAchievementsCount(); }
};

TEST_F(MainMenuTest, PlayOrContinueByTheStateOfTheGame) {
    struct Case {
        double started, finished;
        const char* label;
        const char* box;    // what Play opens
        const char* scene;  // where it leads
    };
    // Marks the rewards as already given, so the finished game of the third case does not open the
    // journal over the menu.
    variables().set("postgame_achievements_given", 1);
    // Set for all three cases: the first and third thus also show that Play ignores a scene to
    // resume while the label is not Continue.
    variables().set("resume_scene", "chapter1.Riverside");
    for (const Case& c : {Case{0, 0, "BTN_PLAY", "difficultyWindow", "menu.MainMenu"},
                          {1, 0, "BTN_CONTINUE", "", "chapter1.Riverside"},
                          {1, 1, "BTN_PLAY", "difficultyWindow", "menu.MainMenu"}}) {
        variables().set("game_started", c.started);
        variables().set("game_finished", c.finished);
        enter("menu.MainMenu");
        EXPECT_EQ(playLabel(), c.label);
        // Clicked straight after entry, with no wait for the buttons to come in.
        menuObject("btn_play")->click();
        run(2.5);
        EXPECT_EQ(ui::activeMessageBoxType(), c.box) << c.label;
        EXPECT_EQ(platform().scenes.currentName(), c.scene) << c.label;
        // The difficulty window left by one case would otherwise still be the active box in the
        // next.
        testing_support::clearBoxes();
    }
}

TEST_F(MainMenuTest, TheMenuComesInUnlessEnteredFromTheMenuOrAskedToBeInstant) {
    struct Case {
        const char* from;
        double instant;
        bool animated;
    };
    game_.registerScene("menu.Credits",
                        [] { return std::make_unique<testing_support::EmptyScene>(); });
    // One case plays the entrance: coming from test.Room with the setting at 0, both objects start
    // at alpha 0. Coming from a "menu." scene, or with the setting at 1, they stand at 255 at
    // once.
    for (const Case& c :
         {Case{"test.Room", 0, true}, {"menu.Credits", 0, false}, {"test.Room", 1, false}}) {
        platform().settings.set("instant_mainmenu", c.instant);
        enter(c.from);
        enter("menu.MainMenu");
        EXPECT_EQ(menuObject("btn_play")->alpha(), c.animated ? 0 : 255) << c.from << c.instant;
        EXPECT_EQ(menuObject("game_title")->alpha(), c.animated ? 0 : 255);
        // An ordinary entrance leaves input open even while the buttons are still transparent,
        // unlike the first run.
        EXPECT_FALSE(platform().scenes.isLocked());
        run(5);
        EXPECT_EQ(menuObject("btn_play")->alpha(), 255) << c.from << c.instant;
        EXPECT_EQ(menuObject("game_title")->alpha(), 255);
    }
}

TEST_F(MainMenuTest, TheFirstRunAsksANameThatEscCannotDismiss) {
    platform().settings.set("first_run", 1);
    enter("menu.MainMenu");
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_EQ(menuObject("btn_play")->alpha(), 0);
    run(1.2);
    ASSERT_EQ(ui::activeMessageBoxType(), "enterPlayerName");
    // Esc must leave the box standing, since the rest of the menu waits for a name.
    platform().keyUp(kEsc);
    run(0.5);
    EXPECT_EQ(ui::activeMessageBoxType(), "enterPlayerName") << "no profile without a name";
    // The cast is to a reference, so an object of another type throws here instead of failing
    // later on typed text.
    auto& edit = dynamic_cast<platform::EditBox&>(*box("editbox_player_name"));
    edit.typeText("Zoe");
    platform().keyUp(kEnter);
    run(0.5);
    EXPECT_FALSE(ui::isMessageBoxActive());
    EXPECT_EQ(platform().profiles.currentName(), "Zoe");
    EXPECT_EQ(platform().settings.get("first_run"), platform::Value(0));
    EXPECT_EQ(menuObject("welcome_label_name")->text("text"), "Welcome, Zoe!");
    EXPECT_TRUE(platform().scenes.isLocked()) << "until the buttons have come in";
    run(5);
    EXPECT_FALSE(platform().scenes.isLocked());
    EXPECT_EQ(menuObject("btn_play")->alpha(), 255);
}

TEST_F(MainMenuTest, ASaveFolderWithoutFirstRunSettingIsAFirstRun) {
    // Undoes the fixture's 0; a missing setting must count as 1, not as 0.
    platform().settings.remove("first_run");
    enter("menu.MainMenu");
    run(1.2);
    EXPECT_EQ(ui::activeMessageBoxType(), "enterPlayerName");
}

TEST_F(MainMenuTest, ANewGameKeepsTheDifficultyAndStartsAllElseAgain) {
    // The first two values must survive the reset, while the 7 hints and the finished flag must
    // return to 0.
    variables().set("hint_skip_speed", 1);
    variables().set("sparkles_enabled", 1);
    variables().set("hints_count", 7);
    variables().set("game_finished", 1);
    variables().set("postgame_achievements_given", 1);
    enter("menu.MainMenu");
    platform().scenes.lock();  // as the custom box's Start does
    // Calls the scene's own function by name, so the reset is tested without going through the
    // difficulty window.
    platform().scenes.current()->ns().get("startNewGame").call();
    EXPECT_EQ(variables().getNumber("hint_skip_speed"), 1);
    EXPECT_EQ(variables().getNumber("sparkles_enabled"), 1);
    EXPECT_EQ(variables().getNumber("hints_count"), 0);
    EXPECT_EQ(variables().getNumber("game_finished"), 0);
    EXPECT_EQ(variables().getNumber("game_started"), 1);
    EXPECT_EQ(variables().getNumber("map_available"), 0);
    EXPECT_EQ(variables().getText("lastOpenedLocation_category"), "diary");
    run(2.5);
    EXPECT_EQ(platform().scenes.currentName(), "prologue.IntroVideo");
    EXPECT_FALSE(platform().scenes.isLocked()) << "the menu's lock ends with the menu";
}

TEST_F(MainMenuTest, ContinueGoesOnlyToASceneOfTheGame) {
    struct Case {
        const char* resume;
        const char* target;
    };
    // A known scene is kept; an unknown one falls back to its chapter's first scene, and where
    // that is missing too, to the prologue. A menu scene is not accepted either, though it is
    // registered.
    for (const Case& c : {Case{"chapter1.Riverside", "chapter1.Riverside"},
                          {"chapter1.Nowhere", "chapter1.Riverside"},   // the chapter's first
                          {"chapter2.Nowhere", "prologue.IntroVideo"},  // its first is missing
                          {"chapter9.Nowhere", "prologue.IntroVideo"},
                          {"menu.MainMenu", "prologue.IntroVideo"},
                          {"", "prologue.IntroVideo"}}) {
        // Drops the line logged by the previous case, so the check below sees only this one.
        platform().log.clearRecent();
        EXPECT_EQ(menu::continueTarget(c.resume), c.target) << c.resume;
        // The log line is expected exactly when the target differs from what was asked:
        // "chapter1.Riverside" returns itself and logs nothing, while "" becomes the prologue and
        // logs.
        EXPECT_EQ(logged("is no scene to continue at"), c.resume != std::string(c.target));
    }
}

TEST_F(MainMenuTest, TheEndGameRewardsComeOnceHoweverOftenTheMenuIsEntered) {
    // Sets hint_skip_speed to 1 and the other four to 0. The name is compared as a std::string
    // because comparing two char pointers would compare addresses.
    for (const char* option : {"hint_skip_speed", "combiner_hints_enabled",
                               "map_objectives_enabled", "sparkles_enabled", "tutorial_enabled"})
        variables().set(option, option == std::string("hint_skip_speed") ? 1 : 0);  // hard
    variables().set("game_started", 1);
    variables().set("game_finished", 1);
    enter("menu.MainMenu");
    EXPECT_TRUE(platform().scenes.isLocked());
    EXPECT_EQ(menuObject("container_buttons")->alpha(), 0);
    run(1.2);
    ASSERT_TRUE(ui::journal::isOpened());
    EXPECT_TRUE(ui::journal::isDiaryEntryUnlocked("love"));
    // Gives rewards that came too early time to show up before the count is read.
    run(1);
    EXPECT_EQ(unlocks(), 0) << "not before the journal closes";
    ui::journal::close();
    run(2);
    EXPECT_FALSE(platform().scenes.isLocked());
    EXPECT_EQ(menuObject("container_buttons")->alpha(), 255);
    for (const char* id : {"tarnwick_maven", "dashing_hero", "silent_witness"})
        EXPECT_TRUE(gameAchievements::isAchievementUnlocked(id)) << id;
    EXPECT_FALSE(gameAchievements::isAchievementUnlocked("memoir_dealer"))
        << "entries are still locked";
    // The total guards against achievements beyond the three named above.
    EXPECT_EQ(unlocks(), 3);
    EXPECT_EQ(variables().getNumber("postgame_achievements_given"), 1);
    // Each round leaves for another scene and returns, then waits longer than the 1.2 s after
    // which the journal was open the first time.
    for (int visit = 0; visit < 2; ++visit) {
        enter("test.Room");
        enter("menu.MainMenu");
        run(1.5);
        EXPECT_FALSE(ui::journal::isOpened());
        EXPECT_EQ(unlocks(), 3);
    }
}

TEST_F(MainMenuTest, TheCornersShowTheVersionAndTheFlagOnlyWithLocalizations) {
    platform().device.setApplicationVersion("2.4.1");
    enter("menu.MainMenu");
    EXPECT_EQ(menuObject(menu::kVersionLabel)->text("text"), "2.4.1");
    EXPECT_EQ(menuObject("btn_lang"), nullptr);
    EXPECT_EQ(menuObject("obj_wrenfold_btn_moregames"), nullptr) << "no maker's service";
    // The setting is read on entry, so the menu is entered again. The flag shown is "en" although
    // the list names only de and fr.
    platform().settings.set("localizations", "de,fr");
    enter("menu.MainMenu");
    platform::Object* flag = menuObject("btn_lang");
    ASSERT_NE(flag, nullptr);
    EXPECT_EQ(flag->text("image"), "ui.flags/en");
    EXPECT_EQ(flag->x(), 780);
}

TEST_F(MainMenuTest, ExitAndHoverFollowThePlatform) {
    struct Case {
        const char* platform;
        const char* idiom;
        bool exit_shown;
        bool esc_asks;  // the back key asks to exit
        bool hover;
    };
    // The exit button and the back key are decided separately: linux has the button but Esc opens
    // nothing, android has both, ios neither.
    for (const Case& c : {Case{"linux", "pc", true, false, true},
                          {"ios", "mobile", false, false, false},
                          {"android", "mobile", true, true, false}}) {
        platform().device.setPlatformName(c.platform);
        platform().device.setIdiom(c.idiom);
        enter("menu.MainMenu");
        run(5);
        EXPECT_EQ(menuObject("btn_exit")->visible(), c.exit_shown) << c.platform;
        platform().scenes.current()->hooks.OnEsc();
        run(0.5);
        EXPECT_EQ(ui::isMessageBoxActive(), c.esc_asks) << c.platform;
        if (c.esc_asks) {
            EXPECT_EQ(ui::activeMessageBoxType(), "hoveringMessageBox");
        }
        testing_support::clearBoxes();
        platform::Object& play = *menuObject("btn_play");
        // Plays add up over the cases, so the count before the hover is the baseline: one more is
        // expected on linux, none on the mobile platforms.
        const std::size_t hovers = plays("ui.button_hover");
        play.raise("HoverStarted");
        run(0.5);
        EXPECT_EQ(plays("ui.button_hover"), hovers + (c.hover ? 1 : 0)) << c.platform;
        EXPECT_NEAR(play.scaleX(), c.hover ? 1.03 : 1, 1e-9) << c.platform;
        play.raise("HoverFinished");
        run(0.5);
        EXPECT_NEAR(play.scaleX(), 1, 1e-9) << c.platform;
    }
}

}  // namespace

// The boxes the menu opens in its own window: centred on the screen, whole, and shaded.
TEST_F(MainMenuTest, TheMenusOwnBoxesStandCentredOnTheScreenWithTheirShade) {
    // Two widths at one height show that the place is worked out from the screen's width and not
    // fixed for one shape.
    for (double w : {1820.0, 1365.0}) {
        platform().resizeWindow(w, 1024);
        for (const char* button : {"btn_play", "welcome_label_button"}) {
            SCOPED_TRACE(std::string(button) + " at a width of " + std::to_string(w));
            enter("menu.MainMenu");
            run(5);
            menuObject(button)->click();
            run(1);
            platform::Object* frame = box("frame");
            ASSERT_NE(frame, nullptr);
            const platform::Object& root = platform().tree.root();
            // The frame's corner is converted to the root's coordinates, so the checks hold
            // however deep the box is nested. In a root 1820 wide, a frame 820 wide would have to
            // start at 500.
            const platform::Point at = frame->transformPoint({0, 0}, root);
            EXPECT_NEAR(at.x, (root.w() - frame->w()) / 2, 1);
            EXPECT_GE(at.y, 0);
            EXPECT_LE(at.y + frame->h(), root.h());
            // The box has its shade, and a click beside the box stays in the box.
            platform::Object& container = *platform().boxes.activeContainer();
            EXPECT_NE(container.child(container.name() + "_shadow"), nullptr);
            // Takes whatever lies under a point near the screen's corner and climbs its parents
            // until it meets the box's container. Ending at null means the click went to something
            // outside the box.
            platform::Object* caught = platform().tree.top().hitTestAt(root.toTop({5, 5}));
            while (caught && caught != &container) caught = caught->parent();
            EXPECT_EQ(caught, &container) << "a click beside the box reaches the menu";
            testing_support::clearBoxes();
        }
    }
}
