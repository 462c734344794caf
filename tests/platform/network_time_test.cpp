/*
 * Checks that a network time is unknown until set, then advances with the clock (1000 + 0.5 =
 * 1000.5) until forgotten.
 */
#include "platform/network_time.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

TEST(NetworkTime, UnknownUntilSetThenRunsWithTheClock) {
    NetworkTime time;
    time.advance(5);
    EXPECT_EQ(time.now(), NetworkTime::kUnknown);
    time.set(1000);
    time.advance(0.5);
    EXPECT_DOUBLE_EQ(time.now(), 1000.5);
    time.forget();
    EXPECT_EQ(time.now(), NetworkTime::kUnknown);
}

}  // namespace
}  // namespace platform
