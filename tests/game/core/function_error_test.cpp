/*
 * Checks the text raised by functionError and the message built by
 * getFunctionSignatureMismatchString. Raised errors are compared as strings through errorOf. One
 * test uses the GameTest fixture, where the played sound can be observed, and the others run as
 * plain tests without it.
 */
#include "game/core/function_error.h"

#include <gtest/gtest.h>

#include "support/game_test.h"

namespace {

using testing_support::errorOf;

class FunctionErrorTest : public testing_support::GameTest {};

TEST_F(FunctionErrorTest, PlaysTheAlarmAndRaisesTheReport) {
    EXPECT_EQ(errorOf([] { functionError("getVarValue", "x"); }),
              "\n\n*** Function getVarValue error ***\nReason: x");
    ASSERT_EQ(platform().sounds.played().size(), 1u);
    EXPECT_EQ(platform().sounds.played().back(), "ui.scripting_error");
    // Texts with directives are data, not formats.
    EXPECT_EQ(errorOf([] { functionError("f", "100% %s %d"); }),
              "\n\n*** Function f error ***\nReason: 100% %s %d");
}

// A plain TEST, so no fixture sets up a Game: the error must still be raised when there is nothing
// to play the sound.
TEST(FunctionErrorWithoutGame, StillRaises) {
    EXPECT_EQ(errorOf([] { functionError("f", "why"); }),
              "\n\n*** Function f error ***\nReason: why");
}

TEST(FunctionSignatureMismatch, NamesTheOverride) {
    EXPECT_EQ(getFunctionSignatureMismatchString("onEnter", "onEnterOverride"),
              "onEnter original function signature changed, please check validity of "
              "onEnterOverride override function.");
    EXPECT_EQ(getFunctionSignatureMismatchString("onEnter"),
              "onEnter original function signature changed, please check validity of onEnter "
              "override function.");
}

}  // namespace
