/*
 * Answers questions about the platform and device, and moves the current scene's panned root. The
 * focus and zoom functions find that root through sceneParentRoot and work by starting tweens on
 * it. smoothFocusTo also holds the scene lock until its tweens end. The platform checks read the
 * `debug_force_platform` setting on each call, so a change to it takes effect at once.
 */
#include "game/foundation/objects/memoisers_and_device.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "platform/tweens.h"

namespace {

// The fonts the game makes; the platform has no font list of its own yet.
constexpr std::array<const char*, 6> kFonts = {"default", "default2x", "numbers",
                                               "symbols", "icons",     "normal"};

std::string platformName() {
    platform::Value forced = game::platform().settings.get("debug_force_platform");
    if (!forced.isNil()) return forced.toString();
    return game::platform().device.platformName();
}

void destroyAnimatorsBelow(platform::Object& object) {
    // Walks a copy of the list, because destroying a child may change the original. Going down
    // first reaches animators nested under another animator before that one is destroyed.
    for (const auto& child : std::vector(object.children())) {
        if (child->destroyed()) continue;
        destroyAnimatorsBelow(*child);
        if (dynamic_cast<platform::Animator*>(child.get())) child->destroy();
    }
}

}  // namespace

std::uint64_t memoiserFrame() {
    return game::platform().frame();
}

bool shouldCacheValues(const platform::Args& args, const platform::Args& cachedParams) {
    // The longer length is used so that an extra argument on either side is compared with nil. {1}
    // and {1, nil} therefore count as equal, while {1} and {1, 2} do not.
    std::size_t n = std::max(args.size(), cachedParams.size());
    static const platform::Value nil;
    for (std::size_t i = 0; i < n; ++i) {
        const platform::Value& a = i < args.size() ? args[i] : nil;
        const platform::Value& b = i < cachedParams.size() ? cachedParams[i] : nil;
        if (!(a == b)) return true;
    }
    return false;
}

void changeAnimatorSpeed(platform::Animator& animator, double new_speed) {
    double s = animator.speed();
    double t = animator.number("timer");
    // One period lasts 1 / s seconds. At speed 2 with the timer at 1.2, 0.2 of a 0.5 second period
    // has passed, a phase of 0.4; at the new speed 4 the timer becomes 0.1, again 0.4 of a period.
    // A zero speed on either side sets the timer to 0.
    double in_period = s != 0 ? std::fmod(t, 1 / s) : 0;
    double timer = new_speed != 0 ? in_period * s / new_speed : 0;
    animator.set("speed", new_speed);
    animator.set("timer", timer);
}

platform::Object& sceneParentRoot() {
    // Falls through to the tree's root when there is no current scene, no stored object, or a
    // reference whose object is gone.
    if (platform::Scene* scene = game::platform().scenes.current())
        if (platform::ObjectRef r = scene->ns().get("parent_root_object").asObject())
            if (r.get()) return *r.get();
    return game::platform().tree.sceneRoot();
}

void zoomSceneViewOut(double speed) {
    platform::Object& root = sceneParentRoot();
    platform::moveTo(root, 0, 0, speed);
    platform::scaleTo(root, 1, 1, speed);
}

void smoothFocusTo(double x, double y, double scale, double acceleration,
                   std::function<void()> callback) {
    // Read before locking, so that a lock taken earlier by someone else is still held at the end.
    bool was_unlocked = !game::platform().scenes.isLocked();
    game::platform().scenes.lock();
    platform::Object& root = sceneParentRoot();
    sinMoveX2(root, x, acceleration);
    sinMoveY2(root, y, acceleration);
    sinScaleX2(root, scale, acceleration);
    sinScaleY2(root, scale, acceleration);
    auto finish = [was_unlocked, callback = std::move(callback)] {
        // Unlocking comes first, so the callback can take the lock again without losing it.
        if (was_unlocked) game::platform().scenes.unlock();
        if (callback) callback();
    };
    // If the presets started no animation, there is no end to wait for, and finishing here keeps
    // the scene from staying locked.
    if (platform::isAnimating(root))
        event::animationCallback(root.ref(), finish);
    else
        finish();
}

// Expects inc to be zero or more. From 5 towards 8 by 2 it gives 7, then 8, since 9 would
// overshoot.
double lerpTo(double value, double dest, double inc) {
    if (dest < value) return value - inc < dest ? dest : value - inc;
    if (dest > value) return value + inc > dest ? dest : value + inc;
    return dest;
}

void destroyObjectAnimators(platform::Object& object) {
    platform::stopTweens(object);
    destroyAnimatorsBelow(object);
}

void disableSceneZoomIn() {
    zoomSceneViewOut(4);
    game::platform().scenes.delayedCall(0, [] {
        // The scene is looked up when the call runs, so the one current at that moment is changed.
        if (platform::Scene* scene = game::platform().scenes.current())
            scene->ns().set("__maxZoomScale", platform::Value());
    });
}

bool currentPlatformIs(const std::vector<std::string>& names) {
    std::string name = platformName();
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string getWrappedInputMode() {
    platform::Value forced = game::platform().settings.get("debug_force_platform");
    if (!forced.isNil() && (forced.toString() == "ios" || forced.toString() == "android"))
        return "touch";
    return game::platform().pointer.inputMode();
}

bool runningOnLowEndComputer() {
    const platform::Device& d = game::platform().device;
    // One low figure is enough; exactly 1280 x 800 is not low. lowEndThresholds repeats these
    // numbers, so change both together.
    return d.cores() < 2 || d.maxTextureSize() < 2000 || d.displayWidth() < 1280 ||
           d.displayHeight() < 800;
}

platform::Table lowEndThresholds() {
    return platform::Table{{"cpuCores", 2},
                           {"maxTextureSize", 2000},
                           {"displayResolution", platform::tbl({{"x", 1280}, {"y", 800}})}};
}

bool isMobileLowRes() {
    if (game::platform().device.idiom() != "mobile") return false;
    const platform::Object& r = game::platform().tree.root();
    // Rounded down before comparing, so a sum of 800.9 still counts as low.
    return std::floor(r.w() * r.scaleX() + r.h() * r.scaleY()) <= 800;
}

bool isAchievementPosted(const std::string&) {
    return false;
}

std::string safeUseAlternativeFont(const std::string& font_name, double size) {
    bool known = std::find(kFonts.begin(), kFonts.end(), font_name) != kFonts.end();
    return (known ? font_name : std::string("normal")) + ":" + platform::Value(size).toString();
}

// Only the exact text "0" and empty text are false: "0.0" and "false" give true, as does a table.
bool cfgToBool(const platform::Value& value) {
    if (value.isNil() || (value.isBool() && !value.asBool())) return false;
    if (value.isNumber() && value.asNumber() == 0) return false;
    if (value.isText() && (value.asText().empty() || value.asText() == "0")) return false;
    return true;
}

int boolToNum(bool value) {
    return value ? 1 : 0;
}
