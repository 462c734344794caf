#pragma once
// A running game with the standard box's layout and a plain current scene, for the tests
// of the message boxes: boxes queued here are built by the game at the next frame.

#include <string>

#include "game/conductor/entry_points.h"
#include "game/frontend/message_box.h"
#include "support/boxes.h"
#include "support/game_test.h"

namespace box_test {

class BoxTest : public testing_support::GameTest {
protected:
    BoxTest() {
        for (const char* file : {"ui/layout/dialogs/genericMessagebox.layout",
                                 "ui/layout/dialogs/genericMessagebox.mobile.layout"})
            testing_support::copyGameData(dir_, file);
        testing_support::copyGameUiLayouts(dir_);  // the bar and the pause menu
        game_.registerScene("test.Room",
                            [] { return std::make_unique<testing_support::EmptyScene>(); });
        game::installEntryPoints();
        platform().start();
        enter("test.Room");
    }
    // Runs frames until the box has been built and has faded in.
    void settle() {
        for (int i = 0; i < 20; ++i) platform().step(0.05);
    }
    platform::Object* box(const std::string& name) { return testing_support::boxObject(name); }
    std::size_t plays(const char* sound) { return platform().sounds.count(sound); }
    // A layout of the test's own under data/ui/layout/test/.
    void writeLayout(const std::string& name, const std::string& json) {
        dir_.write("data/ui/layout/test/" + name, json);
    }
};

}  // namespace box_test
