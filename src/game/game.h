#pragma once
// The one owner of all state of a run: the platform and every component's module state.
// Free functions of the game reach it through game::current(). One Game runs at a time:
// its construction makes it the current game and its destruction ends that; a test makes
// a fresh one for each case.

#include <string>

#include "game/foundation/listener.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/event_manager.h"
#include "game/foundation/animation_presets.h"
#include "game/runtime/module_manager.h"
#include "game/runtime/ui.h"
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
    listener::State& listeners() { return listeners_; }
    event::State& events() { return events_; }
    ui::State& ui() { return ui_; }
    ui::MessageBoxState& messageBoxes() { return message_boxes_; }
    ui::hopaUI::State& hopaUI() { return hopa_ui_; }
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
    // Module state before the platform: scenes and closures that the platform destroys may
    // still reach the components while it goes.
    mmng::State modules_;
    listener::State listeners_;
    event::State events_;
    ui::State ui_;
    ui::MessageBoxState message_boxes_;
    ui::hopaUI::State hopa_ui_;
    AnimationPresetsState animation_presets_;
    platform::Platform platform_;
};

namespace game {

// The running game; raises ScriptError "no game is running" when there is none.
Game& current();

}  // namespace game
