#pragma once
// What the puzzle engines (the block mover, the colour match mover, the block scrambler, the
// token pusher) share to read the player: a per-frame step and the pointer's press and release,
// hooked into the event manager for the current scene, and the pointer's position in the space of
// the engine's pieces.
//
// Decisions:
// - The hooks are scene events: they go when the scene changes and when it resets (an
//   engine started again by a rebuild hooks itself again), and once the engine is gone.
// - The pointer hooks only record the press or release; the engines act on them in their
//   next step, so every decision is taken in a frame.

#include <functional>
#include <memory>

#include "platform/geometry.h"
#include "platform/object.h"

namespace minigames {

struct EngineHooks {
    std::function<void(double k)> update;  // every frame, with the frame time
    std::function<void()> pressed;
    std::function<void()> released;
};
// Hooks the engine in for as long as `alive` stands and the scene lasts.
void hookEngine(const std::weak_ptr<void>& alive, EngineHooks hooks);
// The same for an engine with the three hooks OnUpdate(k), OnPointerPressed() and
// OnPointerReleased(); the hooks hold it weakly.
template <class Engine>
void hookEngine(const std::shared_ptr<Engine>& engine) {
    std::weak_ptr<Engine> weak = engine;
    hookEngine(weak, {.update = [weak](double k) { weak.lock()->OnUpdate(k); },
                      .pressed = [weak] { weak.lock()->OnPointerPressed(); },
                      .released = [weak] { weak.lock()->OnPointerReleased(); }});
}

// The pointer's position in the object's own space, cut down to whole pixels.
platform::Point pointerIn(const platform::Object& space);

}  // namespace minigames
