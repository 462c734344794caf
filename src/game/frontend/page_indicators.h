#pragma once
// Page indicators of ui.msgboxUtil for content wider than its window in a horizontal
// scroll area paged by the window's width: a row of page bullets (the current page lit,
// a click jumps to a page) and a pair of scroll arrows that step the scroll bar and hide at
// the first and last page. Both keep their own lists and update from ui's `onUpdate` list
// once every HIGH_PRIORITY + 1 frames.
//
// Decisions:
// - A scroll area whose window has no width gets no bullets: it has no pages.
// - The bullets' gap is the message boxes' configured BULLET_SPACING (3).
// - A scroll bar's page is its `grid_size`; the arrows step its `value` by one.

#include <optional>
#include <vector>

#include "platform/object_ref.h"

namespace platform {
class Object;
}

namespace ui::msgboxUtil {

inline constexpr const char* UI_IMAGE_BULLET_ON = "ui.ui/bullet_on";
inline constexpr const char* UI_IMAGE_BULLET_OFF = "ui.ui/bullet_off";
inline constexpr double kEndOfContentTolerance = 1.01;
inline constexpr const char* kBulletUpdateName = "msgboxUtil.updateBulletPanes";
inline constexpr const char* kArrowUpdateName = "itemRewards.updateScrollArrowsVisibility";

struct BulletPane {
    platform::ObjectRef container;
    std::vector<platform::ObjectRef> bullets;  // in page order
    platform::ObjectRef scrollarea;
    double grid = 0;  // the page width
};

struct ScrollArrows {
    platform::ObjectRef scrollBar, scrollArea, arrowLeft, arrowRight;
    int nPages = 0;
};

// Module state (held by the Game).
struct PageIndicatorState {
    double BULLET_SPACING = 3;
    std::vector<BulletPane> panes;
    std::vector<ScrollArrows> arrows;
};
PageIndicatorState& pageIndicatorState();

// The bullet pane of the scroll area, or nothing when its content needs no paging; the
// parent defaults to containerRewards.
std::optional<BulletPane> createBulletPane(double x, double y, double w, double h,
                                           platform::Object& containerRewards,
                                           platform::Object& scrollarea,
                                           platform::Object* parent = nullptr);
// Shows or hides every bullet of the first pane; nothing without a pane.
void setBulletVisibility(bool value);
void updateBulletPanes();
// Wires the arrows to the scroll bar and, when asked, hides each at its end.
void registerScrollArrows(platform::Object& scrollBar, platform::Object& scrollArea,
                          platform::Object& arrowLeft, platform::Object& arrowRight,
                          bool hideArrowsOnMargins = false);
// Whether any arrow pair is left (false drops the update from the list).
bool updateScrollArrows();

}  // namespace ui::msgboxUtil
