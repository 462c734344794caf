// Chapter 1's guided hints on the game's data: for each objective, the story is played up to
// it (the state every earlier objective leaves), the scene is built as the player would
// stand in it (a close-up open, the back alley panned), and a press of the charged hint
// button is checked for its answer and where it points: the exit and direction of a walk
// arrow, the colour and the item slot a sparkle trail comes to, or nothing.
#include <gtest/gtest.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/chapters/chapter1/chapter1_story.h"
#include "game/chapters/chapter1/scenes/stage_zooms.h"
#include "game/chapters/hint_press.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "platform/action_map.h"

namespace {

using testing_support::inZoomAt;
using testing_support::nothing;
using testing_support::Pointer;
using testing_support::sparkAt;
using testing_support::Vars;
using testing_support::walkAt;
using testing_support::walkBack;

enum class View { as_built, down, up };

struct Case {
    int test;    // the objective's place in the list: the story is done before it
    Vars state;  // then this is set
    std::vector<const char*> held;  // the inventory
    const char* scene;              // where the player stands
    const char* opener = "";        // the colour clicked there to open a close-up first
    View view = View::as_built;     // the back alley's pan
    Pointer expect = {};
};

class Chapter1Hints : public testing_support::HintPressTest<testing_support::Chapter1StoryTest> {
protected:
    void playUpTo(const Case& c) { Chapter1StoryTest::playUpTo(c.test, c.state, c.held); }

    // Builds the scene as the case has the player stand in it; false when it could not.
    bool standIn(const Case& c) {
        open(std::string("chapter1.") + c.scene);
        if (c.view != View::as_built && up() != (c.view == View::up)) {
            if (!click(c.view == View::up ? "123456" : "654321")) return false;
            if (!until([&] { return free(); }, 5)) return false;
        }
        if (*c.opener) {
            if (!click(c.opener)) return false;
            if (!until([&] { return free() && zoom_scene::isZoomActive(); }, 5)) return false;
            frames(120);  // the close-up grows into place
        }
        return true;
    }

    bool up() {
        platform::Value ask = platform().scenes.current()->ns().get("isBackAlleyUp");
        return ask.isFunction() && ask.call({}).truthy();
    }

    void expectPointer(const Case& c) {
        const Pointer& p = c.expect;
        if (p.kind == Pointer::Kind::nothing) {
            expectNothingShown();
            return;
        }
        if (p.kind == Pointer::Kind::walk) {
            EXPECT_TRUE(hint::isAutoGuidingCheck()) << "-1: the hint follows the player";
            return expectWalkArrow(p);
        }
        frames(1);
        EXPECT_EQ(wobblingSlot(c.held), p.detail) << "the trail comes by the item's slot";
        frames(240);
        EXPECT_FALSE(ui::hopaUI::isHintCharged()) << "a pointer at the objective uses the charge";
        EXPECT_FALSE(hint::state().guided_arrow);
        // The trail's emitter stays where it landed until the next trail.
        platform::Object* end = platform().tree.find("ui.hint_trail");
        ASSERT_TRUE(end) << "no trail";
        EXPECT_TRUE(hint::state().hit_burst) << "the trail has landed";
        expectTrailOnColour(p, end->toTop({0, 0}),
                            "; the colour's centres: " + centresOf(p.colour));
    }
    // Where the colour's first region on each map lies, in the top space.
    std::string centresOf(const std::string& colour) {
        std::string text;
        std::function<void(platform::Object&)> visit = [&](platform::Object& o) {
            if (auto* map = dynamic_cast<platform::ActionMap*>(&o))
                if (const platform::ActionRegion* r = map->firstRegion(colour)) {
                    platform::Point c =
                        map->toTop({r->box.x + r->box.w / 2, r->box.y + r->box.h / 2});
                    text += map->name() + "@" + std::to_string(c.x) + "," + std::to_string(c.y) +
                            (map->derivedVisible() ? " " : "(hidden) ");
                }
            for (const auto& child : o.children()) visit(*child);
        };
        visit(platform().tree.root());
        return text;
    }

    void run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "test " << c.test << " in " << c.scene
                                            << (*c.opener ? " with a close-up open" : "")
                                            << (c.view == View::up ? ", panned up" : ""));
            playUpTo(c);
            ASSERT_TRUE(standIn(c)) << "the scene did not stand as the case asks";
            SCOPED_TRACE("answered by " + testing_support::answeringTest());
            pressCharged();
            expectPointer(c);
        }
    }
};

constexpr View kBuilt = View::as_built;
constexpr View kDown = View::down;
constexpr View kUp = View::up;

TEST_F(Chapter1Hints, FromTheEarringToTheBackAlleysGate) {
    run({
        // The first press of the chapter: the route to the body goes by the murder scene.
        {1, {}, {}, "Riverside", "", kBuilt, walkAt("FE4848", "n")},
        {1, {}, {}, "MurderScene", "", kBuilt, walkAt("9936C7", "n")},
        {2, {}, {}, "Underbridge", "", kBuilt, sparkAt("D045DE")},
        {2, {}, {}, "MurderScene", "", kBuilt, walkAt("D22256", "n")},
        {3, {}, {}, "Riverside", "", kBuilt, sparkAt("C1C585")},
        {3, {}, {}, "Underbridge", "", kBuilt, walkBack()},
        {4, {}, {"bait"}, "Underbridge", "", kBuilt, sparkAt("D045DE", "bait")},
        {5, {}, {}, "MurderScene", "", kBuilt, sparkAt("0A43CB")},
        {5, {}, {}, "MurderScene", "0A43CB", kBuilt, inZoomAt("0ACB78")},
        {5,
         {{"murder_scene_police_bag_lunch_states", 1}},
         {},
         "MurderScene",
         "",
         kBuilt,
         sparkAt("0A43CB")},
        {6,
         {},
         {"cheese_sandwich"},
         "Underbridge",
         "",
         kBuilt,
         sparkAt("D045DE", "cheese_sandwich")},
        {7, {{"fishing_scene_states", 0}}, {}, "Underbridge", "", kBuilt, sparkAt("CCD177")},
        {7, {{"fishing_scene_states", 0}}, {}, "Underbridge", "CCD177", kBuilt, inZoomAt("EC2C0B")},
        // On the scene the close-up's spot is shown, never the item.
        {8, {}, {"fish"}, "Underbridge", "", kBuilt, sparkAt("CCD177")},
        {8, {}, {"fish"}, "Underbridge", "CCD177", kBuilt, inZoomAt("EC2C0B", "fish")},
        {8, {{"fishing_scene_states", 3}}, {}, "Underbridge", "CCD177", kBuilt, inZoomAt("EC2C0B")},
        {9,
         {},
         {"bucket_with_fish"},
         "Underbridge",
         "",
         kBuilt,
         sparkAt("D045DE", "bucket_with_fish")},
        {9, {}, {"bucket_with_fish"}, "Riverside", "", kBuilt, walkAt("FE4848", "n")},
        {10, {}, {}, "MurderScene", "", kBuilt, walkAt("D22256", "n")},
        {11, {}, {}, "Riverside", "", kBuilt, walkAt("FE4848", "n")},
        {12, {}, {}, "Riverside", "", kBuilt, walkAt("FF0000", "nw")},
        {12, {}, {}, "BackAlley", "", kUp, sparkAt("654321")},
        {12, {}, {}, "BackAlley", "", kDown, sparkAt("FF00FF")},
        {12, {}, {}, "BackAlley", "FF00FF", kDown, inZoomAt("1111FF")},
        {12, {{"baztc_lid_removed", 1}}, {}, "BackAlley", "", kDown, sparkAt("FF00FF")},
        {13, {}, {"wool_ball"}, "Underbridge", "", kBuilt, sparkAt("F27356")},
        {13, {}, {"wool_ball"}, "Underbridge", "F27356", kBuilt, inZoomAt("DF66B1", "wool_ball")},
        {13, {{"cat_scene_states", 1}}, {}, "Underbridge", "", kBuilt, sparkAt("F27356")},
        {14, {}, {"small_key"}, "MurderScene", "", kBuilt, sparkAt("8636C7")},
        {14, {}, {"small_key"}, "MurderScene", "8636C7", kBuilt, inZoomAt("9ED222", "small_key")},
        {14,
         {{"murder_scene_dog_cage_states", 1}},
         {},
         "MurderScene",
         "8636C7",
         kBuilt,
         inZoomAt("9ED222")},
        {14,
         {{"murder_scene_dog_cage_states", 2}},
         {},
         "MurderScene",
         "",
         kBuilt,
         sparkAt("8636C7")},
        {15, {}, {"bone"}, "Riverside", "", kBuilt, walkAt("FF0000", "nw")},
        {15, {}, {"bone"}, "BackAlley", "", kUp, sparkAt("654321")},
        {15, {}, {"bone"}, "BackAlley", "", kDown, sparkAt("FF0000")},
        {15, {}, {"bone"}, "BackAlley", "FF0000", kDown, inZoomAt("FF11FF", "bone")},
        {16, {}, {"hairpin"}, "BackAlley", "", kUp, sparkAt("654321")},
        {16, {}, {"hairpin"}, "BackAlley", "FF0000", kDown, inZoomAt("FF99FF", "hairpin")},
        {16, {{"backalley_hairpin_used", 1}}, {}, "BackAlley", "FF0000", kDown, inZoomAt("FF99FF")},
    });
}

TEST_F(Chapter1Hints, FromTheDancersFirstTalkToHenrysOfficeDoor) {
    run({
        {17, {}, {}, "BackAlley", "", kDown, walkAt("FF0000", "ne")},
        {17, {}, {}, "Riverside", "", kBuilt, walkAt("FF0000", "nw")},
        {18, {}, {}, "DressingRoom", "", kBuilt, sparkAt("D73B7A")},
        {19, {}, {"makeup_drawer_key"}, "DressingRoom", "", kBuilt, sparkAt("615BF6")},
        {19,
         {},
         {"makeup_drawer_key"},
         "DressingRoom",
         "615BF6",
         kBuilt,
         inZoomAt("2EC3C5", "makeup_drawer_key")},
        {20, {}, {}, "DressingRoom", "", kBuilt, sparkAt("615BF6")},
        {21, {}, {}, "Riverside", "", kBuilt, sparkAt("D76CB2")},
        {21, {}, {}, "DressingRoom", "", kBuilt, walkBack()},
        {21, {}, {}, "BackAlley", "", kDown, walkBack()},
        // From up on the alley the view pans down to the ground's exits first.
        {21, {}, {}, "BackAlley", "", kUp, walkBack()},
        {17, {}, {}, "BackAlley", "", kUp, walkAt("FF0000", "ne")},
        {22, {}, {}, "Riverside", "", kBuilt, sparkAt("6B2CDD")},
        {22, {}, {}, "Riverside", "6B2CDD", kBuilt, inZoomAt("EC2B0B")},
        {22,
         {{"chapter1_hatch_coin_dropped", 1}},
         {"crowbar"},
         "Riverside",
         "6B2CDD",
         kBuilt,
         inZoomAt("EC2B0B", "crowbar")},
        {22,
         {{"chapter1_hatch_coin_dropped", 1}, {"chapter1_hatch_states", 1}},
         {"magnet", "rope"},
         "Riverside",
         "6B2CDD",
         kBuilt,
         inZoomAt("EC2B0B", "rope")},
        {22,
         {{"chapter1_hatch_coin_dropped", 1}, {"chapter1_hatch_states", 1}},
         {"magnet"},
         "Riverside",
         "6B2CDD",
         kBuilt,
         inZoomAt("EC2B0B", "magnet")},
        // With the rope placed and no magnet yet, the lipstick is the next objective.
        {22,
         {{"chapter1_hatch_coin_dropped", 1}, {"chapter1_hatch_states", 1}},
         {"coin"},
         "Riverside",
         "",
         kBuilt,
         walkAt("C1C585", "ne")},
        {22,
         {{"chapter1_hatch_coin_dropped", 1}, {"chapter1_hatch_states", 2}},
         {"coin"},
         "Riverside",
         "",
         kBuilt,
         walkAt("C1C585", "ne")},
        {23, {}, {"coin"}, "RiversideDlgKioskLady", "", kBuilt, sparkAt("EC2B0B", "coin")},
        {24,
         {},
         {"dark_red_lipstick"},
         "DressingRoom",
         "",
         kBuilt,
         sparkAt("5CCA9C", "dark_red_lipstick")},
        {25, {}, {}, "DressingRoom", "", kBuilt, walkAt("14ED0B", "n")},
        {26, {}, {}, "BackAlley", "", kDown, walkAt("FF0000", "ne")},

        {27, {}, {}, "Riverside", "", kBuilt, sparkAt("66B0E6")},
        {27, {}, {}, "Riverside", "66B0E6", kBuilt, inZoomAt("CA1B1B")},
        {28, {}, {"flowers"}, "Stage", "", kBuilt, sparkAt("4D94B6", "flowers")},
        {29, {}, {"flowers"}, "Stage", "", kBuilt, sparkAt("D21472")},
        // The wrench lies in the vase from the start: a hidden object shown goes first.
        {29,
         {{"s_ho_wrench_taken", 1}},
         {"flowers"},
         "Stage",
         "D21472",
         kBuilt,
         inZoomAt("7B1D4C", "flowers")},
        {29, {{"vase_flowers_placed", 1}}, {}, "Stage", "", kBuilt, sparkAt("D21472")},
        {30, {}, {}, "Stage", "", kBuilt, sparkAt("640000")},
        {31, {}, {"bottle"}, "Stage", "", kBuilt, sparkAt("4D0D8F")},
        {31, {}, {"bottle"}, "Stage", "4D0D8F", kBuilt, inZoomAt("245167", "bottle")},
        {31, {{"policeman_bottle_placed", 1}}, {}, "Stage", "4D0D8F", kBuilt, inZoomAt("245167")},
        {32, {}, {}, "Stage", "", kBuilt, sparkAt("4D0D8F")},
        {33, {}, {}, "MurderScene", "", kBuilt, sparkAt("0A43CB")},
        {33, {}, {}, "MurderScene", "0A43CB", kBuilt, inZoomAt("4BC88B")},
        {33, {}, {}, "Stage", "", kBuilt, walkBack()},
        {34, {}, {}, "MurderScene", "", kBuilt, sparkAt("0A43CB")},
        {35, {}, {"ladder"}, "Riverside", "", kBuilt, walkAt("FF0000", "nw")},
        {35, {}, {"ladder"}, "BackAlley", "", kDown, sparkAt("123456")},
        {35, {}, {"ladder"}, "BackAlley", "", kUp, sparkAt("0000FF", "ladder")},
        {36, {}, {}, "BackAlley", "", kDown, sparkAt("123654")},
        {36, {}, {}, "BackAlley", "", kUp, sparkAt("0000FF")},
        {37, {}, {}, "DressingRoom", "", kBuilt, sparkAt("D73B7A")},
        {37, {}, {}, "DressingRoom", "D73B7A", kBuilt, inZoomAt("2E5EDE")},
        {37,
         {{"makeout_table_scene_states", 1}},
         {"small_gear", "large_gear"},
         "DressingRoom",
         "D73B7A",
         kBuilt,
         inZoomAt("DA14D9", "large_gear")},
        {37,
         {{"makeout_table_scene_states", 1}},
         {"small_gear"},
         "DressingRoom",
         "D73B7A",
         kBuilt,
         inZoomAt("DA14D9", "small_gear")},
        {37,
         {{"makeout_table_scene_states", 3}},
         {},
         "DressingRoom",
         "",
         kBuilt,
         sparkAt("D73B7A")},
        // Both gears placed and the box not yet open: the balcony comes next.
        {37, {{"makeout_table_scene_states", 1}}, {}, "DressingRoom", "", kBuilt, walkBack()},
        {38, {}, {"police_club"}, "BackAlley", "", kDown, sparkAt("123654")},
        {38, {}, {"police_club"}, "BackAlley", "", kUp, sparkAt("0000FF")},
        {38, {}, {"police_club"}, "BackAlley", "0000FF", kUp, inZoomAt("FF1100", "police_club")},
        {38,
         {{"bazb_planks_removed", 1}},
         {"elephant_symbol"},
         "BackAlley",
         "0000FF",
         kUp,
         inZoomAt("FF1100", "elephant_symbol")},
        {38,
         {{"bazb_planks_removed", 1}, {"bazb_symbol_placed", 1}},
         {},
         "BackAlley",
         "0000FF",
         kUp,
         inZoomAt("FF1100")},
        {39, {}, {}, "BackAlley", "", kDown, sparkAt("123654")},
        {39, {}, {}, "BackAlley", "", kUp, sparkAt("0000FF")},
        {40, {}, {"lucky_charm"}, "DressingRoom", "", kBuilt, sparkAt("5CCA9C", "lucky_charm")},
        {41, {}, {"henrys_office_key"}, "Stage", "", kBuilt, sparkAt("958E92")},
        {41,
         {},
         {"henrys_office_key"},
         "Stage",
         "958E92",
         kBuilt,
         inZoomAt("46153D", "henrys_office_key")},
        {41, {}, {"henrys_office_key"}, "DressingRoom", "", kBuilt, walkAt("14ED0B", "n")},
    });
}

TEST_F(Chapter1Hints, FromHenrysOfficeToTheGetaway) {
    run({
        {42, {}, {}, "Stage", "", kBuilt, walkAt("958E92", "n")},
        {43,
         {},
         {"sashas_earrings"},
         "HenrysOffice",
         "",
         kBuilt,
         sparkAt("12C299", "sashas_earrings")},
        {44, {}, {}, "DressingRoom", "", kBuilt, walkAt("14ED0B", "n")},
        {45, {}, {}, "Stage", "", kBuilt, walkAt("958E92", "n")},
        {46, {}, {"motor_grease"}, "Riverside", "", kBuilt, sparkAt("36C589")},
        {46,
         {},
         {"motor_grease"},
         "Riverside",
         "36C589",
         kBuilt,
         inZoomAt("EC4B0B", "motor_grease")},
        {46,
         {{"chapter1_lamp_box_states", 1}},
         {"wrench"},
         "Riverside",
         "36C589",
         kBuilt,
         inZoomAt("EC4B0B", "wrench")},
        {46,
         {{"chapter1_lamp_box_states", 2}},
         {},
         "Riverside",
         "36C589",
         kBuilt,
         inZoomAt("EC4B0B")},
        {46, {{"chapter1_lamp_box_states", 3}}, {}, "Riverside", "", kBuilt, sparkAt("36C589")},
        {46, {}, {"motor_grease"}, "HenrysOffice", "", kBuilt, walkBack()},
        {47, {}, {}, "MurderScene", "", kBuilt, sparkAt("0AB1CB")},
        {47, {}, {}, "MurderScene", "0AB1CB", kBuilt, inZoomAt("D222B6")},
        {48,
         {},
         {"screwdriver_1"},
         "MurderScene",
         "0AB1CB",
         kBuilt,
         inZoomAt("D222B6", "screwdriver_1")},
        {49, {}, {}, "MurderScene", "0AB1CB", kBuilt, inZoomAt("D222B6")},
        {49,
         {{"murder_scene_motorboat_states", 2}},
         {},
         "MurderScene",
         "0AB1CB",
         kBuilt,
         inZoomAt("D222B6")},
        {50,
         {},
         {"fuel_canister"},
         "MurderScene",
         "0AB1CB",
         kBuilt,
         inZoomAt("2D22D2", "fuel_canister")},
        {51, {}, {}, "MurderScene", "0AB1CB", kBuilt, inZoomAt("2D22D2")},
        {52, {}, {}, "MurderScene", "0AB1CB", kBuilt, inZoomAt("2D22D2")},
        {52, {}, {}, "MurderScene", "", kBuilt, sparkAt("0AB1CB")},
        // Everything done: the motorboat, the way out of the chapter.
        {53, {}, {}, "MurderScene", "", kBuilt, sparkAt("0AB1CB")},
        {53, {}, {}, "Riverside", "", kBuilt, walkAt("FE4848", "n")},
    });
}

// The body's close-up has no way out on the map: a walk from there finds no route, so every
// test that points at another scene answers 0 there, and the first test to answer ends the
// search. The earring lies in the close-up as a hidden object, so a press points at it
// before any test is asked.
TEST_F(Chapter1Hints, InTheBodysCloseUpTheTestsFindNoWayOut) {
    Case entry{1, {}, {}, "MurderSceneDeadBody"};
    playUpTo(entry);
    ASSERT_TRUE(standIn(entry));
    pressCharged();
    frames(120);
    EXPECT_FALSE(ui::hopaUI::isHintCharged()) << "the earring was pointed at";
    EXPECT_FALSE(hint::state().guided_arrow);
    struct Answered {
        int test;
        const char* name;
    };
    for (const Answered& a :
         {Answered{1, "GH_TakeSashasEarrings"}, Answered{2, "GH_TalkToLittleGirlForFishBait"},
          Answered{12, "GH_FindAndTakeWoolBall"}, Answered{33, "GH_OpenPolicBagOnMurderScene"},
          Answered{53, "GH_PointToNextChapter"}}) {
        SCOPED_TRACE(a.name);
        playUpTo({a.test, {}, {}, ""});  // written without a rebuild: the close-up stays
        const hint::GuidedResult result = hint::showGuidedHint();
        EXPECT_EQ(result.name, a.name);
        EXPECT_EQ(result.answer, hint::GuidedAnswer(0));
        EXPECT_FALSE(hint::state().guided_arrow);
    }
    // With the earring out of sight, the press has nothing to show.
    playUpTo(entry);
    platform().tree.find("chapter1.ho_sashas_earring")->set("visible", false);
    frames(60);  // the press's guard against a second one in the same second
    pressCharged();
    expectPointer({1, {}, {}, "MurderSceneDeadBody", "", kBuilt, nothing()});
}

// A walk test in its own target scene answers 0 and ends the search there, though a later
// test would answer. On the game's data such a scene shows the hidden object that the walk
// is for, and a press points at that first.
TEST_F(Chapter1Hints, AWalkTestInItsOwnSceneEndsTheSearch) {
    struct Stop {
        Case at;
        const char* name;
    };
    for (const Stop& s : {
             Stop{{10, {}, {}, "Underbridge"}, "GH_TakeCrowbarUnderbridge"},
             Stop{{26, {}, {}, "Stage"}, "GH_TakeLadderFromStage"},
             Stop{{44, {{"henrys_office_rita_states", 100}}, {}, "HenrysOffice"},
                  "GH_TakeFuelCanister"},
         }) {
        SCOPED_TRACE(s.name);
        playUpTo(s.at);
        ASSERT_TRUE(standIn(s.at));
        const hint::GuidedResult result = hint::showGuidedHint();
        EXPECT_EQ(result.name, s.name);
        EXPECT_EQ(result.answer, hint::GuidedAnswer(0));
        pressCharged();
        frames(120);
        EXPECT_FALSE(ui::hopaUI::isHintCharged()) << "the hidden object was pointed at";
        EXPECT_FALSE(hint::state().guided_arrow);
    }
}

}  // namespace

// With the policeman's close-up open, his note is pointed at by its place in the close-up,
// not by a colour.
TEST_F(Chapter1Hints, ThePolicemansNoteIsPointedAtInHisOpenCloseUp) {
    const Case c{32, {}, {}, "Stage", "4D0D8F"};
    playUpTo(c);
    ASSERT_TRUE(standIn(c));
    const platform::ObjectRef note = chapter1::stage::zoomCodeObject();
    ASSERT_TRUE(note) << "the close-up's note";
    const platform::Point centre = note->toTop({note->w() / 2, note->h() / 2});
    pressCharged();
    frames(240);
    EXPECT_FALSE(ui::hopaUI::isHintCharged());
    EXPECT_TRUE(zoom_scene::isZoomActive()) << "the close-up stays open";
    platform::Object* end = platform().tree.find("ui.hint_trail");
    ASSERT_TRUE(end);
    EXPECT_NEAR(end->toTop({0, 0}).x, centre.x, 1);
    EXPECT_NEAR(end->toTop({0, 0}).y, centre.y, 1);
}

// The map's query runs the same tests but shows nothing: each answers the name of the scene
// it points toward (the scene itself when there), and the note's direct pointer answers 1.
TEST_F(Chapter1Hints, TheMapQueryNamesTheObjectivesSceneAndShowsNothing) {
    struct Query {
        Case at;
        hint::GuidedAnswer answer;
    };
    using S = std::string;
    for (const Query& q : {
             Query{{1, {}, {}, "Riverside"}, S("MurderSceneDeadBody")},
             Query{{2, {}, {}, "MurderScene"}, S("Underbridge")},
             Query{{2, {}, {}, "Underbridge"}, S("Underbridge")},
             Query{{5, {}, {}, "MurderScene", "0A43CB"}, S("MurderScene")},
             Query{{12, {}, {}, "BackAlley", "", kUp}, S("BackAlley")},
             Query{{23, {}, {"coin"}, "Riverside"}, S("RiversideDlgKioskLady")},
             Query{{32, {}, {}, "Stage"}, S("Stage")},
             Query{{32, {}, {}, "Stage", "4D0D8F"}, 1},
             Query{{53, {}, {}, "Riverside"}, S("MurderScene")},
         }) {
        SCOPED_TRACE(testing::Message() << "test " << q.at.test << " in " << q.at.scene);
        playUpTo(q.at);
        ASSERT_TRUE(standIn(q.at));
        EXPECT_EQ(hint::getGuidedHintDestination(), std::optional<hint::GuidedAnswer>(q.answer));
        EXPECT_FALSE(hint::isMapQuery());
        frames(120);
        EXPECT_FALSE(hint::state().guided_arrow);
        EXPECT_FALSE(hint::state().trail_emitter) << "no trail";
        EXPECT_EQ(zoom_scene::isZoomActive(), *q.at.opener != 0) << "an open close-up stays";
    }
}
