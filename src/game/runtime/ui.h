#pragma once
// The game's entry points that the platform calls: set-up, start, the frame and the scene
// lifecycle callbacks. For now they pass the events on to the modules (mmng); the start
// sequence and the callbacks' own work come with the components that need them.

#include <string>

namespace ui {

// --- Start and frame ---
void setup();                   // once, before init
void init();                    // once, before the first frame: mmng::init()
void update(double timeDelta);  // modules' update, then the current scene's "update" hook

// --- Scene lifecycle (full scene names) ---
void OnSceneTransitionBegan(const std::string& new_scene, const std::string& prev_scene);
void OnSceneChanging(const std::string& new_scene, const std::string& prev_scene);
void OnSceneActivating(const std::string& new_scene);
void OnSceneActivated(const std::string& new_scene);
void OnSceneChanged(const std::string& new_scene, const std::string& prev_scene);
void OnSceneTransitionEnded();  // the modules get no broadcast of it
void OnSceneResetting();
void OnSceneReset();

}  // namespace ui
