// The difficulty boxes: the chooser's pick and Start, the custom box's working copy, its
// title, speed bar and tutorial rule, and how both tell a new game from a change in play.
#include "game/frontend/difficulty_boxes.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

#include "game/frontend/difficulty.h"
#include "game/gameplay/achievements.h"
#include "game/frontend/profile_box_fixture.h"
#include "game/gameplay/hopa_tutorial.h"

namespace {

class DifficultyBoxTest : public box_test::ProfileBoxTest {
protected:
    // Works on the game's own layouts, copied into the test's data directory, so the object names
    // used below must match those files.
    DifficultyBoxTest() {
        for (const char* file : {"ui/layout/dialogs/difficultyWindow.layout",
                                 "ui/layout/dialogs/difficultyCustom.layout"})
            testing_support::copyGameData(dir_, file);
    }
    // The scene plays the main menu's part: it can start a new game.
    void inMenu() {
        platform().scenes.current()->ns().set("startNewGame",
                                              platform::Value([this](const platform::Args&) {
                                                  ++new_games;
                                                  return platform::Value();
                                              }));
    }
    void open(const char* type) {
        ui::messageBox({.type = type});
        settle();
        // An ASSERT in a helper leaves only the helper. After a failure here the test itself goes
        // on with the wrong box open.
        ASSERT_EQ(ui::activeMessageBoxType(), type);
    }
    void write(std::array<double, 5> v) {
        // The values follow the order of kDifficultyOptions: the speed from 1 to 3 comes first,
        // then four switches of 0 or 1. For example {2, 1, 1, 0, 0} is medium.
        for (std::size_t i = 0; i < v.size(); ++i) variables().set(ui::kDifficultyOptions[i], v[i]);
    }
    bool shown(const std::string& name) { return box(name)->visible(); }
    bool checked(const std::string& name) { return box(name)->get("checked").truthy(); }
    std::string title() { return box("label_difficulty_custom_title")->text("text_key"); }
    int new_games = 0;
};

TEST_F(DifficultyBoxTest, TheChooserStartsTheNewGameWithThePickedPreset) {
    inMenu();
    write({1, 0, 0, 0, 0});  // hard, yet nothing is picked at the opening
    open("difficultyWindow");
    EXPECT_FALSE(shown("button_apply"));
    for (const char* p : {"easy", "medium", "hard"}) {
        EXPECT_FALSE(checked(std::string("toggle_preset_") + p)) << p;
        EXPECT_FALSE(shown(std::string(p) + "_on_light")) << p;
    }
    click("toggle_preset_easy");
    click("toggle_preset_medium");
    EXPECT_TRUE(checked("toggle_preset_medium"));
    EXPECT_FALSE(checked("toggle_preset_easy"));
    EXPECT_TRUE(shown("medium_on_light"));
    EXPECT_FALSE(shown("easy_on_light"));
    // The picked toggle takes no further clicks, so a second click cannot leave the chooser with
    // nothing picked. Picking another preset must give the old one its clicks back, which the next
    // line checks.
    EXPECT_EQ(box("toggle_preset_medium")->text("hit_test"), "disabled") << "no click-off";
    EXPECT_EQ(box("toggle_preset_easy")->text("hit_test"), "enabled");
    ASSERT_TRUE(shown("button_apply"));
    EXPECT_EQ(new_games, 0);
    // Picking alone starts nothing. This click both writes the preset to the variables and calls
    // startNewGame once.
    click("button_apply");
    EXPECT_EQ(ui::getCurrentDifficultyIdiom(), "medium");
    EXPECT_EQ(new_games, 1);
    EXPECT_FALSE(ui::isMessageBoxActive());
}

TEST_F(DifficultyBoxTest, CustomAndCancelOfTheChooser) {
    inMenu();
    open("difficultyWindow");
    // The custom box takes the chooser's place. Its Cancel leads back there, and only the
    // chooser's own Cancel closes everything.
    click("button_custom");
    EXPECT_EQ(ui::activeMessageBoxType(), "difficultyCustom");
    EXPECT_FALSE(shown("label_difficulty_change_warning")) << "a new game";
    click("button_cancel");
    EXPECT_EQ(ui::activeMessageBoxType(), "difficultyWindow") << "back to the chooser";
    click("button_cancel");
    EXPECT_FALSE(ui::isMessageBoxActive());
    EXPECT_EQ(new_games, 0);
}

TEST_F(DifficultyBoxTest, TheTitleNamesThePresetTheWorkingChoiceEquals) {
    inMenu();
    // The working choice starts as easy, {3, 1, 1, 1, 1}. Switching the sparkles off leaves a
    // combination no preset has. With the tutorial off too and the speed lowered from 3 to 2 it
    // becomes {2, 1, 1, 0, 0}, which is medium.
    write({3, 1, 1, 1, 1});
    open("difficultyCustom");
    EXPECT_EQ(title(), "ui.DIFFICULTY_PRESET_TITLE_EASY");
    click("toggle_sparkles_enabled");
    EXPECT_EQ(title(), "ui.DIFFICULTY_PRESET_TITLE_CUSTOM");
    click("toggle_tutorial_enabled");  // no game started: it switches freely
    click("btn_difficulty_custom_speed_decrease");
    EXPECT_EQ(title(), "ui.DIFFICULTY_PRESET_TITLE_MEDIUM");
    EXPECT_EQ(box("label_difficulty_custom_speed_label")->text("text_key"),
              "ui.DIFFICULTY_CUSTOM_RECHARGE_SPEED_LABEL_NORMAL");
    // This reads the variables, not the box. They still hold easy while the title already says
    // medium, which shows that the box edits a copy of its own.
    EXPECT_EQ(ui::getCurrentDifficultyIdiom(), "easy") << "nothing written before Start";
    click("button_apply");
    EXPECT_EQ(ui::getCurrentDifficultyIdiom(), "medium");
    EXPECT_EQ(new_games, 1);
    EXPECT_TRUE(platform().scenes.isLocked()) << "the road into the new game is locked";
}

TEST_F(DifficultyBoxTest, TheSpeedBarAndItsArrowsStayWithinOneToThree) {
    struct Case {
        double speed;
        const char* click;
        int after;
    };
    // The cases take each arrow at its end of the range, where the speed must stay put, one arrow
    // step from 2 to 3, and jumps over the whole bar in both directions.
    for (const Case& c : {Case{1, "btn_difficulty_custom_speed_decrease", 1},
                          {1, "toggle_difficulty_custom_speed_3", 3},
                          {3, "btn_difficulty_custom_speed_increase", 3},
                          {2, "btn_difficulty_custom_speed_increase", 3},
                          {3, "toggle_difficulty_custom_speed_1", 1}}) {
        variables().set("hint_skip_speed", c.speed);
        open("difficultyCustom");
        box(c.click)->click();  // a disabled arrow takes no click
        // The toggles work as a bar and not as a choice of one: at speed 2, toggles 1 and 2 are
        // checked and 3 is not.
        for (int i = 1; i <= 3; ++i)
            EXPECT_EQ(checked("toggle_difficulty_custom_speed_" + std::to_string(i)), i <= c.after)
                << c.click << " from " << c.speed;
        EXPECT_EQ(box("btn_difficulty_custom_speed_decrease")->enabled(), c.after > 1);
        EXPECT_EQ(box("btn_difficulty_custom_speed_increase")->enabled(), c.after < 3);
        click("button_cancel");
        EXPECT_EQ(variables().getNumber("hint_skip_speed"), c.speed) << "Cancel writes nothing";
    }
}

TEST_F(DifficultyBoxTest, DuringPlayStartChangesTheOptionsAtOnceAndCancelOnlyCloses) {
    // Medium, with the combiner hints on. The first round cancels the change and finds the
    // variable still at 1, and the second applies the same change and finds 0.
    write({2, 1, 1, 0, 0});
    variables().set("game_started", 1);
    open("difficultyCustom");
    EXPECT_TRUE(shown("label_difficulty_change_warning"));
    click("toggle_combiner_hints_enabled");
    click("button_cancel");
    EXPECT_FALSE(ui::isMessageBoxActive()) << "no chooser during play";
    EXPECT_EQ(variables().getNumber("combiner_hints_enabled"), 1);
    open("difficultyCustom");
    click("toggle_combiner_hints_enabled");
    click("button_apply");
    EXPECT_EQ(variables().getNumber("combiner_hints_enabled"), 0);
    // Here Start writes the options and leaves the scene as it is. Starting a new game from the
    // menu locks the scenes instead.
    EXPECT_FALSE(platform().scenes.resetPending());
    EXPECT_FALSE(platform().scenes.isLocked());
    // After the change made in play, this achievement reads as disabled.
    EXPECT_EQ(gameAchievements::getAchievementStateIdiom("dashing_hero"),
              gameAchievements::STATE_DISABLED);
}

TEST_F(DifficultyBoxTest, SwitchingTheTutorialOffInAGameAsksFirst) {
    // The question needs all three: a started game, the tutorial switched on, and a tutorial that
    // is running.
    variables().set("game_started", 1);
    variables().set("tutorial_enabled", 1);
    hopaTutorial::run("hopaTutorialFlow");
    // The order matters. "No" leaves the tutorial on and running, so the question can be asked
    // again in the second round. After "yes" the toggle would be disabled and could not bring up
    // the question.
    for (const char* answer : {"no_button", "yes_button"}) {
        open("difficultyCustom");
        click("toggle_tutorial_enabled");
        // The question is a message box without a type name, so the active type is empty until it
        // is answered.
        EXPECT_EQ(ui::activeMessageBoxType(), "") << "the question";
        click(answer);
        EXPECT_EQ(ui::activeMessageBoxType(), "difficultyCustom");
        const bool yes = answer == std::string("yes_button");
        // The answer takes effect at once, before Start and despite the Cancel below. The other
        // options wait in the working copy.
        EXPECT_EQ(variables().getNumber("tutorial_enabled"), yes ? 0 : 1) << answer;
        EXPECT_EQ(hopaTutorial::isRunning(), !yes) << answer;
        click("button_cancel");
    }
}

TEST_F(DifficultyBoxTest, TheTutorialToggleFollowsTheGameAndTheTutorial) {
    struct Case {
        double started, enabled, complete;
        bool toggle_enabled;
    };
    // The toggle works before a game has started, whatever the other two values are. In a started
    // game it works only while the tutorial is on and not complete, so there it can be switched
    // off but not on again.
    for (const Case& c :
         {Case{0, 0, 1, true}, Case{1, 1, 0, true}, Case{1, 0, 0, false}, Case{1, 1, 1, false}}) {
        variables().set("game_started", c.started);
        variables().set("tutorial_enabled", c.enabled);
        variables().set("tutorial_complete", c.complete);
        open("difficultyCustom");
        EXPECT_EQ(box("toggle_tutorial_enabled")->enabled(), c.toggle_enabled)
            << c.started << c.enabled << c.complete;
        click("button_cancel");
    }
}

}  // namespace
