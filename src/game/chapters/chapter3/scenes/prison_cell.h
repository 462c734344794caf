#pragma once
// What the prison cell's files share: the sequences of its story and its close-ups' bodies.

#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

namespace chapter3::prison_cell {

// The story's sequences of the cell's opening steps, each started by the cell's build.
void alanLedIn(platform::ObjectRef scene_container);
void commentsAfterAlan(platform::ObjectRef alan);
void monkeyEnters(platform::ObjectRef scene_container);

// The close-ups' bodies.
void brickBody(scenekit::ZoomBody& zoom);
void windowBody(scenekit::ZoomBody& zoom);
void tableBody(scenekit::ZoomBody& zoom);
void sinkBody(scenekit::ZoomBody& zoom);

}  // namespace chapter3::prison_cell
