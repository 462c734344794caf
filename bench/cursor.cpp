// The cursor query of every frame: the topmost object under the pointer and the action-map
// colour there, over a scene of 2,000 objects (pictures in groups, hidden objects and a map
// of 100 regions), at points spread over the scene.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "bench_game.h"
#include "game/runtime/cursor.h"
#include "game/scenekit/scene_actions.h"
#include "platform/action_map.h"

namespace {

using platform::Object;
using platform::Table;

class Crowded : public platform::Scene {
public:
    void activate(const std::string&, const std::string&) override {
        platform::Platform& p = game::platform();
        Object& root = p.tree.sceneRoot();
        auto& map = static_cast<platform::ActionMap&>(p.tree.create(
            "ActionMap", root, Table{{"name", "amp_main"}, {"w", 1820}, {"h", 1024}}));
        for (int i = 0; i < 100; ++i) {
            // Six hex digits and the terminating null. Both i + 1 and 255 - i stay within two
            // digits, and each region gets its own colour: 01FF10 for the first, 649C10 for the
            // last.
            char color[7];
            std::snprintf(color, sizeof color, "%02X%02X10", i + 1, 255 - i);
            // Ten columns 180 apart and ten rows 100 apart hold regions of 150 by 90, so gaps
            // remain between them; region 37 is placed at 1260, 300.
            map.addRegion(color, i % 2 ? "ellipse" : "rect",
                          {(i % 10) * 180.0, (i / 10) * 100.0, 150, 90});
            auto action = std::make_shared<SceneAction>();
            action->cursor = i % 3 ? "look" : "use";
            action->handler = [] { return false; };
            bindHotspot(color, action);
        }
        // 40 groups of 49 pictures and one hidden object each: 2,000 objects with the groups.
        for (int g = 0; g < 40; ++g) {
            // 48 pictures, the hidden object and the container itself make 50 a group, and 40
            // groups make 2,000; the map comes on top of that.
            Object& group = p.tree.create("Container", root,
                                          Table{{"name", "group_" + std::to_string(g)},
                                                {"x", (g % 8) * 220.0},
                                                {"y", (g / 8) * 200.0},
                                                {"w", 200},
                                                {"h", 180},
                                                {"z_order", 50}});
            // Six rows of eight pictures fit in the group's 200 by 180. One in four has its hit
            // test enabled, 12 a group, so the query also meets pictures that are disabled for it.
            for (int i = 0; i < 48; ++i)
                p.tree.create("ImageBox", group,
                              Table{{"x", (i % 8) * 25.0},
                                    {"y", (i / 8) * 30.0},
                                    {"w", 20},
                                    {"h", 20},
                                    {"hit_test", i % 4 ? "disabled" : "enabled"}});
            // Its square from 100 to 140 overlaps some of the pictures, so objects compete for a
            // point there.
            p.tree.create("HiddenObject", group,
                          Table{{"name", "ho_" + std::to_string(g)},
                                {"var", "ho_taken"},
                                {"x", 100},
                                {"y", 100},
                                {"w", 40},
                                {"h", 40},
                                {"z_order", 200}});
        }
    }
};

struct CursorBench {
    CursorBench() {
        platform::Platform& p = bench.game().platform();
        // Declared before the switch, since activate makes hidden objects that name this variable.
        p.variables.declare("ho_taken", 0);
        bench.game().registerScene("bench.Crowded", [] { return std::make_unique<Crowded>(); });
        p.scenes.switchTo("bench.Crowded", "none", 0);
        p.step(0);
        // Fixed steps modulo the scene's size give the same 64 scattered points on every run: i =
        // 5 gives 165.5, 31.5. The half keeps points off whole-number edges.
        for (int i = 0; i < 64; ++i)
            points.push_back({(i * 397) % 1820 + 0.5, (i * 211) % 1024 + 0.5});
    }
    BenchGame bench;
    std::vector<platform::Point> points;
};

// The key the cursor asks for: hit test, colour, the colour's action, the tooltip pass.
void BM_CursorKeyUnderThePointer(benchmark::State& state) {
    CursorBench b;
    platform::Platform& p = b.bench.game().platform();
    std::size_t i = 0;
    for (auto _ : state) {
        const platform::Point& at = b.points[i++ % b.points.size()];
        // getCursorKey takes no point, so the pointer is moved first, and that move is part of the
        // time.
        p.pointer.setPosition(at.x, at.y);
        benchmark::DoNotOptimize(cursor::getCursorKey());
    }
    state.counters["objects"] = static_cast<double>(p.tree.objectCount());
}
BENCHMARK(BM_CursorKeyUnderThePointer);

// The query alone: the topmost object and, on a map, its colour.
void BM_TopmostObjectAndColour(benchmark::State& state) {
    CursorBench b;
    platform::Platform& p = b.bench.game().platform();
    std::size_t i = 0;
    for (auto _ : state) {
        const platform::Point& at = b.points[i++ % b.points.size()];
        Object* under = p.tree.root().hitTestAt(at);
        // The cast gives null for another kind of object and for no hit at all, so a colour is
        // looked up just where the map itself is topmost.
        if (auto* map = dynamic_cast<platform::ActionMap*>(under))
            benchmark::DoNotOptimize(map->colorAt(map->fromTop(at)));
        benchmark::DoNotOptimize(under);
    }
}
BENCHMARK(BM_TopmostObjectAndColour);

}  // namespace
