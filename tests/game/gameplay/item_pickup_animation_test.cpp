// The pickup flight over the fixture attic: a find puts the item into the inventory at once
// and flies its picture on a bent path into its slot, which hides while it flies; notes fly
// to the journal button; a message box, the main menu or a missing pane end or stop flights.
#include "game/gameplay/item_pickup_animation.h"

#include <gtest/gtest.h>

#include <sstream>

#include "app/script.h"
#include "app/script_runner.h"
#include "fixtures/fixture_chapter.h"
#include "game/conductor/entry_points.h"
#include "game/core/game.h"
#include "game/foundation/objects/object_constructors.h"
#include "game/foundation/state/table_text.h"
#include "game/frontend/message_box.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal.h"
#include "platform/error.h"
#include "support/boxes.h"
#include "support/game_test.h"
#include "support/temp_dir.h"

namespace {

using namespace itemPickupAnimation;
using platform::Object;
using platform::Value;
using platform::Vec2;
using testing_support::frames;

// Each test gets a fresh game with a fixture chapter and enters the attic, where the bar's pane
// offers the slots that flights aim for. Finds come from scripted clicks, pointer clicks or direct
// calls; stepped frames then move the flights, which the tests follow in the shared flight list.
// An item counts as held from the find on, so the inventory can be checked at once, while
// pictures, slots and labels depend on time.
class PickupFlightTest : public ::testing::Test {
protected:
    // The chapter and the entry points are registered before the platform starts.
    PickupFlightTest() : game_(testing_support::fixtureConfig(saves_)) {
        game::platform().log.setQuiet(true);
        fixture::registerChapter(game_);
        game::installEntryPoints();
        runner_ = std::make_unique<app::ScriptRunner>(game::platform(), out_);
        game::platform().start();
    }

    State& flights() { return itemPickupAnimation::state(); }
    Object* find(const std::string& name) { return game::platform().tree.find(name); }
    // The result is 0 when the whole script succeeds; what the runner writes is kept in out_, so a
    // failing check can print it.
    int play(const std::string& script) {
        return runner_->run(app::parseScript(script, "test.script"));
    }
    // ASSERT_EQ in a helper returns from the helper alone; the calling test goes on even when the
    // scene was not entered.
    void enterAttic() { ASSERT_EQ(play("goto fixture.Attic\n"), 0) << out_.str(); }
    // Frames until no flight runs (at most five seconds).
    void land() {
        // The limit keeps a flight that stands still from hanging the test. Reaching it reports
        // nothing, so the caller's own checks have to notice.
        for (int i = 0; i < 300 && !flights().flights.empty(); ++i) game::platform().step(1.0 / 60);
    }
    // The pane stores the name of each item's object as a text under itemObject: and the item. The
    // item must have a slot already.
    Object& slot(const std::string& item) {
        Object* object = find(find("ui.invpane")->text("itemObject:" + item));
        EXPECT_NE(object, nullptr) << item;
        return *object;
    }
    // A slot's x and y are relative to its parent, whereas flight paths are in root coordinates,
    // so they are converted before any comparison.
    Vec2 slotInRoot(const std::string& item) {
        Object& s = slot(item);
        return Vec2(s.parent()->transformPoint({s.x(), s.y()}, game::platform().tree.root()));
    }
    double rootW() { return game::platform().tree.root().w(); }

    // The order of these members matters: the game's configuration uses the folder and the runner
    // writes to out_, so both come before their users and are destroyed after them.
    testing_support::TempDir saves_;
    Game game_;
    std::ostringstream out_;
    std::unique_ptr<app::ScriptRunner> runner_;
};

TEST_F(PickupFlightTest, AScriptedFindLandsTheLampInItsSlotWithItsCount) {
    enterAttic();
    ASSERT_EQ(play("click fixture.ho_lamp\nexpect var ho_lamp_taken 1\nexpect item lamp 1\n"), 0)
        << out_.str();
    ASSERT_EQ(flights().flights.size(), 1u);
    // The shared pointer keeps the flight readable after it has left the list on landing.
    FlightPtr flight = flights().flights.front();
    EXPECT_EQ(flight->added_item, "lamp");
    // The picture starts centred on the object. The lamp's centre is (500 + 100, 300 + 50) = (600,
    // 350), and taking off 40 each way, half the picture's size, gives (560, 310).
    EXPECT_EQ(flight->spline.start(), Vec2(560, 310)) << "the 200 x 100 lamp at (500, 300)";
    EXPECT_EQ(slot("lamp").alpha(), 0) << "a slot holding one hides while its item flies";
    Object* count = find("ui." + slot("lamp").name() + "_cnt");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ(count->text("text"), "1");
    // The label is kept up to date but not shown for a single item.
    EXPECT_FALSE(count->visible());

    land();
    ASSERT_TRUE(flight->object) << "the picture waits at the slot until its holder goes";
    EXPECT_EQ(Vec2(flight->object->x(), flight->object->y()), slotInRoot("lamp"));
    ASSERT_TRUE(flight->particle_emitter);
    EXPECT_EQ(flight->particle_emitter->get("emitting"), Value(0))
        << "the fog stops at the landing";
    frames(10);
    EXPECT_EQ(slot("lamp").alpha(), 255) << "the slot shows again once the flight has ended";
    EXPECT_FALSE(flight->object) << "the picture is gone 1.6 s after the start";
    // The landing adds nothing: the item was counted at the find, so there is still one.
    ASSERT_EQ(play("expect item lamp 1\nexpect var ho_lamp_taken 1\n"), 0) << out_.str();
}

TEST_F(PickupFlightTest, AHiddenObjectMadeByItsConstructorStartsTheFlightWhenFound) {
    enterAttic();
    game::platform().variables.declare("ho_rope_taken", 0);
    platform::Table rope{{"name", "ho_rope"}, {"var", "ho_rope_taken"},
                         {"item", "rope"},    {"image", "ui.items/rope"},
                         {"x", 40},           {"y", 50},
                         {"w", 60},           {"h", 60}};
    platform::ObjectRef found = HiddenObject(rope);
    ASSERT_TRUE(found);
    // The position is taken before the click, as a found object is removed from the scene.
    Vec2 at(found->parent()->transformPoint({40, 50}, game::platform().tree.root()));
    found->click();
    EXPECT_EQ(game::platform().variables.getNumber("ho_rope_taken"), 1);
    EXPECT_EQ(game::platform().inventory.count("rope"), 1) << "in the inventory from the find on";
    ASSERT_EQ(flights().flights.size(), 1u);
    // The same centring for a 60 x 60 object: its centre is 30 in, less 40 gives -10, so the
    // larger picture starts above and to the left of the object.
    EXPECT_EQ(flights().flights[0]->spline.start(), at + Vec2(30 - 40, 30 - 40));
    EXPECT_EQ(flights().flights[0]->spline.end(), slotInRoot("rope"));
    EXPECT_EQ(game::platform().sounds.count("ui.hidden_object_found"), 1u);
}

TEST_F(PickupFlightTest, AFoundObjectLeavesTheSceneAndItsSpotGivesNothingMore) {
    enterAttic();
    Object* lamp = find("fixture.ho_lamp");
    ASSERT_NE(lamp, nullptr);
    // The centre is worked out while the lamp still exists, since the clicks that follow need the
    // spot after it has gone.
    platform::Point spot = lamp->toTop({lamp->w() / 2, lamp->h() / 2});
    game::platform().pointer.clickAt(spot.x, spot.y);
    EXPECT_EQ(find("fixture.ho_lamp"), nullptr) << "taken away at once; a copy flies";
    ASSERT_EQ(flights().flights.size(), 1u);
    ASSERT_NE(flights().flights[0]->object, nullptr);
    EXPECT_EQ(flights().flights[0]->object->text("image"), "ui.items/lamp");

    // The spot is tried twice, at once and again two frames later, so neither an immediate nor a
    // delayed second find can slip through.
    game::platform().pointer.clickAt(spot.x, spot.y);
    frames(2);
    game::platform().pointer.clickAt(spot.x, spot.y);
    EXPECT_EQ(game::platform().inventory.count("lamp"), 1);
    EXPECT_EQ(flights().flights.size(), 1u);
    EXPECT_EQ(game::platform().sounds.count("ui.hidden_object_found"), 1u);
}

TEST_F(PickupFlightTest, AManualFindKeepsTheObjectButItGivesNothingMore) {
    enterAttic();
    game::platform().variables.declare("ho_rope_taken", 0);
    platform::Table rope{{"name", "ho_rope"},
                         {"var", "ho_rope_taken"},
                         {"item", "rope"},
                         {"image", "ui.items/rope"},
                         {"anim_type", "manual"}};
    platform::ObjectRef found = HiddenObject(rope);
    ASSERT_TRUE(found);
    found->click();
    // The object is still there to be clicked, so it is not its removal that prevents a second
    // find here; the single sound shows that the click was ignored.
    found->click();
    EXPECT_TRUE(found.exists()) << "the scene animates a manual find itself";
    EXPECT_EQ(game::platform().sounds.count("ui.hidden_object_found"), 1u);
    EXPECT_FALSE(game::platform().inventory.has("rope"));
}

TEST_F(PickupFlightTest, ASlotStaysShownOnlyWhenItsCountIsNotExactlyOne) {
    enterAttic();
    struct Case {
        int held_before;
        double alpha;
    };
    // With the added lamp the totals are 1, 2, 10 and 11. Only the first hides the slot; 10 and 11
    // begin with the same digit as 1, so comparing just the start of the number would fail.
    for (Case c : {Case{0, 0}, Case{1, 255}, Case{9, 255}, Case{10, 255}}) {
        SCOPED_TRACE(c.held_before);
        // Removing far more than is held empties the slot, so each case begins from zero.
        game::platform().inventory.remove("lamp", 100);
        if (c.held_before) game::platform().inventory.add("lamp", c.held_before);
        game::platform().inventory.add("lamp");
        // The alpha is put back to full after the add, so what is read below comes from
        // hideItemInInventory and not from an earlier case.
        slot("lamp").setAlpha(255);
        hideItemInInventory("lamp");
        EXPECT_EQ(slot("lamp").alpha(), c.alpha);
    }
}

TEST_F(PickupFlightTest, TheCountLabelFadesBackInAfterEveryFlightOfItsItem) {
    enterAttic();
    game::platform().inventory.add("lamp");
    Object& count = *find("ui." + slot("lamp").name() + "_cnt");
    // The second round shows that the label is hidden and restored afresh, not just on the first
    // flight.
    for (int flight = 1; flight <= 2; ++flight) {
        SCOPED_TRACE(flight);
        createHOPickupAnimation(100, 100, "ui.items/lamp", "lamp");
        // Half a second in, the label is hidden. The 150 frames that follow bring the total to
        // three seconds, well past the two after which it returns.
        frames(30);
        EXPECT_EQ(count.alpha(), 0);
        frames(150);
        EXPECT_EQ(count.alpha(), 255) << "from 2 s after the flight began";
    }
}

TEST_F(PickupFlightTest, TheStartIsKeptOnScreenAndThePathBendsUpwards) {
    enterAttic();
    struct Case {
        double start_x;
        Vec2 end;
        double clamped_x;
    };
    double w = rootW();
    for (Case c :
         {Case{w - 20, {100, 900}, w - 90}, Case{-50, {900, 900}, 10}, Case{400, {100, 500}, 400},
          Case{400, {900, 500}, 400}, Case{400, {400, 900}, 400}}) {
        SCOPED_TRACE(c.start_x);
        FlightPtr f = createHOPickupAnimation(c.start_x, 500, "ui.items/lamp", "", c.end);
        Vec2 s = f->spline.start();
        EXPECT_EQ(s, Vec2(c.clamped_x, 500));
        Vec2 chord = c.end - s;
        Vec2 off = f->mid_point - (s + chord * 0.5);
        // The path bends by a quarter of its length. From (400, 500) to (900, 500) the chord is
        // 500 long, so the middle point is 125 above its centre, at (650, 375).
        EXPECT_NEAR(off.length(), chord.length() / 4, 1e-9);
        EXPECT_NEAR(off.x * chord.x + off.y * chord.y, 0, 1e-9) << "square to the chord";
        // For a vertical path the bend is purely sideways, so there is no upper side to check.
        if (chord.x != 0) {
            EXPECT_LT(off.y, 0) << "on the upper side";
        }
        EXPECT_EQ(f->spline.at(1), c.end);
    }
}

TEST_F(PickupFlightTest, ALabelNearTheRightEdgeMovesLeftToFit) {
    enterAttic();
    // The label shows the lamp's name.
    const std::string name = game::platform().texts.get("ui.obj_lamp", "");
    // The label's width is the text's width in this font plus 10, so the test measures with the
    // same font.
    double text_w =
        game::platform().textMetrics().width(name, platform::parseFontRef("default:1.2"));
    platform::ObjectRef label = createPickupLabel(rootW() - 100, 300, "ui.obj_lamp");
    // The right edge keeps a margin of 10. For a text 100 wide the label is 110 wide and stands at
    // the root's width less 120.
    EXPECT_DOUBLE_EQ(label->x(), rootW() - 10 - (text_w + 10));
    EXPECT_DOUBLE_EQ(createPickupLabel(-40, 300, "ui.obj_lamp")->x(), 10);
}

TEST_F(PickupFlightTest, FlightsEndingTogetherLeaveAndAThirdGoesOnToItsOwnSlot) {
    enterAttic();
    // The items are added first so that each flight has a slot of its own to aim for.
    for (const char* item : {"rope", "coin", "key"}) game::platform().inventory.add(item);
    FlightPtr a = createHOPickupAnimation(100, 100, "ui.items/rope", "rope");
    FlightPtr b = createHOPickupAnimation(200, 100, "ui.items/coin", "coin");
    frames(30);
    // Started half a second after the other two, this flight is still in the air when they end.
    // Two entries leave the list in one update, and the one behind them must be neither skipped
    // nor dropped.
    FlightPtr c = createHOPickupAnimation(300, 100, "ui.items/key", "key");
    while (flights().flights.size() == 3) frames(1);
    EXPECT_EQ(flights().flights.size(), 1u) << "both early flights ended in one update";
    EXPECT_EQ(flights().flights.front(), c);
    land();
    EXPECT_EQ(Vec2(c->object->x(), c->object->y()), slotInRoot("key"));
}

TEST_F(PickupFlightTest, AMessageBoxEndsFlightsAtOnceAndKeepsTheItems) {
    enterAttic();
    ASSERT_EQ(play("click fixture.ho_lamp\n"), 0) << out_.str();
    FlightPtr flight = flights().flights.front();
    // Five frames in, the flight is far from landing, so its end can only be the box's doing.
    frames(5);
    ui::messageBox({.type = "hopaItem"});
    frames(1);
    EXPECT_TRUE(flights().flights.empty());
    // Unlike after a landing, the picture does not linger: the picture, the label and the
    // particles go together with the flight.
    EXPECT_FALSE(flight->object);
    EXPECT_FALSE(flight->label);
    EXPECT_FALSE(flight->particle_system);
    EXPECT_EQ(game::platform().inventory.count("lamp"), 1);
}

TEST_F(PickupFlightTest, FlightsStandStillWhilePausedOrWithoutThePane) {
    enterAttic();
    // The end point is given and no item is named, so the flight needs no slot and can outlast the
    // pane destroyed below.
    FlightPtr f = createHOPickupAnimation(100, 100, "ui.items/lamp", "", Vec2(900, 900));
    frames(3);
    Vec2 at(f->object->x(), f->object->y());
    double left = f->time;
    game::platform().scenes.pause();
    frames(3);
    EXPECT_EQ(f->time, left);
    // The scene is resumed before the pane is taken away, so that the second standstill is due to
    // the missing pane alone.
    game::platform().scenes.unpause();
    ui::hopaUI::destroy();
    frames(3);
    EXPECT_EQ(Vec2(f->object->x(), f->object->y()), at);
}

// Both scenes belong to the menu chapter, so the test tells a check of the full scene name from
// one of the chapter. Options comes first, since the flight has to survive it to be ended by the
// main menu.
TEST_F(PickupFlightTest, OnlyTheMainMenuEndsTheFlights) {
    for (const char* name : {"menu.Options", "menu.MainMenu"})
        game_.registerScene(name, [] { return std::make_unique<testing_support::EmptyScene>(); });
    enterAttic();
    createHOPickupAnimation(100, 100, "ui.items/lamp", "", Vec2(900, 900));
    for (const char* scene : {"menu.Options", "menu.MainMenu"}) {
        game::platform().scenes.switchTo(scene, "none");
        game::platform().step(0);
        EXPECT_EQ(flights().flights.empty(), scene == std::string("menu.MainMenu")) << scene;
    }
}

TEST_F(PickupFlightTest, WithoutThePaneAFindFallsBackToTheNewItemBox) {
    enterAttic();
    EXPECT_THROW(onHiddenObjectFound(Value(platform::tbl({{"x", 10}})), "normal"),
                 platform::ScriptError)
        << "a find that names no item is refused before anything changes";
    EXPECT_TRUE(flights().flights.empty());
    ui::hopaUI::destroy();
    onHiddenObjectFound(Value(platform::tbl({{"x", 10}, {"y", 10}, {"item", "rope"}})), "normal");
    EXPECT_TRUE(game::platform().log.contains("fallback NIR dialog will be used instead."));
    std::vector<ui::MessageBoxParams> boxes = testing_support::queuedBoxes();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].type, "hopaItem");
    EXPECT_EQ(boxes[0].item, "rope");
    EXPECT_EQ(game::platform().inventory.count("rope"), 1) << "in through the new-item box";
    EXPECT_TRUE(flights().flights.empty());
    // With no pane there is no place to land, so asking for a destination raises an error instead
    // of returning a default.
    EXPECT_THROW(getDestination("rope"), platform::ScriptError);
}

TEST_F(PickupFlightTest, AManualFindShowsOnlyTheNameLabel) {
    enterAttic();
    // The label is not looked up by name; the growth in the number of objects stands for it.
    std::size_t before = game::platform().tree.objectCount();
    onHiddenObjectFound(Value(platform::tbl({{"x", 10}, {"y", 10}, {"item", "rope"}})), "manual");
    EXPECT_FALSE(game::platform().inventory.has("rope"));
    EXPECT_TRUE(flights().flights.empty());
    EXPECT_GT(game::platform().tree.objectCount(), before);
}

TEST_F(PickupFlightTest, AnItemWithoutASlotLandsAtTheBarsCentreAtTheLandingHeight) {
    enterAttic();
    Destination d = getDestination("nothing_held");
    // An empty x says that the item has no slot. The flight then fills it in with the middle of
    // the root, less half the picture's width so that the picture is centred there.
    EXPECT_FALSE(d.x);
    EXPECT_EQ(d.y, item_land_y);
    FlightPtr f = createHOPickupAnimation(100, 100, "ui.items/x", "nothing_held");
    EXPECT_EQ(f->spline.end(), Vec2(rootW() / 2 - ITEM_W / 2, item_land_y));
}

TEST_F(PickupFlightTest, AnItemOnALaterPageLandsOnItsPageAndTurnsThePane) {
    enterAttic();
    // Nine items at seven to a page leave two on page 2, so thing8 takes the second slot there.
    for (int i = 0; i < 9; ++i) game::platform().inventory.add("thing" + std::to_string(i));
    Object& pane = *find("ui.invpane");
    Destination first = getDestination("thing0");
    // Asking for a destination also turns the pane to the item's page. The order matters: thing0
    // is asked for first, and the page read afterwards is the one left by thing8.
    Destination ninth = getDestination("thing8");
    EXPECT_EQ(pane.get("page"), Value(2));
    // Slots repeat at the same places on each page, so the ninth item lies one slot width, a
    // seventh of the pane, to the right of the first.
    EXPECT_EQ(ninth.y, first.y);
    EXPECT_NEAR(*ninth.x, *first.x + pane.w() / ui::hopaUI::kItemsPerPage, 1e-9)
        << "the second slot of page 2";
}

TEST_F(PickupFlightTest, ANoteFliesToTheJournalAndOpensItOnTheNewEntry) {
    enterAttic();
    platform::Table note{{"name", "note"}, {"image", "ui.items/note"}, {"x", 50}, {"y", 60}};
    platform::Object& scene_note =
        game::platform().tree.create("ImageBox", game::platform().tree.root(), note);
    // The flag shows that the callback passed along with the note has run by the end of the two
    // seconds stepped below.
    bool final_called = false;
    collectDiaryEntryItem(scene_note, "note", [&final_called] { final_called = true; });
    ASSERT_EQ(flights().flights.size(), 1u);
    Object& button = *ui::hopaUI::obj("btn_journal");
    // The note aims at the button's top left corner, converted to root coordinates because the
    // button sits inside the bar.
    const platform::Point corner = button.transformPoint({0, 0}, game::platform().tree.root());
    EXPECT_NEAR(flights().flights.front()->spline.end().x, corner.x, 1e-9);
    EXPECT_NEAR(flights().flights.front()->spline.end().y, corner.y, 1e-9);
    frames(120);
    EXPECT_TRUE(final_called);
    ASSERT_EQ(ui::journal::state().opens.size(), 1u);
    EXPECT_EQ(ui::journal::state().opens[0].category, "diary");
    EXPECT_EQ(ui::journal::state().opens[0].page, 2) << "the default entry and the new one";
    // The unlocked entries are kept as text in a variable and have to be parsed back into a table,
    // which may fail; hence the check before use. The note is the second entry, behind the default
    // one.
    std::optional<Value> entries =
        table_text::read(game::platform().variables.getText("diaryUnlockedEntries"));
    ASSERT_TRUE(entries && entries->isTable());
    Value added = entries->asTable()->get(Value(2));
    ASSERT_TRUE(added.isTable());
    EXPECT_EQ(added.asTable()->get("id"), Value("note"));
    EXPECT_EQ(added.asTable()->get("seen"), Value(1)) << "stored as read";
}

}  // namespace
