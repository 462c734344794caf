// What the renderer draws of the platform's media: videos' pictures and particles.
#include "platform/sdl/renderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/particles.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/textures.h"
#include "platform/sdl/video_textures.h"
#include "platform/video_object.h"

namespace platform::sdl {

namespace {

// A number in [0, 1) made of a particle's serial and a salt (splitmix64): the same
// particle gets the same place and direction in every frame and every run.
double unit(std::uint64_t serial, std::uint64_t salt) {
    // The salt is raised by one because serial 0 with salt 0 would otherwise give 0, which the
    // mixing steps below leave at 0.
    std::uint64_t x = serial * 0x9E3779B97F4A7C15ull + (salt + 1) * 0xD1B54A32D192ED03ull;
    x = (x ^ (x >> 30)) * 0xBF58476D1CE4E5B9ull;
    x = (x ^ (x >> 27)) * 0x94D049BB133111EBull;
    x ^= x >> 31;
    // Keeps the top 53 bits, as many as a double holds exactly, so the largest result is 1 - 2^-53
    // and never rounds up to 1.
    return static_cast<double>(x >> 11) * 0x1.0p-53;
}

// The factor is clamped first, so the rounded product stays within 0 to 255: 200 by 0.5 gives 100,
// and a negative factor gives 0.
std::uint8_t scaled(std::uint8_t a, double by) {
    return static_cast<std::uint8_t>(std::lround(a * std::clamp(by, 0.0, 1.0)));
}

// Works out each particle's place afresh from its age and serial, so no position is kept between
// frames.
void drawFlow(const ParticleFlow& flow, std::uint64_t salt, const Affine& m, Color tint,
              bool additive, Canvas& canvas, Textures& textures) {
    const EmitterDefinition& d = flow.definition();
    Picture picture = d.image.empty() ? Picture{} : textures.picture(d.image);
    Color color{scaled(d.color.r, tint.r / 255.0), scaled(d.color.g, tint.g / 255.0),
                scaled(d.color.b, tint.b / 255.0), scaled(d.color.a, tint.a / 255.0)};
    for (const ParticleFlow::Particle& p : flow.particles()) {
        double age = flow.clock() - p.born;
        // Each flow takes three salts of its own (flow 0 has 0 to 2, flow 1 has 3 to 5), so equal
        // serials in two flows don't move alike.
        double angle = 2 * std::numbers::pi * unit(p.serial, 3 * salt + 2);
        double x = p.from.x + unit(p.serial, 3 * salt) * p.from.w + std::cos(angle) * d.speed * age;
        double y =
            p.from.y + unit(p.serial, 3 * salt + 1) * p.from.h + std::sin(angle) * d.speed * age;
        Color faded = color;
        // Fades linearly with age: alpha 200 at a quarter of the life becomes 150, and past its
        // end 0.
        faded.a = scaled(color.a, 1 - age / d.life);
        if (faded.a == 0) continue;
        Rect box{x - d.size / 2, y - d.size / 2, d.size, d.size};
        if (picture.texture)
            canvas.quad(m, box,
                        textures.paint(picture.texture, faded, additive || picture.additive));
        else
            canvas.quad(m, box, {nullptr, faded, additive});
    }
}

}  // namespace

// A flow's index is its salt, so a change in the flows' order makes their particles jump.
void Renderer::drawParticles(Object& object, const Affine& m, Color tint, bool additive) {
    std::vector<const ParticleFlow*> flows;
    if (auto* space = dynamic_cast<ParticleSpace*>(&object)) flows = space->flows();
    if (auto* effect = dynamic_cast<ParticleEffect*>(&object))
        for (const ParticleFlow& flow : effect->flows()) flows.push_back(&flow);
    for (std::size_t i = 0; i < flows.size(); ++i)
        drawFlow(*flows[i], i, m, tint, additive, canvas_, textures_);
}

// The picture is stretched to the object's size, whatever the frame's own.
void Renderer::drawVideoFrame(Object& object, const Affine& m, Color tint, bool additive) {
    auto* video = dynamic_cast<VideoObject*>(&object);
    const VideoFrame* frame = video ? video->frame() : nullptr;
    if (!frame || frame->w <= 0 || frame->h <= 0) return;
    SDL_Texture* texture = videos_->show(video, *frame);
    if (!texture) return;
    Paint paint{texture, tint, additive, true};
    paint.version = frame->serial;  // the texture is updated in place
    canvas_.quad(m, {0, 0, object.w(), object.h()}, paint);
}

}  // namespace platform::sdl
