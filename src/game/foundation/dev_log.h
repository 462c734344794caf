#pragma once
// Developer log lines, written only in the platform's debug mode. Stand-in for the
// logging helpers until their component is built.

#include <source_location>
#include <string>

// In debug mode: a warning line "<text> | (devWarn from <origin>)", origin the caller's
// file in double quotes, " line " and its line; raises the same line when throwError.
void devWarn(const std::string& text, bool throwError = false,
             std::source_location where = std::source_location::current());
