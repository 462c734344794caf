#include "game/scenekit/scene_helpers.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/alpha_fades.h"
#include "game/foundation/objects/sound_helpers.h"
#include "game/foundation/state/vars.h"
#include "game/runtime/say.h"
#include "game/runtime/scene_switch.h"
#include "platform/object_tree.h"

namespace {

using platform::tbl;
using platform::Value;
using testing_support::advance;
using testing_support::errorOf;

class SceneHelpersTest : public foundation_test::FoundationTest {
protected:
    SceneHelpersTest() {
        vars::declareGameWide();
        game_.registerScene("test.Hall",
                            [this] { return std::make_unique<foundation_test::RoomScene>(build); });
        enterRoom();
    }
    std::size_t plays(const std::string& sound) { return platform().sounds.count(sound); }
};

TEST_F(SceneHelpersTest, SwitchesFadeForTheGivenTime) {
    struct Case {
        Value fade_time;
        double fading;  // seconds after which the switch still runs; 0: done in one step
    };
    const std::vector<Case> cases = {{0, 0}, {"0", 0}, {"2", 1.5}, {0.5, 0.3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fade_time.toString());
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
    EXPECT_EQ(plays("ui.door"), 2u);
}

TEST_F(SceneHelpersTest, DelayedSoundsCountFromTheCall) {
    delayedSound("ui.bell", {});
    delayedSound("ui.bell", {0.5, 1.5});
    advance(0.45);
    EXPECT_EQ(plays("ui.bell"), 0u);
    advance(0.1);
    EXPECT_EQ(plays("ui.bell"), 1u);
    advance(1.0);
    EXPECT_EQ(plays("ui.bell"), 2u);
    playSounds(tbl({"ui.a", "ui.b"}));
    playSounds("ui.a");
    EXPECT_EQ(plays("ui.a"), 2u);
    EXPECT_EQ(plays("ui.b"), 1u);
}

TEST_F(SceneHelpersTest, ASoundThatPlaysIsNotDoubled) {
    dir_.write("data/media.json", R"({ "sounds": { "ui.chime": 2, "ui.gong": 2 } })");
    platform().media.load(platform().data);
    playSounds("ui.chime");
    advance(1);
    playSounds(tbl({"ui.chime", "ui.gong"}));
    EXPECT_EQ(plays("ui.chime"), 1u) << "still playing";
    EXPECT_EQ(plays("ui.gong"), 1u);
    advance(1.5);
    playSounds("ui.chime");
    EXPECT_EQ(plays("ui.chime"), 2u) << "played again once it has ended";
}

TEST_F(SceneHelpersTest, AOneTimeCommentIsSaidOncePerProfile) {
    sayOnce("ui.FIRST", "ui.voice_first");
    sayOnce("ui.FIRST");
    sayOnce("ui.SECOND");
    EXPECT_EQ(ui::sayState().said, (std::vector<std::string>{"ui.FIRST", "ui.SECOND"}));
    EXPECT_EQ(plays("ui.voice_first"), 1u);
    EXPECT_EQ(platform().variables.getText("varstash_serialized_values"),
              ",ui.FIRST=1,ui.SECOND=1");
}

TEST_F(SceneHelpersTest, ItemsAreSelectedOnlyWhenHeld) {
    selectItemIfAvailable("cup");
    EXPECT_EQ(platform().inventory.selected(), "");
    platform().inventory.add("cup");
    selectItemIfAvailable("cup");
    EXPECT_EQ(platform().inventory.selected(), "cup");
}

TEST_F(SceneHelpersTest, FadesRunBetweenNoneAndFull) {
    platform::Table p{{"name", "lamp"}};
    platform::Object& lamp = tree().create("Container", *roomRoot(), p);
    platform::ObjectRef out = aniFadeOut(lamp, 4);
    ASSERT_TRUE(out);
    advance(2);
    EXPECT_EQ(lamp.alpha(), 0);
    out->destroy();
    aniFadeIn(lamp, 4, 1);
    advance(0.5);
    EXPECT_EQ(lamp.alpha(), 0);
    advance(2);
    EXPECT_EQ(lamp.alpha(), 255);
}

}  // namespace
