#pragma once
// The scripting-error report: how library functions report a misuse. Stand-in until the
// flat value store's component brings the full report (with its alarm sound).

#include <string>

// Raises ScriptError "\n\n*** Function <who> error ***\nReason: <what>".
[[noreturn]] void functionError(const std::string& who, const std::string& what);
