// The cost of one frame of the platform with nothing to do: no scene, no delayed calls,
// no frame call. What every frame pays before any game work.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>

#include "platform/platform.h"

namespace {

void BM_EmptyPlatformStep(benchmark::State& state) {
    std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("hopa_bench_step_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    {
        platform::PlatformConfig config;
        config.data_dir = dir;
        config.save_dir = dir;
        platform::Platform platform(config);
        platform.start();
        for (auto _ : state) platform.step(1.0 / 60);
        benchmark::DoNotOptimize(platform.frame());
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_EmptyPlatformStep);

}  // namespace
