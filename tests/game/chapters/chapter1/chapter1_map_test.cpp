// Chapter 1's map on the game's data: the objective the hints name is marked at three points
// of the story (a close-up and a dialogue scene at the place they belong to, a place not yet
// visited), with the player's place; a note pointed at in an open close-up marks nothing;
// and a visited spot teleports there while one not yet visited only wobbles.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/chapters/chapter1/chapter1_story.h"
#include "game/gameplay/chapter_map.h"
#include "platform/animator.h"

namespace {

namespace map = ui::map;

const std::vector<std::string> kSpots = {"Riverside",    "MurderScene", "Underbridge", "BackAlley",
                                         "DressingRoom", "Stage",       "HenrysOffice"};

class Chapter1Map : public testing_support::Chapter1StoryTest {
protected:
    // The visited scenes as the story has taken the player there.
    void visited(const std::vector<std::string>& scenes) {
        std::string record;
        for (const std::string& scene : scenes)
            record += (record.empty() ? "chapter1." : ",chapter1.") + scene;
        set("visited_scenes", record);
    }
    void openMap() {
        map::open(platform().tree.root());
        until([] { return map::isOpened() && !map::isMapInTransition(); }, 3);
        ASSERT_TRUE(map::isOpened());
    }
    void closeMap() {
        map::close();
        until([] { return !map::isOpened(); }, 3);
    }
    bool shown(const std::string& name) {
        platform::Object* o = platform().tree.find("ui." + name);
        return o && o->derivedVisible();
    }
    // The spots whose objective marker shows, on their locked or their unlocked look.
    std::vector<std::string> markedObjectives() {
        std::vector<std::string> marked;
        for (const std::string& spot : kSpots)
            if (shown("spot_" + spot + "_objective") || shown("spot_" + spot + "_locked_objective"))
                marked.push_back(spot);
        return marked;
    }
    std::vector<std::string> markedHere() {
        std::vector<std::string> here;
        for (const std::string& spot : kSpots)
            if (shown("spot_" + spot + "_here")) here.push_back(spot);
        return here;
    }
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
