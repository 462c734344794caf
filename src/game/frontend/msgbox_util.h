#pragma once
// ui.msgboxUtil: the attach of interface layouts (data/ui/layout/) with their tags, and the
// small services that go with boxes: buttons made by code, the queue's priorities and the
// instance number of a box.
//
// Naming: the objects of a layout attached inside a box (under the platform's container
// "vantrel_messagebox<N>") are named "msgbox_animated_container_<N>_/" followed by their
// name in the layout, so a box's button is "ui.msgbox_animated_container_3_/ok_button",
// and the instance number of any of them gives back the box container's N. Layouts
// attached elsewhere keep their plain names ("ui.invpane").

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/runtime/game_helpers.h"
#include "platform/object_ref.h"
#include "platform/value.h"

namespace platform {
class Object;
}

namespace ui::msgboxUtil {

inline constexpr double TITLE_BAR_OFFSET_W = 0;                      // added to fitted title bars
inline constexpr const char* CHANGE_SECONDARY_BUTTON = "button_no";  // image of code buttons
inline constexpr double kMinButtonWidth = 160;
inline constexpr double kButtonTextMargin = 60;
inline constexpr double kButtonRowGap = 10;
inline constexpr double kButtonRowBottom = 8;

// Module state (held by the Game): the row of buttons made by code and its parent.
struct State {
    platform::ObjectRef row_parent;
    std::vector<platform::ObjectRef> row;
};
State& state();

// Attaches "ui:layout/<filename>" (its ".mobile.layout" variant on the mobile idiom when
// that file exists) under the parent and, unless told not to, applies its tags. No parent
// warns "Trying to create layout with parent = nil", an empty name "Trying to create
// layout with invalid name (nil or empty string)"; both give nothing. The getter gives an
// empty handle for a name the layout lacks; allowFail changes nothing more.
game::LayoutFile attachLayoutFile(platform::Object* parent, const std::string& filename,
                                  bool autoParseLayoutComponents = true);

// A layout placed inside a standard frame made by code.
game::LayoutFile createStandardLayoutFrame(platform::Object& parent, const std::string& filename,
                                           const std::string& title_text_key,
                                           std::function<void()> close_callback,
                                           const platform::Value& bgClose,
                                           const platform::Table& params);

// The width of the key's text in the default font plus the button margins.
double getButtonWidth(const std::string& text_key);
// A text image button; `special` has no effect. Without a callback its click closes the
// active box; with one its click raises "_Click", which runs the callback.
platform::ObjectRef createStandardButton(platform::Object& parent, double x, double y, double w,
                                         const std::string& text_key, bool special,
                                         std::function<void()> callback);
// A standard button added to the centred row of its parent; without a y it stands at the
// parent's height less kButtonRowBottom.
platform::ObjectRef createButton(platform::Object& parent, std::optional<double> y,
                                 const std::string& text_key, bool special,
                                 std::function<void()> callback);

// The queue's "priority" (of the active box) and "topPriority"; 0 when absent or empty.
double getActivePriority();
double getTopPriority();
// The instance number N of the box whose layout holds the frame (see the top).
int getFrameContainerInstanceNumber(const platform::Object& frame);
// A two-button row is reversed: on every platform but "android" and "ios".
bool shouldReverseButtonPositions();

// The instance number of the box container that holds the object; 0 outside every box.
int boxInstanceOf(const platform::Object& object);
// "msgbox_animated_container_<N>_/": the name prefix of layouts inside box N.
std::string boxNamePrefix(int instance);

}  // namespace ui::msgboxUtil
