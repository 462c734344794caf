#pragma once
// Errors raised by game and platform code carry the game's exact message. The platform
// catches them at its call boundary, logs them and goes on with the next frame.

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform {

class ScriptError : public std::runtime_error {
public:
    explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

// A data file that cannot be read: names the file and, where known, the line.
class DataError : public ScriptError {
public:
    DataError(std::string file, int line, const std::string& what)
        : ScriptError(describe(file, line, what)),
          file_(std::move(file)),
          line_(line),
          reason_(what) {}
    const std::string& file() const { return file_; }
    int line() const { return line_; }
    // What is wrong, without the file and line.
    const std::string& reason() const { return reason_; }

private:
    static std::string describe(const std::string& file, int line, const std::string& what) {
        std::string text = file;
        if (line > 0) text.append(":").append(std::to_string(line));
        return text.append(": ").append(what);
    }
    std::string file_;
    int line_;
    std::string reason_;
};

// What a message quotes of a file: at most `limit` bytes, cut on a character boundary and
// ended with "...", so that a line of megabytes never fills the log.
inline constexpr std::size_t kQuoteLimit = 120;
inline std::string quoteCut(std::string_view text, std::size_t limit = kQuoteLimit) {
    if (text.size() <= limit) return std::string(text);
    std::size_t end = limit;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return std::string(text.substr(0, end)) + "...";
}

}  // namespace platform
