/*
 * Shows an item in a box built from a layout and, on a click, hands it to the interface state as a
 * flight towards the inventory. createDialog fills the layout, records where the flight starts
 * both in the object and in the state held by the Game, and arms the click after a delay; takeItem
 * then closes the box before it decides whether a flight is possible. Object references are tested
 * again in the late callbacks, because the box may be gone by then. The tutorial-step box below is
 * independent of that state and leaves its closing to the caller's function.
 */
#include "game/frontend/hopa_item_box.h"

#include "game/core/game.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/centring.h"
#include "game/frontend/msgbox_util.h"
#include "game/runtime/dialogue_pane.h"

namespace ui::dialogs {

namespace {

using platform::Object;
using platform::ObjectRef;

// Half the height of the bar along the bottom of the screen, if one stands.
double liftForBottomBar() {
    // The first candidate that is up and has a pane decides the lift; one without a pane falls
    // through to the next. A pane 120 high lifts the box by 60.
    if (ui_state::barStands() && ui_state::barShown())
        if (ObjectRef pane = ui_state::barInventoryPane()) return pane->h() / 2;
    if (ui_state::minigameFrameStands())
        if (ObjectRef pane = ui_state::minigameFramePane()) return pane->h() / 2;
    if (dialogueUI::isActive() && dialogueUI::isVisible())
        if (ObjectRef pane = dialogueUI::state().pane) return pane->h() / 2;
    return 0;
}

// A copy of the panel's image over it, drawn additively, fading out.
void flash(Object& panel) {
    // The copy is a child of the panel with hit testing off, so it moves with the panel and the
    // clicks still reach the panel beneath.
    Object& copy = game::platform().tree.create("ImageBox", panel,
                                                platform::Table{{"image", panel.text("image")},
                                                                {"w", panel.w()},
                                                                {"h", panel.h()},
                                                                {"blend_mode", "add"},
                                                                {"hit_test", "disabled"},
                                                                {"z_order", -1}});
    aniFadeOut(copy, 4);
}

}  // namespace

void HopaItem::createDialog(Object& parent, const std::string&) {
    platform::Platform& p = game::platform();
    chapter_ = p.scenes.currentChapter();
    game::LayoutFile layout = attachLayoutFile(parent, kItemBoxLayout);
    Object& container = *layout.container;
    container.setPosition(container.x(), container.y() - liftForBottomBar());
    layout.get("itemImage", false)->set("image", "ui.items/" + item);
    layout.get("itemLabel", false)->set("text_key", "ui.obj_" + item);
    ObjectRef panel = layout.get("mainContainer", false);
    flash(*panel);
    item_frame_ = layout.get("itemFrameContainer", false);
    // The start lies a third of the frame's size up and to the left of its corner: a frame at (90,
    // 60) measuring 30 by 30 gives (80, 50).
    start_ = {item_frame_->x() - item_frame_->w() / 3, item_frame_->y() - item_frame_->h() / 3};
    hopaItemState() = {start_, item_frame_};
    // The callbacks hold this pointer, so the object outlives its creator until they are dropped.
    // It must already be owned by a shared_ptr, or shared_from_this throws.
    std::shared_ptr<HopaItem> self = std::static_pointer_cast<HopaItem>(shared_from_this());
    p.scenes.delayedCall(
        kItemBoxClickDelay,
        [self, panel] {
            if (!panel) return;
            panel->bind("Click", [self](Object&, const platform::Args&) { self->takeItem(); });
        },
        platform::SceneManager::CallKind::Program);
}

// Closing comes first, so the box goes away on each path below, whether or not a flight follows.
void HopaItem::takeItem() {
    cancelActiveMessageBox();
    platform::Platform& p = game::platform();
    if (p.scenes.currentChapter() != chapter_) return;
    if (!p.tree.find("ui.invpane") || !item_frame_) {
        p.log.warning(
            "WARNING: Item pickup animation failed because inventory pane is unavailable in this "
            "context, fallback inventory.addItem will be used instead.");
        return;
    }
    auto found = std::make_shared<platform::Table>();
    found->set("x", start_.x);
    found->set("y", start_.y);
    found->set("item", item);
    found->set("parent", platform::Value(item_frame_));
    ui_state::foundItem(platform::Value(found), "given");
}

bool HopaItem::setupTestEnvironment(Object& parent) {
    MessageBoxParams params;
    params.item = "ruby";
    // The temporary pointer ends with this statement; the delayed call set up by createDialog
    // keeps the box object alive.
    std::make_shared<HopaItem>(params)->createDialog(parent, "hopaItem");
    return true;
}

HopaItemState& hopaItemState() {
    return game::current().state<HopaItemState>();
}

}  // namespace ui::dialogs

namespace ui {

game::LayoutFile createMessageBox_tutorialStepMessage(platform::Object& parent,
                                                      const MessageBoxParams& params) {
    game::LayoutFile layout =
        msgboxUtil::attachLayoutFile(&parent, "dialogs/tutorialStepMessage.layout");
    // A layout without a container is returned as it is, before any of its parts are looked up.
    if (!layout.container) return layout;
    util::centerObject(*layout.container);
    if (params.text_key) layout.get("label_text", false)->set("text_key", *params.text_key);
    layout.get("ok_label", false)->set("text_key", "ui.MSGBOX_CONTINUE_BUTTON");
    platform::Object& ok = *layout.get("ok_button", false);
    // Centres the button across the container: widths of 600 and 200 give x = 200.
    ok.setPosition((layout.container->w() - ok.w()) / 2, ok.y());
    ok.set("visible", true);
    // Copied into the handler, which can run long after the caller's params are gone. A value that
    // is not a function makes the click do nothing.
    const platform::Value run = params.ok_button;
    ok.bind("Click", [run](platform::Object&, const platform::Args&) {
        if (run.isFunction()) run.call();
    });
    return layout;
}

}  // namespace ui
