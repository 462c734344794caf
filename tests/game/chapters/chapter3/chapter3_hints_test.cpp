// Chapter 3's guided hints on the game's data: for each objective the story is played up to
// it, the scene is built as the player would stand in it (a close-up open, the alley up or
// down, the key picker up) and a press of the charged hint button is checked:
// the exit and direction of a walk arrow, the colour, point or key a sparkle trail comes to
// and the item slot it leaves from, a hidden object, or nothing.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/chapters/chapter3/hints.h"
#include "game/chapters/hint_press.h"
#include "game/chapters/map_screen.h"
#include "game/foundation/objects/object_tree_helpers.h"
#include "game/gameplay/chapter_map.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/journal_diary.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "platform/animator.h"

namespace {

using Vars = std::vector<std::pair<const char*, platform::Value>>;
using testing_support::atKey;
using testing_support::atPoint;
using testing_support::hiddenObject;
using testing_support::inZoomAt;
using testing_support::inZoomAtPoint;
using testing_support::nothing;
using testing_support::Pointer;
using testing_support::sparkAt;
using testing_support::walkAt;
using testing_support::walkBack;

// What each objective leaves done, by its place in the list (1 to 12): every step and
// hidden object of its stretch, so that none is left lying to be shown in a later one.
const std::vector<Vars>& storyDone() {
    static const std::vector<Vars> done = {
        {},
        {{"pc_brick_ho_acid_taken", 1},
         {"pc_window_tested_bars_with_knife", 1},
         {"pc_table_ho_bench_part_taken", 1},
         {"pc_ho_wet_bed_sheet_taken", 1},
         {"pc_window_bars_bent", 1},
         {"aw_ho_shoelace_taken", 1}},
        {{"aw_ho_old_broom_taken", 1},
         {"aw_zr_crowbar_rope_cut", 1},
         {"aw_ho_crowbar_taken", 1},
         {"aw_opened_sewer_with_crowbar", 1}},
        {{"am_ho_broken_branch_taken", 1},
         {"zbg_screwdriver_pulled_closer", 1},
         {"zbg_ho_screwdriver_taken", 1},
         {"zlc_removed_screw", 1},
         {"zlc_opened_hatch", 1},
         {"zlc_ho_swan_symbol_taken", 1},
         {"abandoned_mansion_minigame_01_solved", 1},
         {"zrc_removed_screw", 1},
         {"abandoned_mansion_minigame_02_solved", 1},
         {"mansion_mailbox_opened", 1},
         {"zmb_ho_tusk_taken", 1},
         {"mansion_elephant_tusk_placed", 1},
         {"mansion_secret_compartment_opened", 1},
         {"mansion_plate_hatch01_swan_placed", 1},
         {"zp_ho_gates_key_taken", 1},
         {"mansion_zdm_gates_unlocked", 1},
         {"abandoned_mansion_gates_opened", 1}},
        {{"garden_fountain_diary_sewers_paper_taken", 1},
         {"zb_barrel_opened", 1},
         {"zb_ho_razor_taken", 1},
         {"garden_jack_cut_strings_with_razor", 1},
         {"garden_jack_open_the_box", 1},
         {"garden_jack_man_note_read", 1},
         {"garden_entrance_unlocked_door", 1}},
        {{"garden_ho_wrench_taken", 1},
         {"mansionhall_chandelier_down", 1},
         {"mansionhall_ho_hammer_taken", 1},
         {"diary_item_dumpster_taken", 1},
         {"mansionhall_ho_chisel_taken", 1},
         {"garden_rock_check_loose_stone", 1},
         {"garden_rock_remove_loose_stone", 1},
         {"garden_rock_ho_rhombus_shape_taken", 1},
         {"mansionhall_ho_water_pump_taken", 1},
         {"garden_place_water_pump", 1},
         {"garden_pump_water_from_fountain", 1},
         {"garden_fountain_ho_set_of_keys_taken", 1},
         {"mhzldd_keyhole_open", 1},
         {"mansionhall_livingroom_unlocked", 1}},
        {{"livingroom_lights_on", 1},
         {"lrzwc_cabinet_seen", 1},
         {"mhzbdb_ho_weapon_key_taken", 1},
         {"lrzwc_cabinet_opened", 1},
         {"lrzwc_ho_antique_gun_taken", 1}},
        {{"zt_symbol_shot_down", 1},
         {"mansion_plate_hatch02_bluebird_placed", 1},
         {"zp_ho_triangle_shape_taken", 1},
         {"mhzbd_keyhole_open", 1},
         {"mansionhall_basement_unlocked", 1}},
        {{"basement_needs_light", 1},
         {"lrzf_ho_burning_log_taken", 1},
         {"basement_burning_wood_used", 1},
         {"basement_light_on", 1}},
        {{"zbb_map_found", 1},
         {"zbb_map_taken", 1},
         {"basement_ho_cinematograph_reel_taken", 1},
         {"livingroom_cinematograph_fixed", 1},
         {"livingroom_cinematograph_played", 1},
         {"livingroom_ho_ice_picker_taken", 1},
         {"zbbtn_brick_removed", 1},
         {"basement_wall_opened", 1},
         {"basement_needs_elephant", 1},
         {"master_bedroom_minigame_solved", 1},
         {"zsb_ho_golden_elephant_taken", 1},
         {"basement_elephant_placed", 1}},
        {{"garden_swing_cut", 1},
         {"garden_swing_ho_lasso_rope_taken", 1},
         {"garden_statue_hand_ripped_off", 1},
         {"garden_ho_owl_symbol_taken", 1},
         {"mansion_plate_hatch03_owl_placed", 1},
         {"zp_ho_figurine_taken", 1},
         {"lrcr_box_state", 2},
         {"lrcr_ho_curtain_rope_taken", 1},
         {"mhzps_curtains_opened", 1},
         {"mhzps_figurine_placed", 1},
         {"mhzps_ho_poison_bottle_taken", 1}},
        {{"trct_recipe_placed", 1},
         {"trct_table_state", 100},
         {"trct_poison_bottle_placed", 1},
         {"trct_poison_bottle_taken", 1},
         {"trophyroom_outro_done", 1}},
    };
    return done;
}

enum class View { as_built, down, up };

struct Case {
    int test;    // the objective's place in the list: the story is done before it
    Vars state;  // then this is set
    std::vector<const char*> held;  // the inventory
    const char* scene;              // where the player stands
    const char* opener = "";        // the colour clicked there to open a close-up first
    View view = View::as_built;     // the alley's half
    Pointer expect = {};
    // Then an item used on a colour of the open close-up (the keys on a door's keyhole).
    const char* use_item = "";
    const char* use_on = "";
};

constexpr View kBuilt = View::as_built;
constexpr View kDown = View::down;
constexpr View kUp = View::up;

class Chapter3Hints : public testing_support::HintPressTest<testing_support::Chapter3SceneTest> {
protected:
    Chapter3Hints() {
        chapter3::registerHintContent();
        fresh_ = platform().variables.savedValues();
    }

    // Back to a fresh chapter past its openings, then the story done up to the objective,
    // then the case's state and inventory. An open close-up is closed first. Every variable
    // goes back to its value at the start, so nothing an earlier case set, or the game wrote
    // while it was pointed at (a level panned to, a close-up's flag), carries over.
    void playUpTo(const Case& c) {
        if (zoom_scene::isZoomActive()) {
            zoom_scene::close();
            until([] { return !zoom_scene::isZoomActive(); }, 5);
        }
        for (const auto& [name, value] : fresh_)
            if (platform().variables.get(name) != value) set(name, value);
        for (const std::string& item : platform().inventory.items())
            platform().inventory.remove(item, platform().inventory.count(item));
        set("prison_cell_scene_states", 100);
        set("pc_ho_small_knife_taken", 1);
        set("pc_ho_mug_taken", 1);
        set("alleyway_inital_scene_camera_pass", 1);
        set("alleyway_monkey_showed_sewer_passage", 1);
        set("alleyway_camera_position", c.view == kUp ? "up" : "down");
        set("trophyroom_intro_done", 1);
        set("mansionhall_intro_done", 1);
        set("master_bedroom_intro_done", 1);
        // The pages the garden's and the hall's first visits add.
        for (const char* page : {"maison_tarnwick", "mansion_hall"})
            ui::journal::addDiaryEntry(page, true);
        for (int k = 1; k < c.test; ++k)
            for (const auto& [name, value] : storyDone()[k]) set(name, value);
        for (const auto& [name, value] : c.state) set(name, value);
        for (const char* item : c.held) platform().inventory.add(item);
    }

    bool standIn(const Case& c) {
        open(std::string("chapter3.") + c.scene);
        if (*c.opener) {
            if (!click(c.opener)) return false;
            if (!until([&] { return free() && zoom_scene::isZoomActive(); }, 5)) return false;
            frames(120);  // the close-up grows into place
        }
        if (*c.use_item) {
            platform().inventory.select(c.use_item);
            const bool used = click(c.use_on);
            platform().inventory.selectNone();
            if (!used || !until([&] { return free(); }, 5)) return false;
            frames(60);
        }
        return true;
    }

    void expectPointer(const Case& c) {
        const Pointer& p = c.expect;
        if (p.kind == Pointer::Kind::nothing) {
            expectNothingShown();
            return;
        }
        if (p.kind == Pointer::Kind::walk) return expectWalkArrow(p);
        frames(1);
        if (p.kind != Pointer::Kind::object) {
            EXPECT_EQ(wobblingSlot(c.held), p.detail) << "the trail comes by the item's slot";
        }
        if (p.kind == Pointer::Kind::key) {
            platform::Object* glow = getChildObjectByNameRecursive(
                zoom_scene::getActiveZoomContainer().get(), p.colour + "_add");
            ASSERT_TRUE(glow) << "no glow of " << p.colour;
            EXPECT_TRUE(platform::isAnimating(*glow)) << "the key is highlighted";
        }
        frames(240);
        EXPECT_FALSE(ui::hopaUI::isHintCharged()) << "a pointer at the objective uses the charge";
        EXPECT_FALSE(hint::state().guided_arrow);
        platform::Object* end = platform().tree.find("ui.hint_trail");
        ASSERT_TRUE(end) << "no trail";
        const platform::Point landed = end->toTop({0, 0});
        // A hidden object may lie inside the spot of the objective: tell the two apart.
        EXPECT_EQ(hint::state().pointed.kind == hint::Pointed::Kind::hidden_object,
                  p.kind == Pointer::Kind::object)
            << "the press showed a hidden object, or the objective";
        if (p.kind == Pointer::Kind::object) {
            const hint::Pointed& pointed = hint::state().pointed;
            ASSERT_EQ(pointed.kind, hint::Pointed::Kind::hidden_object) << "no hidden object shown";
            ASSERT_TRUE(pointed.object);
            EXPECT_EQ(hint::state().hidden_objects.size(), 1u);
            EXPECT_TRUE(pointed.object->name().ends_with(p.colour)) << pointed.object->name();
            return;
        }
        if (p.kind == Pointer::Kind::key) {
            platform::Object* key =
                getChildObjectByNameRecursive(zoom_scene::getActiveZoomContainer().get(), p.colour);
            ASSERT_TRUE(key) << "no " << p.colour << " in the open close-up";
            const platform::Point centre = key->toTop({key->w() / 2, key->h() / 2});
            EXPECT_NEAR(landed.x, centre.x, 2);
            EXPECT_NEAR(landed.y, centre.y, 2);
            return;
        }
        if (p.kind == Pointer::Kind::zoom_point) {
            const platform::ObjectRef picture = zoom_scene::getActiveZoomBackground();
            ASSERT_TRUE(picture) << "the close-up closed";
            const platform::Point at = picture->toTop(p.at);
            EXPECT_NEAR(landed.x, at.x, 2);
            EXPECT_NEAR(landed.y, at.y, 2);
            return;
        }
        if (p.kind == Pointer::Kind::point) {
            const platform::ObjectRef layout =
                platform().scenes.current()->ns().get("scene_root_container").asObject();
            const platform::Point at = layout ? layout->toTop(p.at) : p.at;
            EXPECT_NEAR(landed.x, at.x, 2);
            EXPECT_NEAR(landed.y, at.y, 2);
            return;
        }
        expectTrailOnColour(p, landed);
    }

    void run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "test " << c.test << " in " << c.scene
                                            << (*c.opener ? " with a close-up open" : "")
                                            << (*c.use_item ? ", an item used in it" : "")
                                            << (c.view == kUp ? ", up" : ""));
            playUpTo(c);
            ASSERT_TRUE(standIn(c)) << "the scene did not stand as the case asks";
            SCOPED_TRACE("answered by " + testing_support::answeringTest());
            pressCharged();
            expectPointer(c);
        }
    }

    std::map<std::string, platform::Value, std::less<>> fresh_;
};

Vars operator+(Vars a, const Vars& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The prison cell's steps, each with the ones before it.
const Vars kAcid{{"pc_zoom_brick_states", 100}, {"pc_brick_ho_acid_taken", 1}};
const Vars kBarsTested = kAcid + Vars{{"pc_window_tested_bars_with_knife", 1}};
const Vars kBenchPart = kBarsTested + Vars{{"pc_table_ho_bench_part_taken", 1}};
const Vars kWetSheet = kBenchPart + Vars{{"pc_ho_wet_bed_sheet_taken", 1}};
const Vars kBarsBent = kWetSheet + Vars{{"pc_window_bars_bent", 1}};

TEST_F(Chapter3Hints, FromThePrisonCellToTheSewer) {
    run({
        // The brick: its close-up's spot, then the knife inside while it loosens the brick.
        {1, {}, {"pocket_knife2"}, "PrisonCell", "", kBuilt, sparkAt("BB176E")},
        {1,
         {},
         {"pocket_knife2"},
         "PrisonCell",
         "BB176E",
         kBuilt,
         inZoomAt("2D90CB", "pocket_knife2")},
        {1,
         {{"pc_zoom_brick_states", 1}},
         {"pocket_knife2"},
         "PrisonCell",
         "BB176E",
         kBuilt,
         inZoomAt("2D90CB")},
        {1,
         kAcid,
         {"pocket_knife2"},
         "PrisonCell",
         "1721BB",
         kBuilt,
         inZoomAt("712DCB", "pocket_knife2")},
        {1, kBarsTested, {"acid"}, "PrisonCell", "5B17BB", kBuilt, inZoomAt("02B502", "acid")},
        {1,
         kBarsTested + Vars{{"pc_table_acid_poured_on_bench_part", 1}},
         {},
         "PrisonCell",
         "",
         kBuilt,
         sparkAt("5B17BB")},
        {1, kBenchPart, {"mug"}, "PrisonCell", "B817BB", kBuilt, inZoomAt("DCE070", "mug")},
        {1,
         kBenchPart + Vars{{"pc_sink_mug_filled_with_water", 1}},
         {"mug_with_water"},
         "PrisonCell",
         "",
         kBuilt,
         atPoint(1410, 650, "mug_with_water")},
        {1,
         kWetSheet,
         {"bench_part", "wet_bed_sheet"},
         "PrisonCell",
         "1721BB",
         kBuilt,
         inZoomAt("712DCB", "wet_bed_sheet")},
        {1,
         kWetSheet,
         {"bench_part"},
         "PrisonCell",
         "1721BB",
         kBuilt,
         inZoomAt("712DCB", "bench_part")},
        {1,
         kWetSheet + Vars{{"pc_window_bars_bent", -1}},
         {},
         "PrisonCell",
         "",
         kBuilt,
         walkAt("1721BB", "n")},
        {1, kBarsBent, {}, "PrisonCell", "", kBuilt, walkAt("1721BB", "n")},
        // The broom in view is a hidden object: the press shows it first.
        {2, {}, {}, "Alleyway", "", kDown, hiddenObject("ho_old_broom")},
        // Down the alley the strip up is pointed at; once the rope is cut the fallen crowbar
        // lies there to be found.
        {2, {{"aw_ho_old_broom_taken", 1}}, {}, "Alleyway", "", kDown, sparkAt("827F00")},
        {2,
         {{"aw_ho_old_broom_taken", 1}, {"aw_zr_crowbar_rope_cut", 1}},
         {},
         "Alleyway",
         "",
         kDown,
         hiddenObject("ho_crowbar")},
        // The crowbar taken, the sewer's lid below in the tall alley.
        {2,
         {{"aw_ho_old_broom_taken", 1}, {"aw_zr_crowbar_rope_cut", 1}, {"aw_ho_crowbar_taken", 1}},
         {"crowbar"},
         "Alleyway",
         "",
         kDown,
         atPoint(730, 1239, "crowbar")},
        {2,
         {{"aw_ho_old_broom_taken", 1}, {"aw_zr_crowbar_rope_cut", 1}, {"aw_ho_crowbar_taken", 1}},
         {"crowbar"},
         "Alleyway",
         "",
         kUp,
         atPoint(730, 1239, "crowbar")},
        {3, {}, {}, "AlleywaySewer", "", kBuilt, walkAt("288BCB", "nw")},
    });
}

// The rope's close-up, up the alley: the first of the combiner's three items the player
// holds is pointed from, into the rope.
TEST_F(Chapter3Hints, TheRopeIsCutWithTheFirstItemHeld) {
    const Vars broom{{"aw_ho_old_broom_taken", 1}};
    run({
        {2, broom, {"old_broom"}, "Alleyway", "34D822", kUp, inZoomAt("3B22D8", "old_broom")},
        {2,
         broom,
         {"pocket_knife2", "shoelace", "old_broom"},
         "Alleyway",
         "34D822",
         kUp,
         inZoomAt("3B22D8", "old_broom")},
        {2,
         broom,
         {"old_broom", "shoelace"},
         "Alleyway",
         "34D822",
         kUp,
         inZoomAt("3B22D8", "old_broom")},
        {2,
         broom,
         {"shoelace", "pocket_knife2"},
         "Alleyway",
         "34D822",
         kUp,
         inZoomAt("3B22D8", "shoelace")},
        {2,
         broom,
         {"pocket_knife2"},
         "Alleyway",
         "34D822",
         kUp,
         inZoomAt("3B22D8", "pocket_knife2")},
        {2, broom, {"pocket_knife2"}, "Alleyway", "", kUp, sparkAt("34D822")},
        // All three placed and the game left before the cut: the close-up, where it plays.
        {2,
         broom + Vars{{"aw_zr_crowbar_rope_cut", -1}},
         {},
         "Alleyway",
         "",
         kUp,
         sparkAt("34D822")},
    });
}

// The mansion's gates: the branch, the screwdriver, the clocks, the mailbox's tusk, the
// plate's swan and the lock; then the garden's fountain, the sewer's barrel, the
// jack-in-the-box and the door's dials.
TEST_F(Chapter3Hints, FromTheMansionsGatesToItsDoor) {
    const Vars branch{{"am_ho_broken_branch_taken", 1}};
    const Vars wrench{{"garden_ho_wrench_taken", 1}};
    const Vars screwdriver =
        branch + Vars{{"zbg_screwdriver_pulled_closer", 1}, {"zbg_ho_screwdriver_taken", 1}};
    const Vars left = screwdriver + Vars{{"zlc_removed_screw", 1},
                                         {"zlc_opened_hatch", 1},
                                         {"zlc_ho_swan_symbol_taken", 1},
                                         {"abandoned_mansion_minigame_01_solved", 1}};
    const Vars right =
        left + Vars{{"zrc_removed_screw", 1}, {"abandoned_mansion_minigame_02_solved", 1}};
    const Vars tusk = right + Vars{{"mansion_mailbox_opened", 1}, {"zmb_ho_tusk_taken", 1}};
    const Vars swan =
        tusk + Vars{{"mansion_elephant_tusk_placed", 1}, {"mansion_secret_compartment_opened", 1}};
    const Vars key =
        swan + Vars{{"mansion_plate_hatch01_swan_placed", 1}, {"zp_ho_gates_key_taken", 1}};
    const Vars note{{"zb_ho_razor_taken", 1}, {"garden_jack_man_note_read", 1}};
    auto dials = [](int a, int b, int c, int d) {
        return Vars{{"ge_slot_01", a}, {"ge_slot_02", b}, {"ge_slot_03", c}, {"ge_slot_04", d}};
    };
    run({
        {3, {}, {}, "AbandonedMansion", "", kBuilt, hiddenObject("ho_broken_branch")},
        {3, branch, {"broken_branch"}, "AbandonedMansion", "", kBuilt, sparkAt("7C9990")},
        {3,
         branch,
         {"broken_branch"},
         "AbandonedMansion",
         "7C9990",
         kBuilt,
         inZoomAt("8AAC82", "broken_branch")},
        {3,
         branch + Vars{{"zbg_screwdriver_pulled_closer", 1}},
         {},
         "AbandonedMansion",
         "",
         kBuilt,
         sparkAt("7C9990")},
        {3, screwdriver, {"screwdriver_2"}, "AbandonedMansion", "", kBuilt, sparkAt("78AFE2")},
        {3,
         screwdriver,
         {"screwdriver_2"},
         "AbandonedMansion",
         "78AFE2",
         kBuilt,
         inZoomAt("E9B3ED", "screwdriver_2")},
        {3,
         screwdriver + Vars{{"zlc_removed_screw", 1}},
         {},
         "AbandonedMansion",
         "78AFE2",
         kBuilt,
         inZoomAt("E9B3ED")},
        {3,
         screwdriver + Vars{{"zlc_removed_screw", 1}, {"zlc_opened_hatch", 1}},
         {},
         "AbandonedMansion",
         "",
         kBuilt,
         sparkAt("78AFE2")},
        {3,
         screwdriver + Vars{{"zlc_removed_screw", 1},
                            {"zlc_opened_hatch", 1},
                            {"zlc_ho_swan_symbol_taken", 1}},
         {},
         "AbandonedMansion",
         "78AFE2",
         kBuilt,
         inZoomAt("E9B3ED")},
        {3,
         left,
         {"screwdriver_2"},
         "AbandonedMansion",
         "044A8B",
         kBuilt,
         inZoomAt("48004D", "screwdriver_2")},
        {3,
         left + Vars{{"zrc_removed_screw", 1}},
         {},
         "AbandonedMansion",
         "",
         kBuilt,
         sparkAt("044A8B")},
        {3, right, {}, "AbandonedMansion", "", kBuilt, sparkAt("01683A")},
        {3, right, {}, "AbandonedMansion", "01683A", kBuilt, inZoomAt("531657")},
        // The mailbox opened, its tusk is shown in it.
        {3,
         right + Vars{{"mansion_mailbox_opened", 1}},
         {},
         "AbandonedMansion",
         "",
         kBuilt,
         sparkAt("01683A")},
        {3,
         right + Vars{{"mansion_mailbox_opened", 1}},
         {},
         "AbandonedMansion",
         "01683A",
         kBuilt,
         hiddenObject("ho_tusk")},
        {3, tusk, {"tusk"}, "AbandonedMansion", "553D5A", kBuilt, inZoomAt("915333", "tusk")},
        {3,
         swan,
         {"swan_symbol"},
         "AbandonedMansion",
         "76048B",
         kBuilt,
         inZoomAt("042559", "swan_symbol")},
        {3,
         swan + Vars{{"mansion_plate_hatch01_swan_placed", 1}},
         {},
         "AbandonedMansion",
         "",
         kBuilt,
         sparkAt("76048B")},
        {3, key, {"gates_lock_element"}, "AbandonedMansion", "", kBuilt, sparkAt("7C9990")},
        {3,
         key,
         {"gates_lock_element"},
         "AbandonedMansion",
         "7C9990",
         kBuilt,
         inZoomAt("B790FF", "gates_lock_element")},
        {4, {}, {}, "AbandonedMansion", "", kBuilt, walkAt("7C9990", "n")},
        // The garden's wrench lies in view: the press shows it first.
        {4, {}, {}, "Garden", "", kBuilt, hiddenObject("ho_wrench")},
        {4, wrench, {}, "Garden", "", kBuilt, sparkAt("3FB220")},
        // The sewers' page in the fountain's close-up, which stays open.
        {4, wrench, {}, "Garden", "3FB220", kBuilt, inZoomAtPoint(270, 370)},
        {4,
         wrench + Vars{{"garden_fountain_diary_sewers_paper_taken", 1}},
         {},
         "Garden",
         "",
         kBuilt,
         walkBack()},
        {4,
         wrench + Vars{{"garden_fountain_diary_sewers_paper_taken", 1}},
         {},
         "AlleywaySewer",
         "",
         kBuilt,
         sparkAt("FF0000")},
        // The razor lies under the barrel's lid: the lid first, then the razor.
        {4,
         wrench + Vars{{"garden_fountain_diary_sewers_paper_taken", 1}},
         {},
         "AlleywaySewer",
         "FF0000",
         kBuilt,
         inZoomAt("7F0000")},
        {4,
         wrench + Vars{{"garden_fountain_diary_sewers_paper_taken", 1}, {"zb_barrel_opened", 1}},
         {},
         "AlleywaySewer",
         "FF0000",
         kBuilt,
         hiddenObject("ho_razor")},
        {4,
         wrench + Vars{{"zb_ho_razor_taken", 1}},
         {"razor"},
         "Garden",
         "",
         kBuilt,
         sparkAt("D81A2D")},
        {4,
         wrench + Vars{{"zb_ho_razor_taken", 1}},
         {"razor"},
         "Garden",
         "D81A2D",
         kBuilt,
         inZoomAt("D50032", "razor")},
        {4,
         wrench + Vars{{"zb_ho_razor_taken", 1}, {"garden_jack_cut_strings_with_razor", 1}},
         {},
         "Garden",
         "D81A2D",
         kBuilt,
         inZoomAt("D50032")},
        {4,
         wrench + Vars{{"zb_ho_razor_taken", 1},
                       {"garden_jack_cut_strings_with_razor", 1},
                       {"garden_jack_open_the_box", 1}},
         {},
         "Garden",
         "D81A2D",
         kBuilt,
         inZoomAt("0CF03D")},
        {4,
         wrench + Vars{{"zb_ho_razor_taken", 1}, {"garden_jack_man_note_read", 1}},
         {},
         "Garden",
         "",
         kBuilt,
         sparkAt("E416B3")},
        {4,
         wrench + Vars{{"zb_ho_razor_taken", 1}, {"garden_jack_man_note_read", 1}},
         {},
         "Garden",
         "E416B3",
         kBuilt,
         inZoomAt("3B5AD8")},
        // The first dial not set to the note's code is pointed at.
        {4, wrench + note + dials(1, 8, 0, 4), {}, "Garden", "E416B3", kBuilt, inZoomAt("29A0D7")},
        {4, wrench + note + dials(1, 0, 7, 0), {}, "Garden", "E416B3", kBuilt, inZoomAt("2993D7")},
        {4, wrench + note + dials(1, 8, 7, 0), {}, "Garden", "E416B3", kBuilt, inZoomAt("29B5D7")},
    });
}

// The hall's doors and the rooms behind them: the rock's rhombus and the fountain's keys for
// the living room's door, the antique gun, the tree's triangle for the basement's door, the
// basement's light and the trophy room's wall. The hall stands on its lower level unless a
// case puts it up.
TEST_F(Chapter3Hints, FromTheHallsDoorsToTheTrophyRoomsWall) {
    const Vars wrench{{"garden_ho_wrench_taken", 1}};
    const Vars hammer =
        wrench + Vars{{"mansionhall_chandelier_down", 1}, {"mansionhall_ho_hammer_taken", 1}};
    const Vars chisel =
        hammer + Vars{{"diary_item_dumpster_taken", 1}, {"mansionhall_ho_chisel_taken", 1}};
    const Vars stone = chisel + Vars{{"garden_rock_check_loose_stone", 1}};
    const Vars rhombus = stone + Vars{{"garden_rock_remove_loose_stone", 1},
                                      {"garden_rock_ho_rhombus_shape_taken", 1}};
    const Vars pump = rhombus + Vars{{"mansionhall_ho_water_pump_taken", 1}};
    const Vars keys = pump + Vars{{"garden_place_water_pump", 1},
                                  {"garden_pump_water_from_fountain", 1},
                                  {"garden_fountain_ho_set_of_keys_taken", 1}};
    const Vars pumpTaken{{"mansionhall_ho_water_pump_taken", 1}};
    const Vars page = hammer + pumpTaken + Vars{{"diary_item_dumpster_taken", 1}};
    const Vars upstairs{{"mansionhall_down", 0}};
    const Vars downstairs{{"mansionhall_down", 1}};
    const Vars lit{{"livingroom_lights_on", 1}};
    const Vars seen = lit + Vars{{"lrzwc_cabinet_seen", 1}};
    const Vars weapon_key = seen + Vars{{"mhzbdb_ho_weapon_key_taken", 1}};
    const Vars shot{{"zt_symbol_shot_down", 1}};
    const Vars triangle = shot + Vars{{"mansion_plate_hatch02_bluebird_placed", 1},
                                      {"zp_ho_triangle_shape_taken", 1}};
    // The reel lies in the basement from the start: taken, the press looks past it.
    const Vars reelTaken{{"basement_ho_cinematograph_reel_taken", 1}};
    const Vars dark{{"basement_needs_light", 1}};
    const Vars log = dark + Vars{{"lrzf_ho_burning_log_taken", 1}};
    const Vars map{{"zbb_map_found", 1}, {"zbb_map_taken", 1}};
    const Vars reel = map + Vars{{"basement_ho_cinematograph_reel_taken", 1}};
    const Vars played =
        reel + Vars{{"livingroom_cinematograph_fixed", 1}, {"livingroom_cinematograph_played", 1}};
    const Vars ice = played + Vars{{"livingroom_ho_ice_picker_taken", 1}};
    const Vars wall = ice + Vars{{"zbbtn_brick_removed", 1}, {"basement_wall_opened", 1}};
    const Vars needs = wall + Vars{{"basement_needs_elephant", 1}};
    const Vars elephant =
        needs + Vars{{"master_bedroom_minigame_solved", 1}, {"zsb_ho_golden_elephant_taken", 1}};
    run({
        // The water pump lies in the hall: the press shows it first, the hammer once fallen.
        {5, {}, {}, "MansionHall", "", kBuilt, hiddenObject("ho_water_pump")},
        {5, wrench + pumpTaken, {"wrench"}, "MansionHall", "", kBuilt, sparkAt("00FFFF")},
        {5,
         wrench + pumpTaken + upstairs,
         {"wrench"},
         "MansionHall",
         "00FFFF",
         kBuilt,
         inZoomAt("00007F", "wrench")},
        {5,
         wrench + pumpTaken + Vars{{"mansionhall_chandelier_down", 1}},
         {},
         "MansionHall",
         "",
         kBuilt,
         hiddenObject("ho_hammer")},
        {5, hammer + pumpTaken, {}, "MansionHall", "", kBuilt, sparkAt("FF00FF")},
        // The dumpster's page in the puppet stage's close-up, which stays open.
        {5,
         hammer + pumpTaken + upstairs,
         {},
         "MansionHall",
         "FF00FF",
         kBuilt,
         inZoomAtPoint(480, 110)},
        // The dumpster's page taken, the chisel is in the alley's trash: the way back, which
        // lies on the lower level, panned down to from the upper one.
        {5, page + upstairs, {}, "MansionHall", "", kBuilt, walkBack()},
        {5, page + downstairs, {}, "MansionHall", "", kBuilt, walkBack()},
        {5, chisel, {"wooden_hammer", "chisel_2"}, "Garden", "", kBuilt, sparkAt("F500FF")},
        {5, chisel, {"wooden_hammer", "chisel_2"}, "Garden", "F500FF", kBuilt, inZoomAt("4412B2")},
        {5,
         stone,
         {"wooden_hammer", "chisel_2"},
         "Garden",
         "F500FF",
         kBuilt,
         inZoomAt("4412B2", "chisel_2")},
        {5,
         stone,
         {"wooden_hammer"},
         "Garden",
         "F500FF",
         kBuilt,
         inZoomAt("4412B2", "wooden_hammer")},
        {5, stone, {}, "Garden", "F500FF", kBuilt, inZoomAt("4412B2")},
        // The rhombus taken, the pump lies in the hall: the walk there, and the pump shown.
        {5, rhombus, {"rhombus_shape"}, "Garden", "", kBuilt, walkAt("E416B3", "ne")},
        {5, rhombus, {"rhombus_shape"}, "MansionHall", "", kBuilt, hiddenObject("ho_water_pump")},
        {5, pump, {"water_pump"}, "Garden", "", kBuilt, sparkAt("3FB220", "water_pump")},
        {5,
         pump + Vars{{"garden_place_water_pump", 1}},
         {},
         "Garden",
         "",
         kBuilt,
         sparkAt("3FB220")},
        {5, keys, {"rhombus_shape", "set_of_keys"}, "MansionHall", "", kBuilt, sparkAt("FF0000")},
        {5,
         keys,
         {"rhombus_shape", "set_of_keys"},
         "MansionHall",
         "FF0000",
         kBuilt,
         inZoomAt("7F007F", "rhombus_shape")},
        {5,
         keys + Vars{{"mhzldd_keyhole_open", 1}},
         {"set_of_keys"},
         "MansionHall",
         "FF0000",
         kBuilt,
         inZoomAt("7F007F", "set_of_keys")},
        // The keys used on the keyhole: the picker is up, and its right key is pointed at.
        {5,
         keys + Vars{{"mhzldd_keyhole_open", 1}},
         {"set_of_keys"},
         "MansionHall",
         "FF0000",
         kBuilt,
         atKey("key_4"),
         "set_of_keys",
         "7F007F"},
        {6, {}, {}, "MansionHall", "", kBuilt, walkAt("FF0000", "nw")},
        {6, {}, {}, "LivingRoom", "", kBuilt, sparkAt("FF0000")},
        {6, {}, {}, "LivingRoom", "FF0000", kBuilt, inZoomAt("7F3535")},
        {6, lit, {}, "LivingRoom", "", kBuilt, sparkAt("0000FF")},
        {6, lit, {}, "LivingRoom", "0000FF", kBuilt, inZoomAt("00007F")},
        {6, seen, {}, "LivingRoom", "", kBuilt, walkBack()},
        {6, seen + upstairs, {}, "MansionHall", "", kBuilt, sparkAt("11FF11")},
        {6,
         weapon_key,
         {"weapon_key"},
         "LivingRoom",
         "0000FF",
         kBuilt,
         inZoomAt("00007F", "weapon_key")},
        {6,
         weapon_key + Vars{{"lrzwc_cabinet_opened", 1}},
         {},
         "LivingRoom",
         "",
         kBuilt,
         sparkAt("0000FF")},
        {7, {}, {"antique_gun"}, "AbandonedMansion", "", kBuilt, sparkAt("CD5415")},
        {7,
         {},
         {"antique_gun"},
         "AbandonedMansion",
         "CD5415",
         kBuilt,
         inZoomAt("144E06", "antique_gun")},
        // The shot written and the game left before it played: the tree, where it plays.
        {7,
         Vars{{"zt_symbol_shot_down", -1}},
         {"antique_gun"},
         "AbandonedMansion",
         "",
         kBuilt,
         sparkAt("CD5415")},
        {7,
         shot,
         {"bluebird_symbol"},
         "AbandonedMansion",
         "76048B",
         kBuilt,
         inZoomAt("042559", "bluebird_symbol")},
        {7,
         triangle,
         {"triangle_shape", "set_of_keys"},
         "MansionHall",
         "0000FF",
         kBuilt,
         inZoomAt("7F0000", "triangle_shape")},
        {7,
         triangle + Vars{{"mhzbd_keyhole_open", 1}},
         {"set_of_keys"},
         "MansionHall",
         "0000FF",
         kBuilt,
         inZoomAt("7F0000", "set_of_keys")},
        {7,
         triangle + Vars{{"mhzbd_keyhole_open", 1}},
         {"set_of_keys"},
         "MansionHall",
         "0000FF",
         kBuilt,
         atKey("key_1"),
         "set_of_keys",
         "7F0000"},
        {8, {}, {}, "MansionHall", "", kBuilt, walkAt("0000FF", "ne")},
        {8, {}, {}, "Basement", "", kBuilt, atPoint(950, 450)},
        {8, dark, {}, "Basement", "", kBuilt, walkBack()},
        {8, dark, {}, "LivingRoom", "", kBuilt, sparkAt("FF0000")},
        {8, log, {"burning_log"}, "Basement", "", kBuilt, atPoint(950, 450, "burning_log")},
        {8,
         log + reelTaken + Vars{{"basement_burning_wood_used", 1}},
         {},
         "Basement",
         "",
         kBuilt,
         sparkAt("FF0000")},
        {8,
         log + reelTaken + Vars{{"basement_burning_wood_used", 1}},
         {},
         "Basement",
         "FF0000",
         kBuilt,
         inZoomAt("7F0000")},
        {9, reelTaken, {}, "Basement", "FF0000", kBuilt, inZoomAt("7F007F")},
        {9,
         reelTaken + Vars{{"zbb_map_found", 1}},
         {},
         "Basement",
         "FF0000",
         kBuilt,
         inZoomAt("123456")},
        // The map taken, the reel still lies in the lit basement: the walk to it answers
        // nothing there, and the press shows the reel.
        {9, map, {}, "Basement", "", kBuilt, hiddenObject("ho_cinematograph_part_light")},
        {9,
         reel,
         {"cinematograph_reel"},
         "LivingRoom",
         "00FFFF",
         kBuilt,
         inZoomAt("007F7F", "cinematograph_reel")},
        {9,
         reel + Vars{{"livingroom_cinematograph_fixed", 1}},
         {},
         "LivingRoom",
         "00FFFF",
         kBuilt,
         inZoomAt("007F7F")},
        // The film played, the ice picker lies in the living room: the walk there, and the
        // picker shown.
        {9, played, {}, "Basement", "", kBuilt, walkBack()},
        {9, played, {}, "LivingRoom", "", kBuilt, hiddenObject("ho_ice_picker")},
        {9, ice, {"ice_picker"}, "Basement", "00FFFF", kBuilt, inZoomAt("00007F", "ice_picker")},
        {9,
         ice + Vars{{"zbbtn_brick_removed", 1}},
         {},
         "Basement",
         "00FFFF",
         kBuilt,
         inZoomAt("00007F")},
        {9, wall, {}, "Basement", "0000FF", kBuilt, inZoomAt("007F7F")},
        {9, needs, {}, "MasterBedroom", "", kBuilt, sparkAt("5881C1")},
        {9, needs, {}, "MasterBedroom", "5881C1", kBuilt, inZoomAt("173885")},
        {9,
         elephant,
         {"golden_elephant"},
         "Basement",
         "0000FF",
         kBuilt,
         inZoomAt("007F7F", "golden_elephant")},
    });
}

// The poison bottle behind the puppet stage's curtains: the garden's lasso and owl, the
// plate's figurine, the living room's box with the curtain rope, then the stage.
TEST_F(Chapter3Hints, FromTheGardensSwingToThePoisonBottle) {
    const Vars cut{{"garden_swing_cut", 1}};
    const Vars lasso = cut + Vars{{"garden_swing_ho_lasso_rope_taken", 1}};
    const Vars ripped = lasso + Vars{{"garden_statue_hand_ripped_off", 1}};
    const Vars owl = ripped + Vars{{"garden_ho_owl_symbol_taken", 1}};
    const Vars placed = owl + Vars{{"mansion_plate_hatch03_owl_placed", 1}};
    const Vars figurine = placed + Vars{{"zp_ho_figurine_taken", 1}};
    const Vars opened = figurine + Vars{{"lrcr_box_state", 2}};
    const Vars rope = opened + Vars{{"lrcr_ho_curtain_rope_taken", 1}, {"mansionhall_down", 0}};
    const Vars curtains = rope + Vars{{"mhzps_curtains_opened", 1}};
    const Vars stage = curtains + Vars{{"mhzps_figurine_placed", 1}};
    run({
        {10, {}, {"razor"}, "Garden", "", kBuilt, sparkAt("38A03A", "razor")},
        {10, cut, {}, "Garden", "", kBuilt, sparkAt("D4D81A")},
        {10, cut, {}, "Garden", "D4D81A", kBuilt, hiddenObject("ho_lasso_rope")},
        {10, lasso, {"lasso_rope"}, "Garden", "", kBuilt, sparkAt("2064B2")},
        {10, lasso, {"lasso_rope"}, "Garden", "2064B2", kBuilt, inZoomAt("AD739F", "lasso_rope")},
        // The owl fallen with the statue's hand lies in the garden: the walk there answers
        // nothing in it, and the press shows the owl.
        {10, ripped, {}, "Garden", "", kBuilt, hiddenObject("ho_owl_symbol")},
        {10, ripped, {}, "AbandonedMansion", "", kBuilt, walkAt("7C9990", "n")},
        {10, owl, {"owl_symbol"}, "AbandonedMansion", "", kBuilt, sparkAt("76048B")},
        {10,
         owl,
         {"owl_symbol"},
         "AbandonedMansion",
         "76048B",
         kBuilt,
         inZoomAt("042559", "owl_symbol")},
        {10, placed, {}, "AbandonedMansion", "", kBuilt, sparkAt("76048B")},
        {10, placed, {}, "AbandonedMansion", "76048B", kBuilt, hiddenObject("ho_figurine")},
        {10, figurine, {"figurine"}, "LivingRoom", "", kBuilt, sparkAt("FF00FF")},
        {10, figurine, {"figurine"}, "LivingRoom", "FF00FF", kBuilt, inZoomAt("7F007F")},
        {10, opened, {"figurine"}, "LivingRoom", "", kBuilt, sparkAt("FF00FF")},
        {10, opened, {"figurine"}, "LivingRoom", "FF00FF", kBuilt, hiddenObject("ho_curtain_rope")},
        {10, rope, {"figurine", "curtain_rope"}, "LivingRoom", "", kBuilt, walkBack()},
        {10, rope, {"figurine", "curtain_rope"}, "MansionHall", "", kBuilt, sparkAt("FF00FF")},
        {10,
         rope,
         {"figurine", "curtain_rope"},
         "MansionHall",
         "FF00FF",
         kBuilt,
         inZoomAt("007F00", "curtain_rope")},
        {10,
         curtains,
         {"figurine"},
         "MansionHall",
         "FF00FF",
         kBuilt,
         inZoomAt("007F00", "figurine")},
        {10, stage, {}, "MansionHall", "", kBuilt, sparkAt("FF00FF")},
        {10, stage, {}, "MansionHall", "FF00FF", kBuilt, hiddenObject("ho_poison_bottle")},
    });
}

// The curtain rope lies in the living room's closed table box: its clasp and lid first.
TEST_F(Chapter3Hints, TheTableBoxOpensBeforeItsRope) {
    const Vars lit{{"zp_ho_figurine_taken", 1}, {"livingroom_lights_on", 1}};
    run({
        {10, lit, {}, "LivingRoom", "FF00FF", kBuilt, inZoomAt("7F007F")},
        {10,
         lit + Vars{{"lrcr_box_state", 1}},
         {},
         "LivingRoom",
         "FF00FF",
         kBuilt,
         inZoomAt("7F007F")},
        {10,
         lit + Vars{{"lrcr_box_state", 2}},
         {},
         "LivingRoom",
         "FF00FF",
         kBuilt,
         hiddenObject("ho_curtain_rope")},
    });
}

TEST_F(Chapter3Hints, FromTheChemistryTableToTheCell) {
    run({
        {11, {}, {"poison_recipe"}, "TrophyRoom", "", kBuilt, walkAt("FF0000", "n")},
        {11,
         {},
         {"poison_recipe"},
         "TrophyRoomChemistryTable",
         "",
         kBuilt,
         atPoint(970, 540, "poison_recipe")},
        {11,
         {{"trct_recipe_placed", 1}},
         {},
         "TrophyRoomChemistryTable",
         "",
         kBuilt,
         sparkAt("7F007F")},
        {11,
         {{"trct_recipe_placed", 1}, {"trct_table_state", 3}},
         {},
         "TrophyRoomChemistryTable",
         "",
         kBuilt,
         sparkAt("00007F")},
        {11,
         {{"trct_recipe_placed", 1}, {"trct_table_state", 4}},
         {},
         "TrophyRoomChemistryTable",
         "",
         kBuilt,
         sparkAt("827F55")},
        {11,
         {{"trct_recipe_placed", 1}, {"trct_table_state", 5}},
         {},
         "TrophyRoomChemistryTable",
         "",
         kBuilt,
         sparkAt("827F66")},
        {11,
         {{"trct_recipe_placed", 1}, {"trct_table_state", 7}},
         {},
         "TrophyRoomChemistryTable",
         "",
         kBuilt,
         sparkAt("007F7F")},
        {11,
         {{"trct_recipe_placed", 1}, {"trct_table_state", 9}},
         {},
         "TrophyRoomChemistryTable",
         "",
         kBuilt,
         sparkAt("7F557F")},
        {11,
         {{"trct_recipe_placed", 1}, {"trct_table_state", 10}},
         {"poison_bottle"},
         "TrophyRoomChemistryTable",
         "",
         kBuilt,
         atPoint(1045, 700, "poison_bottle")},
        {11,
         {{"trct_recipe_placed", 1}, {"trct_table_state", 11}, {"trct_poison_bottle_placed", 1}},
         {},
         "TrophyRoomChemistryTable",
         "",
         kBuilt,
         sparkAt("55557F")},
        // The poison made, it waits on the table: the walk there, and the poison shown.
        {11,
         {{"trct_recipe_placed", 1}, {"trct_table_state", 100}, {"trct_poison_bottle_placed", 1}},
         {},
         "TrophyRoom",
         "",
         kBuilt,
         walkAt("FF0000", "n")},
        {11,
         {{"trct_recipe_placed", 1}, {"trct_table_state", 100}, {"trct_poison_bottle_placed", 1}},
         {},
         "TrophyRoomChemistryTable",
         "",
         kBuilt,
         hiddenObject("ho_poison")},
        {12, {}, {"cell_door_key"}, "TrophyRoomChemistryTable", "", kBuilt, walkBack()},
        {12, {}, {"cell_door_key"}, "TrophyRoom", "", kBuilt, sparkAt("FF00FF")},
        {12,
         {},
         {"cell_door_key"},
         "TrophyRoom",
         "FF00FF",
         kBuilt,
         inZoomAt("7F0000", "cell_door_key")},
        {12,
         {{"trophyroom_padlock_unlocked", 1}},
         {},
         "TrophyRoom",
         "FF00FF",
         kBuilt,
         inZoomAt("7F0000")},
        {12,
         {{"trophyroom_padlock_unlocked", 1}, {"trophyroom_bolt_opened", 1}},
         {},
         "TrophyRoom",
         "",
         kBuilt,
         walkAt("FF00FF", "nw")},
    });
}

// The map asks the tests in map query mode: the objective's scene is named and nothing is
// shown; an expanded recipe is put back all the same, so the table shows under the map.
TEST_F(Chapter3Hints, TheMapQueryNamesTheObjectivesSceneAndCollapsesTheRecipe) {
    struct Query {
        Case at;
        const char* marked;
    };
    const Query queries[] = {
        {{1, {}, {}, "PrisonCell"}, "PrisonCell"},
        {{2, {}, {}, "PrisonCell"}, "Alleyway"},
        {{11, {}, {"poison_recipe"}, "TrophyRoom"}, "TrophyRoomChemistryTable"},
        {{12, {{"trophyroom_bolt_opened", 1}}, {}, "TrophyRoom"}, "Cell"},
    };
    for (const Query& q : queries) {
        SCOPED_TRACE(q.marked);
        playUpTo(q.at);
        ASSERT_TRUE(standIn(q.at));
        const std::optional<hint::GuidedAnswer> marked = hint::getGuidedHintDestination();
        ASSERT_TRUE(marked.has_value());
        EXPECT_EQ(*marked, hint::GuidedAnswer(std::string(q.marked)));
        frames(30);
        EXPECT_FALSE(hint::state().guided_arrow);
        EXPECT_FALSE(hint::isMapQuery());
    }

    playUpTo({11, {{"trct_recipe_placed", 1}, {"trct_table_state", 3}}, {}, ""});
    open("chapter3.TrophyRoomChemistryTable");
    object("recipe")->click();
    ASSERT_TRUE(until([&] { return free(); }, 3));
    auto expanded = [&] { return object("recipeBackgroundFader")->alpha() == 255; };
    ASSERT_TRUE(expanded());
    EXPECT_EQ(hint::getGuidedHintDestination(), hint::GuidedAnswer("TrophyRoomChemistryTable"));
    ASSERT_TRUE(until([&] { return free(); }, 3));
    EXPECT_FALSE(expanded());
}

// With the key picker of a hall door's close-up up, the map marks nothing and the right key
// is highlighted all the same; with the picker down the door's scene is named. The hall is
// stood in for by a scene offering the picker's hooks.
TEST_F(Chapter3Hints, TheKeyPickerUpMarksNoSceneAndHighlightsTheKey) {
    struct Door {
        int test;
        Vars state;
        const char* key;
    };
    const Door doors[] = {
        {5,
         {{"garden_rock_ho_rhombus_shape_taken", 1},
          {"garden_fountain_ho_set_of_keys_taken", 1},
          {"mhzldd_keyhole_open", 1}},
         "key_4"},
        {7, {{"zp_ho_triangle_shape_taken", 1}, {"mhzbd_keyhole_open", 1}}, "key_1"},
    };
    for (const Door& d : doors) {
        SCOPED_TRACE(d.key);
        playUpTo({d.test, d.state, {"set_of_keys"}, "Garden"});
        open("chapter3.Garden");
        platform::Table& ns = platform().scenes.current()->ns();
        bool picker_up = false;
        std::vector<std::string> highlighted;
        ns.set("isZoomSetOfKeysOpened",
               platform::Value([&](const platform::Args&) { return platform::Value(picker_up); }));
        ns.set("highlightSetOfKeys", platform::Value([&](const platform::Args& args) {
                   highlighted.push_back(args.at(0).toString());
                   return platform::Value();
               }));
        EXPECT_EQ(hint::getGuidedHintDestination(), hint::GuidedAnswer("MansionHall"));
        EXPECT_TRUE(highlighted.empty());
        picker_up = true;
        EXPECT_EQ(hint::getGuidedHintDestination(), hint::GuidedAnswer(1));
        EXPECT_EQ(highlighted, std::vector<std::string>{d.key});
        ns.set("isZoomSetOfKeysOpened", platform::Value());  // they hold this loop's locals
        ns.set("highlightSetOfKeys", platform::Value());
    }
}

// The chapter map: a spot for each main scene of the chapter, the objective's scene marked
// where the hints lead, and the prison cell, banned once left, taking no teleport.
const std::vector<std::string> kSpots = {
    "PrisonCell", "Alleyway",      "AbandonedMansion", "Garden",     "MansionHall",
    "LivingRoom", "MasterBedroom", "Basement",         "TrophyRoom", "Cell"};

class Chapter3Map : public testing_support::MapScreenTest<Chapter3Hints> {
protected:
    std::string chapter() const override { return "chapter3"; }
    const std::vector<std::string>& spots() const override { return kSpots; }
};

TEST_F(Chapter3Map, EveryMainSceneHasItsSpot) {
    for (const ui::map::MapChapter& chapter : ui::map::getColocationsTable()) {
        if (chapter.chapter != "chapter3") continue;
        ASSERT_EQ(chapter.scenes.size(), kSpots.size());
        for (const ui::map::MainMapScene& main : chapter.scenes)
            EXPECT_NE(std::find(kSpots.begin(), kSpots.end(), main.scene), kSpots.end())
                << main.scene;
    }
    playUpTo({1, {}, {}, "PrisonCell"});
    open("chapter3.PrisonCell");
    openMap();
    for (const std::string& spot : kSpots) {
        platform::Object* o = platform().tree.find("ui.spot_" + spot);
        ASSERT_TRUE(o) << spot;
        EXPECT_EQ(o->tag(), "chapter3." + spot);
    }
    closeMap();
}

TEST_F(Chapter3Map, TheObjectiveIsMarkedWhereTheHintsLead) {
    struct Point {
        const char* what;
        Case at;
        std::vector<std::string> visited;
        std::vector<std::string> marked;
    };
    const std::vector<Point> points = {
        {"the cell's brick",
         {1, {}, {"pocket_knife2"}, "PrisonCell"},
         {"PrisonCell"},
         {"PrisonCell"}},
        {"the alley's crowbar, not yet visited",
         {2, {}, {}, "PrisonCell"},
         {"PrisonCell"},
         {"Alleyway"}},
        {"the poison, at the trophy room's table",
         {11, {}, {"poison_recipe"}, "TrophyRoom"},
         {"PrisonCell", "Alleyway", "AbandonedMansion", "Garden", "TrophyRoom"},
         {"TrophyRoom"}},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.what);
        playUpTo(p.at);
        visited(p.visited);
        ASSERT_TRUE(standIn(p.at));
        openMap();
        EXPECT_EQ(markedObjectives(), p.marked);
        EXPECT_EQ(marked("_here"), std::vector<std::string>{p.at.scene});
        closeMap();
    }
}

TEST_F(Chapter3Map, TheLeftPrisonCellTakesNoTeleport) {
    playUpTo({2, {}, {}, "Alleyway"});
    visited({"PrisonCell", "Alleyway"});
    ui::map::disableSceneTeleportation("chapter3.PrisonCell");
    open("chapter3.Alleyway");
    openMap();
    ASSERT_TRUE(platform().tree.find("ui.spot_PrisonCell_plate"));
    platform().tree.find("ui.spot_PrisonCell_plate")->click();
    frames(120);
    EXPECT_TRUE(ui::map::isOpened());
    EXPECT_EQ(platform().scenes.currentName(), "chapter3.Alleyway");
    closeMap();
}

}  // namespace
