#pragma once
// The Vorbis track of an Ogg file (a Theora video's sound), decoded whole on first use.
// A track that does not decode is logged once, naming the file, and stays silent.

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "platform/sound_track.h"

namespace platform {

class Log;

class VorbisTrack : public SoundTrack {
public:
    VorbisTrack(std::filesystem::path file, Log* log) : file_(std::move(file)), log_(log) {}
    // Whether the file has a Vorbis stream (only its first pages are read).
    static bool present(const std::filesystem::path& file);
    const Pcm* pcm() const override;

private:
    bool decode(Pcm& out, std::string& error) const;

    std::filesystem::path file_;
    Log* log_;
    mutable std::optional<Pcm> pcm_;
    mutable bool tried_ = false;
};

}  // namespace platform
