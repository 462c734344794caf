#pragma once
// What the tutorial room's files share besides the scene's own members (scenes.h): the
// room's state read from its holders, its ambience and the bodies of its five close-ups
// (tutorial_room_zooms.cpp, tutorial_room_exit.cpp).
//
// Decisions:
// - The close-ups' bodies capture no scene (a zoom may outlive a visit): they reach the
//   room's objects through their ZoomBody.
// - The room's ambience is a retained loop-sound object that the spyglass close-up takes
//   away and its close gives back, standing for the platform's background sounds.
// - The spyglass's close-up opens from the build, not from the layout: its close gives
//   the room's ambience back.

#include <string>

#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes.h"
#include "game/scenekit/chapter_scene.h"
#include "platform/value.h"

namespace prologue::tutorial_room {

// The policeman seen through the spyglass, the canvas down and the chair against the door.
bool roomOpen();
// Takes the bed sheets out of the inventory, as many as were found.
void removeBedSheets();
// A comment with its voice-over (a sound of the prologue).
void sayWithVoice(const std::string& text_key, const std::string& voice);
// The room's ambience loop, started unless it plays; stopped by the spyglass close-up.
void startRoomAmbience();
void stopRoomAmbience();

// --- The close-ups' bodies ---
void zoomPoliceMan(scenekit::ZoomBody& zoom);
void zoomDrawer(scenekit::ZoomBody& zoom);
void zoomPaintbox(scenekit::ZoomBody& zoom);
void zoomWardrobe(scenekit::ZoomBody& zoom);
void zoomWindow(scenekit::ZoomBody& zoom);
// The spyglass close-up's close: the room's ambience again.
void replaceBackgroundAmbienceUponExit(const platform::Value& params);

}  // namespace prologue::tutorial_room
