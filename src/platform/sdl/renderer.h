#pragma once
// Draws the platform's object tree as the headless model defines it: children in draw
// order (z-order, ties in child order), each through its transform (position, pivot,
// scale, rotation, the parents'), with its on-screen alpha (own times the parents').
//
// What an object shows, in this order:
// - its picture: `image` (buttons show `pushed_image` while pressed and `hover_image`
//   while hovered, when they have one; a checked toggle shows `pushed_image`), stretched to
//   its box; a `FilledRect` or `ColoredQuad` its `color`; a `PolygonObject` its triangles,
//   sampling its image (texture points clamped to the image at the vertices);
// - its text: `text`, else the text of `text_key`, laid out as label_drawing.h says
//   (labels from the top left, text buttons centred);
// - then its children, clipped to its box when `clip` is true.
// Tint: `red`, `green`, `blue` (0..255, 255 when absent) multiply the picture and the text.
// `blend_mode` "add" (or an additive image) adds the picture to what lies behind.
// Invisible objects and objects transparent on screen are passed over with their subtree;
// animators draw nothing.
//
// A `VideoObject` shows the picture of its position, stretched to its box (tinted as a
// picture is); a `ParticleSpace` or a `Particle` effect its particles, as their emitters'
// definitions say (particle_library.h), in its own space (media_drawing.cpp).
//
// Action maps are invisible; with show_hotspots each region is drawn translucent in its
// colour (ellipses as ellipses) with its colour code written in it.
// The scene transition: the scene viewport's subtree fades with the scene's transition
// alpha (to the black behind it).

#include <memory>
#include <string>

#include "platform/geometry.h"
#include "platform/images.h"

namespace platform {
class Object;
class Platform;
}  // namespace platform

namespace platform::sdl {

class Canvas;
struct Paint;
class Textures;
class SdlTextMetrics;
class LabelPainter;
class VideoTextures;

// Top-space units onto pixels: a uniform scale and an offset.
struct Presentation {
    double scale = 1;
    double x = 0, y = 0;
    Affine affine() const { return {scale, 0, 0, scale, x, y}; }
    Point toTop(Point pixel) const { return {(pixel.x - x) / scale, (pixel.y - y) / scale}; }
    Point toPixel(Point top) const { return {top.x * scale + x, top.y * scale + y}; }
};
// The largest uniform scale that fits w x h units into the pixels, centred.
Presentation fitPresentation(double w, double h, int pixel_w, int pixel_h);

struct RenderOptions {
    bool show_hotspots = false;
};

class Renderer {
public:
    Renderer(Platform& platform, Canvas& canvas, Textures& textures, const SdlTextMetrics& metrics);
    ~Renderer();
    Renderer(const Renderer&) = delete;
    Renderer& operator=(const Renderer&) = delete;

    // Clears to black and draws the whole tree.
    void draw(const Presentation& presentation, const RenderOptions& options);

private:
    void drawObject(Object& object, const Affine& parent_to_pixels, double parent_alpha);
    void drawSelf(Object& object, const Affine& to_pixels, double alpha);
    void drawPicture(Object& object, const std::string& image, const Affine& m, Color tint,
                     bool additive);
    // The picture over `box`, shifted by `scroll` and wrapped within the box (tiled).
    // `texels`: the picture's size in pixels, where it may be cut (0: anywhere).
    void drawTiled(const Affine& m, Rect box, Point scroll, ImageSize texels, const Paint& paint);
    void drawScrolledName(const std::string& name, Rect box, Point scroll, const Affine& m,
                          Color flat, double alpha);
    void drawPolygon(Object& object, const Affine& m, Color tint, bool additive);
    void drawText(Object& object, const Affine& m, double alpha, Color tint);
    void drawPlaceholderName(const std::string& name, double w, double h, const Affine& m,
                             Color flat, double alpha);
    void drawHotspots(Object& map, const Affine& m);
    void drawVideoFrame(Object& video, const Affine& m, Color tint, bool additive);
    void drawParticles(Object& particles, const Affine& m, Color tint, bool additive);
    std::string imageShown(Object& object) const;

    Platform& platform_;
    Canvas& canvas_;
    Textures& textures_;
    const SdlTextMetrics& metrics_;
    std::unique_ptr<LabelPainter> labels_;
    std::unique_ptr<VideoTextures> videos_;
    RenderOptions options_;
};

}  // namespace platform::sdl
