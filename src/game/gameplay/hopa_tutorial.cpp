#include "game/gameplay/hopa_tutorial.h"

#include "game/game.h"

namespace hopaTutorial {

std::string stepListFor(const std::string& idiom) {
    if (idiom == "mobile") return "hopaTutorialFlowMobile";
    if (idiom == "tablet") return "hopaTutorialFlowTablet";
    return "hopaTutorialFlow";
}

void run(const std::string& step_list) {
    State& s = game::current().hopaTutorial();
    if (s.stop_token)
        listener::unregisterIfExists(listener::uiLists(), "onSceneChanging", s.stop_token);
    s.running = true;
    ++s.starts;
    s.step_list = step_list;
    // The instance ends itself when the scene it guides goes.
    s.stop_token =
        listener::register_(listener::uiLists(), "onSceneChanging", [](const platform::Value&) {
            State& state = game::current().hopaTutorial();
            state.running = false;
            state.step_active = false;
            state.stop_token = 0;
            return platform::Value(false);
        });
}

bool isRunning() {
    return game::current().hopaTutorial().running;
}

bool isModal() {
    const State& state = game::current().hopaTutorial();
    return state.running && state.step_active;
}

}  // namespace hopaTutorial
