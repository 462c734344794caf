/*
 * Keeps the lines written in a bounded list and hands them to the sink unless the log is quiet;
 * the other logging calls all end in write().
 */
#include "platform/log.h"

#include <iostream>

namespace platform {

namespace {
const char* levelName(Log::Level level) {
    switch (level) {
        case Log::Level::Debug:
            return "debug";
        case Log::Level::Info:
            return "info";
        case Log::Level::Warning:
            return "warning";
        case Log::Level::Error:
            return "error";
    }
    return "";
}
}  // namespace

Log::Log() {
    sink_ = [](Level level, const std::string& text) {
        std::cerr << "[" << levelName(level) << "] " << text << '\n';
    };
}

void Log::dev(std::string_view text, std::source_location where) {
    // Checked before the line is built, so with debug off a developer line is neither printed nor
    // kept in recent_.
    if (!debug_) return;
    std::string line(text);
    line += " | (";
    line += where.file_name();
    line += ":";
    line += std::to_string(where.line());
    line += ")";
    write(Level::Debug, line);
}

void Log::write(Level level, std::string_view text) {
    recent_.push_back({level, std::string(text)});
    // A 257th line drops the oldest. The new one stays at the back, where the sink call reads it.
    if (recent_.size() > 256) recent_.pop_front();
    if (!quiet_ && sink_) sink_(level, recent_.back().text);
}

bool Log::contains(std::string_view text) const {
    for (const Line& line : recent_)
        if (line.text.find(text) != std::string::npos) return true;
    return false;
}

}  // namespace platform
