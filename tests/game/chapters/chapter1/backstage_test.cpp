// The backstage scenes on the game's data: the stage's colours, whose walk, comment and
// close-ups stand in its layout, stay inert through Henry's introduction (which holds the
// scene until it hands over to his talk) and are live once his first talk has started.
#include <gtest/gtest.h>

#include "game/foundation/objects/scene_action.h"
#include "game/minigames/puzzle_scene_test.h"

namespace {

class BackstageTest : public testing_support::PuzzleSceneTest {};

TEST_F(BackstageTest, TheStagesFixedColoursWaitForTheEndOfHenrysIntroduction) {
    // the way to the dressing room, the vase, the bar, the policeman and the dancers
    const char* const fixed[] = {"FFFF00", "D21472", "640000", "4D0D8F", "3E1038"};
    enter("chapter1.Stage");
    EXPECT_TRUE(platform().scenes.isLocked()) << "the introduction plays";
    for (const char* color : fixed) EXPECT_FALSE(sceneActionOf(color)) << color;
    frames(60 * 3);
    EXPECT_TRUE(platform().scenes.isLocked()) << "still within Henry's walk";
    for (const char* color : fixed) EXPECT_FALSE(sceneActionOf(color)) << color;
    ASSERT_TRUE(
        until([&] { return platform().scenes.currentName() == "chapter1.StageDlgHenry"; }, 20));
    EXPECT_EQ(platform().variables.getNumber("stage_scene_state"), 1) << "his talk has started";

    frames(60);  // the fade into the talk
    enter("chapter1.Stage");
    ASSERT_EQ(platform().scenes.currentName(), "chapter1.Stage");
    EXPECT_FALSE(platform().scenes.isLocked());
    for (const char* color : fixed) EXPECT_TRUE(sceneActionOf(color)) << color;
}

}  // namespace
