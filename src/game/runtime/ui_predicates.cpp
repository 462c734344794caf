#include "game/runtime/ui_predicates.h"

#include <cmath>

#include "game/core/game.h"
#include "game/foundation/objects/centring.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/frontend/game_ui.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/minigame_ui.h"
#include "game/runtime/cut_scene.h"
#include "game/runtime/dialogue_runner.h"

namespace ui {

namespace {

// Half up: a fraction of 0.5 or more goes up.
double roundHalfUp(double n) {
    return std::floor(n + 0.5);
}

std::string insetsText(const char* what, const ScreenOffsets& o) {
    auto n = [](double v) { return std::to_string(static_cast<long long>(v)); };
    return std::string(what) + " UI offsets: left: " + n(o.left) + ", top: " + n(o.top) +
           ", right: " + n(o.right) + ", bottom: " + n(o.bottom);
}

ScreenOffsets measuredOffsets(platform::Platform& p) {
    const platform::Device::Insets& px = p.device.screenInsets();
    ScreenOffsets raw{px.left, px.top, px.right, px.bottom};
    p.log.info(insetsText("Screen", raw));
    double k = 1024 / p.windowHeight();
    ScreenOffsets scaled{roundHalfUp(raw.left * k), roundHalfUp(raw.top * k),
                         roundHalfUp(raw.right * k), roundHalfUp(raw.bottom * k)};
    p.log.info(insetsText("Scaled", scaled));
    return scaled;
}

}  // namespace

bool isMobile() {
    return game::platform().device.idiom() == "mobile";
}

bool usesGameCursor() {
    return game::platform().settings.get("game_cursor").asNumber(0) == 1;
}

bool isTablet() {
    return game::platform().device.idiom() == "tablet";
}

bool isVertical() {
    PredicatesState& s = predicatesState();
    if (!s.is_vertical_known) {
        s.is_vertical = false;
        s.is_vertical_known = true;
    }
    return s.is_vertical;
}

ScreenOffsets getScreenUIOffsets() {
    PredicatesState& s = predicatesState();
    if (s.offsets_cached) return s.offsets;
    platform::Platform& p = game::platform();
    const std::string& name = p.device.platformName();
    if (name == "ios" || name == "android") {
        s.offsets = measuredOffsets(p);
        s.offsets_cached = true;
        return s.offsets;
    }
    platform::Value iphonex = p.settings.get("iphonex");
    if (isMobile() && iphonex.isNumber() && iphonex.asNumber() == 1) return kNotchInsets;
    return {};
}

bool isInHomeDesktop() {
    return game::platform().scenes.currentName() == HOME_DESKTOP_SCENE;
}

bool canSyncProfile() {
    platform::Platform& p = game::platform();
    platform::Scene* scene = p.scenes.current();
    if (scene && scene->hooks.disable_profile_sync) return false;
    // A switch under way (a dialogue's way back to its scene, before its first frame too)
    // has the scene it leaves still current: a save would name it as the place to go on.
    if (p.scenes.isLocked() || p.scenes.inTransition()) return false;
    if (dlg::isActive()) return false;
    if (cut_scene::isActive()) return false;
    if (hopaUI::isActive()) {
        if (isMessageBoxActive()) return false;
        return hopaUI::isVisible() && !minigameUI::isActive() && gameUI::isSceneInteractable();
    }
    return !minigameUI::isActive();
}

platform::ObjectRef createTapExtender(platform::Object& obj, double scale) {
    double w = obj.w(), h = obj.h();
    platform::Table params{{"parent", platform::Value(obj.ref())},
                           {"x", -w * (scale - 1) / 2 + (obj.pivotX() - w / 2)},
                           {"y", -h * (scale - 1) / 2 + (obj.pivotY() - h / 2)},
                           {"w", scale * w},
                           {"h", scale * h},
                           {"shape", "ellipse"},
                           {"selection_mode", 1},
                           {"color", "FFFFFF"},
                           {"name", "mobileTapExtender_" + obj.name()}};
    return ActionMap(params);
}

platform::Object& createBackgroundFader(platform::Object& parent) {
    platform::Object& root = game::platform().tree.root();
    platform::Table params{{"parent", platform::Value(parent.ref())},
                           {"color", "0x0000007F"},
                           {"w", root.w()},
                           {"h", root.h()},
                           {"z_order", -1},
                           {"anchors", "left,top,right,bottom"}};
    platform::ObjectRef fader = FilledRect(params);
    util::centerObject(*fader);
    return parent;
}

double getVerticalPlateX(const platform::Object& pane, const platform::Object& parent) {
    return parent.w() - pane.w() * pane.scaleX();
}

bool _isParentBackgroundLight(const platform::Object&) {
    return false;
}

bool isParentBackgroundLight(const platform::Object& parent) {
    for (const platform::Object* o = &parent; o; o = o->parent())
        if (_isParentBackgroundLight(*o)) return true;
    return false;
}

}  // namespace ui

namespace ui {

PredicatesState& predicatesState() {
    return game::current().state<PredicatesState>();
}

}  // namespace ui

namespace ui {

RateMeState& rateMeState() {
    return game::current().state<RateMeState>();
}

}  // namespace ui
