#pragma once
// What the tutorial room's files share: the steps read from its holders, the room's
// sequences (tutorial_room_intro.cpp, tutorial_room_story.cpp, tutorial_room_chair.cpp)
// and the bodies of its five close-ups (tutorial_room_zooms.cpp, tutorial_room_exit.cpp).
//
// Decisions:
// - The close-ups' bodies capture no scene (a zoom may outlive a visit): they reach the
//   room's objects through the current scene's `sceneGetObject`.
// - The room's ambience is a retained loop-sound object that the spyglass close-up takes
//   away and its close gives back, standing for the platform's background sounds.
// - A looping clip never reports its end: the spyglass waits for its clip to start its
//   play-through again, told by its position going back.

#include <functional>
#include <memory>
#include <string>

#include "game/chapters/prologue/prologue.h"
#include "game/chapters/prologue/scenes.h"
#include "game/scenekit/sequence.h"
#include "platform/object_ref.h"
#include "platform/scene.h"
#include "platform/value.h"

namespace platform {
class Platform;
}

namespace prologue::tutorial_room {

using scenekit::Var;

// --- The holders ---
// The policeman seen through the spyglass, the canvas down and the chair against the door.
bool roomOpen();

// --- Small pieces ---
platform::Platform& pf();
// The room's object of that name, empty when it is not there (a find taken already).
platform::ObjectRef sceneObject(const std::string& name);
void setAlpha(const platform::ObjectRef& object, double alpha);
void setHitTest(const platform::ObjectRef& object, bool on);
// A sequence step that starts `start` and ends once `start`'s callback has been called.
scenekit::Sequence::Step whenCalled(std::function<void(std::function<void()> done)> start);
// A sequence step that ends once `done` holds (polled once a frame).
scenekit::Sequence::Step until(std::function<bool()> done);
// The scene view's focus on the point, ending when the view is there.
scenekit::Sequence::Step focusOn(double x, double y, double speed, double scale);
// The scene view zoomed back out, ending when it is at 0, 0 and scale 1.
scenekit::Sequence::Step zoomOut();
// A comment with its voice-over (a sound of the prologue).
void sayWithVoice(const std::string& text_key, const std::string& voice);
// Takes the bed sheets out of the inventory, as many as were found.
void removeBedSheets();
// The room's ambience loop, started unless it plays; stopped by the spyglass close-up.
void startRoomAmbience();
void stopRoomAmbience();

// --- The room's sequences (the scene's own objects, reached through the scene) ---
struct Room {
    static void layers(TutorialRoom& room);
    static void animations(TutorialRoom& room);
    static void byCanvasStep(TutorialRoom& room);
    static void hotspots(TutorialRoom& room);

    static void fadeInFromBlack(TutorialRoom& room);
    static void policeKnocking(TutorialRoom& room);
    static void playerComment(TutorialRoom& room);
    static void developerButton(TutorialRoom& room);

    static std::shared_ptr<platform::Hotspot> removeCanvas(TutorialRoom& room);
    static void takeLetter(TutorialRoom& room);
    static std::shared_ptr<platform::Hotspot> turnDrawerLampOn(TutorialRoom& room);
    static std::shared_ptr<platform::Hotspot> closePaintbox(TutorialRoom& room);
    static std::shared_ptr<platform::Hotspot> placeBedSheets(TutorialRoom& room);

    static void snapChairToDoor(TutorialRoom& room);
    static void followChair(TutorialRoom& room);
    static void releaseChair(TutorialRoom& room);
};

// --- The close-ups' bodies ---
void zoomPoliceMan(scenekit::ZoomBody& zoom);
void zoomDrawer(scenekit::ZoomBody& zoom);
void zoomPaintbox(scenekit::ZoomBody& zoom);
void zoomWardrobe(scenekit::ZoomBody& zoom);
void zoomWindow(scenekit::ZoomBody& zoom);
// The spyglass close-up's close: the room's ambience again.
void replaceBackgroundAmbienceUponExit(const platform::Value& params);
// The dust over a close-up, kept over rebuilds.
void zoomDust(scenekit::ZoomBody& zoom, const std::string& name);

}  // namespace prologue::tutorial_room
