#include "support/theora_writer.h"

#include <ogg/ogg.h>
#include <theora/theoraenc.h>

#include <cmath>
#include <stdexcept>

namespace testing_support {

namespace {

unsigned char studio(double v) {
    return static_cast<unsigned char>(std::lround(std::fmax(0, std::fmin(255, v))));
}

void writePages(ogg_stream_state& stream, std::string& out, bool flush) {
    ogg_page page;
    while (flush ? ogg_stream_flush(&stream, &page) : ogg_stream_pageout(&stream, &page)) {
        out.append(reinterpret_cast<const char*>(page.header), page.header_len);
        out.append(reinterpret_cast<const char*>(page.body), page.body_len);
    }
}

}  // namespace

std::string theoraClip(const std::vector<Rgb>& frames, int w, int h, int fps) {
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
    ogg_stream_init(&stream, 1234);
    std::string out;
    ogg_packet packet;
    bool first = true;
    while (th_encode_flushheader(encoder, &comment, &packet) > 0) {
        ogg_stream_packetin(&stream, &packet);
        if (first) writePages(stream, out, true);  // the identification header stands alone
        first = false;
    }
    writePages(stream, out, true);
    std::vector<unsigned char> y(static_cast<std::size_t>(w) * h), cb(y.size() / 4),
        cr(y.size() / 4);
    for (std::size_t i = 0; i < frames.size(); ++i) {
        double r = frames[i].r / 255.0, g = frames[i].g / 255.0, b = frames[i].b / 255.0;
        std::fill(y.begin(), y.end(), studio(16 + 65.481 * r + 128.553 * g + 24.966 * b));
        std::fill(cb.begin(), cb.end(), studio(128 - 37.797 * r - 74.203 * g + 112 * b));
        std::fill(cr.begin(), cr.end(), studio(128 + 112 * r - 93.786 * g - 18.214 * b));
        th_ycbcr_buffer planes;
        planes[0] = {w, h, w, y.data()};
        planes[1] = {w / 2, h / 2, w / 2, cb.data()};
        planes[2] = {w / 2, h / 2, w / 2, cr.data()};
        if (th_encode_ycbcr_in(encoder, planes) != 0)
            throw std::runtime_error("the Theora encoder refuses a frame");
        while (th_encode_packetout(encoder, i + 1 == frames.size(), &packet) > 0)
            ogg_stream_packetin(&stream, &packet);
        writePages(stream, out, false);
    }
    writePages(stream, out, true);
    ogg_stream_clear(&stream);
    th_comment_clear(&comment);
    th_encode_free(encoder);
    th_info_clear(&info);
    return out;
}

}  // namespace testing_support
