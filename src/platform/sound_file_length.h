#pragma once
// How long a sound file plays: an Ogg Vorbis file by its stream's length, a WAV file by
// its data and byte rate. Nothing for a file that is neither, or damaged.

#include <filesystem>
#include <optional>

namespace platform {

std::optional<double> soundFileSeconds(const std::filesystem::path& file);

}  // namespace platform
