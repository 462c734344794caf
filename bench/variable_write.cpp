// The cost of one persisted-variable write that informs one listener, among a store of a
// size a chapter declares.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/variables.h"

namespace {

void BM_VariableWriteWithOneListener(benchmark::State& state) {
    platform::Variables vars;
    for (int i = 0; i < 500; ++i) vars.declare("var_" + std::to_string(i), 0);
    const std::string name = "var_250";
    double heard = 0;
    vars.addListener(name,
                     [&](const std::string&, const platform::Value& v) { heard = v.asNumber(); });
    double n = 0;
    for (auto _ : state) {
        vars.set(name, n);
        n += 1;
        benchmark::DoNotOptimize(heard);
    }
}
BENCHMARK(BM_VariableWriteWithOneListener);

}  // namespace
