#pragma once
// Drawing primitives on an SDL renderer, in pixels: textured or flat quads under any 2D
// affine transform, triangle lists, ellipses and a stack of clip rectangles.
//
// A frame's drawings are noted as they come and drawn at its end (endFrame). On a surface
// drawn directly (drawDirectlyOn), a frame that begins with a clear keeps the last frame's
// pixels where nothing changed: the drawings that moved, changed, appeared or went (and
// those whose order changed) mark their boxes, and only these rectangles are drawn again,
// every drawing over them cut to them. A drawing SDL would draw otherwise when cut (a copy
// stretched within the screen, a triangle) widens the rectangle to its whole box. A frame
// like the last draws nothing. The pixels are those of the frame drawn whole.
//
// Quads whose transform keeps the axes (no rotation, no skew, no mirroring) are copied
// straight (the fast path of the software renderer); all others are two triangles. On a
// surface drawn directly, straight copies and fills are made without SDL's blitter
// (copy_queue.h), cut to pixels as SDL cuts them: a place and a size each towards zero, a
// fill at least one pixel each way, a copy whose size is not its part's stretched as SDL
// stretches (pixel_runs.h) when it is near its own size. On the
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
#include "platform/sdl/flat_triangles.h"

struct SDL_Rect;
struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;
struct SDL_Vertex;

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
    // Which picture a texture whose pixels change holds (a video's): another is drawn again.
    std::uint64_t version = 0;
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

// What the last frame drew: the whole screen, or rectangles of it (none when nothing
// changed).
struct Redrawn {
    bool whole = true;
    int rects = 0;
    long long pixels = 0;
};

class Canvas {
public:
    static constexpr std::uint64_t kKeepFrames = 2;
    static constexpr int kLargestCopy = 4096;
    // More changed rectangles than this are drawn as the one around them all.
    static constexpr std::size_t kMostRects = 24;

    explicit Canvas(SDL_Renderer* renderer);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    // For making textures on the renderer; drawings go through the canvas.
    SDL_Renderer* renderer() { return renderer_; }
    // The surface a software renderer draws on, when known (an off-screen one, a window's):
    // straight copies of pictures with their pixels are then made onto it without SDL's
    // blitter, and frames keep what did not change.
    void drawDirectlyOn(SDL_Surface* target) { target_ = target; }
    bool software() const { return software_; }
    // Off: every frame is drawn whole.
    void keepUnchanged(bool on) { keep_ = on; }
    // The next frame is drawn whole: the target's pixels are no longer the last frame's.
    void redrawAll() { last_kept_ = false; }
    const Redrawn& lastRedrawn() const { return redrawn_; }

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
    // Ends a frame: draws it (what changed of it), then copies of turned pictures no
    // longer drawn go.
    void endFrame();

private:
    struct PixelRect {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool empty() const { return x1 <= x0 || y1 <= y0; }
        bool overlaps(const PixelRect& o) const {
            return x0 < o.x1 && o.x0 < x1 && y0 < o.y1 && o.y0 < y1;
        }
    };
    enum class Op : std::uint8_t { Clear, Quad, Triangles, PushClip, PopClip };
    // A drawing noted for the frame's end.
    struct Command {
        Op op = Op::Quad;
        bool clipped = false;    // a clip in force (`clip`)
        bool sensitive = false;  // SDL draws it otherwise when a clip cuts it
        Affine m;
        Rect local;
        Paint paint;  // Clear: its colour; Triangles: the texture and blending
        UvRect uv;
        std::uint32_t first = 0, count = 0;  // Triangles: the frame's vertices
        PixelRect clip;                      // PushClip: the clip it makes
        PixelRect box;                       // the pixels it may change
        std::uint64_t hash = 0;              // of all the above (hashAll)
    };
    struct Frame {
        std::vector<Command> commands;
        std::vector<CanvasVertex> vertices;
        SDL_Surface* target = nullptr;
        int w = 0, h = 0;  // the renderer's output
        bool cleared = false;
        bool hashed = false;  // its commands' hashes are made
    };
    void note(Command& command, double x0, double y0, double x1, double y1);
    // Hashes the frame's commands, once: only a frame compared with another needs them, and
    // one drawn whole after another drawn whole is compared with none.
    static void hashAll(Frame& frame);
    static bool same(const Command& a, const Frame& fa, const Command& b, const Frame& fb);
    // The rectangles of `now` that differ from `last` (dirty_).
    void findChanges(const Frame& last, const Frame& now);
    void markDirty(PixelRect box);
    void mergeDirty();
    // Draws the frame's drawings, cut to `cut` when given.
    void replay(const Frame& frame, const PixelRect* cut);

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
    void drawQuad(const Affine& to_pixels, Rect local, const Paint& paint, UvRect uv);
    void drawTriangles(const CanvasVertex* vertices, std::size_t count, SDL_Texture* texture,
                       bool additive);
    void straight(Rect dst, const Paint& paint, UvRect uv);
    void geometry(const Affine& to_pixels, Rect local, const Paint& paint, UvRect uv);
    void geometryNoBlend(const Affine& to_pixels, Rect local, const Paint& paint, UvRect uv);
    const TurnedCopy* turnedCopy(const Affine& to_pixels, Rect local, const Paint& paint,
                                 UvRect uv);
    // Whether a quad with these bounds on screen is drawn alike whatever clip cuts it.
    bool cutAlike(bool keeps_axes, Rect bounds, const Paint& paint, UvRect uv);

    void applyClip();
    void settleClear();  // makes the waiting clear, if any
    void settle();       // makes the waiting clear and draws the queued copies
    // Whether an opaque straight copy or fill to `dst` leaves no pixel of the screen as it
    // was.
    bool coversScreen(const SDL_FRect& dst) const;
    // Whether a paint's texture may be copied from its pixels onto the target.
    bool direct(const Paint& paint) const;
    bool directTarget() const;
    // Copies the texture's part `src` to `dst` from its pixels (the texture tw x th); false
    // when SDL must.
    bool copyDirectly(const SDL_Rect& src, const SDL_FRect& dst, const Paint& paint, bool opaque,
                      int tw, int th);
    // Blends the flat triangles of sdl_vertices_ onto the target surface without SDL's
    // triangle code (flat_triangles.h); false when SDL must draw them.
    bool coverDirectly();
    // Fills `dst` with a colour (blended over what lies there when translucent) on the
    // target surface; false when SDL must.
    bool fillDirectly(const SDL_FRect& dst, Color color);
    // Where SDL's software renderer may draw on the target surface now (the viewport, the
    // clip in force within it, the surface), or nothing when it is not known.
    std::optional<SDL_Rect> drawableArea(SDL_Rect viewport) const;
    // What the direct drawings need of SDL's state, read once while it holds: a drawing
    // asks for it, and SDL's getters cost more than the copies of small pictures.
    struct DrawState {
        bool to_screen = false;  // no texture is the render target
        PixelBox viewport;
        std::optional<PixelBox> area;  // drawableArea()
    };
    const DrawState& drawState() const;

    SDL_Renderer* renderer_;
    SDL_Surface* target_ = nullptr;
    bool software_ = false;
    bool keep_ = true;
    // Noting the frame.
    Frame frames_[2];
    int now_ = 0;
    std::vector<PixelRect> noted_clips_;
    bool last_kept_ = false;  // the target holds the last frame's pixels
    Redrawn redrawn_;
    std::vector<std::uint32_t> buckets_, chain_;
    std::vector<char> matched_;
    std::vector<PixelRect> dirty_;
    // Drawing it.
    std::optional<PixelRect> cut_;  // the rectangle drawn again
    std::optional<Color> clear_;    // the clear that waits for the first drawing
    // Forgotten whenever the canvas sets the clip or the target, and at each replay.
    mutable std::optional<DrawState> state_;
    CopyQueue queue_;
    std::vector<PixelRect> clips_;
    std::vector<SDL_Vertex> sdl_vertices_;
    std::vector<std::uint32_t> colours_;  // theirs, as ARGB pixels
    FlatTriangles flat_;
    std::map<TurnedKey, TurnedCopy> turned_;
    std::uint64_t frame_ = 0;
};

}  // namespace platform::sdl
