// The game in a real window under a virtual X server: SDL's own events (pushed into its
// queue as the X server's would arrive) reach the game through the window loop.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "app/window_loop.h"
#include "fixtures/fixture_chapter.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "platform/action_map.h"
#include "platform/sdl/sdl_display.h"
#include "platform/settings.h"
#include "support/game_test.h"
#include "support/temp_dir.h"

namespace {

using platform::sdl::SdlDisplay;

class WindowTest : public ::testing::Test {
protected:
    WindowTest() : game_(testing_support::fixtureConfig(saves_)) {
        fixture::registerChapter(game_);
        game::installEntryPoints();
        platform::EntryPoints& e = game::platform().entryPoints();
        e.onKeyDown = [this](int key) { keys_.push_back(key); };
        e.onKeyUp = [this](int key) { keys_.push_back(-key); };
        e.onWindowSizeChanged = [this](double w, double h) { sizes_.push_back({w, h}); };
        e.onFocusChanged = [this](bool focused) { focus_.push_back(focused); };
        e.onWindowClose = [this] { ++closes_; };
        platform::DisplayOptions options;
        options.software = true;
        options.pixel_w = 910;  // half the painting: one unit is half a pixel
        options.pixel_h = 512;
        display_ = SdlDisplay::openWindow(game::platform(), options);
        game::platform().start();
    }

    SDL_Window* window() const { return SDL_GetWindowFromID(display_->windowId()); }

    // Runs the window loop on a clock that moves one frame a pass.
    std::uint64_t loop(std::uint64_t frames) {
        double t = 0;
        app::WindowLoopClock clock{[&t] { return t += app::FrameClock::kStep; }, [](double) {}};
        return app::runWindowLoop(game::platform(), *display_, clock, frames);
    }

    void push(SDL_Event event) { ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError(); }
    void pushButton(Uint32 type, platform::Point pixel) {
        SDL_Event event{};
        event.type = type;
        event.button.windowID = display_->windowId();
        event.button.button = SDL_BUTTON_LEFT;
        event.button.state = type == SDL_MOUSEBUTTONDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.button.clicks = 1;
        event.button.x = static_cast<Sint32>(pixel.x);
        event.button.y = static_cast<Sint32>(pixel.y);
        push(event);
    }
    void pushWindowEvent(Uint8 what) {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.windowID = display_->windowId();
        event.window.event = what;
        push(event);
    }
    void pushKey(Uint32 type, SDL_Keycode key) {
        SDL_Event event{};
        event.type = type;
        event.key.windowID = display_->windowId();
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = key;
        push(event);
    }
    // The pixel of a hotspot's centre.
    platform::Point hotspotPixel(const std::string& color) {
        auto* map =
            dynamic_cast<platform::ActionMap*>(game::platform().tree.find("fixture.amp_main"));
        EXPECT_NE(map, nullptr);
        if (!map) return {};
        return display_->toPixel(map->toTop(map->firstRegion(color)->box.center()));
    }

    testing_support::TempDir saves_;
    Game game_;
    std::unique_ptr<SdlDisplay> display_;
    std::vector<int> keys_;
    std::vector<platform::Point> sizes_;
    std::vector<bool> focus_;
    int closes_ = 0;
};

TEST_F(WindowTest, AMouseClickOnAHotspotWalksToTheNextScene) {
    ASSERT_NE(display_, nullptr) << "no window: is a display there?";
    game::platform().scenes.switchTo("fixture.Shop", "none", 0);
    loop(2);
    ASSERT_EQ(game::platform().scenes.currentName(), "fixture.Shop");

    platform::Point door = hotspotPixel("FFFF00");
    EXPECT_NEAR(door.x, 455, 1);  // the painting is scaled to half into the window
    EXPECT_NEAR(door.y, 487, 1);
    SDL_WarpMouseInWindow(window(), static_cast<int>(door.x), static_cast<int>(door.y));
    pushButton(SDL_MOUSEBUTTONDOWN, door);
    pushButton(SDL_MOUSEBUTTONUP, door);
    loop(60);  // the fade of half a second, and some
    EXPECT_EQ(game::platform().scenes.currentName(), "fixture.Street");

    // A press outside every region walks nowhere; a press and a release far apart is no click.
    platform::Point way_back = hotspotPixel("FE4848");
    pushButton(SDL_MOUSEBUTTONDOWN, way_back);
    pushButton(SDL_MOUSEBUTTONUP, {way_back.x - 100, way_back.y});
    loop(60);
    EXPECT_EQ(game::platform().scenes.currentName(), "fixture.Street");
}

// The game picks low-resolution clips by the machine's figures, which a window reports.
TEST_F(WindowTest, TheDeviceIsTheMachine) {
    ASSERT_NE(display_, nullptr) << "no window: is a display there?";
    EXPECT_EQ(game::platform().device.cores(), SDL_GetCPUCount());
    EXPECT_EQ(game::platform().device.memoryMB(), SDL_GetSystemRAM());
}

TEST_F(WindowTest, KeysFocusSizeAndCloseReachTheGame) {
    ASSERT_NE(display_, nullptr) << "no window: is a display there?";
    loop(3);  // the X server's own events of a new window come first
    focus_.clear();
    pushKey(SDL_KEYDOWN, SDLK_F7);
    pushKey(SDL_KEYUP, SDLK_F7);
    pushKey(SDL_KEYDOWN, SDLK_ESCAPE);
    pushKey(SDL_KEYDOWN, SDLK_a);
    pushWindowEvent(SDL_WINDOWEVENT_FOCUS_LOST);
    pushWindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED);
    loop(3);
    EXPECT_EQ(keys_, (std::vector<int>{0x76, -0x76, 27, 'A'}));
    EXPECT_NE(std::find(focus_.begin(), focus_.end(), false), focus_.end());
    ASSERT_FALSE(sizes_.empty());
    EXPECT_EQ(sizes_.back(), (platform::Point{1820, 1024}));  // a 16:9 window

    pushWindowEvent(SDL_WINDOWEVENT_CLOSE);
    EXPECT_LT(loop(1000), 1000u) << "the loop went on after the close";
    EXPECT_EQ(closes_, 1);
}

TEST(WindowSize, InterfaceUnitsKeepTheAspectWithinFourThirdsAndSixteenNinths) {
    struct Case {
        int w, h;
        platform::Point expected;
    } cases[] = {
        {1920, 1080, {1820, 1024}}, {1280, 1024, {1365, 1024}}, {1024, 768, {1365, 1024}},
        {2560, 1080, {1820, 1024}}, {1600, 1000, {1638, 1024}}, {0, 0, {1820, 1024}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::sdl::interfaceSize(c.w, c.h), c.expected) << c.w << "x" << c.h;
}

// A player who chose fullscreen and a language finds both when the game starts again.
TEST(WindowTestOfSettings, TheSavedWindowModeAndLanguageApplyAsTheGameStarts) {
    testing_support::TempDir saves;
    {
        platform::Settings settings;
        settings.load(saves.path());
        settings.set("fullscreen", 1);
        settings.set("locale", "de");
        settings.set("useUserLocale", 1);
        settings.save();
    }
    Game game(testing_support::fixtureConfig(saves));
    fixture::registerChapter(game);
    game::installEntryPoints();
    platform::DisplayOptions options;
    options.software = true;
    std::unique_ptr<SdlDisplay> display = SdlDisplay::openWindow(game.platform(), options);
    ASSERT_TRUE(display);
    game.platform().start();
    EXPECT_TRUE(game.platform().fullscreen());
    EXPECT_NE(SDL_GetWindowFlags(SDL_GetWindowFromID(display->windowId())) &
                  SDL_WINDOW_FULLSCREEN_DESKTOP,
              0u);
    EXPECT_EQ(game.platform().texts.locale(), "de");
}

}  // namespace
