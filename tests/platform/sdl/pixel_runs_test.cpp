/*
 * Checks the copies and fills of pixel_runs.h by drawing the same thing twice: once through
 * PixelRuns or fillOnto, and once through SDL, on a second target that was scribbled from the same
 * seed. The two targets must then agree in every byte, alpha included, so pixels that should have
 * been left alone are checked along with those drawn. SDL takes its blending from the source
 * surface and its clip from the target, while copyOnto takes both as arguments, so a test has to
 * set the two sides to match. The runs are built once, from a finished picture, and serve many
 * copies.
 */
#include "platform/sdl/pixel_runs.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

namespace platform::sdl {
namespace {

// Copies made from runs must leave the very pixels SDL's blitter leaves.
class PixelRunsTest : public ::testing::Test {
protected:
    static SDL_Surface* surface(int w, int h) {
        return SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
    }
    // Pixels of every kind: transparent, opaque and translucent runs, and lone pixels.
    static void scribble(SDL_Surface* s, std::uint32_t seed) {
        for (int y = 0; y < s->h; ++y) {
            // The pitch counts bytes and may exceed w * 4, so the row is found through a byte
            // pointer before it is read as 32-bit pixels.
            auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s->pixels) +
                                                         y * s->pitch);
            for (int x = 0; x < s->w; ++x) {
                // Unsigned arithmetic wraps, so a seed gives the same pixels on every run, and two
                // targets of one size scribbled from one seed start out alike.
                seed = seed * 1664525u + 1013904223u;
                const std::uint32_t kinds[] = {0u, 255u, (seed >> 8) & 0xFF, 255u, 0u};
                // x / 3 holds the kind for three pixels and the seed's top two bits (0 to 3) break
                // some of these stretches up. With x 4, y 2 and top bits 3 the index is (1 + 2 +
                // 3) % 5 = 1, an opaque pixel.
                std::uint32_t alpha = kinds[((x / 3) + y + (seed >> 30)) % 5];
                // Transparent pixels get a colour too, so a copy that wrongly lets it through is
                // noticed.
                row[x] = alpha << 24 | (seed & 0xFFFFFF);
            }
        }
    }
    // Compares w * 4 bytes a row and leaves out the padding up to the pitch, which may differ.
    // Both surfaces must have 32-bit pixels, and b must be at least as large as a.
    static bool same(SDL_Surface* a, SDL_Surface* b) {
        for (int y = 0; y < a->h; ++y)
            if (std::memcmp(static_cast<std::uint8_t*>(a->pixels) + y * a->pitch,
                            static_cast<std::uint8_t*>(b->pixels) + y * b->pitch, a->w * 4) != 0)
                return false;
        return true;
    }
    void SetUp() override {
        picture_ = surface(23, 17);
        scribble(picture_, 7);
        SDL_SetSurfaceBlendMode(picture_, SDL_BLENDMODE_BLEND);
    }
    void TearDown() override { SDL_FreeSurface(picture_); }

    SDL_Surface* picture_ = nullptr;
};

// `part` is a box of the picture, `x` and `y` the place on the target where its top left corner
// goes, and `clip` a box of the target. The fill test takes just the width and height from `part`.
struct Case {
    std::string what;
    PixelBox part;
    int x, y;
    PixelBox clip;
};

// The target is 40 x 30. At 30,20 a 10 x 10 corner of the picture is left; the clip 8,5,9,7 cuts
// the picture on all four sides. A part starting at -3,-2 must not shift the picture: its pixel
// 0,0 lands at 4 + 3, 4 + 2, that is 7,6, as SDL does it.
const Case kCases[] = {
    {"inside", {0, 0, 23, 17}, 5, 6, {0, 0, 40, 30}},
    {"a part of it", {4, 3, 10, 9}, 12, 2, {0, 0, 40, 30}},
    {"off the left and top", {0, 0, 23, 17}, -7, -4, {0, 0, 40, 30}},
    {"off the right and bottom", {0, 0, 23, 17}, 30, 20, {0, 0, 40, 30}},
    {"within a clip", {0, 0, 23, 17}, 3, 3, {8, 5, 9, 7}},
    {"a part beyond the picture", {-3, -2, 30, 25}, 4, 4, {0, 0, 40, 30}},
    {"clipped away", {0, 0, 23, 17}, 3, 3, {30, 25, 5, 5}},
};

TEST_F(PixelRunsTest, CopiesLeaveThePixelsOfSdlsBlitter) {
    // One set of runs serves both passes, since `opaque` is given with each copy.
    PixelRuns runs(*picture_);
    for (bool opaque : {false, true}) {
        SDL_SetSurfaceBlendMode(picture_, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        for (const Case& c : kCases) {
            SDL_Surface* ours = surface(40, 30);
            SDL_Surface* sdls = surface(40, 30);
            scribble(ours, 99);
            scribble(sdls, 99);
            runs.copyOnto(*ours, c.part, c.x, c.y, c.clip, opaque);
            SDL_Rect clip{c.clip.x, c.clip.y, c.clip.w, c.clip.h};
            SDL_SetClipRect(sdls, &clip);
            // SDL_BlitSurface ignores the size in `at` and writes the clipped rectangle back into
            // it, so it is made anew for each blit.
            SDL_Rect part{c.part.x, c.part.y, c.part.w, c.part.h}, at{c.x, c.y, 0, 0};
            SDL_BlitSurface(picture_, &part, sdls, &at);
            EXPECT_TRUE(same(ours, sdls)) << c.what << (opaque ? ", opaque" : ", blended");
            SDL_FreeSurface(ours);
            SDL_FreeSurface(sdls);
        }
    }
}

TEST_F(PixelRunsTest, LongOpaqueRowsCopyAsSdlsBlitterDoesFromAnyPlace) {
    // Long opaque stretches (copied block by block where the picture's pixels and the
    // target's lie at different places in their blocks) between transparent edges, from
    // every place in a block of the picture to every place in a block of the target, at
    // lengths about a block's.
    SDL_Surface* wide = surface(220, 4);
    for (int y = 0; y < wide->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(wide->pixels) +
                                                     y * wide->pitch);
        // Pixels 3 to 209 are opaque. A part starting at 0, 1 or 2 therefore opens with
        // transparent pixels, one starting at 3 or later with opaque ones.
        for (int x = 0; x < wide->w; ++x)
            row[x] = (x < 3 || x >= 210 ? 0u : 0xFF000000u) | ((x * 977 + y * 131) & 0xFFFFFF);
    }
    PixelRuns runs(*wide);
    for (bool opaque : {false, true}) {
        SDL_SetSurfaceBlendMode(wide, opaque ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
        for (int from = 0; from < 9; ++from)
            for (int to = 0; to < 9; ++to)
                for (int length : {64, 71, 72, 73, 80, 200}) {
                    // Two columns and rows more than needed: the longest copy ends at column 207
                    // and the four rows fill rows 1 to 4, so rows 0 and 5 must come out untouched.
                    SDL_Surface* ours = surface(230, 6);
                    SDL_Surface* sdls = surface(230, 6);
                    scribble(ours, 5);
                    scribble(sdls, 5);
                    runs.copyOnto(*ours, {from, 0, length, 4}, to, 1, {0, 0, 230, 6}, opaque);
                    SDL_Rect part{from, 0, length, 4}, at{to, 1, 0, 0};
                    SDL_BlitSurface(wide, &part, sdls, &at);
                    EXPECT_TRUE(same(ours, sdls))
                        << "from " << from << " to " << to << ", " << length << " pixels"
                        << (opaque ? ", opaque" : ", blended");
                    SDL_FreeSurface(ours);
                    SDL_FreeSurface(sdls);
                }
    }
    SDL_FreeSurface(wide);
}

TEST_F(PixelRunsTest, LongTranslucentRunsBlendAsSdlsBlitterDoes) {
    // Rows of translucent pixels only, of every alpha from 1 to 254 in turn, each row as
    // long as a picture's row and a little shorter or longer than whole groups of pixels,
    // over a target of every kind of pixel.
    SDL_Surface* wide = surface(37, 7);
    for (int y = 0; y < wide->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(wide->pixels) +
                                                     y * wide->pitch);
        for (int x = 0; x < wide->w; ++x) {
            // The remainder is 0 to 253, so alpha stays within 1 to 254 and no pixel is fully
            // transparent or opaque. At x 36, y 6 it is 1 + 474 % 254 = 221.
            const std::uint32_t alpha = 1 + (x * 7 + y * 37) % 254;
            row[x] = alpha << 24 | ((x * 53 + y * 11) & 0xFF) << 16 | ((x * 29) & 0xFF) << 8 |
                     ((y * 97 + x) & 0xFF);
        }
    }
    SDL_SetSurfaceBlendMode(wide, SDL_BLENDMODE_BLEND);
    PixelRuns runs(*wide);
    // The part starts at column 1 of 37, so a width of 37 reaches one pixel past the picture and
    // has to be cut to 36.
    for (int w : {37, 36, 35, 34, 33, 9, 5, 4, 3}) {
        SDL_Surface* ours = surface(40, 10);
        SDL_Surface* sdls = surface(40, 10);
        scribble(ours, 3);
        scribble(sdls, 3);
        runs.copyOnto(*ours, {1, 0, w, 7}, 2, 1, {0, 0, 40, 10}, false);
        SDL_Rect part{1, 0, w, 7}, at{2, 1, 0, 0};
        SDL_BlitSurface(wide, &part, sdls, &at);
        EXPECT_TRUE(same(ours, sdls)) << "a part " << w << " pixels wide";
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
    }
    SDL_FreeSurface(wide);
}

TEST_F(PixelRunsTest, StretchesOfEveryLengthCopyAsSdlsBlitterDoes) {
    // Opaque, transparent and translucent stretches of lengths about those at which runs
    // are copied, blended or mixed with their neighbours, in a different order in each row.
    const int lengths[] = {1, 2, 3, 7, 8, 9, 15, 16, 17, 31};
    const std::uint32_t alphas[] = {255, 0, 90};
    SDL_Surface* stretches = surface(120, 9);
    for (int y = 0; y < stretches->h; ++y) {
        auto* row = reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(stretches->pixels) +
                                                     y * stretches->pitch);
        // `i` numbers the stretches and starts at the row's number, while x moves on in the inner
        // loop.
        for (int x = 0, i = y; x < stretches->w; ++i) {
            // 7 and 10 share no factor, so ten stretches in a row use all ten lengths: row 0
            // begins with 1, 16, 8 and 2.
            const int n = lengths[(i * 7) % 10];
            const std::uint32_t alpha = alphas[(i + y) % 3];
            for (int k = 0; k < n && x < stretches->w; ++k, ++x)
                row[x] = alpha << 24 | ((x * 41 + y * 13) & 0xFFFFFF);
        }
    }
    SDL_SetSurfaceBlendMode(stretches, SDL_BLENDMODE_BLEND);
    PixelRuns runs(*stretches);
    // In row 0 the second stretch covers pixels 1 to 16, so starting at 5 enters it midway and
    // starting at 16 meets its last pixel.
    for (int from : {0, 5, 16}) {
        SDL_Surface* ours = surface(125, 12);
        SDL_Surface* sdls = surface(125, 12);
        scribble(ours, 11);
        scribble(sdls, 11);
        runs.copyOnto(*ours, {from, 0, 120 - from, 9}, 1, 2, {0, 0, 125, 12}, false);
        SDL_Rect part{from, 0, 120 - from, 9}, at{1, 2, 0, 0};
        SDL_BlitSurface(stretches, &part, sdls, &at);
        EXPECT_TRUE(same(ours, sdls)) << "from pixel " << from;
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
    }
    SDL_FreeSurface(stretches);
}

TEST_F(PixelRunsTest, FillsLeaveThePixelsOfSdlsFill) {
    for (const Case& c : kCases) {
        SDL_Surface* ours = surface(40, 30);
        SDL_Surface* sdls = surface(40, 30);
        scribble(ours, 5);
        scribble(sdls, 5);
        const PixelBox box{c.x, c.y, c.part.w, c.part.h};
        // The colour is a raw ARGB pixel that replaces what is there, as SDL_FillRect does, with
        // no blending.
        fillOnto(*ours, box, c.clip, 0xFF336699u);
        SDL_Rect clip{c.clip.x, c.clip.y, c.clip.w, c.clip.h}, rect{box.x, box.y, box.w, box.h};
        SDL_SetClipRect(sdls, &clip);
        SDL_FillRect(sdls, &rect, 0xFF336699u);
        EXPECT_TRUE(same(ours, sdls)) << c.what;
        SDL_FreeSurface(ours);
        SDL_FreeSurface(sdls);
    }
}

}  // namespace
}  // namespace platform::sdl
