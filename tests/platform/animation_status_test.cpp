/*
 * Checks the bookkeeping of running and ended animations per object, driven by hand through start
 * and finish instead of by real animators.
 */
#include "platform/animation_status.h"

#include <gtest/gtest.h>

#include "platform/object_tree.h"

namespace platform {
namespace {

TEST(AnimationStatus, RunningEndedAndNoneAreTold) {
    ObjectTree tree;
    Object& a = tree.create("ImageBox", tree.root(), {{"name", "a"}});
    Object& b = tree.create("ImageBox", tree.root(), {{"name", "b"}});
    AnimationStatus status;
    EXPECT_FALSE(status.hasAnimators(a));
    EXPECT_FALSE(status.allAnimatorsExpired(a));  // none at all is not "all expired"

    // Two animations on one object: finishing the first twice must not use up the second, which
    // keeps the object animating until its own finish.
    AnimationStatus::Id first = status.start(a);
    AnimationStatus::Id second = status.start(a);
    EXPECT_TRUE(status.isAnimating(a));
    EXPECT_FALSE(status.isAnimating(b));
    status.finish(first);
    status.finish(first);  // twice: ignored
    EXPECT_TRUE(status.isAnimating(a));
    status.finish(second);
    EXPECT_FALSE(status.isAnimating(a));
    EXPECT_TRUE(status.hasAnimators(a));
    EXPECT_TRUE(status.allAnimatorsExpired(a));
}

}  // namespace
}  // namespace platform
