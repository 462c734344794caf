// Durations for the player: "hh:mm:ss", whole days, and the words form with its keys.
#include "game/runtime/game_helpers_time.h"

#include <gtest/gtest.h>

#include "support/game_test.h"

namespace {

using platform::Value;
using testing_support::errorOf;

// Feeds numbers of seconds to three formatters and compares the finished texts. The fixture writes
// its own interface texts, worded differently from key to key, so a result shows both which key
// was chosen and where the numbers went. Keys that are absent from this list matter as well,
// because a missing text is shown as its key.
class TimeStrings : public testing_support::GameTest {
protected:
    TimeStrings() {
        // Texts use either %d, filled in order from the largest unit down, or named places such as
        // %minutes%, which may stand in another order: 185 s give "5s past 3 minutes".
        dir_.write("data/texts/en/ui.json", R"({
            "ui.TIME_FORMAT_DAYS": "%d days",
            "ui.TIME_FORMAT_SECONDS": "%d seconds",
            "ui.TIME_FORMAT_SECOND": "%d second",
            "ui.TIME_FORMAT_CAPITALIZED_SECOND": "One second",
            "ui.TIME_FORMAT_MINUTE_AND_SECONDS": "%d minute and %d seconds",
            "ui.TIME_FORMAT_MINUTES_AND_SECONDS": "%seconds%s past %minutes% minutes",
            "ui.TIME_FORMAT_HOURS_AND_MINUTES": "%d hours and %d minutes",
            "ui.TIME_FORMAT_HOURS_MINUTES_AND_SECONDS": "%d:%d:%d",
            "ui.TIME_FORMAT_DAYS_AND_HOURS": "%d days and %d hours",
            "ui.TIME_FORMAT_DAY_HOUR_AND_MINUTES": "%days%d %hours%h %minutes%m",
            "ui.SHORT_TIME_FORMAT_SECONDS": "%ds"
        })");
    }
};

TEST_F(TimeStrings, ShortTimeAndDays) {
    struct Case {
        double seconds;
        const char* clock;
        const char* days;
    };
    // Fractions are rounded before the split, so 59.6 becomes 60 and shows as 00:01:00. Hours do
    // not wrap at 24: 90061 s are 25 hours, 1 minute and 1 second, and also one whole day. A
    // negative duration counts as 0.
    const Case cases[] = {{0, "00:00:00", "0 days"},    {59.6, "00:01:00", "0 days"},
                          {3725, "01:02:05", "0 days"}, {90061, "25:01:01", "1 days"},
                          {-5, "00:00:00", "0 days"},   {3 * 86400 + 1, "72:00:01", "3 days"}};
    for (const Case& c : cases) {
        EXPECT_EQ(game::getShortTimeString(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(game::getTimeInDays(c.seconds), c.days) << c.seconds;
    }
}

TEST_F(TimeStrings, WordsPickTheUnitsByTheLengthAndFillTheNumbers) {
    struct Case {
        double seconds;
        bool shortened, capitalized, three;
        const char* text;
    };
    // The largest unit that is not zero leads, and the next smaller one follows; the last flag
    // adds a third. So 7385 s would be hours and minutes, but with the flag set give 2:3:5. A lead
    // of exactly 1 selects the singular key, as in 65 s.
    const Case cases[] = {
        {42, false, false, false, "42 seconds"},
        {1, false, false, false, "1 second"},
        {1, false, true, false, "One second"},
        {42, false, true, false, "42 seconds"},  // capitals only for a singular lead
        {65, false, false, false, "1 minute and 5 seconds"},
        {185, false, false, false, "5s past 3 minutes"},
        {7380, false, false, false, "2 hours and 3 minutes"},
        {7385, false, false, true, "2:3:5"},
        {2 * 86400 + 5 * 3600, false, false, false, "2 days and 5 hours"},
        {86400 + 3600 + 120, false, false, true, "1d 1h 2m"},
        {42, true, false, false, "42s"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(game::getTimeString(c.seconds, c.shortened, c.capitalized, c.three), c.text)
            << c.seconds;
    // A missing text shows its key, so the one asked for can be seen.
    EXPECT_EQ(game::getTimeString(3600), "ui.TIME_FORMAT_HOUR_AND_MINUTES");
}

TEST_F(TimeStrings, AMissingArgumentIsRefused) {
    // A nil value is refused, and so is text that is no number. getTimeInDays raises the same
    // message as getShortTimeString.
    EXPECT_EQ(errorOf([] { game::getShortTimeString(Value()); }),
              "game.getShortTimeString() - invalid arguments");
    EXPECT_EQ(errorOf([] { game::getTimeInDays(Value("soon")); }),
              "game.getShortTimeString() - invalid arguments");
    EXPECT_EQ(errorOf([] { game::getTimeString(Value()); }),
              "game.getTimeString() - invalid arguments");
}

}  // namespace
