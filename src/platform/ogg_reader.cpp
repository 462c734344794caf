/*
 * Moves the file's bytes through libogg: blocks go into the sync state, which cuts them into
 * pages, and the pages of one chosen stream go into a stream state that hands out packets. next()
 * drives this and empties the stream state before it reads another page. The stream is chosen
 * among the beginning pages at the head of the file. lastGranule() reads on from the same file
 * position, so the pages it passes are lost to next().
 */
#include "platform/ogg_reader.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

constexpr long kReadBytes = 8192;

bool startsAs(const ogg_packet& packet, OggCodec codec) {
    const unsigned char* p = packet.packet;
    if (packet.bytes < 7) return false;
    if (codec == OggCodec::Theora) return p[0] == 0x80 && std::memcmp(p + 1, "theora", 6) == 0;
    return p[0] == 0x01 && std::memcmp(p + 1, "vorbis", 6) == 0;
}

}  // namespace

OggReader::OggReader(const std::filesystem::path& file, OggCodec codec)
    : in_(file, std::ios::binary), codec_(codec) {
    ogg_sync_init(&sync_);
}

OggReader::~OggReader() {
    if (found_) ogg_stream_clear(&stream_);
    ogg_sync_clear(&sync_);
}

bool OggReader::readPage(ogg_page& page) {
    // pageout skips bytes that are no page (-1) and asks for more (0).
    while (ogg_sync_pageout(&sync_, &page) != 1) {
        // A short last read puts the file in its fail state, but its bytes are still handed on;
        // the call after it stops here.
        if (!in_) return false;
        char* buffer = ogg_sync_buffer(&sync_, kReadBytes);
        if (!buffer) return false;
        in_.read(buffer, kReadBytes);
        long got = static_cast<long>(in_.gcount());
        if (got <= 0) return false;
        ogg_sync_wrote(&sync_, got);
    }
    return true;
}

bool OggReader::takeBeginning(ogg_page& page) {
    ogg_stream_init(&stream_, ogg_page_serialno(&page));
    ogg_packet first;
    // The packet is only peeked at, so next() still hands out the identification header as its
    // first packet.
    if (ogg_stream_pagein(&stream_, &page) == 0 && ogg_stream_packetpeek(&stream_, &first) == 1 &&
        startsAs(first, codec_)) {
        serial_ = ogg_page_serialno(&page);
        return found_ = true;
    }
    ogg_stream_clear(&stream_);
    return false;
}

bool OggReader::next(ogg_packet& packet) {
    for (;;) {
        if (found_) {
            int got = ogg_stream_packetout(&stream_, &packet);
            if (got == 1) return true;
            if (got < 0) continue;  // a gap in the data: go on with what follows
        }
        ogg_page page;
        if (!readPage(page)) return false;
        if (ogg_page_bos(&page)) {
            if (!found_ && !past_beginnings_) takeBeginning(page);
            continue;
        }
        // From here on a beginning page, as in a chained file, can no longer become the stream.
        past_beginnings_ = true;
        if (!found_) return false;  // every stream has begun, none of them is the one
        if (ogg_page_serialno(&page) == serial_) ogg_stream_pagein(&stream_, &page);
    }
}

// Needs next() to have found the stream, otherwise the result is -1. Pages on which no packet ends
// carry -1 and leave the maximum as it is.
ogg_int64_t OggReader::lastGranule() {
    ogg_int64_t last = -1;
    ogg_page page;
    while (readPage(page))
        if (found_ && ogg_page_serialno(&page) == serial_)
            last = std::max(last, ogg_page_granulepos(&page));
    return last;
}

}  // namespace platform
