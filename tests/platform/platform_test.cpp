/*
 * Drives a Platform without a window through its public calls and compares what reaches the game's
 * entry points, the hotspots and the log with what is expected. Several tests enter a small test
 * scene: the fixture registers it, starts the platform, asks for the switch and steps once to have
 * it carried out. Clicks then go from the pointer through the scene's action map to the hotspot
 * bound to the colour. Platforms made one after another in a test share the save folder, which is
 * how saved settings are tested.
 */
#include "platform/platform.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/action_map.h"
#include "platform/error.h"
#include "support/platform_config.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

// A room with an action map: FF0000 on the left half, 00FF00 on the right half; the
// fixture's hotspots are bound to their colours at every build.
class Room : public Scene {
public:
    // Keeps references to the fixture's map and counter, so hotspots added later are seen by the
    // next build and the count goes on over the builds.
    Room(Platform& platform, const std::map<std::string, std::shared_ptr<Hotspot>>& hotspots,
         int& builds)
        : platform_(platform), hotspots_(hotspots), builds_(builds) {}
    void activate(const std::string&, const std::string&) override {
        ++builds_;
        Object& map = platform_.tree.create("ActionMap", platform_.tree.sceneRoot(),
                                            Table{{"name", "amp_room"}});
        dynamic_cast<ActionMap&>(map).addRegion("FF0000", "rect", {0, 0, 100, 100});
        dynamic_cast<ActionMap&>(map).addRegion("00FF00", "rect", {100, 0, 100, 100});
        // The map is read at activation: a test fills it before it enters the room, or binds on
        // the current scene afterwards.
        for (const auto& [color, hotspot] : hotspots_) bindHotspot(color, hotspot);
    }

private:
    Platform& platform_;
    const std::map<std::string, std::shared_ptr<Hotspot>>& hotspots_;
    int& builds_;
};

class PlatformTest : public ::testing::Test {
protected:
    // May be called again within a test for a platform that starts afresh on the same two folders
    // and reads what was saved there.
    std::unique_ptr<Platform> make(double w = 1820, double h = 1024) {
        PlatformConfig config = testing_support::configOf(data, saves);
        config.window_w = w;
        config.window_h = h;
        auto made = std::make_unique<Platform>(config);
        made->log.setQuiet(true);
        return made;
    }
    // Starts the platform in the room.
    void enterRoom() {
        // The factory captures only this, so it uses whichever platform is in place when it runs.
        // The part of the name before the dot, ch, is also the name of the chapter set that gets
        // loaded.
        platform->scenes.registerScene(
            "ch.Room", [this] { return std::make_unique<Room>(*platform, hotspots, builds); });
        platform->start();
        platform->scenes.switchTo("ch.Room", "none");
        platform->step(0.1);
        // A failed ASSERT leaves only this helper, not the test that called it.
        ASSERT_EQ(platform->scenes.currentName(), "ch.Room");
    }
    // A hotspot that counts its runs and answers `keep`.
    std::shared_ptr<Hotspot> hotspot(int allow_items, bool keep) {
        auto made = std::make_shared<Hotspot>();
        made->allow_items = allow_items;
        made->handler = [this, keep] {
            ++runs;
            return keep;
        };
        return made;
    }
    void holdItem(const std::string& item) {
        platform->inventory.add(item);
        platform->inventory.select(item);
    }

    // The folders come before platform because its initialiser calls make(), which reads them;
    // members are set up in this order.
    testing_support::TempDir data, saves;
    std::unique_ptr<Platform> platform = make();
    std::map<std::string, std::shared_ptr<Hotspot>> hotspots;
    int builds = 0;
    int runs = 0;
};

TEST_F(PlatformTest, StartSizesTheRootThenRunsSetupAndInitOnce) {
    platform = make(800, 600);
    std::vector<std::string> calls;
    EntryPoints& entry = platform->entryPoints();
    // Setup sees the root already at the window's size, and its throw is logged without stopping
    // init. The size differs from make()'s default, so a root that ignored the config would show.
    entry.setup = [&] {
        calls.push_back("setup " + std::to_string(int(platform->tree.root().w())) + "x" +
                        std::to_string(int(platform->tree.root().h())));
        throw ScriptError("no texture set");
    };
    entry.init = [&] { calls.push_back("init"); };
    entry.update = [&](double) { calls.push_back("update"); };
    platform->start();
    // The second start does nothing: setup and init appear once. Starting does not count as a
    // frame, so the one step leaves frame() at 1.
    platform->start();
    platform->step(0.1);
    EXPECT_EQ(calls, (std::vector<std::string>{"setup 800x600", "init", "update"}));
    EXPECT_TRUE(platform->log.contains("no texture set"));
    EXPECT_EQ(platform->frame(), 1u);
}

TEST_F(PlatformTest, FullscreenIsWhatTheWindowReached) {
    platform->setFullscreen(true);  // headless: only kept
    EXPECT_TRUE(platform->fullscreen());
    std::vector<bool> asked;
    // The switch is asked for a mode and answers with the one the window has reached; that answer,
    // not the request, becomes fullscreen(). noteFullscreen only records, so asked holds a single
    // entry.
    platform->setWindowModeSwitch([&](bool on) {
        asked.push_back(on);
        return false;  // the window stayed a window
    });
    platform->setFullscreen(true);
    EXPECT_FALSE(platform->fullscreen());
    platform->noteFullscreen(true);  // the system's own control
    EXPECT_TRUE(platform->fullscreen());
    EXPECT_EQ(asked, (std::vector<bool>{true}));
}

TEST_F(PlatformTest, SettingsComeFromTheSaveFolderAndABadFileLeavesTheDefaults) {
    {
        Settings written;
        written.load(saves.path());
        written.set("locale", "en");
        written.save();
    }
    platform = make();
    EXPECT_EQ(platform->settings.get("locale").asText(), "en");

    saves.write("settings.json", "{ not settings");
    platform = make();
    EXPECT_TRUE(platform->settings.values().empty());
    EXPECT_TRUE(platform->log.contains("settings not read"));
    platform->step(0.1);  // the game goes on
    EXPECT_EQ(platform->frame(), 1u);
}

TEST_F(PlatformTest, SavedWindowModeAndChosenLocaleApplyAtStart) {
    struct Case {
        const char* name;
        // The saved locale counts only with useUserLocale at 1: de is applied with it, and en
        // stays without it. A value that is no locale code, such as ../de, is logged and en stays.
        std::map<std::string, Value> saved;
        bool fullscreen;
        std::string locale;
        bool logged;
    };
    const Case cases[] = {
        {"nothing saved", {}, false, "en", false},
        {"fullscreen saved", {{"fullscreen", 1}}, true, "en", false},
        {"a window saved", {{"fullscreen", 0}}, false, "en", false},
        {"a locale chosen", {{"locale", "de"}, {"useUserLocale", 1}}, false, "de", false},
        {"a locale not chosen", {{"locale", "de"}, {"useUserLocale", 0}}, false, "en", false},
        {"the base language chosen", {{"locale", ""}, {"useUserLocale", 1}}, false, "en", false},
        {"no localisation code", {{"locale", "../de"}, {"useUserLocale", 1}}, false, "en", true},
    };
    for (const Case& c : cases) {
        {
            Settings written;
            written.load(saves.path());
            // The cases share the folder, so the keys are cleared first; otherwise a value saved
            // by one case would still count in a later case that does not set it.
            for (const char* key : {"fullscreen", "locale", "useUserLocale"}) written.remove(key);
            for (const auto& [key, value] : c.saved) written.set(key, value);
            written.save();
        }
        // Making the platform already applies the saved values, so start is not called. Its log is
        // new too, and a line from an earlier case cannot match.
        platform = make();
        EXPECT_EQ(platform->fullscreen(), c.fullscreen) << c.name;
        EXPECT_EQ(platform->texts.locale(), c.locale) << c.name;
        EXPECT_EQ(platform->log.contains("saved locale not applied"), c.logged) << c.name;
    }
}

TEST_F(PlatformTest, RandomIsSeededFromTheConfig) {
    PlatformConfig config = testing_support::configOf(data, saves);
    config.seed = 42;
    // Both platforms have a generator of their own: b still gives the first number of the sequence
    // after a has drawn one. A draw while the platform is being made would shift the sequence and
    // fail the test.
    Platform a(config), b(config);
    Random expected;
    expected.seed(42);
    std::int64_t first = expected.integer(0, 1000000);
    EXPECT_EQ(a.random.integer(0, 1000000), first);
    EXPECT_EQ(b.random.integer(0, 1000000), first);
}

TEST_F(PlatformTest, ClickOnAnActionMapColourRunsItsHotspotByTheSelectionRules) {
    struct Case {
        const char* what;
        bool item_selected;
        // At 0 a click with a selected item does not run the handler and drops the selection; at 1
        // the handler runs and its answer decides whether the item stays.
        int allow_items;
        bool handler_keeps;
        bool runs;
        bool still_selected;
    };
    const std::vector<Case> cases = {
        {"no item, handler drops", false, 0, false, true, false},
        {"no item, handler keeps", false, 1, true, true, false},
        {"item on an action without items", true, 0, true, false, false},
        {"item, handler keeps it", true, 1, true, true, true},
        {"item, handler drops it", true, 1, false, true, false},
    };
    enterRoom();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform->scenes.current()->bindHotspot("FF0000", hotspot(c.allow_items, c.handler_keeps));
        if (c.item_selected) holdItem("key");
        runs = 0;
        platform->pointer.clickAt(50, 50);
        EXPECT_EQ(runs, c.runs ? 1 : 0);
        EXPECT_EQ(platform->inventory.selected(), c.still_selected ? "key" : "");
        // Puts the selection back to none for the next case, as the handler may have kept the key.
        platform->inventory.selectNone();
    }

    // A colour without a hotspot and a point without a colour run nothing and keep the item.
    holdItem("key");
    runs = 0;
    // x = 150 lies in the right half, whose 00FF00 has no hotspot; 500,500 lies outside both
    // regions.
    platform->pointer.clickAt(150, 50);
    platform->pointer.clickAt(500, 500);
    EXPECT_FALSE(platform->runHotspot("123456"));
    EXPECT_EQ(runs, 0);
    EXPECT_EQ(platform->inventory.selected(), "key");
}

TEST_F(PlatformTest, HandlerThatResetsTheSceneGetsTheResetAfterTheClick) {
    auto resetting = std::make_shared<Hotspot>();
    resetting->allow_items = 1;
    resetting->handler = [this] {
        // The reset is only noted here: the room is rebuilt once the handler has returned, which
        // takes builds from 1 to 2 before runHotspot returns.
        platform->scenes.reset();
        EXPECT_EQ(builds, 1);  // not inside the handler
        return true;
    };
    hotspots["FF0000"] = resetting;
    enterRoom();
    holdItem("key");
    EXPECT_TRUE(platform->runHotspot("FF0000"));
    EXPECT_EQ(builds, 2);
    EXPECT_EQ(platform->inventory.selected(), "key");
}

TEST_F(PlatformTest, LockAndTransitionBlockHotspots) {
    hotspots["FF0000"] = hotspot(0, false);
    enterRoom();
    // The pointer passes over the whole scene while it is locked, not only the action map.
    Object& lamp = platform->tree.create("ImageBox", platform->tree.sceneRoot(),
                                         Table{{"name", "lamp"}, {"x", 300}, {"w", 50}, {"h", 50}});
    int lamp_clicks = 0;
    lamp.bind("Click", [&](Object&, const Args&) { ++lamp_clicks; });
    // The lock stops a click on the lamp, a click on the map and a direct runHotspot alike. The
    // lamp, from 300 to 350, lies clear of the map's regions, which end at 200.
    platform->scenes.lock();
    platform->pointer.clickAt(310, 10);
    EXPECT_EQ(lamp_clicks, 0);
    platform->pointer.clickAt(50, 50);
    EXPECT_FALSE(platform->runHotspot("FF0000"));
    EXPECT_EQ(runs, 0);
    platform->scenes.unlock();
    platform->pointer.clickAt(50, 50);
    EXPECT_EQ(runs, 1);
    platform->pointer.clickAt(310, 10);
    EXPECT_EQ(lamp_clicks, 1);

    platform->scenes.switchTo("ch.Room", "fade", 1.0);
    // Hotspots are blocked from the call on, before a step has moved the fade.
    EXPECT_FALSE(platform->runHotspot("FF0000"));
    platform->step(0.25);
    platform->pointer.clickAt(50, 50);
    EXPECT_EQ(runs, 1);
    // With the step above this makes 1.25 s, past the 1 s of the fade. The hotspot runs again
    // because the room has bound it anew on activation.
    for (int i = 0; i < 4; ++i) platform->step(0.25);
    EXPECT_FALSE(platform->scenes.inTransition());
    EXPECT_TRUE(platform->runHotspot("FF0000"));
    EXPECT_EQ(runs, 2);
}

TEST_F(PlatformTest, ErrorInAHotspotIsLoggedAndTheNextFrameGoesOn) {
    auto broken = std::make_shared<Hotspot>();
    broken->handler = []() -> bool { throw ScriptError("the door is stuck"); };
    hotspots["FF0000"] = broken;
    int updates = 0;
    // Set before the room is entered, so the step inside enterRoom counts: 1 there and 1 after the
    // failed click make 2.
    platform->entryPoints().update = [&](double) { ++updates; };
    enterRoom();
    platform->pointer.clickAt(50, 50);
    EXPECT_TRUE(platform->log.contains("the door is stuck"));
    platform->step(0.1);
    EXPECT_EQ(updates, 2);
    EXPECT_EQ(platform->frame(), 2u);
}

TEST_F(PlatformTest, WindowAndKeyEventsReachTheGame) {
    std::vector<std::string> calls;
    EntryPoints& entry = platform->entryPoints();
    entry.onWindowSizeChanged = [&](double w, double h) {
        calls.push_back("size " + std::to_string(int(w)) + "x" + std::to_string(int(h)));
    };
    entry.onFocusChanged = [&](bool focused) { calls.push_back(focused ? "focus" : "blur"); };
    entry.onWindowClose = [&] { calls.push_back("close"); };
    entry.onKeyDown = [&](int key) { calls.push_back("down " + std::to_string(key)); };
    entry.onKeyUp = [&](int key) {
        calls.push_back("up " + std::to_string(key));
        // Thrown out of a key callback, this is logged and goes no further: requestClose still
        // reaches onWindowClose.
        throw ScriptError("no pause menu");
    };
    platform->resizeWindow(1280, 720);
    platform->setFocus(true);  // no change, no call
    platform->setFocus(false);
    platform->keyDown(27);
    platform->keyUp(27);
    platform->requestClose();
    EXPECT_EQ(calls,
              (std::vector<std::string>{"size 1280x720", "blur", "down 27", "up 27", "close"}));
    EXPECT_EQ(platform->tree.root().w(), 1280);
    EXPECT_EQ(platform->windowHeight(), 720);
    EXPECT_FALSE(platform->focused());
    EXPECT_TRUE(platform->log.contains("no pause menu"));
}

TEST_F(PlatformTest, KeysAndTextReachTheFocusedEditBoxBeforeTheGame) {
    std::vector<std::string> calls;
    EntryPoints& entry = platform->entryPoints();
    entry.onKeyDown = [&](int key) { calls.push_back("down " + std::to_string(key)); };
    Object& box = platform->tree.create("EditBox", platform->tree.root());
    box.bind("Submit", [&](Object&, const Args& args) {
        calls.push_back("submit " + std::string(args.at(0).asText()));
    });
    platform->typeText("lost");  // no focus: nowhere
    platform->tree.setFocus(&box);
    platform->typeText("abc");
    platform->keyDown(8);
    // The box acts first and the game hears of the key afterwards, so submit ab comes before down
    // 13. Key 8 has taken the c off abc by then, and the game still gets both keys.
    platform->keyDown(13);
    EXPECT_EQ(calls, (std::vector<std::string>{"down 8", "submit ab", "down 13"}));
    EXPECT_EQ(box.text("text"), "ab");
}

TEST_F(PlatformTest, TheInterfaceSetLoadsAtStartAndAChapterSetAtEachChapterEntered) {
    std::vector<std::string> calls;
    EntryPoints& entry = platform->entryPoints();
    entry.init = [&] { calls.push_back("init"); };
    entry.onBeginLoading = [&](const std::string& set) { calls.push_back("begin " + set); };
    entry.onUpdateLoading = [&](double p) { calls.push_back(std::to_string(int(p * 100))); };
    entry.onFinishLoading = [&](const std::string& set) { calls.push_back("end " + set); };
    entry.onSceneChanging = [&](const std::string&, const std::string&) {
        calls.push_back("changing");
    };
    enterRoom();
    // The interface set is finished before init runs, and the chapter's set before
    // onSceneChanging, so both callbacks find their set loaded.
    EXPECT_EQ(calls, (std::vector<std::string>{"begin ui", "25", "50", "75", "100", "end ui",
                                               "init", "begin ch", "25", "50", "75", "100",
                                               "end ch", "changing"}));
    calls.clear();
    platform->scenes.switchTo("ch.Room", "none");  // the chapter already loaded
    platform->step(0.1);
    EXPECT_EQ(calls, std::vector<std::string>{"changing"});
    EXPECT_EQ(platform->loader.chapterSet(), "ch");
}

}  // namespace
}  // namespace platform
