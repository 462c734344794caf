// The route search of a guided hint over a chapter map of 60 scenes: every press and every
// auto-guided scene change runs it once. Target: under 20 microseconds a search.
//
// The map is a ring of 60 scenes, each with a way back, a way on and a shortcut six scenes
// ahead (a few shortcuts lead into dead ends), so the search walks most of the map before
// it finds a target on the far side.

#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "game/gameplay/hint_route.h"

namespace {

using hint::ArrowData;
using hint::MapScene;

constexpr int kScenes = 60;

std::string sceneName(int i) {
    return "Scene" + std::to_string((i + kScenes) % kScenes);
}

std::vector<MapScene> ringMap() {
    std::vector<MapScene> map;
    for (int i = 0; i < kScenes; ++i) {
        MapScene scene{sceneName(i), {}};
        auto exit = [&scene](std::string to, ArrowData arrow) {
            scene.exits.push_back({std::move(to), [arrow] { return arrow; }});
        };
        exit(sceneName(i - 1), ArrowData::back());
        exit(sceneName(i + 1), ArrowData::atColour("C0A000", "e"));
        if (i % 5 != 0) exit(sceneName(i + 6), ArrowData::atPoint(900, 300, "n"));
        map.push_back(std::move(scene));
    }
    return map;
}

void BM_RouteSearchOverSixtyScenes(benchmark::State& state) {
    const std::vector<MapScene> map = ringMap();
    const std::vector<std::string> targets = {sceneName(30), sceneName(29), sceneName(45),
                                              sceneName(59)};
    const std::string from = sceneName(0);
    std::size_t i = 0;
    for (auto _ : state) {
        std::optional<std::size_t> hop = hint::findNextHop(map, from, targets[i]);
        if (!hop) state.SkipWithError("no route found on the ring");
        benchmark::DoNotOptimize(hop);
        i = (i + 1) % targets.size();
    }
    state.counters["scenes"] = kScenes;
}
BENCHMARK(BM_RouteSearchOverSixtyScenes)->Unit(benchmark::kMicrosecond);

// A target that no scene leads to: the whole map is walked.
void BM_RouteSearchFindsNothing(benchmark::State& state) {
    std::vector<MapScene> map = ringMap();
    map.push_back({"Unreachable", {}});
    const std::string from = sceneName(0);
    for (auto _ : state) {
        std::optional<std::size_t> hop = hint::findNextHop(map, from, "Unreachable");
        if (hop) state.SkipWithError("a route to a scene no exit leads to");
        benchmark::DoNotOptimize(hop);
    }
}
BENCHMARK(BM_RouteSearchFindsNothing)->Unit(benchmark::kMicrosecond);

}  // namespace
