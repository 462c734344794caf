#pragma once
// What the living room's files share: its close-ups' bodies, what the fireplace's close
// gives back to the room, and the cinematograph's screening and kick.

#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

namespace chapter3::living_room {

// The room's fire crackles low outside the fireplace's close-up and loud within it.
inline constexpr const char* kFireLow = "fire_burning_low";
inline constexpr const char* kFire = "fire_burning";
inline constexpr const char* kProjector = "cinematograph_loop";

bool lit();

// The close-ups' bodies.
void fireplaceBody(scenekit::ZoomBody& zoom);
void fireplaceClosed();
void tableBoxBody(scenekit::ZoomBody& zoom);
void weaponCabinetBody(scenekit::ZoomBody& zoom);
void cinematographBody(scenekit::ZoomBody& zoom);

// Back from the screening with the machine still standing: the view out again and the kick
// that topples the machine and drops the ice picker.
void zoomOutAndKick(platform::ObjectRef room, platform::ObjectRef screen,
                    platform::ObjectRef hardpoint, platform::ObjectRef standing,
                    platform::ObjectRef picker);

}  // namespace chapter3::living_room
