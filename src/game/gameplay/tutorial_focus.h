#pragma once
// The tutorial focus: a spotlight that darkens the screen around one interface object,
// closes in on it and follows it every frame while it moves. One stands at a time. It may
// also leave only a second object clickable, and it may end when its object moves.
//
// The spotlight is one polygon of two triangles, a square TUTORIAL_FOCUS_SIZE_FACTOR times
// its size centred on the object, textured so that the focus image covers the central
// size x size square and its clamped edge shades the rest. Vertices and scaling take the
// polygon's centre as their origin (its pivot), so the spotlight closes in on the centre.

#include "platform/object_ref.h"

namespace game {

inline constexpr double TUTORIAL_FOCUS_SIZE_FACTOR = 20;
inline constexpr double TUTORIAL_FOCUS_ALPHA = 192;
inline constexpr const char* TUTORIAL_FOCUS_IMAGE = "ui.tutorial_focus/tutorial_focus";
inline constexpr const char* kTutorialFocusUpdate = "tutorialFocus.update";
inline constexpr int kTutorialFocusZOrder = 598;  // just behind everything in front of the scene

// Module state (held by the Game).
struct TutorialFocusState {
    platform::ObjectRef focus;             // the polygon
    platform::ObjectRef tracked;           // the object in the spotlight
    platform::ObjectRef force_activation;  // the one object left clickable, if any
    double tracked_x = 0, tracked_y = 0;   // its position when the focus was made
    bool end_on_move = false;
    platform::ObjectRef container;
    platform::ObjectRef boxes[4];  // the forced-input boxes, with a forced-input object
};
TutorialFocusState& tutorialFocusState();

// Shows the spotlight of side `size` on the object; gives the focus object, or nothing
// when a focus stands already.
platform::ObjectRef createTutorialFocus(double size, const platform::ObjectRef& highlight_object,
                                        const platform::ObjectRef& force_activation_object = {},
                                        bool destroy_on_highlight_object_position_change = false);
// Fades the spotlight out while it opens wide; its container goes after 0.25 s. The state
// is forgotten at once, so a new focus may follow straight away.
void destroyTutorialFocus();

}  // namespace game
