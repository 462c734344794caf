// The standard box: a body text, a title, the buttons its record names and a default
// dismiss button when it names none but `ok_button`.
#include <array>
#include <memory>
#include <utility>

#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/foundation/objects/centring.h"
#include "game/frontend/message_box.h"
#include "game/frontend/msgbox_util.h"
#include "platform/object.h"

namespace ui {

namespace {

using platform::Object;
using platform::ObjectRef;
using Params = std::shared_ptr<const MessageBoxParams>;

constexpr const char* kLayout = "dialogs/genericMessagebox.layout";

// Ties the name of a layout object to the record member that holds its value, so that one loop can
// treat all the buttons alike.
struct Button {
    const char* name;
    platform::Value MessageBoxParams::*value;
};
constexpr std::array<Button, 6> kButtons{{{"cancel_button", &MessageBoxParams::cancel_button},
                                          {"ok_button", &MessageBoxParams::ok_button},
                                          {"yes_button", &MessageBoxParams::yes_button},
                                          {"no_button", &MessageBoxParams::no_button},
                                          {"later_button", &MessageBoxParams::later_button},
                                          {"rate_button", &MessageBoxParams::rate_button}}};

// Exchanges only the x of the two objects; each keeps its own y. The first x is saved before it is
// overwritten: 100 and 300 become 300 and 100.
void swapX(const game::LayoutFile& layout, const char* a, const char* b) {
    ObjectRef first = layout.get(a, false), second = layout.get(b, false);
    const double x = first->x();
    first->setPosition(second->x(), first->y());
    second->setPosition(x, second->y());
}

// The order is fixed: the box goes first, then the record's close_callback runs, then the button's
// own function. A button value that is set but is no function, such as plain true, only closes the
// box.
void closeAndRun(const Params& params, const platform::Value* button) {
    cancelActiveMessageBox();
    if (params->close_callback) params->close_callback();
    if (button && button->isFunction()) button->call();
}

}  // namespace

game::LayoutFile createMessageBox_Standard(Object& parent, const MessageBoxParams& record) {
    game::LayoutFile layout = msgboxUtil::attachLayoutFile(&parent, kLayout);
    // Without a container there is nothing to fill in, so the empty layout goes back to the caller
    // before any lookup.
    if (!layout.container) return layout;
    util::centerObject(*layout.container);
    if (shouldSwapMessageButtons()) {
        swapX(layout, "yes_button", "no_button");
        swapX(layout, "ok_button", "cancel_button");
    }
    Object& body = *layout.get("label_text", false);
    // A text key wins over a literal text; the title below follows the same order but may be left
    // out.
    if (record.text_key)
        body.set("text_key", *record.text_key);
    else if (record.text)
        body.set("text", *record.text);
    else
        error("No text specified.");
    Object& title = *layout.get("label_title", false);
    if (record.title_text_key)
        title.set("text_key", *record.title_text_key);
    else if (record.title_text)
        title.set("text", *record.title_text);

    // The click handlers run long after this call, when `record` may be gone, so they share
    // ownership of one copy.
    const Params params = std::make_shared<const MessageBoxParams>(record);
    int given = 0;
    bool only_ok = true;
    // `only_ok` stays true while no value but ok_button's is set. With ok_button and cancel_button
    // given, it ends false and both show; with ok_button alone, the dismiss button takes over.
    for (const Button& b : kButtons) {
        const platform::Value& value = (*params).*b.value;
        if (value.isNil()) continue;
        ++given;
        only_ok = only_ok && std::string_view(b.name) == "ok_button";
        Object& button = *layout.get(b.name, false);
        button.set("visible", true);
        button.bind("Click", [params, b](Object&, const platform::Args&) {
            closeAndRun(params, &((*params).*b.value));
        });
    }
    if (given == 0 || only_ok) {
        // A function given as the only button runs from the dismiss button.
        layout.get("ok_button", false)->set("visible", false);
        // The loop may just have shown ok_button, hence the hiding above. When no button was
        // given, ok_button is nil and a click only closes the box and runs close_callback.
        Object& dismiss = *layout.get("default_dismiss_button", false);
        dismiss.set("visible", true);
        dismiss.bind("Click", [params](Object&, const platform::Args&) {
            closeAndRun(params, &params->ok_button);
        });
    }
    return layout;
}

}  // namespace ui
