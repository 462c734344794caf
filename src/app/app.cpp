#include "app/app.h"

#include <iostream>

#include "app/options.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "game/game.h"
#include "platform/error.h"

namespace app {

namespace {

platform::PlatformConfig platformConfig(const Options& options) {
    platform::PlatformConfig config;
    config.data_dir = options.data_dir;
    config.save_dir = options.save_dir;
    if (options.seed) config.seed = *options.seed;
    return config;
}

int play(const Options& options, const std::vector<ChapterRegistrar>& chapters) {
    std::vector<ScriptCommand> script;
    if (!options.script.empty()) script = loadScript(options.script);

    Game game(platformConfig(options));
    for (const ChapterRegistrar& chapter : chapters) chapter(game);
    game.installEntryPoints();
    platform::Platform& platform = game.platform();
    ScriptRunner runner(platform, std::cout);
    platform.start();
    if (!options.scene.empty()) {
        platform.scenes.switchTo(options.scene, "none", 0);
        runner.advance(kFrameSeconds);
        if (platform.scenes.currentName() != platform.scenes.resolveName(options.scene)) {
            std::cerr << "hopa: the scene " << options.scene << " could not be entered\n";
            return kExitBadInput;
        }
    }
    int failures = runner.run(script);
    std::uint64_t frames = options.frames.value_or(options.script.empty() ? 1 : 0);
    runner.advance(static_cast<double>(frames) * kFrameSeconds);
    if (!options.script.empty())
        std::cout << (failures == 0 ? "script passed"
                                    : "script failed: " + std::to_string(failures) + " command(s)")
                  << '\n';
    return failures == 0 ? kExitOk : kExitExpectationFailed;
}

}  // namespace

int run(int argc, const char* const* argv, const std::vector<ChapterRegistrar>& chapters) {
    try {
        Options options = parseOptions(argc, argv);
        if (options.help) {
            std::cout << helpText();
            return kExitOk;
        }
        return play(options, chapters);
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
