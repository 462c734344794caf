#pragma once
// What the trophy room's files share: the man's entrance before his talks, the ending's
// start at the open cell door, Alan's part of the ending, and the door lock's close-up.

#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

namespace chapter3::trophy_room {

// The man with his gun, then his talk in its own scene.
void manComesToTalk(platform::ObjectRef hardpoint);
// The cell door opened: the ending begins in the Cell.
void startTheEnding(platform::ObjectRef door);
// The room's part of the ending: Alan seen here, then back to the Cell.
void alanInTheTrophyRoom(platform::ObjectRef alan_hardpoint);

// The door lock's close-up: the padlock, then the bolt.
void doorLockBody(scenekit::ZoomBody& zoom);

}  // namespace chapter3::trophy_room
