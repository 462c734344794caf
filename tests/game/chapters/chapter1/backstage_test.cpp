// The subtitles of the stage's introduction rise at 0.7 / d for a voice line of d seconds;
// a line without a length, or a very short one, counts as half a second so that the speed
// stays finite.
#include "game/chapters/chapter1/scenes/backstage.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>

namespace {

TEST(BackstageSubtitles, SpeedFollowsTheVoiceLineAndStaysFinite) {
    struct Case {
        std::optional<double> voice_seconds;
        double speed;
    };
    const Case cases[] = {
        {3.5, 0.2},           // the usual line: it fades 4.5 s after it shows
        {7.0, 0.1},           // a longer line: a slower, longer subtitle
        {0.5, 1.4},           // the shortest line counted as it is
        {0.2, 1.4},           // shorter lines count as half a second
        {0.0, 1.4},           // a voice of no length no longer divides by zero
        {std::nullopt, 1.4},  // nor does a voice whose length is unknown
    };
    for (const Case& c : cases) {
        const double speed = chapter1::backstage::subtitleSpeed(c.voice_seconds);
        EXPECT_TRUE(std::isfinite(speed));
        EXPECT_NEAR(speed, c.speed, 1e-9) << "voice of " << c.voice_seconds.value_or(-1) << " s";
    }
}

}  // namespace
