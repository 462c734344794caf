/*
 * Checks the shake of the viewport, or of another object given as parent. A shake attaches two
 * animators and raises a flag that isViewportShaking reads; once the animators are done, the
 * object is put back at its origin and the flag falls in a later pass. The tests therefore step
 * the clock, look at the animators and the flag separately, and leave some time between the two.
 */
#include "game/foundation/objects/viewport_shake.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "platform/animator.h"

namespace foundation_test {
namespace {

using platform::ObjectRef;
using platform::Table;
using platform::Value;

class Shake : public FoundationTest {
protected:
    Shake() {
        enterRoom();
        // An origin other than zero, so that returning to it can be told from being reset to (0,
        // 0).
        tree().viewport().setPosition(12, 7);
    }
    platform::Object& view() { return tree().viewport(); }
};

TEST_F(Shake, TheViewReturnsToItsOriginAndTheFlagGoesAPassLater) {
    // Speed 3 over two periods: the last frame's sine value leaves it a little off.
    util::shakeViewport(Table{{"amplitude", platform::tbl({6, 8})}, {"periods", 2}, {"speed", 3}});
    EXPECT_TRUE(util::isViewportShaking());
    EXPECT_EQ(platform::animatorsOf(view()).size(), 2u);
    bool moved_x = false, moved_y = false;
    // The limit of 60 steps, about 1.33 seconds, keeps a shake that does not end from hanging the
    // test.
    for (int i = 0; i < 60 && platform::isAnimating(view()); ++i) {
        platform().step(1.0 / 45);
        // Collected over all frames, since a single frame may find the view crossing its origin.
        moved_x |= view().x() != 12;
        moved_y |= view().y() != 7;
    }
    EXPECT_TRUE(moved_x);
    EXPECT_TRUE(moved_y);
    advance(0.5);
    EXPECT_FALSE(util::isViewportShaking());
    EXPECT_DOUBLE_EQ(view().x(), 12);
    EXPECT_DOUBLE_EQ(view().y(), 7);
    EXPECT_TRUE(platform::animatorsOf(view()).empty());
}

TEST_F(Shake, ANumberShakesVerticallyOnly) {
    // A plain number is the vertical amplitude; the pair in the test above gives x and y.
    util::shakeViewport(Table{{"amplitude", 8}, {"periods", 1}, {"speed", 2}});
    for (int i = 0; i < 10; ++i) {
        platform().step(0.02);
        EXPECT_EQ(view().x(), 12);
    }
    EXPECT_NE(view().y(), 7);
}

TEST_F(Shake, OneShakeAtATimeAndMissingParametersAttachNothing) {
    util::shakeViewport(Table{{"amplitude", 8}, {"periods", 1}, {"speed", 2}});
    util::shakeViewport(Table{{"amplitude", 8}, {"periods", 5}, {"speed", 2}});
    EXPECT_TRUE(
        platform().log.contains("util.shakeViewport can't be executed while viewport is shaking"));
    // The first shake's two animators, which exist even for a plain number. Had the second call
    // been accepted, there would be more.
    EXPECT_EQ(platform::animatorsOf(view()).size(), 2u);
    advance(2);
    EXPECT_FALSE(util::isViewportShaking());

    struct Case {
        Table params;
        std::string error;
    };
    // Parameters are checked in the order amplitude, periods, speed, so the empty table reports
    // amplitude.
    const std::vector<Case> cases{
        {Table{{"periods", 1}, {"speed", 1}}, "util.shakeViewport: amplitude param missing"},
        {Table{{"amplitude", 1}, {"speed", 1}}, "util.shakeViewport: periods param missing"},
        {Table{{"amplitude", 1}, {"periods", 1}}, "util.shakeViewport: speed param missing"},
        {Table{}, "util.shakeViewport: amplitude param missing"}};
    for (const Case& c : cases) {
        EXPECT_EQ(errorOf([&] { util::shakeViewport(c.params); }), c.error);
        // The check comes before any change, so a refused call leaves neither an animator nor a
        // raised flag that would block the next shake.
        EXPECT_TRUE(platform::animatorsOf(view()).empty());
        EXPECT_FALSE(util::isViewportShaking());
    }
}

TEST_F(Shake, TheShakeWaitsForOtherAnimatorsAndItsDelay) {
    Table p{{"name", "plate"}, {"x", 40}, {"y", 30}};
    ObjectRef plate = Container(p);
    Table other{{1, Value(plate)}, {"amplitude", 0}, {"speed", 0.25}};  // 4 s, moves nothing
    attachScalerX(other);
    // With a parent the plate shakes instead of the viewport, though the flag is the same.
    util::shakeViewport(Table{{"amplitude", platform::tbl({5, 5})},
                              {"periods", 1},
                              {"speed", 2},
                              {"delay", 1},
                              {"parent", Value(plate)}});
    advance(2);  // the movers are done, the scaler is not
    EXPECT_TRUE(util::isViewportShaking());
    // At 4.5 seconds the 4 second scaler has ended too, which lets the plate return to its origin
    // and the flag fall.
    advance(2.5);
    EXPECT_FALSE(util::isViewportShaking());
    EXPECT_DOUBLE_EQ(plate->x(), 40);
    EXPECT_DOUBLE_EQ(plate->y(), 30);
}

TEST_F(Shake, ASceneChangeEndsItAtOnce) {
    // Ten periods, so that the shake cannot have ended by itself within the half second this test
    // covers.
    util::shakeViewport(Table{{"amplitude", 8}, {"periods", 10}, {"speed", 1}});
    advance(0.3);
    platform().scenes.switchTo("test.Room", "fade", 0.5);
    advance(0.1);
    // The fade lasts 0.5 seconds and is only 0.1 in, so the animators go at the start of the
    // change, not with the new scene.
    EXPECT_TRUE(platform::animatorsOf(view()).empty());
    advance(0.1);
    EXPECT_FALSE(util::isViewportShaking());
}

}  // namespace
}  // namespace foundation_test
