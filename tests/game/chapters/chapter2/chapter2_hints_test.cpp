// Chapter 2's guided hints on the game's data, in the scenes that stand: for each row of the
// objective tests, the story is played up to its test (the state every earlier test leaves)
// with the row's state, the scene is built as the player would stand in it (a close-up
// open, the dark deck, the office), and a press of the charged hint button is checked for
// where it points: the exit and direction of a walk arrow, the colour or the point a sparkle
// trail comes to and the item slot it comes by, or nothing. Rows whose objective lies in a
// scene still to come are checked by the walk toward it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/chapters/chapter2/chapter2_story.h"
#include "game/chapters/hint_press.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"

namespace {

using testing_support::atPoint;
using testing_support::inZoomAt;
using testing_support::inZoomAtPoint;
using testing_support::nothing;
using testing_support::Pointer;
using testing_support::sparkAt;
using testing_support::Vars;
using testing_support::walkAt;
using testing_support::walkBack;

// One row of a table, filled by position, so the order of the fields matters. A row is played in
// that order too: the story and its state are set, the scene is built, the close-up is opened if
// one is named, and then the hint is asked for.
struct Case {
    int test;                       // the test's place in the list: the story is done before it
    Vars state;                     // then this is set
    std::vector<const char*> held;  // the inventory
    const char* scene;              // where the player stands
    // Empty means no close-up. It must stay a string and not a null pointer, since standIn and run
    // look at its first character.
    const char* opener = "";        // the colour clicked there to open a close-up first
    // Rows that check an answer and not a press leave this out, as the Stop and Query rows further
    // down do.
    Pointer expect = {};
};

// The story of the old ship's deck up to the fuse box: the bridge has given its tools.
const Vars kToolsFound = {{"old_ship_dark_scene_states", 4},
                          {"bridge_ho_hammer_taken", 1},
                          {"bridge_ho_screwdriver_taken", 1}};
// Builds a later stage of the story from an earlier one. The base comes by value, so the named
// stage is left as it was and can be extended again elsewhere. A name given in both lists stays in
// twice, the newer value last: leashed with pier_ho_dog_on_leash at 2 holds that flag first as 1
// and then as 2, so the list has to be applied from front to back.
Vars with(Vars base, const Vars& more) {
    // Because base is a copy, the inserted range can't be part of the vector that grows, even when
    // the same list is passed for both.
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// Joins two bases: the story comes from Chapter2StoryTest, and HintPressTest wraps it. The tables
// go through run, which takes each row through playUpTo, standIn, a press and expectPointer. The
// last two tests call playUpTo and standIn themselves, because they look at the answer as well as
// at what is shown.
class Chapter2Hints : public testing_support::HintPressTest<testing_support::Chapter2StoryTest> {
protected:
    // This overload hides the inherited one of the same name, so the call has to name the base
    // class; unqualified, it would find just this one and not compile.
    void playUpTo(const Case& c) { Chapter2StoryTest::playUpTo(c.test, c.state, c.held); }

    // Builds the scene as the case has the player stand in it; false when it could not.
    bool standIn(const Case& c) {
        // The flags must be set before this, since the scene is built from them; the click below
        // needs the built scene to land on.
        open(std::string("chapter2.") + c.scene);
        // True when the first character is not the terminator, that is, when the row names a
        // colour.
        if (*c.opener) {
            if (!click(c.opener)) return false;
            // Waits for both: the close-up must be active and the scene must take input again, or
            // the press that follows could come while the opening still holds the lock.
            if (!until([&] { return free() && zoom_scene::isZoomActive(); }, 5)) return false;
            frames(120);  // the close-up grows into place
        }
        return true;
    }

    // Checks what one press led to. The nothing and walk kinds return early, because all the later
    // checks expect a sparkle trail. For a trail the order is fixed: the item's slot is read while
    // it wobbles, the aim is copied, the trail is given time to land, and its end is then compared
    // with the aim or with the colour.
    void expectPointer(const Case& c) {
        const Pointer& p = c.expect;
        if (p.kind == Pointer::Kind::nothing) {
            expectNothingShown();
            return;
        }
        // A walk arrow leaves no trail to measure, so it is checked by its exit colour and
        // direction alone.
        if (p.kind == Pointer::Kind::walk) {
            EXPECT_TRUE(hint::isAutoGuidingCheck()) << "-1: the hint follows the player";
            return expectWalkArrow(p);
        }
        // The slot is read on the second frame after the press, as run has already played one. It
        // is read before the long wait, since the wobble belongs to the start of the trail.
        frames(1);
        EXPECT_EQ(wobblingSlot(c.held), p.detail) << "the trail comes by the item's slot";
        // Where the shot was aimed, before it flies.
        const hint::Pointed aimed = hint::state().pointed;
        // Four seconds at the sixty frames a second that the waits in these tests count by. The
        // position read below is the trail's end point, so it has to have stopped flying by then.
        frames(240);
        EXPECT_FALSE(ui::hopaUI::isHintCharged()) << "a pointer at the objective uses the charge";
        // Tells the two sorts of pointer apart: a trail to the objective must not leave a walk
        // arrow standing as well.
        EXPECT_FALSE(hint::state().guided_arrow);
        platform::Object* end = platform().tree.find("ui.hint_trail");
        // Needed before the pointer is used. A failure here leaves just this method, so run still
        // goes on to the next row.
        ASSERT_TRUE(end) << "no trail";
        EXPECT_TRUE(hint::state().hit_burst) << "the trail has landed";
        // These two kinds name a spot by coordinates and not by a click colour. They differ in
        // what the coordinates count from: the scene, or the background of the open close-up.
        if (p.kind == Pointer::Kind::point || p.kind == Pointer::Kind::zoom_point) {
            const bool in_zoom = p.kind == Pointer::Kind::zoom_point;
            ASSERT_EQ(aimed.kind, hint::Pointed::Kind::sparkles);
            EXPECT_EQ(aimed.colour, "") << "aimed at a point, not a colour";
            // The aim must name a close-up exactly when the row expects a point inside one, so a
            // right spot in the wrong view still fails.
            EXPECT_EQ(aimed.zoom.empty(), !in_zoom);
            double x = aimed.point.x, y = aimed.point.y;
            // A row gives a close-up's point relative to its background, while the aim includes
            // the background's own position, so that is taken off first. With the background at x
            // 100, say, an aim at x 740 becomes 640 and fits inZoomAtPoint(640, 170). For a point
            // in the plain scene nothing is taken off.
            if (platform::ObjectRef bg = zoom_scene::getActiveZoomBackground(); in_zoom && bg) {
                x -= bg->x();
                y -= bg->y();
            }
            EXPECT_NEAR(x, p.at.x, 1);
            EXPECT_NEAR(y, p.at.y, 1);
            // The point is measured in its parent's space, so without a parent it can't be turned
            // into screen coordinates below.
            ASSERT_TRUE(aimed.point.parent);
            // Uses the aim as it was recorded, not the shifted x and y: those count from the
            // background, while toTop expects the parent's own coordinates. The trail's end is
            // brought to the same top space, so the two can be compared although they hang in
            // different parts of the tree.
            const platform::Point target =
                aimed.point.parent->toTop({aimed.point.x, aimed.point.y});
            EXPECT_NEAR(end->toTop({0, 0}).x, target.x, 1) << "the trail lands at the point";
            EXPECT_NEAR(end->toTop({0, 0}).y, target.y, 1);
            return;
        }
        // What is left are the colour kinds, in the scene or in a close-up. They have no exact
        // point to compare, so the landing place is checked against the colour.
        expectTrailOnColour(p, end->toTop({0, 0}));
    }

    // Plays a table in one test, on one fixture. The rows share the platform and the hint state,
    // so a row must name each flag it depends on where that differs from the played story.
    void run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            // The trace lives until the end of the loop's body, so a failure names its own row and
            // no earlier one.
            SCOPED_TRACE(testing::Message() << "test " << c.test << " in " << c.scene
                                            << (*c.opener ? " with a close-up open" : ""));
            playUpTo(c);
            // A failure here ends the whole table, unlike one inside expectPointer: a press in a
            // scene that is not the one asked for would tell nothing.
            ASSERT_TRUE(standIn(c)) << "the scene did not stand as the case asks";
            // The text is made here, before the press, so it names the test that answers in the
            // state the press is about to meet. It has to follow standIn, because the answer
            // depends on the scene.
            SCOPED_TRACE("answered by " + testing_support::answeringTest());
            pressCharged();
            frames(1);
            // Also made at once, and so placed after the press and one frame; any earlier it would
            // describe the pointer of the row before.
            SCOPED_TRACE("pointed at " + pointedText());
            expectPointer(c);
        }
    }

    // What the press pointed at, for a failure.
    std::string pointedText() {
        // Reads the live state, so the text is right just for the moment of the call.
        const hint::Pointed& p = hint::state().pointed;
        using K = hint::Pointed::Kind;
        // The object can be null here, and the text must not crash the report of another failure.
        if (p.kind == K::hidden_object)
            return "the hidden object " + (p.object ? p.object->fullName() : std::string("?"));
        if (p.kind == K::walk_arrow) return "a walk arrow at " + p.colour + " " + p.direction;
        if (p.kind == K::sparkles)
            return "sparkles at " + p.colour + " from " + p.item + " in " + p.zoom + " (" +
                   std::to_string(p.point.x) + "," + std::to_string(p.point.y) + ")";
        // Sets apart a press that was answered with no hint from one that left no pointer at all.
        return p.no_hint ? "no hint" : "nothing";
    }
};

// Goes through tests 1 to 4. Many states come twice: once in the plain scene, where the trail
// leads to the colour that opens the close-up, and once with it open, where it leads to the spot
// inside. The cut fence, for one, is first FF00FF in the harbour, then FF11FF with the wire
// cutters' slot.
TEST_F(Chapter2Hints, FromTheHarboursFenceToTheDogInItsCage) {
    const Vars cutters = {{"hzb_ho_wire_cutters_taken", 1}};
    const Vars lockers = {{"office_zl_left_locker_opened", 1},
                          {"office_zl_ho_chain_cutters_taken", 1}};
    const Vars safe = {{"harbor_cat_note_taken", 1}, {"office_minigame_solved", 1}};
    const Vars tried = {{"pier_zdf_try_cut_fence", 1}};
    // From here each stage extends the one before: meat thrown, fence cut and removed, dog
    // leashed. A flag added to an early stage therefore reaches the rows of all the later ones.
    const Vars fed = with(tried, {{"office_ztwf_ho_meat_taken", 1}, {"pier_zdf_meat_thrown", 1}});
    // In this body the name hides the fixture's open method. The scenes here are built through
    // run, where standIn still finds the method.
    const Vars open = with(fed, {{"pier_zdf_fence_cut", 1}, {"pier_zdf_fence_removed", 1}});
    const Vars leashed = with(open, {{"pier_zdf_dog_leashed", 1}, {"pier_ho_dog_on_leash", 1}});
    run({
        {1, {}, {}, "Harbor", "", sparkAt("FF0000")},
        {1, cutters, {"wire_cutters"}, "Harbor", "", sparkAt("FF00FF")},
        {1, cutters, {"wire_cutters"}, "Harbor", "FF00FF", inZoomAt("FF11FF", "wire_cutters")},
        {1, with(cutters, {{"hzf_fence_cut", 1}}), {}, "Harbor", "FF00FF", inZoomAt("FF11FF")},

        {2, {}, {}, "Harbor", "", walkAt("FF12FF", "ne")},
        {2, {}, {}, "Office", "", sparkAt("0E0AEA")},
        {2, {}, {}, "Office", "0E0AEA", inZoomAt("5A36C3")},
        {2, lockers, {"chain_cutters"}, "Office", "", walkBack()},
        {2, lockers, {"chain_cutters"}, "Harbor", "", sparkAt("0000FF")},
        {2, lockers, {"chain_cutters"}, "Harbor", "0000FF", inZoomAt("7F007F")},
        {2,
         with(lockers, {{"hzg_elephant_note_removed", 1}}),
         {"chain_cutters"},
         "Harbor",
         "0000FF",
         inZoomAt("7F007F", "chain_cutters")},

        {3, {}, {}, "Harbor", "", sparkAt("7F0000")},
        {3, {}, {}, "Harbor", "7F0000", inZoomAt("11FFFF")},
        {3, {{"harbor_cat_note_taken", 1}}, {}, "Office", "", sparkAt("5516DF")},
        {3, {{"harbor_cat_note_taken", 1}}, {}, "Office", "5516DF", inZoomAt("DF9A0F")},
        {3, safe, {}, "Office", "", sparkAt("5516DF")},
        {3,
         with(safe, {{"office_zs_ho_gates_lock_element_taken", 1}}),
         {"gates_lock_element"},
         "Harbor",
         "0000FF",
         inZoomAt("7F007F", "gates_lock_element")},

        {4, {}, {"wire_cutters"}, "Harbor", "", walkAt("0000FF", "n")},
        {4, {}, {"wire_cutters"}, "PierEleven", "", sparkAt("046380")},
        {4, {}, {"wire_cutters"}, "PierEleven", "046380", inZoomAt("066647", "wire_cutters")},
        {4, tried, {"wire_cutters"}, "PierEleven", "", walkBack()},
        {4, tried, {"wire_cutters"}, "Office", "", sparkAt("05F395")},
        {4,
         with(tried, {{"office_ztwf_ho_meat_taken", 1}}),
         {"meat", "wire_cutters"},
         "PierEleven",
         "046380",
         inZoomAt("066647", "meat")},
        {4, fed, {"wire_cutters"}, "PierEleven", "046380", inZoomAt("066647", "wire_cutters")},
        {4, with(fed, {{"pier_zdf_fence_cut", 1}}), {}, "PierEleven", "046380", inZoomAt("066647")},
        {4, open, {"dog_leash"}, "PierEleven", "046380", inZoomAt("066647", "dog_leash")},
        {4, leashed, {}, "PierEleven", "", sparkAt("4B205B")},
        {4,
         with(leashed, {{"pier_dog_placed_in_cage", 1}, {"pier_ho_dog_on_leash", 2}}),
         {},
         "PierEleven",
         "",
         sparkAt("4B205B")},
    });
}

TEST_F(Chapter2Hints, ThePowerOnTheOldShip) {
    // The fuse box waits at 3 for its fuse. The small screw counts as taken, so the screw is not
    // itself a find that draws the hint.
    const Vars place_fuse =
        with(kToolsFound, {{"old_ship_fuse_box_states", 3}, {"os_zfb_ho_small_screw_taken", 1}});
    // The same state under a second name. The rows differ in what they add: the locker handle
    // held, or its flag put back to 0 so that it still has to be found on the deck.
    const Vars handle = place_fuse;
    const Vars placed = with(handle, {{"office_zl_right_handle_placed", 1}});
    const Vars opened = with(placed, {{"office_zl_right_locker_opened", 1}});
    // Built on the tools and not on place_fuse, because each row adds its own fuse box state, 4, 5
    // or 7, and a 3 would otherwise stand in the list before it.
    const Vars screws = with(kToolsFound, {{"os_zfb_ho_small_screw_taken", 1}});
    // The explicit 0 says that the flashlight is still to be found, which sends the player back to
    // the office. The row that holds the flashlight sets the deck's state 1 alone and expects the
    // point 950, 450 on the deck.
    const Vars no_light = {{"old_ship_dark_scene_states", 1}, {"office_ho_flashlight_taken", 0}};
    // The same pair one step on: without the crowbar the hint leads back to the pier, and with it
    // to E8DC21 by the crowbar's slot.
    const Vars no_crowbar = {{"old_ship_dark_scene_states", 2}, {"pier_ho_crowbar_taken", 0}};
    // The fuse box rows at state 5 fix an order of choice. With both items held the trail comes by
    // small_screw, with the screwdriver alone by screwdriver_1, and with neither the test passes
    // the search on to the next one.
    run({
        {5, {}, {}, "PierEleven", "", walkAt("0E6A46", "nw")},
        {5, no_light, {}, "OldShip", "", walkBack()},
        {5, no_light, {}, "Harbor", "", walkAt("FF12FF", "ne")},
        {5,
         {{"old_ship_dark_scene_states", 1}},
         {"flashlight"},
         "OldShip",
         "",
         atPoint(950, 450, "flashlight")},
        {5, no_crowbar, {}, "OldShip", "", walkBack()},
        {5,
         {{"old_ship_dark_scene_states", 2}},
         {"crowbar"},
         "OldShip",
         "",
         sparkAt("E8DC21", "crowbar")},
        {5, {{"old_ship_dark_scene_states", 3}}, {}, "OldShip", "", sparkAt("E8DC21")},
        {5, {{"old_ship_dark_scene_states", 4}}, {}, "OldShip", "", walkAt("E8DC21", "n")},
        {5, kToolsFound, {"hammer"}, "OldShip", "", sparkAt("1564DD")},
        {5, kToolsFound, {"hammer"}, "OldShip", "1564DD", inZoomAt("84470E", "hammer")},
        {5,
         with(kToolsFound, {{"old_ship_fuse_box_states", 1}}),
         {},
         "OldShip",
         "1564DD",
         inZoomAt("84470E")},
        {5, handle, {"locker_handle"}, "OldShip", "", walkBack()},
        // The handle not found yet: it lies on the deck, whose hidden objects come first.
        {5, with(place_fuse, {{"os_ho_locker_handle_taken", 0}}), {}, "Office", "", walkBack()},
        {5, handle, {"locker_handle"}, "Office", "0E0AEA", inZoomAt("4716D6", "locker_handle")},
        {5, placed, {}, "Office", "0E0AEA", inZoomAt("4716D6")},
        {5, opened, {}, "Office", "", sparkAt("0E0AEA")},
        {5,
         with(opened, {{"office_zl_ho_fuse_taken", 1}}),
         {"fuse"},
         "OldShip",
         "1564DD",
         inZoomAt("84470E", "fuse")},
        {5,
         with(screws, {{"old_ship_fuse_box_states", 4}}),
         {},
         "OldShip",
         "1564DD",
         inZoomAt("84470E")},
        {5,
         with(screws, {{"old_ship_fuse_box_states", 5}}),
         {"screwdriver_1", "small_screw"},
         "OldShip",
         "1564DD",
         inZoomAt("84470E", "small_screw")},
        {5,
         with(screws, {{"old_ship_fuse_box_states", 5}}),
         {"screwdriver_1"},
         "OldShip",
         "1564DD",
         inZoomAt("84470E", "screwdriver_1")},
        // Neither of the screws' items held: the next test, the master key on the bridge.
        {5,
         with(screws, {{"old_ship_fuse_box_states", 5}}),
         {},
         "OldShip",
         "",
         walkAt("E8DC21", "n")},
        {5,
         with(screws, {{"old_ship_fuse_box_states", 7}}),
         {},
         "OldShip",
         "1564DD",
         inZoomAt("84470E")},
    });
}

TEST_F(Chapter2Hints, FromTheCaptainsCabinToTheChamber) {
    const Vars master_key = {{"bzc_hat_removed", 1},
                             {"bzc_ho_small_anchor_taken", 1},
                             {"bzsw_small_anchor_placed", 1},
                             {"bzsw_ho_ship_master_key_taken", 1}};
    // Both finds of the strange box count as taken; left at 0 they would keep the hint in the
    // cabin instead of sending it on to the locker and the bridge.
    const Vars box_opened = {{"cc_placed_elephant_coin", 1},
                             {"cc_opened_strange_box", 1},
                             {"cc_ho_locker_key_taken", 1},
                             {"cc_ho_poseidon_figure_taken", 1}};
    // The whole way to the played record. The player's state of 100 ends test 7's part on the
    // bridge, so the last row using this list points at the pier.
    const Vars record_played = {{"cc_pillow_moved", 1},           {"cc_blanket_moved", 1},
                                {"cc_ho_player_handle_taken", 1}, {"cc_strings_removed", 1},
                                {"cc_picture_cover_removed", 1},  {"cc_picture_taken", 1},
                                {"cc_ho_lp_record_taken", 1},     {"bzrp_player_state", 100}};
    // The locker and valve rows walk one object through its states. The locker at 0 asks for its
    // key, at 1 the same colour is pointed at with no item, at 2 the trail leads to the locker
    // from the deck, and at 100 with the oil taken the hint moves on to the bridge. The valve flag
    // is given in each row of test 9, since 0 and 1 lead to different scenes.
    run({
        {6, {}, {}, "OldShip", "", walkAt("E8DC21", "n")},
        {6, {}, {}, "Harbor", "", walkAt("0000FF", "n")},
        {6, master_key, {"ship_master_key"}, "OldShip", "", sparkAt("6321E8")},
        {6,
         master_key,
         {"ship_master_key"},
         "OldShip",
         "6321E8",
         inZoomAt("1721BB", "ship_master_key")},
        {6,
         with(master_key, {{"old_ship_cabin_door_states", 1}}),
         {},
         "OldShip",
         "6321E8",
         inZoomAt("1721BB")},
        {7, {}, {}, "OldShip", "", walkAt("6321E8", "nw")},
        {7,
         {{"cc_pillow_moved", 1},
          {"cc_blanket_moved", 1},
          {"cc_ho_player_handle_taken", 1},
          {"cc_ho_lp_record_taken", 1}},
         {"vinyl_record", "player_handle"},
         "OldShip",
         "",
         walkAt("E8DC21", "n")},
        {7, record_played, {}, "PierEleven", "", sparkAt("2F5B20")},
        {8, {}, {"elephant_coin"}, "OldShip", "", walkAt("6321E8", "nw")},
        {8, box_opened, {"ship_locker_key"}, "OldShip", "", sparkAt("15DD39")},
        {8,
         box_opened,
         {"ship_locker_key"},
         "OldShip",
         "15DD39",
         inZoomAt("71BC17", "ship_locker_key")},
        {8,
         with(box_opened, {{"old_ship_locker_states", 1}}),
         {},
         "OldShip",
         "15DD39",
         inZoomAt("71BC17")},
        {8,
         with(box_opened, {{"old_ship_locker_states", 2}}),
         {},
         "OldShip",
         "",
         sparkAt("15DD39")},
        {8,
         with(box_opened, {{"old_ship_locker_states", 100}, {"os_zl_ho_oil_taken", 1}}),
         {"poseidon_figurine", "oil"},
         "OldShip",
         "",
         walkAt("E8DC21", "n")},
        {9, {{"cc_ho_valve_taken", 0}}, {}, "OldShip", "", walkAt("6321E8", "nw")},
        {9, {{"cc_ho_valve_taken", 1}}, {"valve"}, "OldShip", "", sparkAt("15D1DD")},
        {9,
         {{"cc_ho_valve_taken", 1}},
         {"valve"},
         "OldShip",
         "15D1DD",
         inZoomAt("17BB41", "valve")},
        {9,
         {{"cc_ho_valve_taken", 1}, {"old_ship_valve_states", 2}},
         {},
         "OldShip",
         "15D1DD",
         inZoomAt("17BB41")},
        {9,
         {{"cc_ho_valve_taken", 1}, {"old_ship_valve_states", 100}},
         {},
         "OldShip",
         "",
         walkAt("15D1DD", "ne")},
    });
}

TEST_F(Chapter2Hints, FromTheDivingSuitToTheBagUnderWater) {
    // First of five stages, each extending the last. The harpoon has already been used here, so
    // the elephant bag is near and its pill taken.
    const Vars pill = {
        {"os_ho_harpoon_taken", 1}, {"hzsw_elephant_bag_near", 1}, {"hzsw_sleeping_pill_taken", 1}};
    // The three things the welding needs are collected in three scenes: the chamber, the bridge
    // and the cabin. With the torch alone, the row above it in the story still walks to the bridge
    // for the gloves.
    const Vars welding = with(pill, {{"chamber_ho_welding_torch_taken", 1},
                                     {"bzsw_ho_gloves_taken", 1},
                                     {"cc_ho_welding_mask_taken", 1}});
    const Vars crate = with(welding, {{"pier_ho_axe_taken", 1}, {"hzb_crate_broken", 1}});
    const Vars oxygen = with(crate, {{"hzb_box_torched", 1}, {"hzb_ho_oxygen_taken", 1}});
    // The table at 100 and the guard away together free the way to the suit. The rows at table
    // state 1 stop short of this and still point at the cup of the scene's table.
    const Vars stirred =
        with(oxygen, {{"office_table_states", 100}, {"office_guard_on_the_toilet", 1}});
    // The crate rows fix which welding item leads: the torch when all three are held, the gloves
    // when they are alone, and with none the search passes to test 11. At table state 1 the spoon
    // is held, yet the expected pointer is the bare point 640, 170 with no item. The suit first
    // gets a point of its own at 850, 593, and once the helmet is on it, colour D016C5 by the
    // oxygen's slot.
    run({
        {10, {}, {}, "OldShip", "", walkAt("15D1DD", "ne")},
        {10, {{"os_ho_harpoon_taken", 1}}, {"harpoon"}, "Harbor", "", sparkAt("00FFFF")},
        {10,
         {{"os_ho_harpoon_taken", 1}},
         {"harpoon"},
         "Harbor",
         "00FFFF",
         inZoomAt("FF1111", "harpoon")},
        {10, pill, {"sleeping_pill"}, "PierEleven", "", walkAt("0E6A46", "nw")},
        {10,
         with(pill, {{"chamber_ho_welding_torch_taken", 1}}),
         {"sleeping_pill", "welding_torch"},
         "OldShip",
         "",
         walkAt("E8DC21", "n")},
        {10, welding, {"sleeping_pill"}, "PierEleven", "", sparkAt("4B205B")},
        {10,
         with(welding, {{"pier_ho_axe_taken", 1}}),
         {"axe"},
         "Harbor",
         "FF0000",
         inZoomAt("1111FF", "axe")},
        {10,
         crate,
         {"gloves", "welding_mask", "welding_torch"},
         "Harbor",
         "FF0000",
         inZoomAt("1111FF", "welding_torch")},
        {10, crate, {"gloves"}, "Harbor", "FF0000", inZoomAt("1111FF", "gloves")},
        // None of the welding's items held: the next test, the chain in the office's toilet.
        {10, crate, {}, "Harbor", "", walkAt("FF12FF", "ne")},
        {10, with(crate, {{"hzb_box_torched", 1}}), {}, "Harbor", "", sparkAt("FF0000")},
        {10, oxygen, {"sleeping_pill", "oxygen"}, "Office", "", sparkAt("05F395")},
        {10,
         with(oxygen, {{"office_ztwf_ho_spoon_taken", 1}}),
         {"sleeping_pill", "oxygen", "spoon"},
         "Office",
         "05F395",
         inZoomAt("0FDFAA", "sleeping_pill")},
        {10,
         with(oxygen, {{"office_table_states", 1}, {"office_ztwf_ho_spoon_taken", 1}}),
         {"spoon", "oxygen"},
         "Office",
         "05F395",
         inZoomAtPoint(640, 170)},
        {10,
         with(oxygen, {{"office_table_states", 1}, {"office_ztwf_ho_spoon_taken", 1}}),
         {"spoon", "oxygen"},
         "Office",
         "",
         sparkAt("05F395")},
        {10, stirred, {"oxygen"}, "Harbor", "", walkAt("FF12FF", "ne")},
        {10, stirred, {"oxygen"}, "Office", "", atPoint(850, 593)},
        {10,
         with(stirred, {{"office_helmet_placed_on_suit", 1}}),
         {"oxygen"},
         "Office",
         "",
         sparkAt("D016C5", "oxygen")},
        {11, {}, {}, "Harbor", "", walkAt("FF12FF", "ne")},
        {11, {}, {}, "Office", "", sparkAt("D2F305")},
        {11, {{"office_zt_ho_chain_taken", 1}}, {"chain", "diving_suit"}, "Office", "", walkBack()},
        {11,
         {{"office_zt_ho_chain_taken", 1}, {"chamber_exited", 1}},
         {"chain"},
         "OldShip",
         "",
         walkAt("15D1DD", "ne")},
        {12, {}, {}, "PierEleven", "", walkAt("0E6A46", "nw")},
        {12, {}, {}, "OldShip", "", walkAt("15D1DD", "ne")},
        // Everything done: nothing is left to point at.
        {13, {}, {}, "OldShip", "", nothing()},
    });
}

// Covers the scenes reached from the deck. On the chest and the record player one colour serves
// several steps, so there the item's slot is what tells a right answer from a wrong one.
TEST_F(Chapter2Hints, OnTheBridgeInTheCabinTheChamberAndUnderWater) {
    const Vars anchor = {{"bzc_hat_removed", 1}, {"bzc_ho_small_anchor_taken", 1}};
    const Vars handle = {
        {"cc_pillow_moved", 1}, {"cc_blanket_moved", 1}, {"cc_ho_player_handle_taken", 1}};
    // Leaves the player's state out, so that a row can set it to 1. Before that the drawer is
    // pointed at with no item, although both parts are held; at 1 the vinyl record leads, and the
    // handle follows when it is the one part left.
    const Vars record = with(handle, {{"cc_strings_removed", 1},
                                      {"cc_picture_cover_removed", 1},
                                      {"cc_picture_taken", 1},
                                      {"cc_ho_lp_record_taken", 1}});
    const Vars oil = {{"cc_placed_elephant_coin", 1},  {"cc_opened_strange_box", 1},
                      {"cc_ho_locker_key_taken", 1},   {"cc_ho_poseidon_figure_taken", 1},
                      {"old_ship_locker_states", 100}, {"os_zl_ho_oil_taken", 1}};
    // The chamber's finds lying about: the welding torch, and the mask once the water is gone.
    const Vars valve = {{"cc_ho_valve_taken", 1},
                        {"old_ship_valve_states", 100},
                        {"chamber_ho_welding_torch_taken", 1}};
    // The welding mask counts as taken because it can be picked up once the water is gone, and a
    // press points at such a find before it gives any guided hint.
    const Vars drained = with(valve, {{"zfwp_ho_water_pump_part_taken", 1},
                                      {"chamber_water_pump_part_placed", 1},
                                      {"chamber_water_drained", 1},
                                      {"cc_ho_welding_mask_taken", 1}});
    // The chain is in hand and the chamber has been left by the dive, which the three chain rows
    // need. Once it is attached under water, the same chain is wanted at the weight in the
    // chamber.
    const Vars dived = {{"office_zt_ho_chain_taken", 1}, {"chamber_exited", 1}};
    run({
        {6, {}, {}, "Bridge", "", sparkAt("FF0000")},
        {6, {}, {}, "Bridge", "FF0000", inZoomAt("7F007F")},
        {6, anchor, {"small_anchor"}, "Bridge", "", sparkAt("FF00FF")},
        {6, anchor, {"small_anchor"}, "Bridge", "FF00FF", inZoomAt("7F0000", "small_anchor")},
        {6, with(anchor, {{"bzsw_small_anchor_placed", 1}}), {}, "Bridge", "", sparkAt("FF00FF")},
        {6,
         with(anchor, {{"bzsw_small_anchor_placed", 1}, {"bzsw_ho_ship_master_key_taken", 1}}),
         {"ship_master_key"},
         "Bridge",
         "",
         walkBack()},
        {7, {}, {}, "CaptainsCabin", "", sparkAt("DF2BA1")},
        {7, {}, {}, "CaptainsCabin", "DF2BA1", inZoomAt("855162")},
        {7, handle, {"pocket_knife"}, "CaptainsCabin", "", sparkAt("0E6A46")},
        {7,
         handle,
         {"pocket_knife"},
         "CaptainsCabin",
         "0E6A46",
         inZoomAt("144CA3", "pocket_knife")},
        {7,
         with(handle, {{"cc_strings_removed", 1}, {"cc_picture_cover_removed", 1}}),
         {},
         "CaptainsCabin",
         "0E6A46",
         inZoomAt("553D5A")},
        {7, record, {"vinyl_record", "player_handle"}, "Bridge", "", sparkAt("0000FF")},
        {7, record, {"vinyl_record", "player_handle"}, "Bridge", "0000FF", inZoomAt("00007F")},
        {7,
         with(record, {{"bzrp_player_state", 1}}),
         {"vinyl_record", "player_handle"},
         "Bridge",
         "0000FF",
         inZoomAt("00007F", "vinyl_record")},
        {7,
         with(record, {{"bzrp_player_state", 1}}),
         {"player_handle"},
         "Bridge",
         "0000FF",
         inZoomAt("00007F", "player_handle")},
        {8, {}, {"elephant_coin"}, "CaptainsCabin", "90D9CA", inZoomAt("97D2BF", "elephant_coin")},
        {8,
         oil,
         {"poseidon_figurine", "oil"},
         "Bridge",
         "FF0000",
         inZoomAt("7F007F", "poseidon_figurine")},
        {8,
         with(oil, {{"bzc_poseidon_figurine_placed", 1}}),
         {"oil"},
         "Bridge",
         "FF0000",
         inZoomAt("7F007F", "oil")},
        {8,
         with(oil, {{"bzc_poseidon_figurine_placed", 1}, {"bzc_chest_oiled", 1}}),
         {"pocket_knife"},
         "Bridge",
         "FF0000",
         inZoomAt("7F007F", "pocket_knife")},
        {9, valve, {}, "Chamber", "", sparkAt("00FFFF")},
        {9,
         with(valve, {{"zfwp_ho_water_pump_part_taken", 1}}),
         {"water_pump_part"},
         "Chamber",
         "0000FF",
         inZoomAt("7F007F", "water_pump_part")},
        // The wrench lies in the decompression chamber's close-up from the start.
        {9,
         with(drained, {{"zdc_ho_wrench_taken", 1}}),
         {"chamber_key"},
         "Chamber",
         "FF0000",
         inZoomAt("00007F", "chamber_key")},
        {11, dived, {"chain"}, "Underwater", "", sparkAt("00007F")},
        {11, dived, {"chain"}, "Underwater", "00007F", inZoomAt("007F00", "chain")},
        {11,
         with(dived, {{"uzsb_chain_attached", 1}}),
         {"chain"},
         "Chamber",
         "FF00FF",
         inZoomAt("667F66", "chain")},
        {12, {}, {}, "Underwater", "", walkAt("337F33", "n")},
    });
}

// A walk test in its own target scene answers 0 and ends the search there, though a later
// test would answer. On the game's data such a scene shows the hidden object that the walk
// is for, and a press points at that first.
TEST_F(Chapter2Hints, AWalkTestInItsOwnSceneEndsTheSearch) {
    struct Stop {
        // No opener and no expected pointer are given: the scene stands plain, and the test's name
        // and answer are compared instead.
        Case at;
        const char* name;
    };
    for (const Stop& s : {
             Stop{{5,
                   {{"old_ship_dark_scene_states", 1}, {"office_ho_flashlight_taken", 0}},
                   {},
                   "Office"},
                  "GH_fixThePowerOnOldShip"},
             Stop{{5,
                   {{"old_ship_dark_scene_states", 2}, {"pier_ho_crowbar_taken", 0}},
                   {},
                   "PierEleven"},
                  "GH_fixThePowerOnOldShip"},
             Stop{{5,
                   with(kToolsFound,
                        {{"old_ship_fuse_box_states", 3}, {"os_ho_locker_handle_taken", 0}}),
                   {},
                   "OldShip"},
                  "GH_fixThePowerOnOldShip"},
             Stop{{5, {{"old_ship_dark_scene_states", 4}}, {}, "Bridge"},
                  "GH_fixThePowerOnOldShip"},
             Stop{{9, {{"cc_ho_valve_taken", 0}}, {}, "CaptainsCabin"},
                  "GH_drainWaterInChamber_thenUseKey"},
         }) {
        SCOPED_TRACE(s.name);
        playUpTo(s.at);
        ASSERT_TRUE(standIn(s.at));
        // Asked directly first, because the press below shows the hidden object and so can't tell
        // which guided test ended the search.
        const hint::GuidedResult result = hint::showGuidedHint();
        EXPECT_EQ(result.name, s.name);
        // The 0 is a real answer that stops the search, and the name checked above shows which
        // test gave it.
        EXPECT_EQ(result.answer, hint::GuidedAnswer(0));
        pressCharged();
        // Two seconds, enough for a pointer to be shown and the charge to be spent.
        frames(120);
        EXPECT_FALSE(ui::hopaUI::isHintCharged()) << "the hidden object was pointed at";
        // The press must have gone to the find and not to the walk test that answered above.
        EXPECT_FALSE(hint::state().guided_arrow);
    }
}

// The map's query runs the same tests but shows nothing: each answers the name of the scene
// it points toward (the scene itself when there); the spoon's direct pointer answers 1.
TEST_F(Chapter2Hints, TheMapQueryNamesTheObjectivesSceneAndShowsNothing) {
    struct Query {
        Case at;
        // Holds either a scene's name or a number, so a table can mix both.
        hint::GuidedAnswer answer;
    };
    using S = std::string;
    // Written out in full up to the stirring. The same state is asked about from two places: in
    // the office's close-up the answer is the number 1, and from the harbour it is the name of the
    // office.
    const Vars stirring = {{"os_ho_harpoon_taken", 1},      {"hzsw_elephant_bag_near", 1},
                           {"hzsw_sleeping_pill_taken", 1}, {"chamber_ho_welding_torch_taken", 1},
                           {"bzsw_ho_gloves_taken", 1},     {"cc_ho_welding_mask_taken", 1},
                           {"pier_ho_axe_taken", 1},        {"hzb_crate_broken", 1},
                           {"hzb_box_torched", 1},          {"hzb_ho_oxygen_taken", 1},
                           {"office_table_states", 1},      {"office_ztwf_ho_spoon_taken", 1}};
    // The puzzle is left at -1, between solved and finished. Seen from the deck, the hint still
    // has to name the sea floor.
    const Vars bag = {
        {"zdc_ho_wrench_taken", 1}, {"uzsb_screws_off", 1}, {"uzsb_minigame_done", -1}};
    for (const Query& q : {
             Query{{1, {}, {}, "Harbor"}, S("Harbor")},
             Query{{2, {}, {}, "Harbor"}, S("Office")},
             Query{{6, {}, {}, "PierEleven"}, S("Bridge")},
             Query{{10, stirring, {"spoon"}, "Office", "05F395"}, 1},
             Query{{10, stirring, {"spoon"}, "Harbor"}, S("Office")},
             Query{{12, {}, {}, "OldShip"}, S("Chamber")},
             // The bag's last row holds only while the sea floor has slid its bar out.
             Query{{12, bag, {}, "OldShip"}, S("Underwater")},
         }) {
        SCOPED_TRACE(testing::Message() << "test " << q.at.test << " in " << q.at.scene);
        playUpTo(q.at);
        ASSERT_TRUE(standIn(q.at));
        // The expected value is wrapped in an optional so that an empty result, no destination at
        // all, fails and is not mistaken for an answer of 0.
        EXPECT_EQ(hint::getGuidedHintDestination(), std::optional<hint::GuidedAnswer>(q.answer));
        // The query must have switched its mode off again by the time it returns, or the next real
        // press would be taken for a query too.
        EXPECT_FALSE(hint::isMapQuery());
        // Gives anything started by mistake two seconds to appear, so that the checks below don't
        // pass merely by looking too early.
        frames(120);
        EXPECT_FALSE(hint::state().guided_arrow);
        EXPECT_FALSE(hint::state().trail_emitter) << "no trail";
        // Works both ways: a close-up that standIn opened must still be open, and where the row
        // opened none, the query must not have opened one.
        EXPECT_EQ(zoom_scene::isZoomActive(), *q.at.opener != 0) << "an open close-up stays";
    }
}

}  // namespace
