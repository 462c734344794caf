/*
 * Gives dialog classes their shared behaviour and keeps the registry that maps a box type to its
 * class. A dialog's createDialog is expected to call attachLayoutFile, which stores the container
 * and frame that dismiss and disableBackgroundDismiss use later. The registry functions run
 * registerMessageBoxTypes before they touch the map, so a lookup does not depend on an earlier
 * call. Unit tests are built from the registered classes and start only when the returned
 * functions are called.
 */
#include "game/frontend/dialog_base.h"

#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/foundation/objects/centring.h"
#include "game/frontend/box_shade.h"
#include "game/frontend/msgbox_util.h"

namespace ui::dialogs {

void DialogBase::dismiss() {
    if (msgBoxFrame) msgboxUtil::createFrameShadow(*msgBoxFrame, false);
    // The cancel plays SOUND_DIALOG_CLOSE: the close sounds once.
    cancelActiveMessageBox();
}

// Works on the parent of the attached layout, so it has an effect only after attachLayoutFile has
// succeeded.
void DialogBase::disableBackgroundDismiss() {
    if (!layout_container_) return;
    if (platform::Object* parent = layout_container_->parent()) parent->unbind("Click");
}

game::LayoutFile DialogBase::attachLayoutFile(platform::Object& parent,
                                              const std::string& filename) {
    game::LayoutFile layout = msgboxUtil::attachLayoutFile(&parent, filename);
    // Without a container nothing is bound or stored, and the caller gets the empty layout to
    // test.
    if (!layout.container) return layout;
    platform::Object& container = *layout.container;
    if (game::platform().settings.get("resizeRootViewport").toString() != "1")
        util::centerObject(container);
    // The instance must already be owned by a shared_ptr, so this can't run from a constructor.
    // The handler holds that pointer and keeps the dialog alive as long as it stays bound.
    std::shared_ptr<DialogBase> self = shared_from_this();
    container.bind("Dismiss",
                   [self](platform::Object&, const platform::Args&) { self->dismiss(); });
    layout_container_ = layout.container;
    // Looks at direct children only. If none has the tag, msgBoxFrame stays as it was, and dismiss
    // leaves the shade alone when that is empty.
    for (const std::shared_ptr<platform::Object>& child : container.children()) {
        if (child->tag() != "pgFrame") continue;
        msgBoxFrame = child->ref();
        break;
    }
    return layout;
}

void DialogBase::createDialog(platform::Object&, const std::string&) {
    error("DialogBase.createDialog() not implemented");
}

std::function<void()> createUnitTest(const DialogClass& cls, const std::string& name) {
    // The hook is copied, so the returned function stays usable if the class is replaced in the
    // registry later.
    std::function<bool(platform::Object&)> setup = cls.setupTestEnvironment;
    return [setup, name] {
        std::vector<platform::UnitTestStep> steps;
        steps.push_back({std::string("switchScene:") + platform::UnitTestRunner::kWorkspaceScene,
                         "switch to the test workspace",
                         {}});
        steps.push_back({"", "testing dialog: " + name, [setup](platform::Object& root) {
                             setup(root);
                             return true;
                         }});
        game::platform().unitTests.start(std::move(steps));
    };
}

// The returned reference lets the caller set the test hooks after registering. It stays valid when
// other types are added, as a std::map doesn't move its entries.
DialogClass& registerDialogClass(const std::string& type, DialogClass cls) {
    registerMessageBoxTypes();
    DialogClass& slot = state().classes[type];
    slot = std::move(cls);
    return slot;
}

const DialogClass* getClass(const std::string& type) {
    registerMessageBoxTypes();
    const std::map<std::string, DialogClass>& classes = state().classes;
    auto it = classes.find(type);
    return it == classes.end() ? nullptr : &it->second;
}

// Stops with an error at the first class whose hook is empty, so the caller gets either the full
// map or none.
std::map<std::string, std::function<void()>> getUnitTests() {
    registerMessageBoxTypes();
    std::map<std::string, std::function<void()>> tests;
    for (const auto& [type, cls] : state().classes) {
        if (!cls.createUnitTest)
            error("dialog class '%s' does not implement __createUnitTest()", type);
        tests["dialog_" + type] = cls.createUnitTest(cls, type);
    }
    return tests;
}

State& state() {
    return game::current().state<State>();
}

}  // namespace ui::dialogs
