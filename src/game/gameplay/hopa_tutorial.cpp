#include "game/gameplay/hopa_tutorial.h"

#include "game/core/game.h"

namespace hopaTutorial {

std::string stepListFor(const std::string& idiom) {
    if (idiom == "mobile") return "hopaTutorialFlowMobile";
    if (idiom == "tablet") return "hopaTutorialFlowTablet";
    return "hopaTutorialFlow";
}

void run(const std::string& step_list) {
    State& s = hopaTutorial::state();
    if (s.stop_token)
        listener::unregisterIfExists(listener::uiLists(), "onSceneChanging", s.stop_token);
    s.running = true;
    ++s.starts;
    s.step_list = step_list;
    // The instance ends itself when the scene it guides goes.
    s.stop_token =
        listener::register_(listener::uiLists(), "onSceneChanging", [](const platform::Value&) {
            State& state = hopaTutorial::state();
            state.running = false;
            state.step_active = false;
            state.stop_token = 0;
            return platform::Value(false);
        });
}

bool isRunning() {
    return hopaTutorial::state().running;
}

bool isModal() {
    const State& state = hopaTutorial::state();
    return state.running && state.step_active;
}

}  // namespace hopaTutorial

namespace hopaTutorial {

State& state() {
    return game::current().state<State>();
}

}  // namespace hopaTutorial
