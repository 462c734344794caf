/*
 * Finds a sound file's playing time from its first four bytes on: an Ogg file goes to vorbisfile,
 * all else is tried as WAV by walking its chunks. Both paths give nothing when the file does not
 * fit the format.
 */
#include "platform/sound_file_length.h"

#include <vorbis/vorbisfile.h>

#include <cstdint>
#include <cstring>
#include <fstream>

namespace platform {

namespace {

std::uint32_t little(const unsigned char* p, int bytes) {
    std::uint32_t v = 0;
    // Goes from the last byte down, as the lowest comes first in the file: 44 AC 00 00 (hex) gives
    // 0xAC44, 44100.
    for (int i = bytes - 1; i >= 0; --i) v = (v << 8) | p[i];
    return v;
}

// The chunks of a RIFF WAVE file: the byte rate of "fmt " and the size of "data".
std::optional<double> wavSeconds(std::ifstream& in) {
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) != 0 ||
        std::memcmp(head + 8, "WAVE", 4) != 0)
        return std::nullopt;
    std::uint32_t byte_rate = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        std::uint32_t size = little(chunk + 4, 4);
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            unsigned char format[16];
            if (size < 16 || !in.read(reinterpret_cast<char*>(format), 16)) return std::nullopt;
            byte_rate = little(format + 8, 4);
            size -= 16;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // "fmt " has to come before "data"; this also keeps the division below from a rate of
            // 0. With 352800 bytes at 176400 a second the result is 2.
            if (byte_rate == 0) return std::nullopt;
            return static_cast<double>(size) / byte_rate;
        }
        // Chunks are padded to an even length, which their size leaves out: a size of 5 skips 6
        // bytes. Of "fmt " only what follows the 16 bytes read is left.
        in.seekg(static_cast<std::streamoff>(size) + (size & 1), std::ios::cur);
    }
    return std::nullopt;
}

std::optional<double> vorbisSeconds(const std::filesystem::path& file) {
    OggVorbis_File vorbis;
    if (ov_fopen(file.c_str(), &vorbis) != 0) return std::nullopt;
    // -1 asks for the whole file; an error comes back as a negative number, refused below.
    double seconds = ov_time_total(&vorbis, -1);
    ov_clear(&vorbis);
    if (!(seconds >= 0)) return std::nullopt;
    return seconds;
}

}  // namespace

std::optional<double> soundFileSeconds(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    char magic[4] = {};
    if (!in.read(magic, 4)) return std::nullopt;
    if (std::memcmp(magic, "OggS", 4) == 0) return vorbisSeconds(file);
    // Goes back to the start, since wavSeconds() reads the four magic bytes itself.
    in.seekg(0);
    return wavSeconds(in);
}

}  // namespace platform
