#pragma once
// What the riverside's scenes share: the intro, the close-ups' bodies (each in a file of
// its own) and the kiosk lady's choice of talk.

#include <string>

#include "game/scenekit/chapter_scene.h"
#include "game/scenekit/story.h"
#include "platform/object_ref.h"

namespace chapter1::riverside {

// The first entry: the film in which the badge and the uniform go, then the chapter map
// flown into the bar and opened. The scene is locked throughout.
void playIntro(platform::ObjectRef scene_container);

// The close-ups' bodies.
void cabaretSignBody(scenekit::ZoomBody& zoom);
void hatchBody(scenekit::ZoomBody& zoom);
void lampBoxBody(scenekit::ZoomBody& zoom);
void windowBody(scenekit::ZoomBody& zoom);

// The kiosk lady's talk for the story's state: the dialogue and the scene it leads to. An
// empty dialogue waits for the player at the counter (the lipstick for the coin).
struct KioskTalk {
    std::string dialogue;
    std::string exit_scene;
};
KioskTalk kioskLadyTalk(bool holds_coin);

}  // namespace chapter1::riverside
