// The number entry box "debug_enterNumber" (entry_boxes.h).
#include "game/core/game.h"
#include "game/foundation/objects/centring.h"
#include "game/frontend/entry_boxes.h"
#include "game/frontend/msgbox_util.h"

namespace ui {

void createMessageBox_debug_enterNumber(platform::Object& parent, const MessageBoxParams& params) {
    game::LayoutFile layout =
        msgboxUtil::attachLayoutFile(&parent, "dialogs/debug_enterNumber.layout");
    if (!layout.container) return;
    util::centerObject(*layout.container);
    // Without a title or an OK text from the caller, the layout's own labels stay.
    if (params.title_text)
        layout.get("titleBarMainLabel_enterNumber", false)->set("text", *params.title_text);
    if (!params.ok_button_text.empty())
        layout.get("buttonLabel1_enterNumber", false)->set("text", params.ok_button_text);
    platform::ObjectRef edit = layout.get("EnterNumberEditBox", false);
    // The callback and the edit reference are captured by value, because `params` is only borrowed
    // for this call. The text is read at the click, so it is what stands in the box then.
    layout.get("button1_enterNumber", false)
        ->bind("Click", [edit, callback = params.ok_button_callback](platform::Object&,
                                                                     const platform::Args&) {
            if (callback && edit) callback(platform::Value(edit->text("text")));
        });
    // Typing can start at once, without a click into the box.
    game::platform().tree.setFocus(edit.get());
}

}  // namespace ui
