// Start-up and the frame loop, played headlessly through the platform as the program does.

#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "game/conductor/entry_points.h"
#include "game/conductor/ui.h"
#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/core/module_manager.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hopa_ui.h"
#include "platform/settings.h"
#include "support/boxes.h"
#include "support/game_test.h"
#include "support/temp_dir.h"

namespace {

namespace fs = std::filesystem;
using platform::Value;
using testing_support::enter;

// A scene whose frame hook notes "scene".
class NotingScene : public platform::Scene {
public:
    // The vector is borrowed and has to outlive the scene's use of it; a null one gives a scene
    // that notes nothing.
    explicit NotingScene(std::vector<std::string>* log) : log_(log) {}
    void activate(const std::string&, const std::string&) override {
        if (!log_) return;
        // The hook copies the pointer and not the scene, so it does not depend on this object
        // staying alive.
        hooks.update = [log = log_](double) { log->push_back("scene"); };
    }

private:
    std::vector<std::string>* log_;
};

// Builds games one after another over the same temporary folder, so the next game finds what the
// last one saved. makeGame() stops short of the start, which leaves room to set up the device,
// settings, modules or files first; started() goes all the way. Callbacks and scenes write to one
// shared log_, which is how the tests see the order of calls.
class UiStartup : public ::testing::Test {
protected:
    // A game over the test's folders, its entry points given to the platform, not started.
    Game& makeGame(double window_w = 1820, double window_h = 1024) {
        // The old game is destroyed before the new one is built; assigning over it would construct
        // the second while the first still lives.
        game_.reset();
        platform::PlatformConfig c;
        c.data_dir = dir_.path() / "data";
        c.save_dir = dir_.path() / "saves";
        c.window_w = window_w;
        c.window_h = window_h;
        game_ = std::make_unique<Game>(c);
        game_->platform().log.setQuiet(true);
        game::installEntryPoints();
        for (const char* name : {"chapter1.Room", "menu.MainMenu"})
            game_->registerScene(name, [this] { return std::make_unique<NotingScene>(&log_); });
        return *game_;
    }
    Game& started() {
        Game& game = makeGame();
        game::platform().start();
        return game;
    }
    // The text is copied into the callback, so passing a temporary is fine. The callback returns
    // nil.
    listener::Callback noting(const std::string& text) {
        return [this, text](const Value&) {
            log_.push_back(text);
            return Value();
        };
    }
    double playTime() { return game::platform().variables.getNumber("play_time"); }
    std::vector<std::string> moduleNames() {
        std::vector<std::string> names;
        for (const mmng::ModulePtr& m : mmng::state().modules) names.push_back(m->name);
        return names;
    }

    // Declared before game_, so the folder is still there while the game is being destroyed.
    testing_support::TempDir dir_;
    std::unique_ptr<Game> game_;
    std::vector<std::string> log_;
};

TEST_F(UiStartup, StartRegistersTheModulesInOrderAndEveryFrameRunsItsStepsInOrder) {
    started();
    EXPECT_EQ(moduleNames(),
              (std::vector<std::string>{"listener", "cursor", "event_modul", "itemPickupAnimation",
                                        "zoomManager", "hopaHintSystem", "sparkles_modul"}));
    EXPECT_EQ(game::platform().tree.viewport().w(), 1820);
    EXPECT_EQ(game::platform().tree.viewport().h(), 1024);
    EXPECT_EQ(game::platform().device.textureVariants().front().extension, ".hd.webp");
    ASSERT_TRUE(event::exists("scene_locked_unlocked_observer"));
    EXPECT_EQ(event::get("scene_locked_unlocked_observer")->type, event::EventType::system);
    // The observer's leak warning, once (beside the warnings of a data folder without
    // declaration files).
    EXPECT_EQ(
        std::count_if(game::platform().log.recent().begin(), game::platform().log.recent().end(),
                      [](const platform::Log::Line& line) {
                          return line.text.find("Possible leak") != std::string::npos;
                      }),
        1);
    // The start also connects other parts: the achievements listen for solved minigames, and a new
    // inventory item marks the pane as out of date.
    EXPECT_TRUE(listener::isRegistered(listener::eventLists().find("onMinigameSolved"),
                                       "gameAchievements.onMinigameSolved"));
    game::platform().inventory.add("key");
    EXPECT_TRUE(ui::hopaUI::state().invPaneModificationsOutOfDate);

    enter("chapter1.Room");
    listener::register_(listener::ownLists(), "globalUpdate", noting("globalUpdate"));
    // The kill condition stays false, so the event lives on and notes itself in each of the 200
    // frames.
    event::addUpdateEvent({.f = [this](event::Params&) { log_.push_back("event"); },
                           .kill_condition = [](event::Params&) { return false; }});
    listener::register_(listener::uiLists(), "onUpdate", noting("onUpdate"));
    listener::register_(listener::uiLists(), "onUpdateGlobalTime", noting("globalTime"));
    game::platform().network.set(1000);  // runs on with the frames: a positive delta each frame
    int frame = 0;
    // Captures frame by reference, so the pointer's x is the number of the frame being run.
    ui::state().diagnostics_update = [&](double) {
        log_.push_back("diagnostics");
        game::platform().pointer.setPosition(frame, 0);  // seen by the pointer-moved test after it
    };
    // Drops whatever the setup noted, so the log begins with the first counted frame.
    log_.clear();
    // 1/64 has an exact binary form, so the frames add up without rounding errors.
    for (frame = 1; frame <= 200; ++frame) game::platform().step(1.0 / 64);
    // The first frame found no network time stored: nothing passed on then.
    std::vector<std::string> expected;
    // Six steps for each frame but five for the first: 1199 entries, compared in order.
    for (frame = 1; frame <= 200; ++frame)
        for (std::string step :
             {"globalUpdate", "event", "onUpdate", "scene", "globalTime", "diagnostics"})
            if (frame > 1 || step != "globalTime") expected.push_back(step);
    EXPECT_EQ(log_, expected);
    // x is 200 because the last frame's diagnostics moved the pointer before that same frame read
    // it.
    EXPECT_EQ(ui::state().last_pointer, (platform::Point{200, 0}));
    EXPECT_DOUBLE_EQ(playTime(), 3);  // 200 frames of 1/64 s: 3.125 s
}

TEST_F(UiStartup, TheRootIsSizedToTheWindowWithinFourThirdsToSixteenNinths) {
    struct Case {
        double w, h;
        double root_w, scale_x, scale_y;
    };
    // The root's width follows the window's ratio, held between the two limits, at a fixed height
    // of 1024. 1280x1024 has a ratio of 1.25, below 4:3, so the root is 1365.33 wide and scaled by
    // 0.938 in x. 2560x1080 has 2.37, above 16:9, so it is 1820.44 wide and scaled by 1.408 in x
    // against 1.056 in y. Dividing by 1023 and not 1024 makes the scaled root about one unit
    // taller than the window.
    const Case cases[] = {
        {1280, 1024, 4.0 / 3 * 1024, 1280 / (4.0 / 3 * 1023), 1024.0 / 1023},
        {2560, 1080, 16.0 / 9 * 1024, 2560 / (16.0 / 9 * 1023), 1080.0 / 1023},
        {1600, 1024, 1600, 1024.0 / 1023, 1024.0 / 1023},  // inside: both scales equal
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.w);
        makeGame(c.w, c.h);
        game::platform().start();  // setup sizes the root from the window's size
        // Belongs to this case's game, so the reference must not be used after the next
        // makeGame().
        const platform::Object& root = game::platform().tree.root();
        EXPECT_DOUBLE_EQ(root.w(), c.root_w);
        EXPECT_DOUBLE_EQ(root.h(), 1024);
        EXPECT_DOUBLE_EQ(root.scaleX(), c.scale_x);
        EXPECT_DOUBLE_EQ(root.scaleY(), c.scale_y);
    }
}

TEST_F(UiStartup, PlayTimeCountsWholeSecondsOfFocusedPlayInAChapter) {
    started();
    enter("chapter1.Room");
    std::vector<double> seen;
    for (int i = 0; i < 3; ++i) {
        game::platform().step(0.5);
        seen.push_back(playTime());
    }
    // The counter reaches 0.5, 1.0 and 1.5, and a second is taken when it is above 1, not at 1:
    // the third frame writes 1 and leaves 0.5.
    EXPECT_EQ(seen, (std::vector<double>{0, 0, 1}));
    EXPECT_DOUBLE_EQ(ui::state().time_counter, 0.5);

    // One long frame: one second at once, the next written a frame later whatever the
    // focus or the chapter, the last second waits for more time.
    enter("menu.MainMenu");
    // Cleared in the menu, where no time is counted, so the next part starts from zero.
    ui::state().time_counter = 0;
    game::platform().variables.set("play_time", 0);
    enter("chapter1.Room");
    // The counter becomes 3, but one frame takes one second at most: play_time is 1 and two
    // seconds are left over.
    game::platform().step(3);
    EXPECT_EQ(playTime(), 1);
    game::platform().setFocus(false);
    // Entering runs a frame that takes the second left over, though no new time counts. That
    // leaves 1.0, which is not above 1 and so stays.
    enter("menu.MainMenu");
    EXPECT_EQ(playTime(), 2);
    game::platform().step(0.5);
    EXPECT_EQ(playTime(), 2);
    // The unfocused half second in the menu was not added.
    EXPECT_DOUBLE_EQ(ui::state().time_counter, 1.0);

    // Paused in a chapter: nothing counts.
    game::platform().setFocus(true);
    enter("chapter1.Room");
    game::platform().scenes.pause();
    // Five seconds would push the counter well over 1 if the pause did not stop it.
    game::platform().step(5);
    EXPECT_DOUBLE_EQ(ui::state().time_counter, 1.0);
}

TEST_F(UiStartup, NetworkTimeJumpsAreLoggedAndOnlyForwardOnesPassedOn) {
    started();
    std::vector<double> deltas;
    listener::register_(listener::uiLists(), "onUpdateGlobalTime", [&](const Value& arg) {
        deltas.push_back(arg.asTable()->get("timeDelta").asNumber());
        return Value();
    });
    platform::Variables& vars = game::platform().variables;
    // -1 means that no time is stored yet, so the first real time is not taken for a jump.
    EXPECT_EQ(vars.get("lastGlobalTime"), Value(-1));
    game::platform().network.set(5000);
    // Called directly and not through a frame, since frames move the network time on by
    // themselves.
    ui::updateGlobalTime();  // nothing stored yet: nothing raised, the time stored
    EXPECT_TRUE(deltas.empty());
    EXPECT_EQ(vars.get("lastGlobalTime"), Value(5000));

    game::platform().network.set(5020);
    ui::updateGlobalTime();
    EXPECT_EQ(deltas, std::vector<double>{20});
    // A jump of 20 is logged as large and still passed on; the log line does not replace the call.
    EXPECT_TRUE(
        game::platform().log.contains("Calling ui.onUpdateGlobalTime() with large time-delta: 20"));

    game::platform().network.set(5000);
    ui::updateGlobalTime();
    EXPECT_EQ(deltas.size(), 1u);
    EXPECT_TRUE(game::platform().log.contains("with large time-delta: -20"));
    // A step back raises nothing but is stored, so the next delta is measured from 5000: 5010
    // gives 10, not -10.
    EXPECT_EQ(vars.get("lastGlobalTime"), Value(5000));

    game::platform().network.set(5010);
    // The earlier warnings would match the search below; a delta of 10 is too small to log one of
    // its own.
    game::platform().log.clearRecent();
    ui::updateGlobalTime();
    EXPECT_EQ(deltas, (std::vector<double>{20, 10}));
    EXPECT_FALSE(game::platform().log.contains("large time-delta"));
}

TEST_F(UiStartup, TheLockObserverRaisesOncePerChangeBetweenFrames) {
    Game& game = makeGame();
    auto recorder = std::make_shared<mmng::ModuleRecord>();
    // In place before start(), so the module's hooks are there from the first frame on.
    recorder->name = "recorder";
    recorder->onSceneLocked = [this] { log_.push_back("module locked"); };
    recorder->onSceneUnlocked = [this] { log_.push_back("module unlocked"); };
    mmng::register_(recorder);
    game::platform().start();
    enter("chapter1.Room");  // the scene was unlocked: nothing
    listener::register_(listener::uiLists(), "onSceneLocked", noting("ui locked"));
    listener::register_(listener::uiLists(), "onSceneUnlocked", noting("ui unlocked"));
    // Registered after entering the room, since this list belongs to the current scene and does
    // not carry over to the next.
    listener::register_(listener::sceneLists(), "onSceneLocked", noting("scene locked"));
    log_.clear();
    (void)game;

    game::platform().scenes.lock();
    game::platform().step(0.1);
    // One change goes to the modules, then the ui list, then the scene's own list, all before the
    // scene's frame hook.
    EXPECT_EQ(log_,
              (std::vector<std::string>{"module locked", "ui locked", "scene locked", "scene"}));
    log_.clear();
    game::platform().scenes.pause();  // the observer keeps working while paused
    game::platform().scenes.unlock();
    game::platform().step(0.1);
    // No third unlock note follows, because the scene's own list was given a callback for the lock
    // alone.
    EXPECT_EQ(log_, (std::vector<std::string>{"module unlocked", "ui unlocked", "scene"}));
    game::platform().scenes.unpause();

    log_.clear();
    game::platform().scenes.lock();  // a lock and an unlock within one frame: nothing
    game::platform().scenes.unlock();
    // The observer compares the state from frame to frame, and both frames see an unlocked scene.
    game::platform().step(0.1);
    EXPECT_EQ(log_, std::vector<std::string>{"scene"});

    // A new scene's own lists start empty.
    enter("menu.MainMenu");
    log_.clear();
    game::platform().scenes.lock();
    game::platform().step(0.1);
    // "scene locked" is missing because its callback was registered on the room's list.
    EXPECT_EQ(log_, (std::vector<std::string>{"module locked", "ui locked", "scene"}));
}

TEST_F(UiStartup, ASceneLockedBeforeTheFirstFrameIsReportedOnce) {
    makeGame();
    game::platform().start();
    listener::register_(listener::uiLists(), "onSceneLocked", noting("locked"));
    // Locked after the start but before a frame has run: the observer has to begin from the
    // unlocked state, or this lock would go unreported.
    game::platform().scenes.lock();
    game::platform().step(0.1);
    // The second frame finds a lock that is already known; a repeated report would show as a
    // second entry.
    game::platform().step(0.1);
    EXPECT_EQ(log_, std::vector<std::string>{"locked"});
}

TEST_F(UiStartup, TheNotchOverlaysNeedTheDevelopmentPlayerTheSettingAndTheMobileIdiom) {
    struct Case {
        bool player;
        const char* idiom;
        bool shown;
    };
    for (const Case& c :
         {Case{true, "mobile", true}, Case{false, "mobile", false}, Case{true, "tablet", false}}) {
        // Each case gets a fresh game, with the device and the setting in place before start(),
        // because the overlays are made there.
        makeGame();
        game::platform().device.setDevelopmentPlayer(c.player);
        game::platform().device.setIdiom(c.idiom);
        game::platform().settings.set("iphonex", 1);
        game::platform().start();
        for (const char* name :
             {"ui.__debug_iphonex_overlay_left", "ui.__debug_iphonex_overlay_right",
              "ui.__debug_iphonex_overlay_home"})
            EXPECT_EQ(game::platform().tree.find(name) != nullptr, c.shown)
                << name << " " << c.idiom;
    }
    EXPECT_EQ(game::platform().tree.find("ui.__debug_iphonex_overlay_home"), nullptr);
    makeGame();
    game::platform().device.setDevelopmentPlayer(true);
    game::platform().device.setIdiom("mobile");
    game::platform().settings.set("iphonex", 1);
    game::platform().start();
    const platform::Object* home = game::platform().tree.find("ui.__debug_iphonex_overlay_home");
    ASSERT_NE(home, nullptr);
    EXPECT_EQ(home->y(), 997);
    EXPECT_EQ(home->zOrder(), 100000);
    EXPECT_EQ(home->hitTest(), platform::HitTest::Disabled);
}

TEST_F(UiStartup, ALowEndDeviceGetsTheLowDefinitionTextures) {
    makeGame();
    // Set before start(), which picks the texture variants; without it the list begins with
    // ".hd.webp", as the first start test shows.
    game::platform().settings.set("low_end_device", 1);
    game::platform().start();
    EXPECT_EQ(game::platform().device.textureVariants().front(),
              (platform::TextureVariant{".ld.webp", 2}));
}

// --- The player's profile at start ---

class UiProfileStart : public UiStartup {
protected:
    // A first run made profile p1 with progress; then settings with first_run as given.
    void savedProfile(const Value& first_run) {
        // This game is never started: it only writes the files that a later start will find.
        Game& game = makeGame();
        game.platform().profiles.create("Ann");
        game.platform().variables.set("coins", 12);
        // The profile and the settings are separate files, each saved by its own call; first_run
        // belongs to the settings.
        game.platform().profiles.save();
        game.platform().settings.set("first_run", first_run);
        game.platform().settings.save();
        // Ends the first run here, so the caller can change the files with no game running.
        game_.reset();
    }
    fs::path profiles() const { return dir_.path() / "saves" / "profiles"; }
    // The profile and its backup both unreadable.
    void corrupt() {
        // Both files are overwritten, because a good backup would be restored and the profile
        // would count as readable.
        dir_.write("saves/profiles/p1/profile.json", "{ not a profile");
        dir_.write("saves/profiles/p1/profile.json.bak", "{ nor its backup");
    }
    // The profile's value of "coins", which no declaration of this game knows.
    Value coins() {
        // Nil when the saved values have no such entry, which tells a missing value from a stored
        // 0.
        const auto saved = game::platform().variables.savedValues();
        const auto found = saved.find("coins");
        return found == saved.end() ? Value() : found->second;
    }
    std::vector<std::string> boxes() {
        std::vector<std::string> keys;
        for (const ui::MessageBoxParams& box : testing_support::queuedBoxes())
            keys.push_back(box.text_key.value_or(""));
        return keys;
    }
};

TEST_F(UiProfileStart, AnUnreadableProfileIsMovedAsideAndThePlayerToldOnTheNextFrame) {
    // first_run has to be 0 here: with 1, an unreadable profile is left where it is, as the next
    // test shows.
    savedProfile(0);
    corrupt();
    makeGame();
    game::platform().start();
    // Out of use, but kept whole aside.
    EXPECT_FALSE(fs::exists(profiles() / "p1"));
    // The moved file still has its damaged text, so moving it aside does not rewrite it.
    EXPECT_EQ(dir_.read("saves/profiles/p1.retired/profile.json"), "{ not a profile");
    EXPECT_TRUE(game::platform().profiles.list().empty());
    EXPECT_EQ(game::platform().profiles.current(), "");
    EXPECT_EQ(game::platform().settings.get("first_run"), Value(1));
    EXPECT_FALSE(game::platform().settings.has("profile"));
    EXPECT_TRUE(boxes().empty());  // not yet: on the next frame
    game::platform().step(1.0 / 60);
    EXPECT_EQ(boxes(), std::vector<std::string>{"ui.PROFILE_CORRUPTED_TEXT"});
    // A second frame shows that the message is queued once and not on each frame.
    game::platform().step(1.0 / 60);
    EXPECT_EQ(boxes().size(), 1u);

    // The next start counts as a first run, and the settings say so on disk.
    platform::Settings saved;
    // Loaded afresh from the folder, so this reads what was written and not the running game's
    // settings.
    saved.load(dir_.path() / "saves");
    EXPECT_EQ(saved.get("first_run"), Value(1));
    EXPECT_FALSE(saved.has("profile"));
    makeGame();
    game::platform().start();
    game::platform().step(1.0 / 60);
    // The settings no longer name the broken profile and first_run is 1, so this start has nothing
    // to report.
    EXPECT_TRUE(boxes().empty());
    EXPECT_TRUE(fs::exists(profiles() / "p1.retired" / "profile.json"));
}

TEST_F(UiProfileStart, OtherStartsLeaveTheProfileAlone) {
    struct Case {
        const char* name;
        Value first_run;
        bool corrupt;
        Value debug_use_profile;
        bool loaded;
    };
    // In each unreadable case one thing keeps the profile in place: a first run, or
    // debug_use_profile turned off, as the number 0 or as the text "0". The readable profile is
    // simply loaded.
    const Case cases[] = {
        {"first run, unreadable", 1, true, Value(), false},
        {"readable", 0, false, Value(), true},
        {"profiles off", 0, true, 0, false},
        {"profiles off as text", 0, true, "0", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from an empty save folder, or it would inherit the profiles and
        // settings of the one before.
        fs::remove_all(dir_.path() / "saves");
        savedProfile(c.first_run);
        if (c.corrupt) corrupt();
        makeGame();
        // Nil leaves the setting absent, which counts as profiles being on: the readable case
        // loads p1 that way.
        if (!c.debug_use_profile.isNil())
            game::platform().settings.set("debug_use_profile", c.debug_use_profile);
        game::platform().start();
        game::platform().step(1.0 / 60);
        EXPECT_TRUE(fs::exists(profiles() / "p1" / "profile.json"));
        EXPECT_FALSE(fs::exists(profiles() / "p1.retired"));
        EXPECT_TRUE(boxes().empty());
        EXPECT_EQ(game::platform().profiles.current(), c.loaded ? "p1" : "");
        // These starts keep first_run as they found it, unlike moving a profile aside, which sets
        // it to 1.
        EXPECT_EQ(game::platform().settings.get("first_run"), c.first_run);
    }
}

TEST_F(UiProfileStart, ADamagedSaveCostsThePlayerNoProgress) {
    struct Case {
        const char* name;
        std::vector<const char*> damaged;
        const char* logged;
    };
    // Each row damages files below the save folder and gives the log line that proves which way
    // the player was recovered. A broken profile or settings file alone falls back on its backup.
    const Case cases[] = {
        {"profile", {"profiles/p1/profile.json"}, "restored from its backup"},
        {"settings", {"settings.json"}, "restored from its backup"},
        {"index, which has no backup yet",
         {"profiles/index.json"},
         "listing the profile folders instead"},
        // Without settings, the profile saved last is the player's.
        {"settings and their backup",
         {"settings.json", "settings.json.bak"},
         "loading 'p1', the one saved last"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_.path() / "saves");
        savedProfile(0);
        // Written while no game is running, so nothing can save over the damage before the start
        // reads it.
        for (const char* file : c.damaged) dir_.write(std::string("saves/") + file, "{ cut sh");
        makeGame();
        game::platform().start();
        game::platform().step(1.0 / 60);
        EXPECT_EQ(game::platform().profiles.current(), "p1");
        EXPECT_TRUE(game::platform().log.contains(c.logged));
        EXPECT_TRUE(boxes().empty());
        EXPECT_FALSE(fs::exists(profiles() / "p1.retired"));
    }
}

// A player on disk is the player, whatever became of the settings: the start loads the one
// saved last and the menu does not ask for a name (first_run is 0 again).
TEST_F(UiProfileStart, APlayerOnDiskIsChosenWhateverTheSettingsSay) {
    struct Case {
        const char* name;
        const char* settings;  // nullptr: no file, and no backup either
    };
    // Leaves the values object open; each string below adds the members and both closing braces.
    const std::string head = R"({"format": "hopa-settings", "version": 1, "values": )";
    const std::string unknown = head + R"({"first_run": 0, "profile": "p9"}})";
    const std::string path = head + R"({"first_run": 0, "profile": "../p1"}})";
    // A kill between a new player's profile and the settings, after a profile was retired.
    const std::string asked = head + R"({"first_run": 1}})";
    // Some rows point into the strings above, which therefore have to live as long as the table.
    const Case cases[] = {
        {"unreadable, with no good backup", "{ cut sh"}, {"missing", nullptr},
        {"naming an unknown folder", unknown.c_str()},   {"naming a path", path.c_str()},
        {"asking for a first run", asked.c_str()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        fs::remove_all(dir_.path() / "saves");
        savedProfile(0);
        // Both files go first, so the row with nullptr is left with neither.
        fs::remove(dir_.path() / "saves" / "settings.json");
        fs::remove(dir_.path() / "saves" / "settings.json.bak");
        if (c.settings) {
            dir_.write("saves/settings.json", c.settings);
            // The backup gets the same text, or it would bring the good settings back and hide the
            // case.
            dir_.write("saves/settings.json.bak", c.settings);
        }
        makeGame();
        game::platform().start();
        game::platform().step(1.0 / 60);
        EXPECT_EQ(game::platform().profiles.current(), "p1");
        // The saved 12 shows that the profile's contents were loaded and not merely its name
        // chosen.
        EXPECT_EQ(coins(), Value(12));
        // 0 also where the file said 1 or was missing: finding a player on disk ends the first
        // run.
        EXPECT_EQ(game::platform().settings.get("first_run"), Value(0));
        EXPECT_TRUE(boxes().empty());
        EXPECT_FALSE(fs::exists(profiles() / "p1.retired"));
        EXPECT_TRUE(game::platform().log.contains("loading 'p1', the one saved last"));
    }
}

// A save file that became a folder takes no save, but its backup is the player's progress:
// failed saves keep it, and every start reads it again.
TEST_F(UiProfileStart, ASaveThatBecameAFolderKeepsItsBackupThroughFailedSaves) {
    for (const char* file : {"profiles/p1/profile.json", "settings.json"}) {
        SCOPED_TRACE(file);
        // Compared through std::string, by content and not by pointer. Which file is broken
        // decides below which of the two saves succeeds.
        const bool settings = file == std::string("settings.json");
        fs::remove_all(dir_.path() / "saves");
        savedProfile(0);
        const fs::path saved = dir_.path() / "saves" / file;
        // Makes the backup equal to the latest save, so the 12 coins are certain to be in it.
        fs::copy_file(saved, saved.string() + ".bak", fs::copy_options::overwrite_existing);
        const std::string backup = dir_.read(std::string("saves/") + file + ".bak");
        fs::remove(saved);
        // With a folder standing at the file's path, the save can be neither read nor written
        // there.
        fs::create_directories(saved);
        // The second start has to read the backup again after the failed save of the first.
        for (int start = 0; start < 2; ++start) {
            makeGame();
            game::platform().start();
            game::platform().step(1.0 / 60);
            EXPECT_EQ(game::platform().profiles.current(), "p1");
            // The profile's own saves go through beside broken settings.
            EXPECT_EQ(coins(), Value(settings && start > 0 ? 13 : 12));
            EXPECT_TRUE(boxes().empty());
            // With the profile's file broken, 13 is not saved and the second start reads 12 again.
            // With the settings broken, the profile is saved and the second start reads 13.
            game::platform().variables.set("coins", 13);
            // 0.5 in the first start and 1.5 in the second, so the value differs each time.
            game::platform().settings.set("music_volume", 0.5 + start);
            EXPECT_EQ(game::platform().autosave.saveProfile(), settings);
            EXPECT_EQ(game::platform().autosave.saveSettings(), !settings);
            // The same bytes as before the starts: a failed save must not replace or rewrite the
            // backup.
            EXPECT_EQ(dir_.read(std::string("saves/") + file + ".bak"), backup);
            EXPECT_TRUE(fs::is_directory(saved));
        }
        EXPECT_FALSE(fs::exists(profiles() / "p1.retired"));
    }
}

}  // namespace
