// Tooltips: one per object (by identity, so two objects of one name keep their own), the
// place beside the pointer held inside the interface root, and the single-line update's
// threshold and widest width.
#include "game/runtime/tooltips.h"

#include <gtest/gtest.h>

#include <string>

#include "game/core/game.h"
#include "support/game_test.h"

namespace {

using platform::Table;

// Gives the tests a root of fixed size, buttons to hang tooltips on, and direct access to the list
// of registered tooltips.
class Tooltips : public testing_support::GameTest {
protected:
    // The edge cases count on these bounds: a box may reach x = 1820 and y = 1024 and no further.
    Tooltips() { platform().tree.root().setSize(1820, 1024); }

    // Names need not be unique. Without a parent the button goes straight under the root.
    platform::Object& button(const std::string& name, platform::Object* parent = nullptr) {
        return platform().tree.create("ImageButton", parent ? *parent : platform().tree.root(),
                                      Table{{"name", name}, {"w", 50}, {"h", 50}});
    }
    // Returns the live list, not a copy. An index holds only until a tooltip is replaced or
    // dropped.
    std::vector<tooltips::Tooltip>& list() { return tooltips::state().registeredTooltips; }
    double alphaOf(std::size_t i) { return list().at(i).tooltipContainer->alpha(); }
};

TEST_F(Tooltips, EachObjectKeepsItsOwnTooltipEvenWhenTwoShareAName) {
    platform::Object& dialog =
        platform().tree.create("Container", platform().tree.root(), Table{{"name", "dialog"}});
    platform::Object& first = button("btn_close");
    // Has the same name as the first button but another parent, so a lookup by name alone could
    // pick the wrong tooltip.
    platform::Object& second = button("btn_close", &dialog);
    tooltips::attachTooltip(first, {.text = "Close"});
    tooltips::attachTooltip(second, {.text = "Close the dialog"});
    ASSERT_EQ(list().size(), 2u);
    tooltips::displayTooltip(&second, 100, 100);
    EXPECT_EQ(alphaOf(0), 0);
    EXPECT_EQ(alphaOf(1), 255);
    tooltips::displayTooltip(&first, 100, 100);
    EXPECT_EQ(alphaOf(0), 255);
    EXPECT_EQ(alphaOf(1), 0);
    // A second tooltip for the same object replaces its first.
    tooltips::attachTooltip(first, {.text = "Shut"});
    ASSERT_EQ(list().size(), 2u);
    // The replacement stands at the end of the list and the size stays 2, so the old entry was
    // removed, not edited in place.
    EXPECT_EQ(list().back().tooltipLabel->text("text"), "Shut");
}

TEST_F(Tooltips, ShowingFollowsThePointerAndDropsTooltipsOfVanishedObjects) {
    platform::Object& a = button("a");
    platform::Object& b = button("b");
    platform::Object& plain = button("plain");
    int refreshed = 0;
    tooltips::attachTooltip(
        a,
        {.text = "A", .visibleSingleLineUpdateCallback = [&](tooltips::Tooltip&) { ++refreshed; }});
    tooltips::attachTooltip(b, {.text = "B"});
    tooltips::displayTooltip(&a, 100, 200);
    EXPECT_EQ(refreshed, 1);
    // The box stands 26 right of and below the pointer: 100 + 26 and 200 + 26. With the game
    // cursor on, x moves to 100 + 56 = 156.
    EXPECT_DOUBLE_EQ(list()[0].tooltipContainer->x(), 126);
    EXPECT_DOUBLE_EQ(list()[0].tooltipContainer->y(), 226);
    platform().settings.set("game_cursor", 1);
    tooltips::displayTooltip(&a, 100, 200);
    EXPECT_DOUBLE_EQ(list()[0].tooltipContainer->x(), 156);
    // Over no object nothing changes; over one without a tooltip all hide.
    tooltips::displayTooltip(nullptr, 0, 0);
    EXPECT_EQ(alphaOf(0), 255);
    tooltips::displayTooltip(&plain, 0, 0);
    EXPECT_EQ(alphaOf(0), 0);
    // A weak handle on b's box, taken while its entry still exists, to see later whether the box
    // itself was destroyed.
    platform::ObjectRef box = list()[1].tooltipContainer;
    b.destroy();
    // Destroying b is followed by a display call for another object, and after that call both b's
    // entry and its box are gone.
    tooltips::displayTooltip(&a, 0, 0);
    EXPECT_EQ(list().size(), 1u);
    EXPECT_FALSE(box);
    tooltips::hideAll();
    EXPECT_EQ(alphaOf(0), 0);
}

TEST_F(Tooltips, ATooltipNearAnEdgeStaysInsideTheInterface) {
    struct Case {
        double mouse_x, mouse_y;
        double x, y;  // for a box w x h
    };
    platform::Object& a = button("a");
    tooltips::attachTooltip(a, {.text = "Look closer"});
    // The box size depends on the text, so it is measured here and not written as a number.
    const double w = list()[0].tooltipContainer->w(), h = list()[0].tooltipContainer->h();
    // The pointer offset is 26 again. At 1810 the box would start at 1836, so it is pushed back to
    // 1820 - w; at 1015 it would start at 1041 and goes to 1024 - h. At -200 it would start at
    // -174 and is held at 0.
    const Case cases[] = {{100, 100, 126, 126},
                          {1810, 100, 1820 - w, 126},
                          {100, 1015, 126, 1024 - h},
                          {1810, 1015, 1820 - w, 1024 - h},
                          {-200, -200, 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.mouse_x) + "," + std::to_string(c.mouse_y));
        tooltips::displayTooltip(&a, c.mouse_x, c.mouse_y);
        EXPECT_DOUBLE_EQ(list()[0].tooltipContainer->x(), c.x);
        EXPECT_DOUBLE_EQ(list()[0].tooltipContainer->y(), c.y);
    }
}

TEST_F(Tooltips, TextsSizeTheTooltip) {
    platform::Object& a = button("a");
    tooltips::attachTooltip(a, {.text = "12345678"});  // 8 advances of 10.5 at "default"
    // This reference into the list stays valid because no tooltip is attached or dropped after it.
    tooltips::Tooltip& t = list()[0];
    // 8 x 10.5 = 84 for the text, plus 12 on each side, gives 108.
    EXPECT_DOUBLE_EQ(t.tooltipContainer->w(), 84 + 24);
    EXPECT_DOUBLE_EQ(t.tooltipContainer->h(), 22 + 8 + 2);
    struct Case {
        const char* font;
        std::string text;
        double width;
    };
    // Ten characters advance 10.5 each at scale 1; margins 2 x 12.
    const Case cases[] = {
        {"default", "1234567890", 129},         // 21 wider: taken
        {"default:1.02", "1234567890", 129},    // 131.1: 2.1 wider, kept
        {"default:1.04", "1234567890", 133.2},  // 4.2 wider: taken
        {"default", std::string(100, 'x'), tooltips::TOOLTIP_MAX_WIDTH},
    };
    // The order of the rows matters, since each new width is compared with the one left by the row
    // before: 129 against 108, then 131.1 and 133.2 both against 129. A gain of 2.1 is ignored and
    // one of 4.2 is taken. The last text would need 1050 + 24 and stops at the widest width.
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.font) + " " + c.text);
        t.tooltipLabel->set("font", c.font);
        tooltips::updateTooltipSingleLineText(t, c.text);
        EXPECT_EQ(t.tooltipLabel->text("horz_formatting"), "left");
        // Compared with a tolerance because the scaled advances are not exact in floating point.
        EXPECT_NEAR(t.tooltipContainer->w(), c.width, 1e-9);
    }
    t.tooltipLabel->set("font", "default");
    tooltips::updateTooltipText(t, std::string(100, 'x') + " " + std::string(10, 'y'));
    EXPECT_EQ(t.tooltipLabel->text("horz_formatting"), "left_wrapped");
    // The second word does not fit beside the first, so the text takes two lines: 44 + 8 + 2 = 54.
    EXPECT_DOUBLE_EQ(t.tooltipContainer->h(), 2 * 22 + 8 + 2);
}

}  // namespace
