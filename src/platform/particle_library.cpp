/*
 * Turns the text of particle files into definitions and falls back to defaults when a file can't
 * be used. Parsing goes down from the root object through spaces to emitters, and each step passes
 * on the file name and a growing JSON pointer, so that an error can name its place. The parsing
 * functions throw at the first wrong field; ParticleLibrary::definition catches that and logs it,
 * so its callers get a usable definition either way.
 */
#include "platform/particle_library.h"

#include <exception>

#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/json_file.h"
#include "platform/log.h"

namespace platform {

namespace {

constexpr const char* kFolder = "particles/";

// An absent key reads as an empty object, so the callers' loops simply run zero times; a key that
// is there with another type, null included, is an error. The static object lets a reference be
// returned in both cases.
const Json& objectAt(const Json& parent, const char* key, const std::string& file,
                     const std::string& pointer) {
    static const Json kEmpty = Json::object();
    auto it = parent.find(key);
    if (it == parent.end()) return kEmpty;
    if (!it->is_object())
        throw DataError(file, 0, pointer + "/" + key + ": expected an object by name");
    return *it;
}

double numberAt(const Json& parent, const char* key, double fallback, const std::string& file,
                const std::string& pointer) {
    auto it = parent.find(key);
    if (it == parent.end()) return fallback;
    if (!it->is_number()) throw DataError(file, 0, pointer + "/" + key + ": expected a number");
    return it->get<double>();
}

std::string textAt(const Json& parent, const char* key, const std::string& file,
                   const std::string& pointer) {
    auto it = parent.find(key);
    if (it == parent.end()) return "";
    if (!it->is_string()) throw DataError(file, 0, pointer + "/" + key + ": expected a text");
    return it->get<std::string>();
}

// Each field starts from the struct's default, which is also passed as the fallback, so the
// defaults live in one place. The ranges are checked after reading, on the values that will be
// used.
EmitterDefinition emitterOf(const Json& json, const std::string& file, const std::string& at) {
    if (!json.is_object()) throw DataError(file, 0, at + ": expected an emitter object");
    EmitterDefinition e;
    e.rate = numberAt(json, "rate", e.rate, file, at);
    e.life = numberAt(json, "life", e.life, file, at);
    e.duration = numberAt(json, "duration", e.duration, file, at);
    e.speed = numberAt(json, "speed", e.speed, file, at);
    e.size = numberAt(json, "size", e.size, file, at);
    e.image = textAt(json, "image", file, at);
    if (json.contains("color")) {
        // The file gives bare digits and the parser is handed them with a prefix: "FF8000" goes in
        // as "0xFF8000". A color that is not a text has already thrown in textAt.
        std::optional<Color> color = parseColorImage("0x" + textAt(json, "color", file, at));
        if (!color) throw DataError(file, 0, at + "/color: expected RRGGBB or RRGGBBAA");
        e.color = *color;
    }
    if (e.rate < 0) throw DataError(file, 0, at + "/rate: expected particles a second >= 0");
    if (!(e.life > 0)) throw DataError(file, 0, at + "/life: expected seconds > 0");
    // -1 is the one negative duration let through, because ParticleFlow takes a negative duration
    // as no limit. 0 is allowed and means that nothing is given off.
    if (e.duration < 0 && e.duration != -1)
        throw DataError(file, 0, at + "/duration: expected seconds >= 0, or -1 for ever");
    if (!(e.speed >= 0)) throw DataError(file, 0, at + "/speed: expected units a second >= 0");
    if (!(e.size > 0)) throw DataError(file, 0, at + "/size: expected units > 0");
    return e;
}

SpaceDefinition spaceOf(const Json& json, const std::string& file, const std::string& at) {
    if (!json.is_object()) throw DataError(file, 0, at + ": expected a space object");
    SpaceDefinition space;
    // The pointer grows with the depth: emitter "fog" of space "cave" is reported under
    // "/spaces/cave/emitters/fog".
    for (const auto& [name, emitter] : objectAt(json, "emitters", file, at).items())
        space.emitters.emplace_back(
            name, emitterOf(emitter, file, at + "/emitters/" + jsonPointerPart(name)));
    return space;
}

}  // namespace

EmitterDefinition SpaceDefinition::emitter(const std::string& name) const {
    for (const auto& [own, definition] : emitters)
        if (own == name) return definition;
    return {};
}

// An unknown name gives a space without emitters, whose emitter() then gives defaults, so the two
// lookups can be chained without a check between them.
SpaceDefinition ParticleDefinition::space(const std::string& name) const {
    for (const auto& [own, definition] : spaces)
        if (own == name) return definition;
    return {};
}

ParticleDefinition parseParticleDefinition(const std::string& text, const std::string& file) {
    Json json = parseJson(text, file);
    if (!json.is_object()) throw DataError(file, 0, "expected a particle definition object");
    ParticleDefinition definition;
    for (const auto& [name, space] : objectAt(json, "spaces", file, "").items())
        definition.spaces.emplace_back(name,
                                       spaceOf(space, file, "/spaces/" + jsonPointerPart(name)));
    return definition;
}

// "fog.particle" becomes "particles/fog.particle". An empty name stays empty instead of becoming
// the bare folder, and definition() takes that as no file, without a warning.
std::string ParticleLibrary::fileOf(const std::string& filename) {
    return filename.empty() ? std::string() : kFolder + filename;
}

std::shared_ptr<const ParticleDefinition> ParticleLibrary::definition(
    const std::string& filename) const {
    static const auto kDefaults = std::make_shared<const ParticleDefinition>();
    const std::string file = fileOf(filename);
    if (file.empty()) return kDefaults;
    try {
        // Refuses a name that leaves the data folder.
        const std::optional<std::filesystem::path> found = data_.find(file);
        if (!found) {
            // insert() reports true only for a name not yet in the set, which limits the warning
            // to one for each file. The lookup itself is repeated at each call.
            if (reported_missing_.insert(file).second)
                log_.warning("particle file " + file + " not found: its effects run on defaults");
            return kDefaults;
        }
        return data_.parsedAt<ParticleDefinition>(*found, parseParticleDefinition);
    } catch (const std::exception& e) {
        log_.error(std::string("particle file not read, its effect runs on defaults: ") + e.what());
        return kDefaults;
    }
}

}  // namespace platform
