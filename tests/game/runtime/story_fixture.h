#pragma once
// A fresh started game for the tests of cut scenes, dialogues and their pane: a data
// folder with the dialogue pane's layout, a media manifest (the clip "Hall/film" of 10 s,
// the lip-sync clips of the key BAKER_GREET, talking 2 s and idle 1 s, the voice
// "voice_greet" of 2 s) and the dialogue files a test writes; a scene
// "test.Hall" whose entry runs what the test gives it, with a way-back hotspot.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "game/core/game.h"
#include "support/game_test.h"
#include "support/temp_dir.h"

namespace story_test {

class StoryTest : public ::testing::Test {
protected:
    StoryTest();

    platform::Platform& platform() { return game_.platform(); }
    platform::Scene& scene() { return *platform().scenes.current(); }
    platform::Object* find(const std::string& full_name) { return platform().tree.find(full_name); }
    // Writes data/chapters/test/dialogs/<id>.dlg.
    void writeDialogue(const std::string& id, const std::string& text);
    // Switches to test.Hall (or another registered scene) without a transition.
    void enter(const std::string& scene = "test.Hall") { testing_support::enter(scene); }
    // Clicks an object at its centre, as the pointer does.
    void click(const std::string& full_name);

    testing_support::TempDir dir_;
    Game game_;
    std::function<void(platform::Scene&)> build;  // run by the hall's entry point
};

}  // namespace story_test
