#pragma once
// The one owner of all state of a run: the platform and every component's state.
// Free functions of the game reach it through game::current(). One Game runs at a time:
// its construction makes it the current game and its destruction ends that; a test makes
// a fresh one for each case.
//
// Game knows no component: each component keeps its state in a slot of the game, made on
// first use, and gives the accessor for it in its own header (`cursor::state()`, ...).
// The slots outlive the platform, so scenes and closures that the platform destroys may
// still reach the components while it goes; they are destroyed last made, first gone.

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "platform/platform.h"

class Game {
public:
    // Raises ScriptError "a game is already running" while another Game exists.
    explicit Game(const platform::PlatformConfig& config);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    platform::Platform& platform() { return platform_; }
    const platform::Platform& platform() const { return platform_; }

    // The state of one component, value-initialised on first use.
    template <class State>
    State& state();

    // Makes a scene module known to the platform's scene manager by its full name.
    void registerScene(const std::string& full_name, platform::SceneManager::SceneFactory factory);

private:
    // Marks this Game current for its whole life: first member, so it is set before the
    // platform is made and cleared after everything else is gone.
    class CurrentScope {
    public:
        explicit CurrentScope(Game& game);
        ~CurrentScope();
        CurrentScope(const CurrentScope&) = delete;
        CurrentScope& operator=(const CurrentScope&) = delete;
    };

    // The components' states by their type's slot number; destroyed in the reverse order
    // of their making.
    class StateSlots {
    public:
        StateSlots() = default;
        ~StateSlots();
        StateSlots(const StateSlots&) = delete;
        StateSlots& operator=(const StateSlots&) = delete;

        void* find(std::size_t slot) const {
            return slot < by_slot_.size() ? by_slot_[slot] : nullptr;
        }
        void* keep(std::size_t slot, std::shared_ptr<void> state);

    private:
        std::vector<void*> by_slot_;
        std::vector<std::shared_ptr<void>> made_;  // in the order of making
    };

    // A number for each state type, counted from 0 in the order of first use. The counter
    // and the entries of the UI-state record (core/ui_state.h, filled in as the program
    // loads) are the only process-wide values of the game; they hold no state of a run.
    static std::size_t nextSlot();
    template <class State>
    static std::size_t slotOf() {
        static const std::size_t slot = nextSlot();
        return slot;
    }

    CurrentScope current_;
    StateSlots states_;
    platform::Platform platform_;
};

template <class State>
State& Game::state() {
    const std::size_t slot = slotOf<State>();
    if (void* found = states_.find(slot)) return *static_cast<State*>(found);
    return *static_cast<State*>(states_.keep(slot, std::make_shared<State>()));
}

namespace game {

// The running game; raises ScriptError "no game is running" when there is none.
Game& current();

// The running game's platform.
platform::Platform& platform();

}  // namespace game
