#pragma once
// The module manager: an ordered list of runtime modules that receive the frame update and
// the platform's pointer and scene events. Every broadcast reaches the modules in their
// order of registration and calls the hook where a module has one; an error raised by a
// hook ends that broadcast. The list lives in the current Game.
//
// Modules are shared records: a component keeps its record and may add or replace hooks
// after registration; each broadcast reads the hooks anew. A broadcast walks the list as
// it was when the broadcast began.

#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/value.h"

namespace mmng {

struct ModuleRecord {
    std::string name;  // required; unique among the registered modules

    std::function<void(double timeDelta)> update;  // every frame
    std::function<void()> onPointerPressed;
    std::function<void()> onPointerReleased;
    std::function<void(const platform::Value& touches)> onTouch;
    std::function<void(int keycode)> onKeyDown;
    std::function<void(int keycode)> onKeyUp;
    std::function<void()> onSceneLocked;
    std::function<void()> onSceneUnlocked;
    // Gets the broadcast's three arguments unchanged.
    std::function<void(const platform::Value& a, const platform::Value& b,
                       const platform::Value& c)>
        onSceneTransitionBegan;
    std::function<void()> onSceneTransitionEnded;
    std::function<void(const std::string& new_scene, const std::string& prev_scene)>
        onSceneChanging;
    std::function<void(const std::string& new_scene, const std::string& prev_scene)> onSceneChanged;
    std::function<void(const std::string& scene)> onSceneActivating;
    std::function<void(const std::string& scene)> onSceneActivated;
    std::function<void()> onSceneResetting;
    std::function<void()> onSceneReset;
    std::function<void()> onWindowSizeChanged;
    std::function<void()> init;
};

using ModulePtr = std::shared_ptr<ModuleRecord>;

// The registered modules, in registration order (held by the Game).
struct State {
    std::vector<ModulePtr> modules;
    // The list as each running broadcast began, one per nesting: kept so that a frame's
    // broadcasts make no new list.
    std::deque<std::vector<ModulePtr>> snapshots;
    int depth = 0;
};
// The registered modules of the running game.
State& state();

// --- The list ---
// Appends a module. A null or nameless record raises "Unable to register nameless
// module"; a taken name raises "module with the name <name> already exists!". Nothing is
// appended on error.
void register_(ModulePtr module);
// Whether that very record is registered.
bool exists(const ModulePtr& module);
// Whether a module of that name is registered.
bool exists(const std::string& name);
bool exists(const char* name);
// A text is a name; any other value gives false.
bool exists(const platform::Value& value);
// The module of that name, or null.
ModulePtr get(const std::string& name);
// Removes the record, or the module of that name; one not registered is left alone.
void unregister(const ModulePtr& module);
void unregister(const std::string& name);

// --- Broadcasts, one per hook ---
void updateModuls(double timeDelta);
void onPointerPressed();
void onPointerReleased();
void onTouch(const platform::Value& touches);
void onKeyDown(int keycode);
void onKeyUp(int keycode);
void onSceneLocked();
void onSceneUnlocked();
void onSceneTransitionBegan(const platform::Value& a, const platform::Value& b,
                            const platform::Value& c);
void onSceneTransitionEnded();
void onSceneChanging(const std::string& new_scene, const std::string& prev_scene);
void onSceneChanged(const std::string& new_scene, const std::string& prev_scene);
void onSceneActivating(const std::string& scene);
void onSceneActivated(const std::string& scene);
void onSceneResetting();
void onSceneReset();
void onWindowSizeChanged();
void init();

}  // namespace mmng
