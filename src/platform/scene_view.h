#pragma once
// What a scene loads by name onto the scene view: its painted background and action maps
// described in data.
//
// A named action map is the file "actionmaps/<name>.json" of the data folder, where the
// name's dots become folder separators ("chapter1.Riverside" is
// actionmaps/chapter1/Riverside.json). It holds the regions in the layouts' form:
//   { "regions": [ { "color": "FE4848", "shape": "rect", "x": 0, "y": 0, "w": 10, "h": 10 } ] }
// A missing or malformed file, a number in its regions beyond +-1e9 (kMaxLayoutNumber,
// named by its JSON pointer) or a bad region raises DataError naming the file and creates
// nothing.

#include <string>

#include "platform/value.h"

namespace platform {

class DataFolder;
class Object;
class ObjectTree;

// Sets the image of the platform's scene root (the picture behind everything a scene builds).
void setSceneBackground(ObjectTree& tree, const std::string& image);

// Creates an "ActionMap" under `parent` from the named description, with `properties` (its
// name, z-order and the like) set as well.
Object& createNamedActionMap(ObjectTree& tree, const DataFolder& data, const std::string& name,
                             Object& parent, const Table& properties = {});

}  // namespace platform
