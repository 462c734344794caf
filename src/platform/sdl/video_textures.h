#pragma once
// The textures that show videos' pictures: one streaming texture a video, updated when
// its picture changes, dropped when a frame no longer draws that video.

#include <cstdint>
#include <map>

struct SDL_Renderer;
struct SDL_Texture;

namespace platform {
struct VideoFrame;
}

namespace platform::sdl {

class VideoTextures {
public:
    explicit VideoTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~VideoTextures();
    VideoTextures(const VideoTextures&) = delete;
    VideoTextures& operator=(const VideoTextures&) = delete;

    // The texture of `video` showing `frame` (null when SDL refuses one).
    SDL_Texture* show(const void* video, const VideoFrame& frame);
    // Ends a frame: the textures of videos it did not draw go.
    void endFrame();

private:
    struct Shown {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;
        std::uint64_t serial = 0;
        bool drawn = false;
    };
    SDL_Renderer* renderer_;
    std::map<const void*, Shown> shown_;
};

}  // namespace platform::sdl
