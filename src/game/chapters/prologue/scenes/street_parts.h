#pragma once
// What the street's files share: its sequences and the bodies of its four close-ups.

#include <functional>

#include "game/scenekit/chapter_scene.h"
#include "platform/object_ref.h"

namespace prologue::street {

inline constexpr double kPan = 600;        // the upper view lies this far above the lower
inline constexpr double kPebblePan = 424;  // how far the pebble throw looks up

// The objects the sequences move, from the build that starts them.
struct StreetObjects {
    platform::ObjectRef main;  // "main_container", the tall street
    platform::ObjectRef tuna_can, cat_idle, cat_eating, cat_hissing, vignette, videos;
    platform::ObjectRef policeman_idle;  // none once the policeman has walked away
};

void panBy(const StreetObjects& street, double by, bool to_top);
void introSequence();
void feedTheCat(const StreetObjects& street);
void catHisses(const StreetObjects& street);
void throwThePebble(const StreetObjects& street);

void zoomGarbageCan(scenekit::ZoomBody& zoom);
void zoomPoliceCarInside(scenekit::ZoomBody& zoom);
void zoomSecondPoliceCar(scenekit::ZoomBody& zoom);
void zoomTreePlot(scenekit::ZoomBody& zoom);

}  // namespace prologue::street
