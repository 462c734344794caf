/*
 * Makes one Game at a time reachable from free functions: CurrentScope sets and clears the pointer
 * that game::current() reads, and StateSlots owns the state objects of the modules by slot number.
 */
#include "game/core/game.h"

#include <ranges>

#include "platform/error.h"

namespace {
// The one process-wide pointer: which Game free functions act on.
Game* current_game = nullptr;
}  // namespace

Game::CurrentScope::CurrentScope(Game& game) {
    // Raised before the pointer changes, so the running game stays current.
    if (current_game) throw platform::ScriptError("a game is already running");
    current_game = &game;
}

Game::CurrentScope::~CurrentScope() {
    current_game = nullptr;
}

Game::StateSlots::~StateSlots() {
    // Last made goes first, so a state can still use those made before it while it is destroyed.
    for (std::shared_ptr<void>& state : made_ | std::views::reverse) state.reset();
}

void* Game::StateSlots::keep(std::size_t slot, std::shared_ptr<void> state) {
    // Slots may be filled in any order; the gaps stay null.
    if (slot >= by_slot_.size()) by_slot_.resize(slot + 1, nullptr);
    by_slot_[slot] = state.get();
    made_.push_back(std::move(state));
    return by_slot_[slot];
}

std::size_t Game::nextSlot() {
    static std::size_t count = 0;
    return count++;
}

Game::Game(const platform::PlatformConfig& config) : current_(*this), platform_(config) {}

Game::~Game() = default;

void Game::registerScene(const std::string& full_name,
                         platform::SceneManager::SceneFactory factory) {
    platform_.scenes.registerScene(full_name, std::move(factory));
}

namespace game {

Game& current() {
    if (!current_game) throw platform::ScriptError("no game is running");
    return *current_game;
}

platform::Platform& platform() {
    return current().platform();
}

}  // namespace game
