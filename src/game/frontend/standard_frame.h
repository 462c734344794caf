#pragma once
// Frames made by code (ui.msgboxUtil): what the boxes ask of them so far. The frame
// proper (its tiled polygon, borders, title bar, close button and background close) comes
// with the frames; until then the standard frame is its content container alone, w by h,
// centred in the parent, and the close arguments are kept for the frame to use.

#include <functional>
#include <string>

#include "platform/object_ref.h"
#include "platform/value.h"

namespace platform {
class Object;
}

namespace ui::msgboxUtil {

// The content container of a standard frame around content of w by h in the parent.
platform::ObjectRef createStandardFrame(platform::Object& parent, const std::string& title_text_key,
                                        double w, double h, std::function<void()> close_callback,
                                        const platform::Value& bgClose,
                                        const platform::Table& params);

}  // namespace ui::msgboxUtil
