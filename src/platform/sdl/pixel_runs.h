#pragma once
// A picture's pixels cut into runs for copies made without SDL's blitter on the software
// renderer: in each row, transparent pixels are passed over, long stretches of opaque
// ones copied, stretches of translucent ones blended and the others mixed: blended pixel
// by pixel, where a transparent pixel keeps the target's and an opaque one replaces it.
// The runs are found once per picture, so that a copy decides per run and not per pixel
// (a per-pixel choice mispredicts at every edge of a picture's shape); the edges of text,
// each a few pixels of every kind, make one mixed run each, blended four pixels at a time.
//
// The blend is the one SDL's software blitter uses for ARGB8888 onto ARGB8888 with
// per-pixel alpha a: each colour channel (s * a >> 8) + (d * (255 - a) >> 8), the alpha
// (a * 255 >> 8) + (d * (255 - a) >> 8); a = 255 copies, a = 0 keeps the target. So a
// copy here leaves the very pixels SDL's would.

#include <cstdint>
#include <vector>

struct SDL_Surface;

namespace platform::sdl {

// A rectangle in whole pixels.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
};

// How a stretched copy puts the picture's pixels over the target's (see stretchOnto).
enum class Stretch : std::uint8_t {
    Copy,     // every pixel as it is
    Over,     // blended as a plain copy blends
    Divided,  // blended by the sums of SDL's stretching blitter
};

// A stretch of a row of target pixels whose picture pixels follow one another.
struct StretchSpan {
    int from = 0;  // the picture's column of its first pixel
    int n = 0;     // pixels
    int at = 0;    // the target's column of its first pixel
};

// The spans of a stretched copy's rows, kept by the caller from one band of rows to the
// next: they depend on the columns alone, and a painting's are worked out pixel by pixel.
struct StretchColumns {
    std::vector<StretchSpan> spans;
    int part_x = 0, part_w = 0, to_x = 0, to_w = 0, x0 = 0, x1 = 0;  // whose spans they are
};

// Fills `box` of `target` (ARGB8888) with one pixel value, within `clip`, as SDL_FillRect
// does, with plain stores: SDL's streaming stores, made for surfaces out of the cache, cost
// the most of a frame on a screen that stays in it.
void fillOnto(SDL_Surface& target, PixelBox box, PixelBox clip, std::uint32_t pixel);
// Blends the colour `argb` (alpha below 255) over `box` of `target` within `clip`, as
// SDL_BlendFillRect blends: each colour channel c * a / 255 plus d * (255 - a) / 255, the
// alpha a plus d * (255 - a) / 255.
void blendFillOnto(SDL_Surface& target, PixelBox box, PixelBox clip, std::uint32_t argb);

// The pixels a list of flat triangles covers, found once (flat_triangles.h): piece by piece
// in the list's order, each a triangle, which SDL's software renderer blends as a plain
// copy blends, or a pair of triangles it fills as a rectangle, blended as
// SDL_BlendFillRect blends.
struct Coverage {
    struct Run {
        int y = 0, x = 0, n = 0;
        bool filled = false;     // by a rectangle
        std::uint32_t from = 0;  // the piece's first vertex
    };
    std::vector<Run> runs;    // piece by piece, row by row
    int top = 0, bottom = 0;  // the rows covered, bottom past the last
    // Blends the pieces over the covered pixels of `target` within `clip`, each in the
    // colour of its first vertex (`argb`, by vertex).
    void blendOnto(SDL_Surface& target, PixelBox clip, const std::uint32_t* argb) const;
};

class PixelRuns {
public:
    // The runs of an ARGB8888 surface, which must outlive this.
    explicit PixelRuns(const SDL_Surface& argb);

    // Copies the part `part` of the picture to `target` (ARGB8888) with its top left at
    // (x, y), within `clip` (in the target's pixels), as SDL_BlitSurface clips: the part to
    // the picture, then the copy to the clip. `opaque`: every pixel copied as it is.
    void copyOnto(SDL_Surface& target, PixelBox part, int x, int y, PixelBox clip,
                  bool opaque) const;
    // The target's pixels such a copy draws on (w or h 0: none).
    PixelBox copiedBox(PixelBox part, int x, int y, PixelBox clip) const;

    // Copies the part `part` (within the picture) stretched over the box `to` of `target`,
    // within `clip`, by nearest pixels as SDL's software renderer stretches: target pixel i
    // of the box's row takes the part's column (inc / 2 + i * inc) >> 16 with
    // inc = (part.w << 16) / to.w in 32-bit sums, rows likewise. Its pixels depend on the box
    // alone, not on the clip. `Divided` blends as SDL's stretching blitter does: each colour
    // channel s * a / 255 (for a < 255), plus d * (255 - a) / 255; the alpha a plus
    // d * (255 - a) / 255. `columns` is room for the work, kept by the caller.
    void stretchOnto(SDL_Surface& target, PixelBox part, PixelBox to, PixelBox clip, Stretch way,
                     StretchColumns& columns) const;

    // Opaque stretches of this many pixels or more are copied; shorter ones are mixed with
    // what lies around them.
    static constexpr int kShortestCopy = 16;
    // Transparent stretches shorter than this between two mixed runs join them.
    static constexpr int kShortestGap = 8;

private:
    enum class Way : std::uint8_t {
        Copy,   // all opaque
        Blend,  // all translucent
        Mix,    // of any kind
    };
    struct Run {
        std::int32_t x = 0;  // first pixel in the row
        std::int32_t n = 0;  // pixels
        Way way = Way::Copy;
    };
    // Cuts a copy to the picture and the clip; false when nothing is left.
    bool cut(PixelBox& part, int& x, int& y, PixelBox clip) const;
    // The picture's row y from column `from` to `to` over `dst` (the target's pixel of
    // column `from`), through the row's runs; `opaque`: copied as it is.
    void overRow(int y, int from, int to, std::uint32_t* dst, bool opaque) const;

    const SDL_Surface& surface_;
    std::vector<Run> runs_;
    std::vector<std::uint32_t> row_start_;  // row y's runs from row_start_[y] to [y + 1]
};

}  // namespace platform::sdl
