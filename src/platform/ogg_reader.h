#pragma once
// Reads one logical stream of an Ogg file, packet by packet: the first stream whose first
// packet starts as the codec's identification header does (Theora or Vorbis); pages of
// the other streams are passed over. Only the files' .cpp readers include this.

#include <ogg/ogg.h>

#include <filesystem>
#include <fstream>

namespace platform {

enum class OggCodec { Theora, Vorbis };

class OggReader {
public:
    OggReader(const std::filesystem::path& file, OggCodec codec);
    ~OggReader();
    OggReader(const OggReader&) = delete;
    OggReader& operator=(const OggReader&) = delete;

    // The next packet of the stream (valid until the next call); false at the end of the
    // file, or when the file has no such stream.
    bool next(ogg_packet& packet);
    // Whether the stream was found (known after the first call of next).
    bool found() const { return found_; }
    // The largest granule position of the stream's pages read to the end of the file;
    // -1 when none has one.
    ogg_int64_t lastGranule();

private:
    bool readPage(ogg_page& page);
    bool takeBeginning(ogg_page& page);  // a first page: is it the stream sought?

    std::ifstream in_;
    OggCodec codec_;
    ogg_sync_state sync_;
    ogg_stream_state stream_;
    bool found_ = false;
    bool past_beginnings_ = false;
    int serial_ = 0;
};

}  // namespace platform
