#pragma once
// Chapter 3's scenes on the game's data, in a running game with the stand-ins of the scenes
// they lead to, the story's variables set as a test needs them and the scene's colours
// clicked through their bound actions.

#include <string>

#include "game/chapters/chapter3/chapter3.h"
#include "game/minigames/puzzle_scene_test.h"
#include "platform/value.h"

namespace testing_support {

class Chapter3SceneTest : public PuzzleSceneTest {
protected:
    Chapter3SceneTest() { scenekit::registerChapter(game_, chapter3::sceneTable()); }

    // The chapter's object of that plain name; null when there is none.
    platform::Object* object(const std::string& name) {
        return platform().tree.find("chapter3." + name);
    }
};

}  // namespace testing_support
