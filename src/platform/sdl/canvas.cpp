/*
 * Replays the drawing commands recorded for a frame when it ends, whole or only in the rectangles
 * that differ from the frame before. Drawing takes one of two routes: a queue that writes to the
 * target surface directly, or the SDL renderer for what the queue cannot take. The queue and SDL
 * each hold work back, so settle() must run before an SDL draw to keep the order of the picture. A
 * clear is held back too, and dropped when an opaque quad covers the screen. Clips are tracked
 * twice, in noted_clips_ while recording and in clips_ while replaying.
 */
#include "platform/sdl/canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/pixel_runs.h"

namespace platform::sdl {

namespace {

SDL_Color sdlColor(Color c) {
    return {c.r, c.g, c.b, c.a};
}

SDL_BlendMode blendOf(bool additive) {
    return additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

SDL_Vertex vertex(Point p, double u, double v, Color c) {
    return {{static_cast<float>(p.x), static_cast<float>(p.y)},
            sdlColor(c),
            {static_cast<float>(u), static_cast<float>(v)}};
}

}  // namespace

Canvas::Canvas(SDL_Renderer* renderer) : renderer_(renderer) {
    SDL_RendererInfo info;
    // Stays false when SDL gives no information, and turned pictures are then drawn as geometry
    // instead of from copies.
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void Canvas::endFrame() {
    Frame& now = frames_[now_];
    const Frame& last = frames_[1 - now_];
    now.target = target_;
    // The output size is taken along with a frame's first command, so a frame without commands has
    // to ask for it here.
    if (now.commands.empty()) SDL_GetRendererOutputSize(renderer_, &now.w, &now.h);
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    const bool whole_view =
        viewport.x == 0 && viewport.y == 0 && viewport.w == now.w && viewport.h == now.h;
    // The pixels on the target can stand in for the unchanged part only when both frames were
    // cleared, filled the whole view and went to the same target at the same size. If one of these
    // fails, the frame is drawn whole.
    const bool kept = keep_ && directTarget() && now.cleared && whole_view && last_kept_ &&
                      last.target == now.target && last.w == now.w && last.h == now.h;
    if (kept) {
        hashAll(frames_[1 - now_]);
        hashAll(now);
        findChanges(last, now);
        redrawn_ = {false, static_cast<int>(dirty_.size()), 0};
        for (const PixelRect& r : dirty_) {
            // Widened before multiplying, so that large areas do not overflow an int. A rectangle
            // from 10 to 30 across and 5 to 15 down adds 200.
            redrawn_.pixels += static_cast<long long>(r.x1 - r.x0) * (r.y1 - r.y0);
            replay(now, &r);
        }
    } else {
        replay(now, nullptr);
        redrawn_ = {true, 1, static_cast<long long>(now.w) * now.h};
    }
    settle();  // a frame with nothing drawn is the clear alone
    cut_.reset();
    // Kept for the next endFrame(), which may build on these pixels only if this frame met the
    // same conditions.
    last_kept_ = now.cleared && directTarget() && whole_view;
    // The frame just drawn becomes the one to compare with, and the older one is emptied to record
    // the next. Emptying the vectors keeps their memory for reuse.
    now_ = 1 - now_;
    frames_[now_].commands.clear();
    frames_[now_].vertices.clear();
    frames_[now_].cleared = false;
    frames_[now_].hashed = false;
    noted_clips_.clear();
    flat_.endFrame();
    ++frame_;
    for (auto it = turned_.begin(); it != turned_.end();) {
        // Copies are stamped when made or found again, so one that is still drawn does not age.
        // The count of frames was raised just above, so a copy used in this frame has an age of 1.
        if (frame_ - it->second.used > kKeepFrames) {
            drop(it->second);
            it = turned_.erase(it);
        } else {
            ++it;
        }
    }
}

// --- Drawing it ---

void Canvas::replay(const Frame& frame, const PixelRect* cut) {
    state_.reset();  // SDL's own may have changed since (a window's new size)
    cut_.reset();
    if (cut) cut_ = *cut;
    clips_.clear();
    applyClip();
    for (const Command& c : frame.commands) {
        switch (c.op) {
            case Op::PushClip:
                // The recorded rectangle was already cut to the clips around it by pushClip(), so
                // the innermost one alone is enough for applyClip().
                clips_.push_back(c.clip);
                applyClip();
                break;
            case Op::PopClip:
                // May find nothing to remove, since a clear drops the clips pushed before it while
                // their pops still follow.
                if (!clips_.empty()) clips_.pop_back();
                applyClip();
                break;
            case Op::Clear:
                if (!queue_.empty()) settle();  // copies made before the clear lie under it
                clips_.clear();
                applyClip();
                // Only noted here: the next draw or settle() carries it out, unless an opaque quad
                // over the whole screen makes it needless.
                clear_ = c.paint.color;
                break;
            case Op::Quad:
                // Skips what lies wholly outside the rectangle being redrawn; what overlaps it is
                // cut by the clip that applyClip() set.
                if (cut && !c.box.overlaps(*cut)) break;
                drawQuad(c.m, c.local, c.paint, c.uv);
                break;
            case Op::Triangles:
                if (cut && !c.box.overlaps(*cut)) break;
                // Commands hold an index into the frame's vertices rather than a pointer, which
                // would break when the vector grows during recording.
                drawTriangles(frame.vertices.data() + c.first, c.count, c.paint.texture,
                              c.paint.additive);
                break;
        }
    }
}

void Canvas::settleClear() {
    if (!clear_) return;
    const Color color = *clear_;
    // Emptied before anything is drawn, because the settle() below calls back into this function
    // and would otherwise clear again without end.
    clear_.reset();
    if (!cut_) {
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderClear(renderer_);  // the whole screen, whatever the clip
        return;
    }
    // Drawn again in a rectangle: the clear is of the rectangle alone.
    const SDL_FRect r{float(cut_->x0), float(cut_->y0), float(cut_->x1 - cut_->x0),
                      float(cut_->y1 - cut_->y0)};
    std::vector<PixelRect> clips;
    // The clips are set aside so that the fill reaches the whole rectangle and not just the part
    // within an open clip. They are put back, and applied again, before returning.
    clips.swap(clips_);
    applyClip();
    if (!fillDirectly(r, color)) {
        settle();
        SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
        SDL_RenderFillRectF(renderer_, &r);
    }
    clips_.swap(clips);
    applyClip();
}

void Canvas::settle() {
    settleClear();
    if (queue_.empty()) return;
    SDL_RenderFlush(renderer_);  // what SDL holds is drawn first
    // The queue is filled only after directTarget() held, so there is a target here. Drawing it
    // after the flush puts queued work over what SDL was given earlier.
    queue_.drawOnto(*target_);
}

// Picks the cheapest way that fits the transform: an upright quad goes to straight(), a turned or
// mirrored picture on the software renderer is drawn from a cached copy, and the rest becomes
// triangles.
void Canvas::drawQuad(const Affine& m, Rect local, const Paint& paint, UvRect uv) {
    Point p0 = m.apply({local.x, local.y});
    Point p1 = m.apply({local.x + local.w, local.y + local.h});
    // Holds for a move and a positive scale alone. With a scale of 2 and an offset of 10 both
    // ways, a 5 by 5 box at the origin becomes a 10 by 10 one at 10, 10.
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        straight({p0.x, p0.y, p1.x - p0.x, p1.y - p0.y}, paint, uv);
        return;
    }
    if (software_ && paint.texture) {
        if (const TurnedCopy* copy = turnedCopy(m, local, paint, uv)) {
            // The copy was made without the transform's offset, so its place is relative to where
            // the origin lands. With an offset of 100, 50 and a copy at -7, -3, it is drawn at 93,
            // 47.
            Point at = m.apply({0, 0});
            // White, because the tint is already in the copy's pixels and would otherwise be
            // applied twice. Not opaque, because the copy is transparent around the turned
            // picture.
            Paint plain{
                copy->texture, {255, 255, 255, 255}, paint.additive, false, copy->runs.get()};
            straight({at.x + copy->x, at.y + copy->y, double(copy->w), double(copy->h)}, plain, {});
            return;
        }
    }
    settle();
    geometry(m, local, paint, uv);
}

namespace {

// The texture's part of a UvRect, in its pixels.
SDL_Rect partOf(UvRect uv, int tw, int th) {
    if (uv.u0 == 0 && uv.v0 == 0 && uv.u1 == 1 && uv.v1 == 1) return {0, 0, tw, th};
    // A part from 0.25 to 0.75 of a texture 100 pixels wide starts at pixel 25 and is 50 wide.
    return {static_cast<int>(std::lround(uv.u0 * tw)), static_cast<int>(std::lround(uv.v0 * th)),
            static_cast<int>(std::lround((uv.u1 - uv.u0) * tw)),
            static_cast<int>(std::lround((uv.v1 - uv.v0) * th))};
}

// The pixels SDL's software renderer copies a texture to for a float rectangle: its
// place and its size each cut to whole pixels towards zero (2.7 is 2, -0.7 is 0), the
// size apart from the place (a copy at 0.5 of width 6.7 covers pixels 0 to 5). Fills are
// cut so too.
std::optional<SDL_Rect> copiedPixels(const SDL_FRect& r) {
    // Casting a float that is not finite or does not fit an int is undefined, so such rectangles
    // give no answer and the callers leave the direct route.
    auto within = [](float v) { return std::isfinite(v) && std::fabs(v) < 1e7f; };
    if (!within(r.x) || !within(r.y) || !within(r.w) || !within(r.h)) return std::nullopt;
    return SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                    static_cast<int>(r.h)};
}

// The part lies within the texture.
bool withinTexture(const SDL_Rect& src, int tw, int th) {
    return src.x >= 0 && src.y >= 0 && src.w > 0 && src.h > 0 && src.x + src.w <= tw &&
           src.y + src.h <= th;
}

// A stretch the direct copy makes: near the part's own size, where whole stretches of the
// picture's rows are copied as they are.
bool nearItsSize(int part, int size) {
    // Allows a size from 7/8 to 8/7 of the part, in whole numbers to avoid rounding: a part of 56
    // pixels may become 49 to 64.
    return size > 0 && 8 * size >= 7 * part && 7 * size <= 8 * part;
}

}  // namespace

void Canvas::straight(Rect dst_rect, const Paint& paint, UvRect uv) {
    SDL_FRect dst{static_cast<float>(dst_rect.x), static_cast<float>(dst_rect.y),
                  static_cast<float>(dst_rect.w), static_cast<float>(dst_rect.h)};
    if (!paint.texture) {
        // An opaque fill needs no blending (the software renderer's fast path).
        bool opaque = paint.color.a == 255 && !paint.additive;
        // Must be decided before settleClear(), which would carry out the clear. A translucent or
        // additive fill lets the ground show through, so it needs the clear drawn first.
        if (clear_ && opaque && coversScreen(dst))
            clear_.reset();  // every pixel is written over
        else
            settleClear();
        if (!paint.additive && fillDirectly(dst, paint.color)) return;
        settle();
        SDL_SetRenderDrawBlendMode(renderer_,
                                   opaque ? SDL_BLENDMODE_NONE : blendOf(paint.additive));
        SDL_SetRenderDrawColor(renderer_, paint.color.r, paint.color.g, paint.color.b,
                               paint.color.a);
        SDL_RenderFillRectF(renderer_, &dst);
        return;
    }
    int tw = 0, th = 0;
    SDL_QueryTexture(paint.texture, nullptr, nullptr, &tw, &th);
    const SDL_Rect src = partOf(uv, tw, th);
    // Without blending the source's alpha is ignored, so the paint must be marked opaque, carry
    // full alpha and not be additive.
    bool copy = paint.opaque && paint.color.a == 255 && !paint.additive;
    if (clear_ && copy && withinTexture(src, tw, th) && coversScreen(dst))
        clear_.reset();  // every pixel is written over
    else
        settleClear();
    // On false nothing was queued, and the copy is drawn through SDL below with the texture's
    // blend mode, tint and alpha set anew, as earlier draws may have changed them.
    if (copyDirectly(src, dst, paint, copy, tw, th)) return;
    settle();
    SDL_SetTextureBlendMode(paint.texture, copy ? SDL_BLENDMODE_NONE : blendOf(paint.additive));
    SDL_SetTextureColorMod(paint.texture, paint.color.r, paint.color.g, paint.color.b);
    SDL_SetTextureAlphaMod(paint.texture, paint.color.a);
    SDL_RenderCopyF(renderer_, paint.texture, &src, &dst);
}

// Tells whether drawing the quad cut to a rectangle gives the same pixels there as drawing it
// whole. False is the careful answer, given where SDL's own way of cutting could show.
bool Canvas::cutAlike(bool keeps_axes, Rect bounds, const Paint& paint, UvRect uv) {
    // A turned picture is drawn from its copy, a copy at its size.
    if (!keeps_axes)
        return software_ && paint.texture && bounds.w < kLargestCopy - 2 &&
               bounds.h < kLargestCopy - 2;
    if (!paint.texture) return true;
    int tw = 0, th = 0;
    SDL_QueryTexture(paint.texture, nullptr, nullptr, &tw, &th);
    const SDL_Rect src = partOf(uv, tw, th);
    const std::optional<SDL_Rect> d =
        copiedPixels({static_cast<float>(bounds.x), static_cast<float>(bounds.y),
                      static_cast<float>(bounds.w), static_cast<float>(bounds.h)});
    if (!d) return false;
    // At its own size a picture is copied pixel for pixel, so a cut cannot change the pixels that
    // remain.
    if (d->w == src.w && d->h == src.h) return true;
    // A stretched copy that leaves the screen is stretched whole into a picture of its own
    // before it is cut (copyDirectly); one within it SDL cuts in its own way.
    Frame& f = frames_[now_];
    if (f.commands.empty()) SDL_GetRendererOutputSize(renderer_, &f.w, &f.h);
    return d->x < 0 || d->y < 0 || d->x + d->w > f.w || d->y + d->h > f.h;
}

bool Canvas::coversScreen(const SDL_FRect& dst) const {
    // Judged by the pixels SDL would touch, not by the floats: on an 800 by 600 screen, a
    // rectangle at -0.5 of width 801 starts at pixel 0 and covers the width.
    std::optional<SDL_Rect> d = copiedPixels(dst);
    int w = 0, h = 0;
    if (!d || SDL_GetRenderTarget(renderer_) != nullptr ||
        SDL_GetRendererOutputSize(renderer_, &w, &h) != 0)
        return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    // A copy stretched over the screen writes every pixel of it too.
    return viewport.x == 0 && viewport.y == 0 && viewport.w == w && viewport.h == h &&
           clips_.empty() && d->x <= 0 && d->y <= 0 && d->x + d->w >= w && d->y + d->h >= h;
}

bool Canvas::directTarget() const {
    // A window's surface has no alpha: SDL blends onto it by the same sums.
    return target_ && !SDL_MUSTLOCK(target_) &&
           (target_->format->format == SDL_PIXELFORMAT_ARGB8888 ||
            target_->format->format == SDL_PIXELFORMAT_RGB888);
}

bool Canvas::direct(const Paint& paint) const {
    // The queue's copy takes no tint or alpha, hence the test for plain white. drawState() reads
    // the target's size, so directTarget() has to be tested before it.
    return paint.runs && !paint.additive && directTarget() &&
           paint.color == Color{255, 255, 255, 255} && drawState().to_screen;
}

// Queues the copy and returns true, or returns false with nothing queued so that straight() draws
// it through SDL. The pending clear must be settled or dropped before the call.
bool Canvas::copyDirectly(const SDL_Rect& src, const SDL_FRect& dst, const Paint& paint,
                          bool opaque, int tw, int th) {
    if (!direct(paint)) return false;
    std::optional<SDL_Rect> d = copiedPixels(dst);
    if (!d || !withinTexture(src, tw, th)) return false;
    const std::optional<PixelBox>& area = drawState().area;
    if (!area) return false;
    const PixelBox& viewport = drawState().viewport;
    const PixelBox clip{area->x, area->y, area->w, area->h};
    if (src.w == d->w && src.h == d->h) {
        // The destination counts from the viewport, while the queue works in pixels of the
        // surface, so the viewport's corner is added. The clip is in surface pixels already.
        queue_.copy(*paint.runs, {src.x, src.y, src.w, src.h}, d->x + viewport.x, d->y + viewport.y,
                    clip, opaque);
        return true;
    }
    if (!nearItsSize(src.w, d->w) || !nearItsSize(src.h, d->h)) return false;
    const PixelBox to{d->x + viewport.x, d->y + viewport.y, d->w, d->h};
    // SDL stretches a copy that leaves the surface whole into a picture of its own, which
    // it then copies as a plain copy blends; one within the surface it stretches in place
    // by other sums, but cuts by a clip in its own way, which is left to it.
    const bool leaves =
        to.x < 0 || to.y < 0 || to.x + to.w > target_->w || to.y + to.h > target_->h;
    const bool within_clip = to.x >= clip.x && to.y >= clip.y && to.x + to.w <= clip.x + clip.w &&
                             to.y + to.h <= clip.y + clip.h;
    if (!leaves && !within_clip) return false;
    // An opaque picture is written over in either case. For one that blends, the way depends on
    // whether SDL would stretch it apart first or in place, so that the sums agree with SDL's.
    const Stretch way = opaque ? Stretch::Copy : leaves ? Stretch::Over : Stretch::Divided;
    queue_.stretch(*paint.runs, {src.x, src.y, src.w, src.h}, to, clip, way);
    return true;
}

bool Canvas::fillDirectly(const SDL_FRect& dst, Color color) {
    if (!directTarget() || !drawState().to_screen) return false;
    std::optional<SDL_Rect> d = copiedPixels(dst);
    if (!d) return false;
    const std::optional<PixelBox>& area = drawState().area;
    if (!area) return false;
    const PixelBox& viewport = drawState().viewport;
    // SDL fills at least one pixel each way.
    const PixelBox box{d->x + viewport.x, d->y + viewport.y, std::max(d->w, 1), std::max(d->h, 1)};
    const PixelBox clip{area->x, area->y, area->w, area->h};
    // An opaque colour is mapped to the target's own format. A translucent one is passed as ARGB
    // with alpha in the top byte: alpha 128, red 255, green 0 and blue 16 give 0x80FF0010.
    if (color.a == 255)
        queue_.fill(box, clip, SDL_MapRGBA(target_->format, color.r, color.g, color.b, color.a));
    else
        queue_.fill(box, clip,
                    std::uint32_t{color.a} << 24 | std::uint32_t{color.r} << 16 |
                        std::uint32_t{color.g} << 8 | color.b,
                    true);
    return true;
}

// Works on the vertices that drawTriangles() has just put into sdl_vertices_. False means nothing
// was queued and SDL has to draw them.
bool Canvas::coverDirectly() {
    if (sdl_vertices_.empty() || !directTarget() || !drawState().to_screen) return false;
    // SDL moves the triangles by the viewport and cuts them to the surface: the scratch
    // surface is the target's size.
    const PixelBox& viewport = drawState().viewport;
    if (viewport.x != 0 || viewport.y != 0) return false;
    const std::optional<PixelBox>& area = drawState().area;
    if (!area) return false;
    const Coverage* coverage =
        flat_.coverage(sdl_vertices_.data(), sdl_vertices_.size(), target_->w, target_->h);
    if (!coverage) return false;
    // One colour per vertex, in the order of the vertices and packed as ARGB.
    colours_.clear();
    for (const SDL_Vertex& v : sdl_vertices_)
        colours_.push_back(std::uint32_t{v.color.a} << 24 | std::uint32_t{v.color.r} << 16 |
                           std::uint32_t{v.color.g} << 8 | v.color.b);
    queue_.cover(*coverage, {area->x, area->y, area->w, area->h}, colours_.data(), colours_.size());
    return true;
}

// Asks SDL for the viewport and clip once and keeps the answer, as several draws usually share it.
// Code that changes the clip, the viewport or the render target must reset state_, or later draws
// would land in the wrong area. There must be a target surface when the answer is built.
const Canvas::DrawState& Canvas::drawState() const {
    if (!state_) {
        DrawState state;
        state.to_screen = SDL_GetRenderTarget(renderer_) == nullptr;
        SDL_Rect viewport;
        SDL_RenderGetViewport(renderer_, &viewport);
        state.viewport = {viewport.x, viewport.y, viewport.w, viewport.h};
        if (std::optional<SDL_Rect> area = drawableArea(viewport))
            state.area = PixelBox{area->x, area->y, area->w, area->h};
        state_ = state;
    }
    return *state_;
}

std::optional<SDL_Rect> Canvas::drawableArea(SDL_Rect viewport) const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    // Under a scale, coordinates are no longer pixels, so there is no area and the direct routes
    // decline. An area of zero size is a different answer: the direct route is taken and nothing
    // is visible.
    if (sx != 1 || sy != 1) return std::nullopt;
    SDL_Rect clip;
    SDL_Rect bounds{0, 0, target_->w, target_->h}, area{0, 0, 0, 0};
    if (!SDL_IntersectRect(&viewport, &bounds, &area)) return SDL_Rect{0, 0, 0, 0};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_RenderGetClipRect(renderer_, &clip);
        // SDL gives the clip relative to the viewport: with the viewport at 10, a clip at 5 starts
        // at pixel 15 of the surface.
        clip.x += viewport.x;
        clip.y += viewport.y;
        if (!SDL_IntersectRect(&clip, &area, &area)) return SDL_Rect{0, 0, 0, 0};
    }
    return area;
}

void Canvas::geometry(const Affine& m, Rect local, const Paint& paint, UvRect uv) {
    Point p0 = m.apply({local.x, local.y});
    Point p1 = m.apply({local.x + local.w, local.y + local.h});
    Point p2 = m.apply({local.x + local.w, local.y});
    Point p3 = m.apply({local.x, local.y + local.h});
    // Two triangles that share the diagonal from p0 to p1, the box's first and opposite corners;
    // p2 and p3 are the other two.
    const CanvasVertex v[] = {{p0, uv.u0, uv.v0, paint.color}, {p2, uv.u1, uv.v0, paint.color},
                              {p1, uv.u1, uv.v1, paint.color}, {p0, uv.u0, uv.v0, paint.color},
                              {p1, uv.u1, uv.v1, paint.color}, {p3, uv.u0, uv.v1, paint.color}};
    drawTriangles(v, 6, paint.texture, paint.additive);
}

const Canvas::TurnedCopy* Canvas::turnedCopy(const Affine& m, Rect local, const Paint& paint,
                                             UvRect uv) {
    // Rounds to steps of 1/1024, so that tiny differences in the sums still find the same copy:
    // 0.5 and 0.50001 both become 512. The transform's offset is not part of the key, so a picture
    // that only moves keeps its copy.
    auto q = [](double v) { return static_cast<long long>(std::llround(v * 1024)); };
    TurnedKey key{paint.texture,
                  (std::uint32_t{paint.color.r} << 24) | (paint.color.g << 16) |
                      (paint.color.b << 8) | paint.color.a,
                  {q(m.a), q(m.b), q(m.c), q(m.d), q(local.x), q(local.y), q(local.w), q(local.h),
                   q(uv.u0), q(uv.v0), q(uv.u1), q(uv.v1)}};
    auto it = turned_.find(key);
    if (it != turned_.end()) {
        it->second.used = frame_;
        return &it->second;
    }
    // The box's corners under the transform without its offset: the copy's bounds.
    Affine linear{m.a, m.b, m.c, m.d, 0, 0};
    Point corners[] = {linear.apply({local.x, local.y}), linear.apply({local.x + local.w, local.y}),
                       linear.apply({local.x, local.y + local.h}),
                       linear.apply({local.x + local.w, local.y + local.h})};
    double x0 = corners[0].x, y0 = corners[0].y, x1 = x0, y1 = y0;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x), y0 = std::min(y0, p.y);
        x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
    }
    // Starts the copy on a whole pixel and rounds its size up, so the edges are not cut off:
    // bounds from -3.4 to 5.2 give a start of -4 and a width of 10.
    x0 = std::floor(x0), y0 = std::floor(y0);
    int w = static_cast<int>(std::ceil(x1 - x0)), h = static_cast<int>(std::ceil(y1 - y0));
    // Null sends drawQuad() on to draw the picture as geometry; an empty or very large box never
    // gets a copy.
    if (w <= 0 || h <= 0 || w > kLargestCopy || h > kLargestCopy) return nullptr;
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return nullptr;
    SDL_Rect clip;
    // Asked apart from the rectangle, since an empty rectangle alone would not tell a missing clip
    // from one that hides everything.
    bool clipped = SDL_RenderIsClipEnabled(renderer_);
    SDL_RenderGetClipRect(renderer_, &clip);
    SDL_SetRenderTarget(renderer_, target);
    SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 0);
    SDL_RenderClear(renderer_);
    // Copied as they are (no blending into the empty copy); blended when the copy is drawn.
    SDL_BlendMode mode;
    SDL_GetTextureBlendMode(paint.texture, &mode);
    Paint copied = paint;
    copied.additive = false;
    SDL_SetTextureBlendMode(paint.texture, SDL_BLENDMODE_NONE);
    // The offset moves the box's least corner to the copy's first pixel. The texture's blend mode
    // is changed only around this call, so its other users find it as it was.
    geometryNoBlend(Affine{m.a, m.b, m.c, m.d, -x0, -y0}, local, copied, uv);
    SDL_SetTextureBlendMode(paint.texture, mode);
    TurnedCopy& made = turned_[key];
    made.texture = target;
    made.x = x0, made.y = y0, made.w = w, made.h = h;
    made.used = frame_;
    // Has to come before the render target is switched back, because it reads the pixels of the
    // current target.
    readBack(made);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    state_.reset();
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    return &made;
}

// Fetches the copy's pixels so that it can take the direct route. When this fails the copy is
// still usable: without runs, copyDirectly() declines and SDL draws the texture.
void Canvas::readBack(TurnedCopy& copy) {
    if (!target_) return;
    SDL_Surface* pixels =
        SDL_CreateRGBSurfaceWithFormat(0, copy.w, copy.h, 32, SDL_PIXELFORMAT_ARGB8888);
    if (!pixels) return;
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, pixels->pixels,
                             pixels->pitch) != 0) {
        SDL_FreeSurface(pixels);
        return;
    }
    copy.pixels = pixels;
    copy.runs = std::make_unique<PixelRuns>(*pixels);
}

void Canvas::drop(TurnedCopy& copy) {
    // The runs were built from the surface, so they go before it.
    copy.runs.reset();
    if (copy.pixels) SDL_FreeSurface(copy.pixels);
    SDL_DestroyTexture(copy.texture);
}

// Like geometry(), but leaves the blend mode to the caller and goes straight to SDL, as it draws
// into a copy and not onto the screen.
void Canvas::geometryNoBlend(const Affine& m, Rect local, const Paint& paint, UvRect uv) {
    Point p0 = m.apply({local.x, local.y});
    Point p1 = m.apply({local.x + local.w, local.y + local.h});
    Point p2 = m.apply({local.x + local.w, local.y});
    Point p3 = m.apply({local.x, local.y + local.h});
    std::vector<SDL_Vertex> v = {
        vertex(p0, uv.u0, uv.v0, paint.color), vertex(p2, uv.u1, uv.v0, paint.color),
        vertex(p1, uv.u1, uv.v1, paint.color), vertex(p0, uv.u0, uv.v0, paint.color),
        vertex(p1, uv.u1, uv.v1, paint.color), vertex(p3, uv.u0, uv.v1, paint.color)};
    // The tint comes with the vertices; a colour or alpha left on the texture by an earlier
    // straight copy would be multiplied in as well.
    SDL_SetTextureColorMod(paint.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(paint.texture, 255);
    SDL_RenderGeometry(renderer_, paint.texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

Canvas::~Canvas() {
    // Destroys textures of the renderer, so the canvas has to go before the renderer does.
    for (auto& [key, copy] : turned_) drop(copy);
}

void Canvas::drawTriangles(const CanvasVertex* vertices, std::size_t count, SDL_Texture* texture,
                           bool additive) {
    // A member reused between calls to save allocations; coverDirectly() reads its input from it,
    // so it must be filled first.
    sdl_vertices_.clear();
    for (std::size_t i = 0; i < count; ++i)
        sdl_vertices_.push_back(
            vertex(vertices[i].position, vertices[i].u, vertices[i].v, vertices[i].color));
    // Comes before either route, so that a waiting clear cannot end up over these triangles.
    settleClear();
    if (!texture && !additive && coverDirectly()) return;
    settle();
    if (texture) {
        // Geometry takes its colour from the vertices alone.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, blendOf(additive));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blendOf(additive));
    }
    SDL_RenderGeometry(renderer_, texture, sdl_vertices_.data(),
                       static_cast<int>(sdl_vertices_.size()), nullptr, 0);
}

void Canvas::ellipse(const Affine& m, Rect local, Color color) {
    // The rim is cut into steps of 7.5 degrees. Step 0 is the middle of the right edge, step 12
    // the middle of the edge at local.y + local.h, and step 48 meets step 0 again.
    constexpr int kSegments = 48;
    Point centre = m.apply(local.center());
    std::vector<CanvasVertex> v;
    v.reserve(kSegments * 3);
    auto rim = [&](int i) {
        double t = 2 * M_PI * i / kSegments;
        return m.apply(
            {local.x + local.w / 2 * (1 + std::cos(t)), local.y + local.h / 2 * (1 + std::sin(t))});
    };
    for (int i = 0; i < kSegments; ++i) {
        v.push_back({centre, 0, 0, color});
        v.push_back({rim(i), 0, 0, color});
        v.push_back({rim(i + 1), 0, 0, color});
    }
    triangles(v, nullptr, false);
}

// Records the upright box around the transformed rectangle, so a turned clip lets through more
// than its exact shape.
void Canvas::pushClip(const Affine& m, Rect local) {
    Point corners[] = {m.apply({local.x, local.y}), m.apply({local.x + local.w, local.y}),
                       m.apply({local.x, local.y + local.h}),
                       m.apply({local.x + local.w, local.y + local.h})};
    double x0 = corners[0].x, x1 = x0, y0 = corners[0].y, y1 = y0;
    for (const Point& p : corners) {
        x0 = std::min(x0, p.x);
        x1 = std::max(x1, p.x);
        y0 = std::min(y0, p.y);
        y1 = std::max(y1, p.y);
    }
    // Rounded outwards, so that pixels partly inside stay visible: 2.3 to 7.6 becomes 2 to 8.
    PixelRect r{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))};
    if (!noted_clips_.empty()) {
        const PixelRect& outer = noted_clips_.back();
        // Each noted clip is already cut to the ones outside it. Clips that do not meet leave an
        // end before its start, which applyClip() turns into a size of zero.
        r = {std::max(r.x0, outer.x0), std::max(r.y0, outer.y0), std::min(r.x1, outer.x1),
             std::min(r.y1, outer.y1)};
    }
    Frame& f = frames_[now_];
    if (f.commands.empty()) SDL_GetRendererOutputSize(renderer_, &f.w, &f.h);
    Command c;
    c.op = Op::PushClip;
    c.clip = r;
    f.commands.push_back(c);
    noted_clips_.push_back(r);
}

void Canvas::popClip() {
    if (!noted_clips_.empty()) noted_clips_.pop_back();
    Frame& f = frames_[now_];
    if (f.commands.empty()) SDL_GetRendererOutputSize(renderer_, &f.w, &f.h);
    // Recorded even when no clip is noted; the replay ignores a pop that finds nothing.
    Command c;
    c.op = Op::PopClip;
    f.commands.push_back(c);
}

bool Canvas::clippedAway() const {
    // Answers for the moment of recording, hence from noted_clips_; clips_ belongs to the replay.
    return !noted_clips_.empty() && noted_clips_.back().empty();
}

void Canvas::applyClip() {
    // The kept area depends on the clip, so it is dropped before SDL is given a new one.
    state_.reset();
    if (clips_.empty() && !cut_) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    PixelRect r = clips_.empty() ? *cut_ : clips_.back();
    if (cut_)
        r = {std::max(r.x0, cut_->x0), std::max(r.y0, cut_->y0), std::min(r.x1, cut_->x1),
             std::min(r.y1, cut_->y1)};
    // With a start of 20 and an end of 10 the width becomes 0 and nothing is drawn, whereas a null
    // rectangle would switch clipping off.
    SDL_Rect rect{r.x0, r.y0, std::max(0, r.x1 - r.x0), std::max(0, r.y1 - r.y0)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace platform::sdl
