// The cost of one game frame under load: a scene with a frame hook, 1,000 update events
// (delayed, periodic and plain ones) and 200 entries on ui's onUpdate list, 50 of them
// throttled. Counts heap allocations over 10,000 warm frames, and times the frame beside a
// plain loop of the same shape (1,000 heap records asked their kill condition and called
// through std::function, then 200 callbacks given one parameter table): target within 2x.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/conductor/entry_points.h"
#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/listener.h"
#include "support/allocation_counter.h"
#include "support/paired_timing.h"

namespace {

class Room : public platform::Scene {
public:
    void activate(const std::string&, const std::string&) override {
        hooks.update = [this](double) { ++frames_; };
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

// The reference: the frame's work with nothing of the game around it.
class PlainLoop {
public:
    explicit PlainLoop(int& work) : param_(platform::tbl({{"timeDelta", 1.0 / 60}})) {
        for (int i = 0; i < 1000; ++i) {
            auto r = std::make_unique<Record>();
            r->kill = [](double&) { return false; };
            r->f = [&work](double& k) { work += k > 0; };
            records_.push_back(std::move(r));
        }
        for (int i = 0; i < 200; ++i)
            callbacks_.push_back([&work](const platform::Value&) {
                ++work;
                return platform::Value();
            });
    }
    void frame(double dt) {
        for (const auto& r : records_) {
            r->k = dt;
            if (!r->kill(r->k)) r->f(r->k);
        }
        for (const auto& callback : callbacks_) benchmark::DoNotOptimize(callback(param_));
    }

private:
    struct Record {
        std::function<bool(double&)> kill;
        std::function<void(double&)> f;
        double k = 0;
    };
    std::vector<std::unique_ptr<Record>> records_;
    std::vector<std::function<platform::Value(const platform::Value&)>> callbacks_;
    platform::Value param_;
};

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
        // Made first, so that where its records lie does not hang on the game's allocations.
        PlainLoop plain(work);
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
        const std::size_t before_10000 = heapAllocations();
        for (int i = 0; i < 10000; ++i) game.platform().step(1.0 / 60);
        state.counters["allocs_10000_frames"] =
            static_cast<double>(heapAllocations() - before_10000);
        state.counters["update_events"] = static_cast<double>(event::getNumEvents());
        const PairedTiming t =
            timePaired([&] { game.platform().step(1.0 / 60); }, [&] { plain.frame(1.0 / 60); });
        state.counters["plain_loop_us"] = t.reference_us;
        state.counters["ratio_to_plain_loop"] = t.ratio;
        benchmark::DoNotOptimize(work);
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_GameFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
