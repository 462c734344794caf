/*
 * Words two kinds of report: a misuse, raised as a ScriptError after an alarm sound, and a changed
 * override, returned as text.
 */
#include "game/core/function_error.h"

#include "game/core/game.h"
#include "platform/error.h"

void functionError(std::string_view who, std::string_view what) {
    std::string message = "\n\n*** Function ";
    message.append(who).append(" error ***\nReason: ").append(what);
    // The report must raise even when the alarm cannot sound.
    try {
        // With no game running, platform() itself raises a ScriptError, which is swallowed here so
        // that the caller gets the report instead.
        game::platform().sounds.play("ui.scripting_error");
    } catch (const platform::ScriptError&) {
    }
    throw platform::ScriptError(message);
}

std::string getFunctionSignatureMismatchString(std::string_view function_name,
                                               std::string_view override_name) {
    std::string text(function_name);
    text.append(" original function signature changed, please check validity of ");
    text.append(override_name.empty() ? function_name : override_name);
    return text.append(" override function.");
}
