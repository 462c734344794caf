/*
 * Checks the mapping from a type name to the object it creates. One table lists accepted names
 * with their parameters and the kind that must result, and a second lists names that must be
 * refused. Both tests put hasObjectConstructor and createObject through the same rows, so the
 * query and the creation can't drift apart. The fixture supplies what some rows lean on: a video
 * clip, a declared variable and an entered room.
 */
#include "game/foundation/objects/object_kinds.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"

namespace foundation_test {
namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

// A scene's clip "clip", so that the video kind makes its object.
class ObjectKinds : public FoundationTest {
protected:
    // The media list has to be on disk before media.load reads it, and both come before the room
    // is entered. The variable is declared because the HiddenObject row names it in var.
    ObjectKinds() {
        dir_.write("data/media.json", R"({ "videos": { "chapters/test/video/clip": 2 } })");
        platform().media.load(platform().data);
        platform().variables.declare("kinds_key_taken", 0);
        enterRoom();
    }
};

// Every name a table may give, with the least that makes it and the kind it makes.
TEST_F(ObjectKinds, EveryNameMakesItsKind) {
    // One target serves the animator rows. It lives outside the loop, so destroying an animator
    // after its check leaves the target in place for the next row.
    Table target_params{{"name", "target"}};
    const ObjectRef target = Container(target_params);
    const Value animated(target);
    // One row: the name to look up, the table to create it with, and the kind the finished object
    // reports.
    struct Case {
        const char* name;
        Table params;
        // Often equal to name, but not for aliases and composed kinds: TiledScrollerX and
        // attachTiledScrollerX both report TileScrollerX, and ScrollLabel reports Label.
        const char* kind;
    };
    // A new constructor needs a row here for its name and one for each alias. Animator rows pass
    // their target under the key 1.
    const std::vector<Case> cases{
        {"ImageBox", Table{{"image", "ui.lamp"}}, "ImageBox"},
        {"ImageButton", Table{{"image", "ui.lamp"}}, "ImageButton"},
        {"TextImageButton", Table{}, "TextImageButton"},
        {"ToggleButton", Table{}, "ToggleButton"},
        {"Container", Table{}, "Container"},
        {"PreloadContainer", Table{}, "PreloadContainer"},
        {"DraggableContainer", Table{}, "DraggableContainer"},
        {"PausableObject", Table{}, "PausableObject"},
        {"ColoredQuad", Table{}, "ColoredQuad"},
        {"FilledRect", Table{}, "FilledRect"},
        {"EditBox", Table{}, "EditBox"},
        {"Label", Table{{"text", "a"}}, "Label"},
        {"ScrollArea", Table{}, "ScrollArea"},
        {"ScrollBarV", Table{}, "ScrollBarV"},
        {"ScrollBarH", Table{}, "ScrollBarH"},
        {"LineObject", Table{}, "LineObject"},
        {"VideoObject", Table{{"video", "clip"}}, "VideoObject"},
        {"ProgressBar", Table{}, "ProgressBar"},
        {"ProgressCircle", Table{}, "ProgressCircle"},
        {"HiddenObject", Table{{"var", "kinds_key_taken"}, {"image", "ui.lamp"}}, "HiddenObject"},
        {"LoopSound", Table{}, "LoopSound"},
        {"InventoryPane", Table{}, "InventoryPane"},
        {"ItemReceiver", Table{}, "ItemReceiver"},
        {"ActionMap", Table{}, "ActionMap"},
        {"SceneSwitchDestructor", Table{}, "SceneSwitchDestructor"},
        {"Particle", Table{{1, "fog.psys"}}, "Particle"},
        {"ParticleSystem", Table{}, "ParticleSystem"},
        {"ParticleSpace", Table{}, "ParticleSpace"},
        {"ParticleEmitter", Table{}, "ParticleEmitter"},
        // The kinds built from the constructors above make the tree kind they end in.
        {"ScrollLabel", Table{{"text", "a"}, {"w", 100}, {"h", 100}}, "Label"},
        {"SmartLabel", Table{{"text", "a"}, {"font", "normal"}, {"w", 100}, {"h", 100}}, "Label"},
        {"SmartVideoObject", Table{{"video", "clip"}}, "VideoObject"},
        // Animators, by their constructors' names and their aliases.
        {"attachAlphaChanger", Table{{1, animated}}, "AlphaChanger"},
        {"AlphaChanger", Table{{1, animated}}, "AlphaChanger"},
        {"attachFrameAnimation", Table{{1, animated}}, "FrameAnimation"},
        {"FrameAnimation", Table{{1, animated}}, "FrameAnimation"},
        {"attachMoverX", Table{{1, animated}}, "MoverX"},
        {"MoverX", Table{{1, animated}}, "MoverX"},
        {"attachMoverY", Table{{1, animated}}, "MoverY"},
        {"MoverY", Table{{1, animated}}, "MoverY"},
        {"attachScalerX", Table{{1, animated}}, "ScalerX"},
        {"ScalerX", Table{{1, animated}}, "ScalerX"},
        {"attachScalerY", Table{{1, animated}}, "ScalerY"},
        {"ScalerY", Table{{1, animated}}, "ScalerY"},
        {"attachResizerX", Table{{1, animated}}, "ResizerX"},
        {"ResizerX", Table{{1, animated}}, "ResizerX"},
        {"attachResizerY", Table{{1, animated}}, "ResizerY"},
        {"ResizerY", Table{{1, animated}}, "ResizerY"},
        {"attachTiledScrollerX", Table{{1, animated}}, "TileScrollerX"},
        {"TileScrollerX", Table{{1, animated}}, "TileScrollerX"},
        {"TiledScrollerX", Table{{1, animated}}, "TileScrollerX"},
        {"attachTileScrollerX", Table{{1, animated}}, "TileScrollerX"},
        {"attachTiledScrollerY", Table{{1, animated}}, "TileScrollerY"},
        {"TileScrollerY", Table{{1, animated}}, "TileScrollerY"},
        {"TiledScrollerY", Table{{1, animated}}, "TileScrollerY"},
        {"attachTileScrollerY", Table{{1, animated}}, "TileScrollerY"},
        {"attachRotator", Table{{1, animated}}, "Rotator"},
        {"Rotator", Table{{1, animated}}, "Rotator"},
        {"attachRedChanger", Table{{1, animated}}, "RedChanger"},
        {"RedChanger", Table{{1, animated}}, "RedChanger"},
        {"attachGreenChanger", Table{{1, animated}}, "GreenChanger"},
        {"GreenChanger", Table{{1, animated}}, "GreenChanger"},
        {"attachBlueChanger", Table{{1, animated}}, "BlueChanger"},
        {"BlueChanger", Table{{1, animated}}, "BlueChanger"},
    };
    for (const Case& c : cases) {
        EXPECT_TRUE(hasObjectConstructor(c.name)) << c.name;
        // A dotted prefix must not matter: Label and chapter1.scenes.Label have to make the same
        // kind, since the part after the last dot picks the constructor.
        for (const std::string& type :
             {std::string(c.name), "chapter1.scenes." + std::string(c.name)}) {
            // A fresh copy for each call, so that anything a constructor writes into its table
            // can't leak into the second form of the name.
            Table params = c.params;
            ObjectRef made = createObject(type, params);
            // Stops the test on a null result, because the next line dereferences it.
            ASSERT_TRUE(made) << type;
            EXPECT_EQ(made->kind(), c.kind) << type;
            // Removed at once so that objects from earlier rows don't pile up beside the later
            // ones.
            made->destroy();
        }
    }
}

// An unknown name is refused in both forms, whatever the table, and makes nothing: the
// helpers' own names and a name spelt in another case are no kinds.
TEST_F(ObjectKinds, UnknownNamesAreRefusedAndMakeNothing) {
    // type goes to createObject as given; name is the part expected in the message, so
    // chapter1.Gizmo is paired with Gizmo.
    struct Case {
        const char* type;
        const char* name;  // as the error names it
    };
    const std::vector<Case> cases{
        {"Gizmo", "Gizmo"},
        {"chapter1.Gizmo", "Gizmo"},
        {"label", "label"},
        {"smartLabel", "smartLabel"},
        {"standardObjectInit", "standardObjectInit"},
        {"Label.", ""},
        {"", ""},
    };
    // Counted once before the loop and compared once after it, so a single object left behind by
    // one of the refused calls fails the test.
    const std::size_t before = tree().objectCount();
    for (const Case& c : cases) {
        // The message carries the name without its prefix: chapter1.Gizmo gives "Gizmo wrapper
        // does not exist!".
        const std::string error = std::string(c.name) + " wrapper does not exist!";
        EXPECT_FALSE(hasObjectConstructor(c.name)) << c.type;
        Table params{{"text", "a"}};
        EXPECT_EQ(errorOf([&] { createObject(c.type, params); }), error) << c.type;
        // The refusal has to come before anything is written to the caller's table.
        EXPECT_TRUE(params.sameContent(Table{{"text", "a"}})) << c.type;
        // A number in place of a table gives the same error, which shows that the name is checked
        // before the parameters are looked at.
        EXPECT_EQ(errorOf([&] { createObject(c.type, Value(3)); }), error) << c.type;
    }
    EXPECT_EQ(tree().objectCount(), before);
}

}  // namespace
}  // namespace foundation_test
