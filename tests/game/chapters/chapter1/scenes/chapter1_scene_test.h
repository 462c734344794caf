#pragma once
// Chapter 1's scenes on the game's data, in a running game, with the story's variables set
// as a test needs them and the scene's colours clicked through their bound actions.

#include <string>

#include "game/minigames/puzzle_scene_test.h"
#include "platform/value.h"

namespace testing_support {

class Chapter1SceneTest : public PuzzleSceneTest {
protected:
    void set(const std::string& var, const platform::Value& value) {
        platform().variables.set(var, value);
    }
    double var(const std::string& name) { return platform().variables.getNumber(name); }
    // Runs the action bound to the colour; false when none is.
    bool click(const std::string& color) {
        platform::Scene* scene = platform().scenes.current();
        auto hotspot = scene ? scene->hotspot(color) : nullptr;
        if (!hotspot || !hotspot->handler) return false;
        hotspot->handler();
        return true;
    }
    bool bound(const std::string& color) {
        platform::Scene* scene = platform().scenes.current();
        return scene && scene->hotspot(color) && scene->hotspot(color)->handler;
    }
    platform::Object& object(const std::string& name) {
        platform::Object* o = platform().tree.find("chapter1." + name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return o ? *o : platform().tree.sceneRoot();
    }
};

}  // namespace testing_support
