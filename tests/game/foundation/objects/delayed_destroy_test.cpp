/*
 * Checks that an object and an animator given a delay are destroyed when it runs out, across a
 * scene change and a pause, and that an animator destroyed earlier by other means causes no error.
 */
#include "game/foundation/objects/delayed_destroy.h"

#include <gtest/gtest.h>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"

namespace foundation_test {
namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

class DelayedDestroy : public FoundationTest {};

TEST_F(DelayedDestroy, DelayedDestructionWaitsAndOutlivesASceneChange) {
    enterRoom();
    // Both targets hang from the tree's root, not from the room, so the scene change does not take
    // them away before their delay ends.
    Table u{{"parent", Value(&tree().root())}};
    ObjectRef o = Container(u);
    Table p{{1, Value(&tree().root())}, {"amplitude", 5}, {"periods", -1}};
    ObjectRef anim = attachMoverX(p);
    delayedDestroy(*o, 1);
    delayedAnimatorDestroy(*anim, 1);
    advance(0.5);
    enterRoom();  // a scene change cancels neither
    EXPECT_TRUE(o.exists());
    EXPECT_TRUE(anim.exists());
    platform().scenes.pause();  // the animator's clock runs on while paused
    // 0.5 and 0.6 seconds add up to 1.1, just past the delay of 1.
    advance(0.6);
    EXPECT_FALSE(o.exists());
    EXPECT_FALSE(anim.exists());
    platform().scenes.unpause();

    ObjectRef gone = attachMoverX(p = Table{{1, Value(&tree().root())}, {"periods", -1}});
    delayedAnimatorDestroy(*gone, 1);
    gone->destroy();
    advance(1.1);  // nothing left to destroy: no error
    for (const auto& line : platform().log.recent())
        EXPECT_NE(line.level, platform::Log::Level::Error) << line.text;
}

}  // namespace
}  // namespace foundation_test
