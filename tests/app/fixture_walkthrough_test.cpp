// The fixture street played in-process through the script player, with checks on the
// object tree that a script cannot make.
#include <gtest/gtest.h>

#include <sstream>

#include "app/fixture_script_test.h"
#include "app/script.h"
#include "app/script_runner.h"
#include "fixtures/fixture_chapter.h"
#include "game/core/game.h"
#include "support/game_test.h"
#include "support/temp_dir.h"

namespace {

using FixtureWalkthrough = testing_support::FixtureScriptTest;
using testing_support::TempDir;

// Taking the key rebuilds the scene, so each check looks its object up by name again instead of
// keeping a pointer from before the click. The amp_main check guards against a rebuild that drops
// more than the key.
TEST_F(FixtureWalkthrough, AFoundObjectIsGoneFromEveryLaterBuild) {
    ASSERT_EQ(play("goto fixture.Street\n"), 0) << out_.str();
    ASSERT_NE(platform().tree.find("fixture.ho_key"), nullptr);

    ASSERT_EQ(play("click fixture.ho_key\n"), 0) << out_.str();
    EXPECT_EQ(platform().variables.getNumber("ho_key_taken"), 1);
    EXPECT_EQ(platform().inventory.count("key"), 1);
    EXPECT_EQ(platform().tree.find("fixture.ho_key"), nullptr) << "the rebuild left the key";
    EXPECT_NE(platform().tree.find("fixture.amp_main"), nullptr) << "the rebuild lost the map";

    // Walks to the shop and back, settling after each click so that the next one does not fall
    // into the fade. The return is a second build of the street, in which the key must still be
    // missing.
    ASSERT_EQ(play("click FE4848\nsettle\nclick FFFF00\nsettle\nexpect scene fixture.Street\n"), 0)
        << out_.str();
    EXPECT_EQ(platform().tree.find("fixture.ho_key"), nullptr);
    EXPECT_EQ(platform().variables.getText("prev_scene"), "fixture.Shop");
}

TEST_F(FixtureWalkthrough, ScriptLinesTellWhatHappened) {
    // The walk is only begun by the third line, so that line reports no change; the new scene and
    // its variables appear on the settle line that carries the fade through.
    ASSERT_EQ(play("goto fixture.Street\nclick fixture.ho_key\nclick FE4848\nsettle\n"), 0);
    EXPECT_EQ(out_.str(),
              "1: goto fixture.Street -> scene fixture.Street, "
              "resume_scene=\"fixture.Street\", visited_scenes=\"fixture.Street\"\n"
              "2: click fixture.ho_key -> +key, ho_key_taken=1\n"
              "3: click FE4848\n"
              "4: settle -> scene fixture.Shop, resume_scene=\"fixture.Shop\", "
              "visited_scenes=\"fixture.Street,fixture.Shop\"\n");
}

// A played file's lines tell the file they come from, its failures too.
TEST_F(FixtureWalkthrough, PlayedLinesNameTheirFile) {
    TempDir scripts;
    scripts.write("street/key.steps", "click fixture.ho_key\nexpect item key 2\n");
    const auto top = scripts.write("run.script", "goto fixture.Street\nplay street/key.steps\n");
    // The status is 1 for the single failed line: the script expects two keys and one is held.
    // Lines of the top script carry just their number, those of the played one its path as well.
    EXPECT_EQ(runner_->run(app::loadScript(top)), 1);
    EXPECT_EQ(out_.str(),
              "1: goto fixture.Street -> scene fixture.Street, "
              "resume_scene=\"fixture.Street\", visited_scenes=\"fixture.Street\"\n"
              "street/key.steps:1: click fixture.ho_key -> +key, ho_key_taken=1\n"
              "street/key.steps:2: expect item key 2  FAIL: key is held 1 times\n");
    // Given as text, a script has no folder to play a file from.
    EXPECT_EQ(play("play street/key.steps\n"), 1);
}

TEST_F(FixtureWalkthrough, FailedCommandsAreCountedAndTheRunGoesOn) {
    int failures = play(
        "goto fixture.Street\n"
        "click 123456\n"           // no such colour in the scene
        "click fixture.nothing\n"  // no such object
        "select key\n"             // not held
        "expect item key\n"
        "expect scene fixture.Street\n");
    EXPECT_EQ(failures, 4) << out_.str();
    EXPECT_NE(out_.str().find("6: expect scene fixture.Street\n"), std::string::npos);
}

TEST_F(FixtureWalkthrough, ClicksWhileTheWalkFadesAreIgnored) {
    ASSERT_EQ(play("goto fixture.Street\nclick FE4848\n"), 0);
    ASSERT_TRUE(platform().scenes.inTransition());
    // No settle came before this click, so the fade is still running. The status of the play is
    // not looked at; the variable and the inventory decide.
    play("click fixture.ho_key\n");
    EXPECT_EQ(platform().variables.getNumber("ho_key_taken"), 0) << "found during the fade";
    EXPECT_EQ(platform().inventory.count("key"), 0);
}

}  // namespace
