// The pause menu and the exit question over the fixture porch: what opening and closing do
// to the pause and the scene's timed events, the buttons in a saveable and an unsaveable
// state, the question's answers, and a menu whose layout does not build.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "fixtures/bar/bar.h"
#include "game/core/listener.h"
#include "game/frontend/bar_fixture.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/minigame_ui.h"
#include "game/runtime/tooltips.h"
#include "platform/error.h"
#include "support/boxes.h"
#include "support/frames.h"

namespace {

using platform::Value;
namespace gameUI = ui::gameUI;

// Every test starts in the porch scene with no menu open. The helpers read the live interface
// state, so menu() and button() may be called only while the object they name exists; both
// dereference without a check. advance() lets the fades and timed events run, and a test that
// looks before it sees the state inside the call just made.
class PauseMenu : public bar_test::BarTest {
protected:
    PauseMenu() { enter("bar.Porch"); }
    platform::Object& menu() { return *gameUI::state().pauseMenuObject; }
    platform::Object& button(const std::string& name) { return *find("ui." + name); }
    // The text key of the exit question queued last, "" when none is.
    std::string question() {
        // The loop runs on to the end of the queue, so a later question replaces an earlier one;
        // boxes of other types are passed over.
        std::string key;
        for (const ui::MessageBoxParams& box : testing_support::queuedBoxes())
            if (box.type == "hoveringMessageBox") key = box.text_key.value_or("");
        return key;
    }
    // The tooltip's target is compared by address, so the same text on another button does not
    // count.
    bool hasTooltip(const platform::Object& object, const std::string& key) {
        for (const tooltips::Tooltip& t : tooltips::state().registeredTooltips)
            if (t.target.get() == &object && t.params.text_key == key) return true;
        return false;
    }
};

TEST_F(PauseMenu, OpeningPausesTheSceneWhileTheMenuFadesAndScalesIn) {
    // With false the menu fades in from alpha 0; with true, as in the tests below, it stands at
    // full alpha at once.
    gameUI::openPauseMenu(platform().tree.root(), false);
    ASSERT_TRUE(gameUI::isPauseMenuVisible());
    EXPECT_TRUE(platform().scenes.isPaused());
    EXPECT_EQ(platform().sounds.count("ui.pauseMenu"), 1);
    // No time has passed yet: the game is already paused while the menu is still wholly
    // transparent.
    EXPECT_EQ(menu().alpha(), 0);
    EXPECT_EQ(menu().w(), platform().tree.root().w());
    platform::Object& frame = *gameUI::state().pauseFrame;
    advance(0.1);
    EXPECT_GT(menu().alpha(), 0) << "the interface's own fade goes on while paused";
    EXPECT_LT(frame.scaleY(), 1);
    EXPECT_GT(frame.scaleY(), 0.9);
    // 0.4 s in all since the opening, by which time both the fade and the scaling have ended
    // exactly at their final values.
    advance(0.3);
    EXPECT_EQ(menu().alpha(), 255);
    EXPECT_DOUBLE_EQ(frame.scaleY(), 1);
    // The porch lamp's timed event (3 s) holds still under the menu.
    advance(5);
    EXPECT_EQ(scenekit::number(bar::var::porch_lamp_lit), 0);
    gameUI::closePauseMenu();
    // Closing takes effect at once for the state and the pause; the object itself lives on until
    // its fade is over, which is why it is looked up only after 0.3 s.
    EXPECT_FALSE(gameUI::isPauseMenuVisible());
    EXPECT_FALSE(platform().scenes.isPaused());
    advance(0.3);
    EXPECT_EQ(find("ui.pauseMenu"), nullptr) << "gone once faded out";
    // The lamp's 3 s count only unpaused time: none before the menu, none of the 5 s under it,
    // then 0.3 + 3 = 3.3 s after it closed.
    advance(3);
    EXPECT_EQ(scenekit::number(bar::var::porch_lamp_lit), 1);
}

TEST_F(PauseMenu, ASceneChangeClosesItAndUnpauses) {
    gameUI::openPauseMenu(platform().tree.root(), true);
    EXPECT_EQ(menu().alpha(), 255);
    platform().scenes.switchTo("bar.Hallway", "none");
    // A step of no length carries out the scene switch without moving any fade on, so the menu
    // must be closed and the pause lifted by the change itself.
    platform().step(0);
    EXPECT_FALSE(gameUI::isPauseMenuVisible());
    EXPECT_FALSE(platform().scenes.isPaused());
    advance(0.5);
    EXPECT_EQ(find("ui.pauseMenu"), nullptr);
    EXPECT_TRUE(gameUI::canOpenPauseMenu());
}

TEST_F(PauseMenu, ItRefusesWhileABoxIsUpOrTheGameIsPaused) {
    // No frame is run after this call: a box that is merely queued is enough to refuse the menu.
    ui::messageBox({.type = "hoveringMessageBox"});
    EXPECT_FALSE(gameUI::canOpenPauseMenu());
    testing_support::clearBoxes();
    EXPECT_TRUE(gameUI::canOpenPauseMenu());
    // This pause comes from the scenes, not from a menu, and it refuses the menu all the same.
    platform().scenes.pause();
    EXPECT_FALSE(gameUI::canOpenPauseMenu());
}

// Both rounds open the same menu; only the minigame frame differs. The resume button is left out
// of the list of names because it must work in either state, or the player could not get back to
// the game.
TEST_F(PauseMenu, TheButtonsWorkOnlyWhereTheProfileMaySync) {
    struct Case {
        const char* what;
        bool minigame;
        bool enabled;
        const char* tooltip;
    };
    for (Case c :
         {Case{"saveable", false, true, "ui.TOOLTIP_EXIT_PROGRESS_AUTOSAVED"},
          Case{"in a minigame", true, false, "ui.TOOLTIP_NOT_AVAILABLE_DURING_MINIGAME"}}) {
        SCOPED_TRACE(c.what);
        testing_support::standInMinigameFrame(c.minigame);
        gameUI::openPauseMenu(platform().tree.root(), true);
        // Opening plays a sound of its own, so the record is emptied to count just the buttons'
        // sounds.
        platform().sounds.clearPlayed();
        for (const char* name : {"btn_settings", "btn_difficulty", "btn_exit_mainmenu"})
            EXPECT_EQ(button(name).enabled(), c.enabled) << name;
        EXPECT_TRUE(hasTooltip(button("btn_exit_mainmenu"), c.tooltip));
        button("btn_settings").click();
        // A click on a disabled button does nothing, so in the minigame no settings box is queued.
        EXPECT_EQ(ui::countQueuedMessageBoxes("settings"), c.enabled ? 1 : 0);
        testing_support::clearBoxes();
        button("btn_resume").click();
        EXPECT_FALSE(gameUI::isPauseMenuVisible());
        // Settings and resume sound when both work, which makes 2; in the minigame resume alone
        // makes 1.
        EXPECT_EQ(platform().sounds.count("ui.pauseMenu_button"), c.enabled ? 2 : 1);
        // The closed menu must fade out and go before the next round opens another, since button()
        // finds its objects by name.
        advance(0.5);
    }
}

TEST_F(PauseMenu, TheMainMenuExitSavesAndLeavesAtOnce) {
    platform().profiles.create("Ada");
    // Changing a variable makes the store dirty, which gives the check after the click something
    // to prove.
    platform().variables.set(bar::var::porch_door_opened, 1);
    gameUI::openPauseMenu(platform().tree.root(), true);
    button("btn_exit_mainmenu").click();
    EXPECT_FALSE(platform().variables.dirty()) << "saved";
    EXPECT_EQ(question(), "") << "nothing to ask";
    EXPECT_FALSE(platform().scenes.isPaused());
    EXPECT_FALSE(gameUI::isPauseMenuVisible());
    // Long enough for the change to the main menu to finish; the pause and the menu are gone
    // before it, straight after the click.
    advance(1.5);
    EXPECT_EQ(platform().scenes.currentName(), "menu.MainMenu");
}

// Each round asks, answers no and compares the pause with what stood before. From the pause menu
// the game stays paused under the menu, while from the bare scene the pause that the question
// itself brought is lifted again.
TEST_F(PauseMenu, TheExitQuestionRestoresThePauseItFoundWhenCancelled) {
    struct Case {
        const char* what;
        bool from_pause_menu, minigame;
        const char* question;
        bool saved, paused_after_no;
    };
    const Case cases[] = {
        {"desktop from the pause menu", true, false, "ui.EXIT_MAIN_MENU_CONFIRMATION", true, true},
        {"desktop from a minigame", true, true, "ui.EXIT_UNSAVEABLE_MINIGAME_CONFIRMATION", false,
         true},
        {"desktop from the scene", false, false, "ui.EXIT_MAIN_MENU_CONFIRMATION", true, false},
    };
    platform().profiles.create("Ada");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const double door = scenekit::number(bar::var::porch_door_opened);
        // One more than the last value, so that every round has a real change to save.
        platform().variables.set(bar::var::porch_door_opened, door + 1);  // unsaved progress
        testing_support::standInMinigameFrame(c.minigame);
        if (c.from_pause_menu) gameUI::openPauseMenu(platform().tree.root(), true);
        gameUI::warnAndExitGame(true);
        // The second call finds the question already active and must not queue another; two boxes
        // would need two answers.
        gameUI::warnAndExitGame(true);
        EXPECT_EQ(ui::countQueuedMessageBoxes("hoveringMessageBox"), 1) << "asked once";
        EXPECT_EQ(question(), c.question);
        // Progress is saved when the question is asked, not when it is answered. In the minigame
        // the state cannot be saved, so the variables stay dirty.
        EXPECT_EQ(platform().variables.dirty(), !c.saved);
        EXPECT_TRUE(platform().scenes.isPaused());
        // The box needs frames to be built before its buttons can be found.
        advance(0.5);
        ASSERT_NE(testing_support::boxObject("no_button"), nullptr);
        testing_support::boxObject("no_button")->click();
        advance(0.5);
        EXPECT_EQ(platform().scenes.isPaused(), c.paused_after_no);
        EXPECT_EQ(gameUI::isPauseMenuVisible(), c.from_pause_menu);
        // Were this still set after a no, a later attempt to leave would be taken for a repeat and
        // ask nothing.
        EXPECT_FALSE(gameUI::state().is_quit_message_active);
        EXPECT_FALSE(platform().exitRequested());
        // Puts the state back for the next round; in the round from the scene there is no menu for
        // it to close.
        gameUI::closePauseMenu();
        testing_support::standInMinigameFrame(false);
        advance(0.5);
    }
}

// The listeners hear of the closing once, inside the click on yes, and the exit is requested
// without another frame.
TEST_F(PauseMenu, YesToTheDesktopQuestionTellsTheWindowCloseAndEnds) {
    std::vector<std::string> told;
    listener::register_(listener::eventLists(), "onWindowClose", [&told](const Value&) {
        told.push_back("onWindowClose");
        return Value();
    });
    gameUI::warnAndExitGame(true);
    advance(0.5);
    testing_support::boxObject("yes_button")->click();
    EXPECT_EQ(told, std::vector<std::string>{"onWindowClose"});
    EXPECT_TRUE(platform().exitRequested());
}

// This uses no fixture because the faulty layout has to be in the data folder before the game is
// made. The folder is declared first, so it is destroyed after the game that reads it.
TEST(PauseMenuLayout, AMenuThatDoesNotBuildLeavesTheGameUnpaused) {
    testing_support::TempDir data;
    data.write("data/ui/layout/dialogs/pauseMenu.layout",
               R"({ "name": "pauseMenu", "objects": [] })");
    Game game(testing_support::configIn(data));
    game.platform().log.setQuiet(true);
    game::installEntryPoints();
    game.platform().start();
    // The error reaches the caller. A pause taken before the layout was built would be left
    // standing here, with no menu whose closing could lift it.
    EXPECT_THROW(gameUI::openPauseMenu(game.platform().tree.root(), false), platform::ScriptError);
    EXPECT_FALSE(game.platform().scenes.isPaused());
    EXPECT_FALSE(gameUI::isPauseMenuVisible());
    EXPECT_EQ(game.platform().tree.find("ui.pauseMenu"), nullptr);
}

TEST_F(PauseMenu, SwitchLabelsStandAboveThePointerAndHigherForABackwardWalk) {
    gameUI::createSwitchSceneLabel("Hallway");
    platform::Object* label = nullptr;
    // The label is looked for among the children of the scene's secondary root, where it must be
    // placed; a label put elsewhere would leave the pointer null.
    for (const auto& child :
         platform().scenes.current()->ns().get("secondary_root_object").asObject()->children())
        if (child->name() == "switch_scene_label_Hallway") label = child.get();
    ASSERT_NE(label, nullptr);
    EXPECT_FALSE(label->visible());
    EXPECT_EQ(label->number("z_order"), 1501);
    // bottom is where the label's lower edge must lie for a pointer at y 400.
    struct Case {
        const char* cursor;
        int game_cursor;
        double bottom;
    };
    // walk_n puts the edge at the pointer itself. walk_s lifts it by 30 to 370, and with the game
    // cursor on by 75 to 325.
    for (Case c : {Case{"walk_n", 0, 400}, Case{"walk_s", 0, 370}, Case{"walk_s", 1, 325}}) {
        SCOPED_TRACE(std::string(c.cursor) + (c.game_cursor ? " game cursor" : ""));
        platform().settings.set("game_cursor", c.game_cursor);
        gameUI::showSwitchSceneLabel("Hallway", 600, 400, c.cursor);
        EXPECT_TRUE(label->visible());
        EXPECT_DOUBLE_EQ(label->y() + label->h(), c.bottom);
        // The label is centred on the pointer's x whatever the width of its text.
        EXPECT_DOUBLE_EQ(label->x() + label->w() / 2, 600);
        gameUI::hideSwitchSceneLabel("Hallway");
        EXPECT_FALSE(label->visible());
    }
    gameUI::showSwitchSceneLabel("Nowhere", 1, 1, "walk_n");  // no label: nothing
}

}  // namespace
