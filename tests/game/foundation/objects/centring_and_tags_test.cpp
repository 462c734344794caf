/*
 * Checks the placing and fitting of objects inside a parent, and a set of small helpers for
 * identifiers, tags, localized texts and delayed destruction. The placing tests put boxes into a
 * frame of 400 by 300 made by the fixture, so their expected numbers follow from that size. Tests
 * that need other images or texts write the data files first. The delayed destruction test depends
 * on the order of its scene change, pause and clock steps.
 */
#include "game/foundation/objects/centring_and_tags.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"

namespace foundation_test {
namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

class Centring : public FoundationTest {
protected:
    Centring() {
        Table p{{"name", "frame"}, {"w", 400}, {"h", 300}};
        frame = Container(p);
    }
    ObjectRef box(double w, double h, const std::string& image = "") {
        Table p{{"w", w}, {"h", h}, {"parent", Value(frame)}};
        if (!image.empty()) p.set("image", image);
        return Container(p);
    }
    ObjectRef frame;
};

TEST_F(Centring, CentreFitsByResizingOrScalingAndNotBoth) {
    struct Case {
        double w, h;
        bool resize, scale;
        double x, y, out_w, out_h, scale_xy, pivot_x, pivot_y;
    };
    // Resizing 100 by 50 uses the smaller of 400 / 100 = 4 and 300 / 50 = 6, which gives 400 by
    // 200 at y = (300 - 200) / 2 = 50, with the pivot in the middle. Scaling uses the same factor
    // 4 but leaves size, position and pivot as in the row that is only placed.
    const std::vector<Case> cases{
        {100, 50, false, false, 150, 125, 100, 50, 1, 0, 0},
        {100, 50, true, false, 0, 50, 400, 200, 1, 200, 100},
        {100, 50, false, true, 150, 125, 100, 50, 4, 0, 0},
        {100, 100, true, false, 50, 0, 300, 300, 1, 150, 150},
        {100, 50, true, true, 150, 125, 100, 50, 1, 0, 0},  // both on: only placed
    };
    for (const Case& c : cases) {
        ObjectRef o = box(c.w, c.h);
        util::centerObject(*o, c.resize, c.scale);
        EXPECT_EQ(o->x(), c.x) << c.w << "x" << c.h << " " << c.resize << c.scale;
        EXPECT_EQ(o->y(), c.y);
        EXPECT_EQ(o->w(), c.out_w);
        EXPECT_EQ(o->h(), c.out_h);
        EXPECT_EQ(o->scaleX(), c.scale_xy);
        EXPECT_EQ(o->scaleY(), c.scale_xy);
        EXPECT_EQ(o->pivotX(), c.pivot_x);
        EXPECT_EQ(o->pivotY(), c.pivot_y);
    }
}

TEST_F(Centring, PercentModeTakesTheEdgeAsItsSizeCappedAtAHundred) {
    struct Case {
        double edge, w, h;
    };
    // The edge is a percentage taken off the parent's size, with its sign ignored: 10 and -10 both
    // give 400 * 0.9 = 360 and 300 * 0.9 = 270. 150 is capped at 100 and leaves 0 by 0. The box's
    // own proportions play no part, and the 5 passed in moves x from 20 to 25.
    for (const Case& c : {Case{-10, 360, 270}, Case{10, 360, 270}, Case{150, 0, 0}}) {
        ObjectRef o = box(100, 50);
        util::centerObject_new(*o, false, false, 5, 0, true, c.edge);
        EXPECT_EQ(o->w(), c.w) << c.edge;
        EXPECT_EQ(o->h(), c.h) << c.edge;
        EXPECT_EQ(o->x(), (400 - c.w) / 2 + 5) << c.edge;
        EXPECT_EQ(o->y(), (300 - c.h) / 2) << c.edge;
        EXPECT_EQ(o->pivotX(), c.w / 2) << c.edge;
    }
    ObjectRef o = box(100, 50);
    // Leaving out the edge is an error in percent mode, and the object keeps its size, as the
    // checks after the next call rely on.
    EXPECT_EQ(errorOf([&] { util::centerObject_new(*o, false, false, 0, 0, true); }),
              "centerObject_new: percent mode needs an edge percentage");
    // With percent mode asked for, the other modes stay off: the object is only placed.
    util::centerObject_new(*o, true, false, 0, 0, true, 10);
    EXPECT_EQ(o->w(), 100);
    EXPECT_EQ(o->x(), 150);
}

TEST_F(Centring, AnImageShrinksToFitItsParentAndASmallOneKeepsItsSize) {
    ObjectRef big = box(10, 10, "0xFF0000");  // a colour image is 1 x 1: kept at 1 x 1
    util::centerObjectInParent(*big);
    EXPECT_EQ(big->w(), 1);
    EXPECT_EQ(big->x(), 199.5);
    // The size comes from the image and not from the 10 by 10 box, so x is (400 - 80) / 2 = 160
    // and y is (300 - 40) / 2 = 130. Without an image the box's own size is used.
    ObjectRef lamp = box(10, 10, "ui.lamp");  // 80 x 40 fits as it is
    util::centerObjectInParent(*lamp);
    EXPECT_EQ(lamp->w(), 80);
    EXPECT_EQ(lamp->h(), 40);
    EXPECT_EQ(lamp->x(), 160);
    EXPECT_EQ(lamp->y(), 130);
    ObjectRef none = box(100, 20);
    util::centerObjectInParent(*none);
    EXPECT_EQ(none->w(), 100);
    EXPECT_EQ(none->y(), 140);
}

TEST_F(Centring, AnImageLargerThanItsParentKeepsItsAspect) {
    dir_.write("data/images/ui/poster.png", "");
    // The image file is empty, so its size comes from this index, and the images have to be loaded
    // again to take it in.
    dir_.write("data/images.json", R"({ "ui.lamp": [80, 40], "ui.poster": [2000, 1000] })");
    platform().images.load(platform().data);
    Table p{{"w", 500}, {"h", 400}};
    ObjectRef parent = Container(p);
    Table c{{"image", "ui.poster"}, {"parent", Value(parent)}};
    ObjectRef o = Container(c);
    util::centerObjectInParent(*o);
    // 400 by 200 is a fifth of the image both ways, so its 2 to 1 shape is kept; in the 500 by 400
    // parent that leaves 50 at the sides and 100 above and below.
    EXPECT_EQ(o->w(), 400);
    EXPECT_EQ(o->h(), 200);
    EXPECT_EQ(o->x(), 50);
    EXPECT_EQ(o->y(), 100);
}

TEST(CentringCase, IdentifiersAndTags) {
    struct Case {
        std::string in, camel, pascal;
    };
    // strToCamel raises the first letter, lowers the rest and keeps underscores.
    // strUnderscoreToPascalCase drops them and raises each part; the empty part in a__b adds
    // nothing.
    const std::vector<Case> cases{{"WORD", "Word", "Word"},
                                  {"first_second_third", "First_second_third", "FirstSecondThird"},
                                  {"", "", ""},
                                  {"a__b", "A__b", "AB"}};
    for (const Case& c : cases) {
        EXPECT_EQ(util::strToCamel(c.in), c.camel) << c.in;
        EXPECT_EQ(util::strUnderscoreToPascalCase(c.in), c.pascal) << c.in;
    }
}

TEST_F(Centring, TagsGiveTheirPairsAndBareWordsAreTrue) {
    struct Case {
        std::string tag;
        Table expected;
    };
    // Semicolons separate the entries and a colon separates key from value. Whatever follows a
    // second colon is dropped, so a:b:c gives a = b, and values stay text, so y is "1" and not a
    // number.
    const std::vector<Case> cases{
        {"kind:lamp;lit", Table{{"kind", "lamp"}, {"lit", true}}},
        {"a:b:c", Table{{"a", "b"}}},
        {"x;y:1", Table{{"x", true}, {"y", "1"}}},
    };
    ObjectRef o = box(1, 1);
    for (const Case& c : cases) {
        o->set("tag", c.tag);
        std::optional<Table> got = util::getObjectTagValues(*o);
        ASSERT_TRUE(got) << c.tag;
        EXPECT_TRUE(got->sameContent(c.expected)) << c.tag;
    }
    o->set("tag", "");
    EXPECT_FALSE(util::getObjectTagValues(*o));
    Table t{{"a", 1}, {"b", "x"}};
    // The search goes through values and not keys: x is found as a value, while a is there as a
    // key alone.
    EXPECT_TRUE(util::tableHasValue(t, "x"));
    EXPECT_FALSE(util::tableContainsValue(t, "a"));
}

TEST_F(Centring, TheTouchTextIsChosenOnlyOffThePcAndWhenItExists) {
    dir_.write("data/texts/en/ui.json",
               R"({ "ui.TAP": "Click", "ui.TAP_TOUCH": "Tap", "ui.DRAG": "Drag",
                    "ui.GO": "Go to %scene%", "ui.STREET": "the street" })");
    struct Case {
        std::string idiom, key, expected;
    };
    // ui.DRAG has no _TOUCH entry in the file written above, so even a tablet keeps the plain key.
    const std::vector<Case> cases{{"tablet", "ui.TAP", "ui.TAP_TOUCH"},
                                  {"mobile", "ui.TAP", "ui.TAP_TOUCH"},
                                  {"tablet", "ui.DRAG", "ui.DRAG"},
                                  {"pc", "ui.TAP", "ui.TAP"}};
    for (const Case& c : cases) {
        platform().device.setIdiom(c.idiom);
        EXPECT_EQ(getInputSpecificTextKey(c.key), c.expected) << c.idiom << " " << c.key;
    }
    // The placeholder is replaced by the text found under the second key, not by the key itself.
    EXPECT_EQ(getSimpleCompoundLocalizedText("ui.GO", "%scene%", "ui.STREET"), "Go to the street");
}

TEST_F(Centring, LayoutAnimatorsAreSwitchedOnByName) {
    ObjectRef o = box(10, 10);
    Table a{{1, Value(o)}, {"name", "glow"}, {"enabled", false}, {"amplitude", 5}};
    ObjectRef glow = attachMoverX(a);
    util::triggerLayoutAnimators(*o, {"glow", "missing"});
    EXPECT_TRUE(glow->enabled());
}

TEST_F(Centring, DelayedDestructionWaitsAndOutlivesASceneChange) {
    enterRoom();
    // Both the object and the animator hang under the tree's root rather than in the room, so
    // entering the room again does not take them away with the old scene.
    Table u{{"parent", Value(&tree().root())}};
    ObjectRef o = Container(u);
    Table p{{1, Value(&tree().root())}, {"amplitude", 5}, {"periods", -1}};
    ObjectRef anim = attachMoverX(p);
    delayedDestroy(*o, 1);
    delayedAnimatorDestroy(*anim, 1);
    advance(0.5);
    enterRoom();  // a scene change cancels neither
    EXPECT_TRUE(o.exists());
    EXPECT_TRUE(anim.exists());
    platform().scenes.pause();  // the animator's clock runs on while paused
    advance(0.6);
    EXPECT_FALSE(o.exists());
    EXPECT_FALSE(anim.exists());
    platform().scenes.unpause();

    // The first attach took the target out of p, so the table is filled again; the assignment also
    // yields the lvalue that the constructor needs.
    ObjectRef gone = attachMoverX(p = Table{{1, Value(&tree().root())}, {"periods", -1}});
    delayedAnimatorDestroy(*gone, 1);
    gone->destroy();
    advance(1.1);  // nothing left to destroy: no error
    // A failure in the delayed call is looked for in the log, so the recent lines must hold no
    // error.
    for (const auto& line : platform().log.recent())
        EXPECT_NE(line.level, platform::Log::Level::Error) << line.text;
}

}  // namespace
}  // namespace foundation_test
