// The key callbacks: the Esc cascade over the states in front of the player, the debug
// keys with and without `debug_mode`, and the onKeyUp list after both.
#include "game/conductor/key_callbacks.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/conductor/entry_points.h"
#include "game/conductor/ui.h"
#include "game/core/listener.h"
#include "game/foundation/util/const.h"
#include "game/frontend/debug_stopwatch.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/hopa_tutorial.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal.h"
#include "game/gameplay/minigame_ui.h"
#include "platform/tweens.h"
#include "support/boxes.h"
#include "support/frames.h"
#include "support/game_test.h"

namespace {

using platform::Value;
using testing_support::enter;

// A scene whose Esc hook writes to a log when it has one.
class Room : public platform::Scene {
public:
    // `has_on_esc` lets one class serve as a room with the hook and as a room without it. The log
    // is held by reference and must outlive the scene.
    Room(std::vector<std::string>& log, bool has_on_esc) : log_(log), has_on_esc_(has_on_esc) {}
    void activate(const std::string&, const std::string&) override {
        // Leaves the hook empty, which is the case where Esc finds nothing to do at the end of its
        // cascade.
        if (!has_on_esc_) return;
        hooks.OnEsc = [this] { log_.push_back("OnEsc"); };
    }

private:
    std::vector<std::string>& log_;
    bool has_on_esc_;
};

// What stands in front of the player when a key is released.
struct Front {
    // The defaults describe a plain adventure scene with an Esc hook, so a case names just what
    // differs. Designated initialisers must follow the order of these fields, which matters when
    // one is added or moved.
    bool locked = false;
    bool transition = false;
    bool pause_menu = false;
    bool modal_tutorial = false;
    bool journal = false;
    bool map = false;
    std::string_view box{};  // a message box type to open, or none
    bool minigame = false;
    bool inventory_bar = false;
    bool combiner = false;
    bool disable_pause_menu = false;
    bool on_esc = true;
};

// A started game on a test room; one per case, since the stand-ins keep what was done.
class Desk {
public:
    // The layouts are in place before the platform starts, since `arrange` opens the real journal,
    // boxes and bar from them.
    Desk() : game_(testing_support::configIn(dir_)) {
        testing_support::copyGameData(dir_, "ui/layout/journal/journalBase.layout");
        game::platform().log.setQuiet(true);
        testing_support::copyGameUiLayouts(dir_);
        // Three names for one class: with the hook, without it, and a target for the transition.
        game_.registerScene("test.Room", [this] { return std::make_unique<Room>(log_, true); });
        game_.registerScene("test.Bare", [this] { return std::make_unique<Room>(log_, false); });
        game_.registerScene("test.Next", [this] { return std::make_unique<Room>(log_, false); });
        game::installEntryPoints();
        game::platform().start();
    }

    Game& game() { return game_; }

    // Builds the front in a fixed order. The scene is entered first, because the rest is put on
    // top of it. The lock and the transition come last, because the earlier steps run frames: a
    // fade of 0.5 seconds started before the journal's full second would be over by the time the
    // key is released.
    void arrange(const Front& f) {
        enter(f.on_esc ? "test.Room" : "test.Bare");
        platform::Platform& p = game::platform();
        if (f.pause_menu) ui::gameUI::openPauseMenu(p.tree.root(), true);
        if (f.modal_tutorial) {  // a run whose one step stays active
            // The end condition is false for good, so the tutorial stays on this step however many
            // frames follow.
            std::make_shared<hopaTutorial::HopaTutorial>()->run({[]() -> std::optional<int> {
                hopaTutorial::state().stepEndCondition = [] { return false; };
                return hopaTutorial::STEP_ACTIVATED;
            }});
            // The step turns modal some frames after the run starts. Twelve frames, 0.2 seconds,
            // is the limit, and the loop stops as soon as it is modal.
            for (int i = 0; i < 12 && !hopaTutorial::isModal(); ++i) p.step(1.0 / 60);
        }
        if (f.journal) {
            ui::journal::open(p.tree.root(), {});
            for (int i = 0; i < 60; ++i) p.step(1.0 / 60);  // the book has faded in
        }
        // Just the flag is set and no map is built; that is enough for the cascade, which closes
        // the map through its state.
        ui::map::state().opened = f.map;
        if (!f.box.empty()) ui::messageBox({.type = std::string(f.box)});
        if (f.inventory_bar) ui::hopaUI::create();
        testing_support::standInMinigameFrame(f.minigame);
        if (f.combiner)
            combiner::openCombiner("combiner.cog.400.300:", {400, 300}, {"cog"}, true, {});
        // Set on the current scene, so it has to come before the switch to another one.
        if (f.disable_pause_menu) p.scenes.current()->hooks.disable_pause_menu = true;
        if (f.locked) p.scenes.lock();
        if (f.transition) p.scenes.switchTo("test.Next", "fade", 0.5);
        p.log.setDebug(true);  // the debug banners show only in the platform's debug mode
    }

    // What one release did, in a fixed order of kinds.
    std::vector<std::string> releaseAndSee(int key) {
        platform::Platform& p = game::platform();
        const Counts before = counts();
        const bool was_locked = p.scenes.isLocked();
        const bool had_stopwatch = p.tree.find(ui::kDebugStopwatch) != nullptr;
        // Sounds and log lines from arranging, or from an earlier release on the same desk, must
        // not be taken for effects of this one.
        p.sounds.clearPlayed();
        p.log.clearRecent();
        log_.clear();

        p.keyUp(key);

        const Counts after = counts();
        std::vector<std::string> seen;
        // Tells the two openings apart by the alpha right after the key: 255 means that there was
        // no fade.
        if (!before.menu_visible && after.menu_visible)
            seen.push_back(ui::gameUI::state().pauseMenuObject->alpha() == 255
                               ? "pause opened at once"
                               : "pause opened");
        if (before.menu_visible && !after.menu_visible) seen.push_back("pause closed");
        // Reports growth alone. A count that stays the same or falls adds nothing to the result.
        auto note = [&seen](int from, int to, const char* what) {
            if (to > from) seen.push_back(what);
        };
        if (p.sounds.count("ui.unavailable")) seen.push_back("unavailable");
        note(before.journal_closes, after.journal_closes, "journal closed");
        note(before.map_closes, after.map_closes, "map closed");
        note(before.cancelled, after.cancelled, "box cancelled");
        note(before.combiner_closes, after.combiner_closes, "combiner closed");
        note(before.hints, after.hints, "hint");
        note(before.bar_sliding, after.bar_sliding, "bar shown");
        // Looks at the lock as a change, so a case that starts locked and stays locked lists
        // nothing.
        if (p.scenes.isLocked() != was_locked) seen.push_back(was_locked ? "unlocked" : "locked");
        if ((p.tree.find(ui::kDebugStopwatch) != nullptr) != had_stopwatch)
            seen.push_back(had_stopwatch ? "stopwatch closed" : "stopwatch open");
        // The prefix is 12 characters long, so the cut leaves the banner's own text, for example
        // "Scene locked."
        for (const platform::Log::Line& line : p.log.recent())
            if (line.text.starts_with("//// Debug: ")) seen.push_back(line.text.substr(12));
        // The log goes last with its own order intact, so entries from the Esc hook and from an
        // onKeyUp listener can be compared with each other.
        seen.insert(seen.end(), log_.begin(), log_.end());
        return seen;
    }

    // Declared before `game_` and so destroyed after it, since the rooms keep a reference to it.
    std::vector<std::string> log_;

private:
    testing_support::TempDir dir_;
    Game game_;
    // A snapshot of what can be counted. The combiner and the bar have no counter, so they are
    // given as 0 or 1, and going from 0 to 1 reads as an event.
    struct Counts {
        bool menu_visible;
        int journal_closes, map_closes, cancelled, combiner_closes, hints, bar_sliding;
    };
    // A ring was built and is no longer the open one.
    static int combinerClosed() {
        // `ring_built` keeps a desk that had no combiner at 0; without it, the empty name of the
        // open combiner would look like a closed one.
        const combiner::State& s = combiner::state();
        return s.ring_built && s.current_combiner_opened.empty() ? 1 : 0;
    }
    // A show of the bar at rest starts its fade to full alpha.
    static int barSliding() {
        // The pane is null while there is no bar, which counts as not sliding.
        platform::ObjectRef pane = ui::hopaUI::state().pane;
        return pane && platform::isTweening(*pane) ? 1 : 0;
    }
    // A cancelled box is recognised by the sound of its button, the other closings by counters or
    // by state.
    Counts counts() {
        return {ui::gameUI::isPauseMenuVisible(),
                ui::journal::state().closes,
                ui::map::state().closes,
                static_cast<int>(game::platform().sounds.count("ui.defaultMsgBoxButton")),
                combinerClosed(),
                ui::hopaUI::state().hints,
                barSliding()};
    }
};

using Seen = std::vector<std::string>;

// Most cases put two or more things in front of the player, and the expected entry shows which one
// Esc takes. Changing the order of the cascade should therefore fail here.
TEST(KeyCallbacks, EscTakesTheFirstCaseThatHolds) {
    struct Case {
        const char* what;
        Front front;
        Seen expected;
    };
    // Read the pairs as precedence. A map under a settings box gives "map closed", so the map is
    // asked first. A modal tutorial over the journal gives nothing at all: the key is swallowed
    // and the journal stays open. With a locked scene the same journal answers with the
    // unavailable sound instead.
    const std::vector<Case> cases = {
        {"locked scene", {.locked = true}, {"pause opened"}},
        {"locked, pause menu open", {.locked = true, .pause_menu = true}, {"pause closed"}},
        {"in transition", {.transition = true}, {"unavailable"}},
        {"in transition, pause menu open",
         {.transition = true, .pause_menu = true},
         {"pause closed"}},
        {"locked, modal tutorial", {.locked = true, .modal_tutorial = true}, {"unavailable"}},
        {"locked, journal open", {.locked = true, .journal = true}, {"unavailable"}},
        {"locked, inventory bar", {.locked = true, .inventory_bar = true}, {"pause opened"}},
        {"modal tutorial", {.modal_tutorial = true, .journal = true}, {}},
        {"journal and map open", {.journal = true, .map = true}, {"journal closed"}},
        {"map open", {.map = true, .box = "settings"}, {"map closed"}},
        {"settings box", {.box = "settings", .minigame = true}, {"unavailable"}},
        {"minigame", {.minigame = true}, {"pause opened"}},
        {"minigame, pause menu open", {.pause_menu = true, .minigame = true}, {"pause closed"}},
        {"minigame, profile manager",
         {.box = "profileManager", .minigame = true},
         {"box cancelled"}},
        {"generic box over the pause menu",
         {.pause_menu = true, .box = "genericDismissable"},
         {"box cancelled"}},
        {"difficulty window", {.box = "difficultyWindow"}, {"box cancelled"}},
        {"custom difficulty", {.box = "difficultyCustom"}, {"box cancelled"}},
        {"item box over the bar", {.box = "hopaItem", .inventory_bar = true}, {}},
        {"item box, no bar", {.box = "hopaItem"}, {"OnEsc"}},
        {"pause menu open", {.pause_menu = true, .inventory_bar = true}, {"pause closed"}},
        {"combiner over the bar",
         {.inventory_bar = true, .combiner = true},
         {"combiner closed", "locked"}},
        // No zoom scene may be closed (none is open, or its cancel button is hidden).
        {"inventory bar", {.inventory_bar = true}, {"pause opened"}},
        {"bar, pause menu disabled",
         {.inventory_bar = true, .disable_pause_menu = true},
         {"chapter.scene.__disable_pause_menu = 1"}},
        {"adventure scene with OnEsc", {}, {"OnEsc"}},
        {"scene without OnEsc", {.on_esc = false}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Built anew for each case, so that an open menu, box or lock cannot reach the next one.
        Desk desk;
        desk.arrange(c.front);
        EXPECT_EQ(desk.releaseAndSee(static_cast<int>(const_::KEY_ESC)), c.expected);
    }
}

// Both releases go to the same desk with no frame between them, so the second one finds a menu
// that is still fading in and must close it all the same. The pause has to follow the menu both
// ways.
TEST(KeyCallbacks, EscInAMinigameOpensThePauseMenuAndThenClosesIt) {
    Desk desk;
    desk.arrange({.minigame = true});
    EXPECT_EQ(desk.releaseAndSee(27), (Seen{"pause opened"}));
    EXPECT_TRUE(game::platform().scenes.isPaused());
    EXPECT_EQ(desk.releaseAndSee(27), (Seen{"pause closed"}));
    EXPECT_FALSE(game::platform().scenes.isPaused());
}

// The cases with the setting at 0 or missing repeat keys that work at 1, so an empty result there
// is due to the setting and not to the key.
TEST(KeyCallbacks, DebugKeysWorkOnlyInDebugMode) {
    // A nil `debug_mode` leaves the setting untouched, which is not the same as setting it to 0.
    struct Case {
        const char* what;
        Value debug_mode;
        int key;
        Front front;
        Seen expected;
    };
    // The text "1" counts as on, just like the number. A key can also be refused in debug mode: F7
    // on a locked scene plays the unavailable sound but asks for no hint, and F10 without the bar
    // says so and leaves the scene locked, whereas with the bar it unlocks it.
    const std::vector<Case> cases = {
        {"F9 locks", 1, 120, {}, {"locked", "Scene locked."}},
        {"F9 unlocks", 1, 120, {.locked = true}, {"unlocked", "Scene unlocked."}},
        {"F9 with the setting as text", "1", 120, {}, {"locked", "Scene locked."}},
        {"F9 off", 0, 120, {}, {}},
        {"F9 without the setting", Value(), 120, {}, {}},
        {"F7 presses the hint button, which has nothing to show here",
         1,
         118,
         {.inventory_bar = true},
         {"unavailable", "hint"}},
        {"F7 on a locked scene", 1, 118, {.locked = true, .inventory_bar = true}, {"unavailable"}},
        {"F7 without the bar", 1, 118, {}, {"unavailable"}},
        {"F7 off", 0, 118, {.inventory_bar = true}, {}},
        {"F10 shows the bar",
         1,
         121,
         {.locked = true, .inventory_bar = true},
         {"bar shown", "unlocked", "hopaUI show & scene unlock"}},
        {"F10 without the bar", 1, 121, {.locked = true}, {"hopaUI not active..."}},
        {"F11 opens the stopwatch", 1, 122, {}, {"stopwatch open"}},
        {"F11 off", 0, 122, {}, {}},
        {"another key", 1, 65, {}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Desk desk;
        if (!c.debug_mode.isNil()) game::platform().settings.set("debug_mode", c.debug_mode);
        desk.arrange(c.front);
        EXPECT_EQ(desk.releaseAndSee(c.key), c.expected);
    }
}

// One desk for all the releases, because the second press of a key has to find what the first one
// left behind.
TEST(KeyCallbacks, F9TwiceLocksAndUnlocksAndF11TwiceClosesTheStopwatch) {
    Desk desk;
    game::platform().settings.set("debug_mode", 1);
    desk.arrange({});
    EXPECT_EQ(desk.releaseAndSee(120), (Seen{"locked", "Scene locked."}));
    EXPECT_EQ(desk.releaseAndSee(120), (Seen{"unlocked", "Scene unlocked."}));
    EXPECT_FALSE(game::platform().scenes.isLocked());
    // Uses `keyUp` directly, as the closing is animated: a look straight after the second release
    // could still find the stopwatch in the tree.
    game::platform().keyUp(122);
    ASSERT_NE(game::platform().tree.find(ui::kDebugStopwatch), nullptr);
    game::platform().keyUp(122);
    // Ten steps of 0.05 give the closing animation half a second.
    for (int i = 0; i < 10; ++i) game::platform().step(0.05);  // it closes with its animation
    EXPECT_EQ(game::platform().tree.find(ui::kDebugStopwatch), nullptr);
}

TEST(KeyCallbacks, EveryReleasedKeyReachesTheListAfterTheCascadeAndTheDebugKeys) {
    {
        // This desk lives in its own block so that its game is gone before the next one is built;
        // `game::platform()` takes no argument and reaches whichever game is current.
        Desk desk;
        game::platform().settings.set("debug_mode", 1);
        desk.arrange({});
        // Adds " locked" when the scene is locked at the moment of the call. For F9 that proves
        // the debug key had already done its work when the list was called.
        listener::register_(listener::uiLists(), "onKeyUp", [&desk](const Value& key) {
            desk.log_.push_back("onKeyUp " + key.toString() +
                                (game::platform().scenes.isLocked() ? " locked" : ""));
            return Value();
        });
        // The hook's entry stands before the list's entry in the same log, which shows that the
        // cascade runs first.
        EXPECT_EQ(desk.releaseAndSee(27), (Seen{"OnEsc", "onKeyUp 27"}));
        EXPECT_EQ(desk.releaseAndSee(120), (Seen{"locked", "Scene locked.", "onKeyUp 120 locked"}));
    }
    // A modal tutorial swallows Esc, not the release.
    Desk modal;
    // `debug_mode` is not set on this desk, so the list is called without it as well.
    modal.arrange({.modal_tutorial = true});
    listener::register_(listener::uiLists(), "onKeyUp", [&modal](const Value& key) {
        modal.log_.push_back("onKeyUp " + key.toString());
        return Value();
    });
    EXPECT_EQ(modal.releaseAndSee(27), (Seen{"onKeyUp 27"}));
    // A press does nothing.
    modal.log_.clear();
    // Neither the Esc cascade nor the onKeyUp list may answer to the press, or one stroke of the
    // key would count twice.
    game::platform().keyDown(27);
    EXPECT_TRUE(modal.log_.empty());
}

}  // namespace
