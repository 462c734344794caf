/*
 * Draws patterned backgrounds on a 300 by 100 board and checks the geometry, the child cells and
 * the fade of the cover. The fixture supplies the board, and boxesOf turns the polygon's flat
 * vertex list back into boxes, so expected shapes can be written as plain numbers. Order matters
 * in these lists: the four boxes of the frame come first and the boxes of the cells follow.
 */
#include "game/foundation/objects/grid_background.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"
#include "game/foundation/objects/object_constructors.h"
#include "platform/polygon_object.h"

namespace foundation_test {
namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

struct Box {
    double x, y, w, h;
    bool operator==(const Box&) const = default;
};

// The rectangles of a polygon, six vertices each as polyBox writes them.
std::vector<Box> boxesOf(const Object& poly) {
    // The cast to a reference throws std::bad_cast for another kind of object, so a wrong polygon
    // fails the test at once.
    const auto& v = dynamic_cast<const platform::PolygonObject&>(poly).vertices();
    std::vector<Box> out;
    // Vertices 0 and 2 of a group are opposite corners: (200, 0) and (400, 100) give {200, 0, 200,
    // 100}. Adding 5 to the index, not subtracting it from the unsigned size, keeps an empty list
    // from wrapping round.
    for (std::size_t i = 0; i + 5 < v.size(); i += 6)
        out.push_back({v[i].x, v[i].y, v[i + 2].x - v[i].x, v[i + 2].y - v[i].y});
    return out;
}

class Grid : public FoundationTest {
protected:
    Grid() {
        Table p{{"name", "board"}, {"w", 300}, {"h", 100}};
        board = Container(p);
    }
    ObjectRef board;
};

TEST_F(Grid, ARowOfOneCoveredAndOneOpenCell) {
    // One row of two cells, 100 by 100 each: the first is covered, the second open. The grid ends
    // at x 200, where the right part of the frame begins.
    PatternedBackground bg = drawPatternedBackground(*board, 0, 0, 100, 100, {{0, 1}});
    EXPECT_EQ(bg.container->parent(), board.get());
    EXPECT_EQ(bg.container->w(), 300);
    EXPECT_EQ(bg.polygon->text("image"), "0x00000070");
    std::vector<Box> boxes = boxesOf(*bg.polygon);
    const std::vector<Box> expected{{0, 0, 300, 0},      // above
                                    {0, 100, 300, 100},  // below, 100 past the edge
                                    {0, 0, 0, 100},      // left
                                    {200, 0, 200, 100},  // right, 100 of it outside
                                    {0, 0, 100, 100}};   // the covered cell
    EXPECT_EQ(boxes, expected);
    std::vector<std::string> cells;
    for (const auto& child : bg.polygon->children())
        cells.push_back(child->name() + " " + child->tag() + " " +
                        (child->hitTest() == platform::HitTest::Enabled ? "on" : "off"));
    EXPECT_EQ(cells, (std::vector<std::string>{
                         "patterned_background_click_blocker_cell blockMatch3Input on",
                         "patterned_background_click_propagator_cell allowMatch3Input off"}));
    EXPECT_EQ(bg.polygon->children()[1]->x(), 100);
}

TEST_F(Grid, PartlyCoveredCellsFollowTheFirstRuleThatApplies) {
    struct Case {
        const char* what;
        PatternOptions options;
        std::vector<Box> filled;
    };
    auto cell = [](bool inverted = false) { return std::vector<GridCell>{{1, 1, inverted}}; };
    // An option names the part of the cell that stays open: "bottom" fills y 0 to 50. An open
    // quadrant leaves a half and a quarter to fill, and an inverted one fills just that quadrant.
    // With both a half and a quadrant given for the cell, the half decides.
    const std::vector<Case> cases{
        {"bottom", PatternOptions{.bottom = cell()}, {{0, 0, 100, 50}}},
        {"top", PatternOptions{.top = cell()}, {{0, 50, 100, 50}}},
        {"left", PatternOptions{.left = cell()}, {{50, 0, 50, 100}}},
        {"right", PatternOptions{.right = cell()}, {{0, 0, 50, 100}}},
        {"top left", PatternOptions{.top_left = cell()}, {{0, 50, 100, 50}, {50, 0, 50, 50}}},
        {"bottom right",
         PatternOptions{.bottom_right = cell()},
         {{0, 0, 100, 50}, {0, 50, 50, 50}}},
        {"top right inverted", PatternOptions{.top_right = cell(true)}, {{50, 0, 50, 50}}},
        {"half before quadrant",
         PatternOptions{.bottom = cell(), .top_left = cell()},
         {{0, 0, 100, 50}}},
    };
    for (const Case& c : cases) {
        // The single cell is open in the pattern itself, so what is filled inside it comes from
        // the options. They address it as {1, 1}, counting from one.
        PatternedBackground bg =
            drawPatternedBackground(*board, 0, 0, 100, 100, {{false}}, c.options);
        std::vector<Box> boxes = boxesOf(*bg.polygon);
        boxes.erase(boxes.begin(), boxes.begin() + 4);  // the frame
        EXPECT_EQ(boxes, c.filled) << c.what;
        bg.container->destroy();
    }
}

TEST_F(Grid, TheCoverFadesInWhenAsked) {
    PatternedBackground bg =
        drawPatternedBackground(*board, 10, 10, 20, 20, {{1}}, PatternOptions{.do_fade_in = true});
    EXPECT_EQ(bg.polygon->alpha(), 0);
    advance(0.5);
    EXPECT_EQ(bg.polygon->alpha(), 255);
}

}  // namespace
}  // namespace foundation_test
