/*
 * Attaches animators through constructor functions that take a parameter table, and checks the
 * kind made, its parent, its name and the property it drives. A constructor takes its target from
 * slot 1 and removes from the table what it uses, so each call here gets a freshly filled table.
 * Further tests cover the fallback to the scene's root object, targets that are refused, and
 * making an animator from the text of its kind.
 */
#include "game/foundation/objects/animator_constructors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/objects/object_kinds.h"

namespace foundation_test {
namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

class AnimatorConstructors : public FoundationTest {
protected:
    AnimatorConstructors() {
        Table p{{"name", "lamp"}};
        lamp = Container(p);
    }
    ObjectRef lamp;
};

// Every constructor and alias makes its kind, which drives its property by the value model.
TEST_F(AnimatorConstructors, EveryConstructorAndAliasDrivesItsProperty) {
    struct Case {
        const char* constructor;
        ObjectRef (*attach)(Table&);
        const char* kind;
        const char* property;
    };
    // An alias sits beside the constructor it matches, and the kind column shows that both lead to
    // one kind: TiledScrollerX, for instance, gives TileScrollerX.
    const std::vector<Case> cases{
        {"attachAlphaChanger", attachAlphaChanger, "AlphaChanger", "alpha"},
        {"AlphaChanger", AlphaChanger, "AlphaChanger", "alpha"},
        {"attachMoverX", attachMoverX, "MoverX", "x"},
        {"MoverX", MoverX, "MoverX", "x"},
        {"attachMoverY", attachMoverY, "MoverY", "y"},
        {"MoverY", MoverY, "MoverY", "y"},
        {"attachScalerX", attachScalerX, "ScalerX", "scale_x"},
        {"ScalerX", ScalerX, "ScalerX", "scale_x"},
        {"attachScalerY", attachScalerY, "ScalerY", "scale_y"},
        {"ScalerY", ScalerY, "ScalerY", "scale_y"},
        {"attachResizerX", attachResizerX, "ResizerX", "w"},
        {"ResizerX", ResizerX, "ResizerX", "w"},
        {"attachResizerY", attachResizerY, "ResizerY", "h"},
        {"ResizerY", ResizerY, "ResizerY", "h"},
        {"attachTiledScrollerX", attachTiledScrollerX, "TileScrollerX", "tile_scroll_x"},
        {"TileScrollerX", TileScrollerX, "TileScrollerX", "tile_scroll_x"},
        {"TiledScrollerX", TiledScrollerX, "TileScrollerX", "tile_scroll_x"},
        {"attachTileScrollerX", attachTileScrollerX, "TileScrollerX", "tile_scroll_x"},
        {"attachTiledScrollerY", attachTiledScrollerY, "TileScrollerY", "tile_scroll_y"},
        {"TileScrollerY", TileScrollerY, "TileScrollerY", "tile_scroll_y"},
        {"TiledScrollerY", TiledScrollerY, "TileScrollerY", "tile_scroll_y"},
        {"attachTileScrollerY", attachTileScrollerY, "TileScrollerY", "tile_scroll_y"},
        {"attachRotator", attachRotator, "Rotator", "angle"},
        {"Rotator", Rotator, "Rotator", "angle"},
        {"attachRedChanger", attachRedChanger, "RedChanger", "red"},
        {"RedChanger", RedChanger, "RedChanger", "red"},
        {"attachGreenChanger", attachGreenChanger, "GreenChanger", "green"},
        {"GreenChanger", GreenChanger, "GreenChanger", "green"},
        {"attachBlueChanger", attachBlueChanger, "BlueChanger", "blue"},
        {"BlueChanger", BlueChanger, "BlueChanger", "blue"},
    };
    std::vector<ObjectRef> targets;
    for (const Case& c : cases) {
        Table o{{"x", 0}};
        ObjectRef target = Container(o);
        // Each row animates an object of its own, so rows that drive the same property cannot
        // overwrite each other. The references are kept because the values are read after the
        // clock has moved.
        targets.push_back(target);
        // At speed 2 one period lasts 0.5 s and ends on offset plus amplitude, 20 + 40 = 60. The
        // clock is later taken one frame past that, so the value read is the one the property
        // rests on.
        Table p{{1, Value(target)}, {"offset", 20}, {"amplitude", 40}, {"speed", 2}};
        ObjectRef a = c.attach(p);
        EXPECT_EQ(a->kind(), c.kind) << c.constructor;
        EXPECT_EQ(a->parent(), target.get()) << c.constructor;
        EXPECT_TRUE(hasAnimatorConstructor(c.constructor)) << c.constructor;
    }
    advance(0.5 + 1.0 / 60);
    for (std::size_t i = 0; i < cases.size(); ++i)
        EXPECT_NEAR(targets[i]->number(cases[i].property), 60, 1e-9) << cases[i].constructor;
}

TEST_F(AnimatorConstructors, ConsumesTargetParentAndNameOnly) {
    Table other_params{{"name", "other"}};
    ObjectRef other = Container(other_params);
    // An explicit parent wins over the object in slot 1. Slot 1, parent and name are taken out of
    // the table, while speed and amplitude must be left in it.
    Table p{{1, Value(lamp)},
            {"parent", Value(other)},
            {"name", "fade"},
            {"speed", 2},
            {"amplitude", 255}};
    ObjectRef a = attachAlphaChanger(p);
    EXPECT_EQ(a->parent(), other.get());
    EXPECT_EQ(a->name(), "fade");
    EXPECT_TRUE(p.sameContent(Table{{"speed", 2}, {"amplitude", 255}}));

    Table unnamed{{1, Value(lamp)}, {"offset", 0}, {"amplitude", 255}, {"speed", 2}};
    ObjectRef b = attachAlphaChanger(unnamed);
    EXPECT_EQ(b->parent(), lamp.get());
    EXPECT_TRUE(b->name().starts_with("__unnamed_"));  // the tree names nameless objects

    Table frames{{1, Value(lamp)}, {"frames", 4}};
    EXPECT_EQ(attachFrameAnimation(frames)->kind(), "FrameAnimation");
}

TEST_F(AnimatorConstructors, WithoutTargetTheSceneRootObjectIsAnimated) {
    // The room is entered first because the fallback needs a scene with a root object.
    enterRoom();
    Table p{{"amplitude", 1}};
    EXPECT_EQ(attachMoverX(p)->parent(), roomRoot());
}

TEST_F(AnimatorConstructors, Errors) {
    // Counted before the failing calls, so that the last check can show that a refused target
    // leaves no half-made animator in the tree.
    std::size_t before = tree().objectCount();
    struct Case {
        ObjectRef (*attach)(Table&);
        const char* who;
    };
    for (const Case& c : {Case{attachTileScrollerX, "standardAnimatorInit (attachTileScrollerX)"},
                          Case{attachAlphaChanger, "standardAnimatorInit (attachAlphaChanger)"}}) {
        // A plain table in slot 1 has no full_name and leads to the reported message, which names
        // the constructor that was called. The text further down leads to a different, shorter
        // error that names the kind instead.
        Table p{{1, platform::tbl({{"x", 1}})}};
        EXPECT_EQ(errorOf([&] { c.attach(p); }),
                  reported(c.who,
                           "Expected first parameter of table to be non-keyworded parent, but got "
                           "table value without full_name property."));
    }
    Table text{{1, "lamp"}};
    EXPECT_EQ(errorOf([&] { attachMoverX(text); }), "parent of MoverX is not an object");
    EXPECT_EQ(tree().objectCount(), before);
}

TEST_F(AnimatorConstructors, CreateObjectCopiesAnimatorKinds) {
    Table p{{1, Value(lamp)}, {"amplitude", 3}};
    ObjectRef original = attachScalerY(p);
    // A second table is needed because the first call has already taken the target out of p. The
    // type read from the original then serves as the kind to make.
    Table copy{{1, Value(lamp)}, {"amplitude", 3}};
    ObjectRef made = createObject(original->get("type").asText(), copy);
    EXPECT_EQ(made->kind(), "ScalerY");
    // createObject takes the alias spelling as well, but the object made carries the kind
    // TileScrollerX.
    Table tiled{{1, Value(lamp)}};
    EXPECT_EQ(createObject("TiledScrollerX", tiled)->kind(), "TileScrollerX");
}

}  // namespace
}  // namespace foundation_test
