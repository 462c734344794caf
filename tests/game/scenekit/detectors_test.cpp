/*
 * Drives the scene helpers in a simulated room and reads the outcome from the object tree, the
 * log, the spoken comments and the registered events. The fixture's build callback counts room
 * builds and notes whether the scenes were locked during the latest one, which the reset test
 * relies on. Tests move time themselves with step or advance, so a wait can be probed just before
 * and just after its limit. Bad arguments are checked by the message that errorOf returns.
 */
#include "game/scenekit/detectors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/core/event_manager.h"
#include "game/core/module_manager.h"
#include "game/foundation/foundation_fixture.h"
#include "game/foundation/state/vars.h"
#include "game/runtime/say.h"
#include "platform/object_tree.h"

namespace {

using platform::tbl;
using platform::Value;
using testing_support::advance;
using testing_support::errorOf;

class DetectorsTest : public foundation_test::FoundationTest {
protected:
    DetectorsTest() {
        vars::declareGameWide();
        build = [this](foundation_test::RoomScene&) {
            ++builds;
            // Noted during the build because the lock is gone a frame later and could not be read
            // back then.
            built_locked = platform().scenes.isLocked();
        };
        // The callback is in place before the room is entered, so tests set builds to 0 before
        // they count.
        enterRoom();
    }
    // The 2:1 size matters to SmallAids, which checks that the proportions are kept.
    platform::Object& child(const char* name) {
        platform::Table p{{"name", name}, {"w", 100}, {"h", 50}};
        return tree().create("Container", *roomRoot(), p);
    }
    int builds = 0;
    bool built_locked = false;
};

TEST_F(DetectorsTest, UnlockAndResetRebuildsLockedAndUnlocksAFrameLater) {
    platform().scenes.lock();
    builds = 0;
    unlockAndResetScene();  // outside a game call the reset runs at once
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(built_locked);
    EXPECT_TRUE(platform().scenes.isLocked());
    // One frame is enough to release the lock that the reset itself left standing.
    platform().step(1.0 / 60);
    EXPECT_FALSE(platform().scenes.isLocked());
    // Within a click the rebuild waits for the click's end, still locked.
    builds = 0;
    auto step = std::make_shared<platform::Hotspot>();
    step->handler = [this] {
        // The frame above released the lock, so it is taken anew; built_locked then shows that the
        // rebuild came before the unlocking.
        platform().scenes.lock();
        unlockAndResetScene();
        EXPECT_EQ(builds, 0);
        return false;
    };
    platform().scenes.current()->bindHotspot("FF0000", step);
    platform().runHotspot("FF0000");
    EXPECT_EQ(builds, 1);
    EXPECT_TRUE(built_locked);
    platform().step(1.0 / 60);
    EXPECT_FALSE(platform().scenes.isLocked());
}

// The counter runs through the whole test: 1 after the zoom-out, 2 after the timeout, 4 after the
// two arrivals at the end.
TEST_F(DetectorsTest, FocusTriggersWaitForArrivalOrTheirTimeout) {
    int calls = 0;
    triggerCallbackAfterSceneZoomOut([&calls] { ++calls; });
    EXPECT_EQ(calls, 0);  // already there, yet never within the call
    platform().step(1.0 / 60);
    EXPECT_EQ(calls, 1);
    platform().step(1.0 / 60);
    EXPECT_EQ(calls, 1);

    // The view: the platform's scene root behind the scene's own roots.
    platform::Object& root = tree().sceneRoot();
    // Nothing moves the view back from x 300, so the target x 0 is never reached and only the
    // timeout can fire.
    root.setPosition(300, 0);
    triggerCallbackAfterFocusPointFinishes(tbl({0, 0, 1}), [&calls] { ++calls; });
    platform().scenes.pause();
    advance(20);
    EXPECT_EQ(calls, 1);  // paused: no time runs down
    platform().scenes.unpause();
    // 9.9 s and then 0.2 s straddle the ten-second limit; the 20 s spent paused count for nothing.
    advance(9.9);
    EXPECT_EQ(calls, 1);
    advance(0.2);
    EXPECT_EQ(calls, 2);
    EXPECT_TRUE(platform().log.contains(
        "WARNING: triggerCallbackAfterFocusPointFinishes triggered by fallback timeout."));

    // The view stands at x 300: a target of 300.05 is near enough, and the second trigger arrives
    // because its FocusRoot gives x as 0.0 in place of the view's own. Both fire in the same
    // frame.
    triggerCallbackAfterFocusPointFinishes(tbl({300.05, 0, 1}), [&calls] { ++calls; });
    triggerCallbackAfterFocusPointFinishes(
        tbl({0, 0, 1}), [&calls] { ++calls; }, FocusRoot{0.0, std::nullopt, std::nullopt});
    platform().step(1.0 / 60);
    EXPECT_EQ(calls, 4);
    EXPECT_EQ(errorOf([] { triggerCallbackAfterFocusPointFinishes(5, nullptr); }),
              "triggerCallbackAfterFocusPointFinishes: please pass focus_point_target as table "
              "like: {x, y, scale}");
}

TEST_F(DetectorsTest, AFocusTriggerOfAResetSceneNeverCallsBack) {
    int calls = 0;
    roomRoot()->setPosition(300, 0);
    triggerCallbackAfterSceneZoomOut([&calls] { ++calls; });
    platform().scenes.reset();
    // 11 s is past the ten-second fallback, so the reset has dropped the timeout as well as the
    // wait for arrival.
    advance(11);
    EXPECT_EQ(calls, 0);
}

// A small excess is forgiven according to the tolerance: 0.104 passes for 0.1 but 0.11 does not,
// and 0.2504 passes for 0.25 but 0.251 does not. The pair 1.0 and 1.1 needs this too, as their
// difference in binary is slightly above 0.1.
TEST_F(DetectorsTest, TolerancesCountTheDecimalsTheyAreWrittenWith) {
    struct Case {
        double a, b, tolerance;
        bool within;
    };
    const std::vector<Case> cases = {
        {1.0, 1.1, 0.1, true},   {0, 0.104, 0.1, true},   {0, 0.11, 0.1, false},
        {0, 0.2504, 0.25, true}, {0, 0.251, 0.25, false}, {5, 6, 1, true},
        {5, 6.01, 1, false},     {0, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.b) + " " + std::to_string(c.tolerance));
        EXPECT_EQ(areFloatsWithinTolerance(c.a, c.b, c.tolerance), c.within);
    }
    // Zero is accepted, as the last case shows; a negative tolerance raises the error.
    EXPECT_EQ(errorOf([] { areFloatsWithinTolerance(0, 0, -1); }), "tolerance must be positive");
}

// The second mover's period count is one higher than the first's, 0.5 with 1.5 or 2 with 3, so the
// two do not move in step. The multiplier of -0.05 is expected at 2 periods and not at 0.5.
TEST_F(DetectorsTest, ShakesRunTwoMoversOutOfPhase) {
    struct Case {
        double periods;
        bool multiplier;
    };
    for (const Case& c : {Case{0.5, false}, Case{2, true}}) {
        SCOPED_TRACE(c.periods);
        platform::Object& box = child("box");
        shakeObject(platform::Table{{"obj", Value(box.ref())}, {"periods", c.periods}});
        std::vector<platform::Object*> movers = box.childrenInDrawOrder();
        ASSERT_EQ(movers.size(), 2u);
        EXPECT_EQ(movers[0]->get("periods").asNumber(), c.periods);
        EXPECT_EQ(movers[1]->get("periods").asNumber(), c.periods + 1);
        for (platform::Object* mover : movers) {
            EXPECT_EQ(mover->get("amplitude").asNumber(), 3);
            EXPECT_EQ(mover->get("multiplier").asNumber(0), c.multiplier ? -0.05 : 0);
        }
        box.destroy();
    }
    // The empty table lacks obj as well, yet the message names periods.
    EXPECT_EQ(errorOf([] { shakeObject(platform::Table{}); }),
              "shakeObject: periods must be given");
}

TEST_F(DetectorsTest, AFullSceneDetectorShowsOnlyForItsItem) {
    EXPECT_EQ(errorOf([this] { createFullSceneItemUseDetector(*roomRoot(), "lens", "FFFFFF"); }),
              "Item \"lens\" not in inventory.");
    platform().inventory.add("lens");
    platform().inventory.add("rope");
    platform::ObjectRef map = createFullSceneItemUseDetector(*roomRoot(), "lens", "FFFFFF");
    ASSERT_TRUE(map);
    EXPECT_EQ(map->get("z_order").asNumber(), 700);
    // A second detector for the same item is refused while the first exists; the wording is left
    // open, as errorOf gives "(no error)" when nothing is thrown.
    EXPECT_NE(errorOf([this] { createFullSceneItemUseDetector(*roomRoot(), "lens", "FFFFFF"); }),
              "(no error)");
    struct Case {
        const char* selected;
        bool visible;
    };
    for (const Case& c : {Case{"", false}, Case{"rope", false}, Case{"lens", true}}) {
        SCOPED_TRACE(c.selected);
        if (*c.selected)
            platform().inventory.select(c.selected);
        else
            platform().inventory.selectNone();
        // The map follows the selection from frame to frame, so a step must pass before its
        // visibility is read.
        platform().step(1.0 / 60);
        EXPECT_EQ(map->visible(), c.visible);
    }
    // Losing the item ends the detector itself, not just its visibility: its event is gone a frame
    // later.
    platform().inventory.remove("lens");
    platform().step(1.0 / 60);
    EXPECT_FALSE(event::exists("lens_item_use_detector"));
}

// A layout's container has no size of its own and a scene's root need not have one: the
// map then still covers the window's width, and a tall window's height.
TEST_F(DetectorsTest, AFullSceneDetectorCoversTheSceneWhereNothingGivesItsSize) {
    platform().inventory.add("lens");
    platform::Object& unsized = tree().create("Container", *roomRoot(), platform::Table{});
    platform::Object& tall =
        tree().create("Container", *roomRoot(), platform::Table{{"w", 0}, {"h", 3000}});
    struct Case {
        platform::Object* wnd;
        double h_at_least;
    };
    for (const Case& c : {Case{&unsized, 1}, Case{&tall, 3000}}) {
        platform::ObjectRef map = createFullSceneItemUseDetector(*c.wnd, "lens", "ABCDEF");
        // The width comes from the room's root if it has one and otherwise from the tree's root,
        // never from the zero width of the window.
        const double root_w = roomRoot()->w();
        EXPECT_EQ(map->w(), root_w > 0 ? root_w : tree().root().w());
        EXPECT_GT(map->w(), 0);
        EXPECT_GE(map->h(), c.h_at_least);
        EXPECT_EQ(map->text("bounds:ABCDEF"), "0,0," + platform::Value(map->w()).toString() + "," +
                                                  platform::Value(map->h()).toString());
        // Map and event both go before the next round, since a second detector for the same item
        // would be refused.
        map->destroy();
        event::destroy("lens_item_use_detector");
    }
}

TEST_F(DetectorsTest, TapWatchersCallBackUntilTheExceptionColour) {
    platform::Table p{
        {"name", "amp"},
        {"w", 1820},
        {"h", 1024},
        {"regions", tbl({tbl({{"color", "00FF00"}, {"x", 0}, {"y", 0}, {"w", 100}, {"h", 100}})})}};
    tree().create("ActionMap", *roomRoot(), p);
    // The pointer callbacks of ui come with the scene runtime; the modules hear releases.
    platform().entryPoints().onPointerReleased = [] { mmng::onPointerReleased(); };
    commentOnTapAnywhereUntilException("00FF00", "ui.TAP");
    // Positions are given in the room's coordinates and converted, because the pointer works in
    // those of the top level.
    auto tap = [this](double x, double y) {
        platform::Point top = roomRoot()->toTop({x, y});
        platform().pointer.move(top.x, top.y);
        platform().pointer.clickAt(top.x, top.y);
        platform().step(1.0 / 60);
    };
    // Both points lie outside the 100 by 100 region of the exception colour, so each tap adds a
    // comment; (50, 50) lies inside it.
    tap(500, 500);
    tap(600, 600);
    EXPECT_EQ(ui::sayState().said.size(), 2u);
    tap(50, 50);  // the exception ends the watching without a comment
    tap(500, 500);
    EXPECT_EQ(ui::sayState().said.size(), 2u);
    EXPECT_FALSE(event::exists("tapAnywhereEvent"));
}

TEST_F(DetectorsTest, SmallAids) {
    platform::Object& box = child("box");
    // The height follows the width: 50 * 40 / 100 = 20.
    autoSize(box, 40);
    EXPECT_EQ(box.w(), 40);
    EXPECT_EQ(box.h(), 20);
    destroyObjectIfExists("test.nothing_here");
    // The name is copied first, as box must not be used once its object is destroyed.
    std::string name = box.fullName();
    destroyObjectIfExists(name);
    EXPECT_EQ(tree().find(name), nullptr);
    EXPECT_EQ(getDecodedTable(5), "number");
    EXPECT_EQ(getDecodedTable(tbl()), "{}");
    EXPECT_EQ(getDecodedTable(tbl({{"a", 1}, {"b", "x"}})), "{a = 1, b = \"x\"}");
}

TEST_F(DetectorsTest, ASpacedParticleFeedsItsSpaceUntilItsEmitterIsOff) {
    dir_.write("data/particles/fog.particle",
               R"({ "spaces": { "s": { "emitters": { "e": { "rate": 20, "life": 0.5 } } } } })");
    SpacedParticle fog = createSpacedParticle(*roomRoot(), *roomRoot(), "fog.particle", "s", "e");
    // 20 particles a second for 0.3 s make 6, and none has outlived its 0.5 s yet. After the
    // emitter is switched off, 0.6 s is long enough for the last one to expire.
    advance(0.3, 0.1);
    EXPECT_EQ(fog.pSpace->number("particle_count"), 6);
    EXPECT_EQ(fog.pEmmiter->number("particle_count"), 6);
    fog.pEmmiter->set("emitting", 0);
    advance(0.6, 0.1);
    EXPECT_EQ(fog.pSpace->number("particle_count"), 0);
}

}  // namespace
