#pragma once
// Dialog classes: boxes written as classes, which derive from DialogBase and register under
// their box type in the registry of ui.dialogs; the box dispatch asks the registry first.
// An instance lives for one showing of its box: the dispatch makes it with the box's
// record and keeps no reference, the handlers it binds on its objects keep it alive.
//
// The record's fields are the instance's own (DialogBase is a MessageBoxParams), so a
// class reads `item` or `text_key` as its members.

#include <functional>
#include <map>
#include <memory>
#include <string>

#include "game/frontend/message_box.h"
#include "game/runtime/game_helpers.h"
#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace ui::dialogs {

inline constexpr const char* SOUND_DIALOG_CLOSE = "ui.defaultMsgBoxButton";

class DialogBase : public MessageBoxParams, public std::enable_shared_from_this<DialogBase> {
public:
    explicit DialogBase(const MessageBoxParams& params) : MessageBoxParams(params) {}
    virtual ~DialogBase() = default;
    DialogBase(const DialogBase&) = delete;
    DialogBase& operator=(const DialogBase&) = delete;

    // Closes the box: the shade loses its hole first (when there is a frame), then the
    // close sound, then cancelActiveMessageBox (which plays it again).
    void dismiss();
    // A background click no longer closes the box.
    void disableBackgroundDismiss();
    // Attaches an interface layout with its tags, centres it unless the setting
    // `resizeRootViewport` is 1, sends its "Dismiss" to dismiss() and takes its first direct
    // child tagged "pgFrame" as the frame.
    game::LayoutFile attachLayoutFile(platform::Object& parent, const std::string& filename);
    // Builds the box's content in the container; the base raises
    // "DialogBase.createDialog() not implemented".
    virtual void createDialog(platform::Object& parent, const std::string& type);

    platform::ObjectRef msgBoxFrame;  // the shade's hole goes around it

protected:
    platform::ObjectRef layout_container_;
};

struct DialogClass;
// The base's unit test: the runner switches to "menu.UnitTestWorkspace", then runs the
// class's setupTestEnvironment on its test root ("testing dialog: <name>").
std::function<void()> createUnitTest(const DialogClass& cls, const std::string& name);

// A registered class: how to make an instance, and its class-level test hooks.
struct DialogClass {
    std::function<std::shared_ptr<DialogBase>(const MessageBoxParams&)> make;
    // Builds a sample of the box in the parent; false when the class has none.
    std::function<bool(platform::Object& parent)> setupTestEnvironment = [](platform::Object&) {
        return false;
    };
    // The base's unless a class overrides it; empty for a class that gives none.
    std::function<std::function<void()>(const DialogClass&, const std::string& name)>
        createUnitTest = dialogs::createUnitTest;
};

// Registers a class of T under the box type, replacing an earlier one; T is made from the
// record.
template <class T>
DialogClass& dialogClass(const std::string& type);
// Registers a class as it is given.
DialogClass& registerDialogClass(const std::string& type, DialogClass cls);
// The class registered under the type; null when none.
const DialogClass* getClass(const std::string& type);
// "dialog_<type>" to the unit test of every registered class; raises "dialog class '<type>'
// does not implement __createUnitTest()" for one that gives none.
std::map<std::string, std::function<void()>> getUnitTests();

// Module state (held by the Game).
struct State {
    std::map<std::string, DialogClass> classes;
};
State& state();

template <class T>
DialogClass& dialogClass(const std::string& type) {
    DialogClass cls;
    cls.make = [](const MessageBoxParams& params) { return std::make_shared<T>(params); };
    return registerDialogClass(type, std::move(cls));
}

}  // namespace ui::dialogs
