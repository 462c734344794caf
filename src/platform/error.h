#pragma once
// Errors raised by game and platform code carry the game's exact message. The platform
// catches them at its call boundary, logs them and goes on with the next frame.

#include <stdexcept>
#include <string>

namespace platform {

class ScriptError : public std::runtime_error {
  public:
    explicit ScriptError(const std::string& message) : std::runtime_error(message) {}
};

// A data file that cannot be read: names the file and, where known, the line.
class DataError : public ScriptError {
  public:
    DataError(std::string file, int line, const std::string& what)
        : ScriptError(message(file, line, what)), file_(std::move(file)), line_(line) {}
    const std::string& file() const { return file_; }
    int line() const { return line_; }

  private:
    // Built by appending: GCC 12 warns falsely (-Wrestrict) on the chained operator+ form.
    static std::string message(const std::string& file, int line, const std::string& what) {
        std::string text = file;
        if (line > 0) text.append(":").append(std::to_string(line));
        return text.append(": ").append(what);
    }

    std::string file_;
    int line_;
};

}  // namespace platform
