#pragma once
// Chapter 3's scenes on the game's data, in a running game with the stand-ins of the scenes
// they lead to, the story's variables set as a test needs them and the scene's colours
// clicked through their bound actions.

#include <gtest/gtest.h>

#include <string>

#include "game/chapters/chapter3/chapter3.h"
#include "game/minigames/puzzle_scene_test.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "platform/value.h"

namespace testing_support {

class Chapter3SceneTest : public PuzzleSceneTest {
protected:
    Chapter3SceneTest() { scenekit::registerChapter(game_, chapter3::sceneTable()); }

    // The chapter's object of that plain name; null when there is none.
    platform::Object* object(const std::string& name) {
        return platform().tree.find("chapter3." + name);
    }

    // What a click on a hotspot of the scene in view does: nothing, a comment, a close-up
    // opened or a walk; `detail` is the comment's key, the zoom's picture or the scene.
    enum class Does { nothing, say, zoom, walk };
    void expectClickDoes(const std::string& color, Does does, const std::string& detail) {
        ui::dismissSay(1000);
        frames(1);
        EXPECT_EQ(click(color), does != Does::nothing);
        if (does == Does::say) {
            EXPECT_EQ(ui::lastSaid(), detail);
        }
        if (does == Does::zoom) {
            frames(60);
            EXPECT_EQ(zoom_scene::activeZoomScene(), detail);
        }
        if (does == Does::walk) {
            ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 3));
            EXPECT_EQ(platform().scenes.currentName(), detail);
        }
    }
};

}  // namespace testing_support
