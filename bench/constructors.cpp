// Building a layout-sized scene from parameter tables: 300 objects (image boxes, labels,
// containers, hidden objects) and 30 animators through the presets, each from a table made
// for the call, as a scene's entry point does. Target: under 300 microseconds a build.
// Beside it, one frame of 1,000 running animators made through the animator constructors.
// Target: under 50 microseconds a frame.

#include <benchmark/benchmark.h>

#include <unistd.h>
#include <filesystem>
#include <string>
#include <vector>

#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "support/allocation_counter.h"

namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

// The folder's name holds the process id and no count, so the benchmarks below each make one
// instance and let it go before the next starts.
class BenchGame {
public:
    BenchGame()
        : dir_(std::filesystem::temp_directory_path() /
               ("hopa_bench_constructors_" + std::to_string(::getpid()))),
          game_(config(dir_)) {
        game_.platform().log.setQuiet(true);
        // ho_item0_taken to ho_item19_taken are declared before buildScene names them as the var
        // of its hidden objects; the benchmark builds the same names again in vars.
        for (int i = 0; i < 20; ++i)
            game_.platform().variables.declare("ho_item" + std::to_string(i) + "_taken", 0);
    }
    ~BenchGame() { std::filesystem::remove_all(dir_); }
    Game& game() { return game_; }

private:
    static platform::PlatformConfig config(const std::filesystem::path& dir) {
        // Runs while game_ is being initialised, so the folder exists before the Game is built on
        // it.
        std::filesystem::create_directories(dir);
        platform::PlatformConfig c;
        c.data_dir = dir;
        c.save_dir = dir;
        return c;
    }
    std::filesystem::path dir_;
    Game game_;
};

// Names made once: a scene's names are literals, not built at run time.
std::vector<std::string> names(const char* prefix, int n) {
    std::vector<std::string> out;
    for (int i = 0; i < n; ++i) out.push_back(prefix + std::to_string(i));
    return out;
}

// Makes 30 containers, 200 image boxes, 50 labels and 20 hidden objects, 300 in all below root.
// The loops need at least 200 entries in images and 20 in vars.
void buildScene(platform::Object& root, const std::vector<std::string>& images,
                const std::vector<std::string>& vars) {
    Value parent(root.ref());
    std::vector<ObjectRef> groups;
    for (int i = 0; i < 30; ++i) {
        Table p{{"parent", parent}, {"x", i * 10}, {"y", 5}, {"w", 100}, {"h", 100}};
        groups.push_back(Container(p));
    }
    for (int i = 0; i < 200; ++i) {
        // Box i goes into group i % 30, so groups 0 to 19 get seven boxes and the other ten get
        // six; box 65 lands in group 5 with z_order 0.
        Table p{{"parent", Value(groups[i % 30])},
                {"image", images[i]},
                {"x", i},
                {"y", 2 * i},
                {"z_order", i % 5},
                {"pivot_xy", 4}};
        ObjectRef box = ImageBox(p);
        // The three remainders never meet on one box: 10 faders (from box 0), 10 movers (from box
        // 10) and 5 scalers (from box 5) make 25 of the 30 animators.
        if (i % 20 == 0) sinFader(*box, 0, 2, 0.5);
        if (i % 20 == 10) sinMoveX(*box, 300, 2);
        if (i % 40 == 5) sinScaleX2(*box, 2, 8);
    }
    for (int i = 0; i < 50; ++i) {
        Table p{{"parent", parent},
                {"text_key", "ui.LABEL"},
                {"font", "normal:0.75"},
                {"x", 40},
                {"y", i * 20},
                {"w", 300},
                {"h", 20},
                {"horz_formatting", "center_wrapped"}};
        Label(p);
    }
    for (int i = 0; i < 20; ++i) {
        Table p{{"parent", parent}, {"image", images[i]}, {"var", vars[i]}, {"x", 3}, {"y", 4}};
        ObjectRef ho = HiddenObject(p);
        // Items 0, 4, 8, 12 and 16 rotate, the last five of the 30 animators.
        if (i % 4 == 0) sinRotate(*ho, 15, 1);
    }
}

void BM_BuildSceneOf300ObjectsAnd30Animators(benchmark::State& state) {
    BenchGame bench;
    std::vector<std::string> images = names("chapter1.items/thing_", 200);
    std::vector<std::string> vars;
    for (int i = 0; i < 20; ++i) vars.push_back("ho_item" + std::to_string(i) + "_taken");
    std::size_t allocations = 0, builds = 0;
    for (auto _ : state) {
        const std::size_t before = heapAllocations();
        Table p{{"name", "scene"}};
        ObjectRef root = Container(p);
        buildScene(*root, images, vars);
        allocations += heapAllocations() - before;
        ++builds;
        // The scene is destroyed off the clock and after the allocations are counted, so both
        // figures cover the build alone and scenes do not pile up.
        state.PauseTiming();
        root->destroy();
        state.ResumeTiming();
    }
    state.counters["allocs_per_build"] =
        static_cast<double>(allocations) / static_cast<double>(builds);
}
BENCHMARK(BM_BuildSceneOf300ObjectsAnd30Animators)->Unit(benchmark::kMicrosecond);

void BM_FrameOfThousandAnimatorsFromConstructors(benchmark::State& state) {
    BenchGame bench;
    platform::Platform& platform = bench.game().platform();
    ObjectRef (*attach[])(Table&) = {attachMoverX, attachAlphaChanger, attachScalerY,
                                     attachRotator};
    const char* funcs[] = {"sine", "linear", "saw", "sine_abs"};
    for (int i = 0; i < 250; ++i) {
        Table o{{"x", i}};
        ObjectRef object = ImageBox(o);
        for (int k = 0; k < 4; ++k) {
            // The object to animate goes under key 1. The function shifts by one per object, so
            // each kind of animator runs all four: object 1 gets linear, saw, sine_abs and sine,
            // at speeds 0.5, 1.5, 2.5 and 3.5.
            Table a{{1, Value(object)},
                    {"func", funcs[(i + k) % 4]},
                    {"periods", -1},
                    {"amplitude", 10},
                    {"speed", 0.5 + k}};
            attach[k](a);
        }
    }
    // Advances the tree alone, so the rest of a platform step is not in the time.
    for (auto _ : state) platform.tree.advance(1.0 / 60, false);
}
BENCHMARK(BM_FrameOfThousandAnimatorsFromConstructors)->Unit(benchmark::kMicrosecond);

}  // namespace
