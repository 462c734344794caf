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
    bool straight = m.b == 0 && m.c == 0 && m.a > 0 && m.d > 0;
    if (straight) {
        SDL_FRect dst{static_cast<float>(p0.x), static_cast<float>(p0.y),
                      static_cast<float>(p1.x - p0.x), static_cast<float>(p1.y - p0.y)};
        if (!paint.texture) {
            SDL_SetRenderDrawBlendMode(renderer_, blendOf(paint.additive));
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
        SDL_SetTextureBlendMode(paint.texture, blendOf(paint.additive));
        SDL_SetTextureColorMod(paint.texture, paint.color.r, paint.color.g, paint.color.b);
        SDL_SetTextureAlphaMod(paint.texture, paint.color.a);
        SDL_RenderCopyF(renderer_, paint.texture, &src, &dst);
        return;
    }
    Point p2 = m.apply({local.x + local.w, local.y});
    Point p3 = m.apply({local.x, local.y + local.h});
    std::vector<CanvasVertex> v = {
        {p0, uv.u0, uv.v0, paint.color}, {p2, uv.u1, uv.v0, paint.color},
        {p1, uv.u1, uv.v1, paint.color}, {p0, uv.u0, uv.v0, paint.color},
        {p1, uv.u1, uv.v1, paint.color}, {p3, uv.u0, uv.v1, paint.color}};
    triangles(v, paint.texture, paint.additive);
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
