// Chapter 2's map on the game's data: its scene graph leads one way between any two scenes
// and back; the objective the hints name is marked at three points of the story (a close-up
// at the scene it belongs to, a scene not yet visited, the dark deck) with the player's
// place; and a visited spot teleports there while one not yet visited only wobbles.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "game/chapters/chapter2/chapter2_story.h"
#include "game/chapters/map_screen.h"
#include "game/gameplay/chapter_map.h"
#include "platform/animator.h"

namespace {

namespace map = ui::map;

const std::vector<std::string> kSpots = {"Harbor", "Office",        "PierEleven", "OldShip",
                                         "Bridge", "CaptainsCabin", "Chamber",    "Underwater"};

// The scenes reachable from `from` without passing `past`.
std::set<std::string> reachable(const std::map<std::string, std::vector<std::string>>& graph,
                                const std::string& from, const std::string& past) {
    std::set<std::string> seen{past, from};
    std::vector<std::string> todo{from};
    while (!todo.empty()) {
        const std::string at = todo.back();
        todo.pop_back();
        for (const std::string& next : graph.at(at))
            if (seen.insert(next).second) todo.push_back(next);
    }
    seen.erase(past);
    return seen;
}

TEST(Chapter2MapGraph, EveryExitHasItsReverseAndOneFirstStepLeadsToEachScene) {
    std::map<std::string, std::vector<std::string>> graph;
    for (const hint::MapScene& scene : chapter2::hints::chapterMap())
        for (const hint::MapEdge& exit : scene.exits) graph[scene.scene].push_back(exit.neighbour);
    EXPECT_EQ(graph.size(), kSpots.size());
    for (const std::string& spot : kSpots) EXPECT_TRUE(graph.contains(spot)) << spot;
    for (const auto& [scene, exits] : graph) {
        SCOPED_TRACE(scene);
        for (const std::string& to : exits) {
            ASSERT_TRUE(graph.contains(to)) << to << " is on no map entry";
            const std::vector<std::string>& back = graph.at(to);
            EXPECT_NE(std::find(back.begin(), back.end(), scene), back.end())
                << to << " has no way back";
        }
        // Each neighbour leads to its own part of the map: the parts share no scene and
        // together hold every other one.
        std::set<std::string> all;
        std::size_t counted = 0;
        for (const std::string& to : exits) {
            const std::set<std::string> part = reachable(graph, to, scene);
            counted += part.size();
            all.insert(part.begin(), part.end());
        }
        EXPECT_EQ(counted, all.size()) << "two first steps lead to the same scene";
        EXPECT_EQ(all.size(), kSpots.size() - 1) << "some scene is not reached";
    }
}

class Chapter2Map : public testing_support::MapScreenTest<testing_support::Chapter2StoryTest> {
protected:
    std::string chapter() const override { return "chapter2"; }
    const std::vector<std::string>& spots() const override { return kSpots; }
};

TEST_F(Chapter2Map, TheObjectiveIsMarkedWhereTheHintsLead) {
    struct Point {
        const char* what;
        int test;
        testing_support::Vars state;
        std::vector<std::string> visited;
        const char* scene;
        const char* opener;  // a close-up opened first
        std::vector<std::string> marked;
        bool marked_locked;  // on the locked look of a spot not yet visited
    };
    const std::vector<Point> points = {
        {"the cat's note in its open close-up",
         3,
         {},
         {"Harbor", "Office"},
         "Harbor",
         "7F0000",
         {"Harbor"},
         false},
        {"the chain cutters in the office not yet visited",
         2,
         {},
         {"Harbor"},
         "Harbor",
         "",
         {"Office"},
         true},
        {"the planks on the dark deck",
         5,
         {{"old_ship_dark_scene_states", 3}},
         {"Harbor", "Office", "PierEleven", "OldShip"},
         "OldShip",
         "",
         {"OldShip"},
         false},
    };
    for (const Point& p : points) {
        SCOPED_TRACE(p.what);
        playUpTo(p.test, p.state);
        visited(p.visited);
        open(std::string("chapter2.") + p.scene);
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

TEST_F(Chapter2Map, AVisitedSpotTeleportsThereAndOneNotYetVisitedOnlyWobbles) {
    playUpTo(6);
    visited({"Harbor", "Office", "PierEleven", "OldShip"});
    open("chapter2.OldShip");
    openMap();
    platform::Object& bridge = *platform().tree.find("ui.spot_Bridge_lock");
    bridge.click();
    EXPECT_TRUE(platform::isAnimating(bridge));
    frames(60);
    EXPECT_TRUE(map::isOpened());
    EXPECT_EQ(platform().scenes.currentName(), "chapter2.OldShip");

    for (const char* to : {"Harbor", "Office", "PierEleven", "OldShip"}) {
        SCOPED_TRACE(to);
        platform().tree.find(std::string("ui.spot_") + to + "_plate")->click();
        ASSERT_TRUE(until([] { return !map::isOpened(); }, 3));
        ASSERT_TRUE(until(
            [&] {
                return platform().scenes.currentName() == "chapter2." + std::string(to) && free();
            },
            20));
        openMap();
        EXPECT_EQ(markedHere(), std::vector<std::string>{to});
        EXPECT_EQ(markedObjectives(), std::vector<std::string>{"Bridge"})
            << "the objective stays where it was";
    }
    closeMap();
}

}  // namespace
