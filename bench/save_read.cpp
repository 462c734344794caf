// Reading a save (the settings, a profile, the index share the reader) at growing sizes:
// its cost must grow in proportion to the text, whatever the text's shape. Objects of many
// keys and lists nested to the limit were the shapes that cost the square of their size;
// each benchmark reports its complexity over the range.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/json_file.h"
#include "platform/save_file.h"

namespace {

std::string settingsOfKeys(int keys) {
    std::string text = R"({"format": "hopa-settings", "version": 1, "values": {)";
    for (int i = 0; i < keys; ++i) text += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": 1";
    return text + "}}";
}

// `lists` values, each lists nested as deep as a file may nest them.
std::string settingsOfDeepLists(int lists) {
    const int depth = platform::kMaxJsonDepth - 2;
    const std::string deep = std::string(depth, '[') + std::string(depth, ']');
    std::string text = R"({"format": "hopa-settings", "version": 1, "values": {)";
    for (int i = 0; i < lists; ++i)
        text += (i ? ", \"k" : "\"k") + std::to_string(i) + "\": " + deep;
    return text + "}}";
}

void readSettings(benchmark::State& state, const std::string& text) {
    for (auto _ : state) {
        platform::SaveDocument doc("settings.json", text, "hopa-settings", 1);
        benchmark::DoNotOptimize(doc.root());
    }
    state.SetComplexityN(static_cast<benchmark::IterationCount>(text.size()));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}

void BM_SaveReadManyKeys(benchmark::State& state) {
    readSettings(state, settingsOfKeys(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SaveReadManyKeys)
    ->RangeMultiplier(4)
    ->Range(1 << 8, 1 << 16)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

void BM_SaveReadDeepLists(benchmark::State& state) {
    readSettings(state, settingsOfDeepLists(static_cast<int>(state.range(0))));
}
BENCHMARK(BM_SaveReadDeepLists)
    ->RangeMultiplier(4)
    ->Range(1 << 4, 1 << 12)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

// The line of a member, found only when an error reports it: one walk over the text.
void BM_SaveLineOfTheLastMember(benchmark::State& state) {
    const std::string text = settingsOfKeys(static_cast<int>(state.range(0)));
    platform::SaveDocument doc("settings.json", text, "hopa-settings", 1);
    const platform::SavePath last{"values", "k" + std::to_string(state.range(0) - 1)};
    for (auto _ : state) benchmark::DoNotOptimize(doc.lineOf(last));
    state.SetComplexityN(static_cast<benchmark::IterationCount>(text.size()));
}
BENCHMARK(BM_SaveLineOfTheLastMember)
    ->RangeMultiplier(4)
    ->Range(1 << 8, 1 << 16)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
