#pragma once
// The fixed verb an action-map region may carry in its layout: what a click on it does
// when the scene's own code binds nothing else to its colour. The platform only reads and
// keeps the verb's fields; the game gives them their meaning.
//
//   "zoom": { "body": "zoomHatch", "image": "zoomhatch/zoom_hatch", "x": 850, "y": 730 }
//   "zoom": { "body": "zoomGate", "image": "zoomgate/zoom_gate", "close_delay": 0 }
//   "walk": { "scene": "MurderScene", "cursor": "walk_n", "sound": "ui.steps_concrete" }
//   "say": "COMMENT_R_KIOSK_LADY_DONE"
//
// A zoom needs its body and its picture (x and y, the fly-out point, are 0 when absent;
// close_delay, the seconds a finished zoom still shows before it closes by itself, is the
// game's own when absent); a walk its scene (cursor and sound may be absent, the sound may be ""
// for none). A region carries at most one verb.

#include <optional>
#include <string>

#include "platform/value.h"

namespace platform {

struct RegionVerb {
    enum class Kind { none, zoom, walk, say };
    Kind kind = Kind::none;
    // zoom: the body's layout name and the picture, flying out of (x, y)
    std::string body, image;
    double x = 0, y = 0;
    std::optional<double> close_delay;
    // walk: the scene, its cursor ("" when absent) and sound (absent: the game's default,
    // "" none)
    std::string scene, cursor;
    std::optional<std::string> sound;
    // say: the text key
    std::string text;
};

// What is wrong with a region's verb: where (a JSON pointer below the region, such as
// "/zoom/image") and what.
struct RegionVerbError {
    std::string pointer;
    std::string what;
};

// Reads the region's name (a text, "" when absent) and its verb out of the region table;
// the first fault found instead, when there is one.
std::optional<RegionVerbError> readRegionVerb(const Table& region, std::string& name,
                                              RegionVerb& verb);

}  // namespace platform
