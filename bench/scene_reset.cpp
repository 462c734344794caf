// The cost of one reset of a scene built through the layout attach: 300 objects (260 image
// boxes in 20 containers, 30 hidden objects, 10 action maps), 10 hidden objects already
// found, so 20 take the hidden-object constructor's work, with the lifecycle callbacks
// around it.
// Target: under 1 millisecond a reset. The platform's own attach of the same layout,
// without the game around it, is measured beside it as the baseline, and timed in turns
// with the reset (a platform of its own): target within 1.15 times.

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>

#include "bench_game.h"
#include "game/runtime/entry_points.h"
#include "game/runtime/game_helpers.h"
#include "platform/layout.h"
#include "support/paired_timing.h"

namespace {

std::string layoutText() {
    std::string objects;
    auto add = [&objects](const std::string& object) {
        objects += (objects.empty() ? "" : ",\n") + object;
    };
    for (int c = 0; c < 20; ++c) {
        std::string children;
        for (int i = 0; i < 13; ++i) {
            children += std::string(i ? "," : "") + R"({ "type": "ImageBox", "name": "img_)" +
                        std::to_string(c * 13 + i) + R"(", "x": )" + std::to_string(i * 10) +
                        R"(, "y": 5, "w": 50, "h": 50, "image": "bench.room/piece" })";
        }
        add(R"({ "type": "Container", "name": "group_)" + std::to_string(c) +
            R"(", "w": 600, "h": 400, "children": [)" + children + "] }");
    }
    for (int h = 0; h < 30; ++h) {
        add(R"({ "type": "HiddenObject", "name": "ho_)" + std::to_string(h) + R"(", "var": "ho_)" +
            std::to_string(h) +
            R"(_taken", "item": "thing", "image": )"
            R"("ui.items/thing", "x": )" +
            std::to_string(h * 40) + R"(, "y": 700, "w": 40, "h": 40 })");
    }
    for (int m = 0; m < 10; ++m) {
        add(R"({ "type": "ActionMap", "name": "amp_)" + std::to_string(m) +
            R"(", "w": 1820, "h": 1024, "regions": [ { "color": "FF00)" + std::to_string(10 + m) +
            R"(", "shape": "rect", "x": 0, "y": 0, "w": 100, "h": 100 } ] })");
    }
    return "{ \"name\": \"Room\", \"objects\": [\n" + objects + "\n] }\n";
}

class Room : public platform::Scene {
public:
    void activate(const std::string&, const std::string&) override {
        platform::Object* root = ns().get("root_object").asObject().get();
        game::LayoutFile layout = game::attachLayoutFile(root, "Room/Room.layout");
        ns().set("scene_root_container", platform::Value(layout.container));
    }
};

// The layout in the chapter's folder, with its hidden objects' variables (10 found).
void writeLayout(platform::Platform& p) {
    const std::filesystem::path dir = p.data.root() / "chapters" / "bench" / "layout" / "Room";
    std::filesystem::create_directories(dir);
    std::ofstream(dir / "Room.layout") << layoutText();
    for (int h = 0; h < 30; ++h)
        p.variables.declare("ho_" + std::to_string(h) + "_taken", h < 10 ? 1 : 0);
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
    game.registerScene("bench.Room", [] { return std::make_unique<Room>(); });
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

}  // namespace
