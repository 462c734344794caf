// The cost of one game frame under load: a scene with a frame hook, 1,000 update events
// (delayed, periodic and plain ones) and 200 entries on ui's onUpdate list, 50 of them
// throttled. Counts heap allocations per frame once warm.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/runtime/entry_points.h"
#include "support/allocation_counter.h"

namespace {

class Room : public platform::Scene {
public:
    void activate(const std::string&, const std::string&) override {
        ns().set("update", platform::Value([this](const platform::Args&) {
                     ++frames_;
                     return platform::Value();
                 }));
    }

private:
    int frames_ = 0;
};

void populate(int& work) {
    for (int i = 0; i < 400; ++i) event::delayedEvent([&work] { ++work; }, 1e9);
    for (int i = 0; i < 300; ++i) event::periodicEvent([&work] { ++work; }, 0.25 + i * 0.01);
    for (int i = 0; i < 300; ++i)
        event::addUpdateEvent({.f = [&work](event::Params&) { ++work; },
                               .kill_condition = [](event::Params&) { return false; }});
    const int intervals[] = {listener::SUBCRITICAL_PRIORITY, listener::HIGH_PRIORITY,
                             listener::MEDIUM_PRIORITY, listener::LOW_PRIORITY};
    for (int i = 0; i < 200; ++i)
        listener::register_(listener::uiLists(), "onUpdate",
                            [&work](const platform::Value&) {
                                ++work;
                                return platform::Value();
                            },
                            {.interval = i < 50 ? intervals[i % 4] : 0});
}

void BM_GameFrame(benchmark::State& state) {
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hopa_bench_frame_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        platform::PlatformConfig config;
        config.data_dir = dir;
        config.save_dir = dir;
        Game game(config);
        game.platform().log.setQuiet(true);
        game::installEntryPoints();
        game.registerScene("bench.Room", [] { return std::make_unique<Room>(); });
        game.platform().start();
        game.platform().scenes.switchTo("bench.Room", "none");
        game.platform().network.set(1000);
        int work = 0;
        populate(work);
        for (int i = 0; i < 300; ++i) game.platform().step(1.0 / 60);  // warm
        const std::size_t before = heapAllocations();
        std::size_t frames = 0;
        for (auto _ : state) {
            game.platform().step(1.0 / 60);
            ++frames;
        }
        state.counters["allocs_per_frame"] =
            static_cast<double>(heapAllocations() - before) / static_cast<double>(frames);
        state.counters["update_events"] = static_cast<double>(event::getNumEvents());
        benchmark::DoNotOptimize(work);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
