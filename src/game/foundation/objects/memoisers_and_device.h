#pragma once
// Once-per-frame memoisers, small animation helpers and the checks of the platform and
// device that components and scenes ask.
//
// Decisions:
// - The wrapped functions take and give Values: fn(args) -> Value for the single form,
//   fn(args) -> list of Values for the multi-result form.
// - The scene's panned root (`parent_root_object`) is the tree's scene root when the
//   scene namespace holds none.
// - The scene view's zoom-out of disableSceneZoomIn is a tween of the panned root back
//   to scale 1 at 0, 0 (the platform has no scene-view zoom of its own yet).
// - lerpTo and boolToNum are typed, so their argument checks cannot fail.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/animator.h"
#include "platform/object.h"
#include "platform/value.h"

// --- Memoisers ---
// Whether a new argument list differs from the cached one (a missing argument counts as
// nothing; values compare as Value ==): true means compute again.
bool shouldCacheValues(const platform::Args& args, const platform::Args& cachedParams);
// The frame number the memoisers key on.
std::uint64_t memoiserFrame();

using SingleFn = std::function<platform::Value(const platform::Args&)>;
using MultiFn = std::function<std::vector<platform::Value>(const platform::Args&)>;

// fn's result (of type R) for the arguments, computed at most once per frame for one
// argument list.
template <class R>
std::function<R(const platform::Args&)> oncePerFrame(std::function<R(const platform::Args&)> fn,
                                                     R initial) {
    struct Cache {
        std::int64_t frame = -1;
        platform::Args args;
        R result;
    };
    auto cache = std::make_shared<Cache>(Cache{-1, {}, std::move(initial)});
    return [fn = std::move(fn), cache](const platform::Args& args) {
        auto frame = static_cast<std::int64_t>(memoiserFrame());
        if (frame != cache->frame || shouldCacheValues(args, cache->args)) {
            cache->frame = frame;
            cache->args = args;
            cache->result = fn(args);
        }
        return cache->result;
    };
}

// fn's result for the arguments, computed at most once per frame for one argument list.
inline SingleFn _makeOncePerFrameFunction(SingleFn fn) {
    return oncePerFrame<platform::Value>(std::move(fn), platform::Value(0));
}
// The same, keeping every result.
inline MultiFn _makeOncePerFrameFunctionMultiRet(MultiFn fn) {
    return oncePerFrame<std::vector<platform::Value>>(std::move(fn), {});
}

// --- Animation and focus ---
// A new speed for a periodic animator, keeping its phase within the period.
void changeAnimatorSpeed(platform::Animator& animator, double new_speed);
// Moves and scales the scene's panned root with accelerating sine presets, the scene
// locked meanwhile (unlocked at the end only if it was unlocked at the start).
void smoothFocusTo(double x, double y, double scale, double acceleration,
                   std::function<void()> callback = {});
// value moved by inc towards dest, never past it.
double lerpTo(double value, double dest, double inc);
// Stops the object's tweens and destroys every animator on it and below it.
void destroyObjectAnimators(platform::Object& object);
// Zooms the scene view out, then clears the scene's `__maxZoomScale` on a later frame.
void disableSceneZoomIn();
// The scene's panned and zoomed root.
platform::Object& sceneParentRoot();
// Tweens the panned root back to 0, 0 at scale 1 with the speed.
void zoomSceneViewOut(double speed);

// --- Platform and device ---
// The platform name (`debug_force_platform` when set) is one of the names.
bool currentPlatformIs(const std::vector<std::string>& names);
// The input mode; "touch" when `debug_force_platform` forces "ios" or "android".
std::string getWrappedInputMode();
// Fewer than 2 cores, textures under 2000, a display under 1280 x 800.
bool runningOnLowEndComputer();
// The thresholds: {cpuCores = 2, maxTextureSize = 2000, displayResolution = {x, y}}.
platform::Table lowEndThresholds();
// On "mobile": the root's on-screen width plus height is 800 or less.
bool isMobileLowRes();
bool isAchievementPosted(const std::string& id);  // always false
// "<name>:<size>", the name "normal" when no font of that name exists.
std::string safeUseAlternativeFont(const std::string& font_name, double size);
// False for 0, "0", "", nothing and false; true for everything else.
bool cfgToBool(const platform::Value& value);
int boolToNum(bool value);
