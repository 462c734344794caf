#pragma once
// Which pixels SDL's software renderer covers with a list of flat triangles, so that they
// are blended onto a surface drawn directly without SDL: its triangle code makes and
// blends a picture the size of each triangle's box, many times the cost of the pixels.
//
// SDL's own drawing answers it, once for a list at its place. SDL fills two triangles in
// a row that make a rectangle as one rectangle (blended as SDL_BlendFillRect blends) and
// blends any other triangle as a plain copy of a picture blends. So each two triangles in
// a row are drawn in one half-translucent white on a cleared scratch surface of the
// target's size: pixels' alphas tell a rectangle (taken whole) from triangles, and then the
// first triangle alone is drawn, its pixels taken. Each triangle must be in one colour (SDL
// shades others), and a rectangle too. The answers are kept while frames keep drawing the
// list (kKeepFrames after the last).

#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/sdl/pixel_runs.h"

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Vertex;

namespace platform::sdl {

class FlatTriangles {
public:
    static constexpr std::uint64_t kKeepFrames = 2;

    FlatTriangles() = default;
    ~FlatTriangles();
    FlatTriangles(const FlatTriangles&) = delete;
    FlatTriangles& operator=(const FlatTriangles&) = delete;

    // The pixels the triangles (every three vertices; their colours do not matter) cover
    // on a target of w x h pixels, drawn with SDL's blending; null when SDL must draw them.
    const Coverage* coverage(const SDL_Vertex* vertices, std::size_t count, int w, int h);
    // Ends a frame: lists no longer drawn are forgotten.
    void endFrame();

private:
    struct Kept {
        std::vector<float> positions;
        std::vector<char> same_next;
        bool known = false;  // false: left to SDL
        Coverage coverage;
        std::uint64_t used = 0;
    };
    enum class Piece { Nothing, Triangles, Filled, Unknown };
    bool find(const SDL_Vertex* vertices, std::size_t triangles, int w, int h, Coverage& out);
    // Draws the vertices on the scratch surface: what drew which pixels (probed_), cleared
    // again. `from`: their first vertex in the list.
    Piece probe(const SDL_Vertex* vertices, std::size_t count, std::uint32_t from);
    void append(Coverage& out) const;  // the probed pixels

    SDL_Surface* scratch_ = nullptr;
    SDL_Renderer* scratch_renderer_ = nullptr;
    std::vector<SDL_Vertex> white_;
    std::vector<Coverage::Run> probed_;
    std::vector<char> same_next_;  // triangle by triangle: the next is in its colour
    std::unordered_multimap<std::uint64_t, Kept> kept_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform::sdl
