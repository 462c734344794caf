// The queue of message boxes: which record is active, when its container is made and the
// builder called, how an interrupted or cancelled box's container goes, and the queue's
// parameters.
#include "platform/message_box_queue.h"

#include <gtest/gtest.h>

#include <any>
#include <string>
#include <vector>

#include "platform/platform.h"
#include "support/platform_config.h"
#include "support/temp_dir.h"

namespace platform {
namespace {

// Runs the queue inside a whole platform, with a builder that records its calls in built_ as
// "container type params". on_build_ lets a test act from inside the builder.
class MessageBoxQueueTest : public ::testing::Test {
protected:
    MessageBoxQueueTest() : platform_(testing_support::configOf(data_, saves_)) {
        platform_.log.setQuiet(true);
        platform_.entryPoints().createMessageBox =
            [this](Object& container, const std::string& type, const std::any& params) {
                // The cast throws unless the params hold a std::string, which is why queue() below
                // wraps one explicitly.
                built_.push_back(container.name() + " " + type + " " +
                                 std::any_cast<std::string>(params));
                if (on_build_) on_build_();
            };
        platform_.start();
    }
    MessageBoxQueue& boxes() { return platform_.boxes; }
    void queue(const char* type, double priority) {
        boxes().queue(type, priority, std::any(std::string(type) + "!"));
    }

    testing_support::TempDir data_, saves_;
    Platform platform_;
    std::vector<std::string> built_;
    std::function<void()> on_build_;
};

TEST_F(MessageBoxQueueTest, TheHighestPriorityIsActiveAndIsBuiltAtTheNextFrame) {
    EXPECT_FALSE(boxes().isActive());
    EXPECT_TRUE(boxes().parameter("topPriority").isNil());
    queue("low", 1);
    queue("high", 3);
    queue("peer", 3);  // equal: the earlier stays active
    EXPECT_EQ(boxes().activeType(), "high");
    // "priority" belongs to the active box and "topPriority" to the highest in the queue; here
    // both are 3. An empty type makes count take in all records.
    EXPECT_EQ(boxes().parameter("priority"), Value(3));
    EXPECT_EQ(boxes().parameter("topPriority"), Value(3));
    EXPECT_EQ(boxes().count(""), 3);
    EXPECT_EQ(boxes().count("low"), 1);
    EXPECT_TRUE(built_.empty()) << "never inside the call that queued it";

    platform_.step(0.1);
    // An ASSERT, since the next line dereferences the container found by this name.
    ASSERT_EQ(built_, std::vector<std::string>{"vantrel_messagebox1 high high!"});
    Object& container = *platform_.tree.find("ui.vantrel_messagebox1");
    EXPECT_EQ(container.w(), platform_.tree.root().w());
    EXPECT_EQ(container.zOrder(), MessageBoxQueue::kContainerZOrder);
    EXPECT_EQ(container.alpha(), 0);
    // The container starts at alpha 0 in the frame that builds it; four more steps, 0.4 s, are
    // enough to reach 255.
    for (int i = 0; i < 4; ++i) platform_.step(0.1);
    EXPECT_EQ(container.alpha(), 255) << "faded in";
    platform_.step(0.1);
    EXPECT_EQ(built_.size(), 1u) << "built once";
}

TEST_F(MessageBoxQueueTest, AnInterruptedBoxIsBuiltAgainWhenItIsActiveAgain) {
    queue("low", 1);
    platform_.step(0.1);
    queue("high", 5);
    platform_.step(0.1);
    // A reference that tests false once its object is destroyed, so the check after the fade-out
    // doesn't touch a dead object.
    ObjectRef interrupted = platform_.tree.findRef("ui.vantrel_messagebox1");
    ASSERT_TRUE(interrupted);
    EXPECT_EQ(interrupted->hitTest(), HitTest::DisabledRecursive) << "it takes no pointer";
    for (int i = 0; i < 5; ++i) platform_.step(0.1);
    EXPECT_FALSE(interrupted) << "gone once faded out";
    EXPECT_EQ(boxes().count(""), 2) << "its record stays queued";

    // Cancelling "high" makes "low" active at once, but its container waits for the next step. It
    // gets the new number 3, because container 1 was destroyed when the box was interrupted.
    boxes().cancelActive();
    EXPECT_EQ(boxes().activeType(), "low");
    platform_.step(0.1);
    EXPECT_EQ(built_, (std::vector<std::string>{"vantrel_messagebox1 low low!",
                                                "vantrel_messagebox2 high high!",
                                                "vantrel_messagebox3 low low!"}));
    boxes().cancelActive();
    boxes().cancelActive();  // nothing left: nothing happens
    EXPECT_FALSE(boxes().isActive());
    EXPECT_TRUE(boxes().parameter("priority").isNil());
}

TEST_F(MessageBoxQueueTest, ABuilderMayQueueAndCancelBoxes) {
    on_build_ = [this] {
        on_build_ = nullptr;
        boxes().cancelActive();
        queue("next", 1);
    };
    queue("first", 1);
    platform_.step(0.1);
    platform_.step(0.1);
    // The cancelled "first" isn't built a second time, and the box queued from inside the builder
    // gets its own container within these two frames.
    EXPECT_EQ(built_, (std::vector<std::string>{"vantrel_messagebox1 first first!",
                                                "vantrel_messagebox2 next next!"}));
    EXPECT_EQ(boxes().activeType(), "next");
}

}  // namespace
}  // namespace platform
