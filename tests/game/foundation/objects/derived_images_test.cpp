/*
 * Checks images derived from existing ones: a single-colour shape, an additive copy, and a box
 * switched to another image. The makers register a definition under a name built from the
 * source's, and the tests read it back through the platform's image store to see its kind, colour
 * and size.
 */
#include "game/foundation/objects/derived_images.h"

#include <gtest/gtest.h>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/object_constructors.h"
#include "platform/images.h"

namespace foundation_test {
namespace {

using platform::ImageDefinition;
using platform::Table;

class DerivedImages : public FoundationTest {
protected:
    platform::Images& images() { return platform().images; }
};

TEST_F(DerivedImages, SingleColourShapeInTheSourcesSetReplacedWhenMadeAgain) {
    Table params{{"color", "00CDFF"}};
    // The returned name lacks the set, while the definition is stored with it, as ui.lerp_cup. The
    // folder part items/ appears in neither.
    EXPECT_EQ(getImageAsSingleColorShape("ui.items/cup", params), "lerp_cup");
    const ImageDefinition* made = images().definition("ui.lerp_cup");
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->kind, ImageDefinition::Kind::Lerp);
    EXPECT_EQ(made->source, "ui.items/cup");
    EXPECT_EQ(made->color, (platform::Color{0x00, 0xCD, 0xFF, 255}));
    EXPECT_EQ(made->factor, 1);
    EXPECT_EQ(images().size("ui.lerp_cup"), (platform::ImageSize{30, 20}));

    Table red{{"color", "FF0000"}, {"factor", 0.5}};
    // The name does not depend on the colour, so the red shape takes the place of the blue one.
    EXPECT_EQ(getImageAsSingleColorShape("ui.items/cup", red), "lerp_cup");
    EXPECT_EQ(images().definition("ui.lerp_cup")->color, (platform::Color{255, 0, 0, 255}));
    EXPECT_EQ(getImageAsSingleColorShape("ui.lamp"), "lerp_lamp");
    EXPECT_NE(images().definition("ui.lerp_lamp"), nullptr);
}

TEST_F(DerivedImages, AdditiveCopyMadeOnceByTheExForm) {
    // Unlike the shape maker, this one returns the name with its set.
    EXPECT_EQ(createAdditiveImage("ui.items/cup"), "ui.add_automatic_cup");
    EXPECT_EQ(images().definition("ui.add_automatic_cup")->kind, ImageDefinition::Kind::Additive);
    EXPECT_EQ(createAdditiveImage("ui.items/cup"), "ui.add_automatic_cup");  // replaced
    EXPECT_EQ(createAdditiveImageEx("ui.lamp"), "ui.add_automatic_lamp");
    const ImageDefinition* first = images().definition("ui.add_automatic_lamp");
    EXPECT_EQ(createAdditiveImageEx("ui.lamp"), "ui.add_automatic_lamp");
    // The same address means that the second call kept the existing definition and did not build a
    // new one.
    EXPECT_EQ(images().definition("ui.add_automatic_lamp"), first);
}

TEST_F(DerivedImages, EntriesTheDefinitionsCannotHoldAreRefused) {
    Table blend{{"blend_mode", "add"}};
    EXPECT_EQ(errorOf([&] { getImageAsSingleColorShape("ui.lamp", blend); }),
              "getImageAsSingleColorShape: image definitions take no 'blend_mode'");
    EXPECT_EQ(errorOf([&] { createAdditiveImage("ui.lamp", blend); }),
              "createAdditiveImage: image definitions take no 'blend_mode'");
    Table bad{{"color", "blue"}};
    EXPECT_EQ(errorOf([&] { getImageAsSingleColorShape("ui.lamp", bad); }),
              "colour blue is not six or eight hexadecimal digits");
    // The refused calls must leave no definition behind, not even a partly filled one.
    EXPECT_EQ(images().definition("ui.lerp_lamp"), nullptr);
}

TEST_F(DerivedImages, ReloadTakesTheImagesOwnSize) {
    Table p{{"image", "ui.items/cup"}, {"w", 5}, {"h", 5}};
    platform::ObjectRef box = ImageBox(p);
    // The box was made 5 by 5; after the reload it has the 80 by 40 of ui.lamp.
    reloadImage(*box, "ui.lamp");
    EXPECT_EQ(box->get("image"), platform::Value("ui.lamp"));
    EXPECT_EQ((platform::Rect{0, 0, box->w(), box->h()}), (platform::Rect{0, 0, 80, 40}));
}

}  // namespace
}  // namespace foundation_test
