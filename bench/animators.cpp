// The cost of one frame of 1,000 running animators: endless sine, linear and saw movers,
// faders, scalers and rotators on 250 objects of a scene, each writing its property.
// Target: under 50 microseconds a frame.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/animator.h"
#include "platform/object_tree.h"

namespace {

void BM_ThousandRunningAnimators(benchmark::State& state) {
    platform::ObjectTree tree;
    platform::registerAnimatorKinds(tree);
    tree.sceneRoot().setNamespace("chapter1");
    const char* kinds[] = {"MoverX", "AlphaChanger", "ScalerY", "Rotator"};
    const char* funcs[] = {"sine", "linear", "saw", "sine_abs"};
    for (int i = 0; i < 250; ++i) {
        platform::Object& object = tree.create("ImageBox", tree.sceneRoot());
        for (int k = 0; k < 4; ++k) {
            tree.create(kinds[k], object,
                        platform::Table{{"func", funcs[(i + k) % 4]},
                                        {"periods", -1},
                                        {"amplitude", 10},
                                        {"speed", 0.5 + k}});
        }
    }
    for (auto _ : state) tree.advance(1.0 / 60, false);
    benchmark::DoNotOptimize(tree.tickerCount());
}
BENCHMARK(BM_ThousandRunningAnimators)->Unit(benchmark::kMicrosecond);

}  // namespace
