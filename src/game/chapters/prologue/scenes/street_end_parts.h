#pragma once
// What the street end's files share: its timed steps, the floating texts over the
// homeless man and the bodies of its three close-ups.

#include <string>

#include "game/scenekit/chapter_scene.h"
#include "platform/object.h"
#include "platform/object_ref.h"

namespace prologue::street_end {

void openingRemark();
void homelessGuyCallsYou(const platform::ObjectRef& man);
void closePhoneboothDoor(const platform::ObjectRef& opened, const platform::ObjectRef& closed);
void carDrivesIn(const platform::ObjectRef& hardpoint, const platform::ObjectRef& car,
                 const platform::ObjectRef& lights, const platform::ObjectRef& mask,
                 const platform::ObjectRef& door_closed);
// The driver's invitation; `label` holds its floating text while it is up.
void invitePlayerInsideCar(platform::ObjectRef& label, const platform::ObjectRef& car);
void openPhoneboothDoor(const platform::ObjectRef& opened, const platform::ObjectRef& closed);

// A text floated over the man, unless the one before it is still up (`label` holds it).
// `dx` and `dy` move the box from its place over the street end's man.
struct ManText {
    std::string text_key;
    std::string voice{};  // none: no voice
    double dx = 0, dy = 0;
};
void floatOverMan(platform::ObjectRef& label, const platform::Object& man, const ManText& text);

// The close-ups, run at each opening and at each rebuild of the street end while open:
// each binds its colours for the step it finds, or starts that step's own action.
void zoomPhone(scenekit::ZoomBody& zoom);       // scenes/street_end_zoom_phone.cpp
void zoomBakeryDoor(scenekit::ZoomBody& zoom);  // scenes/street_end_zoom_bakery.cpp
void zoomCarInside(scenekit::ZoomBody& zoom);   // scenes/street_end_zoom_car.cpp

}  // namespace prologue::street_end
