#pragma once
// The tags that layout designers put on interface objects, applied once when the layout is
// attached (msgbox_util.h): "pgFrame" (a box's frame: its hidden direct children go),
// "closeButton" (raises "Dismiss" on the layout's container; arms the background dismiss
// where the rule allows), "titleBarLabel" (its bar's width follows its text, live),
// "minW:<number>", "standardButtonContainer" (a row of one to three buttons fitted to their
// labels), "spacer", "shadowFilledRect" (covers the viewport with 100 to spare) and, on the
// layout's container, "noBgDismiss" and "mobileScale:<number>".
//
// The background dismiss rule holds when the setting `noBgDismiss` is not 1, the
// container's tag is not "noBgDismiss" and `tutorial_complete` is 1: then "Dismiss" cancels
// the active box and a click on the container's parent raises it.

#include <string>

namespace platform {
class Object;
}

namespace ui::msgboxUtil {

inline constexpr double kDismissDeadZone = 10;
inline constexpr double kShadeSpare = 100;
inline constexpr double kCloseButtonTapScale = 1.6;

struct LayoutComponentParams {
    bool swap_buttons = true;  // false: a two-button row is never reversed
};

void parseLayoutComponents(platform::Object& container, const LayoutComponentParams& params = {});

// The "minW:" number of an object's tag; 0 without one.
double minWidthOf(const platform::Object& object);
// The text a label shows: its `text`, or else its `text_key`'s text.
std::string shownText(const platform::Object& label);

}  // namespace ui::msgboxUtil
