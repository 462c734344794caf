/*
 * Checks that genParticleSystem raises an error when it gets no parameters, while an empty table
 * is accepted and still leaves the number of events at zero.
 */
#include "game/core/particle_system.h"

#include <gtest/gtest.h>

#include "game/core/event_manager.h"
#include "support/game_test.h"

namespace {

TEST(GenParticleSystem, AsksForParametersAndBuildsNoEvent) {
    testing_support::TempDir dir;
    Game game(testing_support::configIn(dir));
    EXPECT_EQ(testing_support::errorOf([] { event::genParticleSystem({}); }),
              "parameters must exist!");
    event::genParticleSystem(platform::Value(std::make_shared<platform::Table>()));
    EXPECT_EQ(event::getNumEvents(), 0u);
}

}  // namespace
