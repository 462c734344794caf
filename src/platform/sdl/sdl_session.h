#pragma once
// The SDL libraries' set-up for the backend: SDL itself (with its video subsystem when a
// window is asked for), SDL_ttf and SDL_image. Everything the backend makes holds the
// session, so the libraries are shut down only after the last font and texture went.

#include <memory>

namespace platform::sdl {

class Session {
public:
    // Null when SDL cannot start (with video: no display); `video` false needs none.
    static std::shared_ptr<Session> open(bool video);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    bool hasVideo() const { return video_; }

private:
    explicit Session(bool video) : video_(video) {}
    bool video_;
};

}  // namespace platform::sdl
