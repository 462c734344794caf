#include "platform/sdl/canvas.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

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
    SDL_SetRenderDrawColor(renderer_, color.r, color.g, color.b, color.a);
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_RenderClear(renderer_);
    clips_.clear();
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
            Paint plain{copy->texture, {255, 255, 255, 255}, paint.additive};
            straight({at.x + copy->x, at.y + copy->y, double(copy->w), double(copy->h)}, plain, {});
            return;
        }
    }
    geometry(m, local, paint, uv);
}

void Canvas::straight(Rect dst_rect, const Paint& paint, UvRect uv) {
    SDL_FRect dst{static_cast<float>(dst_rect.x), static_cast<float>(dst_rect.y),
                  static_cast<float>(dst_rect.w), static_cast<float>(dst_rect.h)};
    if (!paint.texture) {
        // An opaque fill needs no blending (the software renderer's fast path).
        bool opaque = paint.color.a == 255 && !paint.additive;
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
    SDL_SetTextureBlendMode(paint.texture, copy ? SDL_BLENDMODE_NONE : blendOf(paint.additive));
    SDL_SetTextureColorMod(paint.texture, paint.color.r, paint.color.g, paint.color.b);
    SDL_SetTextureAlphaMod(paint.texture, paint.color.a);
    SDL_RenderCopyF(renderer_, paint.texture, &src, &dst);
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
    SDL_SetRenderTarget(renderer_, nullptr);
    SDL_RenderSetClipRect(renderer_, clipped ? &clip : nullptr);
    SDL_SetTextureBlendMode(target, SDL_BLENDMODE_BLEND);
    TurnedCopy& made = turned_[key];
    made = {target, x0, y0, w, h, frame_};
    return &made;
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
    ++frame_;
    for (auto it = turned_.begin(); it != turned_.end();) {
        if (frame_ - it->second.used > kKeepFrames) {
            SDL_DestroyTexture(it->second.texture);
            it = turned_.erase(it);
        } else {
            ++it;
        }
    }
}

Canvas::~Canvas() {
    for (auto& [key, copy] : turned_) SDL_DestroyTexture(copy.texture);
}

void Canvas::triangles(const std::vector<CanvasVertex>& vertices, SDL_Texture* texture,
                       bool additive) {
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
