/*
 * Exercises the map that turns a point on the screen into the colour of a hotspot region. The
 * fixture registers the ActionMap kind on a fresh tree with a callback that records the colours
 * clicked, and makeMap then builds a map from script-style region tables. Tests ask the map for a
 * colour directly, read its text properties, or send clicks through it and compare the recorded
 * hotspots. Black, "000000", is the answer for no region throughout, so a region may not use that
 * colour.
 */
#include "platform/action_map.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "platform/error.h"

namespace platform {
namespace {

// Checks nothing itself, so the tests of bad input can pass a wrong colour or shape through to the
// map.
Value region(const char* color, const char* shape, double x, double y, double w, double h) {
    return tbl({{"color", color}, {"shape", shape}, {"x", x}, {"y", y}, {"w", w}, {"h", h}});
}

// GoogleTest builds a new fixture for each test, so the tree and the recorded hotspots start empty
// every time.
class ActionMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        registerActionMapKind(tree,
                              [this](const std::string& color) { hotspots.push_back(color); });
    }
    // The map's name is fixed because the error texts and the lookup by name rely on it. `more` is
    // a copy, and name and regions are set last, so they win over entries of the same name from
    // the caller. The cast to a reference throws if the tree made an object of another class.
    ActionMap& makeMap(Value regions, Object* parent = nullptr, Table more = {}) {
        more.set(Value("name"), "amp_main");
        more.set(Value("regions"), regions);
        return dynamic_cast<ActionMap&>(
            tree.create("ActionMap", parent ? *parent : tree.sceneRoot(), more));
    }
    ObjectTree tree;
    std::vector<std::string> hotspots;
};

TEST_F(ActionMapTest, ColourAtAPointHonoursShapesAndOverlapOrder) {
    // The ellipse has its centre at (100,80) and radii 50 and 30. The point (55,55) gives
    // (45/50)^2 + (25/30)^2, about 1.5, so it is outside; (150,80) gives exactly 1, which still
    // counts as inside. The last rect lies over the first one.
    ActionMap& map = makeMap(
        tbl({region("FE4848", "rect", 0, 0, 100, 100), region("D76CB2", "ellipse", 50, 50, 100, 60),
             region("00ff00", "rect", 80, 0, 10, 10)}));
    struct Case {
        Point at;
        const char* color;
    };
    for (const Case& c : std::vector<Case>{
             {{10, 10}, "FE4848"},
             {{99.9, 80}, "D76CB2"},  // the later ellipse lies over the rect
             {{55, 55}, "FE4848"},    // inside the ellipse's box, outside the ellipse
             {{150, 80}, "D76CB2"},   // the ellipse's rightmost point
             {{150.01, 80}, "000000"},
             {{100, 50}, "D76CB2"},  // its topmost point
             {{99, 49.5}, "FE4848"},
             {{85, 5}, "00FF00"},    // lower-case colours are kept upper-case
             {{100, 10}, "000000"},  // a rect's right edge is outside it
             {{-1, -1}, "000000"},
         }) {
        EXPECT_EQ(map.colorAt(c.at), c.color) << c.at.x << "," << c.at.y;
    }
    // makeMap gave no z order, so this is the default.
    EXPECT_EQ(map.zOrder(), 100);
}

// The cell index must give what a plain top-down walk over the regions gives.
TEST_F(ActionMapTest, IndexAgreesWithAWalkOverEveryRegion) {
    // A fixed seed gives the same regions and points on each run, so a failure can be repeated.
    std::uint64_t seed = 12345;
    auto next = [&seed](double range) {
        // Unsigned overflow is wanted here: the product wraps modulo 2^64, which is well defined.
        seed = seed * 6364136223846793005ULL + 1442695040888963407ULL;
        // The shift leaves the upper 31 bits; divided by 2^31 they give a value from 0 up to but
        // not including 1, then scaled to the range.
        return static_cast<double>(seed >> 33) / static_cast<double>(1ULL << 31) * range;
    };
    for (double extent : {300.0, 40000.0}) {  // the second forces coarser cells
        ActionMap& map = makeMap(tbl());
        for (int i = 0; i < 40; ++i) {
            // Six digits and the terminator. The colours run from 100000 to 100027 in hex, all
            // different, so a wrong answer tells which region was picked.
            char color[7];
            std::snprintf(color, sizeof color, "%06X", 0x100000 + i);
            // Braced values are evaluated left to right, so x, y, w and h take their random
            // numbers in a fixed order. Subtracting 5.3 lets some regions begin left of zero.
            map.addRegion(color, i % 2 ? "ellipse" : "rect",
                          {next(extent) - 5.3, next(extent), next(extent / 3), next(extent / 3)});
        }
        for (int i = 0; i < 4000; ++i) {
            // For the extent 300 the points run from -10 to 350, so some fall left of or above the
            // regions.
            Point p{next(extent * 1.2) - 10, next(extent * 1.2) - 10};
            std::string expected = "000000";
            // Later regions lie on top, so the walk goes from the last to the first and stops at
            // the first hit.
            for (auto r = map.regions().rbegin(); r != map.regions().rend(); ++r)
                if (r->contains(p)) {
                    expected = r->color;
                    break;
                }
            // Stops at the first mismatch instead of reporting up to 4000 of them.
            ASSERT_EQ(map.colorAt(p), expected) << p.x << "," << p.y;
        }
        // The next round makes another map under the same name.
        map.destroy();
    }
}

TEST_F(ActionMapTest, InvisibleOrTransparentMapsAnswerNoColour) {
    // The map's parent, used to show that hiding or fading an ancestor silences the map too.
    Object& layer = tree.create("Container", tree.sceneRoot());
    ActionMap& map = makeMap(tbl({region("FE4848", "rect", 0, 0, 10, 10)}), &layer);
    struct Case {
        Object* object;
        const char* property;
        Value value;
    };
    for (const Case& c : std::vector<Case>{{&map, "visible", false},
                                           {&map, "alpha", 0},
                                           {&layer, "visible", false},
                                           {&layer, "alpha", 0}}) {
        Value saved = c.object->get(c.property);
        c.object->set(c.property, c.value);
        EXPECT_EQ(map.colorAt({5, 5}), "000000") << c.property;
        // Putting the old value back keeps the cases independent, and the check after it proves
        // that the property alone silenced the map.
        c.object->set(c.property, saved);
        EXPECT_EQ(map.colorAt({5, 5}), "FE4848");
    }
}

TEST_F(ActionMapTest, ColoursCentresAndBoundsByName) {
    // The centre is x + w/2, y + h/2: 820 + 130 = 950 and 140 + 190 = 330. FE4848 has two regions;
    // it is listed once, and its centre is that of the first, not 5,5 from the second.
    ActionMap& map = makeMap(tbl({region("FE4848", "rect", 820, 140, 260, 380),
                                  region("D76CB2", "ellipse", 640, 60, 160, 90),
                                  region("FE4848", "rect", 0, 0, 10, 10)}));
    map.addRegion("123ABC", "rect", {1, 2, 3, 4});
    EXPECT_EQ(map.text("colors"), "FE4848,D76CB2,123ABC");
    EXPECT_EQ(map.text("center:FE4848"), "950,330");
    EXPECT_EQ(map.text("center:D76CB2"), "720,105");
    EXPECT_EQ(map.text("bounds:123ABC"), "1,2,3,4");
    EXPECT_TRUE(map.get("center:ABCDEF").isNil());
    // The list keeps both FE4848 regions, hence four entries against three colours. Its indices
    // start at 1, so entry 2 is the ellipse.
    TablePtr listed = map.get("regions").asTable();
    ASSERT_EQ(listed->length(), 4u);
    EXPECT_EQ(listed->get(2).asTable()->get(Value("shape")), Value("ellipse"));
    EXPECT_THROW(map.set("colors", "FFFFFF"), ScriptError);
}

TEST_F(ActionMapTest, ARegionKeepsItsName) {
    ActionMap& map = makeMap(tbl({tbl({{"color", "FE4848"},
                                       {"name", "street_to_shop"},
                                       {"x", 0},
                                       {"y", 0},
                                       {"w", 5},
                                       {"h", 5}}),
                                  region("D76CB2", "rect", 5, 0, 5, 5)}));
    EXPECT_EQ(map.regions()[0].name, "street_to_shop");
    EXPECT_EQ(map.regions()[1].name, "");
}

TEST_F(ActionMapTest, AnEightDigitBlockerColourIsARegionToo) {
    ActionMap& map = makeMap(tbl({region("c0ffee01", "ellipse", 0, 0, 100, 100)}));
    EXPECT_EQ(map.colorAt({50, 50}), "C0FFEE01");
    EXPECT_EQ(map.colorAt({2, 2}), "000000");
}

TEST_F(ActionMapTest, BadRegionsAreReportedAndMakeNoMap) {
    struct Case {
        Value region;
        std::string message;
    };
    // The bad region comes second, after a good one, so the number in the message shows that
    // regions are counted from 1. Seven digits are refused although eight are accepted.
    for (const Case& c : std::vector<Case>{
             {region("12345G", "rect", 0, 0, 1, 1),
              "ActionMap 'amp_main': region 2: colour '12345G' is not six hex digits"},
             {region("C0FFEE0", "rect", 0, 0, 1, 1),
              "ActionMap 'amp_main': region 2: colour 'C0FFEE0' is not six hex digits"},
             {region("ABCDEF", "circle", 0, 0, 1, 1),
              "ActionMap 'amp_main': region 2: shape 'circle' is neither \"rect\" nor \"ellipse\""},
             {tbl({{"color", "ABCDEF"}, {"x", 0}, {"y", 0}, {"h", 1}}),
              "ActionMap 'amp_main': region 2: 'w' is not a number"},
             {region("000000", "rect", 0, 0, 1, 1),
              "ActionMap 'amp_main': region 2: colour 000000 means no region"},
             {Value("oops"), "ActionMap 'amp_main': region 2: not a table"},
             {tbl({{"color", "ABCDEF"}, {"name", 7}, {"x", 0}, {"y", 0}, {"w", 1}, {"h", 1}}),
              "ActionMap 'amp_main': region 2: /name: expected a text"},
         }) {
        try {
            makeMap(tbl({region("FE4848", "rect", 0, 0, 1, 1), c.region}));
            ADD_FAILURE() << "no error for " << c.message;
        } catch (const ScriptError& e) {
            EXPECT_EQ(e.what(), c.message);
        }
        // One bad region discards the whole map, the good first region included. This also leaves
        // the name free for the next case.
        EXPECT_EQ(tree.find("amp_main"), nullptr);
    }
}

TEST_F(ActionMapTest, ClickRunsTheHotspotUnderThePointAndPassesOverGaps) {
    // Moves the scene so that tree and map coordinates differ by 100: a click at (110,10) is
    // (10,10) in the map, inside the rect, and (220,20) is (120,20), the middle of the ellipse.
    tree.sceneRoot().set("x", 100);
    // Made before the map and of the same size, so it lies behind and receives what the map lets
    // through.
    Object& picture = tree.create("Container", tree.sceneRoot(),
                                  Table{{"name", "picture"}, {"w", 400}, {"h", 400}});
    ActionMap& map = makeMap(
        tbl({region("FE4848", "rect", 0, 0, 50, 50), region("D76CB2", "ellipse", 100, 0, 40, 40)}),
        nullptr, Table{{"w", 400}, {"h", 400}});
    map.clickAt({110, 10});
    map.clickAt({300, 300});  // no region: no hotspot
    map.click();              // by code, at the map's centre: no region there either
    map.clickAt({220, 20});
    EXPECT_EQ(hotspots, (std::vector<std::string>{"FE4848", "D76CB2"}));

    EXPECT_EQ(tree.top().hitTestAt({110, 10}), &map);
    EXPECT_EQ(tree.top().hitTestAt({170, 10}), &picture);  // between the regions
}

}  // namespace
}  // namespace platform
