#pragma once
// Drawing primitives on an SDL renderer, in pixels: textured or flat quads under any 2D
// affine transform, triangle lists, ellipses and a stack of clip rectangles.
//
// Quads whose transform keeps the axes (no rotation, no skew, no mirroring) are copied
// straight (the fast path of the software renderer); all others are two triangles. On a
// surface drawn directly, straight copies wait in a queue (copy_queue.h) until an SDL
// drawing or the frame's end needs them drawn. On the
// software renderer a turned picture is drawn once into a copy of its screen box, which
// is then copied straight for as long as frames keep drawing it so (kKeepFrames after
// the last; a turning picture makes a copy a frame).
// Colours multiply the texture (tint and alpha); `additive` adds the picture to what lies
// behind. Clip rectangles are axis-aligned: a rotated clipping object clips to its box's
// bounding rectangle on screen.

#include <array>
#include <compare>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/geometry.h"
#include "platform/images.h"
#include "platform/sdl/copy_queue.h"

struct SDL_Rect;
struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace platform::sdl {

class PixelRuns;

struct Paint {
    SDL_Texture* texture = nullptr;  // null: a flat colour
    Color color{255, 255, 255, 255};
    bool additive = false;
    bool opaque = false;  // the texture has no transparent pixels: copied without blending
    // Software renderer: the texture's pixels, for straight copies made without SDL's
    // blitter (null: through SDL).
    const PixelRuns* runs = nullptr;
};

// A texture's part in 0..1 coordinates.
struct UvRect {
    double u0 = 0, v0 = 0, u1 = 1, v1 = 1;
};

struct CanvasVertex {
    Point position;  // pixels
    double u = 0, v = 0;
    Color color{255, 255, 255, 255};
};

class Canvas {
public:
    static constexpr std::uint64_t kKeepFrames = 2;
    static constexpr int kLargestCopy = 4096;

    explicit Canvas(SDL_Renderer* renderer);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // For drawing on the renderer directly: what the frame put off is drawn first.
    SDL_Renderer* renderer() {
        settle();
        return renderer_;
    }
    // The surface a software renderer draws on, when known (an off-screen one): straight
    // copies of pictures with their pixels are then made onto it without SDL's blitter.
    void drawDirectlyOn(SDL_Surface* target) { target_ = target; }

    // Clears the frame. The clear waits for the first drawing, which may make it needless:
    // an opaque picture that covers the whole screen (a scene's painting).
    void clear(Color color);
    // The box `local` of a space that `to_pixels` maps onto the screen.
    void quad(const Affine& to_pixels, Rect local, const Paint& paint, UvRect uv = {});
    // Every three vertices make a triangle.
    void triangles(const std::vector<CanvasVertex>& vertices, SDL_Texture* texture, bool additive);
    // The ellipse inscribed in `local`, flat.
    void ellipse(const Affine& to_pixels, Rect local, Color color);

    // --- Clipping ---
    // Clips to the screen box of `local` within the clip in force; pop() restores it.
    void pushClip(const Affine& to_pixels, Rect local);
    void popClip();
    // Whether nothing can show (the clip in force is empty).
    bool clippedAway() const;
    // Ends a frame: copies of turned pictures no longer drawn go.
    void endFrame();

private:
    struct TurnedCopy {
        SDL_Texture* texture = nullptr;
        double x = 0, y = 0;  // the copy's place from the transformed origin, in pixels
        int w = 0, h = 0;
        std::uint64_t used = 0;
        // When drawing directly on the target: the copy's pixels, read back once, and their
        // runs, so that the copy is blended without SDL's blitter.
        SDL_Surface* pixels = nullptr;
        std::unique_ptr<PixelRuns> runs;
    };
    void readBack(TurnedCopy& copy);
    static void drop(TurnedCopy& copy);
    struct TurnedKey {
        SDL_Texture* texture;
        std::uint32_t color;
        std::array<long long, 12> shape;  // transform, box and texture part, quantised
        auto operator<=>(const TurnedKey&) const = default;
    };
    void straight(Rect dst, const Paint& paint, UvRect uv);
    void geometry(const Affine& to_pixels, Rect local, const Paint& paint, UvRect uv);
    void geometryNoBlend(const Affine& to_pixels, Rect local, const Paint& paint, UvRect uv);
    const TurnedCopy* turnedCopy(const Affine& to_pixels, Rect local, const Paint& paint,
                                 UvRect uv);

    struct PixelRect {
        int x0, y0, x1, y1;
    };
    void applyClip();
    void settleClear();  // makes the waiting clear, if any
    void settle();       // makes the waiting clear and draws the queued copies
    // Whether a straight copy to `dst` leaves no pixel of the screen as it was.
    bool coversScreen(const SDL_Rect& src, const SDL_FRect& dst, int tw, int th) const;
    // Whether a paint's texture may be copied from its pixels onto the target.
    bool direct(const Paint& paint) const;
    // Copies the texture's part `src` to `dst` from its pixels; false when SDL must.
    bool copyDirectly(const SDL_Rect& src, const SDL_FRect& dst, const Paint& paint, bool opaque);
    // Fills `dst` with an opaque colour on the target surface; false when SDL must.
    bool fillDirectly(const SDL_FRect& dst, Color color);
    // Where SDL's software renderer may draw on the target surface now (the viewport, the
    // clip in force within it, the surface), or nothing when it is not known.
    std::optional<SDL_Rect> drawableArea() const;

    SDL_Renderer* renderer_;
    SDL_Surface* target_ = nullptr;
    std::optional<Color> clear_;  // the clear that waits for the first drawing
    CopyQueue queue_;
    bool software_ = false;
    std::vector<PixelRect> clips_;
    std::map<TurnedKey, TurnedCopy> turned_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform::sdl
