#pragma once
// The shatter effect: an image cut into a grid of pieces that fly off, shrink, darken and
// vanish in one of eleven patterns, or, in a twelfth ("fade_in_object_piece_by_piece"),
// assemble the image piece by piece. The pieces are copies of the image, each clipped in a
// piece container of a shatter container "fade_to_nothing_<n>" (n the smallest free
// number) that stands where the image is and goes five seconds later.
//
// Patterns: "fade_diagonal_left_up", "fade_to_left_side", "fade_to_right_side",
// "swept_to_the_right_side", "swept_to_the_left_side", "swept_to_the_top_side",
// "swept_to_the_bottom_side", "instant_fade_to_left", "separate_object_left_and_right",
// "droplet_of_water_burst", "desintegrate_violent", "fade_in_object_piece_by_piece".
//
// Decisions:
// - An unknown pattern, or fewer than one cut on an axis, raises ScriptError before
//   anything is made.
// - The copies are made property by property (no children, so no animators), beside the
//   image.
// - Random whole numbers between bounds that are not whole lie between the bounds rounded
//   inwards.
// - The assembling pattern needs `direction` "left" or "right"; with any other no piece
//   ends it and `custom_function` is not called.

#include <functional>
#include <optional>
#include <string>

#include "platform/object_ref.h"

struct ShatterParams {
    platform::ObjectRef obj;      // the image to shatter
    int cuts_x = 1;               // columns
    int cuts_y = 1;               // rows
    std::string type;             // the pattern
    double speed = 1;             // of the piece animators
    std::optional<double> delay;  // start delay; each step has its own default
    bool set_rgb = false;         // tint to red 210, green 180, blue 140
    bool fade_out_primary_object = true;
    std::string direction;                  // "left" or "right" (assembling)
    std::function<void()> custom_function;  // when the assembling ends
};

// Runs the effect; returns the shatter container.
platform::ObjectRef attachShatterImage(const ShatterParams& params);
