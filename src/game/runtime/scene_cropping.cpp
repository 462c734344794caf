/*
 * Picks a viewport policy from the scene name and the screen orientation and writes it to the
 * tree's viewport. Each policy ends in the same helper, which sets position, size and both scales,
 * so nothing of the previous policy remains.
 */
#include "game/runtime/scene_cropping.h"

#include <algorithm>

#include "game/core/game.h"
#include "game/foundation/util/device.h"

namespace ui {

namespace {

constexpr double kSceneW = 1820;
constexpr double kPortraitUi = 402;  // the portrait interface's share of the root width

bool contains(const std::string& s, const char* part) {
    return s.find(part) != std::string::npos;
}

bool endsWith(const std::string& s, const std::string& end) {
    return s.size() >= end.size() && s.compare(s.size() - end.size(), end.size(), end) == 0;
}

void place(double x, double y, double w, double h, double scale_x, double scale_y) {
    platform::Object& viewport = game::platform().tree.viewport();
    viewport.setPosition(x, y);
    viewport.setSize(w, h);
    viewport.set("scale_x", scale_x);
    viewport.set("scale_y", scale_y);
}

// The x is negative when the root is narrower than the scene: a root 1366 wide gives (1366 - 1820)
// / 2 = -227, cutting 227 units from each side.
void landscape() {
    const platform::Object& root = game::platform().tree.root();
    place((root.w() - kSceneW) / 2, 0, kSceneW, H, 1, 1);
}

void full() {
    const platform::Object& root = game::platform().tree.root();
    place(0, 0, root.w(), root.h(), 1, 1);
}

bool takesFullPolicy(const std::string& scene) {
    return scene == "menu.LogoScreen" || scene == "menu.Credits" || endsWith(scene, "Video") ||
           contains(scene, "Cinematic");
}

}  // namespace

// The name test for full comes first because it holds in both orientations; the dialogue and menu
// tests count only in portrait.
void updateViewportCropping(const std::string& scene) {
    const std::string name = scene.empty() ? game::platform().scenes.currentName() : scene;
    if (takesFullPolicy(name)) return full();
    if (isVertical()) {
        if (contains(name, "Dlg") || contains(name, "Dialogue") || name.starts_with("menu."))
            return full();
        return vertical();
    }
    landscape();
}

// The scale starts at 1024 / 924, about 1.108, and shrinks when a 4:3 area at that scale is wider
// than the play area. A root of 1820 x 1024 leaves 1418, less than 1513, so the scale becomes
// about 1.039 and x about -236, which centres the viewport in the play area. Below 1 only the
// width shrinks; the vertical scale stays 1.
void vertical() {
    const platform::Object& root = game::platform().tree.root();
    const double play_w = root.w() - kPortraitUi;
    const double w = std::min(MAX_W, RATIO_16_X_9 * root.h());
    double scale = H / (H - 100);
    if (RATIO_4_X_3 * H * scale > play_w) scale = play_w / (RATIO_4_X_3 * H);
    const double x = -(w * scale - play_w) / 2;
    place(x, 0, w, root.h(), scale, scale < 1 ? 1 : scale);
}

}  // namespace ui
