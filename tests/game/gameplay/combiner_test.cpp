// The item combiner on a bench scene whose build binds one ring to "AA0000": placements and
// the rebuild at once, the completion (once, also with the last item still selected), the
// refused and the plain closes, damaged records, the slot geometry and the recipe limits,
// silhouettes and the kill.
#include "game/gameplay/combiner.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/foundation/objects/scene_action.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "platform/animator.h"
#include "platform/error.h"
#include "support/boxes.h"
#include "support/game_test.h"

namespace {

using platform::Object;

// The geometry test works out its expected distances from these, so they must change together with
// the sizes written in the fixture's constructor.
constexpr double kGlow = 200, kSlot = 100;  // the ring's images, from the test's images.json

// Declared early because the scene keeps a reference to the fixture, while the fixture's
// constructor creates the scene. The body of activate therefore follows the fixture.
class Bench;

// A scene that builds the test's ring.
class BenchScene : public platform::Scene {
public:
    explicit BenchScene(Bench& test) : test_(test) {}
    void activate(const std::string&, const std::string&) override;

private:
    Bench& test_;
};

// Prepares images, layouts and the scene before the platform starts, then lets each activation of
// the scene call build. The recipe, origin, options and zoom flag are read in build, so a test
// sets them before it enters the scene. Tests then act through the helpers and judge the result by
// the stored record, the objects in the tree, the inventory and the counters.
class Bench : public testing_support::GameTest {
protected:
    Bench() {
        dir_.write("data/images.json", R"({
            "ui.hopaui/add_hopa_combiner_glow": [200, 200],
            "ui.hopaui/hopa_combiner_slot": [100, 100],
            "ui.hopaui/hopa_combiner_center": [80, 80],
            "ui.items/cog": [154, 154], "ui.items/spring": [154, 154] })");
        platform().images.load(platform().data);  // the platform read the folder when made
        testing_support::copyGameUiLayouts(dir_);
        // The factory captures the fixture, so every scene it makes reports to the same counters
        // and reads the same recipe.
        game_.registerScene("test.Bench", [this] { return std::make_unique<BenchScene>(*this); });
        game::installEntryPoints();
        platform().start();
    }

public:
    // The bench's build: the bar, the item callback and the ring's spot, on the scene or in
    // the zoom that "AA0000" opens.
    void build() {
        // Counts activations, which lets a test tell how often the scene was reset.
        ++builds_;
        ui::hopaUI::create();
        // The callback is found by name in the namespace of the current scene, so it is set again
        // at each build.
        platform().scenes.current()->ns().set(
            "onPlaced", platform::Value([this](const platform::Args& args) {
                placed_.push_back(std::string(args.at(0).asText()) + " " + args.at(1).toString());
                return platform::Value();
            }));
        extra_.item_callback_name = "onPlaced";
        // Captures only the fixture, so the copy kept by the zoom's builder below stays usable
        // after build has returned.
        auto bindRing = [this](const char* color) {
            bindColorHotspot(color, genAssignCombiner(
                                        recipe_, origin_, [this] { ++callbacks_; }, extra_));
        };
        if (!on_zoom_) return bindRing("AA0000");
        // In this form "AA0000" only opens the zoom, and the ring's own spot "BB0000" is bound
        // when the zoom's contents are built. A test has to run the two in that order.
        bindColorHotspot("AA0000", zoom_scene::genZoomSceneOpen(
                                       {.image = "zoomwindow/bench_box"},
                                       [bindRing](Object&) { bindRing("BB0000"); }, 300, 400));
    }

protected:
    void enterBench(std::vector<std::string> recipe) {
        // Stored before entering, since the activation builds the ring from it.
        recipe_ = std::move(recipe);
        enter("test.Bench");
    }
    std::string uid() const {
        // Whole numbers only: the casts would cut off a fraction, and the uid holds none.
        return combiner::combinerUid(recipe_, static_cast<long long>(origin_.x),
                                     static_cast<long long>(origin_.y));
    }
    // The whole store as text, including the records of other rings, so comparing it with one
    // record also proves that nothing else is in it.
    std::string record() const { return game_.platform().variables.getText("varstash_combiners"); }
    void give(const std::string& item, int count = 1) { platform().inventory.add(item, count); }
    void run(double seconds) { testing_support::advance(seconds, 0.05); }
    // Opens the ring and lets its opening run out.
    void open() {
        // A failed assertion here leaves only this helper, and the calling test goes on.
        ASSERT_TRUE(platform().runHotspot("AA0000"));
        run(1.5);
    }
    Object* find(const std::string& name) { return platform().tree.find("test." + name); }
    // Selects the item and clicks the button of the ring, then lets the rebuild happen.
    void use(const std::string& item, const std::string& button) {
        // An empty name clears the selection, which turns the click into one without an item.
        if (item.empty())
            platform().inventory.selectNone();
        else
            platform().inventory.select(item);
        Object* target = find(button);
        ASSERT_TRUE(target) << button;
        platform().scenes.guarded("click", [target] { target->click(); });
        run(0.1);
    }
    std::string lastSaid() const {
        return ui::sayState().said.empty() ? "" : ui::sayState().said.back();
    }

    std::vector<std::string> recipe_;
    platform::Point origin_{400, 300};
    // Must be set before the scene is entered, because build chooses the binding from it.
    bool on_zoom_ = false;
    combiner::CombinerExtra extra_;
    int builds_ = 0, callbacks_ = 0;
    // The number is what was held before the item left the inventory: with three cogs held the
    // entry is "cog 3", and two remain.
    std::vector<std::string> placed_;  // "item held" per item callback
};

void BenchScene::activate(const std::string&, const std::string&) {
    test_.build();
}

TEST_F(Bench, APlacementGrowsTheRecordAndTheRingComesBackAtOnce) {
    enterBench({"cog", "spring", "cog"});
    // The build alone already writes the record, closed and empty, before anyone opens the ring.
    EXPECT_EQ(record(), uid() + "none|0,");
    give("cog");
    give("key");
    open();
    EXPECT_TRUE(combiner::isCombinerOpened());
    EXPECT_EQ(record(), uid() + "none|1,");
    // The recipe wants two cogs, but each missing name is listed once.
    EXPECT_EQ(combiner::getCurrentCombinerMissingItems(),
              (std::vector<std::string>{"cog", "spring"}));
    EXPECT_EQ(find("combiner_item_cog")->text("image"), "ui.lerp_cog") << "a silhouette";
    EXPECT_FALSE(find("combiner_count_cog")) << "no count before the first";

    // Any button of the ring takes a recipe item into its own slot.
    platform().sounds.clearPlayed();
    // The cog is clicked onto the second slot although it belongs to the first.
    use("cog", "combiner_slot_2");
    EXPECT_EQ(record(), uid() + "cog|1,");
    EXPECT_FALSE(platform().inventory.has("cog"));
    EXPECT_EQ(placed_, (std::vector<std::string>{"cog 1"}));
    EXPECT_EQ(platform().sounds.count("ui.click"), 1u);
    EXPECT_EQ(platform().sounds.count("ui.combiner_open"), 1u) << "at the rebuild too";
    EXPECT_TRUE(combiner::isCombinerOpened());
    EXPECT_EQ(find("combiner_slot_inner_1")->alpha(), 255) << "rebuilt without the opening";
    EXPECT_EQ(find("combiner_item_cog")->text("image"), "ui.items/cog");
    EXPECT_EQ(find("combiner_count_cog")->text("text"), "1/2");
    // The cog is no longer listed although the count still says 1/2. The list names items of which
    // none has been placed yet, not the pieces still wanted.
    EXPECT_EQ(combiner::getCurrentCombinerMissingItems(), (std::vector<std::string>{"spring"}));

    // An item the recipe does not name: a generic line, and nothing changes.
    use("key", "combiner_slot_1");
    EXPECT_TRUE(lastSaid().starts_with("ui.GENERIC_"));
    // A refused item stays selected and in the inventory, so the player can try it elsewhere.
    EXPECT_EQ(platform().inventory.selected(), "key");
    EXPECT_EQ(record(), uid() + "cog|1,");
    // No item on a slot: the ring asks for one.
    use("", "combiner_slot_1");
    EXPECT_TRUE(lastSaid().ends_with("ui.GENERIC_COMBINER_NOITEM"));
    EXPECT_TRUE(combiner::isCombinerOpened());
}

TEST_F(Bench, TheSpotsOptionsAndTheCallbacksOfOpeningAndRebuild) {
    int opened = 0, maintained = 0;
    // The options have to be complete before the scene is entered, since the build passes them on.
    extra_.open_callback = [&opened] { ++opened; };
    extra_.maintain_callback = [&maintained] { ++maintained; };
    extra_.sound = "ui.click_metal";
    enterBench({"cog", "spring"});
    const SceneActionPtr spot = sceneActionOf("AA0000");
    ASSERT_TRUE(spot);
    EXPECT_EQ(spot->cursor, "look");
    EXPECT_EQ(spot->allow_items, 1);
    // A click with an item selected reaches the spot and keeps the item selected.
    give("cog");
    platform().inventory.select("cog");
    open();
    EXPECT_EQ(platform().inventory.selected(), "cog");
    EXPECT_EQ(platform().sounds.count("ui.click_metal"), 1u);
    EXPECT_EQ(opened, 1);
    EXPECT_EQ(maintained, 0);
    // The rebuild after a placement runs the maintain callback instead of the open callback, so
    // the ring tells a fresh opening from its own return.
    use("cog", "combiner_slot_1");
    EXPECT_EQ(opened, 1) << "not at the rebuild";
    EXPECT_EQ(maintained, 1);
}

TEST_F(Bench, TheLastPlacementRunsTheCallbackOnceAndTheSpotGoesQuiet) {
    struct Case {
        const char* what;
        int cogs_held;  // when one of the two cogs is in already
    };
    // Three held: one goes in, two stay in the inventory and the cog stays selected.
    const Case cases[] = {{"the last cog", 1}, {"cogs to spare", 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Both cases use the same recipe and origin and so share a uid. Without clearing the
        // store, the second would start from the solved record of the first.
        variables().set("varstash_combiners", "");
        callbacks_ = 0;
        placed_.clear();
        enterBench({"cog", "cog"});
        give("cog");
        open();
        EXPECT_FALSE(combiner::isRecipeComplete(recipe_, 400, 300)) << "an empty ring";
        use("cog", "combiner_slot_1");
        EXPECT_EQ(callbacks_, 0);
        EXPECT_FALSE(combiner::isRecipeComplete(recipe_, 400, 300)) << "one of two";
        // The first cog has been used up, so the number given here is exactly the number held at
        // the last placement.
        give("cog", c.cogs_held);
        // The centre accepts a recipe item too. Only a click without an item closes the ring
        // there.
        use("cog", "combiner_center");
        EXPECT_EQ(callbacks_, 1);
        EXPECT_EQ(placed_.back(), "cog " + std::to_string(c.cogs_held));
        EXPECT_EQ(platform().inventory.selected(), "") << "the selection would refuse the close";
        EXPECT_EQ(platform().inventory.count("cog"), c.cogs_held - 1);
        EXPECT_TRUE(platform().scenes.isLocked()) << "the solved close";
        run(1);
        EXPECT_FALSE(platform().scenes.isLocked());
        EXPECT_FALSE(combiner::isCombinerOpened());
        // The solved close keeps the items and only clears the opened flag. Later builds recognise
        // the finished recipe from this record.
        EXPECT_EQ(record(), uid() + "cog/cog|0,");
        // Each reset builds the scene again with the solved record in the store, which is where a
        // callback tied to the record alone would run a second time.
        for (int i = 0; i < 3; ++i) {
            platform().scenes.reset();
            run(0.1);
        }
        EXPECT_EQ(callbacks_, 1) << "not again at later builds";
        EXPECT_TRUE(combiner::isRecipeComplete(recipe_, 400, 300));
        EXPECT_FALSE(combiner::isRecipeComplete(recipe_, 401, 300)) << "another spot's";
        EXPECT_FALSE(platform().scenes.current()->hotspot("AA0000")) << "solved: no action";
        platform().inventory.remove("cog", 99);
    }
}

TEST_F(Bench, AnyCloseIsRefusedWhileAnItemIsSelected) {
    struct Case {
        const char* what;
        bool dragging;
        // A plain function pointer allows no captures, so the closes below reach the platform
        // through the global accessor.
        void (*close)();
    };
    const Case cases[] = {
        {"Esc", false, [] { combiner::closeActiveCombiner(); }},
        {"the background", false,
         [] { game::platform().tree.find("test.combiner")->raise("MouseUp"); }},
        {"the background while dragging", true,
         [] { game::platform().tree.find("test.combiner")->raise("MouseUp"); }},
    };
    // One ring serves all cases, which works because each refused close leaves it open.
    enterBench({"cog", "spring"});
    give("key");
    open();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform().inventory.select("key");
        ui::hopaUI::obj("invpane")->set("drag_and_drop_active", c.dragging);
        platform().sounds.clearPlayed();
        run(1);  // the last throb is over
        c.close();
        EXPECT_EQ(platform().sounds.count("ui.unavailable"), 1u);
        EXPECT_TRUE(lastSaid().starts_with("ui.GENERIC_"));
        // A refusal during a drag also drops the selection, while otherwise the key stays
        // selected.
        EXPECT_EQ(platform().inventory.selected(), c.dragging ? "" : "key");
        EXPECT_TRUE(platform::isAnimating(*combiner::state().combiner_container)) << "it throbs";
        run(0.5);
        EXPECT_TRUE(combiner::isCombinerOpened());
        EXPECT_EQ(record(), uid() + "none|1,");
    }
}

TEST_F(Bench, AnEmptyClickOnTheCentreClosesAndThePlacedItemsStay) {
    enterBench({"cog", "spring"});
    give("cog");
    open();
    use("cog", "combiner_slot_1");
    // Taken after the placement, whose rebuild has counted already, so the later difference
    // belongs to the close alone.
    const int builds = builds_;
    use("", "combiner_center");
    EXPECT_EQ(record(), uid() + "cog|0,");
    EXPECT_TRUE(platform().scenes.isLocked());
    // Empty as soon as the close begins, although the spring was never placed: a closing ring
    // awaits nothing.
    EXPECT_TRUE(combiner::getCurrentCombinerMissingItems().empty());
    // A click on the fading ring is ignored.
    give("spring");
    use("spring", "combiner_slot_2");
    EXPECT_TRUE(platform().inventory.has("spring"));
    // The two clicks have used 0.2 s since the close, so this brings the total to 0.5 s, well past
    // the reset at 0.25 s.
    run(0.3);
    EXPECT_FALSE(platform().scenes.isLocked());
    EXPECT_EQ(builds_, builds + 1) << "reset once, 0.25 s after the close";
    EXPECT_FALSE(combiner::isCombinerOpened());
    // Opened again with its animation: the placed cog shows, the spring as a silhouette.
    open();
    EXPECT_EQ(find("combiner_item_cog")->text("image"), "ui.items/cog");
    EXPECT_EQ(find("combiner_item_spring")->text("image"), "ui.lerp_spring");
    EXPECT_EQ(combiner::getCurrentCombinerMissingItems(), (std::vector<std::string>{"spring"}));
    // Without hints the slot stays empty, and the item is still missing.
    platform().inventory.selectNone();
    // The result is false for this successful close and also when no ring is open, so it says
    // nothing about success. Tests look at the ring's state instead.
    EXPECT_FALSE(combiner::closeActiveCombiner());
    run(0.5);
    // Changed while the ring is closed, so that the next opening draws its slots with the new
    // setting.
    variables().set("combiner_hints_enabled", 0);
    open();
    EXPECT_EQ(find("combiner_item_spring")->text("image"), "0x00000000");
    EXPECT_EQ(combiner::getCurrentCombinerMissingItems(), (std::vector<std::string>{"spring"}));
}

TEST_F(Bench, ADamagedRecordInTheSaveWarnsAndGivesAnEmptyRing) {
    struct Case {
        const char* what;
        std::string piece;  // after the uid; "" for a store without the record
    };
    const std::string other = "combiner.gear.1.2:gear|0,";
    const Case cases[] = {{"no bar", "cog,"},
                          {"a bad opened flag", "cog|x,"},
                          {"an empty name", "cog//spring|1,"},
                          {"missing", ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        recipe_ = {"cog", "spring"};
        const std::string damaged = c.piece.empty() ? "" : uid() + c.piece;
        // As a profile's load leaves it: no listener hears of it.
        variables().loadValues({{"varstash_combiners", other + damaged}});
        // Clears the messages of the previous case, so that the check below hears only this entry.
        platform().log.clearRecent();
        enterBench(recipe_);
        // A missing record is normal for a ring never built before and gives no warning. Only a
        // piece that exists but does not read is reported.
        EXPECT_EQ(
            logged("Combiner record \"" + uid() + "\" in \"varstash_combiners\" cannot be read"),
            !c.piece.empty());
        EXPECT_EQ(record(), other + uid() + "none|0,") << "other records stay";
        open();
        EXPECT_TRUE(combiner::isCombinerOpened());
        EXPECT_EQ(combiner::getCurrentCombinerMissingItems(),
                  (std::vector<std::string>{"cog", "spring"}));
        // A kill writes no record and leaves the flag at 1. That does not reach the next case,
        // which loads its own store.
        combiner::killCurrentCombiner();
        platform().scenes.unlock();
    }
}

TEST_F(Bench, ARingOpenedInAZoomStandsOnTheSecondaryRootAboveTheZoom) {
    on_zoom_ = true;
    enterBench({"cog"});
    ASSERT_TRUE(platform().runHotspot("AA0000"));
    run(1.5);
    ASSERT_TRUE(zoom_scene::isZoomActive());
    // This spot exists only once the zoom has been built, hence the wait before it.
    ASSERT_TRUE(platform().runHotspot("BB0000"));
    run(1.5);
    EXPECT_TRUE(combiner::isCurrentCombinerOnZoom());
    const Object& background = *combiner::state().combiner_background;
    // One step above the zoom's container, so that the zoom does not cover the ring's background.
    EXPECT_EQ(background.zOrder(), zoom_scene::zoomContainerZorder + 1);
    const platform::Value secondary =
        platform().scenes.current()->ns().get("secondary_root_object");
    EXPECT_EQ(background.parent(), secondary.asObject().get());
    EXPECT_EQ(combiner::state().combiner_container->parent(), secondary.asObject().get());
    EXPECT_FALSE(combiner::closeActiveCombiner());
    EXPECT_FALSE(combiner::isCurrentCombinerOnZoom());
}

TEST_F(Bench, SlotsStandOnACircleWithTheSpacingOfTheirNumber) {
    struct Case {
        int distinct;
        // The gap is the distance from the glow's edge to the near edge of a slot, and the step is
        // the angle in degrees between neighbours. Eight slots at 45 degrees fill the circle
        // exactly.
        double gap, step;
    };
    // Three again after seven: the spacing is chosen anew for each ring.
    const Case cases[] = {{3, 25, 60}, {7, 40, 45}, {8, 40, 45}, {3, 25, 60}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.distinct);
        std::vector<std::string> recipe;
        for (int i = 0; i < c.distinct; ++i) recipe.push_back("part" + std::to_string(i));
        enterBench(recipe);
        open();
        const Object& ring = *combiner::state().combiner_container;
        EXPECT_DOUBLE_EQ(ring.scaleX(), 0.67);
        // The centre is found with the unscaled width, so the ring must be scaled about its middle
        // and not its corner.
        EXPECT_DOUBLE_EQ(ring.x() + ring.w() / 2, origin_.x);
        for (int k = 1; k <= c.distinct; ++k) {
            const Object& slot = *find("combiner_slot_" + std::to_string(k));
            // Measured in the ring's own coordinates, so the 0.67 scale does not enter the
            // distances below.
            const platform::Point centre = slot.transformPoint({slot.w() / 2, slot.h() / 2}, ring);
            const double dx = centre.x - kGlow / 2, dy = centre.y - kGlow / 2;
            // Half the glow, the gap and half a slot: 100 + 25 + 50 = 175 for three items, and 100
            // + 40 + 50 = 190 for seven or eight.
            EXPECT_NEAR(std::hypot(dx, dy), kGlow / 2 + c.gap + kSlot / 2, 1e-6) << k;
            // Bearing clockwise from straight up: 270 + 270 + step * k.
            const double bearing = std::fmod(std::atan2(dx, -dy) * 180 / M_PI + 360, 360);
            EXPECT_NEAR(bearing, std::fmod(540 + c.step * k, 360), 1e-6) << k;
            // Two nested parents are rotated, and their angles must add up to a full turn or to
            // nothing for the image to stay level.
            EXPECT_NEAR(std::fmod(slot.parent()->angle() + slot.parent()->parent()->angle(), 360),
                        0, 1e-9)
                << "upright";
        }
        combiner::killCurrentCombiner();
    }
}

TEST_F(Bench, WhatARecordCouldNotHoldIsRefusedWithItsError) {
    struct Case {
        const char* what;
        std::vector<std::string> recipe;
        platform::Point origin;
        const char* error;
    };
    const Case cases[] = {
        {"an origin that is not whole",
         {"cog"},
         {400.5, 300},
         "origin_xy can contain integers only"},
        {"a name with a slash", {"cog/wheel"}, {400, 300}, "\"cog/wheel\" must be a name"},
        {"a name with a comma", {"cog,wheel"}, {400, 300}, "\"cog,wheel\" must be a name"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        platform().sounds.clearPlayed();
        enter("test.Bench");  // a fresh current scene to bind on
        try {
            // The names and the origin are checked when the action is generated, before any click.
            // A slash or comma in a name would be read as a separator in the record.
            genAssignCombiner(c.recipe, c.origin, {});
            ADD_FAILURE() << "no error";
        } catch (const platform::ScriptError& e) {
            EXPECT_NE(std::string(e.what()).find(c.error), std::string::npos) << e.what();
        }
        // Exactly one sound per refusal, which is why the played sounds are cleared for each case.
        EXPECT_EQ(platform().sounds.count("ui.scripting_error"), 1u);
    }
}

TEST_F(Bench, NineDistinctItemsAreRefusedBeforeAnythingIsBuilt) {
    std::vector<std::string> recipe;
    for (int i = 0; i < 9; ++i) recipe.push_back("part" + std::to_string(i));
    // Entering succeeds, because the number of slots is checked only when the ring is opened.
    enterBench(recipe);
    try {
        // The handler is called directly, so that its error comes straight to the catch below.
        platform().scenes.current()->hotspot("AA0000")->handler();
        ADD_FAILURE() << "no error";
    } catch (const platform::ScriptError& e) {
        EXPECT_NE(
            std::string(e.what()).find("*** Function openCombiner error ***\nReason: Too much "
                                       "slots required, 8 is currently maximum."),
            std::string::npos)
            << e.what();
    }
    // The refusal must leave no half-opened state: no object, no lock, an unchanged record and no
    // current uid.
    EXPECT_FALSE(combiner::isCombinerOpened());
    EXPECT_FALSE(find("combiner"));
    EXPECT_FALSE(platform().scenes.isLocked());
    EXPECT_EQ(record(), uid() + "none|0,");
    EXPECT_EQ(combiner::state().current_combiner_opened, "");
}

TEST_F(Bench, AKilledRingGoesAtOnceAndTheNextBuildTreatsItAsClosed) {
    enterBench({"cog"});
    EXPECT_FALSE(combiner::killCurrentCombiner());
    open();
    EXPECT_FALSE(combiner::getCurrentCombinerMissingItems().empty());
    EXPECT_TRUE(combiner::killCurrentCombiner());
    EXPECT_FALSE(combiner::isCombinerOpened());
    EXPECT_TRUE(combiner::getCurrentCombinerMissingItems().empty()) << "nothing is awaited";
    EXPECT_FALSE(find("combiner"));
    // The flag still says opened after the kill, since only a close writes it back to 0.
    EXPECT_EQ(record(), uid() + "none|1,") << "not written";
    EXPECT_FALSE(combiner::killCurrentCombiner());
    // After a placement the same flag of 1 brings the ring back at the rebuild, but after a kill
    // it does not. The record alone therefore does not decide whether a ring returns.
    platform().scenes.reset();
    run(0.1);
    EXPECT_FALSE(combiner::isCombinerOpened());
    EXPECT_TRUE(platform().scenes.current()->hotspot("AA0000")) << "the spot opens it again";
    // Closing with no ring open is allowed: it logs a message and returns false without throwing.
    EXPECT_EQ(combiner::closeActiveCombiner(), false);
    EXPECT_TRUE(logged("closeActiveCombiner called, but there are no combiners active!"));
}

}  // namespace
