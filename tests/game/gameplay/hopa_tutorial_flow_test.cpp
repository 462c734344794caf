// The tutorial's flows on the scenes they guide through (the prologue's painting canvas,
// stand-ins for the others): where each step's
// message and arrow stand on the desktop, tablet and phone, and the roads between the
// steps that a player's order of actions takes.
#include <gtest/gtest.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "game/frontend/message_box.h"
#include "game/gameplay/chapter_map.h"
#include "game/gameplay/hopa_tutorial.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/tutorial_fixture.h"
#include "game/gameplay/tutorial_focus.h"
#include "game/runtime/zoom_scene.h"
#include "support/boxes.h"

namespace {

using platform::Object;
using platform::Point;
using platform::Rect;

constexpr const char* kCanvas = "prologue.TutorialRoomCanvas";

// Each flow first sets the story variables, then enters a scene through visit() and lets time
// pass, so the tutorial finds its step by itself. The helpers below read back what it put on
// screen.
class TutorialFlows : public tutorial_test::TutorialTest {
protected:
    TutorialFlows() { optIn(); }

    // The canvas with the jar taken or not, n of the close-up's items and the palette stage
    // (1 once the opening has played).
    void canvas(int jar, int paint_items, int stage, const std::string& items = "") {
        // The close-up's items are counted in a fixed order, blue tube, yellow tube, brush, so
        // canvas(1, 2, 1) means the jar and both tubes are taken and the brush is still there.
        // Every variable is written on each call, so nothing carries over from an earlier case.
        p().variables.set("trc_ho_linseed_oil_jar_taken", jar);
        p().variables.set("trc_ho_blue_paint_tube_taken", paint_items > 0 ? 1 : 0);
        p().variables.set("trc_ho_yellow_paint_tube_taken", paint_items > 1 ? 1 : 0);
        p().variables.set("trc_ho_brush_taken", paint_items > 2 ? 1 : 0);
        p().variables.set("prologue_tutorial_room_canvas_states", stage);
        p().variables.set("items", items);
    }
    // A fresh run on the scene; the next polls find the step.
    void visit(const std::string& scene, const std::function<void()>& then = {}) {
        // Whatever the last case left is cleared before the scene is entered: its run, an open map
        // and the name of its close-up. Otherwise the new run could start from a state the case
        // did not arrange.
        if (hopaTutorial::isRunning()) hopaTutorial::forceStop();
        closeMap();
        zoom_scene::state().ACTIVE_ZOOM_SCENE.clear();
        enter(scene);
        // Runs inside the scene but before the wait below, which is how a test selects an item or
        // opens the map ahead of the step it expects.
        if (then) then();
        advance(0.3);
    }
    // The map, once it has gone.
    void closeMap() {
        if (!ui::map::isOpened()) return;
        ui::map::close();
        // Closing takes time, and the map counts as open until it has gone. The assertion leaves
        // this helper only, not the test that called it.
        advance(1.5);
        ASSERT_FALSE(ui::map::isOpened());
    }
    // The map, once it has come in.
    void openMap() {
        ui::map::open(p().tree.root());
        // Waits out the transition, so the map's buttons are at their final places when a test
        // measures them.
        advance(1.5);
        ASSERT_FALSE(ui::map::isMapInTransition());
    }
    // Takes the object's own box through its transforms, so offsets and scales of its parents are
    // included and the result compares with the blocker's boxes.
    Rect onRoot(const Object& o) { return o.transformRect({0, 0, o.w(), o.h()}, p().tree.root()); }
    // The colour's rectangle in the first action map of the scene that holds it.
    Rect colorRect(const char* color) {
        Rect found{};
        // Depth first, stopping at the first match. It is a std::function because the lambda has
        // to call itself.
        std::function<bool(const Object&)> search = [&](const Object& under) {
            for (const auto& child : under.children()) {
                // An action map gives a region's bounds as text, four numbers with commas between.
                // Reading fewer than four means this object does not hold the colour, and the
                // search goes on.
                const std::string bounds = child->text(std::string("bounds:") + color);
                double x, y, w, h;
                if (child->kind() == "ActionMap" &&
                    std::sscanf(bounds.c_str(), "%lf,%lf,%lf,%lf", &x, &y, &w, &h) == 4) {
                    // The bounds are in the map's own units, so they go through the map's
                    // transform, not its parent's.
                    found = child->transformRect({x, y, w, h}, p().tree.root());
                    return true;
                }
                if (search(*child)) return true;
            }
            return false;
        };
        // Begins at the current scene's root object, which must exist. A colour not found there
        // leaves the rectangle all zero.
        search(*p().scenes.current()->ns().get("root_object").asObject());
        return found;
    }
    // The rectangle the blocker's four boxes leave free.
    Rect hole() {
        std::vector<Rect> boxes;
        for (const auto& child : hopaTutorial::state().blocker->children())
            if (child->kind() == "ImageBox")
                boxes.push_back({child->x(), child->y(), child->w(), child->h()});
        // A zero rectangle stands for a missing or partial frame, so a comparison fails instead of
        // reading past the end of the list.
        if (boxes.size() != 4) return {};
        // Relies on the order left, right, top, bottom. For a target at (400, 300) of 200 by 100,
        // the left box is 400 wide, the top one 300 high and 200 wide, and the bottom one starts
        // at 400, so the height is 400 - 300 = 100.
        return {boxes[0].w, boxes[2].h, boxes[2].w, boxes[3].y - boxes[2].h};
    }
    // The arrow hung on the blocker, and the point its tip lies on.
    struct Arrow {
        std::string image;
        Point tip;
    };
    Arrow arrow() {
        for (const auto& child : hopaTutorial::state().blocker->children()) {
            // The four boxes are of another kind, so a Container with something in it is the
            // arrow, and its first child is the image.
            if (child->kind() != "Container" || child->children().empty()) continue;
            const std::string image = child->children().front()->text("image");
            const std::string dir = image.substr(image.find('_') + 1);
            // Starts from the centre and moves to an edge for each letter found: sw goes to the
            // bottom and then to the left, while a plain s keeps the middle of the width.
            Point tip{child->x() + child->w() / 2, child->y() + child->h() / 2};
            if (dir.starts_with('n')) tip.y = child->y();
            if (dir.starts_with('s')) tip.y = child->y() + child->h();
            if (dir.ends_with('w')) tip.x = child->x();
            if (dir.ends_with('e')) tip.x = child->x() + child->w();
            return {image.substr(image.find('/') + 1), tip};
        }
        return {};
    }
    // Clicks a button of the active box once the box is built.
    void clickBoxButton(const char* name) {
        // The box may take some frames to be built, so this waits up to 30 of them, half a second,
        // and then lets the assertion below report a button that never came.
        for (int i = 0; i < 30 && !testing_support::boxObject(name); ++i) p().step(1.0 / 60);
        Object* button = testing_support::boxObject(name);
        ASSERT_NE(button, nullptr) << name;
        button->click();
    }
    std::string label() {
        // Without a message this gives an empty text, so a test that expects one fails on the
        // comparison and does not crash.
        return message() ? message()->child("frame")->child("label_text")->text("text") : "";
    }
};

TEST_F(TutorialFlows, EachStepsMessageAndArrowStandWhereItsIdiomPutsThem) {
    const double W = p().tree.root().w(), H = p().tree.root().h();
    // The target and the tip are functions because the objects they measure exist only once the
    // scene has been entered, and some only after the map or a close-up has opened.
    struct Case {
        const char* step;
        const char* scene;
        std::function<void()> arrange, after_entry;
        std::function<Rect()> target;
        const char* arrow;
        std::function<Point(Rect, bool touch)> tip;
        Point desktop, touch;  // the message; x < 0: centred
        const char* desktop_key;
        const char* touch_key;
        double touch_scale;
    };
    auto top = [](Rect r, bool) { return Point{r.x + r.w / 2, r.y}; };
    const std::string paint = "yellow_paint_tube,blue_paint_tube,linseed_oil_jar";
    // Each row sets the story so that the steps before its own are already done: with the jar
    // taken the paint box is next, and with the brush alone left in the opened close-up it is the
    // hint.
    const Case cases[] = {
        {"take the jar",
         kCanvas,
         [&] { canvas(0, 0, 1); },
         {},
         [&] { return onRoot(*p().tree.find("prologue.ho_linseed_oil_jar")); },
         "hint_sw",
         top,
         {895, 215},
         {970, 140},
         "ui.TUTORIAL_STEP_TAKE_HO_ITEM",
         "ui.TUTORIAL_STEP_TAKE_HO_ITEM",
         1},
        {"open the paint box",
         kCanvas,
         [&] { canvas(1, 0, 1); },
         {},
         [&] { return colorRect("C83695"); },
         "hint_sw",
         [](Rect r, bool) {
             // Up and to the right of the centre by 50 each, the side on which the body of an
             // arrow with its tip at the lower left lies.
             return Point{r.x + r.w / 2 + 50, r.y + r.h / 2 - 50};
         },
         {540, 195},
         {610, 125},
         "ui.TUTORIAL_STEP_INSPECT_PAINTBOX",
         "ui.TUTORIAL_STEP_INSPECT_PAINTBOX",
         1},
        {"use a hint",
         kCanvas,
         [&] { canvas(1, 2, 1); },
         [&] { p().scenes.current()->hotspot("C83695")->handler(); },
         [&] { return onRoot(*ui::hopaUI::obj("hintbar_bg")); },
         "hint_s",
         top,
         {905, 505},
         {850, 425},
         "ui.TUTORIAL_STEP_USE_HINT",
         "ui.TUTORIAL_STEP_USE_HINT",
         1},
        {"select an item",
         kCanvas,
         [&] { canvas(1, 3, 2, paint); },
         {},
         [&] { return onRoot(*p().tree.find("ui.invpane_item_yellow_paint_tube")); },
         "hint_s",
         top,
         {-1, -1},
         {950, 300},
         "ui.TUTORIAL_STEP_SELECT_INV_ITEM",
         "ui.TUTORIAL_STEP_SELECT_INV_ITEM_MOBILE",
         1},
        {"drop it on the palette",
         kCanvas,
         [&] { canvas(1, 3, 2, paint); },
         [&] { p().inventory.select("yellow_paint_tube"); },
         [&] { return colorRect("80C41A"); },
         "hint_w",
         [](Rect r, bool touch) {
             // Measured from the left and top edges, not from the centre, and 40 further right on
             // touch devices.
             return Point{r.x + (touch ? 290 : 250), r.y + 150};
         },
         {799, 385},
         {950, 300},
         "ui.TUTORIAL_STEP_USE_ITEMS",
         "ui.TUTORIAL_STEP_USE_ITEMS_MOBILE",
         1.5},
        {"take the collectible",
         "prologue.TutorialRoom",
         [&] {
             // The room as its story leaves it when the letter lies ready: unlocked.
             p().variables.set("tutorial_room_scene_states", 3);
             p().variables.set("tutorial_room_zoom_police_man", 100);
             p().variables.set("tutorial_room_canvas_states", 1);
             // Nothing collected yet, so the collectible is still lying in the room to be pointed
             // at.
             p().variables.set("takenCollectibles", "{}");
         },
         {},
         [&] { return onRoot(*p().tree.find("prologue.collectible_tutorialroom")); },
         "hint_s",
         top,
         {959, 245},
         {959, 190},
         "ui.TUTORIAL_STEP_COLLECTIBLE_ITEM",
         "ui.TUTORIAL_STEP_COLLECTIBLE_ITEM",
         1},
        {"close the map",
         "chapter1.Riverside",
         [&] { p().variables.set("tutorial_map_state", 1); },
         [&] { openMap(); },
         [&] { return onRoot(*p().tree.find("ui.mapBase_btn_close")); },
         "hint_n",
         [](Rect r, bool) {
             // The tip lies 20 inside the lower edge, with the arrow hanging below the button.
             return Point{r.x + r.w / 2, r.y + r.h - 20};
         },
         {1060, 230},
         {970, 300},
         "ui.TUTORIAL_STEP_MAP_CLOSE",
         "ui.TUTORIAL_STEP_MAP_CLOSE_TOUCH",
         1},
    };
    for (const char* idiom : {"pc", "tablet", "mobile"}) {
        // Set before the visit, because the message is placed and scaled when the step shows.
        p().device.setIdiom(idiom);
        const bool touch = std::string(idiom) != "pc";
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(idiom) + ": " + c.step);
            c.arrange();
            visit(c.scene, c.after_entry);
            ASSERT_TRUE(hopaTutorial::isModal());
            ASSERT_NE(message(), nullptr);
            const Point at = touch ? c.touch : c.desktop;
            // Centring uses the message's own unscaled size. In the table it is used for the
            // desktop only, where the scale is 1.
            const double x = at.x < 0 ? (W - message()->w()) / 2 : at.x;
            const double y = at.x < 0 ? (H - message()->h()) / 2 : at.y;
            EXPECT_DOUBLE_EQ(message()->x(), x);
            EXPECT_DOUBLE_EQ(message()->y(), y);
            EXPECT_DOUBLE_EQ(message()->scaleX(), touch ? c.touch_scale : 1);
            EXPECT_DOUBLE_EQ(message()->scaleY(), touch ? c.touch_scale : 1);
            // Compares the key and not the text, so the wording can change without touching this
            // test.
            EXPECT_EQ(message()->child("frame")->child("label_text")->text("text_key"),
                      touch ? c.touch_key : c.desktop_key);
            // The blocker's hole is its target; a bar still sliding in may move on after.
            const Rect target = hole();
            const Rect now = c.target();
            // The position may be off by up to 5 because the target is measured a moment after the
            // blocker was placed. The size does not change while a bar slides, so it must match
            // closely.
            EXPECT_NEAR(target.x, now.x, 5);
            EXPECT_NEAR(target.y, now.y, 5);
            EXPECT_NEAR(target.w, now.w, 1e-6);
            EXPECT_NEAR(target.h, now.h, 1e-6);
            const Arrow shown = arrow();
            EXPECT_EQ(shown.image, c.arrow);
            // Worked out from the hole and not from the target's present place, since the arrow
            // was set together with the blocker and does not slide along with a bar.
            const Point tip = c.tip(target, touch);
            EXPECT_NEAR(shown.tip.x, tip.x, 1e-6);
            EXPECT_NEAR(shown.tip.y, tip.y, 1e-6);
        }
    }
}

TEST_F(TutorialFlows, TheInventoryStepsFollowWhatThePlayerHoldsAndEndForGoodWithTheFirstPlacement) {
    const std::string paint = "yellow_paint_tube,blue_paint_tube,linseed_oil_jar";
    canvas(1, 3, 2, paint);
    // An item selected before step 4 shows: step 5 at once, naming it.
    visit(kCanvas, [&] { p().inventory.select("blue_paint_tube"); });
    EXPECT_EQ(label(), "Now use [c:FFFF00]Blue paint[/c] on the palette.");
    // Put back without placing: step 5 ends and step 4 names the first item held.
    p().inventory.selectNone();
    advance(0.2);
    EXPECT_EQ(label(),
              "Your items wait in the inventory below. Click [c:FFFF00]Yellow paint[/c] to "
              "take it in hand.");
    // A drag that began before step 5 selects its item again on the frame after its release
    // over the new blocker: the item dragged, whichever it is.
    for (const char* dragged : {"blue_paint_tube", "yellow_paint_tube"}) {
        SCOPED_TRACE(dragged);
        // Back to step 4 first, so each round begins with nothing in hand.
        p().inventory.selectNone();
        advance(0.2);
        // The button goes down before the item is selected and stays down while step 5 comes up,
        // as in a drag that was already under way.
        p().pointer.press(100, 100);
        p().inventory.select(dragged);
        advance(0.2);
        ASSERT_EQ(hopaTutorial::state().active->active_step_index, 5);
        // Dropping the selection before the release leaves nothing in hand, so the item can be
        // there at the end only if the tutorial selects it again.
        p().inventory.selectNone();
        p().pointer.release(100, 100);
        // One frame for the release to be noticed and one for the item to be selected again.
        p().step(1.0 / 60);
        p().step(1.0 / 60);
        // Yellow is also the first item held, so yellow alone would pass even if the first item
        // were always chosen. Blue rules that out.
        EXPECT_EQ(p().inventory.selected(), dragged);
    }
    // The first placement, through the palette's ring: neither step shows again, for any of
    // the other items.
    advance(0.2);
    ASSERT_EQ(hopaTutorial::state().active->active_step_index, 5);
    const Rect palette = colorRect("80C41A");
    // Yellow is still in hand from the last round. This click opens the ring and the second one,
    // half a second later, places the item at its centre.
    p().pointer.clickAt(palette.x + palette.w / 2, palette.y + palette.h / 2);
    advance(0.5);
    p().pointer.clickAt(palette.x + palette.w / 2, palette.y + palette.h / 2);  // its centre
    advance(0.2);
    EXPECT_EQ(var("prologue_combiner_at_least_one_item_placed"), 1);
    EXPECT_FALSE(hopaTutorial::isModal());
    // Holding an item is what brought step 5 up earlier, so this would show it again if the
    // placement had not ended it.
    p().inventory.select("blue_paint_tube");
    advance(0.5);
    EXPECT_FALSE(hopaTutorial::isModal());
    // A fresh run must stay silent too, so the end is remembered beyond the run in which the item
    // was placed.
    visit(kCanvas);
    EXPECT_FALSE(hopaTutorial::isModal());
}

TEST_F(TutorialFlows, TheHintStepComesOnlyWhileNoHintWasUsedAndLetsOnlyTheHintButtonTakeClicks) {
    canvas(1, 2, 1);
    p().variables.set("hints_count", 1);
    visit(kCanvas, [&] { p().scenes.current()->hotspot("C83695")->handler(); });
    EXPECT_FALSE(hopaTutorial::isModal()) << "a hint used before: step 3 never shows";
    // The same run picks the step up once the count is 0, so the condition is looked at again on
    // later polls and not just on entry.
    p().variables.set("hints_count", 0);
    advance(0.2);
    ASSERT_TRUE(hopaTutorial::isModal());
    const int presses = ui::hopaUI::state().hints;
    // Falls on the blocker, so it must not reach the button: the count below may rise by one, not
    // two.
    p().pointer.clickAt(10, 10);
    const Rect hint = onRoot(*ui::hopaUI::obj("hintbar_bg"));
    p().pointer.clickAt(hint.x + hint.w / 2, hint.y + hint.h / 2);
    EXPECT_EQ(ui::hopaUI::state().hints, presses + 1) << "the hint button took the click";
    p().variables.set("hints_count", 1);  // what the hint system counts for a shown hint
    advance(0.2);
    EXPECT_FALSE(hopaTutorial::isModal());
}

TEST_F(TutorialFlows, TheMinigameExplainsItsButtonsOnEachEntryFromAnotherScene) {
    game_.registerScene("prologue.TutorialRoomMinigame",
                        [] { return std::make_unique<testing_support::EmptyScene>(); });
    p().variables.set("tutorial_room_canvas_states", 0);
    // Entered first so that the minigame is reached from another scene, which is the case that
    // shows the box.
    enter("prologue.TutorialRoom");
    visit("prologue.TutorialRoomMinigame");
    ASSERT_EQ(ui::activeMessageBoxType(), "tutorialStepMessage");
    EXPECT_TRUE(hopaTutorial::isModal());
    // The stage lives in the scene's own table, 1 while the box is up and 2 after it is closed.
    // The reference belongs to this visit's scene and is not used after the next one.
    platform::Table& ns = p().scenes.current()->ns();
    EXPECT_EQ(ns.get("tutorial_step_explainMinigameButtons_stage").asNumber(), 1);
    EXPECT_FALSE(hopaTutorial::isClickBlockerActive()) << "a box, without a blocker";
    clickBoxButton("ok_button");
    advance(0.5);
    EXPECT_EQ(ns.get("tutorial_step_explainMinigameButtons_stage").asNumber(), 2);
    EXPECT_FALSE(ui::isMessageBoxActive());
    EXPECT_FALSE(hopaTutorial::isModal());
    // Restarted after a fall (the scene switches to itself): no box.
    visit("prologue.TutorialRoomMinigame");
    EXPECT_FALSE(ui::isMessageBoxActive());
    EXPECT_FALSE(hopaTutorial::isModal());
}

TEST_F(TutorialFlows, TheMapIsExplainedThenClosedAndTheCloseStepShowsAgainAfterARestart) {
    p().variables.set("tutorial_map_state", 0);
    visit("chapter1.Riverside");
    EXPECT_FALSE(hopaTutorial::isModal()) << "the map is not open";
    // Opened directly and not through openMap(), which would wait for the whole transition: the
    // explanation has to be there after 0.3 seconds.
    ui::map::open(p().tree.root());
    advance(0.3);
    ASSERT_EQ(ui::activeMessageBoxType(), "tutorialStepMessage");
    clickBoxButton("ok_button");
    advance(0.5);
    // Two changes in one go: closing the box marks the map as explained, and the close step then
    // starts by itself and sets 2.
    EXPECT_EQ(var("tutorial_map_state"), 2) << "explained, and the close step has begun";
    ASSERT_TRUE(hopaTutorial::isClickBlockerActive());

    // The program ends with the map open: the next start finds the close step again.
    hopaTutorial::forceStop();
    closeMap();
    visit("chapter1.Riverside", [&] { openMap(); });
    ASSERT_TRUE(hopaTutorial::isModal());
    EXPECT_FALSE(ui::isMessageBoxActive()) << "no second explanation";
    const Rect close = onRoot(*p().tree.find("ui.mapBase_btn_close"));
    // Away from the close button, so the blocker must swallow it and the map stay open.
    p().pointer.clickAt(10, 500);
    EXPECT_TRUE(ui::map::isOpened()) << "only the close button takes clicks";
    p().pointer.clickAt(close.x + close.w / 2, close.y + close.h / 2);
    advance(0.2);
    EXPECT_EQ(var("tutorial_complete"), 1);
    EXPECT_FALSE(hopaTutorial::isRunning());
    // The map is open again, as it was when the close step came up, so only the completed state
    // can keep the tutorial from running.
    visit("chapter1.Riverside", [&] { openMap(); });
    EXPECT_FALSE(hopaTutorial::isRunning()) << "complete: never started again";
}

}  // namespace
