/*
 * Keeps the process-wide pointer to the running game and connects the game's code to the
 * platform's callbacks. Constructing a Game sets the pointer, game::current() hands it out, and
 * destruction clears it. installEntryPoints only stores the callbacks; the set-up work happens
 * when the platform calls them.
 */
#include "game/game.h"

#include <exception>

#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/state/vars.h"
#include "game/runtime/ui.h"
#include "platform/error.h"

namespace {
// The one process-wide pointer: which Game free functions act on.
Game* current_game = nullptr;
}  // namespace

// Raises before the pointer is touched. As this scope was then never completed, its destructor
// does not run and the game already running stays current.
Game::CurrentScope::CurrentScope(Game& game) {
    if (current_game) throw platform::ScriptError("a game is already running");
    current_game = &game;
}

Game::CurrentScope::~CurrentScope() {
    current_game = nullptr;
}

// The pointer is set before the platform is built, so code run by that construction can already
// use game::current().
Game::Game(const platform::PlatformConfig& config) : current_(*this), platform_(config) {
    registerCustomAnimatorFunctions();
}

Game::~Game() = default;

void Game::registerScene(const std::string& full_name,
                         platform::SceneManager::SceneFactory factory) {
    platform_.scenes.registerScene(full_name, std::move(factory));
}

void Game::installEntryPoints() {
    platform::EntryPoints& e = platform_.entryPoints();
    // The foundation's declarations come before everything else of the game; a bad
    // declaration file is reported after set-up has run all the same.
    e.setup = [] {
        // Each declaration step has its own catch, so a failure in one stops neither the other nor
        // ui::setup. If both fail, only the first error is rethrown. Exceptions other than
        // ScriptError leave at once.
        std::exception_ptr failed;
        try {
            vars::declareAll();
        } catch (const platform::ScriptError&) {
            failed = std::current_exception();
        }
        try {
            named_states::loadOnce();
        } catch (const platform::ScriptError&) {
            if (!failed) failed = std::current_exception();
        }
        ui::setup();
        if (failed) std::rethrow_exception(failed);
    };
    e.init = ui::init;
    e.update = ui::update;
    e.onSceneTransitionBegan = ui::OnSceneTransitionBegan;
    e.onSceneChanging = ui::OnSceneChanging;
    e.onSceneActivating = ui::OnSceneActivating;
    e.onSceneActivated = ui::OnSceneActivated;
    e.onSceneChanged = ui::OnSceneChanged;
    e.onSceneTransitionEnded = ui::OnSceneTransitionEnded;
    e.onSceneResetting = ui::OnSceneResetting;
    e.onSceneReset = ui::OnSceneReset;
    ui::installEntryPoints(platform_);
}

namespace game {

Game& current() {
    if (!current_game) throw platform::ScriptError("no game is running");
    return *current_game;
}

}  // namespace game
