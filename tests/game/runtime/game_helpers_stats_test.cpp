// The repair of the minigame counts, the reset-and-restart request, the game-level debug
// mode and the low-end device.
#include "game/runtime/game_helpers_stats.h"

#include <gtest/gtest.h>

#include "game/conductor/entry_points.h"
#include "game/conductor/ui.h"
#include "game/core/debug_mode.h"
#include "game/foundation/util/device.h"
#include "game/runtime/game_helpers.h"
#include "support/game_test.h"

namespace {

using platform::Value;

// Checks helpers that decide from game variables, saved settings and the device. The constructor
// installs the entry points and starts the platform before a test touches the variables. The table
// tests write the inputs of a row, call the helper and compare the result or the variables it
// changed. Those inputs stay set from row to row, so each row has to write all of its own.
class StatsHelpers : public testing_support::GameTest {
protected:
    StatsHelpers() {
        game::installEntryPoints();
        platform().start();
    }
};

TEST_F(StatsHelpers, TooManySolvedAndSkippedMinigamesLowerTheSkippedCount) {
    struct Case {
        double solved, skipped;
        bool debug;
        double skipped_after;
        bool banner;
    };
    // When the sum exceeds 13, skipped becomes 13 minus solved, but not below 0: with 8 solved, 6
    // becomes 5, and with 15 solved, 3 becomes 0. In debug mode the count is left as it is and the
    // banner is logged instead.
    const Case cases[] = {
        {8, 6, false, 5, false},  // 14 over 13: one skip too many
        {8, 5, false, 5, false},  // 13: nothing to mend
        {0, 20, false, 13, false},
        {15, 0, false, 0, false},  // the excess is in the solved count: skipped stays 0
        {15, 3, false, 0, false},
        {8, 6, true, 6, true},  // the debug mode only shows it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.solved << " + " << c.skipped << " debug " << c.debug);
        platform().log.setDebug(c.debug);
        // Without clearing, a banner logged for an earlier row would still be found in a later
        // one.
        platform().log.clearRecent();
        variables().set("minigames_solved_count", c.solved);
        variables().set("minigames_skipped_count", c.skipped);
        game::detectMinigamesSolvedSkippedDiscrepancy();
        EXPECT_EQ(variables().get("minigames_skipped_count"), Value(c.skipped_after));
        // The solved count is not touched, even where it exceeds 13 by itself.
        EXPECT_EQ(variables().get("minigames_solved_count"), Value(c.solved));
        // The text carries the numbers of the debug row. The first row has the same counts without
        // debug mode and must log nothing.
        EXPECT_EQ(logged("8 (solved) + 6 (skipped) = 14 which exceeds maximum of 13 (total "
                         "minigames)."),
                  c.banner);
        // The last of the three is the warning banner.
        EXPECT_EQ(logged("//// Warning: Solved + skipped minigame count discrepancy! Click for "
                         "more info."),
                  c.banner);
    }
}

TEST_F(StatsHelpers, ResetStoresTheMessageSavesTheSettingsAndAsksForARestart) {
    EXPECT_FALSE(platform().restartRequested());
    game::resetVANTREL();
    // Called without an argument, it stores this default text; the later call stores its argument
    // in its place.
    EXPECT_EQ(platform().settings.get("resetMessage"), Value("{%s} {Resetting VANTREL}"));
    EXPECT_TRUE(platform().restartRequested());
    game::resetVANTREL("ui.PROFILE_RESET");
    // A separate settings object, loaded from the saves folder, shows that the message reached the
    // disk and not only the memory of the running platform.
    platform::Settings reread;
    reread.load(dir_.path() / "saves");
    EXPECT_EQ(reread.get("resetMessage"), Value("ui.PROFILE_RESET"));
}

TEST_F(StatsHelpers, TheBedSheetCountIsThePersistedOne) {
    variables().declare("item_bed_sheets_count", 2);
    EXPECT_EQ(item_bed_sheets_count(), Value(2));
}

TEST_F(StatsHelpers, DebugModeNeedsTheVariableAndThePlatformsSwitch) {
    struct Case {
        double variable;
        bool platform_debug, enabled;
    };
    // The variable has to be exactly 1: with the platform's switch on, 2 leaves the debug mode off
    // just as 0 does.
    for (const Case& c :
         {Case{1, true, true}, Case{1, false, false}, Case{0, true, false}, Case{2, true, false}}) {
        variables().set("debugMode", c.variable);
        platform().log.setDebug(c.platform_debug);
        EXPECT_EQ(game::isDebugModeEnabled(), c.enabled) << c.variable << " " << c.platform_debug;
    }
}

TEST_F(StatsHelpers, LowEndDevicesBySettingPlatformAndMemory) {
    struct Case {
        Value setting;
        const char* platform_name;
        bool bits32;
        int memory_mb;
        bool low_end;
    };
    // On android the limit includes 512 MB and ends before 513. A setting of 0 does not rule a
    // device out: the checks go on, and 32-bit iOS counts as low-end even with 4096 MB.
    const Case cases[] = {
        {Value(1), "linux", false, 4096, true},  // the setting decides first
        {Value("1"), "linux", false, 4096, true},
        {Value(0), "ios", false, 256, false},  // 64-bit iOS: memory not looked at
        {Value(0), "ios", true, 4096, true},
        {Value(), "android", false, 512, true},
        {Value(), "android", false, 513, false},
        {Value(0), "linux", false, 1024, false},
    };
    for (const Case& c : cases) {
        // A nil setting means the key is absent, so it is removed; otherwise the value of an
        // earlier row would still decide.
        if (c.setting.isNil())
            platform().settings.remove("low_end_device");
        else
            platform().settings.set("low_end_device", c.setting);
        platform().device.setPlatformName(c.platform_name);
        platform().device.set32Bit(c.bits32);
        platform().device.setMemoryMB(c.memory_mb);
        EXPECT_EQ(game::isLowEndDevice(), c.low_end)
            << c.platform_name << " " << c.memory_mb << " MB, 32-bit " << c.bits32;
    }
}

}  // namespace
