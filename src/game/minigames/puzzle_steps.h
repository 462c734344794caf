#pragma once
// Small steps that the puzzles' scenes chain their moves with.
//
// Decisions:
// - Waits are scene calls of the platform: they die when the scene is left, never at a
//   reset.
// - An animation's end (whenAnimated) is watched by scene calls too, polled once a frame,
//   so a puzzle that is left runs none of its pending moves: the event manager's own
//   animation callback also runs when its watch is purged with the scene, into a scene
//   that is being taken down.

#include <functional>
#include <string>

#include "platform/object_ref.h"
#include "platform/value.h"

namespace minigames {

// Calls fn once, that many seconds later, while the scene stands.
void after(double seconds, std::function<void()> fn);
// Runs fn at the first frame after this one in which the object has no running animation
// (or is gone); see Decisions. Animations that start after a delay do not count until
// they run.
void whenAnimated(const platform::ObjectRef& object, std::function<void()> fn);
// An animator of one property (`attach` is one of the animator constructors), with the
// target first and the given parameters (func, periods, amplitude, speed, ...).
platform::ObjectRef animate(platform::ObjectRef (*attach)(platform::Table&),
                            const platform::ObjectRef& target, const platform::Table& params);
void playSound(const std::string& sound);

}  // namespace minigames
