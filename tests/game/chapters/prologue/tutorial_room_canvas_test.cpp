// The painting canvas on the game's data: what each build binds and shows from the story's
// steps, and the edges of its sequences (the intro's hold, the paint box's steps, the
// palette's placements, the brush and the ending into the tutorial room).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "game/gameplay/combiner.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/tutorial_fixture.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"

namespace {

constexpr const char* kCanvas = "prologue.TutorialRoomCanvas";
constexpr const char* kPaintBox = "zoompaintbox/zoom_paint_box";

// Each test writes the story's variables first and then enters or resets the scene, because the
// bindings and the pictures are made from those variables at the build. A variable changed under a
// standing scene shows in them only after the next reset.
class CanvasTest : public tutorial_test::TutorialTest {
protected:
    void set(const char* name, double value) { p().variables.set(name, value); }
    // The four finds, as flags.
    void taken(int jar, int yellow, int brush, int blue) {
        set("trc_ho_linseed_oil_jar_taken", jar);
        set("trc_ho_yellow_paint_tube_taken", yellow);
        set("trc_ho_brush_taken", brush);
        set("trc_ho_blue_paint_tube_taken", blue);
    }
    platform::Scene& scene() { return *p().scenes.current(); }
    // Answers for the standing build only: a colour whose step has passed has no hotspot at all,
    // rather than a disabled one.
    bool bound(const char* color) { return scene().hotspot(color) != nullptr; }
    // The scene's object of that name; a miss fails the test at once.
    platform::Object& object(const std::string& name) {
        // Callers give the bare name and the chapter's prefix is added here.
        platform::Object* found = p().tree.find("prologue." + name);
        if (!found)
            throw std::runtime_error("no object " + name + " in " + p().scenes.currentName());
        return *found;
    }
    // Visibility and alpha are separate properties, so an object can be visible and still fully
    // transparent; the tests ask for whichever of the two the step changes.
    bool visible(const char* name) { return object(name).get("visible").truthy(); }
    double alpha(const char* name) { return object(name).alpha(); }
    void click(const char* color) {
        // A failed ASSERT leaves only this helper, not the test that called it, but it does keep
        // the null hotspot from being dereferenced below.
        ASSERT_TRUE(bound(color)) << color;
        // The handler is called directly, so neither the scene's lock nor what lies over the spot
        // can stop the click.
        scene().hotspot(color)->handler();
    }
    void openPaintBox() {
        // The box has one spot while its lid is shut (step 0) and another from step 1 on. At step
        // 100 neither is bound, so the box must not be finished when this is called.
        click(var("prologue_paint_box_states") == 0 ? "C83695" : "1B23A9");
        advance(1.5);
        ASSERT_EQ(zoom_scene::state().ACTIVE_ZOOM_SCENE, kPaintBox);
    }
};

TEST_F(CanvasTest, EachBuildBindsAndShowsWhatItsStepsAsk) {
    // The first two numbers are the steps written before the build; the flags are what that build
    // must bind or show.
    struct Case {
        const char* what;
        double canvas, paint_box;
        bool lid_spot, open_box_spot, palette_spot, palette_map, palette_shown;
    };
    const Case cases[] = {
        {"collecting, box shut", 1, 0, true, false, true, false, false},
        {"lid open", 1, 1, false, true, true, false, false},
        {"drawer open", 1, 2, false, true, true, false, false},
        {"box done: no way in", 1, 100, false, false, true, false, false},
        {"palette in hand", 2, 100, false, false, true, true, true},
        {"brush step", 5, 100, false, false, true, true, true},
    };
    taken(1, 1, 1, 0);  // the palette does not rise: the blue tube is still in the box
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        set("prologue_tutorial_room_canvas_states", c.canvas);
        set("prologue_paint_box_states", c.paint_box);
        enter(kCanvas);
        EXPECT_EQ(bound("C83695"), c.lid_spot);
        EXPECT_EQ(bound("1B23A9"), c.open_box_spot);
        EXPECT_EQ(bound("80C41A"), c.palette_spot);
        // These two spots are there at every step in the table, whatever the canvas and the box
        // have reached.
        EXPECT_TRUE(bound("F22FEB"));
        EXPECT_TRUE(bound("5E7C00"));
        EXPECT_FALSE(bound("FFFF00")) << "no way back: only the ending leaves";
        EXPECT_EQ(visible("suitcase_closed_amp"), c.paint_box < 1);
        EXPECT_EQ(visible("suitcase_opened_amp"), c.paint_box >= 1);
        EXPECT_EQ(visible("palette_in_hand_amp"), c.palette_map);
        EXPECT_FALSE(visible("palette_on_chair_amp"));
        EXPECT_EQ(alpha("palette") == 255, c.palette_shown);
        EXPECT_EQ(alpha("box_lid_opened") == 255, c.paint_box >= 1);
        // The steps are compared as thresholds, so the finished box at 100 still shows both its
        // lid and its drawer open, while step 1 shows the lid alone.
        EXPECT_EQ(alpha("box_drawer_opened") == 255, c.paint_box >= 2);
        EXPECT_EQ(object("palette").get("z_order").asNumber() + 1,
                  object("painting_woman").get("z_order").asNumber())
            << "the palette lies behind the portrait while on the chair";
    }
}

TEST_F(CanvasTest, TheIntroHoldsTheSceneForTheVoiceOnlyWhileTheTutorialIsOn) {
    // Both passes lock at the start and reach step 1 within 12 s. They differ only there: with the
    // tutorial off the lock is already gone, with it on the lock lasts until some moment in the
    // next 5 s.
    for (int tutorial : {0, 1}) {
        SCOPED_TRACE(tutorial);
        set("tutorial_enabled", tutorial);
        set("tutorial_opted_in", 0);
        set("prologue_tutorial_room_canvas_states", 0);
        enter(kCanvas);
        EXPECT_TRUE(p().scenes.isLocked());
        advance(9);  // the pan is still under way
        EXPECT_EQ(var("prologue_tutorial_room_canvas_states"), 0);
        advance(3);  // the zoom-out has ended: step 1 and the comment
        EXPECT_EQ(var("prologue_tutorial_room_canvas_states"), 1);
        EXPECT_TRUE(ui::isSayTextKeyDisplayed("COMMENT_TRC_NEED_GREEN_COLOR_VO"));
        EXPECT_EQ(p().scenes.isLocked(), tutorial == 1);
        advance(5);  // the voice has ended
        EXPECT_FALSE(p().scenes.isLocked());
        p().variables.set("tutorial_enabled", 0);
    }
}

TEST_F(CanvasTest, ThePaintBoxOpensStepByStepAndClosesItselfOnceEmpty) {
    set("prologue_tutorial_room_canvas_states", 1);
    enter(kCanvas);
    openPaintBox();
    // The lid: the finds and the junk wait for it.
    EXPECT_EQ(object("ho_yellow_paint_tube").text("hit_test"), "disabled");
    EXPECT_TRUE(bound("021376"));
    // This goes through the object's own click and not through a colour's handler. The same click
    // is repeated after the lid is open, where it does count, so the step alone makes the
    // difference.
    object("palette").click();
    EXPECT_EQ(var("trczpb_junk_removed"), 0) << "the junk does not react at the lid's step";
    click("021376");
    advance(1);
    EXPECT_EQ(var("prologue_paint_box_states"), 1);
    EXPECT_EQ(zoom_scene::state().ACTIVE_ZOOM_SCENE, kPaintBox) << "the zoom stays open";
    EXPECT_EQ(object("ho_yellow_paint_tube").text("hit_test"), "enabled");
    EXPECT_EQ(object("ho_blue_paint_tube").text("hit_test"), "disabled");
    EXPECT_FALSE(bound("F88ED3")) << "the drawer waits for the yellow tube and the brush";
    object("palette").click();
    advance(1);
    EXPECT_EQ(var("trczpb_junk_removed"), 1);
    // The yellow tube and the brush: the drawer.
    taken(0, 1, 1, 0);
    // The flags were written behind the scene's back, so it takes a rebuild to bind the drawer's
    // spot. The oil jar is still missing here, which shows that the drawer does not depend on it.
    p().scenes.reset();
    advance(0.1);
    click("F88ED3");
    advance(1);
    EXPECT_EQ(var("prologue_paint_box_states"), 2);
    EXPECT_EQ(object("ho_blue_paint_tube").text("hit_test"), "enabled");
    // The blue tube: done, and the close-up closes by itself.
    set("trc_ho_blue_paint_tube_taken", 1);
    // The build that finds the blue tube taken moves the box from 2 to 100 with no further click;
    // the 3 s leave time for the close-up to shut.
    p().scenes.reset();
    advance(3);
    EXPECT_EQ(var("prologue_paint_box_states"), 100);
    EXPECT_EQ(zoom_scene::state().ACTIVE_ZOOM_SCENE, "");
    EXPECT_FALSE(bound("1B23A9"));
}

TEST_F(CanvasTest, ThePaletteRisesOnceAllFourAreFoundAndTakesThePaintsOneByOne) {
    set("prologue_tutorial_room_canvas_states", 1);
    set("prologue_paint_box_states", 100);
    taken(1, 1, 1, 1);
    // The flags make the palette rise, but the placements use up what is carried, so both have to
    // be set before the build.
    p().variables.set("items", "yellow_paint_tube,blue_paint_tube,linseed_oil_jar,brush");
    enter(kCanvas);
    advance(5);
    ASSERT_EQ(var("prologue_tutorial_room_canvas_states"), 2);
    EXPECT_EQ(alpha("palette"), 255);
    struct Case {
        const char* item;
        const char* colour_var;  // "" for the oil
    };
    for (const Case& c :
         {Case{"yellow_paint_tube", "prologue_yellow_color_states"}, Case{"linseed_oil_jar", ""},
          Case{"blue_paint_tube", "prologue_blue_color_states"}}) {
        SCOPED_TRACE(c.item);
        p().inventory.select(c.item);
        // The palette's spot opens the combiner; while it is still open from the item before, the
        // next one is placed without another click there.
        if (!combiner::isCombinerOpened()) click("80C41A");
        advance(0.5);
        p().tree.find("prologue.combiner_center")->click();
        // A paint's variable goes to 1 at the placement itself and to 2 once its fade-in is over,
        // within the second that follows. The oil has no such variable, so its row skips both
        // checks.
        if (*c.colour_var) {
            EXPECT_EQ(var(c.colour_var), 1) << "waits to be faded in";
        }
        advance(1);
        if (*c.colour_var) {
            EXPECT_EQ(var(c.colour_var), 2);
        }
        EXPECT_EQ(var("prologue_combiner_at_least_one_item_placed"), 1);
    }
    EXPECT_EQ(var("prologue_tutorial_room_canvas_states"), 5);
    EXPECT_EQ(alpha("paint_yellow"), 255);
    EXPECT_EQ(alpha("paint_blue"), 255);
    // The brush, now the palette's only action; without it a reminder.
    click("80C41A");
    // The brush is carried but not selected, so the click brings the reminder and does not start
    // the painting.
    EXPECT_TRUE(ui::isSayTextKeyDisplayed("COMMENT_TRC_NEED_BRUSH"));
    advance(1);
    p().inventory.select("brush");
    click("80C41A");
    // No time has passed since the click: the brush is gone and the lock is set at once, before
    // the painting runs.
    EXPECT_FALSE(p().inventory.has("brush"));
    EXPECT_TRUE(p().scenes.isLocked());
    // Waits in tenths for at most 30 s and stops as soon as the end is written; running out of
    // time is caught by the assertion after the loop.
    for (int tenths = 0; tenths < 300 && var("prologue_tutorial_room_canvas_states") != 100;
         ++tenths)
        advance(0.1);
    ASSERT_EQ(var("prologue_tutorial_room_canvas_states"), 100);
    EXPECT_EQ(alpha("paint_final"), 255);
    EXPECT_EQ(alpha("painting_eyes_obj"), 255);
    EXPECT_EQ(object("painting_eyes").w(), object("painting_eyes_obj").w()) << "both eyes";
    advance(12);
    EXPECT_EQ(p().scenes.currentName(), "prologue.TutorialRoom");
}

TEST_F(CanvasTest, EnteringAtTheEndShowsTheFinishedPortraitAndLeadsIntoTheRoom) {
    set("prologue_tutorial_room_canvas_states", 100);
    set("prologue_paint_box_states", 100);
    taken(1, 1, 1, 1);
    // Nothing is clicked in this test: the build at step 100 is enough to lead on, some time
    // between 5 and 11 s after entering.
    enter(kCanvas);
    EXPECT_EQ(alpha("paint_final"), 255);
    EXPECT_EQ(alpha("palette"), 0);
    EXPECT_FALSE(visible("palette_in_hand_amp"));
    EXPECT_FALSE(p().scenes.isLocked());
    advance(5);
    EXPECT_EQ(p().scenes.currentName(), kCanvas) << "the caption is still showing";
    advance(6);
    EXPECT_EQ(p().scenes.currentName(), "prologue.TutorialRoom");
}

TEST_F(CanvasTest, PaintsOnThePortraitAndAnEmptyHandGetTheirRemarks) {
    set("prologue_tutorial_room_canvas_states", 1);
    p().variables.set("items", "yellow_paint_tube,brush,linseed_oil_jar");
    enter(kCanvas);
    struct Case {
        const char* item;  // "" for none
        const char* says;
    };
    for (const Case& c : {Case{"", "COMMENT_TRC_NEED_GREEN_COLOR_VO"},
                          Case{"yellow_paint_tube", "COMMENT_TRC_NEED_TO_MIX_COLORS_FIRST"},
                          Case{"brush", "COMMENT_TRC_NEED_TO_MIX_COLORS_FIRST"}}) {
        SCOPED_TRACE(c.item);
        // The last two rows expect the same remark, so the one before must be gone first;
        // otherwise the yellow tube's remark, still on show, would pass for the brush's.
        ui::dismissSay(100);
        advance(0.5);
        if (*c.item)
            p().inventory.select(c.item);
        else
            p().inventory.selectNone();
        // The spot is the same for every row; what is in hand at the click decides the remark.
        click("5E7C00");
        EXPECT_TRUE(ui::isSayTextKeyDisplayed(c.says));
    }
}

}  // namespace
