// What the renderer draws of the platform's media: videos' pictures and particles.
#include "platform/sdl/renderer.h"

#include "platform/sdl/canvas.h"
#include "platform/sdl/video_textures.h"
#include "platform/video_object.h"

namespace platform::sdl {

void Renderer::drawVideoFrame(Object& object, const Affine& m, Color tint, bool additive) {
    auto* video = dynamic_cast<VideoObject*>(&object);
    const VideoFrame* frame = video ? video->frame() : nullptr;
    if (!frame || frame->w <= 0 || frame->h <= 0) return;
    SDL_Texture* texture = videos_->show(video, *frame);
    if (!texture) return;
    Paint paint{texture, tint, additive, true};
    canvas_.quad(m, {0, 0, object.w(), object.h()}, paint);
}

}  // namespace platform::sdl
