#pragma once
// Fishing, `chapter1.UnderbridgeMinigame`: the player looks down on water crossed by two
// swimming tracks. One fish at a time swims along one of them, across and back, and escapes
// unless it is caught (a new fish then starts on a track drawn at random). A reticule
// travels over the tracks (its motion is the layout's); a click throws the rod onto the
// track under it (the second track when it is over neither), a second click pulls it out.
// A pull while the fish touches the hook catches it; five fish solve the puzzle.
//
// FishingRod is the rule (the rod's state, the catch count, the bite's grace);
// Fishing draws it, with one Fish per swimming fish.
//
// Decisions:
// - A throw plays a fresh copy of the layout's throw video: the platform's videos cannot
//   be rewound, and the layout's own stand paused and hidden as templates.
// - The splash's particle copy goes 2 s after it starts, so the throws leave no effects
//   behind.

#include <functional>
#include <optional>
#include <string>

#include "game/foundation/names/chapter1.h"
#include "game/minigames/minigame.h"
#include "game/scenekit/chapter_scene.h"
#include "game/scenekit/names.h"
#include "platform/object_ref.h"

namespace minigames {

// --- The rule ---
class FishingRod {
public:
    static constexpr int FISHES_TO_CATCH = 5;
    static constexpr double kBiteGrace = 0.4;  // seconds after a bite: "too fast"

    enum class State { rod_off, rod_on, rod_fish };
    static const char* nameOf(State state);

    enum class Pull {
        thrown,    // the rod went into the water, onto `track`
        caught,    // a fish was on the hook
        empty,     // nothing on the hook
        too_fast,  // nothing on the hook, but a fish left it a moment ago
    };
    struct Click {
        Pull what;
        int track = 0;  // thrown: 1 or 2
    };

    // A click: from rod_off a throw (onto the first track when it shows under the
    // reticule), from rod_on a pull; ScriptError "unknown state: rod_fish" otherwise.
    // The bite's time is forgotten after every click.
    Click click(bool first_track_targeted, bool biting);
    // One frame: a bite holds the time at 0; otherwise a time that runs grows by k.
    void frame(double k, bool biting);
    // The rod is out of the water again (after an empty pull or a stored fish).
    void retracted() { state_ = State::rod_off; }

    State state() const { return state_; }
    int activeTrack() const { return active_track_; }
    int fishCount() const { return fish_count_; }
    std::optional<double> timeSinceLastBiting() const { return time_since_last_biting_; }
    double progress() const { return fish_count_ / static_cast<double>(FISHES_TO_CATCH); }
    bool solved() const { return fish_count_ >= FISHES_TO_CATCH; }

private:
    State state_ = State::rod_off;
    int active_track_ = 0;
    int fish_count_ = 0;
    std::optional<double> time_since_last_biting_;
};

// One swimming fish: its own copy of the fish video, swimming a track across and back.
class Fish {
public:
    struct Params {
        platform::ObjectRef targetTrack;
        platform::ObjectRef vidFishSwimming;
        std::function<void()> fishEscapedCallback;
    };
    // ScriptError "insufficient parameters" when one is missing.
    explicit Fish(Params params);

    // Whether the fish's collider and the target overlap, both taken into commonRoot's
    // space; false once the fish is caught or destroyed.
    bool isInCollision(const platform::Object& targetObj, const platform::Object& commonRoot) const;
    void catch_();   // invalid, and its video goes
    void destroy();  // invalid; the running pass removes the video
    bool valid() const { return *valid_; }

private:
    void pass(bool to_right, bool second);

    Params params_;
    platform::ObjectRef collider_;
    std::shared_ptr<bool> valid_;  // shared with the passes' callbacks
};

// --- The scene ---
namespace fishing {
inline constexpr double STRING_LENGTH_TARGET_FIRST = 240;
inline constexpr double STRING_LENGTH_TARGET_SECOND = 440;
inline constexpr double STRING_LENGTH_OFF = 300;
inline constexpr double STRING_LENGTH_BUCKET = 220;
inline constexpr double SPEED = 1;
inline constexpr double FISH_ALPHA = 240;
}  // namespace fishing

class Fishing : public scenekit::ChapterScene, public RecordedMinigame {
public:
    using RecordedMinigame::RecordedMinigame;

    void OnBack() override;
    void OnSkip() override;
    double OnUpdateProgress() override;
    void OnSolved(bool skipped) override;

    const FishingRod& rod() const { return rod_; }
    // The track the current fish swims (1 or 2), 0 without one.
    int fishTrack() const { return fish_track_; }

private:
    void build() override;
    void onFrame(double k);
    void onClicked();
    void hideTargeting();
    void showTargeting();
    void throwRodToTrack(int track);
    void onRodThrownVideoDone(int track);
    void onCaughtFish();
    void retractRodFull();
    void fishStored();
    void retractRodEmpty(bool immediate, std::function<void()> callback = {});
    void twitchRodOnPullout();
    void setStringLength(double length, bool immediate);
    void resetFish();

    FishingRod rod_;
    std::optional<Fish> fish_;
    int fish_track_ = 0;
    bool game_active_ = true;
    platform::ObjectRef throw_video_;
};

}  // namespace minigames
