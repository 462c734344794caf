#include "platform/device.h"

#include <gtest/gtest.h>

#include "platform/animation_status.h"
#include "platform/error.h"
#include "platform/network_time.h"
#include "platform/object_tree.h"

namespace platform {
namespace {

TEST(Device, TextureVariantsReadInOrderWithTheirScales) {
    Device device;
    device.setTextureVariants(".hd.webp:0.5,.hd.png:0.5,.webp,.jpt");
    EXPECT_EQ(device.textureVariants(),
              (std::vector<TextureVariant>{
                  {".hd.webp", 0.5}, {".hd.png", 0.5}, {".webp", 1}, {".jpt", 1}}));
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

TEST(AnimationStatus, RunningEndedAndNoneAreTold) {
    ObjectTree tree;
    Object& a = tree.create("ImageBox", tree.root(), {{"name", "a"}});
    Object& b = tree.create("ImageBox", tree.root(), {{"name", "b"}});
    AnimationStatus status;
    EXPECT_FALSE(status.hasAnimators(a));
    EXPECT_FALSE(status.allAnimatorsExpired(a));  // none at all is not "all expired"

    AnimationStatus::Id first = status.start(a);
    AnimationStatus::Id second = status.start(a);
    EXPECT_TRUE(status.isAnimating(a));
    EXPECT_FALSE(status.isAnimating(b));
    status.finish(first);
    status.finish(first);  // twice: ignored
    EXPECT_TRUE(status.isAnimating(a));
    status.finish(second);
    EXPECT_FALSE(status.isAnimating(a));
    EXPECT_TRUE(status.hasAnimators(a));
    EXPECT_TRUE(status.allAnimatorsExpired(a));
}

}  // namespace
}  // namespace platform
