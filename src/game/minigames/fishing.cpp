/*
 * Runs a fishing game from three parts: a rod that is a small state machine, a fish whose video
 * crosses the scene, and the scene code that joins them. Each frame sets the visibility of the two
 * tracks and of bite_hint, and a click reads those flags to choose a throw, a catch or an empty
 * pull. The click locks the scene, and the end of the chosen chain of animations unlocks it. A
 * catch runs through retractRodFull(), fishStored() and retractRodEmpty(), whose callback either
 * brings the next fish or ends the game.
 */
#include "game/minigames/fishing.h"

#include <cmath>

#include "game/core/event_manager.h"
#include "game/core/game.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/animator_control.h"
#include "game/foundation/objects/delayed_destroy.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/object_copies.h"
#include "game/foundation/objects/sound_helpers.h"
#include "game/foundation/util/geometry.h"
#include "game/foundation/util/numbers.h"
#include "game/gameplay/minigame_ui.h"
#include "game/minigames/puzzle_steps.h"
#include "game/runtime/say.h"
#include "game/scenekit/scene_actions.h"
#include "platform/error.h"

namespace minigames {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

// --- The rule ---

const char* FishingRod::nameOf(State state) {
    switch (state) {
        case State::rod_off:
            return "rod_off";
        case State::rod_on:
            return "rod_on";
        case State::rod_fish:
            return "rod_fish";
    }
    return "";
}

FishingRod::Click FishingRod::click(bool first_track_targeted, bool biting) {
    Click out{Pull::empty};
    switch (state_) {
        case State::rod_off:
            state_ = State::rod_on;
            // The second track is also the answer when neither track is targeted.
            active_track_ = first_track_targeted ? 1 : 2;
            out = {Pull::thrown, active_track_};
            break;
        case State::rod_on:
            if (biting) {
                ++fish_count_;
                state_ = State::rod_fish;
                out = {Pull::caught};
            } else {
                state_ = State::rod_off;
                // An empty time means no bite since the last click. Otherwise it holds the time
                // since the bite ended, and a pull within the grace period counts as too fast
                // rather than empty.
                const bool almost =
                    time_since_last_biting_ && *time_since_last_biting_ <= kBiteGrace;
                out = {almost ? Pull::too_fast : Pull::empty};
            }
            break;
        default:
            // A caught fish leaves no click to make, so the caller must keep clicks out until the
            // rod is retracted; the scene does it with its lock.
            throw platform::ScriptError(std::string("unknown state: ") + nameOf(state_));
    }
    // Forgets the bite at every click, so that one from an earlier throw cannot make a later pull
    // too fast.
    time_since_last_biting_.reset();
    return out;
}

void FishingRod::frame(double k, bool biting) {
    // Held at 0 during a bite, then counted up: three frames of 0.02 after it give 0.06. Before
    // the first bite it stays empty.
    if (biting)
        time_since_last_biting_ = 0;
    else if (time_since_last_biting_)
        *time_since_last_biting_ += k;
}

// --- A fish ---

namespace {

// One pass of a fish's video over the scene: to the right unmirrored, to the left mirrored,
// starting and ending outside the scene. The first pass turns round at its end; the second
// lets the fish escape. Everything it needs is held by value: the escape may replace the
// Fish that started it.
void swim(ObjectRef video, std::shared_ptr<bool> valid, std::function<void()> escaped,
          bool to_right, bool second) {
    // The scene root takes no size of its own in every set-up: the window's width then.
    const double scene_w = game::platform().tree.sceneRoot().w();
    const double root_w = scene_w > 0 ? scene_w : game::platform().tree.root().w();
    const double w = video->w();
    // In a scene 1000 wide, a video 200 wide goes from -200 to 1000 on the way right and from 1200
    // to -200 on the way left. The mover below gets the start as its offset and the difference,
    // 1200 or -1400, as its amplitude.
    const double from = to_right ? -w : root_w + w;
    const double to = to_right ? root_w : -w;
    video->setScale(to_right ? 1 : -1, video->scaleY());
    video->setPosition(from, video->y());
    animate(attachMoverX, video,
            {{"func", "linear"}, {"offset", from}, {"amplitude", to - from}, {"speed", 0.1}});
    whenAnimated(video, [video, valid, escaped, to_right, second] {
        // After the first pass a fish that is still valid swims back the other way as the second
        // pass; one dropped meanwhile only has its video removed.
        if (!second) {
            if (*valid && video) {
                swim(video, valid, escaped, !to_right, true);
                return;
            }
            if (*valid) *valid = false;
            if (video) video->destroy();
            return;
        }
        // The callback may already put a new fish in place. The old video is still destroyed here,
        // because Fish::destroy() leaves it alone.
        if (*valid && video && escaped) escaped();
        if (video) video->destroy();
    });
}

}  // namespace

Fish::Fish(Params params) : params_(std::move(params)), valid_(std::make_shared<bool>(true)) {
    // Must come first: the lines below use the track and the video without testing them.
    if (!params_.targetTrack || !params_.vidFishSwimming || !params_.fishEscapedCallback)
        throw platform::ScriptError("insufficient parameters");
    platform::Object& video = *params_.vidFishSwimming;
    // The first child of kind Container becomes the part that can be hooked. Without one,
    // isInCollision() is false throughout and the fish cannot bite.
    for (const auto& child : video.children())
        if (child->kind() == "Container") {
            collider_ = child->ref();
            break;
        }
    const platform::Object& track = *params_.targetTrack;
    // Centres the video on the track's height: a track at y 300, 100 high, and a video 60 high
    // give 320. swim() keeps this y but sets its own x, so the position must be set before it
    // starts.
    video.setPosition(track.x(), track.y() + track.h() / 2 - video.h() / 2);
    video.setAlpha(fishing::FISH_ALPHA);
    swim(params_.vidFishSwimming, valid_, params_.fishEscapedCallback, randInt(1, 2) == 2, false);
}

bool Fish::isInCollision(const platform::Object& targetObj,
                         const platform::Object& commonRoot) const {
    if (!*valid_ || !collider_) return false;
    auto rect = [&commonRoot](const platform::Object& o) {
        platform::Rect r = o.transformRect({0, 0, o.w(), o.h()}, commonRoot);
        // A fish swimming left is mirrored, which can turn its width negative. The rectangle is
        // turned round before the overlap test: x 50 with width -30 becomes x 20 with width 30.
        if (r.w < 0) r = {r.x + r.w, r.y, -r.w, r.h};
        if (r.h < 0) r = {r.x, r.y + r.h, r.w, -r.h};
        return r;
    };
    const platform::Rect a = rect(*collider_), b = rect(targetObj);
    return isCollided(a.x, a.y, a.w, a.h, b.x, b.y, b.w, b.h);
}

// The flag is shared with the running swim, so clearing it keeps a caught fish from being reported
// as escaped; the video goes at once.
void Fish::catch_() {
    *valid_ = false;
    if (params_.vidFishSwimming) params_.vidFishSwimming->destroy();
}

// Clears only the flag: the video swims on to the end of its pass, where swim() removes it without
// reporting an escape.
void Fish::destroy() {
    *valid_ = false;
}

// --- The scene ---

namespace {

// Targets for container_hands_static_parent: the throw, the pull with a fish, and the rod at rest.
// The last has no x, since retractRodEmpty() moves the hands only vertically.
constexpr double kThrownX = 696, kThrownY = 40;
constexpr double kPullX = 950, kPullY = 500;
constexpr double kOffY = 300;

void shown(const ObjectRef& o, bool visible) {
    o->set("visible", visible);
}

// A fresh video of the model's clip, from its start, under `parent` (the model's own parent
// when none), with the model's children: a video's state cannot be copied over.
ObjectRef videoCopy(const platform::Object& model, platform::Object* parent, const Table& diff) {
    Table params{{"video_clip_name", model.text("video_clip_name")},
                 {"looping", model.number("looping")},
                 {"x", model.x()},
                 {"y", model.y()},
                 {"w", model.w()},
                 {"h", model.h()},
                 {"pivot_x", model.pivotX()},
                 {"pivot_y", model.pivotY()},
                 {"z_order", model.zOrder()},
                 {"hit_test", "disabled"}};
    // Applied last, so that the caller's values replace the model's.
    for (const auto& [key, value] : diff.entries()) params.set(key, value);
    ObjectRef copy = createInTree("VideoObject", parent ? *parent : *model.parent(), params);
    // The children matter to a fish: its constructor looks among them for the collider.
    for (const auto& child : model.children())
        if (!child->destroyed()) getObjectCopyRecursive(*child, {}, copy.get());
    return copy;
}

}  // namespace

void Fishing::build() {
    ui::minigameUI::create(frameHooks(*this));
    game_active_ = true;
    event::addUpdateEvent(event::EventRecord{.f = [this](event::Params& p) { onFrame(p.k); },
                                             .kill_condition =
                                                 [scene = fullName()](event::Params&) {
                                                     return game::platform().scenes.currentName() !=
                                                            scene;
                                                 },
                                             .name = name() + "_updateEvent",
                                             .type = event::EventType::scene});
    // Puts the rod into its rest pose without the wobble, the drops or a callback that the later
    // retractions have.
    retractRodEmpty(true);
    resetFish();
    obj("fullscreen_click_catcher")
        ->bind("Click", [this](platform::Object&, const platform::Args&) { onClicked(); });
}

// --- Every frame ---

void Fishing::onFrame(double k) {
    if (!game_active_) return;
    ObjectRef reticule = obj("track_reticule");
    // The reticule's pivot goes through the top-level space into each track's own, so the test
    // below is a plain one against 0 and the track's size, edges included.
    const platform::Point aim = reticule->toTop({reticule->pivotX(), reticule->pivotY()});
    for (const char* name : {"track_first", "track_second"}) {
        ObjectRef track = obj(name);
        const platform::Point at = track->fromTop(aim);
        shown(track, at.x >= 0 && at.y >= 0 && at.x <= track->w() && at.y <= track->h());
    }
    // The hook hangs at the lower end of the string.
    ObjectRef string = obj("container_string_and_hook");
    ObjectRef hook = obj("container_hook_additional");
    hook->setPosition(hook->x(), string->h() - hook->h());
    ObjectRef hint = obj("bite_hint");
    shown(hint, false);
    // A locked scene gives no bite, so nothing can be hooked while a throw or a pull is playing.
    // The test for a fish comes before its use.
    const bool biting = !game::platform().scenes.isLocked() &&
                        rod_.state() == FishingRod::State::rod_on && fish_ &&
                        fish_->isInCollision(*obj("container_hook"), *container());
    shown(hint, biting);
    // Gets the same value as the hint, so the grace period starts when the hint goes out.
    rod_.frame(k, biting);
}

// --- Clicks ---

void Fishing::onClicked() {
    if (game::platform().scenes.isLocked() || !game_active_) return;
    // Each branch below must lead to an unlock or out of the scene, or the game would take no more
    // clicks.
    game::platform().scenes.lock();
    hideTargeting();
    ui::dismissSay();
    // These flags come from the last onFrame(). hideTargeting() hides container_tracks and not
    // track_first itself, and the next frame, finding the scene locked, would hide bite_hint.
    const FishingRod::Click click =
        rod_.click(obj("track_first")->visible(), obj("bite_hint")->visible());
    switch (click.what) {
        case FishingRod::Pull::thrown:
            throwRodToTrack(click.track);
            return;
        case FishingRod::Pull::caught:
            onCaughtFish();
            return;
        case FishingRod::Pull::empty:
        case FishingRod::Pull::too_fast: {
            const bool too_fast = click.what == FishingRod::Pull::too_fast;
            // The remark, the targeting and the unlock wait until the hands have come to rest.
            retractRodEmpty(false, [this, too_fast] {
                if (too_fast)
                    genMultiSay({"chapter1.COMMENT_PULLED_ROD_TOO_FAST_01",
                                 "chapter1.COMMENT_PULLED_ROD_TOO_FAST_02",
                                 "chapter1.COMMENT_PULLED_ROD_TOO_FAST_03"})
                        ->handler();
                else
                    ui::say("chapter1.COMMENT_MINIGAME_NO_FISH");
                showTargeting();
                game::platform().scenes.unlock();
            });
            return;
        }
    }
}

void Fishing::hideTargeting() {
    ObjectRef parent = obj("indicators_clone_hardpoint");
    for (const char* name : {"container_tracks", "track_reticule"}) {
        ObjectRef original = obj(name);
        // The fade plays on copies, so the originals can be hidden at once and come back unfaded
        // in showTargeting(). The copies drop their animators first, which could otherwise work
        // against the fade.
        ObjectRef copy = getObjectCopyRecursive(*original, {}, parent.get());
        destroyObjectAnimators(*copy);
        sinFader(*copy, 0, 2);
        if (std::string(name) == "track_reticule") {
            sinScaleX(*copy, 1.5, 2);
            sinScaleY(*copy, 1.5, 2);
        }
        delayedDestroy(*copy, 1);
        shown(original, false);
    }
}

void Fishing::showTargeting() {
    shown(obj("container_tracks"), true);
    shown(obj("track_reticule"), true);
}

// --- The throw ---

void Fishing::throwRodToTrack(int track) {
    shown(obj("container_hands_animated_child"), false);
    ObjectRef model = obj(track == 1 ? "video_rod_throw_first" : "video_rod_throw_second");
    // The previous throw's copy is removed here, since onRodThrownVideoDone() only hides it: that
    // method runs inside the video's own PlaybackDone event.
    if (throw_video_) throw_video_->destroy();
    throw_video_ = videoCopy(*model, nullptr, {{"alpha", 255}});
    throw_video_->bind("PlaybackDone", [this, track](platform::Object&, const platform::Args&) {
        onRodThrownVideoDone(track);
    });
    playSound("minigame_throw_fishing_rod");
    delayedSound("swish_01", {1});
    platform::Object& hands = *obj("container_hands_static_parent");
    sinScaleX(hands, 1, 1);
    sinScaleY(hands, 1, 1);
    sinRotate2b(hands, 0, 1);
    sinMoveX(hands, kThrownX, 1);
    sinMoveY(hands, kThrownY, 1);
    ObjectRef string = obj("container_string_and_hook");
    // Clears the wobble left by the last retraction before the throw adds its own; periods of -1
    // make it endless.
    destroyObjectAnimators(*string);
    sinRotate2b(*string, 0, 1);
    animate(attachScalerY, string,
            {{"func", "sine"}, {"periods", -1}, {"amplitude", 0.02}, {"speed", 0.5}});
}

void Fishing::onRodThrownVideoDone(int track) {
    playSound(randInt(1, 2) == 1 ? "splash_short" : "water_splash_soft");
    if (throw_video_) throw_video_->set("visible", false);
    shown(obj("container_hands_animated_child"), true);
    shown(obj("img_hook"), false);
    shown(obj("img_hook_underwater"), true);
    shown(obj("img_string_underwater"), true);
    // The last retraction faded this image to 0, so its alpha must be put back.
    obj("img_string_underwater")->setAlpha(255);
    setStringLength(
        track == 1 ? fishing::STRING_LENGTH_TARGET_FIRST : fishing::STRING_LENGTH_TARGET_SECOND,
        true);
    // The splash at the hook's point on the screen, in the layout's root.
    ObjectRef model = obj("particle_water_splash");
    // Takes the model's origin to the top-level space and from there into the container's. The
    // copy is placed again after the reparent, because the point belongs to the new parent.
    const platform::Point at = container()->fromTop(model->toTop({0, 0}));
    ObjectRef splash = getObjectCopy(*model, {{"x", at.x}, {"y", at.y}});
    splash->reparent(*container());
    splash->setPosition(at.x, at.y);
    splash->set("emitting", true);
    delayedDestroy(*splash, 2);
    after(0.25, [] { game::platform().scenes.unlock(); });
}

// --- A catch ---

void Fishing::onCaughtFish() {
    if (fish_) fish_->catch_();
    fish_track_ = 0;
    retractRodFull();
}

void Fishing::retractRodFull() {
    playSound("water_splash");
    playSound("minigame_retract_rod_full");
    ObjectRef kicking = obj("fish_kicking");
    shown(kicking, true);
    // The previous catch faded the image to 0, as the end of this method shows.
    kicking->setAlpha(255);
    obj("particle_water_drops")->set("emitting", true);
    ObjectRef string = obj("container_string_and_hook");
    destroyObjectAnimators(*string);  // the throw's endless wobble: the lift waits for these
    setStringLength(fishing::STRING_LENGTH_BUCKET, false);
    platform::Object& hands = *obj("container_hands_static_parent");
    sinScaleX(hands, 1.2, fishing::SPEED);
    sinScaleY(hands, 1.2, fishing::SPEED);
    sinRotate2b(hands, -20, fishing::SPEED);
    sinMoveX2(hands, kPullX, fishing::SPEED);
    sinMoveY(hands, kPullY, fishing::SPEED);
    sinRotate2b(*string, 20, fishing::SPEED);
    shown(obj("img_hook"), false);
    shown(obj("img_hook_underwater"), false);
    sinFader(*obj("img_string_underwater"), 0, 3);
    twitchRodOnPullout();
    // Swings the scale around 1 by 0.6, between 0.4 and 1.6. Two whole periods bring it back to 1,
    // so the string ends undistorted.
    animate(attachScalerY, string,
            {{"func", "sine"}, {"periods", 2}, {"speed", 1}, {"offset", 1}, {"amplitude", -0.6}});
    whenAnimated(string, [this, kicking] {
        sinMoveY(*kicking, kicking->y() + 150, 3);
        sinFader(*kicking, 0, 3);
        ObjectRef hook = obj("img_hook");
        shown(hook, true);
        hook->setAlpha(0);
        sinFader(*hook, 255, 3);
        obj("particle_water_drops")->set("emitting", false);
        whenAnimated(kicking, [this, kicking] {
            // Undoes the drop of 150 px, so that the next catch starts from the same height.
            kicking->setPosition(kicking->x(), -10);
            shown(kicking, false);
            fishStored();
        });
    });
}

void Fishing::fishStored() {
    playSound("sfx_wooden_ladder_floor");
    // The count already includes this fish, as rod_.click() raised it at the catch.
    obj("label_count")->set("text", std::to_string(rod_.fishCount()));
    animate(attachScalerX, obj("caught_count"),
            {{"func", "sine"}, {"periods", 0.5}, {"amplitude", 0.4}, {"speed", 2}});
    animate(attachScalerY, obj("caught_count"),
            {{"func", "sine"}, {"periods", 0.5}, {"amplitude", 0.4}, {"speed", 2}});
    // After the last fish the game leaves with the scene still locked; otherwise the new fish and
    // the targeting are in place before clicks are let in.
    retractRodEmpty(false, [this] {
        if (rod_.solved()) {
            OnSolved(false);
            return;
        }
        resetFish();
        showTargeting();
        game::platform().scenes.unlock();
    });
}

// --- The rod out of the water ---

void Fishing::retractRodEmpty(bool immediate, std::function<void()> callback) {
    // The immediate form uses the same tweens at a speed so high that they are over almost at
    // once.
    const double speed = immediate ? 9999 : fishing::SPEED;
    rod_.retracted();
    setStringLength(fishing::STRING_LENGTH_OFF, immediate);
    platform::Object& hands = *obj("container_hands_static_parent");
    sinScaleX(hands, 1.2, speed);
    sinScaleY(hands, 1.2, speed);
    sinRotate2b(hands, 10, speed);
    sinMoveY(hands, kOffY, speed);
    ObjectRef string = obj("container_string_and_hook");
    sinRotate2b(*string, -10, speed);
    ObjectRef hook = obj("img_hook");
    shown(hook, true);
    sinFader(*hook, 255, 3 * speed);
    sinFader(*obj("img_hook_underwater"), 0, 3 * speed);
    sinFader(*obj("img_string_underwater"), 0, 3 * speed);
    twitchRodOnPullout();
    ObjectRef swing = obj("container_hook_additional");
    destroyObjectAnimators(*swing);
    animate(attachRotator, swing,
            {{"func", "sine"}, {"periods", 3}, {"amplitude", 10}, {"speed", speed / 2}});
    if (!immediate) {
        animate(attachScalerY, string,
                {{"func", "sine"}, {"periods", -1}, {"amplitude", 0.02}, {"speed", 0.5}});
        sinBrightnessChanger(*hook, 180, 4);
        // Made once the hook has darkened, so that it brightens back from there.
        whenDelayEnds(hook, 0.25,
                      [](platform::Object& dark) { sinBrightnessChanger(dark, 255, 4); });
        after(0.25, [this] {
            ObjectRef drops = obj("particle_water_drops_low");
            drops->set("enabled", true);
            // Switched off and on again to start a new burst even if the emitter was still on.
            drops->set("emitting", false);
            drops->set("emitting", true);
        });
    }
    ObjectRef parent = obj("container_hands_static_parent");
    // Waits on the hands and not on the string, whose endless wobble would keep the callback from
    // ever running.
    if (callback) whenAnimated(parent, std::move(callback));
}

void Fishing::twitchRodOnPullout() {
    ObjectRef twitch = obj("container_hands_static_parent_additional");
    // Half a sine period goes out and back, here by -5 in rotation and -50 px in height. It runs
    // on an object of its own, apart from the hands' longer moves.
    animate(attachRotator, twitch, {{"func", "sine"}, {"periods", 0.5}, {"amplitude", -5}});
    animate(attachMoverY, twitch, {{"func", "sine"}, {"periods", 0.5}, {"amplitude", -50}});
}

void Fishing::setStringLength(double length, bool immediate) {
    ObjectRef string = obj("container_string_and_hook");
    // Both ways change the string's height, and onFrame() keeps the hook at its lower end while it
    // grows or shrinks.
    if (immediate)
        string->setSize(string->w(), length);
    else
        sinResizerH(*string, length, 1);
}

// --- Fish ---

void Fishing::resetFish() {
    // Keeps the old fish's swim from calling back later and replacing the new fish. After a catch
    // or an escape this is harmless.
    if (fish_) fish_->destroy();
    fish_track_ = static_cast<int>(randInt(1, 2));
    ObjectRef copy = videoCopy(*obj("fish_swimming"), obj("fish_clone_hardpoint").get(), {});
    fish_.emplace(
        Fish::Params{obj(fish_track_ == 1 ? "track_first" : "track_second"), copy, [this] {
                         // A fish that escapes after the game has ended is not replaced.
                         if (game_active_) resetFish();
                     }});
}

// --- Frame hooks and completion ---

void Fishing::OnBack() {
    // Cleared before leaving, so that frames, clicks and escaping fish do nothing more.
    game_active_ = false;
    Minigame::OnBack();
}

void Fishing::OnSkip() {
    game_active_ = false;
    OnSolved(true);
}

double Fishing::OnUpdateProgress() {
    return rod_.progress();
}

// A win and a skip take the same path, as the argument is not used. The result is written before
// the scene is left.
void Fishing::OnSolved(bool) {
    game_active_ = false;
    writeResult(*this);
    leaveFor(leadsTo());
}

}  // namespace minigames
