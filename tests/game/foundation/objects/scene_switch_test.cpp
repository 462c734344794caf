/*
 * Checks how long a scene switch fades, which forms of fade time and sound it accepts, and what it
 * reports for a bad time. Each timed case starts in the room, switches to the hall and looks at
 * the transition once during the fade and again after its end.
 */
#include "game/foundation/objects/scene_switch.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"

namespace {

using platform::tbl;
using platform::Value;
using testing_support::advance;
using testing_support::errorOf;

class SceneSwitchTest : public foundation_test::FoundationTest {
protected:
    SceneSwitchTest() {
        game_.registerScene("test.Hall",
                            [this] { return std::make_unique<foundation_test::RoomScene>(build); });
        enterRoom();
    }
    std::size_t plays(const std::string& sound) { return platform().sounds.count(sound); }
};

TEST_F(SceneSwitchTest, SwitchesFadeForTheGivenTime) {
    struct Case {
        Value fade_time;
        double fading;  // seconds after which the switch still runs; 0: done in one step
    };
    // Numbers and numeric strings count alike. The "2" case is still fading at 0.01 + 1.5 = 1.51
    // seconds, the 0.5 case at 0.31.
    const std::vector<Case> cases = {{0, 0}, {"0", 0}, {"2", 1.5}, {0.5, 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fade_time.toString());
        // Back to the room, or the hall would already be current from the case before.
        enterRoom();
        switchSceneEx("test.Hall", c.fade_time);
        platform().step(0.01);
        if (c.fading > 0) {
            advance(c.fading);
            EXPECT_TRUE(platform().scenes.inTransition());
            advance(2);
        }
        EXPECT_FALSE(platform().scenes.inTransition());
        EXPECT_EQ(platform().scenes.currentName(), "test.Hall");
    }
    EXPECT_EQ(errorOf([] { switchSceneEx("Hall", "soon"); }),
              "switchSceneEx: fade_time must be a number");
    switchSceneEx("Room", 0, "ui.door");
    switchSceneEx("Room", 0, tbl({{"sound", "ui.door"}}));
    // One play from the plain string and one from the table's sound entry.
    EXPECT_EQ(plays("ui.door"), 2u);
}

}  // namespace
