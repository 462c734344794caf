// The lock pins' rule, without the object tree: the order, the drop of every lifted pin on
// a wrong one, and the gear bar's slides that a drop gives back.
#include "game/minigames/lock_pins.h"

#include <gtest/gtest.h>

#include <vector>

#include "support/errors.h"

namespace {

using minigames::LockPinsBoard;
using Outcome = LockPinsBoard::Outcome;

TEST(LockPinsBoard, PinsLiftedInOrderOpenTheLockAndAWrongOneDropsThemAll) {
    struct Step {
        int pin;
        Outcome outcome;
        int progress;
        std::vector<int> dropped = {};
        int bar_back = 0;
    };
    struct Case {
        const char* what;
        std::vector<Step> steps;
    };
    const std::vector<Case> cases{
        {"the order",
         {{3, Outcome::advanced, 1},
          {1, Outcome::advanced, 2},
          {4, Outcome::advanced, 3},
          {2, Outcome::advanced, 4},
          {5, Outcome::solved, 5}}},
        // The first pin lifted, then a wrong one: both drop and the bar returns two slides.
        {"a wrong second", {{3, Outcome::advanced, 1}, {5, Outcome::wrong, 0, {3, 5}, 2}}},
        {"a wrong first", {{1, Outcome::wrong, 0, {1}, 1}, {3, Outcome::advanced, 1}}},
        // A pin that is up already changes nothing, and moves no bar.
        {"up already",
         {{3, Outcome::advanced, 1},
          {3, Outcome::already_up, 1},
          {1, Outcome::advanced, 2},
          {2, Outcome::wrong, 0, {1, 2, 3}, 3}}},
    };
    for (const Case& c : cases) {
        LockPinsBoard board({3, 1, 4, 2, 5});
        int slides = 0;
        for (const Step& s : c.steps) {
            const LockPinsBoard::Lift lift = board.lift(s.pin);
            EXPECT_EQ(lift.outcome, s.outcome) << c.what << ", pin " << s.pin;
            EXPECT_EQ(board.progress(), s.progress) << c.what << ", pin " << s.pin;
            EXPECT_EQ(lift.dropped, s.dropped) << c.what << ", pin " << s.pin;
            EXPECT_EQ(lift.bar_back, s.bar_back) << c.what << ", pin " << s.pin;
            if (s.outcome == Outcome::advanced || s.outcome == Outcome::solved) ++slides;
            if (s.outcome == Outcome::wrong) slides = 0;
            EXPECT_EQ(board.barSlides(), slides) << c.what << ", pin " << s.pin;
        }
        // Between clicks the pins up are exactly the first `progress` of the order.
        const std::vector<int> order{3, 1, 4, 2, 5};
        for (int i = 0; i < 5; ++i)
            EXPECT_EQ(board.isUp(order[i]), i < board.progress()) << c.what << ", pin " << order[i];
    }
}

TEST(LockPinsBoard, AnOrderThatNoLockCouldHaveIsRefused) {
    struct Case {
        std::vector<int> sequence;
        std::string problem;
    };
    const std::vector<Case> cases{
        {{1, 2, 3, 4, 5}, ""},
        {{5, 4, 3, 2, 1}, ""},
        {{1, 2, 3, 4, 6}, "pin 6 is not one of the pins 1 to 5"},
        {{0, 2, 3, 4, 5}, "pin 0 is not one of the pins 1 to 5"},
        {{1, 2, 2, 4, 5}, "pin 2 is given twice"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(LockPinsBoard::validSequenceProblem(c.sequence), c.problem);
    for (const std::vector<int>& length : {std::vector<int>{1, 2, 3, 4}, {1, 2, 3, 4, 5, 1}, {}})
        EXPECT_EQ(testing_support::errorOf([&] { LockPinsBoard board(length); }),
                  "WIN_SEQUENCE incorrect length.");
    LockPinsBoard board({1, 2, 3, 4, 5});
    EXPECT_EQ(testing_support::errorOf([&] { board.lift(6); }), "lock pins: no pin 6");
}

}  // namespace
