/*
 * Checks that Device reads texture variants and the idiom from text and keeps its former state
 * when the text is refused.
 */
#include "platform/device.h"

#include <gtest/gtest.h>

#include "platform/error.h"

namespace platform {
namespace {

TEST(Device, TextureVariantsReadInOrderWithTheirScales) {
    Device device;
    // An entry without a number gets scale 1, and the order given is kept.
    device.setTextureVariants(".hd.webp:0.5,.hd.png:0.5,.webp,.jpt");
    EXPECT_EQ(device.textureVariants(),
              (std::vector<TextureVariant>{
                  {".hd.webp", 0.5}, {".hd.png", 0.5}, {".webp", 1}, {".jpt", 1}}));
    // Covers an empty, unreadable or zero scale, a missing dot, an empty entry and letters left
    // after a number.
    for (const char* bad : {".png:", ".png:x", ".png:0", "png", ".a,,.b", ".png:2.0x"}) {
        SCOPED_TRACE(bad);
        EXPECT_THROW(device.setTextureVariants(bad), ScriptError);
        EXPECT_EQ(device.textureVariants().size(), 4u);  // the list stays as it was
    }
    device.setTextureVariants("");
    EXPECT_TRUE(device.textureVariants().empty());
}

TEST(Device, IdiomIsOneOfThree) {
    Device device;
    EXPECT_EQ(device.idiom(), "pc");
    device.setIdiom("mobile");
    EXPECT_EQ(device.idiom(), "mobile");
    EXPECT_THROW(device.setIdiom("phone"), ScriptError);
    EXPECT_EQ(device.idiom(), "mobile");
}

}  // namespace
}  // namespace platform
