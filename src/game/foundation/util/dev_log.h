#pragma once
// The developer log lines: a text with the place of the call that logged it, written only
// in the platform's debug mode, and raised as an error when asked.
//
// Decision: the lines name the position of the logging call's caller as the compiler
// gives it (std::source_location, taken as a default argument): "\"<file>\" line <n>", the
// file from the project's top folder (src/, tests/, bench/) on. A helper that logs for its
// own caller takes a `where` of its own and passes it on.

#include <source_location>
#include <string>

// "<text> | (devLog from <origin>)" to the log; raised as ScriptError when throwError.
void devLog(const std::string& text, bool throwError = false,
            std::source_location where = std::source_location::current());
void devWarn(const std::string& text, bool throwError = false,
             std::source_location where = std::source_location::current());
void devError(const std::string& text, bool throwError = false,
              std::source_location where = std::source_location::current());
