/*
 * Runs a callback once, after a click anywhere in the viewport or after a change of the active
 * message box. The click wait is a transparent button in front of the UI. Both box waits share one
 * update event that polls the box type each frame and differ in a flag that says whether the type
 * must match or differ. The event's name is built from the box type, the kind of wait and the
 * callback's identity.
 */
#include "game/runtime/game_helpers_waits.h"

#include <cstdio>
#include <functional>
#include <typeinfo>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/messages.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/util/const.h"

namespace game {

namespace {

// The callback's identity as text (see the header).
std::string callbackId(const std::function<void()>& callback) {
    // The type name tells lambda expressions apart, but plain functions of one signature share a
    // type, so the address is mixed in for them.
    std::size_t id = std::hash<std::string>{}(callback.target_type().name());
    if (auto* fn = callback.target<void (*)()>())
        id ^= std::hash<const void*>{}(reinterpret_cast<const void*>(*fn)) + 0x9e3779b9 +
              (id << 6) + (id >> 2);
    // Two hexadecimal digits per byte and the terminator.
    char text[2 * sizeof(std::size_t) + 1];
    std::snprintf(text, sizeof text, "%zx", id);
    return text;
}

event::EventPtr waitForBox(const std::string& type, const char* what, bool until_equal,
                           std::function<void()> callback) {
    // The name has to be built before the callback is moved into the closure below.
    const std::string name = "callbackOnMessageBoxAppeared_waitFor_" + type + "_" + what +
                             "_update_event_0x" + callbackId(callback);
    event::EventRecord record;
    record.name = name;
    record.type = event::EventType::system;
    record.pausable = false;
    record.kill_condition = [](event::Params&) { return false; };  // it ends itself
    record.f = [name, type, until_equal, callback = std::move(callback)](event::Params&) {
        // For a dismissal the flag is false, so the wait goes on while the types are equal; for an
        // appearance it goes on while they differ. A dismissal wait that starts before its box is
        // up therefore fires in its first frame.
        if ((ui_state::boxType() == type) != until_equal) return;
        std::function<void()> run = callback;  // the record goes with its closure
        event::destroy(name);
        if (until_equal)
            event::delayedEvent(std::move(run), 0.25);
        else
            run();
    };
    return event::addUpdateEvent(std::move(record));
}

}  // namespace

platform::ObjectRef screenClickCallback(std::function<void()> callback) {
    if (!callback) error("Callback function not found.");
    const platform::Object& view = current().platform().tree.viewport();
    // The button is invisible through its image colour; its own alpha stays at 255.
    platform::Table params{{"image", "0x00000000"},
                           {"alpha", 255},
                           {"x", 0},
                           {"y", 0},
                           {"w", view.w()},
                           {"h", view.h()},
                           {"z_order", const_::ZORDER_INFRONT_ALL_UI},
                           {"hit_test", "enabled"}};
    platform::ObjectRef catcher = ImageButton(params);
    catcher->bind(
        "Click", [callback = std::move(callback)](platform::Object& sender, const platform::Args&) {
            sender.destroy();
            callback();
        });
    return catcher;
}

event::EventPtr callbackOnMessageBoxDismissed(const std::string& messagebox_type,
                                              std::function<void()> callback) {
    return waitForBox(messagebox_type, "dismissed", false, std::move(callback));
}

event::EventPtr callbackOnMessageBoxAppeared(const std::string& messagebox_type,
                                             std::function<void()> callback) {
    return waitForBox(messagebox_type, "appeared", true, std::move(callback));
}

}  // namespace game
