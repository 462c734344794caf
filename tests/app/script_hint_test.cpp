// `expect hint` played in-process on the fixture chapters: what a failure tells when the hint
// points elsewhere, and when the button never takes the press.
#include <gtest/gtest.h>

#include <string>

#include "app/fixture_script_test.h"
#include "game/gameplay/hopa_ui.h"
#include "platform/platform.h"

namespace {

using ScriptHint = testing_support::FixtureScriptTest;

TEST_F(ScriptHint, AFailureTellsWhereTheHintPoints) {
    struct Case {
        std::string expect;
    } cases[] = {
        {"expect hint arrow C1A000 sw"},  // the longer way
        {"expect hint arrow C2A000 ne"},  // the right exit, the wrong direction
        {"expect hint color C2A000"},     // an arrow is no sparkle shot
        {"expect hint none"},
    };
    ASSERT_EQ(play("goto hints.Gate\nsettle\n"), 0) << out_.str();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expect);
        out_.str("");
        EXPECT_EQ(play(c.expect + "\n"), 1);
        EXPECT_TRUE(out_.str().starts_with("1: " + c.expect)) << out_.str();
        EXPECT_TRUE(
            out_.str().ends_with("  FAIL: the walk arrow is at C2A000 pointing n on the scene\n"))
            << out_.str();
    }
    EXPECT_EQ(play("expect hint arrow C2A000 n\n"), 0) << out_.str();
    EXPECT_EQ(play("expect hint any\n"), 0) << out_.str();  // whatever it points at
}

TEST_F(ScriptHint, AButtonThatTakesNoPressFailsTheLineInBoundedTime) {
    // The fixture street has no inventory bar; on the hints' gate the charge is emptied and
    // the platform paused, so it never fills.
    ASSERT_EQ(play("goto fixture.Street\nsettle\n"), 0) << out_.str();
    out_.str("");
    EXPECT_EQ(play("\nexpect hint none\n"), 1);
    EXPECT_TRUE(out_.str().starts_with("2: expect hint none")) << out_.str();
    EXPECT_TRUE(out_.str().ends_with(
        "  FAIL: the hint button took no press in 100 s: no hint button shows\n"))
        << out_.str();

    ASSERT_EQ(play("goto hints.Gate\nsettle\n"), 0) << out_.str();
    ui::hopaUI::dischargeHint();
    ui::hopaUI::hintCharge().hint_charge_status = "filling";
    platform().scenes.pause();
    out_.str("");
    EXPECT_EQ(play("expect hint none\n"), 1);
    EXPECT_TRUE(out_.str().ends_with(
        "  FAIL: the hint button took no press in 100 s: its charge is not full\n"))
        << out_.str();
    EXPECT_EQ(platform().variables.getNumber("hints_count"), 0) << "the button was pressed";
}

}  // namespace
