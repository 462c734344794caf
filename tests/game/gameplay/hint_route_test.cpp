// The route search of the guided hints over small chapter maps: the exit it picks, the
// searches that find nothing, and the map that lacks a scene it walks through.
#include "game/gameplay/hint_route.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/error.h"

namespace {

using hint::ArrowData;
using hint::MapScene;

// A map from scene names to their neighbours' names, exits in the order given.
std::vector<MapScene> mapOf(
    const std::vector<std::pair<std::string, std::vector<std::string>>>& m) {
    std::vector<MapScene> out;
    for (const auto& [scene, neighbours] : m) {
        MapScene entry{scene, {}};
        for (const std::string& n : neighbours)
            entry.exits.push_back({n, [] { return ArrowData::back(); }});
        out.push_back(std::move(entry));
    }
    return out;
}

// The neighbour's name at the exit picked, or "" for none.
std::string hop(const std::vector<MapScene>& map, const std::string& from, const std::string& to) {
    const std::optional<std::size_t> exit = hint::findNextHop(map, from, to);
    if (!exit) return "";
    for (const MapScene& scene : map)
        if (scene.scene == from) return scene.exits[*exit].neighbour;
    return "?";
}

TEST(HintRoute, TheExitOfAShortestRouteIsPickedWithTiesToTheFirstDeclared) {
    // A lists B (back) and C; B lists A; C lists D and A; D lists C. E leads to D the long
    // way (E, F, G, D) and the short way (E, H, D), declared in that order.
    const auto map = mapOf({{"A", {"B", "C"}},
                            {"B", {"A"}},
                            {"C", {"D", "A"}},
                            {"D", {"C"}},
                            {"E", {"F", "H", "I"}},
                            {"F", {"G"}},
                            {"G", {"D"}},
                            {"H", {"D"}},
                            {"I", {"D"}},
                            {"J", {}}});
    struct Case {
        const char* from;
        const char* to;
        const char* expected;
    };
    for (const Case& c : {
             Case{"A", "D", "C"}, Case{"B", "D", "A"},  // through A, then C
             Case{"A", "B", "B"},                       // a neighbour: no search needed
             Case{"E", "D", "H"},                       // shortest, though F comes first
             Case{"D", "B", "C"}, Case{"A", "A", ""},   // already there
             Case{"A", "J", ""},                        // nothing leads to J
             Case{"J", "A", ""},                        // a dead end
             Case{"Z", "A", ""},                        // not on the map
         }) {
        SCOPED_TRACE(std::string(c.from) + " to " + c.to);
        EXPECT_EQ(hop(map, c.from, c.to), c.expected);
    }
}

TEST(HintRoute, TheSameNeighbourOrderGivesTheSameExitWhicheverWayTheMapIsWritten) {
    // Two equally short routes: the exit declared first wins, in either order.
    const auto ab = mapOf({{"S", {"L", "R"}}, {"L", {"T"}}, {"R", {"T"}}, {"T", {}}});
    const auto ba = mapOf({{"S", {"R", "L"}}, {"L", {"T"}}, {"R", {"T"}}, {"T", {}}});
    EXPECT_EQ(hop(ab, "S", "T"), "L");
    EXPECT_EQ(hop(ba, "S", "T"), "R");
}

TEST(HintRoute, AWalkThroughASceneWithoutAnEntryIsAnErrorOfTheMap) {
    const auto map = mapOf({{"A", {"Lost"}}, {"B", {}}});
    try {
        hint::findNextHop(map, "A", "B");
        FAIL() << "no error";
    } catch (const platform::ScriptError& e) {
        EXPECT_STREQ(e.what(), "Chapter map scene not defined: Lost");
    }
    EXPECT_EQ(hop(map, "A", "Lost"), "Lost") << "the target itself needs no entry";
}

}  // namespace
