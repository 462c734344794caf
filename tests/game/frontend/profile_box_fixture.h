/*
 * Sets up a box test on the game's own layouts and texts and gives it the player's actions. key()
 * and click() settle before they return, so their results can be checked at once; typeName() runs
 * no frames and changes the edit box directly.
 */
#pragma once
// The box tests with the player's boxes' layouts copied in and a profile store in the
// test's save folder.

#include <string>

#include "game/frontend/box_fixture.h"
#include "platform/edit_box.h"

namespace box_test {

class ProfileBoxTest : public BoxTest {
protected:
    ProfileBoxTest() {
        for (const char* file :
             {"ui/layout/dialogs/enterPlayerName.layout", "ui/layout/dialogs/profileManager.layout",
              "ui/layout/dialogs/settings.layout", "ui/layout/dialogs/settings.mobile.layout",
              "texts/en/ui.json"})
            testing_support::copyGameData(dir_, file);
        platform().settings.load(dir_.path() / "saves");
        // Declared so that each profile can hold its own value and be told apart by it.
        variables().declare("mark", 0);
    }
    platform::EditBox& edit() {
        return dynamic_cast<platform::EditBox&>(*box("editbox_player_name"));
    }
    void typeName(const std::string& text) {
        // Cleared first, so the text typed replaces the old name instead of joining it.
        edit().set("text", "");
        edit().typeText(text);
    }
    bool okEnabled() { return box("button_ok")->enabled(); }
    void key(int code) {
        platform().keyUp(code);
        settle();
    }
    void click(const std::string& name) {
        ASSERT_NE(box(name), nullptr) << name;
        box(name)->click();
        settle();
    }
};

}  // namespace box_test
