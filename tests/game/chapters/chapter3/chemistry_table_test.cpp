// The chemistry table on the game's data: its layers and its objects' cursors at every step
// the table can rest at, the recipe's scribbles by their tags, the hint's collapse of the
// recipe, and the collapsed recipe taking no click while the scene is locked.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/foundation/objects/scene_action.h"
#include "game/runtime/say.h"

namespace {

constexpr const char* kTable = "chapter3.TrophyRoomChemistryTable";

class ChemistryTableTest : public testing_support::Chapter3SceneTest {
protected:
    // The table with the recipe on it at the stored step.
    void atStep(double step, bool bottle_placed = false) {
        set("trct_recipe_placed", 1);
        set("trct_table_state", step);
        set("trct_poison_bottle_placed", bottle_placed ? 1 : 0);
        open(kTable);
    }
    // The cursor of the action bound to the colour, "-" when none is.
    std::string cursor(const std::string& color) {
        platform::Scene* scene = platform().scenes.current();
        auto hotspot = scene ? scene->hotspot(color) : nullptr;
        if (!hotspot || !hotspot->handler) return "-";
        auto* action = dynamic_cast<SceneAction*>(hotspot.get());
        return action ? action->cursor : "?";
    }
    double alpha(const std::string& name) { return object(name)->alpha(); }
    bool expanded() { return alpha("recipeBackgroundFader") == 255; }
};

// The steps the table rests at: bottle_y_poured and heating_pot_fired are never stored.
const std::vector<double> kStoredSteps = {0, 1, 2, 3, 4, 5, 7, 8, 9, 11, 100};

TEST_F(ChemistryTableTest, EachStoredStepShowsItsLayers) {
    const std::vector<std::string> layers = {"red_element",        "blue_element",
                                             "yellow_element",     "dish_elements",
                                             "crushed_elements",   "pestle",
                                             "liquid_left",        "container_liquid_heating_pot",
                                             "burner_door_closed", "burner_door_opened",
                                             "add_burner",         "matches"};
    struct Case {
        double step;
        std::vector<double> alphas;  // in the order of `layers`
    };
    const std::vector<Case> cases = {
        {0, {0, 0, 0, 255, 0, 255, 0, 0, 255, 0, 0, 255}},
        {1, {255, 0, 0, 255, 0, 255, 0, 0, 255, 0, 0, 255}},
        {2, {255, 255, 0, 255, 0, 255, 0, 0, 255, 0, 0, 255}},
        {3, {255, 255, 255, 255, 0, 255, 0, 0, 255, 0, 0, 255}},
        {4, {255, 255, 255, 0, 255, 255, 0, 0, 255, 0, 0, 255}},
        {5, {255, 255, 255, 0, 255, 255, 155, 0, 255, 0, 0, 255}},
        {7, {255, 255, 255, 0, 0, 255, 255, 0, 255, 0, 0, 255}},
        {8, {255, 255, 255, 0, 0, 0, 0, 255, 255, 0, 0, 255}},
        {9, {255, 255, 255, 0, 0, 0, 0, 255, 0, 255, 0, 255}},
        {11, {255, 255, 255, 0, 0, 0, 0, 0, 255, 0, 255, 0}},
        {100, {255, 255, 255, 0, 0, 0, 0, 0, 255, 0, 255, 0}},
    };
    for (const Case& c : cases) {
        atStep(c.step);
        for (std::size_t i = 0; i < layers.size(); ++i)
            EXPECT_EQ(alpha(layers[i]), c.alphas[i]) << layers[i] << " at step " << c.step;
    }
}

// Without the recipe a click anywhere on the table meets the click catcher, but the way-back
// strip, laid by the bar after the build, is raised over it a frame later.
TEST_F(ChemistryTableTest, WithoutTheRecipeTheTableOnlySaysSoAndTheWayBackStaysOpen) {
    set("items", "poison_recipe");
    open(kTable);
    platform::Object* catcher = object("full_screen_click_catcher");
    ASSERT_TRUE(catcher->visible());
    frames(2);
    platform::Object* strip = object("return_amp_bottom");
    ASSERT_NE(strip, nullptr);
    EXPECT_GT(strip->zOrder(), catcher->zOrder());
    EXPECT_TRUE(bound("FFFF00"));
    EXPECT_TRUE(bound("FFFFFF")) << "the recipe used anywhere on the table";
    for (const char* color : {"7F007F", "00007F", "55557F"}) EXPECT_FALSE(bound(color)) << color;
    catcher->click();
    EXPECT_TRUE(ui::isSayTextKeyDisplayed("chapter3.LOOK_TABLE_NO_RECIPE"));
}

// Each object is bound while its step can still come: "use" at its step, "look" out of turn.
TEST_F(ChemistryTableTest, EachStoredStepBindsItsObjectsWithTheirCursors) {
    // substance bottles, mortar, bottle X, bottle Y, heating pot, matches, valve
    const std::vector<std::string> colors = {"7F007F", "00007F", "827F55", "827F66",
                                             "007F7F", "7F557F", "55557F"};
    struct Case {
        double step;
        bool bottle_placed;
        std::vector<std::string> cursors;
    };
    const std::vector<Case> cases = {
        {0, false, {"use", "look", "look", "look", "look", "look", "look"}},
        {1, false, {"use", "look", "look", "look", "look", "look", "look"}},
        {2, false, {"use", "look", "look", "look", "look", "look", "look"}},
        {3, false, {"-", "use", "look", "look", "look", "look", "look"}},
        {4, false, {"-", "look", "use", "look", "look", "look", "look"}},
        {5, false, {"-", "look", "-", "use", "look", "look", "look"}},
        {7, false, {"-", "look", "-", "-", "use", "look", "look"}},
        {8, false, {"-", "-", "-", "-", "use", "look", "look"}},
        {9, false, {"-", "-", "-", "-", "look", "use", "look"}},
        {11, false, {"-", "-", "-", "-", "-", "-", "look"}},
        {11, true, {"-", "-", "-", "-", "-", "-", "use"}},
        {100, true, {"-", "-", "-", "-", "-", "-", "-"}},
    };
    for (const Case& c : cases) {
        atStep(c.step, c.bottle_placed);
        for (std::size_t i = 0; i < colors.size(); ++i)
            EXPECT_EQ(cursor(colors[i]), c.cursors[i])
                << colors[i] << " at step " << c.step << (c.bottle_placed ? ", bottle placed" : "");
        EXPECT_TRUE(bound("FFFF00")) << "the way back at step " << c.step;
    }
}

TEST_F(ChemistryTableTest, AClickOutOfTurnSaysSoAndLeavesTheStep) {
    atStep(4);
    ASSERT_TRUE(click("827F66"));  // bottle Y before bottle X
    EXPECT_TRUE(platform().scenes.isLocked()) << "held while the bottle swings";
    EXPECT_TRUE(until([&] { return free(); }, 3));
    EXPECT_EQ(var("trct_table_state"), 4);
    atStep(11);
    ASSERT_TRUE(click("55557F"));  // the valve with no bottle under it
    EXPECT_EQ(var("trct_table_state"), 11);
}

// The firing writes its step only once the pot has drawn the liquid in, some six seconds
// on: a game left before that finds the burner unlit and the matches to strike again.
TEST_F(ChemistryTableTest, TheFiringWritesItsStepOnlyOnceThePotHasDrawnTheLiquidIn) {
    atStep(9);
    ASSERT_TRUE(click("7F557F"));
    frames(5 * 60);
    EXPECT_EQ(var("trct_table_state"), 9);
    EXPECT_TRUE(platform().scenes.isLocked());
    ASSERT_TRUE(until([&] { return var("trct_table_state") == 11; }, 2));
    EXPECT_TRUE(until([&] { return free(); }, 10));

    atStep(9);
    ASSERT_TRUE(click("7F557F"));
    frames(3 * 60);
    enter("chapter3.TrophyRoom");  // left within the firing
    ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 2));
    open(kTable);
    EXPECT_EQ(var("trct_table_state"), 9);
    EXPECT_EQ(cursor("7F557F"), "use") << "the matches again";
    EXPECT_EQ(alpha("add_burner"), 0);
}

// The scribbles in layout order name the steps 1 to 6, mixture_in_heating_pot and
// heating_pot_fired: those the table has reached show.
TEST_F(ChemistryTableTest, TheScribblesOfTheStepsReachedShowByTheirTags) {
    struct Case {
        double step;
        int shown;  // the first `shown` scribbles, the rest hidden
    };
    for (const Case& c : std::vector<Case>{{0, 0}, {3, 3}, {7, 6}, {9, 7}, {11, 8}}) {
        atStep(c.step);
        for (int n = 1; n <= 8; ++n)
            EXPECT_EQ(alpha("scribble" + std::to_string(n)), n <= c.shown ? 255 : 0)
                << "scribble " << n << " (" << object("scribble" + std::to_string(n))->text("tag")
                << ") at step " << c.step;
    }
    // The step's own scribble fades in as the step plays.
    atStep(4);
    ASSERT_TRUE(click("827F55"));
    frames(30);
    EXPECT_GT(alpha("scribble5"), 0);
    EXPECT_LT(alpha("scribble5"), 255);
    EXPECT_EQ(alpha("scribble4"), 255);
}

TEST_F(ChemistryTableTest, TheHintCollapsesAnExpandedRecipeAndLeavesACollapsedOne) {
    atStep(3);
    const platform::Value collapse =
        platform().scenes.current()->ns().get("collapseRecipeIfNecessary");
    ASSERT_TRUE(collapse.isFunction());
    const double corner_x = object("recipe")->x();
    collapse.call();
    frames(2);
    EXPECT_FALSE(expanded());
    EXPECT_TRUE(free()) << "a collapsed recipe is left alone";

    object("recipe")->click();
    ASSERT_TRUE(until([&] { return free(); }, 3));
    ASSERT_TRUE(expanded());
    EXPECT_NE(object("recipe")->x(), corner_x);
    collapse.call();
    ASSERT_TRUE(until([&] { return free(); }, 3));
    EXPECT_FALSE(expanded());
    EXPECT_EQ(object("recipe")->x(), corner_x);
}

// While a step plays, a click on the collapsed recipe would fly it up under the step.
TEST_F(ChemistryTableTest, TheCollapsedRecipeTakesNoClickWhileTheSceneIsLocked) {
    atStep(0);
    const auto clickable = [&] {
        return object("recipe")->hitTest() != platform::HitTest::Disabled;
    };
    EXPECT_TRUE(clickable());
    ASSERT_TRUE(click("7F007F"));
    frames(1);
    ASSERT_TRUE(platform().scenes.isLocked());
    EXPECT_FALSE(clickable());
    ASSERT_TRUE(until([&] { return free(); }, 10));
    frames(2);
    EXPECT_TRUE(clickable()) << "the rebuild's unlock gives it back";
    EXPECT_EQ(var("trct_table_state"), 1);
}

}  // namespace
