#include "platform/sounds.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/error.h"
#include "platform/variables.h"

namespace {

TEST(Sounds, PlaysAreKeptInOrderUpToTheLimit) {
    platform::Sounds sounds;
    sounds.play("ui.scripting_error");
    sounds.play("ui.generic_take");
    sounds.play("ui.scripting_error");
    EXPECT_EQ(sounds.count("ui.scripting_error"), 2u);
    EXPECT_EQ(sounds.played().front(), "ui.scripting_error");
    EXPECT_THROW(sounds.play(""), platform::ScriptError);
    for (std::size_t i = 0; i < platform::Sounds::kKept; ++i) sounds.play("x");
    EXPECT_EQ(sounds.played().size(), platform::Sounds::kKept);
    EXPECT_EQ(sounds.count("ui.scripting_error"), 0u);
}

// A load informs no listener; its count is how a cache of a variable knows.
TEST(VariablesLoads, EveryLoadIsCountedAndSingleWritesAreNot) {
    platform::Variables vars;
    vars.declare("a", 0);
    EXPECT_EQ(vars.loads(), 0u);
    vars.set("a", 1);
    vars.resetToDefaults();
    EXPECT_EQ(vars.loads(), 0u);
    vars.loadValues({{"a", platform::Value(5)}});
    EXPECT_EQ(vars.loads(), 1u);
    vars.loadValues({});
    EXPECT_EQ(vars.loads(), 2u);
}

}  // namespace
