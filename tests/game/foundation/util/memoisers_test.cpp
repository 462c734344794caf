/*
 * Checks wrappers that keep a query's result for the rest of the frame, so that asking again with
 * the same arguments does not run it again. platform().step begins the next frame, and a counter
 * inside each query shows whether it really ran. shouldCacheValues compares two argument lists and
 * answers true when they differ.
 */
#include "game/foundation/util/memoisers.h"

#include <gtest/gtest.h>

#include <vector>

#include "game/foundation/foundation_fixture.h"

namespace foundation_test {
namespace {

using platform::Args;
using platform::Value;

class Memoisers : public FoundationTest {};

TEST_F(Memoisers, AQueryRunsOncePerFrameForOneArgumentList) {
    int runs = 0;
    SingleFn query = _makeOncePerFrameFunction([&](const Args& a) {
        ++runs;
        return Value(a.empty() ? 0 : a[0].asNumber() * 10);
    });
    struct Case {
        Args args;
        bool next_frame;
        int runs;
        double result;
    };
    // The cases run in order on one cache. It holds a single argument list, so the call with 2
    // pushes out 1, and going back to 1 costs a third run.
    const std::vector<Case> cases{
        {{1}, false, 1, 10},  // the first call ever runs
        {{1}, false, 1, 10}, {{1}, false, 1, 10},
        {{2}, false, 2, 20},                            // other arguments, same frame
        {{1}, false, 3, 10},                            // only the last list is cached
        {{1}, true, 4, 10},                             // a new frame
        {{}, false, 5, 0},   {{Value()}, false, 5, 0},  // none and one nothing are one list
    };
    for (const Case& c : cases) {
        // A step of 0 seconds still begins a new frame, so results expire by frame and not by
        // time.
        if (c.next_frame) platform().step(0);
        EXPECT_EQ(query(c.args).asNumber(), c.result);
        EXPECT_EQ(runs, c.runs) << "after " << c.args.size() << " args";
    }
}

TEST_F(Memoisers, TheMultiResultFormKeepsEveryResult) {
    int runs = 0;
    MultiFn query = _makeOncePerFrameFunctionMultiRet([&](const Args&) {
        ++runs;
        return std::vector<Value>{runs, "b"};
    });
    EXPECT_EQ(query({}).size(), 2u);
    EXPECT_EQ(query({})[0].asNumber(), 1);
    platform().step(0);
    EXPECT_EQ(query({})[0].asNumber(), 2);
    EXPECT_EQ(runs, 2);
}

TEST(MemoiserArgs, TablesCompareByIdentity) {
    // Equal content but two separate tables, so {a} against {b} counts as a change. It also means
    // that a table altered in place still compares as the same argument.
    Value a = platform::tbl({1}), b = platform::tbl({1});
    EXPECT_FALSE(shouldCacheValues({a, "x"}, {a, "x"}));
    EXPECT_TRUE(shouldCacheValues({a}, {b}));
    EXPECT_TRUE(shouldCacheValues({1}, {1, 2}));
    // A nil at the end counts as no argument at all.
    EXPECT_FALSE(shouldCacheValues({1, Value()}, {1}));
}

}  // namespace
}  // namespace foundation_test
