#pragma once
// Plays a parsed script against the running platform as a player would: clicks go through
// the pointer path, time advances in frames of 1/60 s. Each command prints one line of
// what happened (scene changes, items gained and lost, variables written); a failed
// expectation prints "FAIL" with what was found instead and the run goes on.

#include <functional>
#include <map>
#include <ostream>
#include <string>
#include <vector>

#include "app/script.h"
#include "platform/geometry.h"
#include "platform/value.h"

namespace platform {
class Platform;
class Object;
}  // namespace platform

namespace app {

inline constexpr double kFrameSeconds = 1.0 / 60.0;
// The frames a drag takes from the press to the release point, one move each.
inline constexpr int kDragFrames = 10;
// `talk`: the most lines it clicks through, and how long it waits for one line's Next.
inline constexpr int kMaxTalkLines = 500;
inline constexpr double kMaxLineSeconds = 30;
// `expect hint`: the longest wait for the button to take a press (the slowest charge is 90 s),
// for the press to point somewhere (a pointer may wait for a zoom to close),
inline constexpr double kMaxHintWaitSeconds = 100;
inline constexpr double kMaxHintAnswerSeconds = 3;
// and for a pointer that holds the scene while it shows to let it go.
inline constexpr double kMaxHintShowSeconds = 5;

class ScriptRunner {
public:
    // Hooks into the platform's scene-changed callback to report scene changes; make the
    // runner after the game installed its entry points.
    ScriptRunner(platform::Platform& platform, std::ostream& out);
    ScriptRunner(const ScriptRunner&) = delete;
    ScriptRunner& operator=(const ScriptRunner&) = delete;

    // Plays every command; returns the number of failed commands.
    int run(const std::vector<ScriptCommand>& commands);
    // Advances the clock by whole frames.
    void advance(double seconds);
    // Called before each frame that advance() steps (the crash tests' halt).
    void setBeforeStep(std::function<void()> fn) { before_step_ = std::move(fn); }

private:
    struct Snapshot {
        std::map<std::string, int> items;
        std::map<std::string, platform::Value, std::less<>> variables;
        std::size_t said = 0;  // comments said so far
    };
    // Runs one command; returns "" when it held, else what went wrong.
    std::string execute(const ScriptCommand& command);
    std::string settle(double max_seconds);
    std::string clickColor(const std::string& color);
    std::string clickObject(const std::string& full_name);
    std::string clickDialogueNext();
    std::string talkToEnd();
    std::string skipCutScene();
    // Types into the focused edit box as the keyboard does.
    std::string typeText(const std::string& text);
    void clickAtTop(platform::Point top);
    void moveToTop(platform::Point top);
    std::string drag(const ScriptCommand& command);
    std::string expectVar(const ScriptCommand& command) const;
    // The open zoom scene's image name, or "none".
    std::string expectZoom(const std::string& name) const;
    // The object of that full name; "box/NAME" is the object NAME of the box on show.
    platform::Object* findObject(const std::string& name) const;
    std::string expectObject(const ScriptCommand& command) const;
    std::string expectTooltip(const std::string& key) const;
    std::string expectItem(const ScriptCommand& command) const;
    // Presses the hint button once it takes a press, and checks where the hint points
    // (script_runner_hint.cpp).
    std::string expectHint(const ScriptCommand& command);
    std::string pressHintButton();
    // The comment bar shows that key ("none": no bar is up).
    std::string expectSays(const std::string& key) const;
    Snapshot snapshot() const;
    std::string describeChanges(const Snapshot& before) const;

    platform::Platform& platform_;
    std::ostream& out_;
    std::vector<std::string> scene_changes_;
    std::function<void()> before_step_;
};

}  // namespace app
