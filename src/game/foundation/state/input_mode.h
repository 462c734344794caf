#pragma once
// The input mode the platform last reported: what the text keys and the cursor read.

#include <string>

namespace ui {

struct InputState {
    std::string INPUT_DEVICE;  // "mouse" or "touch" as last reported; "" until then
};
// The input mode of the running game.
InputState& inputState();

}  // namespace ui
