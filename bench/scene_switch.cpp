// The switch a player makes from chapter 1's riverside into the back alley, on the game's
// own data: the one step of a switch without a transition that takes the riverside down and
// builds the back alley (its layout, action maps, particles, hidden objects and interface).
// Counts the heap allocations of that step. Targets: under 1 millisecond and under 2,000
// allocations a switch. The way back to the riverside is made between the timed switches,
// untimed. Beside it, a frame of the back alley holding ten units of five items, one of
// them selected (the cursor and the inventory bar read the inventory at every frame): its
// allocations, beside those of the same frames holding nothing (the scene's own).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <system_error>

#include "game/chapters/chapters.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/minigames/minigames.h"
#include "platform/heap_settings.h"
#include "platform/platform.h"
#include "support/allocation_counter.h"

namespace {

namespace fs = std::filesystem;

constexpr double kFrame = 1.0 / 60;

// The game on its data with a save folder of its own, started as the program starts it.
class GameOnItsData {
public:
    GameOnItsData()
        : dir_(fs::temp_directory_path() / ("hopa_bench_switch_" + std::to_string(::getpid()))) {
        platform::keepFreedMemoryForReuse();
        platform::PlatformConfig c;
        c.data_dir = HOPA_DATA_ROOT;
        c.save_dir = dir_ / "saves";
        game_ = std::make_unique<Game>(c);
        platform::Platform& p = game_->platform();
        p.log.setQuiet(true);
        chapters::registerAll(*game_);
        minigames::registerAll(*game_);
        game::installEntryPoints();
        p.start();
    }
    ~GameOnItsData() {
        game_.reset();
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    GameOnItsData(const GameOnItsData&) = delete;
    GameOnItsData& operator=(const GameOnItsData&) = delete;

    platform::Platform& platform() { return game_->platform(); }
    // A switch without a transition, made in one step; whether it arrived.
    bool switchTo(const std::string& scene) {
        platform::Platform& p = platform();
        p.scenes.switchTo(scene, "none", 0);
        p.step(kFrame);
        return p.scenes.currentName() == scene;
    }

private:
    fs::path dir_;
    std::unique_ptr<Game> game_;
};

void BM_SwitchFromTheRiversideToTheBackAlley(benchmark::State& state) {
    GameOnItsData game;
    platform::Platform& p = game.platform();
    // Both scenes once, so that what a first visit reads and keeps is read.
    bool arrived = game.switchTo("chapter1.Riverside") && game.switchTo("chapter1.BackAlley");
    std::size_t allocations = 0, switches = 0;
    for (auto _ : state) {
        state.PauseTiming();
        arrived = game.switchTo("chapter1.Riverside") && arrived;
        for (int i = 0; i < 10; ++i) p.step(kFrame);
        const std::size_t before = heapAllocations();
        state.ResumeTiming();
        arrived = game.switchTo("chapter1.BackAlley") && arrived;
        state.PauseTiming();
        allocations += heapAllocations() - before;
        ++switches;
        state.ResumeTiming();
    }
    if (!arrived) state.SkipWithError("a switch did not arrive");
    state.counters["allocs_per_switch"] =
        static_cast<double>(allocations) / static_cast<double>(switches);
    state.counters["objects"] = static_cast<double>(p.tree.objectCount());
}
BENCHMARK(BM_SwitchFromTheRiversideToTheBackAlley)->Unit(benchmark::kMicrosecond);

void BM_BackAlleyFrameHoldingItems(benchmark::State& state) {
    GameOnItsData game;
    platform::Platform& p = game.platform();
    if (!game.switchTo("chapter1.BackAlley")) state.SkipWithError("the switch did not arrive");
    p.pointer.setPosition(900, 500);
    for (int i = 0; i < 1200; ++i) p.step(kFrame);  // warm: the rain fills up
    // The same frames with nothing held, for what the scene itself allocates.
    std::size_t before = heapAllocations();
    for (int i = 0; i < 6000; ++i) p.step(kFrame);
    state.counters["allocs_per_frame_holding_none"] =
        static_cast<double>(heapAllocations() - before) / 6000;
    for (const char* item : {"wool_ball", "ladder", "flowers", "sashas_earrings", "coin"})
        p.inventory.add(item, 2);
    p.inventory.select("sashas_earrings");
    for (int i = 0; i < 60; ++i) p.step(kFrame);
    before = heapAllocations();
    std::size_t frames = 0;
    for (auto _ : state) {
        p.step(kFrame);
        ++frames;
    }
    state.counters["allocs_per_frame"] =
        static_cast<double>(heapAllocations() - before) / static_cast<double>(frames);
    if (p.inventory.selected() != "sashas_earrings") state.SkipWithError("the selection went");
}
BENCHMARK(BM_BackAlleyFrameHoldingItems)->Unit(benchmark::kMicrosecond);

}  // namespace
