/*
 * Turns the Theora stream of an Ogg file into RGBA pictures for a requested clip time. Opening
 * reads the headers, keeps the first picture packet that ends them, and scans the file with a
 * second reader for the duration. After that each request decodes forward to the wanted frame
 * index, starting over when the index lies behind, and converts just the picture it stops at. The
 * decoder state, the frame index and the held packet must stay in step, so restarting resets them
 * together.
 */
#include "platform/theora_clip.h"

#include <theora/theoradec.h>

#include <algorithm>
#include <atomic>
#include <cmath>

#include "platform/ogg_reader.h"

namespace platform {

namespace {

// No clip of the game comes near; a larger picture is damage, not a film.
constexpr std::uint64_t kLargestPicture = 4096ull * 4096;

// Shared by all clips and incremented before use, so a converted frame never has serial 0, the
// value of an empty VideoFrame.
std::atomic<std::uint64_t> next_serial{0};

// Rounds, then limits to a byte: luma 255 gives 1.164 * 239 = 278.2, which becomes 255.
std::uint8_t clamp8(double v) {
    return static_cast<std::uint8_t>(std::clamp(std::lround(v), 0l, 255l));
}

// Theora sets the top bit of the first byte in header packets. An empty packet counts as a
// picture, since it stands for a repeated frame.
bool isHeader(const ogg_packet& packet) {
    return packet.bytes > 0 && (packet.packet[0] & 0x80) != 0;
}

}  // namespace

// Owns the libtheora state. The setup is kept for the clip's whole life because restart()
// allocates each new context from it.
struct TheoraClip::Decoder {
    explicit Decoder(std::filesystem::path f) : file(std::move(f)) {
        th_info_init(&info);
        th_comment_init(&comment);
    }
    ~Decoder() {
        if (context) th_decode_free(context);
        if (setup) th_setup_free(setup);
        th_comment_clear(&comment);
        th_info_clear(&info);
    }
    // Keeps a copy of the first picture packet, read with the headers.
    void hold(const ogg_packet& packet) {
        // An ogg_packet only points at its bytes, so they are copied and the pointer is redirected
        // to the copy.
        pending_bytes.assign(packet.packet, packet.packet + packet.bytes);
        pending = packet;
        pending.packet = pending_bytes.data();
        has_pending = true;
    }

    std::filesystem::path file;
    th_info info;
    th_comment comment;
    th_setup_info* setup = nullptr;
    th_dec_ctx* context = nullptr;
    std::unique_ptr<OggReader> reader;
    std::vector<unsigned char> pending_bytes;
    ogg_packet pending{};
    bool has_pending = false;
    ogg_int64_t frame = -1;  // the index of the picture the decoder holds
    bool new_picture = false;
};

std::unique_ptr<TheoraClip> TheoraClip::open(const std::filesystem::path& file,
                                             std::string& error) {
    auto d = std::make_unique<Decoder>(file);
    d->reader = std::make_unique<OggReader>(file, OggCodec::Theora);
    ogg_packet packet;
    int headers = 0;
    while (d->reader->next(packet)) {
        int got = th_decode_headerin(&d->info, &d->comment, &d->setup, &packet);
        if (got > 0) {
            ++headers;
            continue;
        }
        // Zero means the headers are over and this is already the first picture packet; dropping
        // it would lose the frame that later ones build on.
        if (got == 0) d->hold(packet);
        if (got < 0) {
            error = "its Theora headers are damaged";
            return nullptr;
        }
        break;
    }
    if (!d->reader->found()) {
        error = "it holds no Theora video";
        return nullptr;
    }
    if (!d->setup || headers < 3) {
        error = "its Theora headers are cut short";
        return nullptr;
    }
    // Multiplied in 64 bits so that huge header values cannot wrap past the limit. The checks also
    // keep width and height within int and the frame rate's divisor nonzero.
    std::uint64_t area = std::uint64_t{d->info.pic_width} * d->info.pic_height;
    if (area == 0 || area > kLargestPicture || d->info.fps_numerator == 0 ||
        d->info.fps_denominator == 0) {
        error = "its picture size or frame rate cannot be shown";
        return nullptr;
    }
    d->context = th_decode_alloc(&d->info, d->setup);
    if (!d->context) {
        error = "its Theora set-up is damaged";
        return nullptr;
    }
    std::unique_ptr<TheoraClip> clip(new TheoraClip(std::move(d)));
    // A separate reader leaves the decoder's own position untouched. Without any packet the
    // granule stays -1 and the duration is 0.
    OggReader scan(file, OggCodec::Theora);
    ogg_packet first;
    ogg_int64_t last = scan.next(first) ? scan.lastGranule() : -1;
    clip->duration_ = last >= 0 ? std::max(0.0, th_granule_time(clip->decoder_->context, last)) : 0;
    return clip;
}

TheoraClip::TheoraClip(std::unique_ptr<Decoder> decoder) : decoder_(std::move(decoder)) {}

TheoraClip::~TheoraClip() = default;

int TheoraClip::width() const {
    return static_cast<int>(decoder_->info.pic_width);
}

int TheoraClip::height() const {
    return static_cast<int>(decoder_->info.pic_height);
}

double TheoraClip::framesPerSecond() const {
    return static_cast<double>(decoder_->info.fps_numerator) / decoder_->info.fps_denominator;
}

// Goes back to before the first picture with a new context and reader. The headers are skipped
// because their parsed form is still held.
bool TheoraClip::restart() {
    Decoder& d = *decoder_;
    th_decode_free(d.context);
    d.context = th_decode_alloc(&d.info, d.setup);
    d.reader = std::make_unique<OggReader>(d.file, OggCodec::Theora);
    d.frame = -1;
    d.has_pending = false;
    if (!d.context) return false;
    ogg_packet packet;
    while (d.reader->next(packet)) {
        if (isHeader(packet)) continue;
        d.hold(packet);
        return true;
    }
    return true;  // no pictures: the last one converted stays
}

const VideoFrame* TheoraClip::frameAt(double seconds) {
    Decoder& d = *decoder_;
    if (failed()) return frame_ready_ ? &frame_ : nullptr;
    // The small addition absorbs rounding: at 100 frames a second, 0.29 s multiplies to just under
    // 29 and would otherwise select frame 28.
    auto target =
        static_cast<ogg_int64_t>(std::floor(std::max(0.0, seconds) * framesPerSecond() + 1e-6));
    if (d.frame > target && !restart()) {
        failure_ = "its decoder does not start again";
        return frame_ready_ ? &frame_ : nullptr;
    }
    // Frames depend on earlier ones, so a jump ahead still decodes each packet in between.
    while (d.frame < target) {
        ogg_packet packet;
        if (d.has_pending) {
            packet = d.pending;
            d.has_pending = false;
        } else if (!d.reader->next(packet)) {
            break;  // the end: the last picture stays
        }
        ogg_int64_t granule = -1;
        int got = th_decode_packetin(d.context, &packet, &granule);
        if (got == 0) {
            // A repeated frame advances the index without setting this, so the converted picture
            // and its serial stay as they are.
            d.new_picture = true;
        } else if (got != TH_DUPFRAME) {
            failure_ = "a picture of it is damaged";
            break;
        }
        ogg_int64_t frame = granule >= 0 ? th_granule_frame(d.context, granule) : -1;
        d.frame = frame >= 0 ? frame : d.frame + 1;
    }
    // Also runs after a damaged packet, so the last good picture decoded in this call is still
    // shown.
    if (d.new_picture) convert();
    return frame_ready_ ? &frame_ : nullptr;
}

// Y'CbCr (BT.601, studio range) of the picture region to RGBA.
void TheoraClip::convert() {
    Decoder& d = *decoder_;
    // Cleared first, so a picture that cannot be fetched is not tried again on the next call.
    d.new_picture = false;
    th_ycbcr_buffer planes;
    if (th_decode_ycbcr_out(d.context, planes) != 0) return;
    const int w = width(), h = height();
    const int x0 = static_cast<int>(d.info.pic_x), y0 = static_cast<int>(d.info.pic_y);
    // Chroma is halved across except in 4:4:4, and halved down only in 4:2:0, where picture row 5
    // reads chroma row 2. The region's offset is added before halving to keep chroma aligned with
    // luma.
    const int sx = d.info.pixel_fmt == TH_PF_444 ? 0 : 1;
    const int sy = d.info.pixel_fmt == TH_PF_420 ? 1 : 0;
    frame_.w = w;
    frame_.h = h;
    frame_.rgba.resize(static_cast<std::size_t>(w) * h * 4);
    for (int y = 0; y < h; ++y) {
        const unsigned char* luma =
            planes[0].data + static_cast<std::ptrdiff_t>(y0 + y) * planes[0].stride;
        const int cy = (y0 + y) >> sy;
        const unsigned char* cb =
            planes[1].data + static_cast<std::ptrdiff_t>(cy) * planes[1].stride;
        const unsigned char* cr =
            planes[2].data + static_cast<std::ptrdiff_t>(cy) * planes[2].stride;
        std::uint8_t* out = frame_.rgba.data() + static_cast<std::size_t>(y) * w * 4;
        for (int x = 0; x < w; ++x) {
            const int cx = (x0 + x) >> sx;
            double l = 1.164 * (luma[x0 + x] - 16), u = cb[cx] - 128.0, v = cr[cx] - 128.0;
            out[4 * x + 0] = clamp8(l + 1.596 * v);
            out[4 * x + 1] = clamp8(l - 0.813 * v - 0.391 * u);
            out[4 * x + 2] = clamp8(l + 2.018 * u);
            out[4 * x + 3] = 255;
        }
    }
    frame_.serial = ++next_serial;
    frame_ready_ = true;
}

}  // namespace platform
