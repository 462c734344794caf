/*
 * Checks the helpers that act on animators already attached: changing the speed in mid-run,
 * destroying those of an object together with its children's, and enabling some by name.
 */
#include "game/foundation/objects/animator_control.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "platform/tweens.h"

namespace foundation_test {
namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

class AnimatorControl : public FoundationTest {};

TEST_F(AnimatorControl, ANewSpeedKeepsThePhaseWithinThePeriod) {
    Table p{{1, Value(&tree().root())},
            {"amplitude", 10},
            {"periods", -1},
            {"speed", 2},
            {"timer", 2.3}};
    ObjectRef a = attachMoverX(p);
    auto& anim = dynamic_cast<platform::Animator&>(*a);
    // The phase is timer times speed: 2.3 * 2 = 4.6, of which 0.6 lies in the current period. At
    // speed 4 a timer of 0.15 gives the same 0.6, so whole periods are dropped and the mover does
    // not jump.
    double phase_in_period = anim.phase() - std::floor(anim.phase());
    changeAnimatorSpeed(anim, 4);
    EXPECT_NEAR(anim.number("timer"), 0.15, 1e-9);
    EXPECT_NEAR(anim.phase() - std::floor(anim.phase()), phase_in_period, 1e-9);
}

TEST_F(AnimatorControl, DestroyingAnObjectsAnimatorsReachesItsChildrenAndStopsItsTweens) {
    Table c{{"parent", Value(&tree().root())}};
    ObjectRef parent = Container(c);
    Table k{{"parent", Value(parent)}};
    ObjectRef child = Container(k);
    Table a{{1, Value(parent)}, {"amplitude", 5}};
    ObjectRef mine = attachMoverX(a);
    // The assignment gives the constructor a named table to change; its Table& parameter would not
    // bind to a temporary.
    ObjectRef theirs = attachMoverY(a = Table{{1, Value(child)}, {"amplitude", 5}});
    platform::moveTo(*parent, 100, 0, 1);
    destroyObjectAnimators(*parent);
    EXPECT_FALSE(mine.exists());
    EXPECT_FALSE(theirs.exists());
    EXPECT_TRUE(child.exists());
    EXPECT_FALSE(platform::isTweening(*parent));
}

TEST_F(AnimatorControl, LayoutAnimatorsAreSwitchedOnByName) {
    Table b{{"w", 10}, {"h", 10}};
    ObjectRef o = Container(b);
    Table a{{1, Value(o)}, {"name", "glow"}, {"enabled", false}, {"amplitude", 5}};
    ObjectRef glow = attachMoverX(a);
    // A name that matches no animator is passed over without an error.
    util::triggerLayoutAnimators(*o, {"glow", "missing"});
    EXPECT_TRUE(glow->enabled());
}

}  // namespace
}  // namespace foundation_test
