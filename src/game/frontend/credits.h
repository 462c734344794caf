#pragma once
// The credits builder: a roll of timed texts written as a list of steps (a title beside a
// name, a centred block, a pause, a call) and run in one go. Every step runs in the frame
// of runCredits; a text fades in after the running delay that holds when its step runs,
// stays for its hold time and fades out; each Delay step pushes every later text and call
// back by its seconds.
//
// Decisions:
// - A second run removes the first run's texts with its container; calls that the first
//   run scheduled still happen (they are tied to the scene, not to the run).

#include <functional>
#include <string>
#include <vector>

#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace credits {

inline constexpr double TITLE_NAME_HORZ_SEPARATION = 20;
inline constexpr double POSITION_Y = 100;

struct TextParams {
    std::string text_key{};
    double fade_in = 1;    // speed of the fade-in
    double hold_time = 0;  // seconds from the end of the fade-in to the start of the fade-out
    double fade_out = 1;   // speed of the fade-out
};

struct Step {
    std::function<void()> run;
};
using Sequence = std::vector<Step>;

// Module state (held by the Game).
struct State {
    double delay = 0;  // the running delay of the run under way
    platform::ObjectRef container;
};
State& state();

// A title in the left column, right-aligned against the gap.
Step TextTitle(TextParams params);
// A name in the right column, left-aligned from the gap; may shrink to half size to fit.
Step TextName(TextParams params);
// A block of text centred in the container.
Step TextCentered(TextParams params);
// Moves the running delay on by the seconds.
Step Delay(double seconds);
// Calls the callback once the running delay has passed (a delayed call of the scene).
Step Execute(std::function<void()> callback);

// Runs the sequence in a new container of the scene root's size, under the parent or the
// scene root; gives the container.
platform::ObjectRef runCredits(const Sequence& sequence, platform::Object* parent = nullptr);

}  // namespace credits
