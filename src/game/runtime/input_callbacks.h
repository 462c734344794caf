#pragma once
// Pointer, input and window callbacks of ui: what the frame loop asks so far. The
// callbacks' own work (idle timers, the cursor, window changes) comes with the component.

namespace ui {

// Whether the window has the focus.
bool isFocused();
// Called by the frame in each frame in which the pointer moved; the idle timers it resets
// come with the front end, so nothing yet.
void OnPointerMoved_manual();

}  // namespace ui
