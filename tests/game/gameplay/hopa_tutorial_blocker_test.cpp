// The tutorial's click blocker, its spotlight and its arrow: only the hole takes clicks,
// the boxes frame the target of each kind, the spotlight closes in, follows and ends with
// its object, and the arrow's tip lies on its point.
#include <gtest/gtest.h>

#include <string>

#include "game/gameplay/hopa_tutorial.h"
#include "game/gameplay/tutorial_fixture.h"
#include "game/gameplay/tutorial_focus.h"
#include "support/errors.h"

namespace {

using platform::Object;
using platform::Rect;
using platform::Table;
using platform::Value;
using testing_support::errorOf;

// Starts in the Harbor scene. Boxes made without a parent hang on the root, so the numbers given
// for them are root coordinates and compare directly with the blocker's.
class Blocker : public tutorial_test::TutorialTest {
protected:
    Blocker() { enter("chapter2.Harbor"); }
    Object& root() { return p().tree.root(); }
    // The rectangle is in the parent's own units, so a scaled parent changes where the box lands
    // on the root. The tree owns the object and the caller gets a reference.
    Object& box(const std::string& name, Rect r, Object* parent = nullptr) {
        return p().tree.create("ImageBox", parent ? *parent : root(),
                               Table{{"name", name},
                                     {"image", "0xFFFFFF"},
                                     {"x", r.x},
                                     {"y", r.y},
                                     {"w", r.w},
                                     {"h", r.h}});
    }
    // The blocker's four boxes, left, right, top and bottom, as rectangles.
    std::vector<Rect> boxes() {
        std::vector<Rect> out;
        // An arrow hung on the same blocker is a Container child, so filtering by kind keeps it
        // out. The result follows child order, and the tests compare it position by position.
        for (const auto& child : hopaTutorial::state().blocker->children())
            if (child->kind() == "ImageBox")
                out.push_back({child->x(), child->y(), child->w(), child->h()});
        return out;
    }
};

TEST_F(Blocker, OnlyItsHoleLetsClicksThrough) {
    int clicks = 0;
    // Covers the whole root and is made before the blocker, so a click that gets past the boxes is
    // counted wherever it falls.
    Object& under = box("under", {0, 0, root().w(), root().h()});
    under.bind("Click", [&](Object&, const platform::Args&) { ++clicks; });
    hopaTutorial::setClickBlocker(platform::tbl(
        {{"x", 400}, {"y", 300}, {"w", 200}, {"h", 100}, {"parent", Value(&root())}}));
    struct Case {
        double x, y;
        int reaches;
    };
    // The hole runs from 400 to 600 across and from 300 to 400 down. The points lie one unit or
    // more to either side of its edges, so none depends on how an exact edge is treated.
    const Case cases[] = {{500, 350, 1}, {401, 301, 1}, {399, 350, 0}, {601, 350, 0},
                          {500, 299, 0}, {500, 401, 0}, {10, 10, 0},   {1800, 1000, 0}};
    for (const Case& c : cases) {
        clicks = 0;
        p().pointer.clickAt(c.x, c.y);
        EXPECT_EQ(clicks, c.reaches) << c.x << ", " << c.y;
    }
    hopaTutorial::destroyClickBlocker();
    // The same point gave 0 while the blocker stood. The last case also leaves the counter at 0,
    // so the 1 expected next comes from this click alone.
    p().pointer.clickAt(10, 10);
    EXPECT_EQ(clicks, 1) << "gone with its boxes";
}

TEST_F(Blocker, ItsBoxesFrameTheTargetUpToTheScreenEdges) {
    const double W = root().w(), H = root().h();
    struct Case {
        Rect target;
        std::vector<Rect> boxes;  // left, right, top, bottom
    };
    // The side boxes take the full height, while the top and bottom ones take just the target's
    // width, so the four meet without overlapping. A target in a corner still gets four boxes, two
    // of them with zero width or height: at (0, 0) the left one is 0 wide and the top one 0 high.
    const Case cases[] = {
        {{400, 300, 200, 100},
         {{0, 0, 400, H}, {600, 0, W - 600, H}, {400, 0, 200, 300}, {400, 400, 200, H - 400}}},
        {{0, 0, 100, 50},
         {{0, 0, 0, H}, {100, 0, W - 100, H}, {0, 0, 100, 0}, {0, 50, 100, H - 50}}},
        {{W - 100, H - 50, 100, 50},
         {{0, 0, W - 100, H}, {W, 0, 0, H}, {W - 100, 0, 100, H - 50}, {W - 100, H, 100, 0}}},
    };
    // No destroy between cases: each call replaces the blocker before it, and boxes() reads
    // whichever one the state holds now.
    for (const Case& c : cases) {
        const hopaTutorial::ClickBlockerResult r =
            hopaTutorial::setClickBlocker(platform::tbl({{"x", c.target.x},
                                                         {"y", c.target.y},
                                                         {"w", c.target.w},
                                                         {"h", c.target.h},
                                                         {"parent", Value(&root())}}));
        EXPECT_EQ(boxes(), c.boxes) << c.target.x << ", " << c.target.y;
        EXPECT_EQ(r.blocker->zOrder(), hopaTutorial::kBlockerZOrder);
        // The centre is derived from the target, not the boxes: for x 400 and width 200 it is 500.
        EXPECT_DOUBLE_EQ(r.target.center_x, c.target.x + c.target.w / 2);
        EXPECT_DOUBLE_EQ(r.target.center_y, c.target.y + c.target.h / 2);
        EXPECT_FALSE(game::tutorialFocusState().focus) << "a rectangle gets no spotlight";
    }
}

TEST_F(Blocker, EachKindOfTargetGivesItsRectangleAndOnlyAnObjectASpotlight) {
    Object& panel = box("panel", {100, 50, 400, 300});
    panel.setScale(2, 2);
    // The panel's scale of 2 applies to offset and size alike: 100 + 2 * 10 = 120, 50 + 2 * 20 =
    // 90, and 30 by 40 becomes 60 by 80. Four of the cases below must arrive at this rectangle.
    Object& button = box("button", {10, 20, 30, 40}, &panel);
    // An action map standing off its parent's origin, scaled: its own transform counts.
    Object& holder = p().tree.create("Container", root(), Table{{"x", 200}, {"y", 100}});
    Object& map = p().tree.create("ActionMap", holder, Table{{"x", 50}, {"y", 0}});
    // With the holder at (200, 100) the region lands at 200 + 50 + 0.5 * 100 = 300 and 100 + 0 +
    // 0.5 * 200 = 200, sized 30 by 40. Leaving out the map's own scale would give 350 and 300.
    map.setScale(0.5, 0.5);
    map.set("regions", platform::tbl({platform::tbl(
                           {{"color", "C83695"}, {"x", 100}, {"y", 200}, {"w", 60}, {"h", 80}})}));
    struct Case {
        const char* what;
        Value target;
        Rect rect;
        bool spotlight;
    };
    // The name and the getter lead to the same button as the first case but get no spotlight, so
    // what decides is the form in which the target is passed. The colour is written with a prefix
    // and in lower case, and must still match the region's C83695.
    const Case cases[] = {
        {"object", Value(&button), {120, 90, 60, 80}, true},
        {"full name", Value("ui.button"), {120, 90, 60, 80}, false},
        {"getter",
         Value([&](const platform::Args&) { return Value(&button); }),
         {120, 90, 60, 80},
         false},
        {"rectangle of a parent",
         platform::tbl({{"x", 10}, {"y", 20}, {"w", 30}, {"h", 40}, {"parent", Value(&panel)}}),
         {120, 90, 60, 80},
         false},
        {"colour", Value("0xc83695"), {300, 200, 30, 40}, false},
    };
    for (const Case& c : cases) {
        const hopaTutorial::ClickBlockerResult r = hopaTutorial::setClickBlocker(c.target);
        // A tolerance is used because these values have passed through scaled transforms.
        EXPECT_NEAR(r.target.x, c.rect.x, 1e-9) << c.what;
        EXPECT_NEAR(r.target.y, c.rect.y, 1e-9) << c.what;
        EXPECT_NEAR(r.target.w, c.rect.w, 1e-9) << c.what;
        EXPECT_NEAR(r.target.h, c.rect.h, 1e-9) << c.what;
        EXPECT_EQ(static_cast<bool>(game::tutorialFocusState().focus), c.spotlight) << c.what;
        if (c.spotlight) {
            EXPECT_DOUBLE_EQ(game::tutorialFocusState().focus->w(), 160) << c.what;
        }
    }
    // Cleared before the failing calls, so that the last check of the test shows that none of them
    // left a blocker behind.
    hopaTutorial::destroyClickBlocker();

    const std::string unknown =
        "\n\n*** Function setClickBlocker error ***\nReason: unknown target type";
    // A number, a name that finds no object and a colour that no region holds end in the same
    // error text. A rectangle without a parent has its own message.
    EXPECT_EQ(errorOf([] { hopaTutorial::setClickBlocker(Value(12)); }), unknown);
    EXPECT_EQ(errorOf([] { hopaTutorial::setClickBlocker("ui.no_such_object"); }), unknown);
    EXPECT_EQ(errorOf([] { hopaTutorial::setClickBlocker("0x123456"); }), unknown);
    EXPECT_EQ(
        errorOf([] {
            hopaTutorial::setClickBlocker(platform::tbl({{"x", 1}, {"y", 1}, {"w", 1}, {"h", 1}}));
        }),
        "setClickBlocker: target parent not specified, can't tranform coordinates.");
    EXPECT_FALSE(hopaTutorial::isClickBlockerActive());
}

TEST_F(Blocker, ANewBlockerTakesTheOldOneWithItsArrowAndSpotlightAway) {
    Object& first = box("first", {100, 100, 50, 50});
    const auto r = hopaTutorial::setClickBlocker(Value(&first));
    // Hung on the first blocker, so it has to go when that blocker does, without a call to its own
    // destroy().
    hopaTutorial::TutorialArrow arrow({125, 100}, "hint_s", *r.blocker);
    // Kept as a reference to compare with later: after the second call the state must hold another
    // spotlight, not the old one pointed at a new object.
    const platform::ObjectRef old_focus = game::tutorialFocusState().focus;
    Object& second = box("second", {600, 100, 50, 50});
    hopaTutorial::setClickBlocker(Value(&second));
    EXPECT_FALSE(r.blocker.exists());
    EXPECT_FALSE(arrow.containerArrow.exists());
    ASSERT_TRUE(game::tutorialFocusState().focus);
    EXPECT_NE(game::tutorialFocusState().focus, old_focus);
    EXPECT_EQ(game::tutorialFocusState().tracked.get(), &second);
    // The scene switch takes the blocker with it.
    enter("prologue.TutorialRoom");
    EXPECT_FALSE(hopaTutorial::state().blocker.exists());
}

TEST_F(Blocker, TheSpotlightClosesInFollowsItsObjectAndEndsWithIt) {
    Object& target = box("target", {300, 200, 80, 40});
    // Called directly, without a blocker, so what follows is the spotlight's own behaviour.
    const platform::ObjectRef focus = game::createTutorialFocus(160, target.ref());
    ASSERT_TRUE(focus);
    // The refused call returns an empty reference, and the first spotlight carries on undisturbed.
    EXPECT_FALSE(game::createTutorialFocus(100, target.ref())) << "one at a time";
    EXPECT_EQ(focus->parent()->zOrder(), 598);  // behind the blocker (700)
    EXPECT_DOUBLE_EQ(focus->scaleX(), 10);
    EXPECT_EQ(focus->alpha(), 0);
    advance(0.55);
    EXPECT_NEAR(focus->scaleX(), 1, 1e-9);
    EXPECT_NEAR(focus->scaleY(), 1, 1e-9);
    EXPECT_NEAR(focus->alpha(), 192, 1e-9) << "faded in at speed 2";
    // Centred on the target: 300 + (80 - 160) / 2 = 260 and 200 + (40 - 160) / 2 = 140. The
    // offsets are negative because the spotlight is larger than its object.
    EXPECT_DOUBLE_EQ(focus->x(), 300 + (80 - 160) / 2.0);
    EXPECT_DOUBLE_EQ(focus->y(), 200 + (40 - 160) / 2.0);
    target.setPosition(500, 600);
    // A single frame must be enough to catch up with the move, giving 460 and 540.
    p().step(1.0 / 60);
    EXPECT_DOUBLE_EQ(focus->x(), 500 - 40);
    EXPECT_DOUBLE_EQ(focus->y(), 600 - 60);
    // The image covers the central square; the polygon reaches twenty times as far.
    const std::string vertices = focus->text("vertices");
    // Twenty times 160 is 3200, which leaves (3200 - 160) / 2 = 1520 beyond the image on each
    // side, so the first corner is at -1520 on both axes. The cut at 12 characters leaves out the
    // rest of that vertex.
    EXPECT_EQ(vertices.substr(0, vertices.find(';')).substr(0, 12), "-1520,-1520,");

    // Taken before the target goes, because the focus leaves the state on the next frame while its
    // container lives on until the fade is over.
    const platform::ObjectRef container = game::tutorialFocusState().container;
    target.destroy();
    p().step(1.0 / 60);
    EXPECT_FALSE(game::tutorialFocusState().focus) << "ended with its object";
    EXPECT_TRUE(container.exists()) << "still fading";
    advance(0.3);
    EXPECT_FALSE(container.exists());
}

TEST_F(Blocker, TheSpotlightCanEndAtAMoveAndLeaveOneObjectClickable) {
    Object& target = box("target", {300, 200, 80, 40});
    Object& only = box("only", {1000, 500, 100, 60});
    // The third argument names the one object that stays clickable. The last one makes a move end
    // the spotlight, where the test above saw it follow.
    ASSERT_TRUE(game::createTutorialFocus(160, target.ref(), only.ref(), true));
    std::vector<Rect> boxes;
    for (const platform::ObjectRef& b : game::tutorialFocusState().boxes)
        boxes.push_back({b->x(), b->y(), b->w(), b->h()});
    const double W = root().w(), H = root().h();
    // Here the top and bottom boxes span the full width and overlap the side ones, unlike the
    // blocker's. The gap is still exactly the object, 1000 to 1100 by 500 to 560.
    EXPECT_EQ(boxes,
              (std::vector<Rect>{
                  {0, 0, 1000, H}, {1100, 0, W - 1100, H}, {0, 0, W, 500}, {0, 560, W, H - 560}}));
    int clicks = 0;
    only.bind("Click", [&](Object&, const platform::Args&) { ++clicks; });
    // Adds 10 rather than 1, so the one total tells which handlers ran: 1 means the free object
    // alone, 10 the target alone, 11 both.
    target.bind("Click", [&](Object&, const platform::Args&) { clicks += 10; });
    p().pointer.clickAt(1050, 530);
    p().pointer.clickAt(340, 220);
    EXPECT_EQ(clicks, 1);
    // One unit is enough to count as a move.
    target.setPosition(301, 200);
    p().step(1.0 / 60);
    EXPECT_FALSE(game::tutorialFocusState().focus) << "its object moved";
}

TEST_F(Blocker, TheArrowsTipLiesOnItsPointAndItBobsAlongItsDirection) {
    const platform::ImageSize size = p().images.size("ui.hintarrows/hint_s");
    const double iw = size.w, ih = size.h;
    struct Case {
        const char* image;
        double x, y;  // the container, for the point (500, 400)
        double amp_x, amp_y;
    };
    // The letters name the side or corner of the image that holds the tip: for s the bottom edge
    // lies on the point, so y is 400 - ih, and for sw the bottom left corner does. Names without a
    // compass direction are centred on the point and do not bob.
    const Case cases[] = {
        {"hint_s", 500 - iw / 2, 400 - ih, 0, 10},     {"hint_n", 500 - iw / 2, 400, 0, -10},
        {"hint_w", 500, 400 - ih / 2, -10, 0},         {"hint_e", 500 - iw, 400 - ih / 2, 10, 0},
        {"hint_sw", 500, 400 - ih, -10, 10},           {"hint_ne", 500 - iw, 400, 10, -10},
        {"hint_up", 500 - iw / 2, 400 - ih / 2, 0, 0}, {"arrow", 500 - iw / 2, 400 - ih / 2, 0, 0},
    };
    for (const Case& c : cases) {
        hopaTutorial::TutorialArrow arrow({500, 400}, c.image, root());
        EXPECT_DOUBLE_EQ(arrow.containerArrow->x(), c.x) << c.image;
        EXPECT_DOUBLE_EQ(arrow.containerArrow->y(), c.y) << c.image;
        EXPECT_EQ(arrow.imageArrow->text("image"), std::string("ui.hintarrows/") + c.image);
        // A missing mover reads as amplitude 0, so an arrow that bobs along one axis may have no
        // mover for the other.
        double amp_x = 0, amp_y = 0;
        for (const auto& child : arrow.imageArrow->children()) {
            if (child->kind() == "MoverX") amp_x = child->number("amplitude");
            if (child->kind() == "MoverY") amp_y = child->number("amplitude");
        }
        EXPECT_EQ(amp_x, c.amp_x) << c.image;
        EXPECT_EQ(amp_y, c.amp_y) << c.image;
        EXPECT_EQ(arrow.imageArrowAdd->text("blend_mode"), "add");
        // The arrow lies close to the hole, so neither it nor its children may take the clicks
        // meant for the target.
        EXPECT_EQ(arrow.containerArrow->hitTest(), platform::HitTest::DisabledRecursive);
        arrow.destroy();
        EXPECT_FALSE(arrow.containerArrow.exists());
        // A second destroy is reported as an error, not ignored, so an owner has to know whether
        // its arrow still stands.
        EXPECT_EQ(errorOf([&] { arrow.destroy(); }), "TutorialArrow is not valid");
    }
}

}  // namespace
