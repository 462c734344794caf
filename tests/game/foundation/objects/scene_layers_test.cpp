/*
 * Tests scene-level helpers: the background image, scrolling bands, the inventory item under a
 * point, the time zone offset and the debug banner. The fixture enters a room first, and each test
 * sets platform or tree state directly before reading the helper's answer.
 */
#include "game/foundation/objects/scene_layers.h"

#include "game/foundation/foundation_fixture.h"
#include "game/runtime/debug_notification.h"
#include "platform/animator.h"

namespace foundation_test {
namespace {

class SceneLayersTest : public FoundationTest {
protected:
    SceneLayersTest() { enterRoom(); }
};

TEST_F(SceneLayersTest, TheBackgroundShowsOnTheScenesRoot) {
    // An old image is put on the scene root so that its removal can be seen when the new one goes
    // to the room's root.
    tree().sceneRoot().set("image", platform::Value("old"));
    setSceneBackground("test.Room");
    EXPECT_EQ(tree().sceneRoot().text("image"), "");
    EXPECT_EQ(roomRoot()->text("image"), "test.Room");
}

TEST_F(SceneLayersTest, AScrollingBandSpansTheViewportAtItsScale) {
    struct Case {
        const char* image;
        std::optional<double> scale;
        double expected_scale;
    };
    // The image name sets the scale when none is passed: the _scaleme ending gives 2. A passed
    // scale, such as 3, is used as it is.
    for (const Case& c : {Case{"ui.lamp", std::nullopt, 1},
                          Case{"ui.lamp_scaleme", std::nullopt, 2}, Case{"ui.lamp", 3.0, 3}}) {
        platform::ObjectRef band = ScrollingLayer(c.image, 100, 0.5, "band", c.scale);
        EXPECT_EQ(band->scaleX(), c.expected_scale) << c.image;
        // The width shrinks as the scale grows, so the band still covers 1820 units: at scale 2 it
        // is 910 wide and x is 455.
        EXPECT_DOUBLE_EQ(band->w(), 1820 / c.expected_scale) << c.image;
        EXPECT_EQ(band->x(), c.expected_scale == 1 ? 0 : band->w() / 2) << c.image;
        ASSERT_EQ(platform::animatorsOf(*band).size(), 1u);
        EXPECT_TRUE(platform::isAnimating(*band));
        band->destroy();
    }
    // errorOf returns "(no error)" when nothing is thrown, so this asks for some error without
    // fixing its text.
    EXPECT_NE(errorOf([] { ScrollingLayer("ui.lamp", 0, 1, "band", 0.5); }), "(no error)");
}

TEST_F(SceneLayersTest, TheItemUnderAPointIsOneShownInTheBar) {
    platform::Table pane_props{{"name", "invpane"}, {"inventoryEnabled", true}};
    platform::Object& pane = tree().create("Container", tree().root(), pane_props);
    // The slot covers x from 100 to 160 and y from 900 to 960, so (120, 920) is inside it and (10,
    // 10) is not.
    platform::Table slot_props{{"name", "slot_rope"}, {"x", 100}, {"y", 900}, {"w", 60}, {"h", 60}};
    platform::Object& slot = tree().create("Container", pane, slot_props);
    // The pane finds an item's slot through this property, which holds the slot's full name.
    pane.set("itemObject:rope", platform::Value(slot.fullName()));
    EXPECT_EQ(getInventoryItemUnderPoiner(120, 920), std::nullopt) << "nothing held";
    platform().inventory.add("rope");
    EXPECT_EQ(getInventoryItemUnderPoiner(120, 920), "rope");
    EXPECT_EQ(getInventoryItemUnderPoiner(10, 10), std::nullopt);
    slot.set("alpha", 200);
    EXPECT_EQ(getInventoryItemUnderPoiner(120, 920), std::nullopt) << "fading out";
    // Full alpha is restored so that the last check can fail only through the disabled pane.
    slot.set("alpha", 255);
    pane.set("inventoryEnabled", false);
    EXPECT_EQ(getInventoryItemUnderPoiner(120, 920), std::nullopt);
}

TEST_F(SceneLayersTest, TheTimeZoneOffsetIsThePlatforms) {
    EXPECT_EQ(util::timezoneDiff(), 0);
    platform().device.setTimezoneOffset(3600);
    // The argument has no effect on the answer, which is the device's offset.
    EXPECT_EQ(util::timezoneDiff(12345), 3600);
}

TEST_F(SceneLayersTest, TheDebugBannerSpeaksOnlyInDebugMode) {
    dn("lamp placed");
    EXPECT_FALSE(platform().log.contains("lamp placed"));
    // The same text is sent before and after the switch, so the first call must have left nothing
    // in the log.
    platform().log.setDebug(true);
    dn("lamp placed");
    EXPECT_TRUE(platform().log.contains("//// Debug: lamp placed"));
}

}  // namespace
}  // namespace foundation_test
