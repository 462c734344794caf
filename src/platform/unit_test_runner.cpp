/*
 * Plays a list of test steps, each a scene switch or a function, and logs the outcome. start()
 * makes a fresh root and resets the run; update() then works through the steps from next_ until
 * the list ends, a step fails or a switch has to be waited for. Moving next_ to the end of the
 * list is what ends a run, since running() tests nothing else.
 */
#include "platform/unit_test_runner.h"

#include <exception>
#include <memory>

#include "platform/log.h"
#include "platform/object.h"
#include "platform/object_tree.h"
#include "platform/scene_manager.h"

namespace platform {

namespace {

constexpr std::string_view kSwitchScene = "switchScene:";

class EmptyScene : public Scene {
public:
    void activate(const std::string&, const std::string&) override {}
};

}  // namespace

UnitTestRunner::UnitTestRunner(ObjectTree& tree, SceneManager& scenes, Log& log)
    : tree_(tree), scenes_(scenes), log_(log) {}

void UnitTestRunner::start(std::vector<UnitTestStep> steps) {
    if (!scenes_.isRegistered(kWorkspaceScene))
        scenes_.registerScene(kWorkspaceScene, [] { return std::make_unique<EmptyScene>(); });
    if (root_) root_->destroy();
    Object& root = tree_.create("Container", tree_.root(),
                                Table{{"name", kRootName},
                                      {"w", tree_.root().w()},
                                      {"h", tree_.root().h()},
                                      {"anchors", "left,top,right,bottom"}});
    root_ = root.ref();
    steps_ = std::move(steps);
    next_ = 0;
    waiting_for_switch_ = false;
    passed_ = 0;
    failure_.clear();
}

void UnitTestRunner::update() {
    // Function steps follow one another within a single call; a scene switch is what spreads a run
    // over several calls.
    while (running()) {
        if (waiting_for_switch_) {
            if (scenes_.inTransition()) return;
            waiting_for_switch_ = false;
            ++passed_;
            log_.info("unit test: " + steps_[next_++].description + ": passed");
            continue;
        }
        const UnitTestStep& step = steps_[next_];
        try {
            if (step.action.starts_with(kSwitchScene)) {
                scenes_.switchTo(step.action.substr(kSwitchScene.size()), "none", 0);
                // Set after switchTo() has returned, so if that throws, the step fails with no
                // wait left pending.
                waiting_for_switch_ = true;
                return;  // the switch starts at the next step
            }
            if (!step.action.empty()) return fail("unknown action '" + step.action + "'");
            // Asked before each function step, as an earlier step or a scene switch may have ended
            // the root.
            if (!root_) return fail("the test root is gone");
            // A step with neither action nor function passes.
            if (step.run && !step.run(*root_)) return fail("FAILED");
        } catch (const std::exception& e) {
            return fail(std::string("error: ") + e.what());
        }
        ++passed_;
        log_.info("unit test: " + step.description + ": passed");
        ++next_;
    }
}

void UnitTestRunner::fail(const std::string& why) {
    // The description is taken before next_ moves to the end, where steps_[next_] would be out of
    // range.
    failure_ = steps_[next_].description;
    log_.error("unit test: " + failure_ + ": " + why);
    next_ = steps_.size();
    waiting_for_switch_ = false;
}

}  // namespace platform
