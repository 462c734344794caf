/*
 * Three entry points differ only in level and name tag and share one routine, which adds the
 * call's place to the text, writes the line and then, if asked, throws that same line.
 */
#include "game/foundation/util/dev_log.h"

#include <algorithm>

#include "game/core/game.h"
#include "platform/error.h"

namespace {

std::string origin(const std::source_location& where) {
    std::string file = where.file_name();
    // From the project's own top folder on: the line reads the same in every checkout.
    std::size_t at = std::string::npos;
    // npos is the largest size_t, so min keeps the earliest folder found: "/home/a/src/game/x.cpp"
    // becomes "src/game/x.cpp". With no match the path stays whole.
    for (const char* top : {"/src/", "/tests/", "/bench/"}) at = std::min(at, file.find(top));
    if (at != std::string::npos) file = file.substr(at + 1);
    if (file.empty()) return "?";
    return "\"" + file + "\" line " + std::to_string(where.line());
}

void devLine(platform::Log::Level level, const char* who, const std::string& text, bool throwError,
             const std::source_location& where) {
    platform::Log& log = game::platform().log;
    // Returns before the throw as well: outside debug mode throwError has no effect, so callers
    // can't count on it to stop them.
    if (!log.debug()) return;
    std::string line = text + " | (" + who + " from " + origin(where) + ")";
    log.write(level, line);
    if (throwError) throw platform::ScriptError(line);
}

}  // namespace

void devLog(const std::string& text, bool throwError, std::source_location where) {
    devLine(platform::Log::Level::Info, "devLog", text, throwError, where);
}

void devWarn(const std::string& text, bool throwError, std::source_location where) {
    devLine(platform::Log::Level::Warning, "devWarn", text, throwError, where);
}

void devError(const std::string& text, bool throwError, std::source_location where) {
    devLine(platform::Log::Level::Error, "devError", text, throwError, where);
}
