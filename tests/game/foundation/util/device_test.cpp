/*
 * Checks what the game asks about its machine: whether it is a low-end computer, whether a mobile
 * screen is small, which platform it runs on, and whether input is by mouse or touch. The tests
 * change the device's figures, the root's size or a setting and ask again at once, so the answers
 * have to follow the current values.
 */
#include "game/foundation/util/device.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"

namespace foundation_test {
namespace {

using platform::Table;

class DeviceChecks : public FoundationTest {};

TEST_F(DeviceChecks, DeviceClassThresholdsAreStrict) {
    struct Case {
        int cores, texture;
        double w, h;
        bool low;
    };
    // A value equal to its limit is not low: 2 cores, a texture size of 2000 and 1280x800 all
    // pass. Falling under one limit is enough, as with 1 core, 1999, a width of 1279 or a height
    // of 799.
    const std::vector<Case> cases{{2, 2048, 1280, 800, false}, {2, 2048, 1280, 799, true},
                                  {1, 4096, 1920, 1080, true}, {4, 1999, 1920, 1080, true},
                                  {4, 2000, 1279, 1080, true}, {4, 2000, 1280, 800, false}};
    for (const Case& c : cases) {
        platform().device.setCores(c.cores);
        platform().device.setMaxTextureSize(c.texture);
        platform().device.setDisplayResolution(c.w, c.h);
        EXPECT_EQ(runningOnLowEndComputer(), c.low)
            << c.cores << " " << c.texture << " " << c.w << "x" << c.h;
    }
    Table t = lowEndThresholds();
    EXPECT_EQ(t.get("cpuCores").asNumber(), 2);
    EXPECT_EQ(t.get("displayResolution").asTable()->get("y").asNumber(), 800);
}

TEST_F(DeviceChecks, MobileLowResCountsTheRootsOnScreenSize) {
    struct Case {
        std::string idiom;
        double w, h, scale;
        bool low;
    };
    // Size times scale is what counts: 1000x600 at 0.5 gives 500x300, which is low like the first
    // case, while a height of 301 is not. Tablet and pc are not low even at 100x100.
    const std::vector<Case> cases{{"mobile", 500, 300, 1, true},
                                  {"mobile", 500, 301, 1, false},
                                  {"mobile", 1000, 600, 0.5, true},
                                  {"tablet", 100, 100, 1, false},
                                  {"pc", 100, 100, 1, false}};
    for (const Case& c : cases) {
        platform().device.setIdiom(c.idiom);
        tree().root().setSize(c.w, c.h);
        tree().root().setScale(c.scale, c.scale);
        EXPECT_EQ(isMobileLowRes(), c.low) << c.idiom << " " << c.w << "x" << c.h;
    }
}

TEST_F(DeviceChecks, AForcedPlatformDecidesThePlatformAndTheInputMode) {
    EXPECT_TRUE(currentPlatformIs({"linux"}));
    EXPECT_FALSE(currentPlatformIs({"ios", "android"}));
    EXPECT_EQ(getWrappedInputMode(), "mouse");
    // The setting overrides the linux answer above, and the input mode follows it: android gives
    // touch, mac gives mouse.
    platform().settings.set("debug_force_platform", "android");
    EXPECT_TRUE(currentPlatformIs({"ios", "android"}));
    EXPECT_EQ(getWrappedInputMode(), "touch");
    platform().settings.set("debug_force_platform", "mac");
    EXPECT_EQ(getWrappedInputMode(), "mouse");
}

}  // namespace
}  // namespace foundation_test
