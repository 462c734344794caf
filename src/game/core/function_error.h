#pragma once
// The scripting-error report: how the library's functions report a misuse. It plays the
// alarm sound "ui.scripting_error" and raises ScriptError with the message
// "\n\n*** Function <who> error ***\nReason: <what>".

#include <string>
#include <string_view>

// Plays the alarm (when a game is running) and raises; never returns.
[[noreturn]] void functionError(std::string_view who, std::string_view what);

// "<F> original function signature changed, please check validity of <O> override
// function." (O is F when not given), for reports about changed overrides.
std::string getFunctionSignatureMismatchString(std::string_view function_name,
                                               std::string_view override_name = {});
