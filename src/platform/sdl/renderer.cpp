#include "platform/sdl/renderer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <string_view>

#include "platform/action_map.h"
#include "platform/animator.h"
#include "platform/platform.h"
#include "platform/polygon_object.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/label_drawing.h"
#include "platform/sdl/sdl_text_metrics.h"
#include "platform/sdl/textures.h"
#include "platform/sdl/video_textures.h"

namespace platform::sdl {

namespace {

// Kinds are compared as views: a length that differs decides without a look at the letters.
using namespace std::string_view_literals;

constexpr std::uint8_t kHotspotAlpha = 96;
// A placeholder's name stands small in its bottom-right corner, clear of the centred and
// top-left texts that buttons and labels draw over it.
constexpr double kPlaceholderNameScale = 0.6;  // the largest font scale of the name
constexpr double kPlaceholderTextFill = 0.9;   // of the box the name may take
constexpr double kPlaceholderNameMargin = 3;   // from the corner, in the object's units
constexpr double kSmallestName = 0.2;          // font scale below which no name is written

std::uint8_t times(std::uint8_t a, std::uint8_t b) {
    return static_cast<std::uint8_t>((a * b + 127) / 255);
}

Color multiply(Color a, Color b) {
    return {times(a.r, b.r), times(a.g, b.g), times(a.b, b.b), times(a.a, b.a)};
}

std::uint8_t channel(const Object& object, std::string_view name) {
    return static_cast<std::uint8_t>(std::clamp(object.number(name, 255), 0.0, 255.0));
}

bool isButton(const std::string& kind) {
    return kind == "ImageButton"sv || kind == "TextImageButton"sv || kind == "ToggleButton"sv;
}

// Dark text on light colours, light text on dark ones.
Color readableOn(Color c) {
    double luminance = (0.299 * c.r + 0.587 * c.g + 0.114 * c.b) / 255;
    return luminance > 0.55 ? Color{20, 20, 20, 255} : Color{245, 245, 245, 255};
}

// One axis of a tiled picture: where a piece starts in the box, its length and the part of
// the picture it shows (0..1).
struct TileSpan {
    double at = 0, length = 0, t0 = 0, t1 = 1;
};

// The scroll wrapped into 0..size: a picture shifted by a whole size looks unshifted.
double wrapScroll(double scroll, double size) {
    if (size <= 0 || !std::isfinite(scroll)) return 0;
    double s = std::fmod(scroll, size);
    if (s < 0) s += size;
    return s >= size ? 0 : s;  // a tiny negative scroll may round up to the size
}

// The picture, `texels` wide on this axis, stretched over `size` and shifted by `scroll`: its
// end part first, then its start from the shifted edge on. The cut falls between texels,
// where the copy path can cut the picture. Returns how many spans (1 or 2).
int tileSpans(double scroll, double size, double texels, std::array<TileSpan, 2>& out) {
    double s = wrapScroll(scroll, size);
    if (s > 0 && texels > 0) s = std::round(s / size * texels) / texels * size;
    if (s <= 0 || s >= size) {
        out[0] = {0, size, 0, 1};
        return 1;
    }
    double cut = (size - s) / size;
    out[0] = {0, s, cut, 1};
    out[1] = {s, size - s, 0, cut};
    return 2;
}

}  // namespace

Presentation fitPresentation(double w, double h, int pixel_w, int pixel_h) {
    Presentation p;
    if (w <= 0 || h <= 0 || pixel_w <= 0 || pixel_h <= 0) return p;
    p.scale = std::min(pixel_w / w, pixel_h / h);
    p.x = (pixel_w - w * p.scale) / 2;
    p.y = (pixel_h - h * p.scale) / 2;
    return p;
}

Renderer::Renderer(Platform& platform, Canvas& canvas, Textures& textures,
                   const SdlTextMetrics& metrics)
    : platform_(platform),
      canvas_(canvas),
      textures_(textures),
      metrics_(metrics),
      labels_(std::make_unique<LabelPainter>(canvas, textures, metrics)),
      videos_(std::make_unique<VideoTextures>(canvas.renderer())) {}

Renderer::~Renderer() = default;

void Renderer::draw(const Presentation& presentation, const RenderOptions& options) {
    options_ = options;
    canvas_.clear({0, 0, 0, 255});
    drawObject(platform_.tree.top(), presentation.affine(), 1);
    canvas_.endFrame();  // first: what it put off is drawn from pictures the others may drop
    textures_.endFrame();
    labels_->endFrame();
    videos_->endFrame();
}

void Renderer::drawObject(Object& object, const Affine& parent_to_pixels, double parent_alpha) {
    if (!object.visible()) return;
    double alpha = parent_alpha * object.alpha() / 255;
    if (&object == &platform_.tree.viewport()) alpha *= platform_.scenes.transitionAlpha();
    if (alpha <= 0 || dynamic_cast<Animator*>(&object)) return;
    Affine m = parent_to_pixels * object.localToParent();
    drawSelf(object, m, alpha);
    bool clip = object.get("clip").truthy();
    if (clip) canvas_.pushClip(m, {0, 0, object.w(), object.h()});
    if (!clip || !canvas_.clippedAway())
        for (Object* child : object.childrenInDrawOrder()) drawObject(*child, m, alpha);
    if (clip) canvas_.popClip();
}

void Renderer::drawSelf(Object& object, const Affine& m, double alpha) {
    const std::string& kind = object.kind();
    Color tint{channel(object, "red"), channel(object, "green"), channel(object, "blue"),
               static_cast<std::uint8_t>(std::lround(alpha * 255))};
    bool additive = object.get("blend_mode").isText("add");
    if (kind == "ActionMap"sv) {
        if (options_.show_hotspots) drawHotspots(object, m);
        return;
    }
    if (kind == "PolygonObject"sv) {
        drawPolygon(object, m, tint, additive);
    } else if (kind == "FilledRect"sv || kind == "ColoredQuad"sv) {
        Color color = parseColorText(object.text("color")).value_or(Color{255, 255, 255, 255});
        canvas_.quad(m, {0, 0, object.w(), object.h()}, {nullptr, multiply(color, tint), additive});
    } else if (kind == "VideoObject"sv) {
        drawVideoFrame(object, m, tint, additive);
    } else if (kind == "ParticleSpace"sv || kind == "Particle"sv) {
        drawParticles(object, m, tint, additive);
    } else if (std::string image = imageShown(object); !image.empty()) {
        drawPicture(object, image, m, tint, additive);
    }
    drawText(object, m, alpha, tint);
}

std::string Renderer::imageShown(Object& object) const {
    std::string image = object.text("image");
    if (!isButton(object.kind())) return image;
    Pointer& pointer = platform_.pointer;
    bool pressed = pointer.isPressed() && pointer.pressedObject().get() == &object &&
                   pointer.hoveredObject().get() == &object;
    if (object.kind() == "ToggleButton"sv && object.get("checked").truthy()) pressed = true;
    std::string pushed = object.text("pushed_image"), hover = object.text("hover_image");
    if (pressed && !pushed.empty()) return pushed;
    if (pointer.hoveredObject().get() == &object && !hover.empty()) return hover;
    return image;
}

void Renderer::drawPicture(Object& object, const std::string& image, const Affine& m, Color tint,
                           bool additive) {
    Picture picture = textures_.picture(image);
    Rect box{0, 0, object.w(), object.h()};
    Point scroll{object.number("tile_scroll_x", 0), object.number("tile_scroll_y", 0)};
    additive = additive || picture.additive;
    if (!picture.texture) {
        Color flat = picture.lerp ? *picture.lerp : picture.flat;
        flat.a = picture.lerp ? 255 : flat.a;
        canvas_.quad(m, box, {nullptr, multiply(flat, tint), additive});
        if (picture.placeholder && !picture.lerp)
            drawScrolledName(image, box, scroll, m, picture.flat, tint.a / 255.0);
        return;
    }
    ImageSize texels = scroll.x == 0 && scroll.y == 0 ? ImageSize{} : platform_.images.size(image);
    if (!picture.lerp || !picture.silhouette) {
        drawTiled(m, box, scroll, texels, textures_.paint(picture.texture, tint, additive));
        return;
    }
    // Blended towards a colour: the picture darkened by (1 - f), plus the colour times f
    // wherever the picture is.
    Color lerp = *picture.lerp;
    std::uint8_t keep = static_cast<std::uint8_t>(255 - lerp.a);
    drawTiled(m, box, scroll, texels,
              textures_.paint(picture.texture, multiply(tint, {keep, keep, keep, 255}), additive));
    Color added{times(lerp.r, lerp.a), times(lerp.g, lerp.a), times(lerp.b, lerp.a), 255};
    drawTiled(m, box, scroll, texels,
              textures_.paint(picture.silhouette, multiply(added, tint), true));
}

void Renderer::drawTiled(const Affine& m, Rect box, Point scroll, ImageSize texels,
                         const Paint& paint) {
    if (scroll.x == 0 && scroll.y == 0) {
        canvas_.quad(m, box, paint);
        return;
    }
    // At most four pieces of the one picture, each a part of it copied to a part of the box.
    std::array<TileSpan, 2> xs, ys;
    int nx = tileSpans(scroll.x, box.w, texels.w, xs);
    int ny = tileSpans(scroll.y, box.h, texels.h, ys);
    for (int j = 0; j < ny; ++j)
        for (int i = 0; i < nx; ++i)
            canvas_.quad(m, {box.x + xs[i].at, box.y + ys[j].at, xs[i].length, ys[j].length}, paint,
                         {xs[i].t0, ys[j].t0, xs[i].t1, ys[j].t1});
}

void Renderer::drawScrolledName(const std::string& name, Rect box, Point scroll, const Affine& m,
                                Color flat, double alpha) {
    if (scroll.x == 0 && scroll.y == 0) {
        drawPlaceholderName(name, box.w, box.h, m, flat, alpha);
        return;
    }
    // The name moves with the picture: drawn where the shift puts it and again one box
    // back, wherever it wraps, clipped to the box.
    double sx = wrapScroll(scroll.x, box.w), sy = wrapScroll(scroll.y, box.h);
    canvas_.pushClip(m, box);
    if (!canvas_.clippedAway())
        for (double dy : {sy, sy - box.h})
            for (double dx : {sx, sx - box.w}) {
                if ((dx < 0 && sx == 0) || (dy < 0 && sy == 0)) continue;
                drawPlaceholderName(name, box.w, box.h, m * Affine{1, 0, 0, 1, dx, dy}, flat,
                                    alpha);
            }
    canvas_.popClip();
}

void Renderer::drawPolygon(Object& object, const Affine& m, Color tint, bool additive) {
    auto* polygon = dynamic_cast<PolygonObject*>(&object);
    if (!polygon) return;
    std::string image = object.text("image");
    Picture picture = image.empty() ? Picture{} : textures_.picture(image);
    ImageSize size = image.empty() ? ImageSize{1, 1} : platform_.images.size(image);
    std::vector<CanvasVertex> vertices;
    vertices.reserve(polygon->vertices().size());
    for (const PolygonVertex& v : polygon->vertices()) {
        CanvasVertex out;
        out.position = m.apply({v.x, v.y});
        out.u = size.w > 0 ? std::clamp(v.u / size.w, 0.0, 1.0) : 0;
        out.v = size.h > 0 ? std::clamp(v.v / size.h, 0.0, 1.0) : 0;
        out.color = multiply(v.color, tint);
        if (!picture.texture) out.color = multiply(out.color, picture.flat);
        vertices.push_back(out);
    }
    canvas_.triangles(vertices, picture.texture, additive || picture.additive);
}

void Renderer::drawText(Object& object, const Affine& m, double alpha, Color tint) {
    std::string text = object.text("text");
    if (text.empty()) {
        std::string key = object.text("text_key");
        if (key.empty()) return;
        text = platform_.texts.get(key, platform_.scenes.currentChapter());
    }
    bool button = object.kind() == "TextImageButton"sv;
    TextLayout layout =
        textLayout(object.text("font"), object.text("horz_formatting"),
                   object.text("vert_formatting"), object.text("text_color"), object.text("effect"),
                   button ? HAlign::Center : HAlign::Left, button ? VAlign::Center : VAlign::Top);
    layout.color = multiply(layout.color, {tint.r, tint.g, tint.b, 255});
    labels_->draw(text, layout, object.w(), object.h(), m, alpha);
}

void Renderer::drawPlaceholderName(const std::string& name, double w, double h, const Affine& m,
                                   Color flat, double alpha) {
    FontRef font{"symbols", 1};
    double width = labels_->width(name, font), line = metrics_.lineHeight(font);
    if (width <= 0 || line <= 0) return;
    font.scale = std::min(
        {kPlaceholderNameScale, w * kPlaceholderTextFill / width, h * kPlaceholderTextFill / line});
    if (font.scale < kSmallestName) return;
    TextLayout layout;
    layout.font = font;
    layout.h = HAlign::Right;
    layout.v = VAlign::Bottom;
    layout.color = readableOn(flat);
    const double margin = std::min({kPlaceholderNameMargin, w / 20, h / 20});
    labels_->draw(name, layout, w - margin, h - margin, m, alpha);
}

void Renderer::drawHotspots(Object& object, const Affine& m) {
    auto* map = dynamic_cast<ActionMap*>(&object);
    if (!map) return;
    for (const ActionRegion& region : map->regions()) {
        Color color = parseColorText(region.color).value_or(Color{255, 0, 255, 255});
        color.a = kHotspotAlpha;
        if (region.shape == ActionRegion::Shape::Ellipse)
            canvas_.ellipse(m, region.box, color);
        else
            canvas_.quad(m, region.box, {nullptr, color, false});
        color.a = 255;
        TextLayout layout;
        layout.font = {"symbols", 1};
        layout.h = HAlign::Center;
        layout.v = VAlign::Center;
        layout.color = readableOn(color);
        Affine at = m * Affine{1, 0, 0, 1, region.box.x, region.box.y};
        labels_->draw(region.color, layout, region.box.w, region.box.h, at, 1);
    }
}

}  // namespace platform::sdl
