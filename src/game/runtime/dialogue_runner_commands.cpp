// The command constructors of the dialogue runner and the script's commands made of them.

#include <algorithm>
#include <cctype>

#include "game/core/event_helpers.h"
#include "game/core/game.h"
#include "game/core/ui_state.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/foundation/util/strings.h"
#include "game/runtime/dialogue_pane.h"
#include "game/runtime/dialogue_runner.h"
#include "game/runtime/game_helpers_waits.h"
#include "platform/error.h"

namespace dlg {

namespace {

using platform::Value;

// The container of a line's video: the scene's, or the object setup's video_rect names.
platform::Object* videoParent() {
    // Tries the parent named in the setup, then two objects from the scene's namespace, then the
    // scene root. A name that finds no object falls through to the next choice. Since it uses
    // checked(), it can be called just while a dialogue is running.
    platform::Scene* scene = game::platform().scenes.current();
    if (!scene) return nullptr;
    const std::optional<VideoRect>& setup = checked().setup;
    if (setup && !setup->parent.empty())
        if (platform::Object* named =
                game::platform().tree.find(scene->chapter() + "." + setup->parent))
            return named;
    for (const char* key : {"scene_root_container", "root_object"})
        if (platform::Object* o = scene->ns().get(key).asObject().get()) return o;
    return &game::platform().tree.sceneRoot();
}

// Resumes the dialogue that paused for a continuation, unless it has gone since.
std::function<void()> resumer() {
    // Remembers the dialogue that is current when the step pauses. The returned function does
    // nothing if that dialogue has been freed, has ended or is no longer the one in State, so a
    // late timer cannot advance its successor.
    std::weak_ptr<DialogueHandlerPrivate> weak = state().handler;
    return [weak] {
        auto h = weak.lock();
        if (h && h->is_valid && state().handler == h) resume();
    };
}

}  // namespace

// Not async, so resume() stops after the callback and the line stays until resume() is called
// again. The texts and the video's parent are looked up when the step runs, not when the script is
// loaded.
DialogueCommand cSingleLine(const std::string& char_name, const std::string& text_key) {
    DialogueCommand c;
    c.interactive = true;
    c.callback = [char_name, text_key](int) {
        ui::dialogueUI::obj("character_name_label")
            ->set("text_key", "ui.CHR_NAME_" + upperCase(char_name));
        ui::dialogueUI::obj("dialogue_text_label")
            ->set("text_key", game::platform().scenes.currentChapter() + "." + text_key);
        handleVoiceover(text_key, videoParent());
    };
    return c;
}

// Has an init but no callback, so start() puts the lines it makes in its place. Both ends are
// included and numbers are padded to two digits: base "talk_" from 9 to 11 gives talk_09, talk_10
// and talk_11. Equal ends are refused, so a range holds at least two lines.
DialogueCommand cMultiLines(const std::string& char_name, const std::string& text_base,
                            int text_start, int text_end) {
    if (!(text_start < text_end))
        throw platform::ScriptError(
            "cMultiLines: text_start parameter must be lesser than text_end parameter.");
    DialogueCommand c;
    c.async = true;
    c.init = [=](int) {
        std::vector<DialogueCommand> lines;
        for (int n = text_start; n <= text_end; ++n)
            lines.push_back(cSingleLine(char_name, text_base + zfill(Value(n), 2)));
        return lines;
    };
    return c;
}

DialogueCommand cExternal(const Value& callback) {
    if (!callback.isFunction())
        throw platform::ScriptError(std::string("cExternal accepts functions only, but got: ") +
                                    callback.typeName());
    DialogueCommand c;
    c.async = true;
    // The index is the position in the expanded play list, not in the script. After a cMultiLines
    // of three lines, an external call written as the second command receives 4. The function may
    // call pause() to hold the dialogue, which then needs a resume() to go on.
    c.callback = [callback](int index) { callback.call({Value(index)}); };
    return c;
}

DialogueCommand cWaitSeconds(double seconds, bool keep_ui) {
    DialogueCommand c;
    c.callback = [seconds, keep_ui](int) {
        event::safeLock(seconds);
        // Stops the dialogue before the timer is set; resume(), reached through go_on, turns Next
        // on again and slides the pane back in if it was hidden.
        pause(keep_ui);
        std::function<void()> go_on = resumer();
        state().wait_call = game::platform().scenes.delayedCall(seconds, [go_on] {
            // Cleared before going on, because the following step may be another wait that stores
            // its own call here; clearing afterwards would lose that id and leave the new timer
            // beyond cancelling.
            state().wait_call = 0;
            go_on();
        });
    };
    return c;
}

DialogueCommand cAddItem(const std::string& item, bool keep_ui) {
    DialogueCommand c;
    c.callback = [item, keep_ui](int) {
        pause(keep_ui);
        event::safeLock(0.5);
        ui_state::addItem(item);
        std::function<void()> go_on = resumer();
        state().item_watch = game::callbackOnMessageBoxDismissed("hopaItem", [go_on] {
            // Emptied first for the same reason as a wait's timer: the next step may add another
            // item and store its own watch in this slot.
            state().item_watch = nullptr;
            go_on();
        });
    };
    return c;
}

DialogueCommand cRemoveItem(const std::string& item) {
    DialogueCommand c;
    // Async and not interactive: the item goes and the dialogue moves on without a click, and the
    // progress bar does not count the step.
    c.async = true;
    c.callback = [item](int) { game::platform().inventory.remove(item); };
    return c;
}

DialogueCommand cSetVar(const std::string& variable, const Value& value) {
    DialogueCommand c;
    c.async = true;
    c.callback = [variable, value](int) { game::platform().variables.set(variable, value); };
    return c;
}

// Turns checked script entries into commands in their written order. Names that depend on the
// game, such as scene functions and variables, are resolved here, so start() can fail with the
// script's file and line before it touches the scene or the pane.
std::vector<DialogueCommand> commandsOf(const DialogueScript& script) {
    platform::Scene* scene = game::platform().scenes.current();
    std::vector<DialogueCommand> out;
    for (const ScriptCommand& sc : script.commands) {
        const platform::Table& f = sc.fields;
        auto text = [&f](const char* key) { return std::string(f.get(key).asText()); };
        auto fault = [&](const std::string& what) {
            return platform::DataError(script.file, sc.line, sc.cmd + ": " + what);
        };
        DialogueCommand c;
        if (sc.cmd == "cSingleLine") {
            c = cSingleLine(text("char_name"), text("text_key"));
        } else if (sc.cmd == "cMultiLines") {
            // The casts lose nothing: the script reader has already limited both numbers to whole
            // values from 0 to 999 and required start to be below end.
            c = cMultiLines(text("char_name"), text("text_base"),
                            static_cast<int>(f.get("text_start").asNumber()),
                            static_cast<int>(f.get("text_end").asNumber()));
        } else if (sc.cmd == "cExternal") {
            // The function is fetched once, at load. A later change of that name in the scene's
            // namespace does not alter which function this step holds.
            Value fn = scene ? scene->ns().get(text("callback")) : Value();
            if (!fn.isFunction()) throw fault("unknown function '" + text("callback") + "'");
            c = cExternal(fn);
        } else if (sc.cmd == "cWaitSeconds") {
            c = cWaitSeconds(f.get("seconds").asNumber(), f.get("keep_ui").asBool());
        } else if (sc.cmd == "cAddItem") {
            c = cAddItem(text("item"), f.get("keep_ui").asBool());
        } else if (sc.cmd == "cRemoveItem") {
            c = cRemoveItem(text("item"));
        } else if (sc.cmd == "cSetVar") {
            if (!game::platform().variables.isDeclared(text("variable")))
                throw fault("unknown variable '" + text("variable") + "'");
            c = cSetVar(text("variable"), f.get("value"));
        } else {
            // Reached by a name that the script reader knows but no branch above builds.
            throw fault("unknown command");
        }
        c.line = sc.line;
        out.push_back(std::move(c));
    }
    return out;
}

}  // namespace dlg
