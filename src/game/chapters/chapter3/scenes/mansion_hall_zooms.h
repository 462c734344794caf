#pragma once
// The hall's close-ups: the chandelier's mechanism, the puppet stage, the two doors' close-ups
// with the key picker they pop up over themselves, and the bedroom door's two.

#include <functional>
#include <string>

#include "game/scenekit/chapter_scene.h"
#include "platform/object.h"
#include "platform/object_ref.h"

namespace chapter3::hall_zooms {

// The chandelier's mechanism, unscrewed with the wrench so that the chandelier falls into
// the hall.
void zoomChandelierMechanism(scenekit::ZoomBody& zoom);
// The puppet stage: its curtains opened with the rope, the figurine placed on its stand
// (which drops the poison bottle) and the diary's page lying there.
void zoomPuppetStage(scenekit::ZoomBody& zoom);
// The close-ups of the right (basement) and the left (living-room) door.
void zoomBasementDoor(scenekit::ZoomBody& zoom);
void zoomLivingRoomDoor(scenekit::ZoomBody& zoom);
// The close-up of the closed bedroom door, knocked on in vain.
void zoomBedroomDoor(scenekit::ZoomBody& zoom);
// The close-up beneath the bedroom door, where the weapon key lies; opened by the weapon
// cabinet's cut scene, it drops the key there and leads on to the living room.
void zoomBedroomDoorBeneath(scenekit::ZoomBody& zoom);

// The key picker: four keys over the door's close-up, under `parent`. After a key has been
// picked and the picker has played its exit, calls `on_key` with the key's number (1 to
// 4) and destroys the picker. The picker goes with `parent` too, a close-up that closes.
// Opening it offers the hint system the scene's questions "isZoomSetOfKeysOpened" and
// "highlightSetOfKeys" (a key's name, "key_1" to "key_4").
void openSetOfKeys(platform::Object& parent, std::function<void(int key)> on_key);
// Whether the picker last opened stands.
bool isSetOfKeysOpened();
// Makes the key's highlight pulse three times and gives the key's picture (the hint aims
// at its centre); empty when the picker is not open or has no such key.
platform::ObjectRef highlightSetOfKeys(const std::string& key);

}  // namespace chapter3::hall_zooms
