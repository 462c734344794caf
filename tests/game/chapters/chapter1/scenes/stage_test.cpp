// The stage: Henry's introduction, whose subtitles stay on the screen while the view closes
// in on him, at either end of the window's aspects.
#include <gtest/gtest.h>

#include <string>

#include "game/chapters/chapter1/scenes/chapter1_scene_test.h"
#include "support/drawn_text.h"

namespace {

// Plays Henry's introduction frame by frame and measures the drawn text of his two subtitles on
// each frame where their labels exist. The test's parameter is the window's width, over a fixed
// height of 1024.
class StageTest : public testing_support::Chapter1SceneTest,
                  public ::testing::WithParamInterface<double> {};

TEST_P(StageTest, HenrysSubtitlesWrapInsideTheScreen) {
    platform().resizeWindow(GetParam(), 1024);
    set("stage_scene_state", 0);
    enter("chapter1.Stage");
    int seen = 0;
    // Ends after 1200 frames, twenty seconds, or sooner if the game leaves the stage.
    for (int f = 0; f < 60 * 20 && platform().scenes.currentName() == "chapter1.Stage"; ++f) {
        for (const char* key : {"COMMENT_S_HENRY_01_VO", "COMMENT_S_HENRY_02_VO"}) {
            platform::Object* label =
                platform().tree.find(std::string("chapter1.") + key + "_tmp_label");
            if (!label) continue;
            ++seen;
            const testing_support::TextSpan span = testing_support::drawnTextSpan(*label);
            ASSERT_TRUE(testing_support::textWithinScreen(*label))
                << key << " runs from " << span.left << " to " << span.right << " after " << f
                << " frames";
        }
        frames(1);
    }
    // With no label found the loop checks nothing, and the test would pass empty.
    EXPECT_GT(seen, 0) << "no subtitle was shown";
}

// Over 1024 these give 1820 / 1024 = 1.78, about 16:9, and 1365 / 1024 = 1.33, about 4:3.
INSTANTIATE_TEST_SUITE_P(WideAndNarrow, StageTest, ::testing::Values(1820.0, 1365.0));

}  // namespace
