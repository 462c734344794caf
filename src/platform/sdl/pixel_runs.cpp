#include "platform/sdl/pixel_runs.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cstring>

#if defined(__x86_64__)
#include <immintrin.h>
#endif

namespace platform::sdl {

namespace {

const std::uint32_t* rowOf(const SDL_Surface& s, int y) {
    return reinterpret_cast<const std::uint32_t*>(static_cast<const std::uint8_t*>(s.pixels) +
                                                  static_cast<std::ptrdiff_t>(y) * s.pitch);
}

std::uint32_t* rowOf(SDL_Surface& s, int y) {
    return reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(s.pixels) +
                                            static_cast<std::ptrdiff_t>(y) * s.pitch);
}

// One translucent pixel over the target's, as SDL's blitter blends (see the header). Red and
// blue are worked out side by side in 16-bit lanes: no product reaches a lane's top.
std::uint32_t blended(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24, keep = 255 - a;
    const std::uint32_t rb =
        ((((s & 0xFF00FF) * a) >> 8) & 0xFF00FF) + ((((d & 0xFF00FF) * keep) >> 8) & 0xFF00FF);
    const std::uint32_t g = ((((s >> 8) & 0xFF) * a) >> 8) + ((((d >> 8) & 0xFF) * keep) >> 8);
    const std::uint32_t alpha = ((a * 255) >> 8) + (((d >> 24) * keep) >> 8);
    return alpha << 24 | rb | g << 8;
}

// Four pixels at a time, their channels in 16-bit lanes (the compiler's generic vectors:
// SSE2 on x86-64), by the same sums as blended().
using Bytes16 = std::uint8_t __attribute__((vector_size(16)));
using Lanes8 = std::uint16_t __attribute__((vector_size(16)));

Lanes8 widenLow(Bytes16 v) {
    const Bytes16 zero{};
    return reinterpret_cast<Lanes8>(
        __builtin_shufflevector(v, zero, 0, 16, 1, 17, 2, 18, 3, 19, 4, 20, 5, 21, 6, 22, 7, 23));
}

Lanes8 widenHigh(Bytes16 v) {
    const Bytes16 zero{};
    return reinterpret_cast<Lanes8>(__builtin_shufflevector(v, zero, 8, 24, 9, 25, 10, 26, 11, 27,
                                                            12, 28, 13, 29, 14, 30, 15, 31));
}

Bytes16 narrow(Lanes8 low, Lanes8 high) {
    return __builtin_shufflevector(reinterpret_cast<Bytes16>(low), reinterpret_cast<Bytes16>(high),
                                   0, 2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24, 26, 28, 30);
}

// Any pixel over the target's: a transparent one keeps it, an opaque one replaces it.
std::uint32_t mixed(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24;
    return a == 0 ? d : a == 255 ? s : blended(s, d);
}

// Two translucent pixels (B, G, R, A lanes each) as blended() takes them: the alpha lane
// takes 255 * a, the others s * a.
Lanes8 blendedLanes(Lanes8 s, Lanes8 d, Lanes8 a) {
    const Lanes8 full_alpha{0, 0, 0, 255, 0, 0, 0, 255};
    return (((s | full_alpha) * a) >> 8) + ((d * (255 - a)) >> 8);
}

Lanes8 alphaLanes(Lanes8 s) {
    return __builtin_shufflevector(s, s, 3, 3, 3, 3, 7, 7, 7, 7);
}

// Two pixels of any kind, as mixed() takes them.
Lanes8 mixedLanes(Lanes8 s, Lanes8 d) {
    const Lanes8 a = alphaLanes(s);
    const Lanes8 keep = reinterpret_cast<Lanes8>(a == 0), take = reinterpret_cast<Lanes8>(a == 255);
    return (blendedLanes(s, d, a) & ~(keep | take)) | (d & keep) | (s & take);
}

#if defined(__x86_64__)
// With AVX2, eight pixels at a time, by the same sums: their bytes widened to 16-bit lanes
// within each 128-bit half and packed back in the same order, which takes no shuffle across
// the halves. Chosen at run time, so the program runs without it too.
#define HOPA_AVX2 __attribute__((target("avx2")))
// Four of the eight pixels (B, G, R, A lanes each) as blended() takes them, or mixed() when
// `kMix`.
template <bool kMix>
HOPA_AVX2 inline __m256i halfOfEight(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256(), full = _mm256_set1_epi16(255);
    const __m256i full_alpha = _mm256_set1_epi64x(0x00FF000000000000);
    const __m256i a = _mm256_shufflehi_epi16(_mm256_shufflelo_epi16(s, 0xFF), 0xFF);
    __m256i out = _mm256_add_epi16(
        _mm256_srli_epi16(_mm256_mullo_epi16(_mm256_or_si256(s, full_alpha), a), 8),
        _mm256_srli_epi16(_mm256_mullo_epi16(d, _mm256_sub_epi16(full, a)), 8));
    if constexpr (kMix) {
        const __m256i keep = _mm256_cmpeq_epi16(a, zero), take = _mm256_cmpeq_epi16(a, full);
        out =
            _mm256_or_si256(_mm256_andnot_si256(_mm256_or_si256(keep, take), out),
                            _mm256_or_si256(_mm256_and_si256(d, keep), _mm256_and_si256(s, take)));
    }
    return out;
}

template <bool kMix>
HOPA_AVX2 inline __m256i eightOver(__m256i s, __m256i d) {
    const __m256i zero = _mm256_setzero_si256();
    return _mm256_packus_epi16(
        halfOfEight<kMix>(_mm256_unpacklo_epi8(s, zero), _mm256_unpacklo_epi8(d, zero)),
        halfOfEight<kMix>(_mm256_unpackhi_epi8(s, zero), _mm256_unpackhi_epi8(d, zero)));
}

// A whole run of eight pixels or more, eight at a time, the last eight overlapping the ones
// before (taken from the target as it was: a pixel depends on its own two alone).
template <bool kMix>
HOPA_AVX2 void eightsRun(const std::uint32_t* src, std::uint32_t* dst, int n) {
    using V = __m256i;
    const V last_s = _mm256_loadu_si256(reinterpret_cast<const V*>(src + n - 8));
    const V last_d = _mm256_loadu_si256(reinterpret_cast<const V*>(dst + n - 8));
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        const V s = _mm256_loadu_si256(reinterpret_cast<const V*>(src + i));
        const V d = _mm256_loadu_si256(reinterpret_cast<const V*>(dst + i));
        _mm256_storeu_si256(reinterpret_cast<V*>(dst + i), eightOver<kMix>(s, d));
    }
    if (i < n)
        _mm256_storeu_si256(reinterpret_cast<V*>(dst + n - 8), eightOver<kMix>(last_s, last_d));
}

const bool kWide = __builtin_cpu_supports("avx2");

// Eight pixels at a time from a picture whose row lies `K` pixels past the target's in
// their 32-byte blocks: each block of the target is put together from two aligned blocks
// of the picture. A plain copy between rows so placed (the second half of a painting
// stretched by a pixel) loads across cache lines half the time, which costs a third more.
// `src` and `dst` are 32-byte aligned; the target's block j takes the picture's pixels
// 8 * j + K to 8 * j + K + 7, so the picture's blocks 0 to n are read.
template <int K>
HOPA_AVX2 void copyShifted(std::uint32_t* dst, const std::uint32_t* src, int n) {
    const __m256i order = _mm256_setr_epi32(K & 7, (1 + K) & 7, (2 + K) & 7, (3 + K) & 7,
                                            (4 + K) & 7, (5 + K) & 7, (6 + K) & 7, (7 + K) & 7);
    constexpr int kFromNext = (0xFF << (8 - K)) & 0xFF;  // lanes that come from the next block
    __m256i block = _mm256_load_si256(reinterpret_cast<const __m256i*>(src));
    for (int j = 0; j < n; ++j) {
        const __m256i next = _mm256_load_si256(reinterpret_cast<const __m256i*>(src + 8 * (j + 1)));
        const __m256i out = _mm256_blend_epi32(_mm256_permutevar8x32_epi32(block, order),
                                               _mm256_permutevar8x32_epi32(next, order), kFromNext);
        _mm256_store_si256(reinterpret_cast<__m256i*>(dst + 8 * j), out);
        block = next;
    }
}

using ShiftedCopy = void (*)(std::uint32_t*, const std::uint32_t*, int);
constexpr ShiftedCopy kShiftedCopies[8] = {nullptr,        copyShifted<1>, copyShifted<2>,
                                           copyShifted<3>, copyShifted<4>, copyShifted<5>,
                                           copyShifted<6>, copyShifted<7>};
#endif

// Pixels copied as they are. Long rows whose places differ within their 32-byte blocks
// are copied block by block from aligned loads (copyShifted); the others by the library.
void copyPixels(std::uint32_t* dst, const std::uint32_t* src, int n) {
#if defined(__x86_64__)
    constexpr int kLong = 64;
    const auto block = [](const void* p) { return reinterpret_cast<std::uintptr_t>(p) & 31; };
    if (kWide && n >= kLong && block(dst) % 4 == 0 && block(src) % 4 == 0 &&
        block(dst) != block(src)) {
        // From the target's first whole block on, where the picture's block under it begins
        // within the row.
        int i = static_cast<int>((32 - block(dst)) % 32 / 4);
        const int k = static_cast<int>(block(src + i) / 4);  // not 0: the places differ
        if (i < k) i += 8;
        // Block j out reads the picture's blocks j and j + 1, which end within the row.
        const int blocks = (n - 8 - i + k) / 8;
        if (blocks > 0) {
            std::memcpy(dst, src, static_cast<std::size_t>(i) * 4);
            kShiftedCopies[k](dst + i, src + i - k, blocks);
            const int done = i + 8 * blocks;
            std::memcpy(dst + done, src + done, static_cast<std::size_t>(n - done) * 4);
            return;
        }
    }
#endif
    std::memcpy(dst, src, static_cast<std::size_t>(n) * 4);
}

// The pixels of a run over the target's, four at a time by `lanes`, the last by `one`.
template <bool kMix, class Lanes, class One>
void overRun(const std::uint32_t* src, std::uint32_t* dst, int n, Lanes lanes, One one) {
    if (n < 4) {
        for (int i = 0; i < n; ++i) dst[i] = one(src[i], dst[i]);
        return;
    }
#if defined(__x86_64__)
    if (kWide && n >= 8) {
        eightsRun<kMix>(src, dst, n);
        return;
    }
#endif
    // The last four pixels, taken before any is drawn: drawn last from the target as it
    // was, they may overlap the fours before them (a pixel depends on its own two alone).
    Bytes16 last_s, last_d;
    std::memcpy(&last_s, src + n - 4, sizeof last_s);
    std::memcpy(&last_d, dst + n - 4, sizeof last_d);
    int i = 0;
    auto four = [&lanes](Bytes16 s, Bytes16 d) {
        return narrow(lanes(widenLow(s), widenLow(d)), lanes(widenHigh(s), widenHigh(d)));
    };
    for (; i + 4 <= n; i += 4) {
        Bytes16 s, d;
        std::memcpy(&s, src + i, sizeof s);
        std::memcpy(&d, dst + i, sizeof d);
        const Bytes16 out = four(s, d);
        std::memcpy(dst + i, &out, sizeof out);
    }
    if (i < n) {
        const Bytes16 out = four(last_s, last_d);
        std::memcpy(dst + n - 4, &out, sizeof out);
    }
}

void blendRun(const std::uint32_t* src, std::uint32_t* dst, int n) {
    overRun<false>(
        src, dst, n, [](Lanes8 s, Lanes8 d) { return blendedLanes(s, d, alphaLanes(s)); }, blended);
}

void mixRun(const std::uint32_t* src, std::uint32_t* dst, int n) {
    overRun<true>(src, dst, n, mixedLanes, mixed);
}

// One pixel over the target's by the sums of SDL's stretching blitter (see the header).
std::uint32_t divided(std::uint32_t s, std::uint32_t d) {
    const std::uint32_t a = s >> 24, keep = 255 - a;
    auto channel = [&](int shift) {
        std::uint32_t c = (s >> shift) & 0xFF;
        if (a < 255) c = c * a / 255;
        return (c + keep * ((d >> shift) & 0xFF) / 255) << shift;
    };
    return (a + keep * (d >> 24) / 255) << 24 | channel(16) | channel(8) | channel(0);
}

// One colour over a run of the target's pixels, four at a time in 16-bit lanes: by the sums
// of divided() (`kDivided`) or of blended(). What the colour gives each channel is the same
// for every pixel; what is left of the target's is d * (255 - a), divided by 255 exactly as
// (x + 1 + (x >> 8)) >> 8 (for x up to 255 * 255), or shifted by 8.
template <bool kDivided>
void colourRun(std::uint32_t* dst, int n, std::uint32_t argb) {
    const std::uint32_t a = argb >> 24, keep = 255 - a;
    const std::uint32_t given = kDivided ? divided(argb, 0) : blended(argb, 0);
    auto one = [&](std::uint32_t d) {
        return kDivided ? divided(argb, d) : a == 0 ? d : a == 255 ? argb : blended(argb, d);
    };
    if (!kDivided && (a == 0 || a == 255)) {
        if (a == 255) std::fill(dst, dst + n, argb);
        return;
    }
    Bytes16 given8;
    for (int i = 0; i < 4; ++i) std::memcpy(reinterpret_cast<char*>(&given8) + 4 * i, &given, 4);
    const Lanes8 base = widenLow(given8);
    const Lanes8 k = Lanes8{} + static_cast<std::uint16_t>(keep);
    auto lanes = [&](Lanes8 d) {
        const Lanes8 x = d * k;
        return base + (kDivided ? (x + 1 + (x >> 8)) >> 8 : x >> 8);
    };
    int i = 0;
    for (; i + 4 <= n; i += 4) {
        Bytes16 d;
        std::memcpy(&d, dst + i, sizeof d);
        const Bytes16 out = narrow(lanes(widenLow(d)), lanes(widenHigh(d)));
        std::memcpy(dst + i, &out, sizeof out);
    }
    for (; i < n; ++i) dst[i] = one(dst[i]);
}

enum class Kind { Clear, Opaque, Blend };

Kind kindOf(std::uint32_t pixel) {
    const std::uint32_t a = pixel >> 24;
    return a == 0 ? Kind::Clear : a == 255 ? Kind::Opaque : Kind::Blend;
}

}  // namespace

void fillOnto(SDL_Surface& target, PixelBox box, PixelBox clip, std::uint32_t pixel) {
    const int x0 = std::max(box.x, clip.x), x1 = std::min(box.x + box.w, clip.x + clip.w);
    const int y0 = std::max(box.y, clip.y), y1 = std::min(box.y + box.h, clip.y + clip.h);
    if (x0 >= x1 || y0 >= y1) return;
    for (int y = y0; y < y1; ++y) {
        std::uint32_t* row = rowOf(target, y);
        std::fill(row + x0, row + x1, pixel);
    }
}

void blendFillOnto(SDL_Surface& target, PixelBox box, PixelBox clip, std::uint32_t argb) {
    const int x0 = std::max(box.x, clip.x), x1 = std::min(box.x + box.w, clip.x + clip.w);
    const int y0 = std::max(box.y, clip.y), y1 = std::min(box.y + box.h, clip.y + clip.h);
    if (x0 >= x1 || y0 >= y1) return;
    for (int y = y0; y < y1; ++y) colourRun<true>(rowOf(target, y) + x0, x1 - x0, argb);
}

void Coverage::blendOnto(SDL_Surface& target, PixelBox clip, const std::uint32_t* argb) const {
    for (const Run& run : runs) {
        if (run.y < clip.y || run.y >= clip.y + clip.h) continue;
        const int x0 = std::max(run.x, clip.x), x1 = std::min(run.x + run.n, clip.x + clip.w);
        if (x0 >= x1) continue;
        std::uint32_t* row = rowOf(target, run.y) + x0;
        if (run.filled)
            colourRun<true>(row, x1 - x0, argb[run.from]);
        else
            colourRun<false>(row, x1 - x0, argb[run.from]);
    }
}

PixelRuns::PixelRuns(const SDL_Surface& argb) : surface_(argb) {
    row_start_.reserve(static_cast<std::size_t>(argb.h) + 1);
    for (int y = 0; y < argb.h; ++y) {
        const std::size_t first = runs_.size();
        row_start_.push_back(static_cast<std::uint32_t>(first));
        const std::uint32_t* row = rowOf(argb, y);
        for (int x = 0; x < argb.w;) {
            const Kind kind = kindOf(row[x]);
            int end = x + 1;
            while (end < argb.w && kindOf(row[end]) == kind) ++end;
            if (kind == Kind::Opaque && end - x >= kShortestCopy) {
                runs_.push_back({x, end - x, Way::Copy});
            } else if (kind != Kind::Clear) {
                // Joined to the run before it when only a few transparent pixels part them.
                Run* last = runs_.size() > first ? &runs_.back() : nullptr;
                if (last && last->way != Way::Copy && x - (last->x + last->n) < kShortestGap) {
                    last->n = end - last->x;
                    last->way = Way::Mix;
                } else {
                    runs_.push_back({x, end - x, kind == Kind::Blend ? Way::Blend : Way::Mix});
                }
            }
            x = end;
        }
    }
    row_start_.push_back(static_cast<std::uint32_t>(runs_.size()));
}

bool PixelRuns::cut(PixelBox& part, int& x, int& y, PixelBox clip) const {
    // The part within the picture, moving the copy with it.
    if (part.x < 0) part.w += part.x, x -= part.x, part.x = 0;
    if (part.y < 0) part.h += part.y, y -= part.y, part.y = 0;
    part.w = std::min(part.w, surface_.w - part.x);
    part.h = std::min(part.h, surface_.h - part.y);
    // The copy within the clip.
    if (int dx = clip.x - x; dx > 0) part.w -= dx, part.x += dx, x += dx;
    if (int dy = clip.y - y; dy > 0) part.h -= dy, part.y += dy, y += dy;
    part.w -= std::max(0, x + part.w - clip.x - clip.w);
    part.h -= std::max(0, y + part.h - clip.y - clip.h);
    return part.w > 0 && part.h > 0;
}

PixelBox PixelRuns::copiedBox(PixelBox part, int x, int y, PixelBox clip) const {
    if (!cut(part, x, y, clip)) return {x, y, 0, 0};
    return {x, y, part.w, part.h};
}

inline void PixelRuns::overRow(int y, int from, int to, std::uint32_t* dst, bool opaque) const {
    const std::uint32_t* src = rowOf(surface_, y);
    if (opaque) {
        copyPixels(dst, src + from, to - from);
        return;
    }
    const Run* run = runs_.data() + row_start_[y];
    const Run* const end = runs_.data() + row_start_[y + 1];
    for (; run != end; ++run) {
        const int x0 = std::max(run->x, from), x1 = std::min(run->x + run->n, to);
        if (x0 >= x1) continue;
        std::uint32_t* out = dst + (x0 - from);
        const int n = x1 - x0;
        if (run->way == Way::Copy) {
            copyPixels(out, src + x0, n);
        } else if (run->way == Way::Blend) {
            blendRun(src + x0, out, n);
        } else {
            mixRun(src + x0, out, n);
        }
    }
}

void PixelRuns::copyOnto(SDL_Surface& target, PixelBox part, int x, int y, PixelBox clip,
                         bool opaque) const {
    if (!cut(part, x, y, clip)) return;
    std::uint32_t* dst = rowOf(target, y) + x;
    const std::ptrdiff_t pitch = target.pitch / static_cast<std::ptrdiff_t>(sizeof *dst);
    for (int row = 0; row < part.h; ++row, dst += pitch)
        overRow(part.y + row, part.x, part.x + part.w, dst, opaque);
}

void PixelRuns::stretchOnto(SDL_Surface& target, PixelBox part, PixelBox to, PixelBox clip,
                            Stretch way, StretchColumns& columns) const {
    const int x0 = std::max(to.x, clip.x), x1 = std::min(to.x + to.w, clip.x + clip.w);
    const int y0 = std::max(to.y, clip.y), y1 = std::min(to.y + to.h, clip.y + clip.h);
    if (x0 >= x1 || y0 >= y1 || part.w <= 0 || part.h <= 0) return;
    const std::uint32_t inc_x = (static_cast<std::uint32_t>(part.w) << 16) / to.w;
    const std::uint32_t inc_y = (static_cast<std::uint32_t>(part.h) << 16) / to.h;
    auto column = [&](int x) {
        return part.x +
               static_cast<int>((inc_x / 2 + static_cast<std::uint32_t>(x - to.x) * inc_x) >> 16);
    };
    std::vector<StretchSpan>& spans = columns.spans;
    if (spans.empty() || columns.part_x != part.x || columns.part_w != part.w ||
        columns.to_x != to.x || columns.to_w != to.w || columns.x0 != x0 || columns.x1 != x1) {
        spans.clear();
        for (int x = x0; x < x1; ++x) {
            const int from = column(x);
            if (!spans.empty() && spans.back().from + spans.back().n == from)
                ++spans.back().n;
            else
                spans.push_back({from, 1, x});
        }
        columns.part_x = part.x, columns.part_w = part.w, columns.to_x = to.x;
        columns.to_w = to.w, columns.x0 = x0, columns.x1 = x1;
    }
    for (int y = y0; y < y1; ++y) {
        const int row =
            part.y +
            static_cast<int>((inc_y / 2 + static_cast<std::uint32_t>(y - to.y) * inc_y) >> 16);
        std::uint32_t* dst = rowOf(target, y);
        if (way != Stretch::Divided) {
            for (const StretchSpan& s : spans)
                overRow(row, s.from, s.from + s.n, dst + s.at, way == Stretch::Copy);
            continue;
        }
        const std::uint32_t* src = rowOf(surface_, row);
        for (const StretchSpan& s : spans)
            for (int i = 0; i < s.n; ++i) dst[s.at + i] = divided(src[s.from + i], dst[s.at + i]);
    }
}

}  // namespace platform::sdl
