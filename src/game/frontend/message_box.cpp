/*
 * Queues box records with the platform and builds the active box inside the container the platform
 * makes for it. messageBox settles the priority and hands the record over; createMessageBox and
 * createMessageBoxEx later go through the same steps: createBoxFrame makes the nested objects,
 * dispatch fills the innermost one by type, and registerOpeningAnimation adds a per-frame listener
 * for the root. The builds share resources_loaded in MessageBoxState, which createBoxFrame clears
 * and the preload container's events set, so the frame has to be made before the listener is
 * added.
 */
#include "game/frontend/message_box.h"

#include <any>
#include <memory>

#include "game/core/game.h"
#include "game/core/listener.h"
#include "game/core/messages.h"
#include "game/frontend/box_shade.h"
#include "game/frontend/dialog_base.h"
#include "game/frontend/msgbox_util.h"
#include "platform/object.h"

namespace ui {

namespace {

using platform::Object;
using platform::Table;

constexpr double kRootScaleFrom = 0.95;  // the box grows from this to 1 as it fades in
constexpr double kNativeWidth = 1024;
// The quote mark at the end opens the quoted type that unknownTypeBox appends: for type "foo" the
// text ends with 'foo'.
constexpr const char* kUnknownTypeText = "[c:FF7F00]ERROR: Unknown MessageBox type [/c]'";

struct BoxFrame {
    Object& root;     // the object the opening animation scales
    Object& content;  // handed to the builder
};

// The animated root, the preload container and the animated container of one build.
BoxFrame createBoxFrame(Object& parent, bool variant) {
    platform::ObjectTree& tree = game::platform().tree;
    const double w = parent.w(), h = parent.h();
    const std::string n = std::to_string(msgboxUtil::boxInstanceOf(parent));
    const std::string anchors = "left,top,right,bottom";
    // The plain root is three times the parent's size and starts one parent size up and to the
    // left, so both share a centre: for a parent 400 wide it runs from -400 to 800, centre 200.
    // The variant root has no offset and a fixed width.
    Object& root = tree.create("ImageBox", parent,
                               variant ? Table{{"name", "msgbox_animated_root_" + n},
                                               {"w", kNativeWidth},
                                               {"h", h},
                                               {"anchors", anchors},
                                               {"hit_test", "children_only"}}
                                       : Table{{"name", "msgbox_animated_root_" + n},
                                               {"x", -w},
                                               {"y", -h},
                                               {"w", 3 * w},
                                               {"h", 3 * h},
                                               {"anchors", anchors},
                                               {"hit_test", "children_only"}});
    Object& preload = tree.create(
        "PreloadContainer", root,
        Table{
            {"w", root.w()}, {"h", root.h()}, {"anchors", anchors}, {"hit_test", "children_only"}});
    // Cleared before the content exists. The flag is shared between builds, so a listener left
    // from an earlier box also waits until this box's resources are in.
    messageBoxState().resources_loaded = false;
    for (const char* ready : {"ResourcesReady", "ResourcesLoaded"})
        preload.bind(ready, [](Object&, const platform::Args&) {
            messageBoxState().resources_loaded = true;
        });
    preload.bind("LoadingStarted", [](Object&, const platform::Args&) {});
    // The offset of w and h undoes the root's -w and -h and puts the content back over the parent;
    // the variant root has no offset to undo.
    Object& content = tree.create("ImageBox", preload,
                                  Table{{"name", "msgbox_animated_container_" + n},
                                        {"tag", "msgboxContainer"},
                                        {"x", variant ? 0 : w},
                                        {"y", variant ? 0 : h},
                                        {"w", w},
                                        {"h", h},
                                        {"anchors", anchors}});
    return {root, content};
}

// Each frame: the root's scale follows the box container's alpha once the box's resources
// are in; the entry goes when the root does.
void registerOpeningAnimation(Object& root, double scale_from) {
    // The listener outlives this call and can outlive the root, so it keeps a handle it can test,
    // not a reference.
    platform::ObjectRef root_ref = root.ref();
    listener::register_(listener::uiLists(), "onUpdate",
                        [root_ref, scale_from](const platform::Value&) -> platform::Value {
                            // An empty value keeps the entry, false removes it. The flag is tested
                            // first, so an entry whose root is gone stays until the flag is set.
                            if (!messageBoxState().resources_loaded) return {};
                            if (!root_ref) return false;
                            Object& r = *root_ref;
                            const double alpha = r.parent() ? r.parent()->alpha() : 255;
                            // With scale_from 0.95, alpha 0 gives 0.95, alpha 51 gives 0.96 and
                            // alpha 255 gives 1. A root without a parent counts as fully opaque.
                            const double scale = scale_from + alpha * (1 - scale_from) / 255;
                            if (r.scaleX() != scale || r.scaleY() != scale)
                                r.setScale(scale, scale);
                            // The pivot goes to the centre only at full size and is set again in
                            // each later frame, so it follows a root that changes size.
                            if (scale == 1) {
                                r.set("pivot_x", r.w() / 2);
                                r.set("pivot_y", r.h() / 2);
                            }
                            return {};
                        },
                        {.functionName = "messageBox.update"});
}

// A fresh record with nothing but the text: the box takes no buttons, title or callback from the
// record that named the type.
MessageBoxParams unknownTypeBox(const std::string& type) {
    MessageBoxParams box;
    box.text = kUnknownTypeText + type + "'";
    return box;
}

Object* firstChild(Object& object) {
    return object.children().empty() ? nullptr : object.children().front().get();
}

// Builds a class box; true when a class is registered under the type.
bool buildClassBox(Object& content, const std::string& type, const MessageBoxParams& params) {
    const dialogs::DialogClass* cls = dialogs::getClass(type);
    if (!cls) return false;
    std::shared_ptr<dialogs::DialogBase> dialog = cls->make(params);
    dialog->createDialog(content, type);
    // A dialog that has no frame after createDialog, or whose frame is not found under "ui.", gets
    // no shade here.
    if (dialog->msgBoxFrame) {
        if (Object* frame = game::platform().tree.find("ui." + dialog->msgBoxFrame->name()))
            msgboxUtil::createFrameShadow(*frame, true);
    }
    return true;
}

// The standard box, its shade with or without the frame's hole.
void buildStandardBox(Object& content, const MessageBoxParams& params, bool hole) {
    game::LayoutFile layout = createMessageBox_Standard(content, params);
    // The shade's object is found by position in the tree: the content's first child, or with a
    // hole that child's own first child. Where it is absent no shade is made.
    Object* container = firstChild(content);
    if (!container) return;
    if (!hole) return msgboxUtil::createFrameShadow(*container, false);
    if (Object* frame = firstChild(*container)) msgboxUtil::createFrameShadow(*frame, true);
}

// After the standard types the first match wins: a class hides a builder function of the same
// type, and both hide the built-in "hoveringMessageBox". Each route chooses its own shade. In the
// variant build "genericDismissable" ends as an unknown type unless something is registered under
// it.
void dispatch(Object& content, const std::string& type, const MessageBoxParams& params,
              bool variant) {
    if (type.empty() || (!variant && type == "genericDismissable"))
        return buildStandardBox(content, params, variant);
    if (buildClassBox(content, type, params)) return;
    if (const MessageBoxBuilder* builder = findMessageBoxBuilder(type)) {
        (*builder)(content, params);
        return msgboxUtil::createJournalShadow(content);
    }
    if (type == "hoveringMessageBox") {
        createMessageBox_Standard(content, params);
        return msgboxUtil::createHooverMsgBoxShadow(content);
    }
    createMessageBox_Standard(content, unknownTypeBox(type));
}

void playOpenSound(const MessageBoxParams& params) {
    game::platform().sounds.play(params.sound.empty() ? "ui.msgBoxOpen" : params.sound);
}

}  // namespace

MessageBoxState& messageBoxState() {
    return game::current().state<MessageBoxState>();
}

// The click's arguments are dropped and the result is an empty value. The function must not be
// empty: calling an empty std::function throws, and that would show only at the click.
platform::Value buttonAction(std::function<void()> fn) {
    return platform::Value([fn = std::move(fn)](const platform::Args&) {
        fn();
        return platform::Value();
    });
}

// --- The queue ---

void messageBox(MessageBoxParams params) {
    // An explicit priority is kept. A top priority of 3 gives 4; an absent one reads as 0 and
    // gives 1.
    if (!params.priority) params.priority = msgboxUtil::getTopPriority() + 1;
    // Type, priority and parent are taken out before the record is moved into the any: the order
    // in which arguments are evaluated is unspecified, so inside the call they could be read from
    // a moved-from record.
    std::string type = params.type;
    const double priority = *params.priority;
    platform::ObjectRef parent = params.parent;
    game::platform().boxes.queue(std::move(type), priority, std::any(std::move(params)),
                                 std::move(parent));
}

bool isMessageBoxActive() {
    return game::platform().boxes.isActive();
}

std::string activeMessageBoxType() {
    return game::platform().boxes.activeType();
}

int countQueuedMessageBoxes(std::string_view type) {
    return game::platform().boxes.count(type);
}

void cancelActiveMessageBox() {
    game::platform().sounds.play("ui.defaultMsgBoxButton");
    game::platform().boxes.cancelActive();
}

// --- Building ---

void createMessageBox(Object& parent, const std::string& type, const MessageBoxParams& params) {
    parent.set("image", "");
    BoxFrame frame = createBoxFrame(parent, false);
    playOpenSound(params);
    dispatch(frame.content, type, params, false);
    registerOpeningAnimation(frame.root, kRootScaleFrom);
}

void createMessageBoxEx(Object& parent, const std::string& type, const MessageBoxParams& params) {
    platform::Platform& p = game::platform();
    const Object& viewport = p.tree.root();
    p.tree.create("FilledRect", parent,
                  Table{{"color", "0x0000007F"},
                        {"w", viewport.w()},
                        {"h", viewport.h()},
                        {"z_order", -1},
                        {"hit_test", "disabled_recursive"}});
    parent.set("image", "");
    BoxFrame frame = createBoxFrame(parent, true);
    playOpenSound(params);
    dispatch(frame.content, type, params, true);
    // Runs after dispatch, so the box is built while the root is still 1024 wide; only then does
    // the root take the parent's width. Its height stays as it is.
    frame.root.setSize(parent.w(), frame.root.h());
    // Starting from 1 gives scale 1 at every alpha, so here the listener only has the pivot to
    // set.
    registerOpeningAnimation(frame.root, 1);
}

bool shouldSwapMessageButtons() {
    return true;
}

void registerMessageBoxBuilder(const std::string& type, MessageBoxBuilder builder) {
    // Puts the game's own types in first, so that a caller's builder replaces the game's one and
    // is not overwritten by it later.
    registerMessageBoxTypes();
    messageBoxState().builders[type] = std::move(builder);
}

// The pointer leads into the map: it stays valid while other types are added, and registering the
// same type again changes the function behind it.
const MessageBoxBuilder* findMessageBoxBuilder(std::string_view type) {
    registerMessageBoxTypes();
    const auto& builders = messageBoxState().builders;
    auto it = builders.find(type);
    return it == builders.end() ? nullptr : &it->second;
}

}  // namespace ui
