#pragma once
// What the street end's files share: its timed steps and the floating texts over the
// homeless man.

#include <string>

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

}  // namespace prologue::street_end
