#pragma once
// The media manifest (data/media.json): durations of sounds and videos for the headless
// clock, and which of them exist.
//
//   { "default_sound": 1.0, "default_video": 2.0,
//     "sounds": { "ui.generic_take": 0.6 }, "videos": { "chapter1/Riverside/intro": 12.0 } }
//
// A listed name exists with its duration. A name not listed exists when its file does,
// and then has the file's own duration when the file is a sound that decodes (Ogg Vorbis
// or WAV, measured once), else the default duration:
// - a sound "<set>.<rest>" is the file sounds/<set>/<rest>.ogg (the first dot becomes a
//   folder; a name without a dot is sounds/<name>.ogg), or the .wav of that name when
//   there is no .ogg;
// - a video "<path>" is the file <path>.ogv;
// both under the data folder (a name that would leave it does not exist). Without a
// manifest the defaults are 1.0 s and 2.0 s and nothing is listed. Every key is optional.
// A video loads when it is listed or its file holds data: an empty file exists but fails
// to load, as a clip that cannot be decoded would.

#include <filesystem>
#include <map>
#include <optional>
#include <string>

namespace platform {

class DataFolder;

class MediaManifest {
public:
    MediaManifest() = default;
    MediaManifest(const MediaManifest&) = delete;
    MediaManifest& operator=(const MediaManifest&) = delete;

    // Reads media.json of the folder, which is kept for the file tests. A manifest that does
    // not parse, or whose durations are not numbers of seconds from 0 to a day, raises
    // DataError (line or JSON pointer) and changes nothing.
    void load(const DataFolder& data);

    // The duration in seconds, or nothing when the sound or video does not exist.
    std::optional<double> soundDuration(const std::string& name) const;
    std::optional<double> videoDuration(const std::string& name) const;
    bool soundExists(const std::string& name) const { return soundDuration(name).has_value(); }
    bool videoExists(const std::string& name) const { return videoDuration(name).has_value(); }
    bool videoLoads(const std::string& name) const;
    // The video's file when it is there (nothing when it is missing or would leave the data
    // folder), looked up once for a caller that asks several things of one video: the two
    // calls below take it instead of looking again.
    std::optional<std::filesystem::path> videoFileFound(const std::string& name) const;
    std::optional<double> videoDuration(const std::string& name,
                                        const std::optional<std::filesystem::path>& found) const;
    bool videoLoads(const std::string& name,
                    const std::optional<std::filesystem::path>& found) const;

    // The files a name maps to, relative to the data folder.
    static std::string soundFile(const std::string& name);
    // The sound's file that is there (its .ogg, else its .wav); "" when neither is.
    std::string soundFileFound(const std::string& name) const;
    static std::string videoFile(const std::string& name);

private:
    const DataFolder* data_ = nullptr;
    double default_sound_ = 1.0;
    double default_video_ = 2.0;
    std::map<std::string, double> sounds_;
    std::map<std::string, double> videos_;
    mutable std::map<std::string, std::optional<double>> measured_;  // by sound file
};

}  // namespace platform
