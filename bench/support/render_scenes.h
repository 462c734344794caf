#pragma once
// The scenes the drawing benchmark draws, shared with the test that checks a frame drawn
// only where it changed against the same frame drawn whole.
//
// The benchmark scene: 300 objects as a hidden-object scene is made, on an off-screen
// surface of the painting's size (1820 x 1024): a painted background (an opaque PNG), 250
// item pictures from a PNG with transparent parts (one in ten turned, one in seven
// translucent, one in five tinted), 25 placeholders with their names and 24 wrapped
// labels, all under the game's root scale (1024 / 1023, as its start-up sets it).
//
// The riverside: chapter 1's first scene of the game's data with its interface bar, as
// the chapter's walkthrough begins it (the prologue's items, the map closed).

#include <SDL.h>
#include <SDL_image.h>

#include <filesystem>
#include <string>

#include "app/script.h"
#include "app/script_runner.h"
#include "platform/platform.h"

namespace render_scenes {

constexpr double kRootScale = 1024.0 / 1023;

// A picture of a disc in a gradient; transparent around the disc when `with_alpha`.
inline void writePicture(const std::filesystem::path& file, int w, int h, bool with_alpha) {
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

// The pictures of the benchmark scene, in the data folder `dir`; `item`: the items' size.
inline void writeScenePictures(const std::filesystem::path& dir, int item) {
    writePicture(dir / "images" / "bench" / "background.png", 1820, 1024, false);
    writePicture(dir / "images" / "bench" / "item.png", item, item, true);
}

inline void buildScene(platform::Platform& p, double item) {
    p.tree.root().set("scale_x", kRootScale);
    p.tree.root().set("scale_y", kRootScale);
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

// The start of chapter 1's walkthrough: the riverside entered after the prologue, its map
// closed, played by `runner` (which must live as long as the game: it hooks into it) on a
// started game. Returns the script's failed commands.
inline int enterRiverside(app::ScriptRunner& runner) {
    const char* const kScript =
        "set items \"small_key,pocket_knife\"\nset game_started 1\nset map_available 0\n"
        "set street_end_scene_states 3\nset ho_pocket_knife_taken 1\n"
        "goto chapter1.Riverside\nsettle 30\nclick ui.mapBase_btn_close\nsettle\n";
    return runner.run(app::parseScript(kScript, "riverside"));
}

}  // namespace render_scenes
