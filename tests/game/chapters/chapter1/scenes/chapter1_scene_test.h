#pragma once
// Chapter 1's scenes on the game's data, in a running game, with the story's variables set
// as a test needs them and the scene's colours clicked through their bound actions.

#include <string>

#include "game/minigames/puzzle_scene_test.h"
#include "platform/value.h"

namespace testing_support {

class Chapter1SceneTest : public PuzzleSceneTest {
protected:
    platform::Object& object(const std::string& name) {
        platform::Object* o = platform().tree.find("chapter1." + name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return o ? *o : platform().tree.sceneRoot();
    }
};

}  // namespace testing_support
