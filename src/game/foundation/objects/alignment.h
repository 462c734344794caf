#pragma once
// Placing objects: lookups by full name, copying a frame, centring on a rectangle, on
// another object or on the screen, and placing an object beside another. Both objects of
// a pair are taken to be in the same coordinate space; the screen is the scene viewport
// (its current width and height).

#include <string>

#include "platform/geometry.h"
#include "platform/object.h"
#include "platform/object_ref.h"

// --- Lookup ---
// The object of that full name, or an empty handle.
platform::ObjectRef getObjectOrNil(const std::string& full_name);

// --- Frames and positions ---
// Copies x, y, w and h of the model.
void assumeObjectPositionAndSize(platform::Object& object, const platform::Object& model);
// The child's position plus its parent's (one level; the parent defaults to the child's).
platform::Point getChildRealXY(const platform::Object& child);
platform::Point getChildRealXY(const platform::Object& child, const platform::Object& parent);

// --- Centring ---
// The object's middle on the rectangle's; a larger object overhangs on both sides.
void centerObjectOnRect(platform::Object& object, const platform::Rect& rect);
void centerObjectOnOther(platform::Object& object, const platform::Object& other);
// On {0, 0, viewport width, viewport height}.
void centerObjectOnScreen(platform::Object& object);
// Where an image's top-left corner goes to centre it on a screen of that size (the image
// is measured by its metadata).
platform::Point getCenterXY(const std::string& image_name, double screen_w, double screen_h);

// --- Beside another ---
// Modes: "right", "left", "up", "down", each also with "_maximize", "_under" or "_modify";
// "center"; "mirror_right", "mirror_left", "mirror_up", "mirror_down". Every mode but the
// "_modify" ones first centres the object on the model; "up" and "down" set the vertical
// pivot to 0. Another mode raises "\n\n*** alignObjectToOther() error ***\nalignment_mode
// parameter \"<mode>\" is not valid." after that centring.
void alignObjectToOther(platform::Object& object, const platform::Object& model,
                        const std::string& alignment_mode, double separation = 0);
