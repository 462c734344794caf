#pragma once
// A simple frame animation stepped by its owner: one image per frame in a container, one
// frame shown at a time. Nothing shows until the first step, which shows frame 2.
//
// Decisions:
// - An animation without frames, and a ping-pong one with fewer than two, raise
//   ScriptError when made (they would step off their frames).
// - A frame destroyed with its scene is skipped when shown or hidden.

#include <cstddef>
#include <string>
#include <vector>

#include "platform/geometry.h"
#include "platform/object_ref.h"

struct SimpleFrameAnimFrame {
    std::string image;
    double x = 0;  // in the space of `pos`
    double y = 0;
};

struct SimpleFrameAnimParams {
    platform::Point pos;
    std::vector<SimpleFrameAnimFrame> frames;
    double speed = 0;  // seconds per frame
    bool ping_pong = false;
    bool one_time = false;       // stop on the last frame (without ping_pong)
    platform::ObjectRef parent;  // the default parent when empty
};

struct SimpleFrameAnim {
    platform::ObjectRef anim_parent;          // the container of the frames
    std::vector<platform::ObjectRef> frames;  // in the order given
    double speed = 0;
    bool ping_pong = false;
    bool one_time = false;
    std::size_t current_frame = 1;  // from 1
    double cum_k = 0;               // seconds since the last step
    bool down = false;              // a ping-pong run going backwards
};

// A 1 x 1 container at `pos` that takes no pointer, with one hidden image per frame.
SimpleFrameAnim createSimpleFrameAnimObject(const SimpleFrameAnimParams& params);
// Adds the frame's seconds; once they reach `speed`, steps one frame (the excess dropped).
void updateSimpleFrameAnimObject(SimpleFrameAnim& anim, double seconds);
