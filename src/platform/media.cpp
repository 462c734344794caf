/*
 * Answers how long a sound or video lasts and whether it is there, asking the manifest's listed
 * durations first and the data folder's files second. Until load() has run, data_ is null and no
 * name is found. The folder is kept by pointer, so it must outlive this object. Sound lengths are
 * measured on first request and held in measured_ until the next load().
 */
#include "platform/media.h"

#include <filesystem>

#include "platform/data_folder.h"
#include "platform/error.h"
#include "platform/json_file.h"
#include "platform/sound_file_length.h"

namespace platform {

namespace {

constexpr const char* kManifest = "media.json";

// No sound or video of the game lasts a day; a longer one is a slip or damage.
constexpr double kMaxDuration = 24 * 60 * 60;

double seconds(const Json& json, const std::string& file, const std::string& pointer) {
    // is_number() comes first so that get<double>() runs on numbers only. The range is tested as
    // "not inside", which also refuses a NaN, since it fails both comparisons.
    if (!json.is_number() || !(json.get<double>() >= 0 && json.get<double>() <= kMaxDuration))
        throw DataError(file, 0,
                        quoteCut(pointer) + ": expected a duration in seconds, 0 to " +
                            std::to_string(static_cast<int>(kMaxDuration)) + " (a day)");
    return json.get<double>();
}

std::map<std::string, double> durations(const Json& manifest, const char* section,
                                        const std::string& file) {
    std::map<std::string, double> out;
    auto it = manifest.find(section);
    // A missing section is an empty list; one that is there but is not an object is an error.
    if (it == manifest.end()) return out;
    std::string pointer = std::string("/") + section;
    if (!it->is_object()) throw DataError(file, 0, pointer + ": expected an object of durations");
    // A name may hold slashes, as "chapter1/Riverside/intro" does, and a raw slash would read as a
    // further level of the pointer, hence jsonPointerPart().
    for (const auto& [name, value] : it->items())
        out[name] = seconds(value, file, pointer + "/" + jsonPointerPart(name));
    return out;
}

std::optional<double> duration(const std::map<std::string, double>& listed, const std::string& name,
                               const DataFolder* data, const std::string& file, double fallback) {
    auto it = listed.find(name);
    if (it != listed.end()) return it->second;
    // An empty name is turned away before the file test, because videoFile("") would ask for a
    // file called ".ogv".
    if (data && !name.empty() && data->exists(file)) return fallback;
    return std::nullopt;
}

}  // namespace

void MediaManifest::load(const DataFolder& data) {
    // Everything is read into locals, and the members are assigned only after the last step that
    // can throw, so a bad manifest leaves the previous one in use. With no manifest file these
    // defaults and empty lists replace whatever was loaded before.
    double default_sound = 1.0, default_video = 2.0;
    std::map<std::string, double> sounds, videos;
    if (data.exists(kManifest)) {
        std::string file = data.resolve(kManifest).string();
        Json manifest = readJsonFile(data, kManifest);
        if (!manifest.is_object()) throw DataError(file, 0, "expected a manifest object");
        if (manifest.contains("default_sound"))
            default_sound = seconds(manifest["default_sound"], file, "/default_sound");
        if (manifest.contains("default_video"))
            default_video = seconds(manifest["default_video"], file, "/default_video");
        sounds = durations(manifest, "sounds", file);
        videos = durations(manifest, "videos", file);
    }
    data_ = &data;
    default_sound_ = default_sound;
    default_video_ = default_video;
    sounds_ = std::move(sounds);
    videos_ = std::move(videos);
    // The keys are paths relative to the folder, so lengths measured under an earlier folder could
    // be taken for files of this one.
    measured_.clear();
}

std::optional<double> MediaManifest::soundDuration(const std::string& name) const {
    if (auto it = sounds_.find(name); it != sounds_.end()) return it->second;
    std::string found = soundFileFound(name);
    if (found.empty()) return std::nullopt;
    // The result is cached even when it is an empty optional, so a file without a measured length
    // is not tried again; the default is put in only on return.
    auto measured = measured_.find(found);
    if (measured == measured_.end())
        measured = measured_.emplace(found, soundFileSeconds(data_->resolve(found))).first;
    return measured->second.value_or(default_sound_);
}

std::string MediaManifest::soundFileFound(const std::string& name) const {
    if (!data_ || name.empty()) return "";
    std::string ogg = soundFile(name);
    if (data_->exists(ogg)) return ogg;
    // Cuts the four characters of ".ogg": "ui.take" gives "sounds/ui/take.ogg", then
    // "sounds/ui/take.wav".
    std::string wav = ogg.substr(0, ogg.size() - 4) + ".wav";
    return data_->exists(wav) ? wav : "";
}

std::optional<double> MediaManifest::videoDuration(const std::string& name) const {
    return duration(videos_, name, data_, videoFile(name), default_video_);
}

bool MediaManifest::videoLoads(const std::string& name) const {
    // A listed video needs no file, so the folder is not searched for it.
    if (videos_.count(name)) return true;
    return videoLoads(name, videoFileFound(name));
}

std::optional<std::filesystem::path> MediaManifest::videoFileFound(const std::string& name) const {
    if (!data_ || name.empty()) return std::nullopt;
    try {
        return data_->find(videoFile(name));
    } catch (const ScriptError&) {
        return std::nullopt;  // leaves the data folder: no file of the game
    }
}

std::optional<double> MediaManifest::videoDuration(
    const std::string& name, const std::optional<std::filesystem::path>& found) const {
    if (auto it = videos_.find(name); it != videos_.end()) return it->second;
    if (found) return default_video_;
    return std::nullopt;
}

bool MediaManifest::videoLoads(const std::string& name,
                               const std::optional<std::filesystem::path>& found) const {
    if (videos_.count(name)) return true;
    if (!found) return false;
    // With an error code, a file that has gone since it was found makes the result false instead
    // of throwing.
    std::error_code ec;
    auto size = std::filesystem::file_size(*found, ec);
    return !ec && size > 0;
}

std::string MediaManifest::soundFile(const std::string& name) {
    std::string path = name;
    // Only the first dot changes: "ui.door.open" becomes "sounds/ui/door.open.ogg".
    std::size_t dot = path.find('.');
    if (dot != std::string::npos) path[dot] = '/';
    return "sounds/" + path + ".ogg";
}

std::string MediaManifest::videoFile(const std::string& name) {
    return name + ".ogv";
}

}  // namespace platform
