#pragma once
// The shade behind a message box: one polygon object "vantrel_messagebox<N>_shadow" in the
// box's container, behind everything else in it, anchored to all sides and taking the
// pointer, so that nothing behind a box can be clicked. It covers the whole container, or
// everything but a hole around the box's frame (FRAME_SHADOW_INNER_OFFSET under its edge).
//
// Decisions:
// - A holed shade is first made whole; every 0.2 s (program delayed calls, which also run
//   while the platform is paused) it looks whether the frame has settled: gone (stop),
//   its parent animating or its box container still fading in (look again), something
//   else over its corners (look again); then the hole is cut.
// - A change of the shade's size makes it again at the next frame, not inside the resize.
// - On the home screen of a low-end device a box with no other box queued gets no shade.

#include <string>

namespace platform {
class Object;
}

namespace ui::msgboxUtil {

inline constexpr double FRAME_SHADOW_INNER_OFFSET = 21;
inline constexpr const char* kShadeColor = "0x000000BF";
inline constexpr double kShadeLookSeconds = 0.2;

// Makes or remakes the shade of the box whose layout holds the frame; nothing when the
// frame or its box container is gone.
void createFrameShadow(platform::Object& frame, bool hole = true,
                       const std::string& shadowColor = kShadeColor);
// Does nothing: builder functions make their own shade when they want one.
void createJournalShadow(platform::Object& container);
// The shade with a hole around the frame of a standard box built in the container (the
// first child of its first child).
void createHooverMsgBoxShadow(platform::Object& container);

}  // namespace ui::msgboxUtil
