/*
 * Builds the dialog that asks for a player's name and settles when the name may be confirmed. The
 * builder puts the controls and the callback into one shared NameBox, which the click and text
 * handlers hold and the key handler only watches. A change of the text is first cleaned and then
 * judged by applyOkRule, which switches OK and the label. A click on OK, or Enter through the same
 * click, leads to submit, which closes the box before it hands the name on.
 */
#include "game/frontend/player_name_box.h"

#include <memory>

#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/foundation/objects/centring.h"
#include "game/frontend/box_shade.h"
#include "game/frontend/msgbox_util.h"
#include "game/frontend/player_profiles.h"
#include "platform/edit_box.h"
#include "platform/object.h"

namespace ui {

namespace {

using platform::Object;
using platform::ObjectRef;

constexpr int kEsc = 27, kEnter = 13;
constexpr double kEditMargin = 8;  // inside each side of the edit box

// Changes the letters A to Z only. Bytes of longer UTF-8 characters pass unchanged, so accented
// letters that differ in case stay different.
std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

struct NameBox {
    ObjectRef edit, ok, cancel, taken;
    std::function<void(const std::string&)> ok_callback;
    bool first_time = false;  // the first run's box: only a name closes it
};
using Box = std::shared_ptr<NameBox>;

// Does nothing when the handler is not registered, so the paths that close the box may call it
// more than once.
void removeKeyHandler() {
    listener::unregisterIfExists(listener::uiLists(), "onKeyUp", kPlayerNameKeyHandler);
}

void close() {
    removeKeyHandler();
    cancelActiveMessageBox();
}

void applyOkRule(const NameBox& box) {
    if (!box.ok || !box.edit) return;
    const std::string name = box.edit->text("text");
    const bool accepted = playerNameAccepted(name);
    box.ok->set("enabled", accepted);
    box.ok->set("hit_test", accepted ? "enabled" : "disabled");
    // A name refused is told why; blanks are no name to refuse.
    if (box.taken) box.taken->set("visible", !accepted && hasPlayerName(name));
}

// The edit box's text cleaned in place; the caret goes to its end when something went.
void cleanTyped(Object& edit) {
    const platform::FontRef font = platform::parseFontRef(edit.text("font"));
    // The margin counts on both sides: an edit box 300 wide leaves 284 for the text.
    const double room = edit.w() - 2 * kEditMargin;
    const std::string typed = edit.text("text");
    const std::string clean = cleanPlayerName(typed, [&](std::string_view name) {
        return game::platform().textMetrics().width(name, font) <= room;
    });
    // Text that needed no cleaning is not set again, because that would throw the caret to the end
    // while the player types in the middle.
    if (clean != typed) edit.set("text", clean);
}

void submit(const Box& box) {
    platform::Platform& p = game::platform();
    p.sounds.play("ui.click");
    const std::string name = box->edit ? box->edit->text("text") : std::string();
    // Only blanks are refused here; a name that is taken is kept out earlier, by applyOkRule
    // disabling OK.
    if (!hasPlayerName(name)) {
        p.sounds.play("ui.unavailable");
        return;
    }
    // The name and the callback are copied out before close(), since the box and the handlers
    // holding it may go with it. The callback runs last, so it can open another box or change the
    // profile with this one closed.
    std::function<void(const std::string&)> callback = box->ok_callback;
    close();
    if (callback) callback(name);
}

void registerKeyHandler(const Box& box) {
    // A handler still registered belongs to a build of the box that went (an interrupted
    // box is built again): the key would keep it and leave this build without one.
    removeKeyHandler();
    // A strong reference in the list would keep the NameBox alive after its dialog has gone; this
    // one expires with the handlers bound below.
    std::weak_ptr<NameBox> weak = box;
    listener::register_(listener::uiLists(), "onKeyUp",
                        [weak](const platform::Value& key) -> platform::Value {
                            Box b = weak.lock();
                            if (!b || !b->edit) return false;  // the box went by another way
                            if (key.asNumber() == kEsc) {
                                if (b->first_time)
                                    game::platform().sounds.play("ui.unavailable");
                                else
                                    close();
                            } else if (key.asNumber() == kEnter) {
                                if (b->ok && b->ok->enabled()) {
                                    // Taken off before the click, which runs submit and through it
                                    // close(), so a further Enter cannot submit the name again.
                                    removeKeyHandler();
                                    b->ok->raise("Click");
                                } else {
                                    game::platform().sounds.play("ui.unavailable");
                                }
                            }
                            // An empty result keeps the handler registered for the next key.
                            return {};
                        },
                        {.functionName = kPlayerNameKeyHandler, .key = kPlayerNameKeyHandler});
}

void placeButtons(const game::LayoutFile& layout, Object& ok, Object& cancel) {
    const Object& frame = *layout.get("frame", false);
    cancel.set("visible", true);
    // Leaves one button's width between the two around the frame's middle: in a frame of 600 with
    // an OK of 100, OK starts at 150 and Cancel at 350.
    ok.setPosition(frame.w() / 2 - 1.5 * ok.w(), ok.y());
    cancel.setPosition(frame.w() / 2 + 0.5 * ok.w(), cancel.y());
}

}  // namespace

bool playerNameAccepted(const std::string& name) {
    const platform::Platform& p = game::platform();
    if (!hasPlayerName(name)) return false;
    // The current name is compared without regard to case, the list below exactly: with Anna
    // current and Ben listed, ANNA is refused but ben is accepted.
    if (lower(name) == lower(p.profiles.currentName())) return false;
    return !getProfileDir(p.profiles.list(), name);
}

game::LayoutFile createMessageBox_enterPlayerName(Object& parent, const MessageBoxParams& params) {
    platform::Platform& p = game::platform();
    game::LayoutFile layout = msgboxUtil::attachLayoutFile(&parent, kPlayerNameLayout);
    // Without a container there is nothing to wire, and the caller gets the layout as it came.
    if (!layout.container) return layout;
    Object& container = *layout.container;
    util::centerObject(container);
    if (p.device.idiom() != "pc")
        container.setPosition(container.x(), container.y() - kPlayerNameMobileLift);
    Object& frame = *layout.get("frame", false);
    msgboxUtil::createFrameShadow(frame, false);

    auto box = std::make_shared<NameBox>();
    box->edit = layout.get("editbox_player_name", false);
    box->ok = layout.get("button_ok", false);
    box->cancel = layout.get("button_cancel", false);
    box->taken = layout.get("label_name_taken", false);
    box->ok_callback = params.ok_callback;
    box->first_time = params.first_time_profile;
    Object& edit = *box->edit;
    if (params.first_time_profile) {
        edit.set("text", p.texts.get("ui.PLAYER", p.scenes.currentChapter()));
        // TextChanged is not bound yet, so the suggested name has to be cleaned by hand to fit the
        // edit box.
        cleanTyped(edit);
        edit.set("selection", edit.get("caret"));
    } else {
        placeButtons(layout, *box->ok, *box->cancel);
    }
    // Sets OK for the text the box opens with, as no change of text has been seen yet.
    applyOkRule(*box);

    // A click on the frame beside the edit box gives the focus back to it, so typing can go on.
    frame.bind("Click", [box](Object&, const platform::Args&) {
        if (box->edit) box->edit->set("focused", true);
    });
    box->ok->bind("Click", [box](Object&, const platform::Args&) { submit(box); });
    box->cancel->bind("Click", [](Object&, const platform::Args&) { close(); });
    edit.bind("TextChanged", [box](Object& sender, const platform::Args&) {
        cleanTyped(sender);
        applyOkRule(*box);
    });
    edit.set("focused", true);
    registerKeyHandler(box);
    return layout;
}

}  // namespace ui
