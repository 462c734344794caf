// Noting a frame's drawings and finding what changed from the last frame (canvas.h).
#include "platform/sdl/canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>

namespace platform::sdl {

// --- Noting the frame ---

namespace {

// The result depends on the order in which values are mixed in. The last multiplication is by an
// odd number, so it loses nothing and carries differences in the low bits upwards.
std::uint64_t mix(std::uint64_t h, std::uint64_t v) {
    h ^= v + 0x9E3779B97F4A7C15ull + (h << 6) + (h >> 2);
    return h * 0xBF58476D1CE4E5B9ull;
}

// Copied byte by byte because reading a double through an integer pointer is undefined. 0.0 and
// -0.0 give different bits, so drawings that differ only there count as changed, which errs
// towards redrawing.
std::uint64_t bitsOf(double v) {
    std::uint64_t bits;
    std::memcpy(&bits, &v, sizeof bits);
    return bits;
}

// One byte each, red on top: {1, 2, 3, 4} gives 0x01020304. The 64-bit type leaves room for the
// further shift in hashAll().
std::uint64_t colorBits(Color c) {
    return std::uint64_t{c.r} << 24 | std::uint64_t{c.g} << 16 | std::uint64_t{c.b} << 8 | c.a;
}

bool sameVertex(const CanvasVertex& a, const CanvasVertex& b) {
    return a.position.x == b.position.x && a.position.y == b.position.y && a.u == b.u &&
           a.v == b.v && a.color == b.color;
}

}  // namespace

// Completes `c` with the clip in force and the pixels it can touch, then adds a copy to the
// current frame. The coordinates are the drawing's bounds before clipping. A span from 10.2 to
// 20.5 becomes 9 to 22: floor 10 less one, ceiling 21 plus one.
void Canvas::note(Command& c, double x0, double y0, double x1, double y1) {
    Frame& f = frames_[now_];
    // Read with the frame's first command, so all boxes of one frame are cut to the same size.
    if (f.commands.empty()) SDL_GetRendererOutputSize(renderer_, &f.w, &f.h);
    c.clipped = !noted_clips_.empty();
    if (c.clipped) c.clip = noted_clips_.back();
    // A pixel of room all round: SDL cuts places and sizes towards zero, and fills at least
    // one pixel.
    auto cell = [](double v, bool up) {
        // Infinities and NaN can't be cast to int. NaN is not below 0, so it takes the positive
        // bound.
        if (!std::isfinite(v)) return v < 0 ? -(1 << 30) : (1 << 30);
        // Clamped before the cast, since a double beyond the range of int would be undefined
        // there.
        v = std::clamp(up ? std::ceil(v) + 1 : std::floor(v) - 1, -1e9, 1e9);
        return static_cast<int>(v);
    };
    PixelRect box{cell(x0, false), cell(y0, false), cell(x1, true), cell(y1, true)};
    PixelRect bound = c.clipped ? c.clip : PixelRect{0, 0, f.w, f.h};
    // A drawing wholly outside its bound comes out with its edges crossed; markDirty() tests for
    // an empty box before keeping it.
    box = {std::max({box.x0, bound.x0, 0}), std::max({box.y0, bound.y0, 0}),
           std::min({box.x1, bound.x1, f.w}), std::min({box.y1, bound.y1, f.h})};
    c.box = box;
    f.commands.push_back(c);
}

// Gives each command the hash by which findChanges() looks it up. While the flag stands a second
// call does nothing, so the frame's commands must all be noted before the first.
void Canvas::hashAll(Frame& f) {
    if (f.hashed) return;
    f.hashed = true;
    for (Command& c : f.commands) {
        // Four chains side by side: each mix waits for the one before it in its chain alone.
        const double numbers[] = {c.m.a,   c.m.b,     c.m.c,     c.m.d,     c.m.tx,
                                  c.m.ty,  c.local.x, c.local.y, c.local.w, c.local.h,
                                  c.uv.u0, c.uv.v0,   c.uv.u1,   c.uv.v1};
        // The colour moves up two bits to make room for the two flags, additive in bit 1 and
        // opaque in bit 0.
        std::uint64_t lanes[4] = {
            mix(static_cast<std::uint64_t>(c.op), c.clipped),
            reinterpret_cast<std::uintptr_t>(c.paint.texture),
            reinterpret_cast<std::uintptr_t>(c.paint.runs),
            colorBits(c.paint.color) << 2 | c.paint.additive << 1 | c.paint.opaque};
        for (std::size_t i = 0; i < std::size(numbers); ++i)
            lanes[i % 4] = mix(lanes[i % 4], bitsOf(numbers[i]));
        // The version goes in beside the texture's address, so the same address with another
        // version counts as a different drawing.
        std::uint64_t h =
            mix(mix(mix(lanes[0], lanes[1]), mix(lanes[2], lanes[3])), c.paint.version);
        // An unclipped command's clip was not set by note(), so it must not count. The casts to 32
        // bits keep a negative edge from filling the upper half with its sign.
        if (c.clipped)
            h = mix(h, (std::uint64_t(std::uint32_t(c.clip.x0)) << 32 | std::uint32_t(c.clip.y0)) ^
                           (std::uint64_t(std::uint32_t(c.clip.x1)) << 16) ^
                           std::uint64_t(std::uint32_t(c.clip.y1)) << 48);
        for (std::uint32_t i = c.first; i < c.first + c.count; ++i) {
            const CanvasVertex& v = f.vertices[i];
            for (double d : {v.position.x, v.position.y, v.u, v.v}) h = mix(h, bitsOf(d));
            h = mix(h, colorBits(v.color));
        }
        c.hash = h;
    }
}

// The hashes reject most differing pairs cheaply, so both frames must have been through hashAll().
// Equal hashes prove nothing, so every value hashed is then compared itself; a collision can't
// pass off a changed drawing as an old one.
bool Canvas::same(const Command& a, const Frame& fa, const Command& b, const Frame& fb) {
    if (a.hash != b.hash || a.op != b.op || a.clipped != b.clipped || a.count != b.count)
        return false;
    const Affine &m = a.m, &n = b.m;
    if (m.a != n.a || m.b != n.b || m.c != n.c || m.d != n.d || m.tx != n.tx || m.ty != n.ty)
        return false;
    if (a.local.x != b.local.x || a.local.y != b.local.y || a.local.w != b.local.w ||
        a.local.h != b.local.h || a.uv.u0 != b.uv.u0 || a.uv.v0 != b.uv.v0 || a.uv.u1 != b.uv.u1 ||
        a.uv.v1 != b.uv.v1)
        return false;
    const Paint &p = a.paint, &q = b.paint;
    if (p.texture != q.texture || !(p.color == q.color) || p.additive != q.additive ||
        p.opaque != q.opaque || p.runs != q.runs || p.version != q.version)
        return false;
    if (a.clipped && (a.clip.x0 != b.clip.x0 || a.clip.y0 != b.clip.y0 || a.clip.x1 != b.clip.x1 ||
                      a.clip.y1 != b.clip.y1))
        return false;
    // The counts are known to be equal by now. Vertices are compared by their offset from each
    // command's first, as the same triangles may lie elsewhere in the other frame's array.
    for (std::uint32_t i = 0; i < a.count; ++i)
        if (!sameVertex(fa.vertices[a.first + i], fb.vertices[b.first + i])) return false;
    return true;
}

void Canvas::clear(Color color) {
    Frame& f = frames_[now_];
    noted_clips_.clear();
    // Must be tested before note() adds the clear itself: only a clear that comes first marks the
    // frame as cleared.
    if (f.commands.empty()) f.cleared = true;
    Command c;
    c.op = Op::Clear;
    c.paint.color = color;
    // Bounds far beyond any target, which note() cuts to the frame's size; the clips were dropped
    // above, so none narrows them.
    note(c, -1e9, -1e9, 1e9, 1e9);
}

void Canvas::quad(const Affine& m, Rect local, const Paint& paint, UvRect uv) {
    if (paint.color.a == 0) return;
    Command c;
    c.m = m;
    c.local = local;
    c.paint = paint;
    c.uv = uv;
    // All four corners are mapped, since a turn or a mirror can make any of them the outermost.
    Point corners[] = {m.apply({local.x, local.y}), m.apply({local.x + local.w, local.y}),
                       m.apply({local.x, local.y + local.h}),
                       m.apply({local.x + local.w, local.y + local.h})};
    double x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    const bool keeps_axes = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
    // A sensitive quad is one findChanges() may not redraw in part: it widens a dirty rectangle
    // that touches the quad to hold the quad's whole box.
    c.sensitive = !cutAlike(keeps_axes, {x0, y0, x1 - x0, y1 - y0}, paint, uv);
    note(c, x0, y0, x1, y1);
}

void Canvas::triangles(const std::vector<CanvasVertex>& vertices, SDL_Texture* texture,
                       bool additive) {
    // One or two vertices left over make no triangle and are dropped: 8 vertices count as 6.
    const std::size_t count = vertices.size() - vertices.size() % 3;
    if (count == 0) return;
    Frame& f = frames_[now_];
    Command c;
    c.op = Op::Triangles;
    c.sensitive = true;
    c.paint.texture = texture;
    c.paint.additive = additive;
    // Taken before the vertices are added below, so it is the index where this command's own
    // begin.
    c.first = static_cast<std::uint32_t>(f.vertices.size());
    c.count = static_cast<std::uint32_t>(count);
    double x0 = vertices[0].position.x, y0 = vertices[0].position.y, x1 = x0, y1 = y0;
    for (std::size_t i = 0; i < count; ++i) {
        const Point& p = vertices[i].position;
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    f.vertices.insert(f.vertices.end(), vertices.begin(), vertices.begin() + count);
    note(c, x0, y0, x1, y1);
}

// --- What changed ---

void Canvas::markDirty(PixelRect box) {
    if (!box.empty()) dirty_.push_back(box);
}

// Pairs equal drawings of the two frames and leaves in dirty_ the boxes of those without a partner
// or out of order; dirty_ stays empty when nothing changed. Clip commands are passed over because
// each drawing carries its own clip.
void Canvas::findChanges(const Frame& last, const Frame& now) {
    dirty_.clear();
    auto drawing = [](const Command& c) { return c.op != Op::PushClip && c.op != Op::PopClip; };
    const std::size_t n = last.commands.size();
    // A power of two, so that masking with size - 1 picks a bucket, and at least twice the
    // drawings to keep chains short: 20 commands give 64 buckets.
    std::size_t size = 16;
    while (size < 2 * n) size *= 2;
    constexpr std::uint32_t kNone = ~0u;
    buckets_.assign(size, kNone);
    chain_.assign(n, kNone);
    matched_.assign(n, 0);
    // Each chain in the last frame's order: the first unmatched of equal drawings is taken.
    for (std::size_t i = n; i-- > 0;) {
        if (!drawing(last.commands[i])) continue;
        std::uint32_t& head = buckets_[last.commands[i].hash & (size - 1)];
        chain_[i] = head;
        head = static_cast<std::uint32_t>(i);
    }
    // With A, B, C last and B, A, C now, B matches place 1, then A matches place 0, which is less,
    // so A's box is marked; C at place 2 is in order again.
    long long latest = -1;  // the last frame's place of the latest drawing matched in order
    for (const Command& c : now.commands) {
        if (!drawing(c)) continue;
        std::uint32_t k = buckets_[c.hash & (size - 1)];
        while (k != kNone && (matched_[k] || !same(last.commands[k], last, c, now))) k = chain_[k];
        if (k == kNone) {
            markDirty(c.box);
            continue;
        }
        matched_[k] = 1;
        // Drawn before a drawing it lay under: where the two meet, it is in its box.
        if (static_cast<long long>(k) < latest)
            markDirty(c.box);
        else
            latest = k;
    }
    // What was drawn last time and is gone must be painted over. A drawing that moved therefore
    // marks both its new box, above, and its old one here.
    for (std::size_t i = 0; i < n; ++i)
        if (drawing(last.commands[i]) && !matched_[i]) markDirty(last.commands[i].box);
    if (dirty_.empty()) return;
    // Drawings SDL would draw otherwise when cut are drawn whole.
    for (int pass = 0;; ++pass) {
        mergeDirty();
        bool grown = false;
        for (PixelRect& r : dirty_)
            for (const Command& c : now.commands) {
                if (!c.sensitive || c.box.empty() || !c.box.overlaps(r)) continue;
                if (c.box.x0 >= r.x0 && c.box.y0 >= r.y0 && c.box.x1 <= r.x1 && c.box.y1 <= r.y1)
                    continue;
                // The grown rectangle may now cut a drawing already passed in this loop or overlap
                // another rectangle, so a further pass merges and tests again.
                r = {std::min(r.x0, c.box.x0), std::min(r.y0, c.box.y0), std::max(r.x1, c.box.x1),
                     std::max(r.y1, c.box.y1)};
                grown = true;
            }
        if (!grown) return;
        // Still growing in the ninth pass: the whole frame is redrawn instead of searching on.
        if (pass == 8) {
            dirty_.assign(1, PixelRect{0, 0, now.w, now.h});
            return;
        }
    }
}

// Leaves rectangles that do not overlap, or a single one around them all when there are more than
// kMostRects.
void Canvas::mergeDirty() {
    if (dirty_.size() > kMostRects) {
        PixelRect all = dirty_[0];
        for (const PixelRect& r : dirty_)
            all = {std::min(all.x0, r.x0), std::min(all.y0, r.y0), std::max(all.x1, r.x1),
                   std::max(all.y1, r.y1)};
        dirty_.assign(1, all);
        return;
    }
    // Overlapping rectangles become the one around them, until none overlap.
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < dirty_.size() && !merged; ++i)
            for (std::size_t j = i + 1; j < dirty_.size(); ++j) {
                if (!dirty_[i].overlaps(dirty_[j])) continue;
                const PixelRect &a = dirty_[i], &b = dirty_[j];
                dirty_[i] = {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1),
                             std::max(a.y1, b.y1)};
                // Erasing shifts the later entries, and the grown rectangle may overlap one tested
                // before, so the search starts over. Each merge shortens the list by one, which
                // ends it.
                dirty_.erase(dirty_.begin() + static_cast<std::ptrdiff_t>(j));
                merged = true;
                break;
            }
    }
}

}  // namespace platform::sdl
