// Writing a save (a profile's variables, the settings' values) at growing sizes: the text
// must cost time in proportion to the values. Inserting each value into the ordered JSON
// object searched the keys before it, so a profile of 100,000 variables took most of a
// minute; the benchmark reports its complexity over the range.
#include <benchmark/benchmark.h>

#include <map>
#include <string>

#include "platform/save_file.h"

namespace {

using Values = std::map<std::string, platform::Value, std::less<>>;

Values variablesOf(int count) {
    Values values;
    for (int i = 0; i < count; ++i) {
        const std::string name = "variable_" + std::to_string(i);
        if (i % 2)
            values[name] = platform::Value(i);
        else
            values[name] = platform::Value("text " + std::to_string(i));
    }
    return values;
}

void BM_SaveWriteManyVariables(benchmark::State& state) {
    const Values values = variablesOf(static_cast<int>(state.range(0)));
    std::size_t bytes = 0;
    for (auto _ : state) {
        platform::SaveJson sections = platform::SaveJson::object();
        sections["name"] = "Ann";
        sections["variables"] = platform::toSaveJsonObject(values);
        const std::string text = platform::saveText("hopa-profile", 1, sections);
        bytes = text.size();
        benchmark::DoNotOptimize(text.data());
    }
    state.SetComplexityN(state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
}
BENCHMARK(BM_SaveWriteManyVariables)
    ->RangeMultiplier(4)
    ->Range(1 << 8, 1 << 17)
    ->Complexity()
    ->Unit(benchmark::kMillisecond);

}  // namespace
