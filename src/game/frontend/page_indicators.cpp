/*
 * Builds page bullets and scroll arrows for a paged scroll area and keeps both in step with its
 * position. createBulletPane and registerScrollArrows each add a record to the shared
 * PageIndicatorState and register an update on ui's onUpdate list, which reads the positions anew
 * at each run instead of being told of a scroll. A click only moves the area or changes the bar's
 * value; the lit bullet and the arrows' visibility follow at the next update. The records hold
 * references, and the updates drop a record whose area has gone.
 */
#include "game/frontend/page_indicators.h"

#include <cmath>

#include "game/core/game.h"
#include "game/core/listener.h"

namespace ui::msgboxUtil {

namespace {

using platform::Object;
using platform::Table;

void registerUpdate(const char* name, std::function<bool()> update) {
    listener::register_(listener::uiLists(), "onUpdate",
                        [update = std::move(update)](const platform::Value&) -> platform::Value {
                            // An empty Value keeps the update on the list and false takes it off,
                            // which is how the arrow update ends itself once no pair is left.
                            return update() ? platform::Value() : platform::Value(false);
                        },
                        {.functionName = name, .interval = listener::HIGH_PRIORITY, .key = name});
}

bool isVertical(const Object& scrollBar) {
    return scrollBar.kind() == "ScrollBarV";
}

}  // namespace

PageIndicatorState& pageIndicatorState() {
    return game::current().state<PageIndicatorState>();
}

std::optional<BulletPane> createBulletPane(double x, double y, double w, double h,
                                           Object& containerRewards, Object& scrollarea,
                                           Object* parent) {
    // The content is measured against containerRewards here, while the page width below is that of
    // the scroll area's parent.
    if (scrollarea.w() <= containerRewards.w()) return std::nullopt;
    // No window width to page by: no pages to show (and no endless row of bullets).
    if (!scrollarea.parent() || scrollarea.parent()->w() <= 0) return std::nullopt;
    PageIndicatorState& s = pageIndicatorState();
    platform::ObjectTree& tree = game::platform().tree;
    Object* holder = parent ? parent : &containerRewards;
    // Passing containerRewards itself counts as passing no parent: a new container is made inside
    // it. Another parent holds the bullets directly, and x and y then have no effect.
    if (holder == &containerRewards)
        holder = &tree.create(
            "Container", containerRewards,
            Table{{"name", "bulletContainer"}, {"x", x}, {"y", y}, {"w", w}, {"h", h}});
    Object& container = *holder;
    BulletPane pane{container.ref(), {}, scrollarea.ref(), scrollarea.parent()->w()};
    // Rounded up so that a part page gets its bullet too: content 900 wide in a window of 400
    // makes 3 pages.
    const int n = static_cast<int>(std::ceil(scrollarea.w() / pane.grid));
    const double size = game::platform().images.size(UI_IMAGE_BULLET_ON).w;
    const double gap = s.BULLET_SPACING;
    // Centres the row in w: three bullets of 20 with gaps of 3 take 66, so in a width of 200 the
    // first starts at 67. A row too long for w starts half a bullet from the left edge instead.
    double bx = std::max(size / 2, (w - size * n - gap * (n - 1)) / 2);
    for (int i = 0; i < n; ++i) {
        Object& bullet = tree.create("ImageBox", container,
                                     Table{{"image", "0xFFFFFF"},
                                           {"x", bx},
                                           {"y", h / 2 - size / 2},
                                           {"w", size},
                                           {"h", size}});
        bullet.bind("Click",
                    [area = scrollarea.ref(), grid = pane.grid, i](Object&, const platform::Args&) {
                        // Page i begins at -i * grid, so with pages of 400 the third bullet moves
                        // the area to x = -800; the height is kept.
                        if (area) area->setPosition(-i * grid, area->y());
                    });
        pane.bullets.push_back(bullet.ref());
        bx += gap + size;
    }
    // After the loop bx is one gap past the last bullet's right edge; half a bullet is added to
    // match the margin on the left. Ten bullets of 20 with gaps of 3 make a row of 247, which in a
    // width of 200 is scaled by 200 / 247.
    const double row = bx - gap + size / 2;
    if (row > w) {
        container.setSize(row, container.h());
        container.set("pivot_x", row / 2);
        container.setPosition(container.x() + (w - row) / 2, container.y());
        container.setScale(w / row, w / row);
    }
    s.panes.push_back(std::move(pane));
    registerUpdate(kBulletUpdateName, [] {
        updateBulletPanes();
        return true;
    });
    // Lights the current page's bullet at once instead of at the next run of the list.
    updateBulletPanes();
    return s.panes.back();
}

void setBulletVisibility(bool value) {
    PageIndicatorState& s = pageIndicatorState();
    if (s.panes.empty()) return;
    for (const platform::ObjectRef& bullet : s.panes.front().bullets)
        if (bullet) bullet->set("visible", value);
}

void updateBulletPanes() {
    std::vector<BulletPane>& panes = pageIndicatorState().panes;
    // A destroyed container may be another pane's: look again until nothing goes.
    for (bool dropped = true; dropped;) {
        dropped = false;
        for (auto it = panes.begin(); it != panes.end() && !dropped; ++it) {
            if (it->container && it->scrollarea) continue;
            // A pane whose scroll area has gone takes its row of bullets with it.
            if (it->container) it->container->destroy();
            panes.erase(it);
            dropped = true;
        }
    }
    for (const BulletPane& pane : panes) {
        const Object& area = *pane.scrollarea;
        const std::size_t n = pane.bullets.size();
        // The page number k counts from 1 and changes half way between pages: with pages of 400, x
        // = -150 gives 1 and x = -250 gives 2. The lower bound keeps k at 1 when the area is
        // pulled past its start.
        std::size_t k = static_cast<std::size_t>(
            std::max(0.0, std::floor((-area.x() + pane.grid / 2) / pane.grid)) + 1);
        // A short last page may never come half way into view. Content of 900 in a window of 400
        // ends at x = -500, where the formula gives page 2 of 3, but the 400 left is below 404, so
        // the last bullet is lit.
        if (area.w() + area.x() < kEndOfContentTolerance * area.parent()->w()) k = n;
        for (std::size_t i = 0; i < n; ++i)
            if (pane.bullets[i])
                pane.bullets[i]->set("image",
                                     i + 1 == k ? UI_IMAGE_BULLET_ON : UI_IMAGE_BULLET_OFF);
    }
}

void registerScrollArrows(Object& scrollBar, Object& scrollArea, Object& arrowLeft,
                          Object& arrowRight, bool hideArrowsOnMargins) {
    if (hideArrowsOnMargins) {
        arrowLeft.set("visible", false);
        arrowRight.set("visible", false);
    }
    // The clicks are bound with or without hideArrowsOnMargins; only the hiding depends on it.
    for (auto [arrow, step] : {std::pair{&arrowLeft, -1.0}, std::pair{&arrowRight, 1.0}})
        arrow->bind("Click", [bar = scrollBar.ref(), step](Object&, const platform::Args&) {
            if (bar) bar->set("value", bar->number("value") + step);
        });
    if (!hideArrowsOnMargins) return;
    const double length = isVertical(scrollBar) ? scrollArea.h() : scrollArea.w();
    const double grid = scrollBar.number("grid_size", 1);
    const int pages = static_cast<int>(std::ceil(length / (grid > 0 ? grid : 1)));
    // With a single page both arrows stay hidden as set above, and no record is kept for them.
    if (pages <= 1) return;
    pageIndicatorState().arrows.push_back(
        {scrollBar.ref(), scrollArea.ref(), arrowLeft.ref(), arrowRight.ref(), pages});
    // The record has to be in the list before this runs, since an update that finds no record
    // returns false and is dropped.
    updateScrollArrows();
    registerUpdate(kArrowUpdateName, updateScrollArrows);
}

bool updateScrollArrows() {
    std::vector<ScrollArrows>& list = pageIndicatorState().arrows;
    std::erase_if(list, [](const ScrollArrows& a) {
        return !a.scrollBar || !a.scrollArea || !a.arrowLeft || !a.arrowRight;
    });
    for (const ScrollArrows& a : list) {
        const bool vertical = isVertical(*a.scrollBar);
        const double offset = vertical ? -a.scrollArea->y() : -a.scrollArea->x();
        const double grid = a.scrollBar->number("grid_size", 1);
        // Rounds to the nearest page, counted from 1: with a grid of 300 an offset of 140 is page
        // 1 and 160 is page 2. A grid of zero or less counts as 1, which keeps the division valid.
        const int page = static_cast<int>(std::floor(offset / (grid > 0 ? grid : 1) + 0.5)) + 1;
        a.arrowLeft->set("visible", page > 1);
        a.arrowRight->set("visible", page < a.nPages);
    }
    return !list.empty();
}

}  // namespace ui::msgboxUtil
