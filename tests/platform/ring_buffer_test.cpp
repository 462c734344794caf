// The particles' queue keeps its values in order through wraps of its room and growths
// that happen while it is wrapped, as a plain queue would.
#include "platform/ring_buffer.h"

#include <gtest/gtest.h>

#include <deque>
#include <vector>

namespace platform {
namespace {

TEST(RingBufferTest, KeepsTheOrderOfAQueueThroughWrapsAndGrowths) {
    RingBuffer<int> ring;
    std::deque<int> model;
    int next = 0;
    // Lengths that rise and fall, crossing the room's sizes (16, 32, 64) with the front at
    // every place of it.
    const std::vector<std::pair<int, int>> rounds = {{10, 3},  {12, 15}, {20, 0},  {7, 20},
                                                     {40, 13}, {3, 30},  {50, 49}, {31, 40}};
    for (int repeat = 0; repeat < 5; ++repeat)
        for (auto [added, taken] : rounds) {
            for (int i = 0; i < added; ++i) {
                ring.push_back(next);
                model.push_back(next++);
            }
            for (int i = 0; i < taken && !model.empty(); ++i) {
                ASSERT_EQ(ring.front(), model.front());
                ring.pop_front();
                model.pop_front();
            }
            ASSERT_EQ(ring.size(), model.size());
            ASSERT_EQ(ring.empty(), model.empty());
            const std::vector<int> read(ring.begin(), ring.end());
            ASSERT_EQ(read, std::vector<int>(model.begin(), model.end()));
            for (std::size_t i = 0; i < model.size(); ++i) ASSERT_EQ(ring[i], model[i]);
        }
}

}  // namespace
}  // namespace platform
