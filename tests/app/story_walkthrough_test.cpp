// The story chapter's dialogue and film played in-process through the script player, with
// the checks on the pane and the film that a script cannot make.
#include <gtest/gtest.h>

#include <sstream>

#include "app/fixture_script_test.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "fixtures/fixture_chapter.h"
#include "game/core/game.h"
#include "game/runtime/cut_scene.h"
#include "game/runtime/dialogue_pane.h"
#include "support/game_test.h"
#include "support/temp_dir.h"

namespace {

class StoryWalkthrough : public testing_support::FixtureScriptTest {
protected:
    // Counts the dividers that show, not those that exist, since hidden ones may stay among the
    // bar's children. The pane must be up, because obj's result is used unchecked.
    int dividers() {
        int n = 0;
        for (const auto& child : ui::dialogueUI::obj("progressbar")->children())
            n += child->name().starts_with("progressbar_divider_") && child->visible() ? 1 : 0;
        return n;
    }
    std::string button() { return ui::dialogueUI::obj("button_next")->text("text_key"); }
};

TEST_F(StoryWalkthrough, TheBakersFiveLinesShowFourDividersAndEndOnTheLast) {
    ASSERT_EQ(play("goto story.Parlour\nwait 0.5\n"), 0) << out_.str();
    EXPECT_EQ(dividers(), 4);
    for (int i = 1; i < 5; ++i) {
        EXPECT_EQ(button(), "ui.DIALOGUE_UI_BUTTON_NEXT") << i;
        ASSERT_EQ(play("next\nwait 0.5\n"), 0) << out_.str();
    }
    EXPECT_EQ(button(), "ui.DIALOGUE_UI_BUTTON_END");
    ASSERT_EQ(play("next\nsettle\nexpect scene story.Yard\nexpect dialogue none\n"), 0)
        << out_.str();
}

TEST_F(StoryWalkthrough, TheFilmsSubtitlesComeAndGoOnItsClock) {
    ASSERT_EQ(play("goto story.Cinema\n"), 0) << out_.str();
    platform::Object* label = game_.platform().tree.find("story.cut_scene_subtitles");
    ASSERT_NE(label, nullptr);
    struct Case {
        // Seconds since the previous case, not since the film began: the checks fall about 1.5,
        // 4.5 and 7 seconds after the scene is entered.
        double wait;
        bool visible;
        std::string key;
    };
    const std::vector<Case> timeline{
        {1.5, true, "story.CINEMA_ONE"}, {3, false, "ui.BLANK"}, {2.5, true, "story.CINEMA_TWO"}};
    for (const Case& c : timeline) {
        ASSERT_EQ(play("wait " + platform::Value(c.wait).toString() + "\n"), 0);
        EXPECT_EQ(label->visible(), c.visible) << c.key;
        EXPECT_EQ(label->text("text_key"), c.key);
    }
}

// Calls the hook directly, without a key press, twice with a second of play between. The outcome
// is checked once the scene has settled: the variable reads skipped and the Yard is on.
TEST_F(StoryWalkthrough, EscSkipsTheFilmThroughTheScenesEscHook) {
    ASSERT_EQ(play("goto story.Cinema\nwait 1\n"), 0) << out_.str();
    game_.platform().scenes.current()->hooks.OnEsc();
    ASSERT_EQ(play("wait 1\n"), 0);
    game_.platform().scenes.current()->hooks.OnEsc();
    ASSERT_EQ(play("settle\nexpect var story_cinema_end skipped\nexpect scene story.Yard\n"), 0)
        << out_.str();
}

}  // namespace
