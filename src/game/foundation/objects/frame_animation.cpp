/*
 * Plays a row of images by making one visible at a time. Creation puts the frames, all hidden,
 * into one container. Each update adds time and, once `speed` is reached, hides the current frame,
 * picks the next and shows it. current_frame counts from 1.
 */
#include "game/foundation/objects/frame_animation.h"

#include "game/foundation/objects/derived_constructors.h"
#include "game/foundation/objects/object_constructors.h"
#include "platform/error.h"
#include "platform/object.h"

using platform::ObjectRef;
using platform::Table;
using platform::Value;

namespace {

void show(SimpleFrameAnim& anim, bool visible) {
    if (platform::Object* frame = anim.frames[anim.current_frame - 1].get())
        frame->set("visible", visible);
}

std::size_t nextFrame(SimpleFrameAnim& anim) {
    std::size_t n = anim.frames.size(), now = anim.current_frame;
    // The end frames are not repeated: three frames run 1, 2, 3, 2, 1, 2. With a single frame n -
    // 1 would be 0, which is why creation demands two.
    if (anim.ping_pong) {
        if (!anim.down) {
            if (now < n) return now + 1;
            anim.down = true;
            return n - 1;
        }
        if (now > 1) return now - 1;
        anim.down = false;
        return 2;
    }
    if (now < n) return now + 1;
    return anim.one_time ? n : 1;
}

}  // namespace

SimpleFrameAnim createSimpleFrameAnimObject(const SimpleFrameAnimParams& params) {
    if (params.frames.empty()) throw platform::ScriptError("a frame animation needs frames");
    if (params.ping_pong && params.frames.size() < 2)
        throw platform::ScriptError("a ping-pong frame animation needs at least two frames");
    Table box{{"x", params.pos.x},
              {"y", params.pos.y},
              {"w", 1},
              {"h", 1},
              {"hit_test", "disabled_recursive"}};
    if (params.parent) box.set("parent", Value(params.parent));
    SimpleFrameAnim anim;
    anim.anim_parent = Container(box);
    for (const SimpleFrameAnimFrame& frame : params.frames) {
        Table image{{"parent", Value(anim.anim_parent)},
                    {"image", frame.image},
                    {"x", frame.x},
                    {"y", frame.y},
                    {"visible", false}};
        // ChildImageBox takes off the container's position, so frame x and y are given in the same
        // space as `pos`, not relative to it.
        anim.frames.push_back(ChildImageBox(image));
    }
    anim.speed = params.speed;
    anim.ping_pong = params.ping_pong;
    anim.one_time = params.one_time;
    return anim;
}

void updateSimpleFrameAnimObject(SimpleFrameAnim& anim, double seconds) {
    anim.cum_k += seconds;
    if (anim.cum_k < anim.speed) return;
    // Time beyond `speed` is dropped, so a call moves at most one frame however long it covered.
    anim.cum_k = 0;
    // Hiding comes first because a finished one-time animation picks the same last frame again and
    // must end up visible.
    show(anim, false);
    anim.current_frame = nextFrame(anim);
    show(anim, true);
}
