/*
 * Keeps SDL textures in step with videos' pictures, keyed by the video's address. During a frame
 * show() marks its entry as drawn; endFrame() destroys the entries left unmarked and clears the
 * marks of the others, so it belongs after the frame's last show(). The textures handed out stay
 * owned here.
 */
#include "platform/sdl/video_textures.h"

#include <SDL.h>

#include "platform/theora_clip.h"

namespace platform::sdl {

VideoTextures::~VideoTextures() {
    for (auto& [video, shown] : shown_)
        if (shown.texture) SDL_DestroyTexture(shown.texture);
}

SDL_Texture* VideoTextures::show(const void* video, const VideoFrame& frame) {
    Shown& shown = shown_[video];
    shown.drawn = true;
    if (shown.texture && (shown.w != frame.w || shown.h != frame.h)) {
        SDL_DestroyTexture(shown.texture);
        shown.texture = nullptr;
    }
    if (!shown.texture) {
        shown.texture = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32,
                                          SDL_TEXTUREACCESS_STREAMING, frame.w, frame.h);
        // The entry stays with a null texture, so the next show() of this video tries again.
        if (!shown.texture) return nullptr;
        shown.w = frame.w;
        shown.h = frame.h;
        shown.serial = 0;
    }
    // Serials differ across clips, so a video made where a gone one was is updated too.
    if (shown.serial != frame.serial) {
        // The last argument is the bytes in a row, 4 a pixel: 2560 for a width of 640.
        SDL_UpdateTexture(shown.texture, nullptr, frame.rgba.data(), frame.w * 4);
        shown.serial = frame.serial;
    }
    return shown.texture;
}

void VideoTextures::endFrame() {
    for (auto it = shown_.begin(); it != shown_.end();) {
        if (it->second.drawn) {
            it->second.drawn = false;
            ++it;
            continue;
        }
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        it = shown_.erase(it);
    }
}

}  // namespace platform::sdl
