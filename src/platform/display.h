#pragma once
// A picture of the platform's object tree: a window that shows it and feeds the player's
// input back, or an off-screen surface for screenshots. The headless platform has none;
// a backend (platform/sdl/) makes them, so nothing here names a library.
//
// A window maps the top space onto its pixels with one uniform scale, centred, black
// beyond. It tells the platform its size in interface units: 1024 high and 1024 times its
// aspect wide, kept within 4/3 to 16/9 (wider or narrower windows get bars), so the root
// is sized as the game's interface expects and a 16:9 window shows the whole 1820 x 1024
// painting. An off-screen surface fits the platform's window size into its pixels.

#include <filesystem>
#include <functional>
#include <memory>

#include "platform/geometry.h"

namespace platform {

class Platform;

struct DisplayOptions {
    bool window = true;          // false: an off-screen surface
    bool show_hotspots = false;  // draw action-map regions translucent with their colours
    bool software = false;       // draw with the software renderer even in a window
    int pixel_w = 0;             // 0: a window picks its size; a surface takes the
    int pixel_h = 0;             //    platform's window size
};

class Display {
public:
    virtual ~Display() = default;

    // Hands the queued input to the platform: pointer moves, presses and releases through
    // its pointer path, keys, size, focus and close. Returns false once the window was
    // asked to close (the game's close callback has run). A surface has no input.
    virtual bool pumpEvents() = 0;
    // Draws the tree as it stands and shows it.
    virtual void draw() = 0;
    // Writes the last drawn picture as a PNG; ScriptError when it cannot.
    virtual void saveScreenshot(const std::filesystem::path& file) = 0;
    virtual bool isWindow() const = 0;
    // Where a point of the top space lies in the picture's pixels.
    virtual Point toPixel(Point top) const = 0;
};

// Makes a display for a platform; null when a window is asked for and no display is there.
using DisplayFactory =
    std::function<std::unique_ptr<Display>(Platform& platform, const DisplayOptions& options)>;

}  // namespace platform
