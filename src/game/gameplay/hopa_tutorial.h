#pragma once
// The tutorial `hopaTutorial`: what the scene lifecycle asks of it so far. The tutorial's
// steps come with the gameplay systems; until then an instance records the step list it
// was run with and, like the real one, stops itself at the next scene change.

#include <string>

#include "game/core/listener.h"

namespace hopaTutorial {

// Module state (held by the Game).
struct State {
    bool running = false;      // an instance runs
    bool step_active = false;  // a step of it is active (its click blocker is up)
    int starts = 0;            // instances run so far
    std::string step_list{};   // the step list of the last run
    listener::Token stop_token = 0;
};
// The tutorial of the running game.
State& state();

// The step list for a UI idiom: "hopaTutorialFlowMobile" on "mobile",
// "hopaTutorialFlowTablet" on "tablet", "hopaTutorialFlow" on every other.
std::string stepListFor(const std::string& idiom);
// Runs a fresh instance with the named step list (the one running stops first).
void run(const std::string& step_list);
// Whether an instance runs.
bool isRunning();
// An instance runs and one of its steps is active.
bool isModal();

}  // namespace hopaTutorial
