/*
 * Turns the Vorbis stream of an Ogg file into interleaved 16-bit samples. The first pcm() call
 * runs decode() and keeps its result, and a failure is kept too, so later calls neither read the
 * file nor log again. decode() takes packets in stream order, three headers and then audio, and
 * its libvorbis state frees itself on every return.
 */
#include "platform/vorbis_track.h"

#include <vorbis/codec.h>

#include <algorithm>
#include <cmath>

#include "platform/log.h"
#include "platform/ogg_reader.h"

namespace platform {

namespace {

// No clip of the game lasts two hours: a longer track is damage (and would not fit a mixer).
constexpr double kLongestSeconds = 2 * 60 * 60;

// Frees whatever decode() had set up when it returned. The flags matter because a damaged header
// ends decoding before dsp and block exist. The block goes before the dsp it was made from, and
// info goes last because the dsp points to it.
struct VorbisState {
    VorbisState() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    ~VorbisState() {
        if (block_ready) vorbis_block_clear(&block);
        if (dsp_ready) vorbis_dsp_clear(&dsp);
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    vorbis_info info;
    vorbis_comment comment;
    vorbis_dsp_state dsp;
    vorbis_block block;
    bool dsp_ready = false, block_ready = false;
};

}  // namespace

bool VorbisTrack::present(const std::filesystem::path& file) {
    OggReader reader(file, OggCodec::Vorbis);
    ogg_packet packet;
    return reader.next(packet);
}

const Pcm* VorbisTrack::pcm() const {
    if (!tried_) {
        tried_ = true;
        Pcm out;
        std::string error;
        if (decode(out, error))
            pcm_ = std::move(out);
        else if (log_)
            log_->error(file_.string() + ": its sound track does not decode (" + error + ")");
    }
    return pcm_ ? &*pcm_ : nullptr;
}

bool VorbisTrack::decode(Pcm& out, std::string& error) const {
    OggReader reader(file_, OggCodec::Vorbis);
    VorbisState v;
    ogg_packet packet;
    for (int header = 0; header < 3; ++header) {
        if (!reader.next(packet)) {
            error = "its Vorbis headers are cut short";
            return false;
        }
        if (vorbis_synthesis_headerin(&v.info, &v.comment, &packet) != 0) {
            error = "its Vorbis headers are damaged";
            return false;
        }
    }
    if (v.info.channels < 1 || v.info.rate < 1 || vorbis_synthesis_init(&v.dsp, &v.info) != 0) {
        error = "its Vorbis set-up is damaged";
        return false;
    }
    v.dsp_ready = true;
    vorbis_block_init(&v.dsp, &v.block);
    v.block_ready = true;
    out.rate = static_cast<int>(v.info.rate);
    out.channels = v.info.channels;
    // Counts samples over all channels, as out.samples does: stereo at 44100 Hz gives 7200 * 44100
    // * 2 = 635040000.
    const double longest = kLongestSeconds * out.rate * out.channels;
    while (reader.next(packet)) {
        // A packet that does not decode is passed over, and the track goes on with the next one.
        if (vorbis_synthesis(&v.block, &packet) == 0) vorbis_synthesis_blockin(&v.dsp, &v.block);
        float** channels = nullptr;
        int frames = 0;
        while ((frames = vorbis_synthesis_pcmout(&v.dsp, &channels)) > 0) {
            for (int i = 0; i < frames; ++i)
                for (int c = 0; c < out.channels; ++c)
                    out.samples.push_back(static_cast<std::int16_t>(
                        std::lround(std::clamp(channels[c][i], -1.0f, 1.0f) * 32767)));
            // Tells libvorbis the frames were taken; without it pcmout would hand out the same
            // ones forever.
            vorbis_synthesis_read(&v.dsp, frames);
        }
        if (static_cast<double>(out.samples.size()) > longest) {
            error = "it lasts longer than two hours";
            return false;
        }
    }
    return true;
}

}  // namespace platform
