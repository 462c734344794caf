// The autosave over the developers' chapter 1 playthrough (tests/walkthroughs/game/
// chapter1.script, on the profile of a player made on the main menu in a run before): how many
// profile saves the whole chapter makes (the counter `saves`, with the simulated `minutes` it
// lasts), and what one save of the profile as the chapter leaves it costs (its text, the flushed
// temporary and the rename; `bytes` is the file's size).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include "app/script.h"
#include "app/script_runner.h"
#include "game/chapters/chapters.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/minigames/minigames.h"
#include "platform/platform.h"

namespace {

namespace fs = std::filesystem;

const char* const kNewPlayer =
    "expect scene menu.MainMenu\nwait 1.5\ntype Ann\nkey ENTER\nsettle\n";

// The chapter played once, on a save folder of its own, after a run that made the player.
class PlayedChapter {
public:
    PlayedChapter()
        : dir_(fs::temp_directory_path() / ("hopa_bench_autosave_" + std::to_string(::getpid()))) {
        fs::create_directories(dir_);
        std::ofstream(dir_ / "player.script") << kNewPlayer;
        std::ifstream in(fs::path(HOPA_SOURCE_ROOT) / "tests/walkthroughs/game/chapter1.script");
        std::ofstream(dir_ / "chapter1.script") << in.rdbuf();
        failures_ = play("player.script");
        game_.reset();
        failures_ += play("chapter1.script");
    }
    ~PlayedChapter() {
        game_.reset();
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    platform::Platform& platform() { return game_->platform(); }
    int failures() const { return failures_; }

private:
    // A game started on the main menu plays the script; returns its failed commands.
    int play(const char* script) {
        platform::PlatformConfig c;
        c.data_dir = HOPA_DATA_ROOT;
        c.save_dir = dir_ / "saves";
        game_ = std::make_unique<Game>(c);
        platform::Platform& p = game_->platform();
        p.log.setQuiet(true);
        chapters::registerAll(*game_);
        minigames::registerAll(*game_);
        game::installEntryPoints();
        app::ScriptRunner runner(p, null_);
        p.start();
        p.scenes.switchTo("menu.MainMenu", "none", 0);
        runner.advance(app::kFrameSeconds);
        const int failed = runner.run(app::loadScript(dir_ / script));
        return failed;
    }

    fs::path dir_;
    std::unique_ptr<Game> game_;
    std::ostringstream null_;
    int failures_ = 0;
};

PlayedChapter& played() {
    static PlayedChapter chapter;
    return chapter;
}

void BM_AutosaveChapter1Playthrough(benchmark::State& state) {
    PlayedChapter& chapter = played();
    if (chapter.failures() != 0) state.SkipWithError("the chapter 1 playthrough failed");
    for (auto _ : state) benchmark::DoNotOptimize(chapter.platform().autosave.profileSaves());
    state.counters["saves"] = static_cast<double>(chapter.platform().autosave.profileSaves());
    state.counters["minutes"] = chapter.platform().scenes.time() / 60;
}
BENCHMARK(BM_AutosaveChapter1Playthrough)->Iterations(1);

void BM_AutosaveProfileAtChapter1End(benchmark::State& state) {
    platform::Platform& p = played().platform();
    for (auto _ : state) p.profiles.save();
    state.counters["bytes"] =
        static_cast<double>(fs::file_size(p.profiles.fileOf(p.profiles.current())));
}
BENCHMARK(BM_AutosaveProfileAtChapter1End)->Unit(benchmark::kMillisecond);

}  // namespace
