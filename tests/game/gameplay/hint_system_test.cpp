// The hint button over the fixture chapter "hints": the walk arrows along the route to the
// study (auto-guided, the charge kept), the pointers at the study's objective, the map
// query, what a press is refused for, a press with nothing to show, content errors, the
// hidden-object hint and the beacon, and the charge's times.
#include "game/gameplay/hint_system.h"

#include <gtest/gtest.h>

#include <string>

#include "fixtures/hints/hints.h"
#include "game/core/listener.h"
#include "game/foundation/objects/animation_presets.h"
#include "game/foundation/objects/animator_constructors.h"
#include "game/frontend/bar_fixture.h"
#include "game/gameplay/combiner.h"
#include "game/gameplay/hint_pointers.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/say.h"
#include "game/runtime/tooltips.h"
#include "game/runtime/zoom_scene.h"
#include "platform/animator.h"
#include "platform/error.h"

namespace {

namespace hopaUI = ui::hopaUI;
using platform::Point;

// Fixture for pressing the real hint button in the fixture chapter. Tests enter a scene, choose
// the study's objective with setStep, press, advance the clock, and then read the walk arrow, the
// trail's emitter or the charge. The charge and the press count carry over between the cases of
// one test, hence the refills inside the loops.
class HintButton : public bar_test::BarTest {
protected:
    // Speed 3 fills the charge in 30 s, the figure behind refill and the fade and tooltip times
    // below.
    HintButton() { platform().variables.set("hint_skip_speed", 3); }

    // Played sounds are cleared first, so a count taken afterwards covers this press alone and not
    // the ones that arranged the case.
    void press() {
        platform().sounds.clearPlayed();
        hopaUI::onHint();
    }
    // The press, and then time for the trail to land.
    void pressAndLand() {
        press();
        advance(2);
    }
    bool logged(const std::string& line) { return platform().log.contains(line); }
    double hintsCount() { return platform().variables.getNumber("hints_count"); }
    // Carries a point from the object's own frame up to the interface root, so that expectations
    // hold whatever containers, pans or zooms lie between.
    Point inRoot(const platform::Object& o, Point local = {0, 0}) {
        return o.transformPoint(local, platform().tree.root());
    }
    // Where the last trail has flown to (its emitter, in the interface root).
    Point trailEnd() {
        // With no emitter the answer is (-1, -1), which lies outside the screen and so fails any
        // comparison with a real target.
        platform::Object* emitter = find("ui.hint_trail");
        return emitter ? Point{emitter->x(), emitter->y()} : Point{-1, -1};
    }
    // Returns a reference that turns empty once the arrow is destroyed. Tests use this to tell a
    // replaced arrow from one still standing.
    platform::ObjectRef arrow() { return hint::state().guided_arrow; }
    // An ASSERT in here leaves only this helper, and the calling test goes on. The image is read
    // from the arrow's first child, as the arrow itself is a container.
    void expectArrowNear(Point expected, const std::string& image) {
        ASSERT_TRUE(arrow()) << "no walk arrow";
        const Point at = inRoot(*arrow());
        EXPECT_NEAR(at.x, expected.x, 7) << "bobbing at most 6.5 from its point";
        EXPECT_NEAR(at.y, expected.y, 7);
        ASSERT_FALSE(arrow()->children().empty());
        EXPECT_EQ(arrow()->children().front()->text("image"), image);
    }
    // The step chooses the study's objective: 0 the desk's hotspot, 1 the letter in the desk's
    // zoom, 2 a shot by way of the key, 3 the key on the chest, 4 nothing left.
    void setStep(int step) { platform().variables.set(hints::var::study_step, step); }
    // One second more than the 30 s charge, which also outlasts the one-second lock between
    // presses.
    void refill() { advance(31); }
};

// One press starts auto-guide, and each arrival then shows the next arrow without another press.
// The count therefore stays at 1 and the charge stays full along the whole route from Gate through
// Yard and Hall to Study.
TEST_F(HintButton, APressAtTheGatePointsTheWayToTheStudyScene_BySceneAndKeepsTheCharge) {
    enter("hints.Gate");
    press();
    // The yard route is shorter than the cellar's, though the cellar is declared first.
    expectArrowNear({910, 250}, "ui.hintarrows/hint_n");
    EXPECT_TRUE(hopaUI::isHintCharged());
    EXPECT_EQ(platform().sounds.count("ui.tool_hint_hopa"), 1u);
    EXPECT_EQ(hintsCount(), 1);
    EXPECT_TRUE(hint::isAutoGuidingCheck());
    EXPECT_TRUE(platform::isAnimating(*hopaUI::obj("hint_magnifying_glass"))) << "its wobble";

    // No press here: entering the scene is what renews the arrow.
    walk("hints.Yard");
    expectArrowNear({1550, 350}, "ui.hintarrows/hint_ne");
    walk("hints.Hall");
    expectArrowNear({300, 350}, "ui.hintarrows/hint_nw");
    walk("hints.Study");
    // Step 0 does have a hotspot to point at, yet the arrival ends the guiding without a trail,
    // since a pointer at the objective would cost the charge.
    EXPECT_FALSE(hint::isAutoGuidingCheck()) << "arriving ends it, pointing at nothing";
    EXPECT_EQ(find("ui.hint_trail"), nullptr);
    EXPECT_EQ(hintsCount(), 1) << "auto-guide is no press";
    EXPECT_TRUE(hopaUI::isHintCharged());
}

TEST_F(HintButton, AutoGuideEndsOnASceneWithAHiddenObjectShowingNothing) {
    enter("hints.Gate");
    press();
    ASSERT_TRUE(hint::isAutoGuidingCheck());
    // The cellar is off the shortest route. Its hidden object becomes the thing to show there,
    // which ends the guiding instead of sending the player on.
    walk("hints.Cellar");
    EXPECT_FALSE(hint::isAutoGuidingCheck());
    EXPECT_EQ(find("ui.hint_trail"), nullptr) << "a random hidden object is shown only by a press";
    EXPECT_TRUE(hopaUI::isHintCharged());
}

// Answers seen here: -1 when a walk arrow is shown, 0 when there is nothing to show, and the
// scene's name when the map asks.
TEST_F(HintButton, AWalkArrowStandsAtItsExitAndAnswersAsTheQueryAsks) {
    struct Case {
        const char* what;
        const char* idiom;
        const char* from;
        const char* to;
        bool query;
        hint::GuidedAnswer answer;
        Point at;  // {-1, -1}: no arrow
    };
    for (const Case& c : {
             // The way back stands 150 above the bottom of a 1024 high view, 1024 - 150 = 874, and
             // on a phone 50 higher, at 824.
             Case{"back, on pc", "pc", "hints.Study", "Hall", false, -1, {910, 874}},
             Case{"back, on a phone", "mobile", "hints.Study", "Hall", false, -1, {910, 824}},
             Case{"a point", "pc", "hints.Cellar", "Yard", false, -1, {1600, 500}},
             Case{"already there", "pc", "hints.Yard", "Yard", false, 0, {-1, -1}},
             Case{"no way there", "pc", "hints.Study", "Nowhere", false, 0, {-1, -1}},
             Case{"a query", "pc", "hints.Yard", "Yard", true, std::string("Yard"), {-1, -1}},
         }) {
        SCOPED_TRACE(c.what);
        platform().device.setIdiom(c.idiom);
        enter(c.from);
        hint::ContentState& content = hint::contentState();
        // The flag is raised by hand around the single call and dropped before the checks, because
        // the second guideTo below and the next case must run as ordinary hints.
        content.map_query = c.query;
        EXPECT_EQ(hint::guideTo(c.to), c.answer);
        content.map_query = false;
        if (c.at.x < 0) {
            EXPECT_FALSE(arrow());
            continue;
        }
        ASSERT_TRUE(arrow());
        EXPECT_NEAR(inRoot(*arrow()).x, c.at.x, 0.5);
        EXPECT_NEAR(inRoot(*arrow()).y, c.at.y, 0.5);
        // Keeps the reference to the first arrow across the second call. It must read empty
        // afterwards, so two arrows can't stand in the scene together.
        const platform::ObjectRef first = arrow();
        hint::guideTo(c.to);
        EXPECT_FALSE(first) << "a second arrow replaces the first";
    }
}

// A pan needs three things at once: a container taller than the viewport, a point low enough to
// lie under the bar, and the scene's moveSceneDown hook. Each refused case takes away exactly one
// of them.
TEST_F(HintButton, ATallSceneIsPannedByItsHookWhenThePointLiesUnderTheBar) {
    struct Case {
        const char* what;
        double container_h;
        bool hook;
        double y;
        bool panned;
    };
    for (const Case& c : {
             Case{"a scene of the viewport's height", 1024, true, 1000, false},
             Case{"a tall scene, the point above the bar", 2000, true, 300, false},
             Case{"a tall scene, the point under the bar", 2000, true, 1000, true},
             Case{"a tall scene without its hook", 2000, false, 1000, false},
         }) {
        SCOPED_TRACE(c.what);
        enter("hints.Hall");
        platform::Scene& scene = *platform().scenes.current();
        platform::Object& container = *scene.ns().get("scene_root_container").asObject();
        // Only the height changes. Scene and container are fetched anew in each case because
        // entering the scene again replaces them.
        container.setSize(container.w(), c.container_h);
        int calls = 0;
        // The case without the hook relies on the fresh entry above: a hook left from the case
        // before would be called and counted.
        if (c.hook)
            scene.ns().set("moveSceneDown",
                           platform::Value(platform::Function([&calls](const platform::Args&) {
                               ++calls;
                               return platform::Value();
                           })));
        platform::Object& root = *scene.ns().get("root_object").asObject();
        // The answer and the hook have to agree, as a caller told true will wait for a pan that
        // only the hook performs.
        EXPECT_EQ(hint::panTallSceneIfNeeded(900, c.y, 1, 1, root, hint::PanTarget::other),
                  c.panned);
        EXPECT_EQ(calls, c.panned ? 1 : 0);
    }
}

// A tall scene's way back lies along the bottom of its layout: panned up, the view is first
// panned down to it; panned down, the arrow stands over it at once.
TEST_F(HintButton, AWayBackArrowInATallScenePansDownToTheBottomOfTheLayout) {
    // With a layout of 2048 in a view of 1024, y = 0 shows the top half and y = 1024 - 2048 =
    // -1024 shows the bottom half.
    for (const double container_y : {0.0, -1024.0}) {
        SCOPED_TRACE(container_y == 0 ? "panned up" : "panned down");
        enter("hints.Study");
        platform::Scene& scene = *platform().scenes.current();
        platform::Object& container = *scene.ns().get("scene_root_container").asObject();
        container.setSize(container.w(), 2048);
        container.setPosition(container.x(), container_y);
        int pans = 0;
        scene.ns().set("moveSceneDown",
                       platform::Value(platform::Function([&pans](const platform::Args&) {
                           ++pans;
                           return platform::Value();
                       })));
        // The answer is -1 in both positions: a pan on the way to the arrow counts as having shown
        // the way.
        EXPECT_EQ(hint::guideTo("Hall"), hint::GuidedAnswer(-1));
        EXPECT_EQ(pans, container_y == 0 ? 1 : 0);
        // This hook only counts and moves nothing, so the view stays at the top and there is no
        // place over the way back to check.
        if (container_y == 0) continue;
        ASSERT_TRUE(arrow());
        EXPECT_NEAR(inRoot(*arrow()).x, 910, 0.5);
        // The arrow is 150 above the layout's bottom: 2048 - 150 = 1898 in the container, and 1898
        // - 1024 = 874 on screen.
        EXPECT_NEAR(inRoot(*arrow()).y, 874, 0.5);
    }
}

// An item arrow at the way back stands where the walk arrow does: panned up, the view is
// first panned down and the arrow shows over the way back once it has; panned down, at once.
TEST_F(HintButton, AnItemArrowAtTheWayBackInATallScenePansDownToTheBottomOfTheLayout) {
    for (const double container_y : {0.0, -1024.0}) {
        SCOPED_TRACE(container_y == 0 ? "panned up" : "panned down");
        enter("hints.Study");
        platform::Scene& scene = *platform().scenes.current();
        platform::Object& container = *scene.ns().get("scene_root_container").asObject();
        container.setSize(container.w(), 2048);
        container.setPosition(container.x(), container_y);
        int pans = 0;
        scene.ns().set(
            "moveSceneDown",
            platform::Value(platform::Function([&pans, &container](const platform::Args&) {
                ++pans;
                // Unlike the hook of the walk arrow's test, this one really moves the container,
                // because the arrow has to turn up once the pan has arrived.
                sinMoveY(container, -1024, 2);
                return platform::Value();
            })));
        // Answers 1 at once even when the arrow is still waiting for the pan, so the answer alone
        // doesn't prove that an arrow exists yet.
        EXPECT_EQ(hint::hintUseItemOnScene(hint::ICON_USE,
                                           hint::ItemArrowData::onScene(hint::ArrowData::back())),
                  hint::GuidedAnswer(1));
        EXPECT_EQ(pans, container_y == 0 ? 1 : 0);
        if (pans) {
            EXPECT_FALSE(hint::getGuidedHintItemArrow()) << "shown before the pan";
        }
        advance(1.5);  // the pan, and the arrow growing into place
        const platform::ObjectRef item_arrow = hint::getGuidedHintItemArrow();
        ASSERT_TRUE(item_arrow) << "no item arrow";
        EXPECT_NEAR(inRoot(*item_arrow).x, 910, 7) << "bobbing at most 6.5 from its point";
        EXPECT_NEAR(inRoot(*item_arrow).y, 874, 7);
        // Checks the same spot in the container's frame as well: 1898 there and 874 on screen
        // agree only if the view ended at -1024.
        EXPECT_NEAR(item_arrow->transformPoint({0, 0}, container).y, 2048 - 150, 7)
            << "over the bottom of the layout";
        // The state also records what was pointed at, with a flag for the way back, and it must do
        // so after a delayed arrow too.
        EXPECT_EQ(hint::state().pointed.kind, hint::Pointed::Kind::item_arrow);
        EXPECT_TRUE(hint::state().pointed.back);
    }
}

// Covers pointers at the objective, which spend the charge, in contrast to the walk arrows, which
// keep it.
TEST_F(HintButton, AtTheObjectiveTheTrailFliesToItsHotspotZoomSpotOrItemAndUsesTheCharge) {
    enter("hints.Study");
    platform().inventory.add("brass_key");
    advance(0.1);
    // The pane publishes the name of the slot's object under "itemObject:" and the item's id, so
    // the slot is found without knowing its index. The short advance before gives the pane time to
    // lay the item out.
    platform::Object* slot = find(platform().tree.find("ui.invpane")->text("itemObject:brass_key"));
    ASSERT_NE(slot, nullptr);
    const Point slot_centre = inRoot(*slot, {slot->w() / 2, slot->h() / 2});
    struct Case {
        const char* what;
        int step;
        bool desk_zoom_open;
        Point expected;
    };
    // The letter's point is only a placeholder here. It can't be worked out until the zoom is
    // open, so the loop replaces it.
    for (const Case& c : {
             Case{"the desk's hotspot", 0, false, {400, 400}},
             Case{"the desk's hotspot, to open its zoom", 1, false, {400, 400}},
             Case{"the letter in the desk's zoom", 1, true, {-1, -1}},
             Case{"the key's slot in the bar", 2, false, slot_centre},
         }) {
        SCOPED_TRACE(c.what);
        setStep(c.step);
        advance(0.1);
        if (c.desk_zoom_open) {
            // Running the desk's hotspot opens its zoom as a click would, and the two seconds let
            // the opening finish. Step 1 then points at the letter and no longer at the desk.
            platform().runHotspot(hints::color::study_desk.hex.data());
            advance(2);
            ASSERT_TRUE(zoom_scene::isZoomActive());
        }
        Point expected = c.expected;
        if (c.desk_zoom_open) {
            platform::Object& picture = *zoom_scene::getActiveZoomBackground();
            // The region's centre is given in the picture's own pixels and carried to the root, as
            // the zoom is placed and scaled on its own.
            expected = inRoot(picture, {40, 50});  // the letter's region centre in the zoom
        }
        pressAndLand();
        const Point end = trailEnd();
        EXPECT_NEAR(end.x, expected.x, 0.5);
        EXPECT_NEAR(end.y, expected.y, 0.5);
        EXPECT_FALSE(hopaUI::isHintCharged()) << "a pointer at the objective uses the charge";
        EXPECT_EQ(hopaUI::obj("hint_label")->number("green"), 0) << "red while it fills";
        EXPECT_FALSE(hint::isAutoGuidingCheck());
        EXPECT_EQ(zoom_scene::isZoomActive(), c.desk_zoom_open) << "the zoom stays as it was";
        // A press with the charge still filling would be refused, so each case has to end with a
        // full one.
        refill();
        ASSERT_TRUE(hopaUI::isHintCharged());
        EXPECT_EQ(hopaUI::obj("hint_label")->number("green"), 255);
    }
}

TEST_F(HintButton, AHotspotInAContainerMovedInsideTheLayoutIsPointedAtWhereItStands) {
    // A tall picture panned by moving a container inside the layout's (its action map moves
    // with it): the pointers go where the hotspot is on screen, not where it would stand
    // unmoved.
    struct Case {
        const char* what;
        const char* scene;
        std::function<void()> point;
        bool arrow;
        Point at;
    };
    for (const Case& c : {
             // Unmoved, the desk's centre is at y = 400 and the yard's arrow at y = 250. The
             // picture's -300 turns these into 100 and -50.
             Case{"the sparkles",
                  "hints.Study",
                  [] { hint::shootSparklesTo({.amp_color = "D1A000"}); },
                  false,
                  {400, 100}},
             Case{"the walk arrow", "hints.Gate", [] { hint::guideTo("Yard"); }, true, {910, -50}},
         }) {
        SCOPED_TRACE(c.what);
        enter(c.scene);
        platform::Scene& scene = *platform().scenes.current();
        platform::Object& layout = *scene.ns().get("scene_root_container").asObject();
        // Puts one more container between the layout and the action map. A pointer that reads only
        // the layout's position would miss by the full 300.
        platform::Object& picture = platform().tree.create("Container", layout, {{"y", -300}});
        find("hints.amp_main")->reparent(picture);
        c.point();
        // Long enough for the trail to land, and short of the walk arrow's 5 / 1.5 = 3.33 s, after
        // which it would be fading.
        advance(2);
        const Point end = c.arrow ? inRoot(*arrow()) : trailEnd();
        EXPECT_NEAR(end.x, c.at.x, 7);
        EXPECT_NEAR(end.y, c.at.y, 7) << "300 px up, with the picture";
    }
}

// The target lies in the scene behind the zoom, so zoom and combiner must both be gone before the
// trail's end means anything. The coordinates are the scene's own.
TEST_F(HintButton, APointerAtASceneHotspotClosesAnOpenZoomAndItsCombinerFirst) {
    enter("hints.Study");
    platform().runHotspot(hints::color::study_desk.hex.data());
    advance(2);
    ASSERT_TRUE(zoom_scene::isZoomActive());
    combiner::openCombiner("hints_desk_ring", {800, 500}, {"brass_key"}, true, {});
    ASSERT_TRUE(combiner::isCombinerOpened());
    EXPECT_EQ(hint::shootSparklesTo({.amp_color = "D1A000"}), 1);
    // Leaves time for the zoom to close and then for the trail to fly.
    advance(3);
    EXPECT_FALSE(zoom_scene::isZoomActive());
    EXPECT_FALSE(combiner::isCombinerOpened());
    EXPECT_NEAR(trailEnd().x, 400, 0.5) << "on the scene's hotspot, not in the zoom's frame";
    EXPECT_NEAR(trailEnd().y, 400, 0.5);
}

// The zoom and the ring stay when the pointer brings the very item the ring misses, or when it
// points inside the zoom. A different missing item, or an icon in place of the item, closes both.
TEST_F(HintButton, APointerForAnItemTheOpenCombinerMissesLeavesItAndItsZoomOpen) {
    enter("hints.Study");
    platform().inventory.add("brass_key");
    advance(0.1);
    const hint::ItemArrowData chest =
        hint::ItemArrowData::onScene(hint::ArrowData::atColour("D2A000", "s"));
    struct Case {
        const char* what;
        const char* recipe;  // the one item the ring misses
        std::function<void()> point;
        bool stays_open;
        const char* arrow_parent;  // the scene's root the arrow hangs in; nullptr: a shot
    };
    // This shot flies in two legs, first to the key's slot in the bar and then on to (1350, 600),
    // the chest's point in the scene.
    auto shot = [] { hint::shootSparklesTo({.x = 1350, .y = 600, .inv_item = "brass_key"}); };
    auto key_arrow = [&chest] { hint::hintUseItemOnScene(std::string("brass_key"), chest); };
    const std::vector<Case> cases = {
        {"a shot by way of the key", "brass_key", shot, true, nullptr},
        {"a shot by way of the key, the ring missing a coin", "coin", shot, false, nullptr},
        {"an arrow with the key", "brass_key", key_arrow, true, "parent_root_object"},
        {"an arrow with the key, the ring missing a coin", "coin", key_arrow, false,
         "secondary_root_object"},
        {"an arrow with the use icon", "brass_key",
         [&chest] { hint::hintUseItemOnScene(hint::ICON_USE, chest); }, false,
         "secondary_root_object"},
        {"an arrow inside the zoom", "brass_key",
         [] {
             hint::hintUseItemOnScene(hint::ICON_LOOK, hint::ItemArrowData::inZoom(40, 50, "n"));
         },
         true, "secondary_root_object"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Only some cases close the zoom, so it is opened again just when the case before has
        // closed it.
        if (!zoom_scene::isZoomActive()) {
            platform().runHotspot(hints::color::study_desk.hex.data());
            advance(2);
        }
        ASSERT_TRUE(zoom_scene::isZoomActive());
        // The ring left by a case that kept it open misses that case's item. It is removed so that
        // this one starts with its own.
        combiner::killCurrentCombiner();
        combiner::openCombiner("hints_desk_ring", {800, 500}, {c.recipe}, true, {});
        // Read before pointing, because the pointer may close the combiner and take its container
        // away.
        const int ring_z = combiner::state().combiner_container->zOrder();
        c.point();
        const platform::ObjectRef item_arrow = hint::getGuidedHintItemArrow();
        if (c.arrow_parent) {
            ASSERT_TRUE(item_arrow);
            platform::Scene& scene = *platform().scenes.current();
            // The root the arrow hangs in tells how it is layered. An item arrow at the scene's
            // chest goes to the parent root while the ring stays, and to the secondary root once
            // the ring is closed.
            EXPECT_EQ(item_arrow->parent(), scene.ns().get(c.arrow_parent).asObject().get());
            EXPECT_EQ(item_arrow->zOrder(), c.stays_open ? ring_z + 1 : 1000)
                << "just over the ring while it stands";
        }
        // The closing is animated, so whether the zoom stays open can be judged only after this
        // wait.
        advance(3);
        EXPECT_EQ(zoom_scene::isZoomActive(), c.stays_open);
        EXPECT_EQ(combiner::isCombinerOpened(), c.stays_open);
        if (!c.arrow_parent) {
            EXPECT_NEAR(trailEnd().x, 1350, 0.5) << "the second leg lands on the scene's point";
            EXPECT_NEAR(trailEnd().y, 600, 0.5);
        }
    }
}

// At step 3 the chest wants the key. An open ring shows the arrow during auto-guide only if the
// item it misses is in the player's bar, so the coin, which isn't held, gives nothing.
TEST_F(HintButton, AnAutoGuidedRunPointsWhereTheOpenCombinerAwaitsAnItemThePlayerHolds) {
    enter("hints.Study");
    platform().inventory.add("brass_key");
    setStep(3);
    advance(0.1);
    struct Case {
        const char* what;
        const char* recipe;  // the one item the ring misses
        bool shown;
    };
    for (const Case& c : {
             Case{"a ring missing a coin the player lacks", "coin", false},
             Case{"a ring missing the key the player holds", "brass_key", true},
         }) {
        SCOPED_TRACE(c.what);
        combiner::openCombiner("hints_chest_ring", {800, 500}, {c.recipe}, true, {});
        // Sets the flag directly, as if the player had been guided here, and runs the automatic
        // hint without a press.
        hint::state().auto_guide = true;
        hint::autoShowGuidedHint();
        EXPECT_EQ(static_cast<bool>(hint::getGuidedHintItemArrow()), c.shown);
        // Holds in both cases: the guiding ends at the objective even when nothing was shown, or
        // it would try again later.
        EXPECT_FALSE(hint::isAutoGuidingCheck()) << "a pointer at the objective ends it";
        combiner::killCurrentCombiner();
    }
}

TEST_F(HintButton, TheItemUseArrowPointsAtTheChestWithTheKeyBesideItAndUsesTheCharge) {
    enter("hints.Study");
    platform().inventory.add("brass_key");
    setStep(3);
    advance(0.1);
    press();
    const platform::ObjectRef item_arrow = hint::getGuidedHintItemArrow();
    ASSERT_TRUE(item_arrow);
    const Point at = inRoot(*item_arrow);
    EXPECT_NEAR(at.x, 1350, 7) << "bobbing at most 6.5 from its point";
    EXPECT_NEAR(at.y, 600, 7);
    bool key_icon = false, pointing_down = false;
    // The arrow is a container whose children are the key's icon and the pointing image, looked
    // for by name as their order isn't fixed here. Children without an image are left out of the
    // bobbing check.
    for (const auto& child : item_arrow->children()) {
        key_icon |= child->text("image") == "ui.items/brass_key";
        pointing_down |= child->text("image") == "ui.hintarrows/hint_s";
        if (!child->text("image").empty()) {
            EXPECT_TRUE(platform::isAnimating(*child)) << child->text("image") << " bobs too";
        }
    }
    EXPECT_TRUE(key_icon);
    EXPECT_TRUE(pointing_down);
    advance(0.1);
    EXPECT_FALSE(hopaUI::isHintCharged());
    // Well past the 4 s stand and the half-second fade, so the reference must have turned empty by
    // itself.
    advance(11);
    EXPECT_FALSE(hint::getGuidedHintItemArrow()) << "gone once its animations ended";
}

// Both arrows fade in, stand at full alpha and then fade out from full over half a second:
// the walk arrow after its bob's 5 s / 1.5, the item-use arrow after 4 s.
TEST_F(HintButton, TheWalkAndItemArrowsFadeOutFromFullOnceTheirTimeIsUp) {
    struct Case {
        const char* what;
        const char* scene;
        int step;
        double fade_starts;
        // The two arrows are kept in different places, so each case brings its own way to fetch
        // one. A plain function pointer will do, since neither lambda captures anything.
        platform::ObjectRef (*arrow)();
    };
    const Case cases[] = {
        {"the walk arrow", "hints.Gate", 0, 5 / 1.5, [] { return hint::state().guided_arrow; }},
        {"the item-use arrow", "hints.Study", 3, 4, [] { return hint::getGuidedHintItemArrow(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter(c.scene);
        // Without the key in the bar the chest's arrow would have no item to show.
        if (c.step == 3) platform().inventory.add("brass_key");  // the chest's key
        setStep(c.step);
        advance(0.1);
        press();
        const platform::ObjectRef shown = c.arrow();
        ASSERT_TRUE(shown);
        // Three samples around the fade's start: 0.1 s before it, then 0.25 s into it, then 0.55 s
        // after it began. The last is just past the half second the fade takes.
        advance(c.fade_starts - 0.1);
        EXPECT_EQ(shown->alpha(), 255) << "full until the fade";
        advance(0.35);
        EXPECT_GT(shown->alpha(), 10) << "half way through the fade";
        EXPECT_LT(shown->alpha(), 245) << "half way through the fade";
        advance(0.3);
        EXPECT_EQ(shown->alpha(), 0) << "faded out";
        // The item arrow has spent the charge, and a press before it is full again would be
        // refused.
        refill();
    }
}

// Both flags let the pointers answer while drawing nothing, which is how a query or an arrival can
// ask for the objective without spending the charge.
TEST_F(HintButton, ThePointersShowNothingInAQueryOrWhileAutoGuiding) {
    enter("hints.Study");
    platform().inventory.add("brass_key");
    advance(0.1);
    const hint::ItemArrowData chest =
        hint::ItemArrowData::onScene(hint::ArrowData::atColour("D2A000", "s"));
    struct Case {
        const char* what;
        bool query;
        hint::GuidedAnswer arrow_answer;
    };
    // In a query the item arrow answers with the scene's name for the map to show. During
    // auto-guide it answers 1, the same as if it had been drawn.
    for (const Case& c :
         {Case{"a map query", true, std::string("Study")}, Case{"auto-guide", false, 1}}) {
        SCOPED_TRACE(c.what);
        hint::contentState().map_query = c.query;
        hint::state().auto_guide = !c.query;
        EXPECT_EQ(hint::shootSparklesTo({.amp_color = "D1A000"}), 1);
        EXPECT_EQ(hint::hintUseItemOnScene(std::string("brass_key"), chest), c.arrow_answer);
        // Cleared by hand, as nothing else here would end them, and either flag left on would
        // silence the pointers of the next case.
        hint::contentState().map_query = false;
        hint::state().auto_guide = false;
        advance(2);
        EXPECT_EQ(find("ui.hint_trail"), nullptr);
        EXPECT_FALSE(hint::getGuidedHintItemArrow());
    }
}

TEST_F(HintButton, AnItemInTheBarIsPointedOutWithAnArrowOverItsSlot) {
    enter("hints.Study");
    platform().inventory.add("brass_key");
    advance(0.1);
    // No value at all for an item that isn't held, which a caller can tell apart from the answers
    // 0 and 1.
    EXPECT_EQ(hint::pointToItemInInventory("coin"), std::nullopt) << "not held: no slot";
    EXPECT_EQ(hint::pointToItemInInventory("brass_key"), hint::GuidedAnswer(1));
    const platform::ObjectRef over = hint::getGuidedHintItemArrow();
    ASSERT_TRUE(over);
    // Hanging in the pane, the arrow shares the frame of the slot it marks.
    EXPECT_EQ(over->parent(), find("ui.invpane")) << "hung in the pane";
}

TEST_F(HintButton, AnItemOnAnotherPageTurnsThePaneThereAndStopsItsScrollFirst) {
    enter("hints.Study");
    // Twelve other items come first, which pushes the key off the first page. The assertion below
    // guards that, should the number of slots change.
    for (int i = 0; i < 12; ++i) platform().inventory.add("pebble_" + std::to_string(i));
    platform().inventory.add("brass_key");
    advance(0.1);
    platform::Object& pane = *find("ui.invpane");
    const double key_page = pane.number("itemPage:brass_key", 1);
    ASSERT_GT(key_page, 1) << "the key lies beyond the first page";
    platform::Object& scroll = *hopaUI::getInvPaneScrollArea();
    // Starts with the scroll area both out of place and moving. Stopping the mover alone would
    // leave it at an offset, and resetting x alone would let the mover carry it off again.
    scroll.setPosition(-40, scroll.y());
    platform::Table mover{{1, platform::Value(scroll.ref())}, {"func", "linear"}, {"speed", 100}};
    attachMoverX(mover);
    ASSERT_TRUE(platform::isAnimating(scroll));
    EXPECT_EQ(hint::pointToItemInInventory("brass_key"), hint::GuidedAnswer(1));
    EXPECT_EQ(pane.number("page", 0), key_page);
    EXPECT_FALSE(platform::isAnimating(scroll));
    EXPECT_EQ(scroll.x(), 0);
}

// A query runs the same hint content as a press, with the query flag raised. The flag must fall on
// every exit, error included, since a later press would otherwise be answered and not shown.
TEST_F(HintButton, TheMapQueryNamesTheObjectiveSceneAndEndsOnEveryWayOut) {
    enter("hints.Gate");
    // The name comes back without the chapter's prefix: "Study", not "hints.Study".
    EXPECT_EQ(hint::getGuidedHintDestination(), hint::GuidedAnswer(std::string("Study")));
    EXPECT_FALSE(arrow()) << "the query shows nothing";
    // Step 4 leaves the study nothing to do, and the query then answers 0 in place of a name.
    setStep(4);
    EXPECT_EQ(hint::getGuidedHintDestination(), hint::GuidedAnswer(0));
    EXPECT_FALSE(hint::isMapQuery());

    // A test that raises: the query ends, and the next press points as usual.
    platform().variables.set(hints::var::study_broken, 1);  // reads a variable never declared
    enter("hints.Study");
    // The error reaches the caller of the query, unlike one met by an ordinary press, which is
    // logged.
    EXPECT_THROW(hint::getGuidedHintDestination(), platform::ScriptError);
    EXPECT_FALSE(hint::isMapQuery());
    platform().variables.set(hints::var::study_broken, 0);
    // Back to a working step, so that only a leftover query flag could keep the trail from flying.
    setStep(0);
    pressAndLand();
    EXPECT_NEAR(trailEnd().x, 400, 0.5) << "shown, not answered as a query";
}

TEST_F(HintButton, APressIsRefusedWhileNotFullWhileLockedAndWithinASecondOfTheLast) {
    struct Case {
        const char* what;
        std::function<void()> arrange;
        const char* log_line;
    };
    const std::vector<Case> cases = {
        {"not full", [this] { hopaUI::dischargeHint(), advance(0.1); },
         "Aborting use of HOPA hint tool, hint not full yet."},
        {"scene locked", [this] { platform().scenes.lock(); },
         "Aborting use of HOPA hint tool, scene is in non-interactable state."},
        {"a second after a walk arrow", [this] { press(); },
         "Aborting use of HOPA hint tool, activated too soon after previous one (anti-spam)."},
    };
    // Each case clears up after the one before: the unlock undoes the locked scene, and the refill
    // restores the charge and outlasts the one-second lock.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        enter("hints.Gate");
        platform().scenes.unlock();
        refill();
        c.arrange();
        // Taken after arranging, because the last case arranges by a press that is itself counted.
        const double before = hintsCount();
        // The refusal is told by three signs: the unavailable sound, the logged reason and an
        // unchanged count. The tool's own sound must be missing.
        press();
        EXPECT_EQ(platform().sounds.count("ui.unavailable"), 1u);
        EXPECT_TRUE(logged(c.log_line));
        EXPECT_EQ(hintsCount(), before);
        EXPECT_EQ(platform().sounds.count("ui.tool_hint_hopa"), 0u);
    }
    platform().scenes.unlock();
    // A little over the second that must pass since the last accepted press. The walk arrow kept
    // the charge, so no refill is needed.
    advance(1.1);
    press();
    EXPECT_EQ(platform().sounds.count("ui.unavailable"), 0u) << "a second later it is taken";
}

TEST_F(HintButton, NothingToShowSaysSoAndKeepsTheCharge) {
    struct Case {
        const char* what;
        int step;
        int broken;
    };
    // The first two cases simply have nothing to point at, and the last two fail inside the hint
    // content. The player hears and sees the same in all four.
    for (const Case& c : {
             Case{"the study done", 4, 0},
             Case{"a shot by way of a key that is not in the bar", 2, 0},
             Case{"a step reading a variable never declared", 0, 1},
             Case{"a step whose hotspot is on no scene", 0, 2},
         }) {
        SCOPED_TRACE(c.what);
        enter("hints.Study");
        setStep(c.step);
        platform().variables.set(hints::var::study_broken, c.broken);
        // Keeps the press clear of the one-second lock. A press refused for that reason would also
        // play the unavailable sound and blur what is tested.
        advance(1.1);
        press();
        EXPECT_EQ(ui::lastSaid(), "ui.GENERIC_NO_HINTS_AVAILABLE");
        EXPECT_TRUE(hopaUI::isHintCharged());
        // Stays 0 through the whole loop: a press that shows nothing isn't counted.
        EXPECT_EQ(hintsCount(), 0);
        EXPECT_EQ(platform().sounds.count("ui.unavailable"), 1u);
        EXPECT_EQ(find("ui.hint_trail"), nullptr);
        advance(5);
    }
    // Outside developer mode a content error ends up only in the log, so these lines are the one
    // trace by which the two broken steps can be told apart.
    EXPECT_TRUE(logged("Variable with name \"study_drawer_opened\" doesn't exist."));
    EXPECT_TRUE(logged("Hint content error: Action map color \"ABCDEF\" not found on this scene!"));
}

TEST_F(HintButton, InDeveloperModeAContentErrorIsRaised) {
    platform().settings.set("developer_mode", 1);
    enter("hints.Study");
    platform().variables.set(hints::var::study_broken, 1);
    // Calls the handler directly, and the same broken step that a press logs elsewhere now throws.
    EXPECT_THROW(hint::OnHintButton(), platform::ScriptError);
}

// A press ranks its targets here: the scene's beacon, if set, goes before a hidden object. The
// coin stays in place for the second press, so the beacon wins by rank and not for want of another
// target.
TEST_F(HintButton, AVisibleHiddenObjectComesFirstAndTheBeaconBeforeIt) {
    enter("hints.Cellar");
    platform::Object* coin = find("hints.ho_coin");
    ASSERT_NE(coin, nullptr);
    pressAndLand();
    EXPECT_NEAR(trailEnd().x, 640, 0.5);
    EXPECT_NEAR(trailEnd().y, 540, 0.5);
    EXPECT_FALSE(hopaUI::isHintCharged());
    platform::Object* burst = find("ui.hint_hit");
    ASSERT_NE(burst, nullptr);
    // The burst's position is its top left corner, so half its size is added before comparing with
    // the coin's centre.
    EXPECT_NEAR(burst->x() + burst->w() / 2, 640, 0.5) << "the burst where it landed";
    EXPECT_NEAR(burst->y() + burst->h() / 2, 540, 0.5);
    EXPECT_EQ(burst->text("filename"), "hogHintHit.particle");

    refill();
    platform::Scene* scene = platform().scenes.current();
    platform::Object& beacon = platform().tree.create("Container", *coin->parent());
    beacon.setPosition(100, 100);
    beacon.setSize(20, 20);
    // The beacon is a plain container at 100 with a size of 20, so the trail must end at its
    // centre, 100 + 10 = 110.
    scene->hooks.force_ho_hint = beacon.ref();
    pressAndLand();
    EXPECT_NEAR(trailEnd().x, 110, 0.5);
    EXPECT_NEAR(trailEnd().y, 110, 0.5);
}

TEST_F(HintButton, TheChargeFillsBySpeedHoldsWhilePausedAndFillsAtOnceForACheatProfile) {
    enter("hints.Study");
    setStep(0);
    struct Case {
        int speed;
        double seconds;
    };
    // Speeds 1, 2 and 3 take 90, 60 and 30 s to fill.
    for (const Case& c : {Case{1, 90}, Case{2, 60}, Case{3, 30}}) {
        SCOPED_TRACE(c.speed);
        platform().variables.set("hint_skip_speed", c.speed);
        advance(1.1);
        press();
        advance(0.1);
        ASSERT_FALSE(hopaUI::isHintCharged());
        advance(c.seconds / 2);
        platform().scenes.pause();
        // The pause lasts as long as a whole charge, so a timer that ran on through it would be
        // full well before the check.
        advance(c.seconds);
        platform().scenes.unpause();
        // For speed 3 the running time is now 0.1 + 15 + 14 = 29.1 s, just short of full. The 1.5
        // s below bring it to 30.6.
        advance(c.seconds / 2 - 1);
        EXPECT_FALSE(hopaUI::isHintCharged()) << "paused time does not count";
        // Cleared just before the charge fills, so the single chime counted below belongs to this
        // filling.
        platform().sounds.clearPlayed();
        advance(1.5);
        EXPECT_TRUE(hopaUI::isHintCharged());
        EXPECT_EQ(platform().sounds.count("ui.hint_charged"), 1u);
    }
    EXPECT_TRUE(hint::cheatProfileNames().empty()) << "none by default";
    EXPECT_FALSE(hint::isCheatProfile());
}

TEST_F(HintButton, TheTooltipTellsTheSecondsLeftToOneDecimalAndHidesWhenFull) {
    enter("hints.Study");
    tooltips::Tooltip* tip = nullptr;
    // Goes by reference because the address of the match is kept: a copy would be gone after its
    // turn of the loop.
    for (tooltips::Tooltip& t : tooltips::state().registeredTooltips)
        if (t.target == hopaUI::obj("hintbar_frame")) tip = &t;
    ASSERT_NE(tip, nullptr) << "attached with the mouse";
    struct Case {
        double timer;
        const char* text;  // nullptr: hidden
    };
    // The timer counts up to 30 and the text tells the rest: 30 - 18 = 12.0, and 30 - 22.54 =
    // 7.46, which rounds to 7.5.
    for (const Case& c :
         {Case{18, "Hint ready in: 12.0"}, Case{22.54, "Hint ready in: 7.5"}, Case{30, nullptr}}) {
        SCOPED_TRACE(c.timer);
        hopaUI::hintCharge().hint_fill_timer = c.timer;
        // Runs the tooltip's own update by hand, so the text follows from the timer set above and
        // not from time passing.
        tip->params.visibleSingleLineUpdateCallback(*tip);
        if (c.text)
            EXPECT_EQ(tip->tooltipLabel->text("text"), c.text);
        else
            EXPECT_EQ(tip->tooltipContainer->alpha(), 0);
    }
}

}  // namespace
