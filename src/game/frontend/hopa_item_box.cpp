#include "game/frontend/hopa_item_box.h"

#include "game/core/game.h"

namespace ui::dialogs {

void HopaItem::createDialog(platform::Object& parent, const std::string&) {
    MessageBoxParams shown = *this;
    shown.text_key = "ui.obj_" + item;
    shown.close_callback = [item = item] { game::platform().inventory.add(item); };
    createMessageBox_Standard(parent, shown);
}

}  // namespace ui::dialogs
