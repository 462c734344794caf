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
    software_ = SDL_GetRendererInfo(renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE);
}

void Canvas::clear(Color color) {
    if (!queue_.empty()) settle();  // copies made before the clear lie under it
    SDL_RenderSetClipRect(renderer_, nullptr);
    clips_.clear();
    clear_ = color;
}

void Canvas::settleClear() {
    if (!clear_) return;
    SDL_SetRenderDrawColor(renderer_, clear_->r, clear_->g, clear_->b, clear_->a);
    SDL_RenderClear(renderer_);  // the whole screen, whatever the clip
    clear_.reset();
}

void Canvas::settle() {
    settleClear();
    if (queue_.empty()) return;
    SDL_RenderFlush(renderer_);  // what SDL holds is drawn first
    queue_.drawOnto(*target_);
}

void Canvas::quad(const Affine& m, Rect local, const Paint& paint, UvRect uv) {
    if (paint.color.a == 0) return;
    Point p0 = m.apply({local.x, local.y});
    Point p1 = m.apply({local.x + local.w, local.y + local.h});
    if (m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0) {
        straight({p0.x, p0.y, p1.x - p0.x, p1.y - p0.y}, paint, uv);
        return;
    }
    if (software_ && paint.texture) {
        if (const TurnedCopy* copy = turnedCopy(m, local, paint, uv)) {
            Point at = m.apply({0, 0});
            Paint plain{
                copy->texture, {255, 255, 255, 255}, paint.additive, false, copy->runs.get()};
            straight({at.x + copy->x, at.y + copy->y, double(copy->w), double(copy->h)}, plain, {});
            return;
        }
    }
    settle();
    geometry(m, local, paint, uv);
}

void Canvas::straight(Rect dst_rect, const Paint& paint, UvRect uv) {
    SDL_FRect dst{static_cast<float>(dst_rect.x), static_cast<float>(dst_rect.y),
                  static_cast<float>(dst_rect.w), static_cast<float>(dst_rect.h)};
    if (!paint.texture) {
        settleClear();
        // An opaque fill needs no blending (the software renderer's fast path).
        bool opaque = paint.color.a == 255 && !paint.additive;
        if (opaque && fillDirectly(dst, paint.color)) return;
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
    SDL_Rect src{static_cast<int>(std::lround(uv.u0 * tw)),
                 static_cast<int>(std::lround(uv.v0 * th)),
                 static_cast<int>(std::lround((uv.u1 - uv.u0) * tw)),
                 static_cast<int>(std::lround((uv.v1 - uv.v0) * th))};
    bool copy = paint.opaque && paint.color.a == 255 && !paint.additive;
    if (clear_ && copy && coversScreen(src, dst, tw, th))
        clear_.reset();  // every pixel is written over
    else
        settleClear();
    if (copyDirectly(src, dst, paint, copy)) return;
    settle();
    SDL_SetTextureBlendMode(paint.texture, copy ? SDL_BLENDMODE_NONE : blendOf(paint.additive));
    SDL_SetTextureColorMod(paint.texture, paint.color.r, paint.color.g, paint.color.b);
    SDL_SetTextureAlphaMod(paint.texture, paint.color.a);
    SDL_RenderCopyF(renderer_, paint.texture, &src, &dst);
}

namespace {

// A float rectangle whose sides are whole pixels, as SDL's software renderer takes it.
std::optional<SDL_Rect> wholePixels(const SDL_FRect& r) {
    auto whole = [](float v) { return v == std::floor(v) && std::fabs(v) < 1e7f; };
    if (!whole(r.x) || !whole(r.y) || !whole(r.w) || !whole(r.h)) return std::nullopt;
    return SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                    static_cast<int>(r.h)};
}

// The pixels SDL's software renderer copies a texture to for a float rectangle: its
// place and its size each cut to whole pixels towards zero (2.7 is 2, -0.7 is 0), the
// size apart from the place (a copy at 0.5 of width 6.7 covers pixels 0 to 5).
std::optional<SDL_Rect> copiedPixels(const SDL_FRect& r) {
    auto within = [](float v) { return std::isfinite(v) && std::fabs(v) < 1e7f; };
    if (!within(r.x) || !within(r.y) || !within(r.w) || !within(r.h)) return std::nullopt;
    return SDL_Rect{static_cast<int>(r.x), static_cast<int>(r.y), static_cast<int>(r.w),
                    static_cast<int>(r.h)};
}

// The part lies within the texture: SDL copies it at its size, without scaling.
bool withinTexture(const SDL_Rect& src, int tw, int th) {
    return src.x >= 0 && src.y >= 0 && src.w > 0 && src.h > 0 && src.x + src.w <= tw &&
           src.y + src.h <= th;
}

}  // namespace

bool Canvas::coversScreen(const SDL_Rect& src, const SDL_FRect& dst, int tw, int th) const {
    std::optional<SDL_Rect> d = wholePixels(dst);
    int w = 0, h = 0;
    if (!d || !withinTexture(src, tw, th) || src.w != d->w || src.h != d->h ||
        SDL_GetRenderTarget(renderer_) != nullptr ||
        SDL_GetRendererOutputSize(renderer_, &w, &h) != 0)
        return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    return viewport.x == 0 && viewport.y == 0 && viewport.w == w && viewport.h == h &&
           !SDL_RenderIsClipEnabled(renderer_) && d->x <= 0 && d->y <= 0 && d->x + d->w >= w &&
           d->y + d->h >= h;
}

bool Canvas::direct(const Paint& paint) const {
    return target_ && paint.runs && !paint.additive && !SDL_MUSTLOCK(target_) &&
           target_->format->format == SDL_PIXELFORMAT_ARGB8888 &&
           paint.color == Color{255, 255, 255, 255} && SDL_GetRenderTarget(renderer_) == nullptr;
}

bool Canvas::copyDirectly(const SDL_Rect& src, const SDL_FRect& dst, const Paint& paint,
                          bool opaque) {
    if (!direct(paint)) return false;
    std::optional<SDL_Rect> d = copiedPixels(dst);
    int tw = 0, th = 0;
    SDL_QueryTexture(paint.texture, nullptr, nullptr, &tw, &th);
    if (!d || !withinTexture(src, tw, th) || src.w != d->w || src.h != d->h) return false;
    std::optional<SDL_Rect> area = drawableArea();
    if (!area) return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    queue_.copy(*paint.runs, {src.x, src.y, src.w, src.h}, d->x + viewport.x, d->y + viewport.y,
                {area->x, area->y, area->w, area->h}, opaque);
    return true;
}

bool Canvas::fillDirectly(const SDL_FRect& dst, Color color) {
    if (!target_ || SDL_MUSTLOCK(target_) || SDL_GetRenderTarget(renderer_) != nullptr ||
        target_->format->format != SDL_PIXELFORMAT_ARGB8888)
        return false;
    std::optional<SDL_Rect> d = wholePixels(dst);
    if (!d) return false;
    std::optional<SDL_Rect> area = drawableArea();
    if (!area) return false;
    SDL_Rect viewport;
    SDL_RenderGetViewport(renderer_, &viewport);
    // SDL fills at least one pixel each way.
    queue_.fill({d->x + viewport.x, d->y + viewport.y, std::max(d->w, 1), std::max(d->h, 1)},
                {area->x, area->y, area->w, area->h},
                SDL_MapRGBA(target_->format, color.r, color.g, color.b, color.a));
    return true;
}

std::optional<SDL_Rect> Canvas::drawableArea() const {
    float sx = 1, sy = 1;
    SDL_RenderGetScale(renderer_, &sx, &sy);
    if (sx != 1 || sy != 1) return std::nullopt;
    SDL_Rect viewport, clip;
    SDL_RenderGetViewport(renderer_, &viewport);
    SDL_Rect bounds{0, 0, target_->w, target_->h}, area{0, 0, 0, 0};
    if (!SDL_IntersectRect(&viewport, &bounds, &area)) return SDL_Rect{0, 0, 0, 0};
    if (SDL_RenderIsClipEnabled(renderer_)) {
        SDL_RenderGetClipRect(renderer_, &clip);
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
    std::vector<CanvasVertex> v = {
        {p0, uv.u0, uv.v0, paint.color}, {p2, uv.u1, uv.v0, paint.color},
        {p1, uv.u1, uv.v1, paint.color}, {p0, uv.u0, uv.v0, paint.color},
        {p1, uv.u1, uv.v1, paint.color}, {p3, uv.u0, uv.v1, paint.color}};
    triangles(v, paint.texture, paint.additive);
}

const Canvas::TurnedCopy* Canvas::turnedCopy(const Affine& m, Rect local, const Paint& paint,
                                             UvRect uv) {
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
    x0 = std::floor(x0), y0 = std::floor(y0);
    int w = static_cast<int>(std::ceil(x1 - x0)), h = static_cast<int>(std::ceil(y1 - y0));
    if (w <= 0 || h <= 0 || w > kLargestCopy || h > kLargestCopy) return nullptr;
    SDL_Texture* target =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
    if (!target) return nullptr;
    SDL_Rect clip;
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
    geometryNoBlend(Affine{m.a, m.b, m.c, m.d, -x0, -y0}, local, copied, uv);
    SDL_SetTextureBlendMode(paint.texture, mode);
    TurnedCopy& made = turned_[key];
    made.texture = target;
    made.x = x0, made.y = y0, made.w = w, made.h = h;
    made.used = frame_;
    readBack(made);
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    return &made;
}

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
    copy.runs.reset();
    if (copy.pixels) SDL_FreeSurface(copy.pixels);
    SDL_DestroyTexture(copy.texture);
}

void Canvas::geometryNoBlend(const Affine& m, Rect local, const Paint& paint, UvRect uv) {
    Point p0 = m.apply({local.x, local.y});
    Point p1 = m.apply({local.x + local.w, local.y + local.h});
    Point p2 = m.apply({local.x + local.w, local.y});
    Point p3 = m.apply({local.x, local.y + local.h});
    std::vector<SDL_Vertex> v = {
        vertex(p0, uv.u0, uv.v0, paint.color), vertex(p2, uv.u1, uv.v0, paint.color),
        vertex(p1, uv.u1, uv.v1, paint.color), vertex(p0, uv.u0, uv.v0, paint.color),
        vertex(p1, uv.u1, uv.v1, paint.color), vertex(p3, uv.u0, uv.v1, paint.color)};
    SDL_SetTextureColorMod(paint.texture, 255, 255, 255);
    SDL_SetTextureAlphaMod(paint.texture, 255);
    SDL_RenderGeometry(renderer_, paint.texture, v.data(), static_cast<int>(v.size()), nullptr, 0);
}

void Canvas::endFrame() {
    settle();  // a frame with nothing drawn is the clear alone
    ++frame_;
    for (auto it = turned_.begin(); it != turned_.end();) {
        if (frame_ - it->second.used > kKeepFrames) {
            drop(it->second);
            it = turned_.erase(it);
        } else {
            ++it;
        }
    }
}

Canvas::~Canvas() {
    for (auto& [key, copy] : turned_) drop(copy);
}

void Canvas::triangles(const std::vector<CanvasVertex>& vertices, SDL_Texture* texture,
                       bool additive) {
    settle();
    std::size_t count = vertices.size() - vertices.size() % 3;
    if (count == 0) return;
    std::vector<SDL_Vertex> out;
    out.reserve(count);
    for (std::size_t i = 0; i < count; ++i)
        out.push_back(
            vertex(vertices[i].position, vertices[i].u, vertices[i].v, vertices[i].color));
    if (texture) {
        // Geometry takes its colour from the vertices alone.
        SDL_SetTextureColorMod(texture, 255, 255, 255);
        SDL_SetTextureAlphaMod(texture, 255);
        SDL_SetTextureBlendMode(texture, blendOf(additive));
    } else {
        SDL_SetRenderDrawBlendMode(renderer_, blendOf(additive));
    }
    SDL_RenderGeometry(renderer_, texture, out.data(), static_cast<int>(out.size()), nullptr, 0);
}

void Canvas::ellipse(const Affine& m, Rect local, Color color) {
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
    PixelRect r{static_cast<int>(std::floor(x0)), static_cast<int>(std::floor(y0)),
                static_cast<int>(std::ceil(x1)), static_cast<int>(std::ceil(y1))};
    if (!clips_.empty()) {
        const PixelRect& outer = clips_.back();
        r = {std::max(r.x0, outer.x0), std::max(r.y0, outer.y0), std::min(r.x1, outer.x1),
             std::min(r.y1, outer.y1)};
    }
    clips_.push_back(r);
    applyClip();
}

void Canvas::popClip() {
    if (!clips_.empty()) clips_.pop_back();
    applyClip();
}

bool Canvas::clippedAway() const {
    return !clips_.empty() &&
           (clips_.back().x1 <= clips_.back().x0 || clips_.back().y1 <= clips_.back().y0);
}

void Canvas::applyClip() {
    if (clips_.empty()) {
        SDL_RenderSetClipRect(renderer_, nullptr);
        return;
    }
    const PixelRect& r = clips_.back();
    SDL_Rect rect{r.x0, r.y0, std::max(0, r.x1 - r.x0), std::max(0, r.y1 - r.y0)};
    SDL_RenderSetClipRect(renderer_, &rect);
}

}  // namespace platform::sdl
