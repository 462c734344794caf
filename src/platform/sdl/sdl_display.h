#pragma once
// The SDL display: a window with an SDL renderer, or an off-screen software surface; it
// draws the tree with Renderer and turns SDL's events into the platform's input (see
// display.h for the size rules).
//
// Input: the left mouse button presses and releases through the platform's pointer path
// (other buttons are not used), motion moves it; keys go to keyDown/keyUp by their virtual
// key code (key_codes.h; auto-repeats are not passed on); typed text goes to the focused
// edit box, Backspace and Enter edit and submit it too. A size change tells the platform
// its new interface size (resizeWindow) and refits the picture; focus gained and lost go to
// setFocus; a close request goes to requestClose and ends pumpEvents with false. Text
// input runs inside the platform's error boundary like the other input. A window hands
// the platform its fullscreen switch (desktop fullscreen) and tells it the mode at every
// size change.
//
// While it lives the platform measures text with its fonts (SdlTextMetrics); when it goes
// the platform is given its headless metrics back.
//
// A window is heard too: it opens the audio device (audio_mixer.h), which follows the sound
// service at every draw; without a device the game goes on silent. A surface is silent.
// A window also gives the platform's device the machine's processor cores and memory; a
// surface keeps the headless figures.

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/display.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/renderer.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Surface;
union SDL_Event;

namespace platform::sdl {

class AudioMixer;
class Session;
class SdlTextMetrics;

// A drawn picture's pixels, RGB rows from the top.
struct Capture {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgb;
    Color at(int x, int y) const;
};
class Textures;

// The interface size of a window of pixel_w x pixel_h pixels (display.h).
Point interfaceSize(int pixel_w, int pixel_h);

class SdlDisplay : public Display {
public:
    // Null when there is no display to open a window on.
    static std::unique_ptr<SdlDisplay> openWindow(Platform& platform,
                                                  const DisplayOptions& options);
    // Always made (needs no display); ScriptError when SDL cannot start at all.
    static std::unique_ptr<SdlDisplay> openSurface(Platform& platform,
                                                   const DisplayOptions& options);
    ~SdlDisplay() override;
    SdlDisplay(const SdlDisplay&) = delete;
    SdlDisplay& operator=(const SdlDisplay&) = delete;

    bool pumpEvents() override;
    void draw() override;
    void saveScreenshot(const std::filesystem::path& file) override;
    bool isWindow() const override { return window_ != nullptr; }
    Point toPixel(Point top) const override;

    // Draws the tree as it stands and reads the picture back (not shown).
    Capture capture();
    // The next frame is drawn whole, not only where it changed.
    void redrawAll();
    // What the last frame drew again.
    const Redrawn& lastRedrawn() const;
    // The window's id, to address events to it (0 for a surface).
    unsigned windowId() const;
    const SdlTextMetrics& metrics() const { return *metrics_; }

private:
    SdlDisplay(Platform& platform, std::shared_ptr<Session> session, const DisplayOptions& options);
    void setUp(SDL_Renderer* renderer);
    void render();
    Presentation presentation() const;
    void handle(const SDL_Event& event);
    void handleWindowEvent(const SDL_Event& event);
    void handleKey(const SDL_Event& event, bool down);
    Point topOf(int window_x, int window_y) const;
    // Gives the platform the interface size of the window; `tell`: even when unchanged.
    void refit(bool tell);

    Platform& platform_;
    std::shared_ptr<Session> session_;
    DisplayOptions options_;
    std::shared_ptr<SdlTextMetrics> metrics_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<Canvas> canvas_;
    std::unique_ptr<Textures> textures_;
    std::unique_ptr<Renderer> painter_;
    std::unique_ptr<AudioMixer> mixer_;
    bool closed_ = false;
};

// The backend's DisplayFactory.
std::unique_ptr<Display> openDisplay(Platform& platform, const DisplayOptions& options);

}  // namespace platform::sdl
