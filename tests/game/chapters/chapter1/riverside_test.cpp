// The riverside on the game's data: the kiosk lady's choice of talk over the three steps
// she reads, the intro's map on a bar that had one already, and the lamp box's step stored
// before its screws' clip.
#include <gtest/gtest.h>

#include <string>

#include "game/chapters/chapter1/scenes/riverside.h"
#include "game/foundation/objects/scene_action.h"
#include "game/gameplay/chapter_map.h"
#include "game/gameplay/hopa_ui.h"
#include "game/gameplay/item_pickup_animation.h"
#include "game/minigames/puzzle_scene_test.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"

namespace {

class RiversideTest : public testing_support::PuzzleSceneTest {
protected:
    void set(const char* name, double value) { platform().variables.set(name, value); }
    double var(const char* name) { return platform().variables.getNumber(name); }
    // Runs the colour's action as a click with the item in hand ("" for none).
    void click(const char* color, const std::string& item = "") {
        if (item.empty())
            platform().inventory.selectNone();
        else
            platform().inventory.select(item);
        SceneActionPtr action = sceneActionOf(color);
        ASSERT_TRUE(action) << "nothing bound to " << color;
        platform().scenes.guarded("click", [&] { action->handler(); });
    }
};

TEST_F(RiversideTest, TheKioskLadyTalksByTheGirlsHerOwnAndTheDancersSteps) {
    constexpr const char* kNothing = "dlg_riverside_kiosklady_need_nothing";
    struct Case {
        double girl, lady, dancer;
        bool coin;
        const char* dialogue;  // "" waits at the counter
        const char* exit_scene;
    };
    const Case cases[] = {
        {0, 0, 0, false, kNothing, "Riverside"},
        {0, 2, 1, true, kNothing, "Riverside"},  // the girl has not asked yet
        {1, 0, 0, false, "dlg_riverside_kiosklady_play_minigame", "RiversideMinigame"},
        {1, 1, 0, false, "dlg_riverside_kiosklady_gives_bait", "Riverside"},
        {3, 1, 0, false, kNothing, "Riverside"},  // the bait is no longer wanted
        {2, 0, 0, false, kNothing, "Riverside"},
        {1, 2, 1, true, "", "Riverside"},
        {100, 2, 1, true, "", "Riverside"},
        {2, 2, 1, false, kNothing, "Riverside"},  // no coin
        {2, 2, 2, true, kNothing, "Riverside"},   // the dancer has her lipstick
        {2, 100, 1, true, kNothing, "Riverside"},
    };
    for (const Case& c : cases) {
        set("girl_scene_states", c.girl);
        set("kiosk_lady_scene_states", c.lady);
        set("dancer_states", c.dancer);
        const chapter1::riverside::KioskTalk talk = chapter1::riverside::kioskLadyTalk(c.coin);
        EXPECT_EQ(talk.dialogue, c.dialogue) << c.girl << " " << c.lady << " " << c.dancer;
        EXPECT_EQ(talk.exit_scene, c.exit_scene) << c.girl << " " << c.lady << " " << c.dancer;
    }
}

// A bar built while the map was available is built again without its button, the flight
// brings it, the map opens as the scene is given back, and from then on the button opens it.
TEST_F(RiversideTest, TheIntroOnABarWithTheMapStillFliesTheMapInAndItsButtonWorks) {
    set("map_available", 1);
    enter("chapter1.Riverside");
    frames(120);
    EXPECT_TRUE(platform().scenes.isLocked()) << "the film plays";
    EXPECT_EQ(ui::hopaUI::state().pane->alpha(), 0) << "the bar is away during the film";
    auto& flights = itemPickupAnimation::state().flights;
    ASSERT_TRUE(until([&] { return !flights.empty(); }, 20));
    platform::ObjectRef shown = ui::hopaUI::obj("btn_map");
    EXPECT_EQ(shown->alpha(), 0) << "the bar was built again without its map button";
    EXPECT_EQ(flights[0]->object->text("image"), shown->text("image"));
    EXPECT_EQ(flights[0]->object->w(), shown->w());
    ASSERT_TRUE(until([&] { return var("riverside_intro_done") == 1; }, 30));
    EXPECT_EQ(var("map_available"), 1);
    // The scene is given back only with the map open over it: a click never reaches it.
    for (int frame = 0; frame < 60 && !ui::map::isOpened(); ++frame) {
        EXPECT_TRUE(platform().scenes.isLocked()) << "free without the map, frame " << frame;
        frames(1);
    }
    ASSERT_TRUE(ui::map::isOpened());
    frames(20);
    EXPECT_EQ(ui::lastSaid(), "chapter1.COMMENT_MAP_OBTAINED_VO");
    ui::map::close();
    frames(90);
    platform::ObjectRef button = ui::hopaUI::obj("btn_map");
    EXPECT_EQ(button->alpha(), 255);
    EXPECT_EQ(button->text("hit_test"), "enabled") << "the landed button takes clicks";
    EXPECT_FALSE(platform().scenes.isLocked());
}

// In the platform's debug mode a button ends the film, and the map comes as at its end.
TEST_F(RiversideTest, TheDebugSkipEndsTheFilmAndTheMapFollows) {
    platform::Platform& p = platform();
    p.log.setDebug(true);
    set("debugMode", 1);
    enter("chapter1.Riverside");
    frames(70);
    platform::Object* skip = p.tree.find("ui.riverside_intro_skip");
    ASSERT_TRUE(skip);
    ASSERT_TRUE(p.tree.find("chapter1.police_uniform_intro"));
    skip->click();
    frames(1);
    EXPECT_FALSE(p.tree.find("ui.riverside_intro_skip"));
    EXPECT_FALSE(p.tree.find("chapter1.police_uniform_intro"));
    EXPECT_TRUE(until([&] { return !itemPickupAnimation::state().flights.empty(); }, 3))
        << "the flight starts without waiting for the film's end";
    EXPECT_TRUE(until([&] { return ui::map::isOpened(); }, 5));
    EXPECT_EQ(var("riverside_intro_done"), 1);
}

TEST_F(RiversideTest, TheLampBoxStoresThePanelStepBeforeTheScrewsClipEnds) {
    set("riverside_intro_done", 1);
    set("chapter1_lamp_box_states", 1);
    platform().inventory.add("wrench");
    enter("chapter1.Riverside");
    click("36C589");
    ASSERT_TRUE(until([&] { return free() && zoom_scene::isZoomActive(); }, 5));
    click("EC4B0B", "wrench");
    frames(45);  // the clip has begun
    EXPECT_EQ(var("chapter1_lamp_box_states"), 2);
    EXPECT_FALSE(platform().inventory.has("wrench"));
    ASSERT_TRUE(until([&] { return free(); }, 10));
    // The build after it: the screws are gone and the panel comes off without an item.
    EXPECT_EQ(platform().tree.find("chapter1.screw_left")->alpha(), 0);
    SceneActionPtr panel = sceneActionOf("EC4B0B");
    ASSERT_TRUE(panel);
    EXPECT_FALSE(panel->is_itemaction);
}

// Opens the close-up of the riverside's colour and plays until the scene is free.
TEST_F(RiversideTest, TheSignHoldsTheSceneOnItsFirstOpeningAndTheHatchCommentsOnce) {
    set("riverside_intro_done", 1);
    enter("chapter1.Riverside");
    struct Case {
        const char* color;
        bool sign_holds;        // the sign's comment locks the scene for 2 s
        const char* bar_after;  // the comment bar's key once the close-up stands
    };
    const Case cases[] = {
        {"D76CB2", true, "chapter1.COMMENT_R_PLAYER_CABARET_SIGN_INSPECTION_VO"},
        {"D76CB2", false, ""},
        {"6B2CDD", false, "chapter1.COMMENT_HATCH_COIN"},
        {"6B2CDD", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        ui::dismissSay(100);
        frames(10);
        click(c.color);
        frames(60);
        EXPECT_EQ(platform().scenes.isLocked(), c.sign_holds);
        ASSERT_TRUE(until([&] { return free(); }, 5));
        EXPECT_EQ(ui::barKey(), c.bar_after);
        zoom_scene::close();
        ASSERT_TRUE(until([&] { return free() && !zoom_scene::isZoomActive(); }, 5));
    }
    EXPECT_EQ(var("chapter1_cabaret_sign_states"), 100);
}

}  // namespace
