// Pictures the canvas copies straight onto its surface (the software renderer's fast path,
// made without SDL's blitter) must leave the very pixels SDL's renderer leaves for the same
// drawing: the same canvas calls are made on two surfaces, one drawn through SDL alone.
#include "platform/sdl/canvas.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <memory>
#include <optional>
#include <string>

#include "platform/sdl/pixel_runs.h"

namespace platform::sdl {
namespace {

// Both surfaces of a pair start out alike and get the same canvas calls; only one is also handed
// to its canvas for direct writing, and the first pixel where they differ fails the test. Pixels
// are read only after the canvas has ended its frame and SDL's renderer has been flushed, in that
// order. Textured quads, plain fills, flat triangles and queued copies have a test each. All but
// the fills are drawn for two frames, so that whatever a canvas keeps from the first frame is put
// to use and compared too.
constexpr int kScreenW = 64, kScreenH = 48;
constexpr int kPictureW = 13, kPictureH = 9;

// The pitch counts bytes and may exceed four times the width, so the row is found by byte
// arithmetic before the cast. The surface must hold 32-bit pixels, and y is not checked against
// its height.
std::uint32_t* rowOf(SDL_Surface* s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) + y * s->pitch);
}

// Transparent, opaque and translucent stretches and lone pixels, in colours from a seed.
void scribble(SDL_Surface* s, std::uint32_t seed) {
    for (int y = 0; y < s->h; ++y)
        for (int x = 0; x < s->w; ++x) {
            // Unsigned arithmetic wraps at 32 bits, so a seed gives the same pixels on each call.
            // Both surfaces of a pair depend on that to start out equal.
            seed = seed * 1664525u + 1013904223u;
            // Two entries are transparent, two opaque and one takes its alpha from the seed, so
            // blending meets both extremes and values between them.
            const std::uint32_t kinds[] = {0u, 255u, (seed >> 8) & 0xFF, 255u, 0u};
            // x / 3 holds the kind for about three pixels, while the seed's top two bits (0 to 3)
            // break the stretches up. At x = 7, y = 1 with top bits 1 the index is (2 + 1 + 1) % 5
            // = 4, a transparent pixel. Transparent pixels keep a colour, so a copy that ignores
            // their alpha would show.
            rowOf(s, y)[x] = kinds[((x / 3) + y + (seed >> 30)) % 5] << 24 | (seed & 0xFFFFFF);
        }
}

// The first pixel where two surfaces differ, if any.
std::optional<std::string> firstDifference(SDL_Surface* a, SDL_Surface* b) {
    // Rows are walked over the first surface's size, so the second must be at least as large.
    // Whole pixels are compared, alpha included.
    for (int y = 0; y < a->h; ++y)
        for (int x = 0; x < a->w; ++x)
            if (rowOf(a, y)[x] != rowOf(b, y)[x])
                return std::to_string(x) + "," + std::to_string(y);
    return std::nullopt;
}

// A surface with its software renderer and canvas, the picture made a texture on it.
struct Screen {
    // Each member is made from ones declared before it: the renderer from the surface, the canvas
    // and texture from the renderer. The picture is copied into the texture and stays the caller's
    // to free.
    explicit Screen(SDL_Surface* picture, bool direct)
        : surface(
              SDL_CreateRGBSurfaceWithFormat(0, kScreenW, kScreenH, 32, SDL_PIXELFORMAT_ARGB8888)),
          renderer(SDL_CreateSoftwareRenderer(surface)),
          canvas(std::make_unique<Canvas>(renderer)),
          texture(SDL_CreateTextureFromSurface(renderer, picture)) {
        if (direct) canvas->drawDirectlyOn(surface);
    }
    // Things go in the reverse order of need. Destroying an SDL renderer also destroys its
    // textures, so the texture must go first, and the software renderer draws into a surface it
    // does not own, so that is freed last.
    ~Screen() {
        canvas.reset();
        SDL_DestroyTexture(texture);
        SDL_DestroyRenderer(renderer);
        SDL_FreeSurface(surface);
    }
    // A copy would free the same SDL objects a second time.
    Screen(const Screen&) = delete;
    Screen& operator=(const Screen&) = delete;

    // The order of these declarations is the order of initialisation; moving the surface below the
    // renderer would hand SDL an uninitialised pointer.
    SDL_Surface* surface;
    SDL_Renderer* renderer;
    std::unique_ptr<Canvas> canvas;
    SDL_Texture* texture;
};

// The first four numbers are the rotation and the last two the offset, so the picture's local
// origin lands on x, y and the picture turns about its top left corner. 30 degrees gives about
// 0.866, -0.5, 0.5, 0.866.
Affine turned(double degrees, double x, double y) {
    const double t = degrees * M_PI / 180;
    return {std::cos(t), -std::sin(t), std::sin(t), std::cos(t), x, y};
}

// One way of placing the picture: the local box is carried to the screen by the transform, and
// without a clip only the surface's edges cut it.
struct Case {
    const char* what;
    Affine to_pixels;
    Rect local;
    std::optional<Rect> clip;  // in pixels
};

// The picture's own size, so that a transform without scale draws it pixel for pixel.
const Rect kWhole{0, 0, kPictureW, kPictureH};

// The numbers sit where rounding choices part. An offset of -0.7 becomes -1 when floored but 0
// when cut towards zero, and 7.999 becomes 7 or 8. The root scale widens 13 pixels to only about
// 13.013, so it is nearly, but not exactly, a plain copy. The clip 24, 12, 6, 5 cuts a picture at
// 20.6, 10.2 on all four sides.
const Case kCases[] = {
    {"at whole pixels", {1, 0, 0, 1, 10, 8}, kWhole, {}},
    {"at a fraction right and down", {1, 0, 0, 1, 10.5, 8.7}, kWhole, {}},
    {"at a fraction just past a whole pixel", {1, 0, 0, 1, 10.001, 7.999}, kWhole, {}},
    {"over the top left edge at a fraction", {1, 0, 0, 1, -0.7, -1.5}, kWhole, {}},
    {"over the bottom right edge at a fraction", {1, 0, 0, 1, 58.3, 43.9}, kWhole, {}},
    {"a local box at a fraction", {1, 0, 0, 1, 3, 4}, {0.25, 0.75, kPictureW, kPictureH}, {}},
    {"a fractional size, stretched", {1, 0, 0, 1, 5.5, 5}, {0, 0, kPictureW + 0.7, kPictureH}, {}},
    {"at a fraction within a clip", {1, 0, 0, 1, 20.6, 10.2}, kWhole, Rect{24, 12, 6, 5}},
    {"under the game's root scale", {1024.0 / 1023, 0, 0, 1024.0 / 1023, 7.3, 6.6}, kWhole, {}},
    {"stretched a pixel each way at a fraction",
     {1, 0, 0, 1, 10.5, 8.7},
     {0, 0, kPictureW + 1.3, kPictureH + 1.2},
     {}},
    {"shrunk a pixel each way",
     {1, 0, 0, 1, 20.2, 5.5},
     {0, 0, kPictureW - 0.6, kPictureH - 0.5},
     {}},
    {"stretched over the bottom right edge", {1, 0, 0, 1, 55.5, 40.3}, {0, 0, 14.6, 10.1}, {}},
    {"stretched over the top left edge", {1, 0, 0, 1, -2.6, -1.2}, {0, 0, 14.2, 10.4}, {}},
    {"stretched within a clip around it",
     {1, 0, 0, 1, 20.6, 10.2},
     {0, 0, 14.5, 10.5},
     Rect{18, 9, 20, 15}},
    {"stretched within a clip that cuts it",
     {1, 0, 0, 1, 20.6, 10.2},
     {0, 0, 14.5, 10.5},
     Rect{24, 12, 6, 5}},
    {"stretched twice its size", {1, 0, 0, 1, 3.5, 2.5}, {0, 0, 2 * kPictureW, 2 * kPictureH}, {}},
    {"turned at whole pixels", turned(30, 30, 20), kWhole, {}},
    {"turned at a fraction", turned(100, 30.4, 20.6), kWhole, {}},
    {"turned over the left edge", turned(-45, -3.3, 20), kWhole, {}},
    {"turned within a clip", turned(60, 30, 20), kWhole, Rect{25, 18, 9, 7}},
};

// Owns the source picture for the length of a test; screens and pixel runs are made from it inside
// the test body.
class CanvasTest : public ::testing::Test {
protected:
    CanvasTest()
        : picture_(SDL_CreateRGBSurfaceWithFormat(0, kPictureW, kPictureH, 32,
                                                  SDL_PIXELFORMAT_ARGB8888)) {
        // The seed differs from the one used for the backgrounds, so source and destination pixels
        // do not coincide.
        scribble(picture_, 7);
    }
    ~CanvasTest() override { SDL_FreeSurface(picture_); }

    SDL_Surface* picture_;
};

TEST_F(CanvasTest, StraightCopiesLeaveThePixelsOfSdlsRenderer) {
    // Made after the picture has been painted, and shared by all the cases since the picture does
    // not change.
    const PixelRuns runs(*picture_);
    for (bool opaque : {false, true})
        for (const Case& c : kCases) {
            SCOPED_TRACE(std::string(c.what) + (opaque ? ", opaque" : ", blended"));
            Screen sdl(picture_, false), direct(picture_, true);
            // Painted once per case, not per frame: the second frame blends over the first one's
            // result, so both frames' drawing shows in the final comparison.
            for (Screen* screen : {&sdl, &direct}) scribble(screen->surface, 99);
            // Two frames: a turned picture is drawn from its kept copy in the second.
            for (int frame = 0; frame < 2; ++frame) {
                for (Screen* screen : {&sdl, &direct}) {
                    Canvas& canvas = *screen->canvas;
                    // An empty transform leaves the clip in surface pixels. It is popped after the
                    // quad, so the second frame starts unclipped again.
                    if (c.clip) canvas.pushClip({}, *c.clip);
                    // White at full alpha leaves the picture's colours unchanged. Only the direct
                    // screen gets the pixel runs; the other has nothing but the texture to draw
                    // from.
                    const Paint paint{screen->texture,
                                      {255, 255, 255, 255},
                                      false,
                                      opaque,
                                      screen == &direct ? &runs : nullptr};
                    canvas.quad(c.to_pixels, c.local, paint);
                    if (c.clip) canvas.popClip();
                    canvas.endFrame();
                    // SDL may batch its drawing, so without the flush the surface could be read
                    // before the pixels are in it.
                    SDL_RenderFlush(screen->renderer);
                }
                const std::optional<std::string> differs =
                    firstDifference(sdl.surface, direct.surface);
                // The streamed text is evaluated only when the expectation fails, so the empty
                // optional is never dereferenced on a match.
                EXPECT_FALSE(differs) << "frame " << frame << ": first at " << *differs;
            }
        }
}

// Fills are cut to pixels as SDL cuts them (towards zero, at least one pixel each way) and
// translucent ones blended by SDL's sums.
TEST(CanvasFillTest, FillsAtFractionsLeaveThePixelsOfSdlsRenderer) {
    // These cover a start left of and above the surface, a size below one pixel, and an overrun:
    // 40.9 + 30.6 = 71.5 lies past the width of 64, and 10.2 + 50.8 = 61 past the height of 48.
    const Rect fills[] = {{3.5, 4.7, 10.2, 6.9},
                          {-0.7, -1.4, 8.3, 5.5},
                          {20.1, 30.9, 0.4, 0.3},
                          {40.9, 10.2, 30.6, 50.8},
                          {12.25, 18.75, 1.5, 2.5}};
    // Screen needs a picture for its texture, but this test draws only fills, so it is left
    // unpainted.
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, kPictureW, kPictureH, 32, SDL_PIXELFORMAT_ARGB8888);
    Screen sdl(picture, false), direct(picture, true);
    for (Screen* screen : {&sdl, &direct}) {
        scribble(screen->surface, 5);
        const double root = 1024.0 / 1023;
        for (const Rect& r : fills) {
            // The four fills of a rectangle overlap, so their order matters. The scaled ones shift
            // the edges by a fraction: 3.5 becomes about 3.80 with the offset 0.3.
            screen->canvas->quad({}, r, {nullptr, {200, 40, 90, 255}});
            screen->canvas->quad({root, 0, 0, root, 0.3, 0.6}, r, {nullptr, {20, 140, 190, 255}});
            screen->canvas->quad({}, r, {nullptr, {250, 120, 10, 127}});
            // Alpha 1 makes rounding decide the result: over a channel of 0, blue 230 adds 230 /
            // 255, about 0.9, which ends as 0 or 1 depending on the sum used.
            screen->canvas->quad({root, 0, 0, root, 1.7, 0.2}, r, {nullptr, {90, 30, 230, 1}});
        }
        screen->canvas->endFrame();
        SDL_RenderFlush(screen->renderer);
    }
    const std::optional<std::string> differs = firstDifference(sdl.surface, direct.surface);
    EXPECT_FALSE(differs) << "first at " << *differs;
    SDL_FreeSurface(picture);
}

// Flat triangles are blended without SDL where it shows which pixels it covers: slanted
// ones, pairs it fills as rectangles, a frame of both, under a clip, over the edge, and
// overlapping ones in their own colours.
TEST(CanvasTrianglesTest, FlatTrianglesLeaveThePixelsOfSdlsRenderer) {
    auto at = [](double x, double y) { return Point{x, y}; };
    struct Shape {
        const char* what;
        std::vector<Point> corners;  // three a triangle
        std::optional<Rect> clip;
    };
    // Rectangles are two triangles sharing a diagonal. The frame has a lone slanted triangle
    // between its two pairs, so its second pair starts at the fourth triangle, not at an even
    // place in the list.
    const Shape shapes[] = {
        {"a slanted triangle", {at(3.3, 2.7), at(40.6, 9.2), at(12.1, 40.8)}, {}},
        {"a rectangle of two",
         {at(5.5, 6.2), at(30.7, 6.2), at(30.7, 20.9), at(5.5, 6.2), at(30.7, 20.9), at(5.5, 20.9)},
         {}},
        {"a frame of rectangles and corners",
         {at(10, 10), at(40.5, 10), at(40.5, 12.5), at(10, 10), at(40.5, 12.5), at(10, 12.5),
          at(40.5, 12.5), at(43, 12.5), at(40.5, 30.2), at(10, 30.2), at(40.5, 30.2),
          at(40.5, 33.1), at(10, 30.2), at(40.5, 33.1), at(10, 33.1)},
         {}},
        {"within a clip", {at(3.3, 2.7), at(40.6, 9.2), at(12.1, 40.8)}, Rect{8, 5, 20, 17}},
        {"over the edge", {at(-5.5, 30.2), at(50.1, 44.6), at(70.3, 52.9)}, {}},
        {"two overlapping",
         {at(3, 3), at(30, 5), at(10, 30), at(5, 5), at(35, 10), at(20, 35)},
         {}},
        {"a shade of overlapping rectangles, each lighter",
         {at(10.5, 10.2), at(40.5, 10.2), at(40.5, 30.9), at(10.5, 10.2), at(40.5, 30.9),
          at(10.5, 30.9), at(9.5, 9.2), at(39.5, 9.2), at(39.5, 29.9), at(9.5, 9.2), at(39.5, 29.9),
          at(9.5, 29.9), at(11.5, 11.2), at(41.5, 11.2), at(41.5, 31.9), at(11.5, 11.2),
          at(41.5, 31.9), at(11.5, 31.9)},
         {}},
    };
    SDL_Surface* picture =
        SDL_CreateRGBSurfaceWithFormat(0, kPictureW, kPictureH, 32, SDL_PIXELFORMAT_ARGB8888);
    // The smaller alpha must stay above what the loop below takes off: 18 corners take at most 32,
    // leaving 85 - 32 = 53.
    for (const Color color : {Color{250, 120, 10, 85}, Color{20, 200, 90, 255}})
        for (const Shape& shape : shapes) {
            SCOPED_TRACE(std::string(shape.what) + (color.a == 255 ? ", opaque" : ", blended"));
            Screen sdl(picture, false), direct(picture, true);
            for (Screen* screen : {&sdl, &direct}) scribble(screen->surface, 11);
            for (int frame = 0; frame < 2; ++frame) {
                for (Screen* screen : {&sdl, &direct}) {
                    std::vector<CanvasVertex> vertices;
                    // Each rectangle's pair a little lighter than the last.
                    for (std::size_t i = 0; i < shape.corners.size(); ++i) {
                        Color lighter = color;
                        // Steps go by six corners, whatever the shape: the three overlapping
                        // rectangles get 85, 69 and 53, or 255, 239 and 223 in the opaque round.
                        // In the frame, corners 9 to 11 take off 16 and 12 to 14 take off 32, so
                        // its last pair has two alphas.
                        lighter.a = static_cast<std::uint8_t>(color.a - i / 6 * 16);
                        vertices.push_back({shape.corners[i], 0, 0, lighter});
                    }
                    if (shape.clip) screen->canvas->pushClip({}, *shape.clip);
                    // The null texture makes the triangles flat, coloured by their vertices alone.
                    screen->canvas->triangles(vertices, nullptr, false);
                    if (shape.clip) screen->canvas->popClip();
                    screen->canvas->endFrame();
                    SDL_RenderFlush(screen->renderer);
                }
                const std::optional<std::string> differs =
                    firstDifference(sdl.surface, direct.surface);
                EXPECT_FALSE(differs) << "frame " << frame << ": first at " << *differs;
            }
        }
    SDL_FreeSurface(picture);
}

// Copies wait in a queue and are drawn band by band at the frame's end or before an SDL
// drawing: on a screen of several bands, pictures that cross the bands' edges, clipped or
// not, over an opaque backdrop, between opaque fills and translucent fills that SDL draws,
// must still leave SDL's pixels.
TEST(CanvasQueueTest, CopiesDrawnInBandsLeaveThePixelsOfSdlsRenderer) {
    // Sizes and places here are written in terms of the band height, so the drawings keep crossing
    // band edges if it changes.
    constexpr int kW = 70, kH = 3 * CopyQueue::kBandRows + 29;
    auto surface = [](int w, int h, std::uint32_t seed, bool opaque) {
        SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        scribble(s, seed);
        // Only the alpha is raised, which lets the backdrop be drawn as opaque without leaving
        // translucent pixels in it.
        if (opaque)
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) rowOf(s, y)[x] |= 0xFF000000u;
        return s;
    };
    SDL_Surface* backdrop = surface(kW, kH, 3, true);
    // Taller than a band, so it crosses at least one band edge wherever it is fully on the screen.
    SDL_Surface* tall = surface(29, CopyQueue::kBandRows + 21, 5, false);
    SDL_Surface* small = surface(kPictureW, kPictureH, 7, false);
    const PixelRuns backdrop_runs(*backdrop), tall_runs(*tall), small_runs(*small);
    // Raw SDL handles freed by hand at the end of the test; the struct has no destructor to do it.
    struct Drawn {
        SDL_Surface* surface;
        SDL_Renderer* renderer;
        std::unique_ptr<Canvas> canvas;
        SDL_Texture *backdrop, *tall, *small;
    };
    auto open = [&](bool direct) {
        Drawn d;
        d.surface = SDL_CreateRGBSurfaceWithFormat(0, kW, kH, 32, SDL_PIXELFORMAT_ARGB8888);
        d.renderer = SDL_CreateSoftwareRenderer(d.surface);
        d.canvas = std::make_unique<Canvas>(d.renderer);
        if (direct) d.canvas->drawDirectlyOn(d.surface);
        d.backdrop = SDL_CreateTextureFromSurface(d.renderer, backdrop);
        d.tall = SDL_CreateTextureFromSurface(d.renderer, tall);
        d.small = SDL_CreateTextureFromSurface(d.renderer, small);
        return d;
    };
    Drawn sdl = open(false), direct = open(true);
    for (int frame = 0; frame < 2; ++frame) {
        for (Drawn* d : {&sdl, &direct}) {
            const bool runs = d == &direct;
            Canvas& canvas = *d->canvas;
            auto picture = [&](SDL_Texture* texture, const PixelRuns& pixels, bool opaque) {
                return Paint{
                    texture, {255, 255, 255, 255}, false, opaque, runs ? &pixels : nullptr};
            };
            const Paint tall_paint = picture(d->tall, tall_runs, false);
            const Paint small_paint = picture(d->small, small_runs, false);
            // Braces reject an int variable where a double is wanted, hence the casts; the
            // constants kW and kH pass without them.
            const Rect tall_box{0, 0, double(tall->w), double(tall->h)};
            canvas.clear({0, 0, 0, 255});
            canvas.quad({}, {0, 0, kW, kH}, picture(d->backdrop, backdrop_runs, true));
            canvas.quad({1, 0, 0, 1, 3, 30.5}, tall_box, tall_paint);
            // Nine rows starting five above the first band edge leave four below it.
            canvas.quad({1, 0, 0, 1, 30, CopyQueue::kBandRows - 5}, kWhole, small_paint);
            canvas.quad({}, {20, 2 * CopyQueue::kBandRows - 3, 30, 9},
                        {nullptr, {10, 200, 30, 255}});
            // The clip reaches ten rows to either side of the band edge and is popped while the
            // copy may still be waiting, so a queued copy has to be cut by the clip it was made
            // under.
            canvas.pushClip({}, {10, CopyQueue::kBandRows - 10, 40, 20});
            canvas.quad({1, 0, 0, 1, 25, CopyQueue::kBandRows - 20}, tall_box, tall_paint);
            canvas.popClip();
            // Drawn by SDL: what waits is drawn first.
            canvas.quad({}, {5, 50, 50, 100}, {nullptr, {200, 20, 90, 100}});
            canvas.quad({1, 0, 0, 1, 40, 2 * CopyQueue::kBandRows - 40}, tall_box, tall_paint);
            canvas.quad(turned(35, 30, 3 * CopyQueue::kBandRows - 2), kWhole, small_paint);
            // Starts 6.5 rows above the bottom with a height of 9, so the surface's edge cuts it.
            canvas.quad({1, 0, 0, 1, 50.25, kH - 6.5}, kWhole, small_paint);
            canvas.endFrame();
            SDL_RenderFlush(d->renderer);
        }
        const std::optional<std::string> differs = firstDifference(sdl.surface, direct.surface);
        EXPECT_FALSE(differs) << "frame " << frame << ": first at " << *differs;
    }
    // The canvas goes before the renderer it draws with, and the textures before the renderer that
    // would destroy them itself.
    for (Drawn* d : {&sdl, &direct}) {
        d->canvas.reset();
        for (SDL_Texture* t : {d->backdrop, d->tall, d->small}) SDL_DestroyTexture(t);
        SDL_DestroyRenderer(d->renderer);
        SDL_FreeSurface(d->surface);
    }
    for (SDL_Surface* s : {backdrop, tall, small}) SDL_FreeSurface(s);
}

}  // namespace
}  // namespace platform::sdl
