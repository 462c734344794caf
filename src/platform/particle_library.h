#pragma once
// Particle files: what an effect emits. A file "<name>.particle" given to a particle system
// or a particle effect is data/particles/<name>.particle, JSON:
//
//   { "spaces": { "item_pickup_space": {
//       "emitters": { "item_fog_emitter": { "rate": 40, "life": 0.8, "duration": -1 } } } } }
//
// An emitter gives off `rate` particles a second (default 10), each living `life` seconds
// (default 1), for `duration` seconds of emitting (default -1: for ever). How they look
// when drawn: each is born at a point of its space's (or effect's) box and moves off in a
// direction of its own at `speed` units a second (default 40), a square of `size` units
// (default 8) in `color` ("RRGGBB" or "RRGGBBAA", default "FFFFFF"), or the picture
// `image` tinted by it, fading out over its life. Every key is optional; spaces and
// emitters keep the order of the file.
//
// Decisions:
// - A file that is absent gives the empty definition, and every space and emitter it is
//   asked for has the defaults, so an effect without its file still runs (as a sound the
//   manifest does not know plays for 0 s). The first time, a warning names the file.
// - A file that does not parse, or whose fields are not what they should be, is logged
//   as an error naming the file and its line or JSON pointer, and the effect runs on the
//   defaults; a name that leaves the data folder is logged and refused the same way.
// - Definitions are cached by the data folder (parsed again only when the file changes).

#include <memory>
#include <set>

#include <string>
#include <utility>
#include <vector>
#include "platform/images.h"

namespace platform {

class DataFolder;
class Log;

struct EmitterDefinition {
    double rate = 10;      // particles a second
    double life = 1;       // seconds each particle lives
    double duration = -1;  // seconds of emitting; -1: for ever
    double speed = 40;     // units a second
    double size = 8;       // units
    Color color{255, 255, 255, 255};
    std::string image = "";  // "": a flat square
};

struct SpaceDefinition {
    std::vector<std::pair<std::string, EmitterDefinition>> emitters;  // in file order
    // The emitter of that name, or the defaults when the space has none of it.
    EmitterDefinition emitter(const std::string& name) const;
};

struct ParticleDefinition {
    std::vector<std::pair<std::string, SpaceDefinition>> spaces;  // in file order
    // The space of that name, or an empty one (whose emitters have the defaults).
    SpaceDefinition space(const std::string& name) const;
};

// Parses a particle file's text; DataError naming the file (line or JSON pointer).
ParticleDefinition parseParticleDefinition(const std::string& text, const std::string& file);

class ParticleLibrary {
public:
    ParticleLibrary(const DataFolder& data, Log& log) : data_(data), log_(log) {}
    ParticleLibrary(const ParticleLibrary&) = delete;
    ParticleLibrary& operator=(const ParticleLibrary&) = delete;

    // The file under particles/ ("" for a name that gives none).
    static std::string fileOf(const std::string& filename);
    // The definition of a particle file; never null (see the decisions above).
    std::shared_ptr<const ParticleDefinition> definition(const std::string& filename) const;

private:
    const DataFolder& data_;
    Log& log_;
    mutable std::set<std::string> reported_missing_;
};

}  // namespace platform
