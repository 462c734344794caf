#pragma once
// The garden's close-ups: the entrance's code lock, the angel statue, the fountain, the
// jack-in-the-box and the rock, each the body of its zoom; the rope swing's close-up is its
// layout alone.

#include <array>
#include <string>

#include "game/scenekit/chapter_scene.h"

namespace chapter3::garden {

// The entrance's code: story content, read from the garden's entrance_code.json, the digits
// the man's note shows. A file that is missing or holds anything but four digits is a
// DataError naming it.
std::array<int, 4> entranceCode();
// The colour of the first dial showing a digit other than the code's, of the dials the
// zoom last built while they stand; "" when all four are right or no dial stands.
std::string incorrectCodeAmp();

void entranceBody(scenekit::ZoomBody& zoom);
void angelStatueBody(scenekit::ZoomBody& zoom);
void fountainBody(scenekit::ZoomBody& zoom);
void jackInTheBoxBody(scenekit::ZoomBody& zoom);
void rockBody(scenekit::ZoomBody& zoom);

}  // namespace chapter3::garden
