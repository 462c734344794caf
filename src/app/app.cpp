#include "app/app.h"

#include <iostream>

#include "app/crash_test_hooks.h"
#include "app/option_paths.h"
#include "app/options.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "app/window_loop.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/runtime/ui_predicates.h"
#include "platform/error.h"
#include "platform/heap_settings.h"

namespace app {

namespace {

platform::PlatformConfig platformConfig(const Options& options) {
    platform::PlatformConfig config;
    config.data_dir = options.data_dir;
    config.save_dir = options.save_dir;
    if (options.seed) config.seed = *options.seed;
    return config;
}

// The display the options ask for: null for a headless run.
std::unique_ptr<platform::Display> openDisplay(const Options& options, platform::Platform& platform,
                                               const platform::DisplayFactory& displays) {
    bool shot = !options.screenshot.empty();
    bool wants_window = !options.headless && (shot || options.script.empty());
    if (!displays) {
        if (shot) throw OptionsError("this build of the program draws nothing: no --screenshot");
        return nullptr;
    }
    platform::DisplayOptions display_options;
    display_options.show_hotspots = options.show_hotspots;
    if (wants_window) {
        if (auto window = displays(platform, display_options)) return window;
        if (!shot) std::cerr << "hopa: no display to open a window on: running headless\n";
    }
    if (!shot) return nullptr;
    display_options.window = false;
    return displays(platform, display_options);
}

// The end of a run is the player's closing of the game: the game's close callback saves
// the profile when it may be saved now, as for a closed window. A game that ended the
// program itself did so after its own goodbye.
void closeGame(platform::Platform& platform) {
    if (!platform.exitRequested()) platform.requestClose();
}

// The first scene: --scene, else the game's main menu. A script that begins with a goto
// names its own first scene: it starts there, the menu unseen.
std::string startScene(const Options& options, const std::vector<ScriptCommand>& script) {
    if (!options.scene.empty()) return options.scene;
    if (!script.empty() && script.front().kind == Verb::Goto) return "";
    return ui::HOME_DESKTOP_SCENE;
}

bool enterScene(const std::string& scene, platform::Platform& platform, ScriptRunner& runner) {
    if (scene.empty()) return true;
    platform.scenes.switchTo(scene, "none", 0);
    runner.advance(kFrameSeconds);
    if (platform.scenes.currentName() == platform.scenes.resolveName(scene)) return true;
    std::cerr << "hopa: the scene " << scene << " could not be entered\n";
    return false;
}

int play(const Options& options, const std::vector<ChapterRegistrar>& chapters,
         const platform::DisplayFactory& displays) {
    checkOptionPaths(options);
    std::vector<ScriptCommand> script;
    if (!options.script.empty()) script = loadScript(options.script);

    Game game(platformConfig(options));
    for (const ChapterRegistrar& chapter : chapters) chapter(game);
    game::installEntryPoints();
    platform::Platform& platform = game.platform();
    ScriptRunner runner(platform, std::cout);
    installCrashTestHooks(options, platform, runner);
    // Before the start: set-up and init measure text with the display's fonts.
    std::unique_ptr<platform::Display> display = openDisplay(options, platform, displays);
    platform.start();
    if (!enterScene(startScene(options, script), platform, runner)) return kExitBadInput;
    if (display && display->isWindow() && options.screenshot.empty()) {
        const std::uint64_t ran = runWindowLoop(platform, *display, realClock(), options.frames);
        // A closed window and a game that ended the program have told the game; when the
        // frames ran out, the player's close is told as below.
        if (options.frames && ran >= *options.frames) closeGame(platform);
        return kExitOk;
    }
    int failures = runner.run(script);
    std::uint64_t frames = options.frames.value_or(options.script.empty() ? 1 : 0);
    for (std::uint64_t i = 0; i < frames; ++i) {
        runner.advance(kFrameSeconds);
        if (display) display->draw();
    }
    closeGame(platform);
    noteFramesPlayed(options, platform);
    if (display) display->saveScreenshot(options.screenshot);
    if (!options.script.empty())
        std::cout << (failures == 0 ? "script passed"
                                    : "script failed: " + std::to_string(failures) + " command(s)")
                  << '\n';
    return failures == 0 ? kExitOk : kExitExpectationFailed;
}

}  // namespace

int run(int argc, const char* const* argv, const std::vector<ChapterRegistrar>& chapters,
        const platform::DisplayFactory& displays) {
    platform::keepFreedMemoryForReuse();
    try {
        Options options = parseOptions(argc, argv);
        if (options.help) {
            std::cout << helpText();
            return kExitOk;
        }
        return play(options, chapters, displays);
    } catch (const OptionsError& e) {
        std::cerr << "hopa: " << e.what() << '\n';
        return kExitBadInput;
    } catch (const platform::DataError& e) {
        std::cerr << "hopa: " << e.what() << '\n';
        return kExitBadInput;
    } catch (const platform::ScriptError& e) {
        std::cerr << "hopa: " << e.what() << '\n';
        return kExitBadInput;
    }
}

}  // namespace app
