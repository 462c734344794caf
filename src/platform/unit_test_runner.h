#pragma once
// The runner of in-game unit tests: a list of steps played in order over frames, against a
// test root object in the interface root. A step is an action text or a function:
// - "switchScene:<full name>" switches to that scene (no fade) and waits for the
//   transition to end; "menu.UnitTestWorkspace", an empty scene, is there for tests that
//   need a quiet scene;
// - a function runs with the test root; false fails the step.
// Each step is logged ("unit test: <description>: passed" or "... FAILED"); a failed step
// or an error ends the run, the error logged with the step's description.

#include <functional>
#include <string>
#include <vector>

#include "platform/object_ref.h"

namespace platform {

class Log;
class Object;
class ObjectTree;
class SceneManager;

struct UnitTestStep {
    std::string action;                     // "switchScene:<scene>", or "" for `run`
    std::string description;                // for the log
    std::function<bool(Object& root)> run;  // the step's work when it has no action text
};

class UnitTestRunner {
public:
    static constexpr const char* kWorkspaceScene = "menu.UnitTestWorkspace";
    static constexpr const char* kRootName = "unit_test_root";

    UnitTestRunner(ObjectTree& tree, SceneManager& scenes, Log& log);
    UnitTestRunner(const UnitTestRunner&) = delete;
    UnitTestRunner& operator=(const UnitTestRunner&) = delete;

    // Starts a run; one under way is dropped. The test root is made anew, empty.
    void start(std::vector<UnitTestStep> steps);
    bool running() const { return next_ < steps_.size(); }
    // Steps that passed and the description of the first that failed ("" when none has).
    int passed() const { return passed_; }
    const std::string& failure() const { return failure_; }
    ObjectRef root() const { return root_; }

    // Plays the steps that are due: called by the platform once a frame.
    void update();

private:
    void fail(const std::string& why);

    ObjectTree& tree_;
    SceneManager& scenes_;
    Log& log_;
    std::vector<UnitTestStep> steps_;
    std::size_t next_ = 0;
    bool waiting_for_switch_ = false;
    int passed_ = 0;
    std::string failure_;
    ObjectRef root_;
};

}  // namespace platform
