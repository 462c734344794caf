#pragma once
// Straight copies and opaque fills onto the target surface, held until something needs the
// surface drawn (an SDL drawing, the frame's end), then drawn in their order band by band:
// every drawing's rows within kBandRows rows of the surface, then the next band's. A band
// stays in the cache while the pictures over it are blended into it; drawn one picture at
// a time over the whole surface, each would find the rows under it gone from the cache.
// Each pixel meets the same drawings in the same order, so it ends as it would have.

#include <cstdint>
#include <vector>

#include "platform/sdl/pixel_runs.h"

struct SDL_Surface;

namespace platform::sdl {

class CopyQueue {
public:
    static constexpr int kBandRows = 64;

    // PixelRuns::copyOnto, later; the runs must last until drawOnto().
    void copy(const PixelRuns& runs, PixelBox part, int x, int y, PixelBox clip, bool opaque);
    // Coverage::blendOnto, later (the colours are kept); the coverage must last until
    // drawOnto().
    void cover(const Coverage& coverage, PixelBox clip, const std::uint32_t* argb,
               std::size_t count);
    // PixelRuns::stretchOnto, later.
    void stretch(const PixelRuns& runs, PixelBox part, PixelBox to, PixelBox clip, Stretch way);
    // fillOnto, later; blendFillOnto when `blended` (the pixel its colour).
    void fill(PixelBox box, PixelBox clip, std::uint32_t pixel, bool blended = false);
    bool empty() const { return entries_.empty(); }
    // Draws what waits onto `target` (ARGB8888) and empties the queue.
    void drawOnto(SDL_Surface& target);

private:
    struct Entry {
        const PixelRuns* runs = nullptr;  // null: a fill
        PixelBox part;                    // the picture's part; a fill's box
        int x = 0, y = 0;
        PixelBox clip;
        bool opaque = false;      // a fill's: not blended
        std::uint32_t pixel = 0;  // a fill's; a coverage's first colour in colours_
        int top = 0, bottom = 0;  // the target rows it draws on, bottom past the last
        PixelBox to;              // a stretch's box (w 0: not a stretch)
        Stretch way = Stretch::Copy;
        const Coverage* coverage = nullptr;
    };
    std::vector<Entry> entries_;
    StretchColumns columns_;
    std::vector<std::uint32_t> colours_;  // of the coverages, from their entries' `pixel` on
};

}  // namespace platform::sdl
