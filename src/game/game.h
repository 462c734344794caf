#pragma once
// The one owner of all state of a run: the platform and every component's module state.
// Free functions of the game reach it through game::current(). One Game runs at a time:
// its construction makes it the current game and its destruction ends that; a test makes
// a fresh one for each case.

#include <string>

#include "game/foundation/animation_presets.h"
#include "game/runtime/module_manager.h"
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

    // --- Module state of the components ---
    mmng::State& modules() { return modules_; }
    const mmng::State& modules() const { return modules_; }
    AnimationPresetsState& animationPresets() { return animation_presets_; }

    // --- Wiring ---
    // Makes a scene module known to the platform's scene manager by its full name.
    void registerScene(const std::string& full_name, platform::SceneManager::SceneFactory factory);
    // Gives the platform the game's entry points: ui::setup, ui::init, ui::update and the
    // scene lifecycle callbacks of ui.
    void installEntryPoints();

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

    CurrentScope current_;
    platform::Platform platform_;
    mmng::State modules_;
    AnimationPresetsState animation_presets_;
};

namespace game {

// The running game; raises ScriptError "no game is running" when there is none.
Game& current();

}  // namespace game
