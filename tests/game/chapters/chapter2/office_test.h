#pragma once
// The office on the game's data, in a running game: the story's variables set as a test
// needs them, the office entered (its intro seen unless a test wants it), a close-up open
// on entry, and colours and objects clicked through what is bound to them.

#include <string>

#include "game/minigames/puzzle_scene_test.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "platform/value.h"

namespace testing_support {

class OfficeTest : public PuzzleSceneTest {
protected:
    OfficeTest() { set("office_inital_comment_done", 1); }

    // The office, with the close-up of that picture open from its build on ("" none).
    void enterOffice(const std::string& zoom = "") {
        if (!zoom.empty()) zoom_scene::setActiveZoomScene(zoom);
        enter("chapter2.Office");
    }
    // A click on the object itself (the helmet, the spoon button).
    void press(const std::string& name) { object(name).raise("Click"); }
    platform::Object& object(const std::string& name) {
        platform::Object* o = platform().tree.find("chapter2." + name);
        if (!o) ADD_FAILURE() << "no object " << name;
        return o ? *o : platform().tree.sceneRoot();
    }
    bool takesClicks(const std::string& name) {
        return object(name).hitTest() == platform::HitTest::Enabled;
    }
    std::string said() { return ui::barKey(); }
    void hold(const std::string& item) {
        platform().inventory.add(item);
        platform().inventory.select(item);
    }
};

}  // namespace testing_support
