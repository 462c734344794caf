// Drawing a scene of 300 objects with the software renderer on an off-screen surface of
// the painting's size (1820 x 1024), as a hidden-object scene is made: a painted
// background (an opaque PNG), 250 item pictures from a PNG with transparent parts (one in
// ten turned, one in seven translucent, one in five tinted), 25 placeholders with their
// names and 24 wrapped labels. The argument is the items' size in pixels: 64 for
// hidden-object items, 128 for a scene of large props. Target: 240 frames a second, and
// (64 px) within 4 times one plain pass over a surface of that size, timed beside it: each
// pixel read and written once.

#include <SDL.h>
#include <SDL_image.h>
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>

#include "platform/platform.h"
#include "platform/sdl/sdl_display.h"
#include "support/paired_timing.h"

namespace {

void writePicture(const std::filesystem::path& file, int w, int h, bool with_alpha) {
    std::filesystem::create_directories(file.parent_path());
    Uint32 format = with_alpha ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            SDL_Rect pixel{x, y, 1, 1};
            int dx = x - w / 2, dy = y - h / 2, r = w / 2 - 2;
            Uint8 alpha = dx * dx + dy * dy < r * r ? 255 : 0;
            SDL_FillRect(surface, &pixel,
                         SDL_MapRGBA(surface->format, (x * 255) / w, (y * 255) / h, 128, alpha));
        }
    IMG_SavePNG(surface, file.c_str());
    SDL_FreeSurface(surface);
}

void buildScene(platform::Platform& p, double item) {
    platform::Object& scene = p.tree.sceneRoot();
    p.tree.create("ImageBox", scene, platform::Table{{"image", "bench.background"}});
    for (int i = 0; i < 299; ++i) {
        double x = (i * 97) % 1700, y = (i * 53) % 900;
        platform::Table props{{"x", x}, {"y", y}};
        if (i < 250) {
            props.set("image", "bench.item");  // at its own size
            if (i % 10 == 0) {
                props.set("angle", i * 7.0);
                props.set("pivot_x", item / 2);
                props.set("pivot_y", item / 2);
            }
            if (i % 7 == 0) props.set("alpha", 128);
            if (i % 5 == 0) props.set("red", 200);
            p.tree.create("ImageBox", scene, props);
        } else if (i < 275) {
            props.set("w", item);
            props.set("h", item);
            props.set("image", "bench.placeholder_" + std::to_string(i));
            p.tree.create("ImageBox", scene, props);
        } else {
            props.set("w", 300);
            props.set("h", 60);
            props.set("text", "A label of the scene, number " + std::to_string(i));
            props.set("horz_formatting", "center_wrapped");
            p.tree.create("Label", scene, props);
        }
    }
}

// The reference: one pass over every pixel of a surface of the painting's size.
class PlainPass {
public:
    PlainPass()
        : surface_(SDL_CreateRGBSurfaceWithFormat(0, 1820, 1024, 32, SDL_PIXELFORMAT_ARGB8888)) {}
    ~PlainPass() { SDL_FreeSurface(surface_); }
    PlainPass(const PlainPass&) = delete;
    PlainPass& operator=(const PlainPass&) = delete;
    void run() {
        auto* pixels = static_cast<std::uint8_t*>(surface_->pixels);
        for (int y = 0; y < surface_->h; ++y) {
            auto* row = reinterpret_cast<std::uint32_t*>(pixels + y * surface_->pitch);
            std::fill(row, row + surface_->w, 0xFF000000u | static_cast<std::uint32_t>(y));
        }
        benchmark::DoNotOptimize(surface_->pixels);
    }

private:
    SDL_Surface* surface_;
};

void BM_DrawScene300Objects(benchmark::State& state) {
    int item = static_cast<int>(state.range(0));
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("hopa_bench_render_" + std::to_string(::getpid()));
    writePicture(dir / "images" / "bench" / "background.png", 1820, 1024, false);
    writePicture(dir / "images" / "bench" / "item.png", item, item, true);
    {
        platform::PlatformConfig config;
        config.data_dir = dir;
        config.save_dir = dir / "saves";
        platform::Platform platform(config);
        platform.start();
        buildScene(platform, item);
        platform::DisplayOptions options;
        options.window = false;
        auto display = platform::sdl::SdlDisplay::openSurface(platform, options);
        for (auto _ : state) display->draw();
        state.counters["frames_per_second"] = benchmark::Counter(
            static_cast<double>(state.iterations()), benchmark::Counter::kIsRate);
        PlainPass plain;
        const PairedTiming t = timePaired([&] { display->draw(); }, [&] { plain.run(); }, 11, 20);
        state.counters["plain_pass_ms"] = t.reference_us / 1000;
        state.counters["ratio_to_plain_pass"] = t.ratio;
    }
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_DrawScene300Objects)->Arg(64)->Arg(128)->Unit(benchmark::kMillisecond);

}  // namespace
