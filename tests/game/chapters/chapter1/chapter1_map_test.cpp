// Chapter 1's map on the game's data: the objective the hints name is marked at three points
// of the story (a close-up and a dialogue scene at the place they belong to, a place not yet
// visited), with the player's place; a note pointed at in an open close-up marks nothing;
// and a visited spot teleports there while one not yet visited only wobbles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/chapters/chapter1/chapter1_story.h"
#include "game/chapters/map_screen.h"
#include "game/gameplay/chapter_map.h"
#include "platform/animator.h"

namespace {

namespace map = ui::map;

const std::vector<std::string> kSpots = {"Riverside",    "MurderScene", "Underbridge", "BackAlley",
                                         "DressingRoom", "Stage",       "HenrysOffice"};

class Chapter1Map : public testing_support::MapScreenTest<testing_support::Chapter1StoryTest> {
protected:
    std::string chapter() const override { return "chapter1"; }
    const std::vector<std::string>& spots() const override { return kSpots; }
};

TEST_F(Chapter1Map, TheObjectiveIsMarkedWhereTheHintsLead) {
    struct Point {
        const char* what;
        int objective;
        std::vector<std::string> visited;
        const char* scene;
        const char* opener;  // a close-up opened first
        std::vector<std::string> marked;
        bool marked_locked;  // on the locked look of a spot not yet visited
    };
    const std::vector<Point> points = {
        {"the chapter's first objective, the body's close-up",
         1,
         {"Riverside"},
         "Riverside",
         "",
         {"MurderScene"},
         true},
        {"the lipstick bought at the kiosk",
         23,
         {"Riverside", "MurderScene", "Underbridge", "BackAlley", "DressingRoom"},
         "DressingRoom",
         "",
         {"Riverside"},
         false},
        {"Rita in the office behind the door just unlocked",
         42,
         {"Riverside", "MurderScene", "Underbridge", "BackAlley", "DressingRoom", "Stage"},
         "Stage",
         "",
         {"HenrysOffice"},
         true},
        {"the policeman's note in his open close-up",
         32,
         {"Riverside", "MurderScene", "Underbridge", "BackAlley", "DressingRoom", "Stage"},
         "Stage",
         "4D0D8F",
         {},
         false},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.what);
        playUpTo(p.objective, {},
                 p.objective == 23 ? std::vector<const char*>{"coin"} : std::vector<const char*>{});
        visited(p.visited);
        open(std::string("chapter1.") + p.scene);
        if (*p.opener) {
            ASSERT_TRUE(click(p.opener));
            ASSERT_TRUE(until([] { return zoom_scene::isZoomActive(); }, 5));
            frames(120);
        }
        openMap();
        EXPECT_EQ(markedObjectives(), p.marked);
        for (const std::string& spot : p.marked)
            EXPECT_EQ(shown("spot_" + spot + "_locked_objective"), p.marked_locked) << spot;
        EXPECT_EQ(markedHere(), std::vector<std::string>{p.scene});
        closeMap();
    }
}

TEST_F(Chapter1Map, AVisitedSpotTeleportsThereAndOneNotYetVisitedOnlyWobbles) {
    playUpTo(23, {}, {"coin"});
    visited({"Riverside", "MurderScene", "Underbridge", "BackAlley", "DressingRoom"});
    open("chapter1.DressingRoom");
    openMap();
    platform::Object& stage = *platform().tree.find("ui.spot_Stage_lock");
    stage.click();
    EXPECT_TRUE(platform::isAnimating(stage));
    frames(60);
    EXPECT_TRUE(map::isOpened());
    EXPECT_EQ(platform().scenes.currentName(), "chapter1.DressingRoom");

    for (const char* to : {"Riverside", "MurderScene", "BackAlley"}) {
        SCOPED_TRACE(to);
        platform().tree.find(std::string("ui.spot_") + to + "_plate")->click();
        ASSERT_TRUE(until([] { return !map::isOpened(); }, 3));
        ASSERT_TRUE(until(
            [&] {
                return platform().scenes.currentName() == "chapter1." + std::string(to) && free();
            },
            20));
        openMap();
        EXPECT_EQ(markedHere(), std::vector<std::string>{to});
        EXPECT_EQ(markedObjectives(), std::vector<std::string>{"Riverside"})
            << "the objective stays where it was";
    }
    closeMap();
}

}  // namespace
