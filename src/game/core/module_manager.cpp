/*
 * Keeps the modules of the current Game in one list and calls their hooks in order. The
 * registration and lookup functions work directly on State::modules, while each event function
 * hands a pointer to its hook member to broadcast, which walks a snapshot of that list. A hook may
 * therefore register or unregister modules: a removed module still gets its call in the running
 * broadcast, and an added one waits for a broadcast that starts later.
 */
#include "game/core/module_manager.h"

#include <algorithm>
#include <string_view>

#include "game/core/game.h"
#include "platform/error.h"

namespace mmng {

namespace {

std::vector<ModulePtr>& modules() {
    return mmng::state().modules;
}

// Calls one hook of every module that has it. The list is copied (into a buffer kept for
// the next broadcast) so that the walk stays valid whatever a hook does, and each hook is
// copied before its call so that a hook may replace itself.
template <class Hook, class... Args>
void broadcast(Hook ModuleRecord::*hook, const Args&... args) {
    // Held for the whole call, so that the depth is lowered on the same State that raised it.
    State& state = mmng::state();
    // A hook may broadcast again, so each nesting level has its own buffer: the outer one uses
    // snapshots[0], the inner one snapshots[1]. The deque matters here, because adding an element
    // at its end leaves the outer call's reference valid, which a vector would not promise.
    if (static_cast<int>(state.snapshots.size()) <= state.depth) state.snapshots.emplace_back();
    std::vector<ModulePtr>& list = state.snapshots[state.depth++];
    // Runs on an exception too; otherwise a throwing hook would leave the depth raised and the
    // modules held. The list is cleared before the depth drops, so a broadcast started by a
    // module's destruction cannot take this buffer while it is being emptied.
    struct Scope {
        State& state;
        std::vector<ModulePtr>& list;
        ~Scope() {
            list.clear();
            --state.depth;
        }
    } scope{state, list};
    list.assign(state.modules.begin(), state.modules.end());
    for (const ModulePtr& module : list) {
        // Read when the module's turn comes, so a hook replaced by an earlier module in this
        // broadcast already counts. An empty hook is skipped, since calling it would throw.
        Hook fn = (*module).*hook;
        if (fn) fn(args...);
    }
}

}  // namespace

void register_(ModulePtr module) {
    // Null is tested first because the name is read through the pointer. Names are compared only
    // at registration, so they stay unique only if a registered record keeps its name.
    if (!module || module->name.empty())
        throw platform::ScriptError("Unable to register nameless module");
    if (exists(module->name))
        throw platform::ScriptError("module with the name " + module->name + " already exists!");
    modules().push_back(std::move(module));
}

// Compares pointers, so a different record with the same name gives false.
bool exists(const ModulePtr& module) {
    const std::vector<ModulePtr>& list = modules();
    return module && std::find(list.begin(), list.end(), module) != list.end();
}

namespace {
// Asked for every hidden object made: compared in place, without a string.
bool existsNamed(std::string_view name) {
    for (const ModulePtr& module : modules())
        if (module->name == name) return true;
    return false;
}
}  // namespace

bool exists(const std::string& name) {
    return existsNamed(name);
}

bool exists(const char* name) {
    // Null gives false before a string_view is made, as building one from a null pointer is
    // undefined.
    return name && existsNamed(name);
}

bool exists(const platform::Value& value) {
    return value.isText() && existsNamed(value.asText());
}

ModulePtr get(const std::string& name) {
    for (const ModulePtr& module : modules())
        if (module->name == name) return module;
    return nullptr;
}

// Drops only the list's share of the record; a running broadcast or another holder keeps it alive.
void unregister(const ModulePtr& module) {
    std::vector<ModulePtr>& list = modules();
    list.erase(std::remove(list.begin(), list.end(), module), list.end());
}

void unregister(const std::string& name) {
    std::vector<ModulePtr>& list = modules();
    list.erase(std::remove_if(list.begin(), list.end(),
                              [&](const ModulePtr& m) { return m->name == name; }),
               list.end());
}

void updateModuls(double timeDelta) {
    broadcast(&ModuleRecord::update, timeDelta);
}
void onPointerPressed() {
    broadcast(&ModuleRecord::onPointerPressed);
}
void onPointerReleased() {
    broadcast(&ModuleRecord::onPointerReleased);
}
void onTouch(const platform::Value& touches) {
    broadcast(&ModuleRecord::onTouch, touches);
}
void onKeyDown(int keycode) {
    broadcast(&ModuleRecord::onKeyDown, keycode);
}
void onKeyUp(int keycode) {
    broadcast(&ModuleRecord::onKeyUp, keycode);
}
void onSceneLocked() {
    broadcast(&ModuleRecord::onSceneLocked);
}
void onSceneUnlocked() {
    broadcast(&ModuleRecord::onSceneUnlocked);
}
void onSceneTransitionBegan(const platform::Value& a, const platform::Value& b,
                            const platform::Value& c) {
    broadcast(&ModuleRecord::onSceneTransitionBegan, a, b, c);
}
void onSceneTransitionEnded() {
    broadcast(&ModuleRecord::onSceneTransitionEnded);
}
void onSceneChanging(const std::string& new_scene, const std::string& prev_scene) {
    broadcast(&ModuleRecord::onSceneChanging, new_scene, prev_scene);
}
void onSceneChanged(const std::string& new_scene, const std::string& prev_scene) {
    broadcast(&ModuleRecord::onSceneChanged, new_scene, prev_scene);
}
void onSceneActivating(const std::string& scene) {
    broadcast(&ModuleRecord::onSceneActivating, scene);
}
void onSceneActivated(const std::string& scene) {
    broadcast(&ModuleRecord::onSceneActivated, scene);
}
void onSceneResetting() {
    broadcast(&ModuleRecord::onSceneResetting);
}
void onSceneReset() {
    broadcast(&ModuleRecord::onSceneReset);
}
void onWindowSizeChanged() {
    broadcast(&ModuleRecord::onWindowSizeChanged);
}
// Registering a module does not call its init, and nothing records that init has run: a second
// call runs the hooks again.
void init() {
    broadcast(&ModuleRecord::init);
}

}  // namespace mmng

namespace mmng {

State& state() {
    return game::current().state<State>();
}

}  // namespace mmng
