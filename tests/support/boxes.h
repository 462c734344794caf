#pragma once
// The message boxes of the running game as tests look at them: the queued records and the
// built box's objects.

#include <any>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game/core/game.h"
#include "game/frontend/message_box.h"
#include "game/frontend/msgbox_util.h"
#include "support/temp_dir.h"

namespace testing_support {

// Every queued box's record, in queueing order.
inline std::vector<ui::MessageBoxParams> queuedBoxes() {
    std::vector<ui::MessageBoxParams> boxes;
    for (const platform::MessageBoxQueue::Record& record : game::platform().boxes.records())
        boxes.push_back(std::any_cast<const ui::MessageBoxParams&>(record.params));
    return boxes;
}

// Takes every box away, without a sound.
inline void clearBoxes() {
    while (game::platform().boxes.isActive()) game::platform().boxes.cancelActive();
}

// An object of the layout inside the active box, by its name in the layout; null when the
// box is not built or lacks it.
inline platform::Object* boxObject(const std::string& name) {
    platform::ObjectRef container = game::platform().boxes.activeContainer();
    if (!container) return nullptr;
    const int n = ui::msgboxUtil::boxInstanceOf(*container);
    // A box opened in a scene's object takes the scene's namespace.
    return game::platform().tree.find(container->treeNamespace() + "." +
                                      ui::msgboxUtil::boxNamePrefix(n) + name);
}

// The full name of an object of the layout inside the active box ("" when none is built).
inline std::string boxObjectName(const std::string& name) {
    platform::Object* object = boxObject(name);
    return object ? object->fullName() : std::string();
}

// Copies a file of the game's data folder into a test's data folder.
inline void copyGameData(const TempDir& dir, const std::string& relative) {
    std::ifstream in(std::string(HOPA_DATA_DIR) + "/" + relative);
    std::stringstream text;
    text << in.rdbuf();
    dir.write("data/" + relative, text.str());
}

// Copies the inventory bar's and the pause menu's layouts into a test's data folder.
inline void copyGameUiLayouts(const TempDir& dir) {
    for (const char* layout :
         {"ui/layout/ui/hopaUI.layout", "ui/layout/ui/hopaUI.vertical.layout",
          "ui/layout/dialogs/pauseMenu.layout", "ui/layout/dialogs/hopaItem.layout"})
        copyGameData(dir, layout);
}

}  // namespace testing_support
