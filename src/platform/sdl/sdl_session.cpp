#include "platform/sdl/sdl_session.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace platform::sdl {

namespace {

// A display counts as there when the environment names one and SDL's video starts on it.
bool displayNamed() {
    const char* x11 = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x11 && *x11) || (wayland && *wayland);
}

}  // namespace

std::shared_ptr<Session> Session::open(bool video) {
    if (video && !displayNamed()) return nullptr;
    Uint32 flags = video ? SDL_INIT_VIDEO | SDL_INIT_EVENTS : 0;
    if (SDL_InitSubSystem(flags) != 0) return nullptr;
    if (TTF_Init() != 0) {
        SDL_QuitSubSystem(flags);
        return nullptr;
    }
    return std::shared_ptr<Session>(new Session(video));
}

Session::~Session() {
    // Both are counted: another session's fonts and window stay.
    TTF_Quit();
    if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

}  // namespace platform::sdl
