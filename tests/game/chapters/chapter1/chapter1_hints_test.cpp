// Chapter 1's guided hints on the game's data: for each objective, the story is played up to
// it (the state every earlier objective leaves), the scene is built as the player would
// stand in it (a close-up open, the back alley panned), and a press of the charged hint
// button is checked for its answer and where it points: the exit and direction of a walk
// arrow, the colour and the item slot a sparkle trail comes to, or nothing.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "game/chapters/chapter1/hints.h"
#include "game/chapters/chapter1/scenes/chapter1_scene_test.h"
#include "game/gameplay/hint_system.h"
#include "game/gameplay/hopa_ui.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"
#include "platform/action_map.h"
#include "platform/animator.h"

namespace {

using Vars = std::vector<std::pair<const char*, double>>;

// What each objective leaves done, by its place in the list (1 to 52): the state of the
// story once the player has come past it.
const std::vector<Vars>& storyDone() {
    static const std::vector<Vars> done = {
        {},
        {{"ho_sashas_earring_taken", 1}, {"murder_scene_dead_body_states", 100}},
        {{"girl_scene_states", 1}},
        {{"kiosk_lady_scene_states", 1}},
        {{"girl_scene_states", 2}, {"kiosk_lady_scene_states", 2}},
        {{"ho_cheese_sandwich_taken", 1}, {"murder_scene_police_bag_lunch_states", 100}},
        {{"girl_scene_states", 3}},
        {{"fishing_scene_states", 2}},
        {{"fishing_scene_states", 100}},
        {{"girl_scene_states", 100}, {"girl_diary_entry_added", 1}},
        {{"u_ho_crowbar_taken", 1}},
        {{"u_ho_motor_grease_taken", 1}},
        {{"baztc_lid_removed", 1}, {"baztc_ho_wool_ball_taken", 1}},
        {{"cat_scene_states", 100}, {"u_ho_hairpin_taken", 1}},
        {{"murder_scene_dog_cage_states", 100}, {"ho_bone_taken", 1}},
        {{"backalley_dog_got_bone", 1}},
        {{"backalley_hairpin_used", 1},
         {"back_alley01_minigame_solved", 1},
         {"backalley_gate_opened", 1}},
        {{"dancer_states", 1}},
        {{"dr_ho_drawer_key_taken", 1}},
        {{"table_drawer_scene_states", 1}},
        {{"dr_ho_small_gear_taken", 1},
         {"dr_ho_magnet_taken", 1},
         {"table_drawer_scene_states", 100}},
        {{"zcs_ho_rope_taken", 1}, {"chapter1_cabaret_sign_states", 100}},
        {{"chapter1_hatch_coin_dropped", 1}, {"chapter1_hatch_states", 100}},
        {{"kiosk_lady_scene_states", 100}},
        {{"dancer_states", 2}, {"dressing_room_door_opened", 1}},
        {{"stage_scene_state", 1}},
        {{"s_ho_ladder_taken", 1}},
        {{"chapter1_window_states", 100}},
        {{"flowers_given_to_henry", 1}},
        {{"vase_flowers_placed", 1}, {"s_ho_wrench_taken", 1}},
        {{"s_ho_bottle_taken", 1}},
        {{"policeman_bottle_placed", 1}, {"policeman_bottle_used", 1}},
        {{"policeman_code_taken", 1}},
        {{"murder_scene_minigame_solved", 1}, {"murder_scene_police_bag_states", 1}},
        {{"ho_screwdriver_taken", 1},
         {"ho_police_club_taken", 1},
         {"murder_scene_police_bag_states", 100}},
        {{"backalley_ladder_placed", 1}},
        {{"bazb_ho_large_gear_taken", 1}},
        {{"dr_ho_elephant_symbol_taken", 1}, {"makeout_table_scene_states", 100}},
        {{"bazb_planks_removed", 1},
         {"bazb_symbol_placed", 1},
         {"back_alley_02_minigame_solved", 1}},
        {{"bazb_chest_opened", 1}, {"bazb_ho_lucky_charm_taken", 1}},
        {{"dancer_states", 100}, {"dancer_returning", 1}},
        {{"unlocked_henrys_office", 1}},
        {{"henrys_office_rita_states", 1}, {"henrys_office_henry_states", 4}},
        {{"henrys_office_henry_states", 100}},
        {{"ho_fuel_canister_taken", 1}},
        {{"henrys_office_rita_states", 100}},
        {{"chapter1_lamp_box_states", 100}, {"rszlb_ho_dog_leash_noose_taken", 1}},
        {{"ms_motorboat_try_start_engine", 1}},
        {{"murder_scene_motorboat_states", 1}},
        {{"murder_scene_motorboat_states", 3}},
        {{"murder_scene_motorboat_states", 4}},
        {{"murder_scene_motorboat_states", 5}},
        {{"murder_scene_motorboat_states", 100}},
    };
    return done;
}

// Where a press points: a walk arrow at an exit, a trail to a colour of the scene or of the
// open close-up, or nothing at all (the press says there is no hint).
struct Pointer {
    enum class Kind { walk, scene, zoom, nothing };
    Kind kind = Kind::nothing;
    const char* colour = "";  // the exit's colour ("back": the way back), or the trail's
    const char* detail = "";  // walk: the arrow's direction; a trail: the item it comes by
};
Pointer walkAt(const char* colour, const char* direction) {
    return {Pointer::Kind::walk, colour, direction};
}
Pointer walkBack() {
    return {Pointer::Kind::walk, "back", "s"};
}
Pointer sparkAt(const char* colour, const char* item = "") {
    return {Pointer::Kind::scene, colour, item};
}
Pointer inZoomAt(const char* colour, const char* item = "") {
    return {Pointer::Kind::zoom, colour, item};
}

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

class Chapter1Hints : public testing_support::Chapter1SceneTest {
protected:
    Chapter1Hints() {
        chapter1::registerHintContent();
        for (const Vars& done : storyDone())
            for (const auto& [name, value] : done) touched_.insert(name);
    }

    // Back to a fresh chapter, then the story up to the objective, then the case's state.
    void playUpTo(const Case& c) {
        for (const std::string& name : touched_) set(name, 0);
        for (const auto& [name, value] : c.state) set(name, 0);
        for (const std::string& item : platform().inventory.items())
            platform().inventory.remove(item, platform().inventory.count(item));
        set("riverside_intro_done", 1);
        set("murder_scene_inital_animation_done", 1);
        for (int k = 1; k < c.test; ++k)
            for (const auto& [name, value] : storyDone()[k]) set(name, value);
        for (const auto& [name, value] : c.state) set(name, value);
        for (const char* item : c.held) platform().inventory.add(item);
    }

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
        }
        return true;
    }

    bool up() {
        platform::Value ask = platform().scenes.current()->ns().get("isBackAlleyUp");
        return ask.isFunction() && ask.call({}).truthy();
    }

    // The bar's hint button pressed with its charge full.
    void pressCharged() {
        ui::hopaUI::hintCharge().hint_fill_timer = 1e6;
        frames(2);
        ASSERT_TRUE(ui::hopaUI::isHintCharged());
        ui::hopaUI::onHint();
    }

    // The colours under a point of the top space on every visible map, each with whether
    // the map lies in the open close-up.
    std::set<std::pair<std::string, bool>> coloursAt(platform::Point top) {
        std::set<std::pair<std::string, bool>> found;
        const platform::ObjectRef zoom = zoom_scene::getActiveZoomContainer();
        collect(platform().tree.root(), top, zoom.get(), false, found);
        return found;
    }
    void collect(platform::Object& o, platform::Point top, const platform::Object* zoom,
                 bool in_zoom, std::set<std::pair<std::string, bool>>& found) {
        in_zoom = in_zoom || &o == zoom;
        if (auto* map = dynamic_cast<platform::ActionMap*>(&o);
            map && map->derivedVisible() && map->derivedAlpha() > 0) {
            const std::string& colour = map->colorAt(map->fromTop(top));
            if (colour != "000000") found.insert({colour, in_zoom});
        }
        for (const auto& child : o.children()) collect(*child, top, zoom, in_zoom, found);
    }
    std::string describe(const std::set<std::pair<std::string, bool>>& colours) {
        std::string text;
        for (const auto& [colour, in_zoom] : colours) text += colour + (in_zoom ? "(zoom) " : " ");
        return text.empty() ? "none" : text;
    }

    // The held item whose slot in the bar wobbles, "" for none.
    std::string wobblingSlot(const Case& c) {
        platform::Object* pane = platform().tree.find("ui.invpane");
        for (const char* item : c.held) {
            platform::Object* slot =
                pane ? platform().tree.find(pane->text(std::string("itemObject:") + item))
                     : nullptr;
            if (slot && platform::isAnimating(*slot)) return item;
        }
        return "";
    }

    void expectPointer(const Case& c) {
        const Pointer& p = c.expect;
        if (p.kind == Pointer::Kind::nothing) {
            frames(2);
            EXPECT_EQ(ui::lastSaid(), "ui.GENERIC_NO_HINTS_AVAILABLE");
            EXPECT_TRUE(ui::hopaUI::isHintCharged()) << "nothing shown keeps the charge";
            EXPECT_FALSE(hint::state().guided_arrow);
            return;
        }
        if (p.kind == Pointer::Kind::walk) {
            frames(90);  // a tall scene pans to the exit first
            EXPECT_TRUE(ui::hopaUI::isHintCharged()) << "a walk arrow keeps the charge";
            EXPECT_TRUE(hint::isAutoGuidingCheck());
            const platform::ObjectRef arrow = hint::state().guided_arrow;
            ASSERT_TRUE(arrow) << "no walk arrow";
            ASSERT_FALSE(arrow->children().empty());
            EXPECT_EQ(arrow->children().front()->text("image"),
                      std::string("ui.hintarrows/hint_") + p.detail);
            const auto under = coloursAt(arrow->toTop({0, 0}));
            const std::string exit = std::string(p.colour) == "back" ? "FFFF00" : p.colour;
            EXPECT_TRUE(under.contains({exit, false})) << "under the arrow: " << describe(under);
            return;
        }
        frames(1);
        EXPECT_EQ(wobblingSlot(c), p.detail) << "the trail comes by the item's slot";
        frames(240);
        EXPECT_FALSE(ui::hopaUI::isHintCharged()) << "a pointer at the objective uses the charge";
        EXPECT_FALSE(hint::state().guided_arrow);
        // The trail's emitter stays where it landed until the next trail.
        platform::Object* end = platform().tree.find("ui.hint_trail");
        ASSERT_TRUE(end) << "no trail";
        EXPECT_TRUE(hint::state().hit_burst) << "the trail has landed";
        const auto under = coloursAt(end->toTop({0, 0}));
        EXPECT_TRUE(under.contains({p.colour, p.kind == Pointer::Kind::zoom}))
            << "under the trail's end: " << describe(under);
    }

    void run(const std::vector<Case>& cases) {
        for (const Case& c : cases) {
            SCOPED_TRACE(testing::Message() << "test " << c.test << " in " << c.scene
                                            << (*c.opener ? " with a close-up open" : ""));
            playUpTo(c);
            ASSERT_TRUE(standIn(c)) << "the scene did not stand as the case asks";
            pressCharged();
            expectPointer(c);
        }
    }

    std::set<std::string> touched_;
};

TEST_F(Chapter1Hints, TheEarringTheGirlsErrandsAndTheBackAlleysGround) {
    run({
        // The first press of the chapter: the route to the body goes by the murder scene.
        {1, {}, {}, "Riverside", "", View::as_built, walkAt("FE4848", "n")},
        {1, {}, {}, "MurderScene", "", View::as_built, walkAt("9936C7", "n")},
        {2, {}, {}, "Underbridge", "", View::as_built, sparkAt("D045DE")},
        {2, {}, {}, "MurderScene", "", View::as_built, walkAt("D22256", "n")},
        {3, {}, {}, "Riverside", "", View::as_built, sparkAt("C1C585")},
        {3, {}, {}, "Underbridge", "", View::as_built, walkBack()},
        {4, {}, {"bait"}, "Underbridge", "", View::as_built, sparkAt("D045DE", "bait")},
        {5, {}, {}, "MurderScene", "", View::as_built, sparkAt("0A43CB")},
        {5, {}, {}, "MurderScene", "0A43CB", View::as_built, inZoomAt("0ACB78")},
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
}

}  // namespace
