// The sewer on the game's data: its ways, the barrel that waits for the sewer note and
// gives up its razor, and the drops that a reset starts again while the dust goes on.
#include <gtest/gtest.h>

#include <string>

#include "game/chapters/chapter3/chapter3_scene_test.h"
#include "game/runtime/say.h"
#include "game/runtime/zoom_scene.h"

namespace {

constexpr const char* kSewer = "chapter3.AlleywaySewer";
constexpr const char* kBarrel = "zoombarrel/zoom_barrel";

class AlleywaySewerTest : public testing_support::Chapter3SceneTest {
protected:
    void leave() {
        ASSERT_TRUE(until([&] { return !platform().scenes.inTransition(); }, 3));
        enter("chapter3.Garden");
    }
};

// One way leads on, one back, and the four others only say why not.
TEST_F(AlleywaySewerTest, OneWayLeadsOnOneBackAndTheOthersOnlyComment) {
    struct Case {
        const char* color;
        const char* says;  // "" for a walk
        const char* to;
    };
    const Case cases[] = {
        {"1449A9", "COMMENT_ALLEYWAY_SEWER_WRONG_WAY", ""},
        {"28CB84", "COMMENT_ALLEYWAY_SEWER_WRONG_WAY", ""},
        {"28BECB", "COMMENT_ALLEYWAY_SEWER_PATH_CLOSED", ""},
        {"28CB2B", "COMMENT_ALLEYWAY_SEWER_PATH_CLOSED", ""},
        {"288BCB", "", "chapter3.AbandonedMansion"},
        {"FFFF00", "", "chapter3.Alleyway"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.color);
        open(kSewer);
        ASSERT_TRUE(click(c.color));
        if (*c.says) {
            EXPECT_TRUE(
                until([&] { return ui::lastSaid() == std::string("chapter3.") + c.says; }, 1));
            EXPECT_EQ(platform().scenes.currentName(), kSewer);
        } else {
            EXPECT_TRUE(until([&] { return platform().scenes.currentName() == c.to; }, 3));
        }
        leave();
    }
}

// Before the note from the fountain the barrel is inert; after it the barrel's close-up
// opens, its lid comes off (written first), and once the razor is taken it is offered no
// more.
TEST_F(AlleywaySewerTest, TheBarrelOpensOnceTheSewerNoteIsFoundAndGivesItsRazor) {
    open(kSewer);
    EXPECT_FALSE(bound("FF0000"));
    leave();

    set("garden_fountain_diary_sewers_paper_taken", 1);
    open(kSewer);
    ASSERT_TRUE(click("FF0000"));
    ASSERT_TRUE(until([&] { return zoom_scene::isZoomActive() && free(); }, 3));
    EXPECT_EQ(zoom_scene::activeZoomScene(), kBarrel);
    platform::Object* lid = object("barrel_lid");
    ASSERT_NE(lid, nullptr) << "the barrel's layout, laid out beside the alley's";
    EXPECT_EQ(lid->alpha(), 255);
    ASSERT_TRUE(click("7F0000"));
    EXPECT_EQ(var("zb_barrel_opened"), 1) << "written before the lid moves";
    ASSERT_TRUE(until([&] { return free(); }, 2));
    EXPECT_EQ(zoom_scene::activeZoomScene(), kBarrel) << "rebuilt open";
    EXPECT_EQ(object("barrel_lid")->alpha(), 0);
    EXPECT_FALSE(object("amp")->visible());
    EXPECT_FALSE(bound("7F0000"));

    set("zb_ho_razor_taken", 1);
    platform().scenes.reset();
    frames(2);
    EXPECT_TRUE(until([&] { return zoom_scene::activeZoomScene().empty(); }, 1))
        << "closed after its close delay once the razor is taken";
    click("FF0000");
    frames(2);
    EXPECT_EQ(zoom_scene::activeZoomScene(), "") << "offered no more";
}

// A reset hides every drop and starts each again; the dust goes on as it was.
TEST_F(AlleywaySewerTest, AResetStartsTheDropsAgainAndKeepsTheDust) {
    open(kSewer);
    auto anyDropShown = [&] {
        for (const char* d : {"droplet1", "droplet2", "droplet3", "droplet4"})
            if (object(d)->alpha() > 0) return true;
        return false;
    };
    EXPECT_FALSE(anyDropShown()) << "hidden at the build";
    ASSERT_TRUE(until(anyDropShown, 3));
    EXPECT_TRUE(until(
        [&] {
            return platform().sounds.count("droplet1") + platform().sounds.count("droplet2") +
                       platform().sounds.count("droplet3") + platform().sounds.count("droplet4") >
                   0;
        },
        4))
        << "a drop lands with a sound";
    platform::Object* dust = object("alleyway_sewer_dust_particle__retain");
    ASSERT_NE(dust, nullptr);
    platform().scenes.reset();
    frames(2);
    EXPECT_EQ(object("alleyway_sewer_dust_particle__retain"), dust);
    EXPECT_FALSE(anyDropShown()) << "hidden again by the rebuild";
    EXPECT_TRUE(until(anyDropShown, 3));
    for (const char* closed : {"sewer_grid_left", "sewer_grid_top", "sewer_lid"})
        EXPECT_EQ(object(closed)->alpha(), 0) << closed;
}

}  // namespace
