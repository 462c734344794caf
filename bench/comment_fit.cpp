// The cost of fitting a comment's font to the comment bar's label: a remark of 140
// characters that takes two lines at the comment font's size 1.4 in a label 1815 wide and
// one line high, searched with the default threshold 0.1 and with threshold 0 (which
// measures the guard's 200 candidates). Target: under 50 microseconds each.

#include <benchmark/benchmark.h>

#include <string>

#include "bench_game.h"
#include "game/foundation/objects/font_fitting.h"

namespace {

const std::string kComment =
    "The old clock on the mantelpiece stopped at a quarter past eleven, the very minute the "
    "lights went out in the theatre across the river.";

void fit(benchmark::State& state, double threshold) {
    BenchGame bench;
    for (auto _ : state) {
        double size = getMaxFontSize("{%s} {" + kComment + "}", "", 1815, 40, 1.4, 1, threshold);
        benchmark::DoNotOptimize(size);
    }
}

void BM_FitCommentThreshold01(benchmark::State& state) {
    fit(state, 0.1);
}
BENCHMARK(BM_FitCommentThreshold01)->Unit(benchmark::kMicrosecond);

void BM_FitCommentThreshold0(benchmark::State& state) {
    fit(state, 0);
}
BENCHMARK(BM_FitCommentThreshold0)->Unit(benchmark::kMicrosecond);

}  // namespace
