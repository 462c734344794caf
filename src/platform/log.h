#pragma once
// The program's log: info, warning and error lines, and developer lines that appear only
// with the debug switch on. Lines go to a sink (standard error by default) and the last
// ones are kept for tests and for the script player.

#include <deque>
#include <functional>
#include <source_location>
#include <string>
#include <string_view>

namespace platform {

class Log {
public:
    enum class Level { Debug, Info, Warning, Error };
    struct Line {
        Level level;
        std::string text;
    };
    using Sink = std::function<void(Level, const std::string&)>;

    Log();
    void info(std::string_view text) { write(Level::Info, text); }
    void warning(std::string_view text) { write(Level::Warning, text); }
    void error(std::string_view text) { write(Level::Error, text); }
    // Only in debug mode; the line ends with the caller's position.
    void dev(std::string_view text, std::source_location where = std::source_location::current());
    void write(Level level, std::string_view text);

    void setDebug(bool on) { debug_ = on; }
    bool debug() const { return debug_; }
    void setSink(Sink sink) { sink_ = std::move(sink); }
    void setQuiet(bool quiet) { quiet_ = quiet; }  // keep lines, print nothing

    // The most recent lines (at most 256).
    const std::deque<Line>& recent() const { return recent_; }
    // Whether a kept line contains the text.
    bool contains(std::string_view text) const;
    void clearRecent() { recent_.clear(); }

private:
    Sink sink_;
    std::deque<Line> recent_;
    bool debug_ = false;
    bool quiet_ = false;
};

}  // namespace platform
