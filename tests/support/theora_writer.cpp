/*
 * Encodes flat-coloured pictures and a sine tone in memory and returns the finished Ogg bytes as a
 * string. theoraClip converts each colour to one YCbCr value per plane, feeds the planes to the
 * encoder and moves its packets through an Ogg stream into pages. VorbisTone does its whole
 * encoding in the constructor and keeps its first page apart from the rest, so that theoraClip can
 * place that page among the opening ones while vorbisTone just joins the two.
 */
#include "support/theora_writer.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>
#include <vorbis/vorbisenc.h>

#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>

namespace testing_support {

namespace {

// Clamps before rounding, so that a value outside 0 to 255 cannot wrap round in the cast.
unsigned char studio(double v) {
    return static_cast<unsigned char>(std::lround(std::fmax(0, std::fmin(255, v))));
}

// Without `flush`, only pages that have gathered enough data come out; with it, whatever is
// waiting is forced out, which ends a page at that point. The bytes are copied at once because a
// page points into the stream's own memory, which later calls reuse.
void writePages(ogg_stream_state& stream, std::string& out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.append(reinterpret_cast<const char*>(page.header), page.header_len);
        out.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

constexpr int kToneRate = 44100;

// A mono Vorbis stream of a tone: its first page (to go among the first pages of the file),
// then the rest.
struct VorbisTone {
    VorbisTone(double hz, double seconds) {
        vorbis_info_init(&info);
        if (vorbis_encode_init_vbr(&info, 1, kToneRate, 0.5f) != 0)
            throw std::runtime_error("the Vorbis encoder does not start");
        vorbis_comment_init(&comment);
        vorbis_analysis_init(&dsp, &info);
        vorbis_block_init(&dsp, &block);
        ogg_stream_init(&stream, 5678);
        ogg_packet id, comments, codebooks;
        vorbis_analysis_headerout(&dsp, &comment, &id, &comments, &codebooks);
        ogg_stream_packetin(&stream, &id);
        // The flush puts the identification header on a page by itself, and the one after the
        // other two headers makes the sound begin on a fresh page, as Vorbis in Ogg requires.
        writePages(stream, first, true);
        ogg_stream_packetin(&stream, &comments);
        ogg_stream_packetin(&stream, &codebooks);
        writePages(stream, rest, true);
        // Half a second gives 22050 samples; a fraction of a sample is dropped.
        const int frames = static_cast<int>(seconds * kToneRate);
        float** buffer = vorbis_analysis_buffer(&dsp, frames);
        for (int i = 0; i < frames; ++i)
            buffer[0][i] =
                static_cast<float>(0.25 * std::sin(2 * std::numbers::pi * hz * i / kToneRate));
        vorbis_analysis_wrote(&dsp, frames);
        flush();
        // Writing zero samples tells the encoder that the sound has ended. The second flush then
        // collects the closing blocks, the last of which carries the end-of-stream mark.
        vorbis_analysis_wrote(&dsp, 0);
        flush();
        writePages(stream, rest, true);
    }
    // Clears in the reverse order of setting up, because the block refers to the encoder state and
    // that state to the info.
    ~VorbisTone() {
        ogg_stream_clear(&stream);
        vorbis_block_clear(&block);
        vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    void flush() {
        ogg_packet packet;
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // The null packet leaves the output to the bitrate calls below, which hand over the
            // finished packets.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            while (vorbis_bitrate_flushpacket(&dsp, &packet)) {
                ogg_stream_packetin(&stream, &packet);
                writePages(stream, rest, false);
            }
        }
    }

    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    ogg_stream_state stream;
    std::string first, rest;
};

}  // namespace

std::string theoraClip(const std::vector<Rgb>& frames, int w, int h, int fps, double tone_hz) {
    th_info info;
    th_info_init(&info);
    info.frame_width = info.pic_width = static_cast<ogg_uint32_t>(w);
    info.frame_height = info.pic_height = static_cast<ogg_uint32_t>(h);
    info.fps_numerator = static_cast<ogg_uint32_t>(fps);
    info.fps_denominator = 1;
    info.aspect_numerator = info.aspect_denominator = 1;
    info.colorspace = TH_CS_UNSPECIFIED;
    info.pixel_fmt = TH_PF_420;
    info.quality = 63;
    info.keyframe_granule_shift = 6;
    th_enc_ctx* encoder = th_encode_alloc(&info);
    if (!encoder) throw std::runtime_error("the Theora encoder does not start");
    th_comment comment;
    th_comment_init(&comment);
    ogg_stream_state stream;
    // The serial number has to differ from the tone's, since a reader tells the streams of one
    // file apart by it.
    ogg_stream_init(&stream, 1234);
    std::string out;
    ogg_packet packet;
    bool first = true;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&stream, &packet);
        if (first) writePages(stream, out, true);  // the identification header stands alone
        first = false;
    }
    // Every stream's first page comes before any other page.
    std::unique_ptr<VorbisTone> tone;
    if (tone_hz > 0) {
        // The cast keeps the fraction of a second: 15 pictures at 10 per second need a tone of 1.5
        // seconds, where integer division would give 1.
        tone = std::make_unique<VorbisTone>(tone_hz, static_cast<double>(frames.size()) / fps);
        out += tone->first;
    }
    // Forces out the two Theora headers still waiting, so that the first picture starts on a new
    // page.
    writePages(stream, out, true);
    // In 4:2:0 each chroma plane has half the width and half the height: a 32 x 16 picture takes
    // 512 luma bytes and 128 for each of cb and cr.
    std::vector<unsigned char> y(static_cast<std::size_t>(w) * h), cb(y.size() / 4),
        cr(y.size() / 4);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        double r = frames[i].r / 255.0, g = frames[i].g / 255.0, b = frames[i].b / 255.0;
        // Luma runs from 16 for black to 235 for white. Pure red gives y 81, cb 90 and cr 240.
        std::fill(y.begin(), y.end(), studio(16 + 65.481 * r + 128.553 * g + 24.966 * b));
        std::fill(cb.begin(), cb.end(), studio(128 - 37.797 * r - 74.203 * g + 112 * b));
        std::fill(cr.begin(), cr.end(), studio(128 + 112 * r - 93.786 * g - 18.214 * b));
        th_ycbcr_buffer planes;
        planes[0] = {w, h, w, y.data()};
        planes[1] = {w / 2, h / 2, w / 2, cb.data()};
        planes[2] = {w / 2, h / 2, w / 2, cr.data()};
        if (th_encode_ycbcr_in(encoder, planes) != 0)
            throw std::runtime_error("the Theora encoder refuses a frame");
        // The flag is true for the last picture alone and makes the encoder mark its packet as the
        // end of the stream.
        while (th_encode_packetout(encoder, i + 1 == frames.size(), &packet) > 0)
            ogg_stream_packetin(&stream, &packet);
        writePages(stream, out, false);
    }
    writePages(stream, out, true);
    // The tone's remaining pages follow all the picture pages instead of alternating with them.
    if (tone) out += tone->rest;
    ogg_stream_clear(&stream);
    th_comment_clear(&comment);
    th_encode_free(encoder);
    th_info_clear(&info);
    return out;
}

std::string vorbisTone(double hz, double seconds) {
    VorbisTone tone(hz, seconds);
    return tone.first + tone.rest;
}

}  // namespace testing_support
