/*
 * Checks the events that turn an object a little at each update pass until a limit, a duration, a
 * condition or the loss of the object ends them. Rotators are built from parameters and then
 * driven by fixed passes of 0.25 s, which makes every angle and pass count exact. genObjectRotator
 * only builds the event, and addUpdateEvent puts it among those that run; objectRotator needs no
 * such second call.
 */
#include "game/core/object_rotator.h"

#include <gtest/gtest.h>

#include <optional>

#include "support/game_test.h"

namespace {

using namespace event;

class ObjectRotatorTest : public testing_support::GameTest {
protected:
    platform::ObjectRef object() {
        platform::ObjectTree& tree = platform().tree;
        return tree.create("ImageBox", tree.root()).ref();
    }
    // Passes of 0.25 s until the rotator ends (at most `cap`); how many ran.
    int runOut(const EventPtr& record, int cap = 100) {
        // The cap is what ends the loop for an endless rotator. Reaching it is no error here, so
        // the caller compares the count.
        int n = 0;
        while (exists(record) && n < cap) {
            update(0.25);
            ++n;
        }
        return n;
    }
};

TEST_F(ObjectRotatorTest, ATurnEndsAtItsLimitsAndTheSpeedAtItsMaximum) {
    struct Case {
        const char* what;
        RotatorParams params;
        double angle;
        int passes;
    };
    // At speed 100 a pass turns 25 degrees, so a limit of 90 is met in pass four, where 100 is cut
    // back to 90. With acceleration 300 the passes turn 0, 18.75 and 25, which makes 43.75: each
    // uses the speed from before its own increase, held to 100. The endless turn makes 16 x 25 =
    // 400, wrapped to 40.
    const Case cases[] = {
        {"a limit of -90 turns exactly 90 the way it goes",
         {.max_speed = 100, .degrees = -90},
         90,
         4},
        {"turning the other way", {.max_speed = -100, .degrees = 45}, -45, 2},
        {"a duration ends in the first pass past it", {.max_speed = 100, .duration = 0.5}, 75, 3},
        {"the elapsed time starts at start_time",
         {.max_speed = 100, .start_time = 0.25, .duration = 0.5},
         50,
         2},
        {"speeding up stops at the maximum",
         {.max_speed = 100, .acceleration = 300, .duration = 0.5},
         43.75,
         3},
        {"an endless turn wraps into 0 to 360", {.max_speed = 100}, 40, 16},
    };
    for (const Case& c : cases) {
        RotatorParams params = c.params;
        params.object = object();
        RotatorPtr rotator = genObjectRotator(params);
        addUpdateEvent(rotator);
        EXPECT_EQ(runOut(rotator, c.passes), c.passes) << c.what;
        EXPECT_NEAR(params.object->angle(), c.angle, 1e-9) << c.what;
        // Only the row with neither a duration (-1) nor a limit may still be running.
        EXPECT_EQ(exists(rotator), c.params.duration == -1 && !c.params.degrees) << c.what;
        destroy(rotator);
    }
}

TEST_F(ObjectRotatorTest, ARotatorEndsWithItsObjectOrItsCallersConditionAndKeepsItsName) {
    platform::ObjectRef wheel = object();
    RotatorPtr named = objectRotator(wheel, 90, "wheel_spin");
    // A name already in use returns the running rotator, and the new object and speed are ignored.
    EXPECT_EQ(objectRotator(object(), 10, "wheel_spin"), named);
    update(0.5);
    EXPECT_DOUBLE_EQ(wheel->angle(), 45);
    wheel->destroy();
    update(0.5);
    EXPECT_FALSE(exists(named));

    bool stop = false;
    RotatorPtr stopped = genObjectRotator(
        {.object = object(), .max_speed = 10, .kill_condition = [&](Params&) { return stop; }});
    addUpdateEvent(stopped);
    update(0.5);
    stop = true;
    update(0.5);
    EXPECT_FALSE(exists(stopped));

    EXPECT_EQ(testing_support::errorOf([&] { genObjectRotator({.object = object()}); }),
              "Parameters 'object' and 'max_speed' must exist!");
    // The wheel was destroyed above, so its reference counts as a missing object.
    EXPECT_EQ(testing_support::errorOf([&] { objectRotator(wheel, 10); }),
              "Parameters 'object' and 'max_speed' must exist!");
}

}  // namespace
