/*
 * Finds the pixels that a list of one-coloured triangles covers by letting SDL draw them on a
 * scratch surface and reading the alphas back. coverage() looks the list up among kept answers and
 * on a miss has find() walk it, with probe() drawing one or two triangles and append() collecting
 * their pixels. probe() relies on a scratch surface that is all zero and wipes what it read. Lists
 * left to SDL are remembered too, so they aren't probed again while in use. endFrame() moves on
 * the count by which answers age.
 */
#include "platform/sdl/flat_triangles.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>

namespace platform::sdl {

namespace {

constexpr Uint8 kProbeAlpha = 128;
// A probe pixel's alpha over a cleared one: a triangle's copy blends it to 127 (a * 255 >> 8),
// a rectangle's fill leaves it 128.
constexpr std::uint32_t kByTriangle = (kProbeAlpha * 255) >> 8, kByFill = kProbeAlpha;

// The target's size goes into the starting value. Each step, an exclusive or and a multiplication
// by an odd number, can be undone, so the same position bits on targets of two sizes never share a
// hash; that is why Kept needs no size.
std::uint64_t hashOf(const SDL_Vertex* v, std::size_t count, int w, int h) {
    std::uint64_t hash =
        0xCBF29CE484222325ull ^ (std::uint64_t(std::uint32_t(w)) << 32 | std::uint32_t(h));
    for (std::size_t i = 0; i < count; ++i)
        for (float f : {v[i].position.x, v[i].position.y}) {
            std::uint32_t bits;
            std::memcpy(&bits, &f, sizeof bits);
            hash = (hash ^ bits) * 0x100000001B3ull;
        }
    return hash;
}

bool samePositions(const std::vector<float>& kept, const SDL_Vertex* v, std::size_t count) {
    if (kept.size() != 2 * count) return false;
    for (std::size_t i = 0; i < count; ++i)
        if (kept[2 * i] != v[i].position.x || kept[2 * i + 1] != v[i].position.y) return false;
    return true;
}

}  // namespace

// The renderer goes first, as it draws on the surface.
FlatTriangles::~FlatTriangles() {
    if (scratch_renderer_) SDL_DestroyRenderer(scratch_renderer_);
    if (scratch_) SDL_FreeSurface(scratch_);
}

// The pointer returned leads into kept_, whose elements stay in place when others are added, so it
// holds until endFrame() drops that list.
const Coverage* FlatTriangles::coverage(const SDL_Vertex* vertices, std::size_t count, int w,
                                        int h) {
    // Each triangle in one colour; which follow in the same one (a rectangle's pair must).
    const auto same = [](SDL_Color a, SDL_Color b) {
        return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
    };
    const std::size_t triangles = count / 3;
    std::vector<char>& same_next = same_next_;
    same_next.assign(triangles, 0);
    for (std::size_t t = 0; t < triangles; ++t) {
        const SDL_Vertex* v = vertices + 3 * t;
        if (!same(v[0].color, v[1].color) || !same(v[0].color, v[2].color)) return nullptr;
        // v[3] is the next triangle's first vertex; that triangle's own three colours are checked
        // in the next round.
        if (t + 1 < triangles) same_next[t] = same(v[0].color, v[3].color);
    }
    std::uint64_t hash = hashOf(vertices, count, w, h);
    // The same positions with another pairing of colours can have another answer, since find()
    // refuses a rectangle in two colours.
    for (char s : same_next) hash = (hash ^ static_cast<std::uint64_t>(s)) * 0x100000001B3ull;
    auto [first, last] = kept_.equal_range(hash);
    for (auto it = first; it != last; ++it)
        if (it->second.same_next == same_next &&
            samePositions(it->second.positions, vertices, count)) {
            it->second.used = frame_;
            return it->second.known ? &it->second.coverage : nullptr;
        }
    Kept made;
    made.positions.reserve(2 * count);
    for (std::size_t i = 0; i < count; ++i) {
        made.positions.push_back(vertices[i].position.x);
        made.positions.push_back(vertices[i].position.y);
    }
    made.same_next = same_next;
    made.known = find(vertices, triangles, w, h, made.coverage);
    made.used = frame_;
    auto it = kept_.emplace(hash, std::move(made));
    return it->second.known ? &it->second.coverage : nullptr;
}

bool FlatTriangles::find(const SDL_Vertex* vertices, std::size_t triangles, int w, int h,
                         Coverage& out) {
    out = {};
    if (w <= 0 || h <= 0 || triangles == 0) return false;
    if (!scratch_ || scratch_->w != w || scratch_->h != h) {
        if (scratch_renderer_) SDL_DestroyRenderer(scratch_renderer_);
        if (scratch_) SDL_FreeSurface(scratch_);
        // Cleared so that a failure to make the surface doesn't leave a pointer to the destroyed
        // renderer.
        scratch_renderer_ = nullptr;
        scratch_ = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888);
        if (!scratch_) return false;
        scratch_renderer_ = SDL_CreateSoftwareRenderer(scratch_);
        if (!scratch_renderer_) return false;
        SDL_FillRect(scratch_, nullptr, 0);
    }
    // The surface can be left from an earlier call in which making its renderer failed.
    if (!scratch_renderer_) return false;
    // SDL takes each two triangles that make a rectangle as one; any other triangle alone.
    for (std::size_t t = 0; t < triangles;) {
        if (t + 1 < triangles) {
            const Piece pair = probe(vertices + 3 * t, 6, static_cast<std::uint32_t>(3 * t));
            if (pair == Piece::Filled) {
                if (!same_next_[t]) return false;  // SDL may not fill it in two colours
                append(out);
                t += 2;
                continue;
            }
            // Nothing drawn: a rectangle of no pixels or two triangles of none, which pair
            // the next triangle otherwise.
            if (pair != Piece::Triangles) return false;
        }
        // Only the first of the pair is taken, as the second may make a rectangle with the third.
        // If triangles 1 and 2 do so, 0 is taken alone and then 1 and 2 together.
        const Piece one = probe(vertices + 3 * t, 3, static_cast<std::uint32_t>(3 * t));
        if (one != Piece::Triangles && one != Piece::Nothing) return false;
        append(out);
        t += 1;
    }
    // With top equal to bottom, CopyQueue::cover() adds no entry.
    if (out.runs.empty()) out.top = out.bottom = 0;
    return true;
}

FlatTriangles::Piece FlatTriangles::probe(const SDL_Vertex* vertices, std::size_t count,
                                          std::uint32_t from) {
    probed_.clear();
    // A pixel of room all round the places, which SDL cuts to whole pixels.
    float x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
    for (std::size_t i = 0; i < count; ++i) {
        const SDL_FPoint& p = vertices[i].position;
        // The limit keeps the casts to int below within range.
        if (!std::isfinite(p.x) || !std::isfinite(p.y) || std::fabs(p.x) > 1e7f ||
            std::fabs(p.y) > 1e7f)
            return Piece::Unknown;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const int bx0 = std::max(0, static_cast<int>(std::floor(x0)) - 1);
    const int by0 = std::max(0, static_cast<int>(std::floor(y0)) - 1);
    // The right and lower ends are exclusive: places from 4.3 to 9.6 give columns 3 to 11.
    const int bx1 = std::min(scratch_->w, static_cast<int>(std::ceil(x1)) + 2);
    const int by1 = std::min(scratch_->h, static_cast<int>(std::ceil(y1)) + 2);
    if (bx0 >= bx1 || by0 >= by1) return Piece::Nothing;
    // The list's own colours are replaced so that the alphas read back depend only on how SDL
    // drew.
    white_.assign(vertices, vertices + count);
    for (SDL_Vertex& v : white_) v.color = {255, 255, 255, kProbeAlpha};
    SDL_SetRenderDrawBlendMode(scratch_renderer_, SDL_BLENDMODE_BLEND);
    SDL_RenderGeometry(scratch_renderer_, nullptr, white_.data(), static_cast<int>(count), nullptr,
                       0);
    // SDL queues its drawing, so the pixels can't be read before this.
    SDL_RenderFlush(scratch_renderer_);
    bool by_triangle = false, by_fill = false, other = false;
    for (int y = by0; y < by1; ++y) {
        auto* row =
            reinterpret_cast<std::uint32_t*>(static_cast<std::uint8_t*>(scratch_->pixels) +
                                             static_cast<std::ptrdiff_t>(y) * scratch_->pitch);
        for (int x = bx0; x < bx1; ++x) {
            const std::uint32_t alpha = row[x] >> 24;
            if (alpha == 0) continue;
            const bool filled = alpha == kByFill;
            by_fill = by_fill || filled;
            by_triangle = by_triangle || alpha == kByTriangle;
            other = other || (alpha != kByFill && alpha != kByTriangle);
            // Pixels come left to right, so only the last run can be continued: in the same row,
            // touching, and drawn in the same way.
            Coverage::Run* run = probed_.empty() ? nullptr : &probed_.back();
            if (run && run->y == y && run->x + run->n == x && run->filled == filled)
                ++run->n;
            else
                probed_.push_back({y, x, 1, filled, from});
        }
        // Back to zero for the next probe, whose pixels would otherwise blend over these.
        std::fill(row + bx0, row + bx1, 0u);
    }
    // A fill counts only if all the pixels show it. An alpha that is neither value is accepted
    // from a pair, whose triangles are then probed singly, but not from one triangle.
    if (by_fill) return other || by_triangle ? Piece::Unknown : Piece::Filled;
    // Two triangles may overlap, each blended over the other (other alphas).
    if (by_triangle || other) return count == 3 && other ? Piece::Unknown : Piece::Triangles;
    return Piece::Nothing;
}

void FlatTriangles::append(Coverage& out) const {
    for (const Coverage::Run& run : probed_) {
        // The first run sets both ends, since the zeros they start from would hold top at 0.
        if (out.runs.empty()) out.top = run.y, out.bottom = run.y + 1;
        out.top = std::min(out.top, run.y), out.bottom = std::max(out.bottom, run.y + 1);
        out.runs.push_back(run);
    }
}

void FlatTriangles::endFrame() {
    ++frame_;
    for (auto it = kept_.begin(); it != kept_.end();) {
        // A list last used in frame 10 is kept at the ends of frames 10 and 11, with differences
        // of 1 and 2, and dropped at the end of 12, with 3.
        if (frame_ - it->second.used > kKeepFrames)
            it = kept_.erase(it);
        else
            ++it;
    }
}

}  // namespace platform::sdl
