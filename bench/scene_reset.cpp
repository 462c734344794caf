// The cost of one reset of a scene built through the layout attach: 300 objects (260 image
// boxes in 20 containers, 30 hidden objects, 10 action maps), 10 hidden objects already
// found, so 20 take the hidden-object constructor's work, with the lifecycle callbacks
// around it.
// Target: under 1 millisecond a reset. The platform's own attach of the same layout,
// without the game around it, is measured beside it as the baseline, and timed in turns
// with the reset (a platform of its own): target within 1.15 times.
// Beside them, the reset's cost per object of scenes of the same mix from 300 to 10,000
// objects, the sizes timed in turns: target 10,000 objects within 1.2 times the cost per
// object of 300.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "bench_game.h"
#include "game/conductor/entry_points.h"
#include "game/runtime/game_helpers.h"
#include "platform/layout.h"
#include "support/paired_timing.h"

namespace {

// The mix of 300 objects, scaled: per 300, 20 containers of 13 image boxes, 30 hidden
// objects (a third of them found) and 10 action maps.
struct Mix {
    int groups, hidden, maps;
    explicit Mix(int objects)
        : groups(objects * 20 / 300), hidden(objects * 30 / 300), maps(objects * 10 / 300) {}
    int found() const { return hidden / 3; }
};

std::string layoutText(const Mix& mix) {
    std::string objects;
    auto add = [&objects](const std::string& object) {
        objects += (objects.empty() ? "" : ",\n") + object;
    };
    for (int c = 0; c < mix.groups; ++c) {
        std::string children;
        for (int i = 0; i < 13; ++i) {
            children += std::string(i ? "," : "") + R"({ "type": "ImageBox", "name": "img_)" +
                        std::to_string(c * 13 + i) + R"(", "x": )" + std::to_string(i * 10) +
                        R"(, "y": 5, "w": 50, "h": 50, "image": "bench.room/piece" })";
        }
        add(R"({ "type": "Container", "name": "group_)" + std::to_string(c) +
            R"(", "w": 600, "h": 400, "children": [)" + children + "] }");
    }
    for (int h = 0; h < mix.hidden; ++h) {
        add(R"({ "type": "HiddenObject", "name": "ho_)" + std::to_string(h) + R"(", "var": "ho_)" +
            std::to_string(h) +
            R"(_taken", "item": "thing", "image": )"
            R"("ui.items/thing", "x": )" +
            std::to_string(h * 40) + R"(, "y": 700, "w": 40, "h": 40 })");
    }
    for (int m = 0; m < mix.maps; ++m) {
        char color[16];
        std::snprintf(color, sizeof color, "%06X", 0xFF0010 + m);
        add(R"({ "type": "ActionMap", "name": "amp_)" + std::to_string(m) +
            R"(", "w": 1820, "h": 1024, "regions": [ { "color": ")" + color +
            R"(", "shape": "rect", "x": 0, "y": 0, "w": 100, "h": 100 } ] })");
    }
    return "{ \"name\": \"Room\", \"objects\": [\n" + objects + "\n] }\n";
}

std::string layoutFile(int objects) {
    return objects == 300 ? "Room/Room.layout" : "Room" + std::to_string(objects) + "/Room.layout";
}

class Room : public platform::Scene {
public:
    explicit Room(std::string file) : file_(std::move(file)) {}
    void activate(const std::string&, const std::string&) override {
        platform::Object* root = ns().get("root_object").asObject().get();
        game::LayoutFile layout = game::attachLayoutFile(root, file_);
        ns().set("scene_root_container", platform::Value(layout.container));
    }

private:
    std::string file_;
};

// The layout in the chapter's folder, with its hidden objects' variables (a third found).
void writeLayout(platform::Platform& p, int objects = 300) {
    const Mix mix(objects);
    const std::filesystem::path file =
        p.data.root() / "chapters" / "bench" / "layout" / layoutFile(objects);
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << layoutText(mix);
    for (int h = 0; h < mix.hidden; ++h)
        p.variables.declare("ho_" + std::to_string(h) + "_taken", h < mix.found() ? 1 : 0);
}

// The layout's attach on a platform alone, beside a running game.
class BaselinePlatform {
public:
    BaselinePlatform()
        : dir_(std::filesystem::temp_directory_path() /
               ("hopa_bench_attach_" + std::to_string(::getpid()))),
          platform_(config(dir_)) {
        platform_.log.setQuiet(true);
        writeLayout(platform_);
        platform_.tree.sceneRoot().setNamespace("bench");
    }
    ~BaselinePlatform() {
        std::error_code ignored;
        std::filesystem::remove_all(dir_, ignored);
    }
    BaselinePlatform(const BaselinePlatform&) = delete;
    BaselinePlatform& operator=(const BaselinePlatform&) = delete;
    void attach() {
        platform::AttachedLayout layout = platform::attachLayout(
            platform_.tree, platform_.data, "chapters/bench/layout/Room/Room.layout",
            platform_.tree.sceneRoot());
        layout.container->destroy();
    }

private:
    static platform::PlatformConfig config(const std::filesystem::path& dir) {
        platform::PlatformConfig c;
        c.data_dir = dir / "data";
        c.save_dir = dir / "saves";
        return c;
    }
    std::filesystem::path dir_;
    platform::Platform platform_;
};

void BM_ResetOfALayoutScene(benchmark::State& state) {
    BenchGame bench;
    Game& game = bench.game();
    platform::Platform& p = game.platform();
    writeLayout(p);
    game.registerScene("bench.Room", [] { return std::make_unique<Room>(layoutFile(300)); });
    game::installEntryPoints();
    p.start();
    p.scenes.switchTo("bench.Room", "none");
    p.step(0);
    for (auto _ : state) p.scenes.reset();
    benchmark::DoNotOptimize(p.tree.objectCount());
    {
        BaselinePlatform baseline;
        const PairedTiming t =
            timePaired([&] { p.scenes.reset(); }, [&] { baseline.attach(); }, 21, 20);
        state.counters["attach_us"] = t.reference_us;
        state.counters["ratio_to_attach"] = t.ratio;
    }
    if (p.tree.find("bench.ho_10") == nullptr || p.tree.find("bench.ho_0") != nullptr)
        state.SkipWithError("the scene was not built as meant");
}
BENCHMARK(BM_ResetOfALayoutScene)->Unit(benchmark::kMicrosecond);

void BM_PlatformAttachOfTheSameLayout(benchmark::State& state) {
    BenchGame bench;
    platform::Platform& p = bench.game().platform();
    writeLayout(p);
    p.tree.sceneRoot().setNamespace("bench");
    for (auto _ : state) {
        platform::AttachedLayout layout = platform::attachLayout(
            p.tree, p.data, "chapters/bench/layout/Room/Room.layout", p.tree.sceneRoot());
        layout.container->destroy();
    }
}
BENCHMARK(BM_PlatformAttachOfTheSameLayout)->Unit(benchmark::kMicrosecond);

// One scene a size, switched to in turn; each round times resets of every size (about the
// same number of objects each), after one untimed reset. The cost per object of a size is
// the median over the rounds; the ratio is the median of each round's 10,000 / 300.
void BM_ResetCostPerObjectFrom300To10000(benchmark::State& state) {
    const std::vector<int> sizes = {300, 1000, 3000, 10000};
    BenchGame bench;
    Game& game = bench.game();
    platform::Platform& p = game.platform();
    for (int n : sizes) {
        writeLayout(p, n);
        game.registerScene("bench.Room" + std::to_string(n),
                           [n] { return std::make_unique<Room>(layoutFile(n)); });
    }
    game::installEntryPoints();
    p.start();
    std::vector<std::vector<double>> per_object(sizes.size());
    std::vector<double> ratios;
    std::vector<std::size_t> objects(sizes.size());
    bool built = true;
    for (auto _ : state) {
        std::vector<double> round(sizes.size());
        for (std::size_t s = 0; s < sizes.size(); ++s) {
            const std::string scene = "bench.Room" + std::to_string(sizes[s]);
            p.scenes.switchTo(scene, "none");
            p.step(0);
            p.scenes.reset();
            objects[s] = p.tree.objectCount();
            const Mix mix(sizes[s]);
            built = built && p.tree.find("bench.ho_" + std::to_string(mix.found())) != nullptr &&
                    p.tree.find("bench.ho_0") == nullptr;
            const int reps = std::max(1, 10000 / sizes[s]);
            const double start = threadMicroseconds();
            for (int i = 0; i < reps; ++i) p.scenes.reset();
            round[s] = (threadMicroseconds() - start) / reps / sizes[s];
            per_object[s].push_back(round[s]);
        }
        ratios.push_back(round.back() / round.front());
    }
    auto median = [](std::vector<double> v) {
        std::nth_element(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(v.size() / 2), v.end());
        return v[v.size() / 2];
    };
    for (std::size_t s = 0; s < sizes.size(); ++s) {
        const std::string n = std::to_string(sizes[s]);
        state.counters["us_per_object_" + n] = median(per_object[s]);
        state.counters["tree_objects_" + n] = static_cast<double>(objects[s]);
    }
    state.counters["ratio_10000_to_300"] = median(ratios);
    if (!built) state.SkipWithError("a scene was not built as meant");
}
BENCHMARK(BM_ResetCostPerObjectFrom300To10000)->Iterations(15)->Unit(benchmark::kMillisecond);

}  // namespace
