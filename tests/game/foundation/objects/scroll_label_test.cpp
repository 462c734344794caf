/*
 * Checks when a text becomes a plain label and when it becomes a container with a scroll area and
 * a bar. The tests pass a parameter table to scrollLabel, then inspect both the object made and
 * the table, which the call changes: defaults are added and the bar's own position is taken out.
 * The choice depends on the measured height of the text against the area's height plus the
 * tolerance.
 */
#include "game/foundation/objects/scroll_label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/foundation/foundation_fixture.h"

namespace foundation_test {
namespace {

using platform::Object;
using platform::ObjectRef;
using platform::Table;
using platform::Value;

// Text is measured in cells of 12 x 24 at size 1: an area 120 wide holds 10 characters a
// line, and one line is 24 high.
class ScrollLabel : public FoundationTest {
protected:
    // The area is one line of ten characters, so ten fit and an eleventh starts a second line.
    Table area(const std::string& text) {
        return Table{{"x", 5}, {"y", 6}, {"w", 120}, {"h", 24}, {"text", text}, {"name", "note"}};
    }
};

TEST_F(ScrollLabel, FittingTextIsAPlainLabel) {
    Table p = area("abcdefghij");
    ObjectRef label = scrollLabel(p);
    EXPECT_EQ(label->kind(), "Label");
    EXPECT_EQ(label->name(), "note");
    EXPECT_EQ(label->get("text"), Value("abcdefghij"));
    EXPECT_EQ(label->get("font"), Value("normal:1.0"));
    EXPECT_EQ((platform::Rect{label->x(), label->y(), label->w(), label->h()}),
              (platform::Rect{5, 6, 120, 24}));
    EXPECT_EQ(p.get("font"), Value("normal:1.0"));  // defaults written back
    EXPECT_EQ(p.get("tolerance"), Value(0));
}

TEST_F(ScrollLabel, TextOneLineTooTallScrollsWithItsBarRightOfTheArea) {
    // Eleven characters wrap to two lines, 2 x 24 = 48 high, against an area of 24.
    Table p = area("abcdefghijk");
    p.set("scrollbar_y", 3);
    ObjectRef container = scrollLabel(p);
    ASSERT_EQ(container->kind(), "Container");
    // The bar's offset is consumed, so a table used again for another label no longer carries it.
    EXPECT_FALSE(p.has("scrollbar_y"));
    ASSERT_EQ(container->children().size(), 2u);
    Object& scroll = *container->children()[0];
    Object& bar = *container->children()[1];
    EXPECT_EQ(scroll.kind(), "ScrollArea");
    EXPECT_EQ(scroll.h(), 48);
    EXPECT_EQ(scroll.get("allow_drag"), Value(1));
    ASSERT_EQ(scroll.children().size(), 1u);
    EXPECT_EQ(scroll.children()[0]->name(), "note");
    EXPECT_EQ(scroll.children()[0]->h(), 48);
    EXPECT_EQ(bar.kind(), "ScrollBarV");
    // Positions are relative to the container: x is the area's width of 120, y is the given
    // scrollbar_y, and the height is the area's, not the text's 48.
    EXPECT_EQ((platform::Rect{bar.x(), bar.y(), bar.w(), bar.h()}),
              (platform::Rect{120, 3, 32, 24}));
    EXPECT_EQ(bar.get("skin"), Value("ui.scroll_skin"));
}

TEST_F(ScrollLabel, ToleranceHiddenBarAndTheBiggestText) {
    struct Case {
        const char* what;
        const char* text;
        Table extra;
        const char* kind;
        std::size_t children;
    };
    dir_.write("data/texts/en/ui.json", R"({ "ui.LONG": "abcdefghijabcdefghijabcdefghij" })");
    // A tolerance of 24 lets 48 fit into 24 + 24. The 30 characters of ui.LONG take three lines,
    // 72 high, and pass that limit even though the text shown is short.
    const std::vector<Case> cases{
        {"tolerance lets a line more fit", "abcdefghijk", Table{{"tolerance", 24}}, "Label", 0},
        {"hidden bar", "abcdefghijk", Table{{"hide_scroll", true}}, "Container", 1},
        {"hide_scroll 0 shows the bar", "abcdefghijk", Table{{"hide_scroll", 0}}, "Container", 2},
        {"measured on the biggest text", "short",
         Table{{"biggest_text", "ui.LONG"}, {"tolerance", 24}}, "Container", 2},
    };
    for (const Case& c : cases) {
        Table p = area(c.text);
        // The case's own entries are laid over the common area, replacing those with the same key.
        for (const auto& [key, value] : c.extra.entries()) p.set(key, value);
        ObjectRef made = scrollLabel(p);
        EXPECT_EQ(made->kind(), c.kind) << c.what;
        EXPECT_EQ(made->children().size(), c.children) << c.what;
    }
}

TEST_F(ScrollLabel, TextKeyIsLocalised) {
    dir_.write("data/texts/en/ui.json", R"({ "ui.HELLO": "hello" })");
    // No plain text is given, so the key alone must supply it.
    Table p{{"w", 120}, {"h", 24}, {"text_key", "ui.HELLO"}};
    ObjectRef label = scrollLabel(p);
    EXPECT_EQ(label->kind(), "Label");
    EXPECT_EQ(label->get("text_key"), Value("ui.HELLO"));
}

}  // namespace
}  // namespace foundation_test
