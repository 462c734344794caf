// The pointer, input and window callbacks: pointer events through the modules and the
// idle timers, the input mode, window size, focus loss into the pause menu and window close.
#include "game/conductor/input_callbacks.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/conductor/entry_points.h"
#include "game/conductor/ui.h"
#include "game/core/listener.h"
#include "game/core/module_manager.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal.h"
#include "game/gameplay/minigame_ui.h"
#include "support/boxes.h"
#include "support/frames.h"
#include "support/game_test.h"

namespace {

using platform::Value;

// A scene whose window and focus hooks write to a log.
class Hall : public platform::Scene {
public:
    // Keeps a reference to the log, so the log must outlive the scene.
    explicit Hall(std::vector<std::string>& log) : log_(log) {}
    // The hooks are set when the scene is activated, so a scene that was registered but not
    // entered logs nothing.
    void activate(const std::string&, const std::string&) override {
        hooks.OnFocusChanged = [this](bool focused) {
            log_.push_back("hook focus " + Value(focused).toString());
        };
        hooks.OnWindowSizeChanged = [this](double w, double h) {
            log_.push_back("hook size " + Value(w).toString() + "x" + Value(h).toString());
        };
    }

private:
    std::vector<std::string>& log_;
};

// A started game; one per case, since the stand-ins keep what was done.
class Window {
public:
    // The layouts are copied into the temporary folder before the platform starts, because the
    // cases build the journal, the inventory bar and the boxes from them. The listeners come last
    // and write to the same log as the scene hooks, which is what makes the order between hooks
    // and lists visible.
    Window() : game_(testing_support::configIn(dir_)) {
        testing_support::copyGameData(dir_, "ui/layout/journal/journalBase.layout");
        game::platform().log.setQuiet(true);
        testing_support::copyGameUiLayouts(dir_);
        // Two names for the same kind of scene: `test.Hall` is where the cases stand, and
        // `test.Other` is there as the target of a transition.
        game_.registerScene("test.Hall", [this] { return std::make_unique<Hall>(log_); });
        game_.registerScene("test.Other", [this] { return std::make_unique<Hall>(log_); });
        game::installEntryPoints();
        game::platform().start();
        // One listener body serves three lists. An entry is the list's name followed by the fields
        // that are set, such as "onWindowSizeChanged w=1366 h=768"; the fields that a list doesn't
        // send are nil and are skipped.
        for (const char* list : {"onFocusChanged", "onWindowSizeChanged", "onWindowClose"})
            listener::register_(listener::eventLists(), list, [this, list](const Value& v) {
                std::string entry = std::string(list);
                for (const char* field : {"focused", "w", "h", "closed"})
                    if (!v.asTable()->get(field).isNil())
                        entry +=
                            std::string(" ") + field + "=" + v.asTable()->get(field).toString();
                log_.push_back(entry);
                return Value();
            });
    }

    Game& game() { return game_; }
    // The open pause menu: "at once" (opaque from the start) or "animated".
    std::vector<std::string> openings() {
        // An empty result means that no pause menu is up, so a case that expects none compares
        // with {}.
        if (!ui::gameUI::isPauseMenuVisible()) return {};
        // Read straight after the event with no frame in between: an animated menu is not yet at
        // alpha 255 then, while one opened at once already is.
        return {ui::gameUI::state().pauseMenuObject->alpha() == 255 ? "at once" : "animated"};
    }

    // Declared before `game_`, so that it is destroyed after the game and its scenes, which hold a
    // reference to it.
    std::vector<std::string> log_;

private:
    // Must stay before `game_`, whose config is made from this folder in the constructor's
    // initialiser.
    testing_support::TempDir dir_;
    Game game_;
};

using Texts = std::vector<std::string>;

// Every case gets the same event and the same two log entries; what differs is whether the menu
// opens. So the cases that open nothing also prove that the listeners and the hook still hear of
// the loss.
TEST(InputCallbacks, FocusLossPausesIntoThePauseMenuWhereThePlayerIsPlaying) {
    // `arrange` runs once the hall has been entered, so it may use the current scene.
    struct Case {
        const char* what;
        std::function<void(Window&)> arrange;
        Texts openings;
    };
    // A bar, a minigame frame or a locked scene is taken as a sign of play. The later cases add a
    // reason against the menu to such a sign: a box, a running transition, the scene's own flag or
    // the open journal, which wins although the scene is locked.
    const std::vector<Case> cases = {
        {"inventory bar up", [](Window&) { ui::hopaUI::create(); }, {"at once"}},
        {"minigame frame up",
         [](Window&) { testing_support::standInMinigameFrame(true); },
         {"at once"}},
        {"main menu or video scene", [](Window&) {}, {}},
        {"locked by an animation, no bar",
         [](Window&) { game::platform().scenes.lock(); },
         {"at once"}},
        {"message box up",
         [](Window&) {
             ui::hopaUI::create();
             ui::messageBox({.type = "hopaItem"});
         },
         {}},
        {"standard message box up",
         [](Window&) {
             ui::hopaUI::create();
             ui::messageBox({});
         },
         {}},
        {"in transition",
         [](Window&) {
             ui::hopaUI::create();
             game::platform().scenes.switchTo("test.Other", "fade", 0.5);
         },
         {}},
        {"pause menu disabled by the scene",
         [](Window&) {
             ui::hopaUI::create();
             game::platform().scenes.current()->hooks.disable_pause_menu = true;
         },
         {}},
        {"journal open",
         [](Window&) {
             ui::journal::open(game::platform().tree.root(), {});
             game::platform().scenes.lock();
         },
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Window w;
        testing_support::enter("test.Hall");
        c.arrange(w);
        // Drops whatever entering and arranging have logged, so that the comparison below sees the
        // focus loss alone.
        w.log_.clear();
        game::platform().setFocus(false);
        EXPECT_EQ(w.openings(), c.openings);
        // For focus the list is called before the scene's hook, the reverse of the order for the
        // window size.
        EXPECT_EQ(w.log_, (Texts{"onFocusChanged focused=false", "hook focus false"}));
        EXPECT_FALSE(ui::isFocused());
        // The open journal holds its own pause.
        EXPECT_EQ(game::platform().scenes.isPaused(),
                  !c.openings.empty() || ui::journal::isOpened());
    }
}

// The bar is needed for the loss to open the menu at all. Coming back sets the focus flag again,
// but closing the menu is left to the player.
TEST(InputCallbacks, RegainedFocusLeavesThePauseMenuOpen) {
    Window w;
    testing_support::enter("test.Hall");
    ui::hopaUI::create();
    game::platform().setFocus(false);
    game::platform().setFocus(true);
    EXPECT_TRUE(ui::isFocused());
    EXPECT_TRUE(ui::gameUI::isPauseMenuVisible());
    EXPECT_EQ(w.openings(), (Texts{"at once"}));
}

// No scene has been entered, so the callbacks must do without a current one. The lists are still
// called, and the root is still laid out.
TEST(InputCallbacks, FocusAndSizeBeforeAnySceneTouchNoScene) {
    Window w;
    game::platform().setFocus(false);
    game::platform().resizeWindow(1366, 768);
    EXPECT_TRUE(w.openings().empty());
    EXPECT_EQ(w.log_, (Texts{"onFocusChanged focused=false", "onWindowSizeChanged w=1366 h=768"}));
    // The root is 1024 high, at most 16/9 as wide, and scaled to the window.
    EXPECT_DOUBLE_EQ(game::platform().tree.root().h(), 1024);
    // 1366 / 768 is slightly more than 16 / 9, so the limit applies: the width is about 1820.4 and
    // not the 1821.3 that the window's own ratio would give.
    EXPECT_DOUBLE_EQ(game::platform().tree.root().w(), 16.0 / 9 * 1024);
}

TEST(InputCallbacks, WindowSizeReachesTheSceneHookThenTheList) {
    Window w;
    testing_support::enter("test.Hall");
    w.log_.clear();
    game::platform().resizeWindow(1024, 768);
    // The scene's hook comes first here, then the list.
    EXPECT_EQ(w.log_, (Texts{"hook size 1024x768", "onWindowSizeChanged w=1024 h=768"}));
    // 1024 / 768 is 4 / 3, below the limit, so the root takes the window's own ratio and is about
    // 1365.3 wide.
    EXPECT_DOUBLE_EQ(game::platform().tree.root().w(), 4.0 / 3 * 1024);
    // A minimised window keeps the layout and tells nobody.
    w.log_.clear();
    // A zero in either dimension counts as minimised, so both are tried alone and together.
    for (auto [x, y] : {std::pair{0.0, 0.0}, {1024.0, 0.0}, {0.0, 768.0}})
        game::platform().resizeWindow(x, y);
    EXPECT_TRUE(w.log_.empty());
    EXPECT_DOUBLE_EQ(game::platform().tree.root().h(), 1024);
    // Still the scale from the 768 high window, about 0.7507, which shows that no zero size
    // reached the layout. The divisor is 1023, not the root's 1024.
    EXPECT_DOUBLE_EQ(game::platform().tree.root().get("scale_y").asNumber(), 768.0 / 1023);
}

// The idiom decides between asking and ending, while the lock and the box decide whether progress
// is saved. The two are independent, so the table mixes them.
TEST(InputCallbacks, WindowCloseSavesThenAsksOnAComputerAndEndsOnAPhone) {
    struct Case {
        const char* idiom;
        bool locked;
        bool saved;
        Texts lists;
        const char* question;  // the text key of the exit question, "" for none
        bool ended;
        bool box_over_bar = false;  // the inventory bar is up under a message box
    };
    // On a computer the lock changes the question, because progress could not be saved. The list
    // is called where the game ends at once, and not while the question is still open.
    const std::vector<Case> cases = {
        {"pc", false, true, {}, "ui.EXIT_MAIN_MENU_CONFIRMATION", false},
        {"pc", true, false, {}, "ui.EXIT_UNSAVEABLE_GENERAL_CONFIRMATION", false},
        {"mobile", false, true, {"onWindowClose closed=true"}, "", true},
        {"tablet", true, false, {"onWindowClose closed=true"}, "", true},
        {"mobile", false, false, {"onWindowClose closed=true"}, "", true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.idiom) + (c.locked ? " locked" : "") +
                     (c.box_over_bar ? " box" : ""));
        Window w;
        game::platform().device.setIdiom(c.idiom);
        // A profile has to exist for the save to have a file to go to.
        game::platform().profiles.create("Ada");
        testing_support::enter("test.Hall");
        // Changing the variable from 0 to 7 makes the variables dirty. A successful save clears
        // that, so `dirty` tells below whether the close has saved.
        game::platform().variables.declare("progress", 0);
        game::platform().variables.set("progress", 7);
        if (c.locked) game::platform().scenes.lock();
        if (c.box_over_bar) {
            ui::hopaUI::create();
            ui::messageBox({.type = "hopaItem"});
        }
        w.log_.clear();
        game::platform().requestClose();
        EXPECT_EQ(game::platform().variables.dirty(), !c.saved);
        EXPECT_EQ(w.log_, c.lists);
        // Stays "" when no exit question is queued. Boxes of other types are passed over, so the
        // `hopaItem` box that a case puts up itself is not taken for the question.
        std::string asked;
        for (const ui::MessageBoxParams& box : testing_support::queuedBoxes())
            if (box.type == "hoveringMessageBox") asked = box.text_key.value_or("");
        EXPECT_EQ(asked, c.question);
        EXPECT_EQ(game::platform().exitRequested(), c.ended);
    }
}

// The close saves the profile once: a save that fails (here at its rename) is not tried
// again on the way out, which cost a large profile its time twice.
TEST(InputCallbacks, WindowCloseWritesTheProfileOnceEvenWhenTheWriteFails) {
    for (const char* idiom : {"pc", "mobile"}) {
        SCOPED_TRACE(idiom);
        Window w;
        game::platform().device.setIdiom(idiom);
        platform::Profiles& profiles = game::platform().profiles;
        profiles.create("Ada");
        testing_support::enter("test.Hall");
        const std::filesystem::path file = profiles.fileOf(profiles.current());
        // Swaps the profile's file for a directory of the same name. The new save can still be
        // written beside it, but the rename onto that name fails.
        std::filesystem::remove(file);
        std::filesystem::create_directories(file);  // no save can take its place
        int writes = 0;
        // Called before a rename is tried, so failed attempts are counted as well.
        profiles.setBeforeRename([&writes] { ++writes; });
        game::platform().variables.declare("progress", 0);
        game::platform().variables.set("progress", 7);
        game::platform().requestClose();
        EXPECT_EQ(writes, 1);
        // The variables are still dirty after the failure, so being dirty cannot be the sole
        // reason for the exit to save again.
        EXPECT_TRUE(game::platform().variables.dirty());
        EXPECT_TRUE(game::platform().log.contains("progress not saved"));
    }
}

// The idle timers that presses, releases and moves reset have no effect of their own.
TEST(InputCallbacks, PointerEventsReachTheModules) {
    Window w;
    auto module = std::make_shared<mmng::ModuleRecord>();
    module->name = "witness";
    module->onPointerPressed = [&w] { w.log_.push_back("module pressed"); };
    module->onPointerReleased = [&w] { w.log_.push_back("module released"); };
    mmng::register_(module);
    // A click is one press and one release, which gives the two entries. The move and the empty
    // step after it must add none.
    game::platform().pointer.clickAt(10, 10);
    game::platform().pointer.move(300, 200);
    game::platform().step(0);
    EXPECT_EQ(w.log_, (Texts{"module pressed", "module released"}));
}

// The mode is "" until the platform reports one, and a later report replaces the earlier one.
TEST(InputCallbacks, TheInputModeIsKeptAsReported) {
    Window w;
    EXPECT_EQ(ui::inputState().INPUT_DEVICE, "");
    game::platform().pointer.setInputMode("touch");
    EXPECT_EQ(ui::inputState().INPUT_DEVICE, "touch");
    game::platform().pointer.setInputMode("mouse");
    EXPECT_EQ(ui::inputState().INPUT_DEVICE, "mouse");
}

}  // namespace
