// The flat value store with 500 entries, as a long game fills it: a read, and a write of
// one entry (each a real change, so the whole text goes into its variable). The text is
// parsed once; these measure the accesses after that.
#include <benchmark/benchmark.h>

#include <string>

#include "bench_game.h"
#include "game/foundation/state/var_stash.h"
#include "game/foundation/state/vars.h"

namespace {

void fill(int entries) {
    vars::declareGameWide();
    for (int i = 0; i < entries; ++i)
        varstash::_initializeSerializedVar("COMMENT_SCENE_" + std::to_string(i), 0);
}

void BM_VarStashGet500(benchmark::State& state) {
    BenchGame bench;
    fill(500);
    const std::string name = "COMMENT_SCENE_250";
    for (auto _ : state) benchmark::DoNotOptimize(varstash::_getSerializedVar(name));
}
BENCHMARK(BM_VarStashGet500);

void BM_VarStashSet500(benchmark::State& state) {
    BenchGame bench;
    fill(500);
    const std::string name = "COMMENT_SCENE_250";
    int n = 0;
    for (auto _ : state) varstash::_setSerializedVar(name, ++n % 2);
}
BENCHMARK(BM_VarStashSet500);

void BM_VarStashSetUnchanged500(benchmark::State& state) {
    BenchGame bench;
    fill(500);
    const std::string name = "COMMENT_SCENE_250";
    for (auto _ : state) varstash::_setSerializedVar(name, 1);
}
BENCHMARK(BM_VarStashSetUnchanged500);

}  // namespace
