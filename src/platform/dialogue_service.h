#pragma once
// The platform's own dialogue service (distinct from the game's dialogue runner): a
// dialogue started by name runs until it is ended. Headless it only keeps which one runs.

#include <string>

namespace platform {

class DialogueService {
public:
    // Starts the dialogue; one already running is replaced.
    void start(const std::string& name) { active_ = name; }
    void end() { active_.clear(); }
    bool isActive() const { return !active_.empty(); }
    const std::string& active() const { return active_; }  // "" when none runs

private:
    std::string active_;
};

}  // namespace platform
