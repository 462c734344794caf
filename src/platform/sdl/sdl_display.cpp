/*
 * Puts the platform's object tree on a window or an off-screen surface and, for a window, feeds
 * SDL's events back to the platform. Both ways of opening build the same chain in setUp: canvas,
 * textures and painter on one SDL renderer. Each frame goes through render, which draws without
 * showing; draw then presents it, while capture reads the pixels back. Mouse positions take the
 * reverse path, from window units to output pixels to interface units. The interface keeps one
 * height and varies its width with the window's shape, so a size change must reach the platform
 * through refit.
 */
#include "platform/sdl/sdl_display.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/error.h"
#include "platform/platform.h"
#include "platform/sdl/audio_mixer.h"
#include "platform/sdl/canvas.h"
#include "platform/sdl/key_codes.h"
#include "platform/sdl/sdl_session.h"
#include "platform/sdl/sdl_text_metrics.h"
#include "platform/sdl/textures.h"

namespace platform::sdl {

namespace {

constexpr double kInterfaceHeight = 1024;
constexpr double kNarrowest = 4.0 / 3.0;
constexpr double kWidest = 16.0 / 9.0;
constexpr double kScreenShare = 0.85;  // of the usable desktop a new window takes
constexpr int kSmallestWindowH = 360;

// A 16:9 window within the desktop, at most the painting's own size.
void defaultWindowSize(int& w, int& h) {
    // These sizes stand when the desktop's bounds cannot be read. Otherwise a usable desktop of
    // 1280x720 gives fit = min(1, 1088/1820, 612/1024), so 612 high and 1088 wide.
    w = 1820;
    h = 1024;
    SDL_Rect usable;
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return;
    double fit = std::min({1.0, usable.w * kScreenShare / w, usable.h * kScreenShare / h});
    // The minimum is applied before the width is derived, so the window stays 16:9 even where it
    // outgrows a tiny desktop.
    h = std::max(kSmallestWindowH, static_cast<int>(h * fit));
    w = static_cast<int>(std::lround(h * kWidest));
}

bool isFullscreen(SDL_Window* window) {
    // SDL's desktop flag includes the plain fullscreen bit, so this is true for either kind of
    // fullscreen.
    return (SDL_GetWindowFlags(window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

}  // namespace

// The height is fixed at 1024 units and the width follows the clamped aspect: 1280x800 pixels give
// 1638 units, 2560x1080 are held at 1820 and 1600x1200 give 1365. Beyond the two limits
// fitPresentation leaves bars.
Point interfaceSize(int pixel_w, int pixel_h) {
    if (pixel_w <= 0 || pixel_h <= 0)
        return {std::round(kInterfaceHeight * kWidest), kInterfaceHeight};
    double aspect = std::clamp(static_cast<double>(pixel_w) / pixel_h, kNarrowest, kWidest);
    return {std::round(kInterfaceHeight * aspect), kInterfaceHeight};
}

SdlDisplay::SdlDisplay(Platform& platform, std::shared_ptr<Session> session,
                       const DisplayOptions& options)
    : platform_(platform), session_(std::move(session)), options_(options) {
    metrics_ = std::make_shared<SdlTextMetrics>(session_, platform.data);
}

// Returns null when the session, the window or both kinds of renderer fail, where openSurface
// throws.
std::unique_ptr<SdlDisplay> SdlDisplay::openWindow(Platform& platform,
                                                   const DisplayOptions& options) {
    std::shared_ptr<Session> session = Session::open(true);
    if (!session) return nullptr;
    int w = options.pixel_w, h = options.pixel_h;
    if (w <= 0 || h <= 0) defaultWindowSize(w, h);
    SDL_Window* window = SDL_CreateWindow("hopa", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w,
                                          h, SDL_WINDOW_RESIZABLE);
    if (!window) return nullptr;
    SDL_Renderer* renderer = nullptr;
    if (!options.software)
        renderer =
            SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    // Reached with no renderer either because software was asked for or because the accelerated
    // one could not be made.
    if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        // No display owns the window yet, so it is destroyed by hand; once window_ is set below,
        // the destructor does it.
        SDL_DestroyWindow(window);
        return nullptr;
    }
    std::unique_ptr<SdlDisplay> display(new SdlDisplay(platform, std::move(session), options));
    display->window_ = window;
    display->setUp(renderer);
    display->refit(false);
    display->mixer_ = AudioMixer::open(platform);
    // The machine's own figures, by which the game picks low-resolution clips on weak ones.
    platform.device.setCores(SDL_GetCPUCount());
    platform.device.setMemoryMB(SDL_GetSystemRAM());
    // The switch holds the bare window pointer, so the destructor takes it off the platform before
    // destroying the window. It answers with the mode the window is really in, which may differ
    // from the one asked for.
    platform.setWindowModeSwitch([window](bool on) {
        SDL_SetWindowFullscreen(window, on ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
        return isFullscreen(window);
    });
    // The saved mode, which the platform read from its settings.
    platform.setFullscreen(platform.fullscreen());
    // SDL sends the text events that handle passes to typeText only while text input is on.
    SDL_StartTextInput();
    return display;
}

std::unique_ptr<SdlDisplay> SdlDisplay::openSurface(Platform& platform,
                                                    const DisplayOptions& options) {
    std::shared_ptr<Session> session = Session::open(false);
    if (!session) throw ScriptError(std::string("SDL could not start: ") + SDL_GetError());
    int w = options.pixel_w > 0 ? options.pixel_w
                                : static_cast<int>(std::lround(platform.windowWidth()));
    int h = options.pixel_h > 0 ? options.pixel_h
                                : static_cast<int>(std::lround(platform.windowHeight()));
    // At least one pixel each way, in the format that the routines of pixel_runs.h write.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, std::max(w, 1), std::max(h, 1), 32,
                                                          SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = surface ? SDL_CreateSoftwareRenderer(surface) : nullptr;
    if (!renderer) {
        if (surface) SDL_FreeSurface(surface);
        throw ScriptError(std::string("no off-screen surface: ") + SDL_GetError());
    }
    std::unique_ptr<SdlDisplay> display(new SdlDisplay(platform, std::move(session), options));
    // Must come before setUp, which looks at surface_ to let the canvas draw on it directly.
    display->surface_ = surface;
    display->setUp(renderer);
    return display;
}

// The renderer is stored first, so that the destructor frees it should a later step throw. The
// painter comes last because it keeps references to the canvas, the textures and the metrics.
void SdlDisplay::setUp(SDL_Renderer* renderer) {
    renderer_ = renderer;
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_BLEND);
    canvas_ = std::make_unique<Canvas>(renderer_);
    if (surface_) canvas_->drawDirectlyOn(surface_);
    textures_ =
        std::make_unique<Textures>(renderer_, platform_.data, platform_.images, platform_.log);
    painter_ = std::make_unique<Renderer>(platform_, *canvas_, *textures_, *metrics_);
    platform_.setTextMetrics(metrics_);
}

// Takes things down against the order of their making: the platform lets go of the metrics and the
// window switch first, then the painter goes before what it refers to. Textures must go while
// their renderer lives, and the renderer before the window or surface it draws on. session_ is
// released only after this body.
SdlDisplay::~SdlDisplay() {
    mixer_.reset();
    platform_.setTextMetrics(nullptr);
    if (window_) platform_.setWindowModeSwitch(nullptr);
    painter_.reset();
    textures_.reset();
    canvas_.reset();
    if (window_) SDL_StopTextInput();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    if (surface_) SDL_FreeSurface(surface_);
    metrics_.reset();
}

unsigned SdlDisplay::windowId() const {
    return window_ ? SDL_GetWindowID(window_) : 0;
}

// Worked out anew at each call from the renderer's output size, so nothing has to be updated after
// a resize.
Presentation SdlDisplay::presentation() const {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return fitPresentation(platform_.windowWidth(), platform_.windowHeight(), w, h);
}

Point SdlDisplay::toPixel(Point top) const {
    return presentation().toPixel(top);
}

void SdlDisplay::redrawAll() {
    canvas_->redrawAll();
}

const Redrawn& SdlDisplay::lastRedrawn() const {
    return canvas_->lastRedrawn();
}

void SdlDisplay::render() {
    // A window on the software renderer is drawn as a surface is: its surface is the one
    // SDL draws on, made again when the window's size changes.
    if (window_ && canvas_->software()) canvas_->drawDirectlyOn(SDL_GetWindowSurface(window_));
    RenderOptions options;
    options.show_hotspots = options_.show_hotspots;
    painter_->draw(presentation(), options);
}

void SdlDisplay::draw() {
    if (mixer_) mixer_->update();
    render();
    SDL_RenderPresent(renderer_);
}

Capture SdlDisplay::capture() {
    render();
    Capture shot;
    SDL_GetRendererOutputSize(renderer_, &shot.w, &shot.h);
    // Three bytes a pixel without row padding, the layout that Capture::at indexes. The cast comes
    // first so that the product is not computed in int.
    shot.rgb.assign(static_cast<std::size_t>(shot.w) * shot.h * 3, 0);
    if (SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, shot.rgb.data(),
                             shot.w * 3) != 0)
        throw ScriptError(std::string("the picture cannot be read: ") + SDL_GetError());
    return shot;
}

void SdlDisplay::saveScreenshot(const std::filesystem::path& file) {
    Capture shot = capture();  // drawn again: a window's back buffer is gone once shown
    SDL_RenderPresent(renderer_);
    // The surface borrows the bytes of `shot` without copying them, so `shot` has to outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(shot.rgb.data(), shot.w, shot.h, 24,
                                                              shot.w * 3, SDL_PIXELFORMAT_RGB24);
    bool ok = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    if (surface) SDL_FreeSurface(surface);
    if (!ok) throw ScriptError(file.string() + ": screenshot not written: " + SDL_GetError());
}

Color Capture::at(int x, int y) const {
    if (x < 0 || y < 0 || x >= w || y >= h) return {};
    // In a picture 4 wide, pixel (2, 1) starts at byte (1 * 4 + 2) * 3 = 18.
    std::size_t i = (static_cast<std::size_t>(y) * w + x) * 3;
    return {rgb[i], rgb[i + 1], rgb[i + 2], 255};
}

// --- Input ---

bool SdlDisplay::pumpEvents() {
    // An off-screen display takes no events and so never reports a close here.
    if (!window_) return true;
    SDL_Event event;
    while (!closed_ && SDL_PollEvent(&event)) handle(event);
    return !closed_;
}

// Mouse events count in window units, which are larger than pixels on a high-density screen. With
// a 1280x720 window, 2560x1440 pixels and an interface of 1820x1024, (640, 360) becomes pixel
// (1280, 720), then (910, 512). Points on the bars fall outside the interface.
Point SdlDisplay::topOf(int window_x, int window_y) const {
    int win_w = 0, win_h = 0, out_w = 0, out_h = 0;
    SDL_GetWindowSize(window_, &win_w, &win_h);
    SDL_GetRendererOutputSize(renderer_, &out_w, &out_h);
    double fx = win_w > 0 ? static_cast<double>(out_w) / win_w : 1;
    double fy = win_h > 0 ? static_cast<double>(out_h) / win_h : 1;
    return presentation().toTop({window_x * fx, window_y * fy});
}

void SdlDisplay::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            platform_.requestClose();
            closed_ = true;
            return;
        case SDL_WINDOWEVENT:
            handleWindowEvent(event);
            return;
        case SDL_MOUSEMOTION: {
            Point top = topOf(event.motion.x, event.motion.y);
            platform_.pointer.move(top.x, top.y);
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            if (event.button.button != SDL_BUTTON_LEFT) return;
            Point top = topOf(event.button.x, event.button.y);
            if (event.type == SDL_MOUSEBUTTONDOWN)
                platform_.pointer.press(top.x, top.y);
            else
                platform_.pointer.release(top.x, top.y);
            return;
        }
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            handleKey(event, event.type == SDL_KEYDOWN);
            return;
        case SDL_TEXTINPUT:
            platform_.typeText(event.text.text);
            return;
        default:
            return;
    }
}

void SdlDisplay::handleWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
        // SDL sends this for size changes made by the program as well as by the user, so a
        // fullscreen switch arrives here too.
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            platform_.noteFullscreen(isFullscreen(window_));  // the system's own switch too
            canvas_->redrawAll();
            refit(true);
            return;
        case SDL_WINDOWEVENT_EXPOSED:
            canvas_->redrawAll();
            return;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
            platform_.setFocus(true);
            return;
        case SDL_WINDOWEVENT_FOCUS_LOST:
            platform_.setFocus(false);
            return;
        // Closing the last window also queues SDL_QUIT; closed_ ends the loop in pumpEvents first,
        // so the request is not made twice there.
        case SDL_WINDOWEVENT_CLOSE:
            platform_.requestClose();
            closed_ = true;
            return;
        default:
            return;
    }
}

// With `tell` the platform hears of a resize even when the interface size stays the same, as from
// 1280x720 to 1920x1080, both 1820x1024.
void SdlDisplay::refit(bool tell) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    Point size = interfaceSize(w, h);
    if (tell || size.x != platform_.windowWidth() || size.y != platform_.windowHeight())
        platform_.resizeWindow(size.x, size.y);
}

void SdlDisplay::handleKey(const SDL_Event& event, bool down) {
    // A held key counts as one press; its repeated letters still arrive as text events.
    if (event.key.repeat) return;
    int key = virtualKeyOf(event.key.keysym.sym);
    if (key == 0) return;
    if (down)
        platform_.keyDown(key);
    else
        platform_.keyUp(key);
}

std::unique_ptr<Display> openDisplay(Platform& platform, const DisplayOptions& options) {
    if (options.window) return SdlDisplay::openWindow(platform, options);
    return SdlDisplay::openSurface(platform, options);
}

}  // namespace platform::sdl
