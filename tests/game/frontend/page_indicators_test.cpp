// Page bullets and scroll arrows over a horizontal scroll area paged by its window.
#include "game/frontend/page_indicators.h"

#include <gtest/gtest.h>

#include "game/conductor/entry_points.h"
#include "game/core/listener.h"
#include "support/game_test.h"

namespace {

using platform::Object;
namespace mu = ui::msgboxUtil;

// Each test builds a window with a scroll area in it, attaches bullets or arrows, then moves the
// area by hand and runs frames so that the indicators catch up. The page width is that of the
// area's parent, so the number of pages follows from the width given to area().
class PageIndicatorsTest : public testing_support::GameTest {
protected:
    PageIndicatorsTest() {
        // This has to be written before the images are loaded on the next line, and both before a
        // test makes bullets, whose row is laid out from the image's size.
        dir_.write("data/images.json", R"({"ui.ui/bullet_on": [20, 20]})");
        platform().images.load(platform().data);  // the sizes written above
        game_.registerScene("test.Room",
                            [] { return std::make_unique<testing_support::EmptyScene>(); });
        game::installEntryPoints();
        platform().start();
        enter("test.Room");
    }
    // A window 400 wide (the rewards container) holding a scroll area of the width.
    Object& area(double width) {
        // The window stays 400 wide whatever the content, so area(1000) gives three pages (1000 /
        // 400, rounded up) and area(400) just one.
        Object& window = platform().tree.create("Container", platform().tree.root(),
                                                platform::Table{{"w", 400}, {"h", 100}});
        return platform().tree.create("ScrollArea", window,
                                      platform::Table{{"w", width}, {"h", 100}});
    }
    // One character for each bullet in page order, '*' for lit, so "*.." is the first of three
    // pages.
    std::string lit(const mu::BulletPane& pane) {
        std::string out;
        for (const platform::ObjectRef& b : pane.bullets)
            out += b->text("image") == mu::UI_IMAGE_BULLET_ON ? '*' : '.';
        return out;
    }
    // Frames of 10 ms: the indicators follow the scroll position as time passes, not inside
    // setPosition, so a test runs 16 frames (0.16 s) before it looks.
    void frames(int n) {
        for (int i = 0; i < n; ++i) platform().step(0.01);
    }
};

TEST_F(PageIndicatorsTest, BulletsLightTheCurrentPageAndJumpToTheirPage) {
    Object& scroll = area(1000);
    std::optional<mu::BulletPane> pane =
        mu::createBulletPane(0, 80, 400, 20, *scroll.parent(), scroll);
    ASSERT_TRUE(pane);
    EXPECT_EQ(pane->container->name(), "bulletContainer");
    ASSERT_EQ(pane->bullets.size(), 3u);
    EXPECT_EQ(lit(*pane), "*..");
    // 350 of 400 is more than half a page, so the second bullet lights although the first page is
    // still partly in view.
    scroll.setPosition(-350, 0);
    frames(16);
    EXPECT_EQ(lit(*pane), ".*.");
    // The window now covers 610 to 1010, past the content's end at 1000, which makes the last page
    // the current one.
    scroll.setPosition(-610, 0);
    frames(16);
    EXPECT_EQ(lit(*pane), "..*") << "the end of the content is in the window";
    pane->bullets[2]->click();
    // The jump goes to the page's own start, 2 * 400 = 800, even though the content would already
    // end in the window at 600.
    EXPECT_EQ(scroll.x(), -800);

    // Content exactly as wide as its window is one page, and no pane is made for it.
    Object& exact = area(400);
    EXPECT_FALSE(mu::createBulletPane(0, 0, 400, 20, *exact.parent(), exact));
    Object& rewards = platform().tree.create("Container", platform().tree.root());
    Object& unsized = platform().tree.create("ScrollArea", rewards, platform::Table{{"w", 1000}});
    EXPECT_FALSE(mu::createBulletPane(0, 0, 400, 20, rewards, unsized)) << "no page width";
}

TEST_F(PageIndicatorsTest, ARowWiderThanItsPaneIsScaledIntoItAboutItsCentre) {
    Object& scroll = area(30 * 400);
    std::optional<mu::BulletPane> pane =
        mu::createBulletPane(0, 0, 500, 20, *scroll.parent(), scroll);
    ASSERT_EQ(pane->bullets.size(), 30u);
    EXPECT_EQ(pane->bullets[0]->x(), 10);
    EXPECT_EQ(pane->container->w(), 707);
    EXPECT_NEAR(pane->container->scaleX(), 500.0 / 707, 1e-12);
    // The unscaled row is 707 wide in a pane of 500, so it starts at -103.5; its middle is then
    // -103.5 + 353.5 = 250, the middle of the pane, and scaling about the centre fits it between
    // the two edges.
    EXPECT_EQ(pane->container->x(), (500 - 707) / 2.0);
}

TEST_F(PageIndicatorsTest, APaneWhoseScrollAreaWentTakesItsBulletsWithIt) {
    Object& first = area(1000);
    Object& second = area(1000);
    std::optional<mu::BulletPane> a = mu::createBulletPane(0, 0, 400, 20, *first.parent(), first);
    std::optional<mu::BulletPane> b = mu::createBulletPane(0, 0, 400, 20, *second.parent(), second);
    // Only the first pane loses its area. The second must still be updated in the same pass, so
    // dropping a dead pane from the list may not skip the one after it.
    first.destroy();
    second.setPosition(-800, 0);
    frames(16);
    EXPECT_FALSE(a->container);
    EXPECT_EQ(mu::pageIndicatorState().panes.size(), 1u);
    EXPECT_EQ(lit(*b), "..*");
}

TEST_F(PageIndicatorsTest, ArrowsStepTheBarAndHideAtTheEnds) {
    Object& root = platform().tree.root();
    auto make = [&](const char* kind) -> Object& {
        return platform().tree.create(kind, root, platform::Table{{"grid_size", 400}});
    };
    Object& scroll = area(1200);
    Object& bar = make("ScrollBarH");
    Object& left = make("ImageButton");
    Object& right = make("ImageButton");
    mu::registerScrollArrows(bar, scroll, left, right, true);
    // The arrows are right as soon as they are registered, with no frame run: at the start there
    // is nothing to the left.
    EXPECT_FALSE(left.visible());
    EXPECT_TRUE(right.visible());
    right.click();
    EXPECT_EQ(bar.number("value"), 1);
    // 800 + 400 = 1200 is the end of the content, so the right arrow has nowhere left to go.
    scroll.setPosition(-800, 0);
    frames(16);
    EXPECT_TRUE(left.visible());
    EXPECT_FALSE(right.visible());

    // Content of one page: both stay hidden, and nothing joins the list.
    Object& small = area(400);
    Object& l2 = make("ImageButton");
    Object& r2 = make("ImageButton");
    mu::registerScrollArrows(make("ScrollBarH"), small, l2, r2, true);
    frames(32);
    EXPECT_FALSE(l2.visible());
    EXPECT_FALSE(r2.visible());
    // The one entry is that of the first, three-page area.
    EXPECT_EQ(mu::pageIndicatorState().arrows.size(), 1u);
}

}  // namespace
