/*
 * Wraps the platform's delayed calls, animators and sounds for chaining a puzzle's moves;
 * whenAnimated() is itself built on after().
 */
#include "game/minigames/puzzle_steps.h"

#include <memory>

#include "game/core/game.h"
#include "platform/animator.h"

namespace minigames {

void after(double seconds, std::function<void()> fn) {
    game::platform().scenes.delayedCall(seconds, std::move(fn));
}

void whenAnimated(const platform::ObjectRef& object, std::function<void()> fn) {
    // Polled once a frame by a scene call that schedules the next poll itself.
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [object, fn = std::move(fn), self = std::weak_ptr(poll)] {
        const platform::Object* o = object.get();
        if (o && platform::isAnimating(*o)) {
            // The function holds itself only weakly, since a strong reference would be a cycle
            // that never frees it; the scheduled call holds the strong one between polls.
            if (auto again = self.lock()) after(0, [again] { (*again)(); });
            return;
        }
        fn();
    };
    after(0, [poll] { (*poll)(); });
}

platform::ObjectRef animate(platform::ObjectRef (*attach)(platform::Table&),
                            const platform::ObjectRef& target, const platform::Table& params) {
    platform::Table full{{1, platform::Value(target)}};
    // A parameter under key 1 would replace the target.
    for (const auto& [key, value] : params.entries()) full.set(key, value);
    return attach(full);
}

void playSound(const std::string& sound) {
    game::platform().sounds.play(sound);
}

}  // namespace minigames
