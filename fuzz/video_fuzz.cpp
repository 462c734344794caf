// Fuzzes the video readers (an .ogv file's Theora pictures and Vorbis track): any file
// either does not open, with its reason, or gives pictures of its size for any time asked,
// forwards and back, and a track that decodes or is logged.
#include <cstdlib>

#include "fuzz_support.h"
#include "platform/log.h"
#include "platform/theora_clip.h"
#include "platform/vorbis_track.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const std::filesystem::path file = fuzz::freshFolder("video") / "clip.ogv";
    static platform::Log log;
    log.setQuiet(true);
    fuzz::writeFile(file, fuzz::text(data, size));
    std::string error;
    if (std::unique_ptr<platform::TheoraClip> clip = platform::TheoraClip::open(file, error)) {
        for (double at : {0.0, clip->duration() / 2, clip->duration() + 1, 0.0}) {
            const platform::VideoFrame* frame = clip->frameAt(at);
            if (frame && (frame->w != clip->width() || frame->h != clip->height() ||
                          frame->rgba.size() != static_cast<std::size_t>(frame->w) * frame->h * 4))
                std::abort();
        }
    } else if (error.empty()) {
        std::abort();  // a refusal always says why
    }
    if (platform::VorbisTrack::present(file)) platform::VorbisTrack(file, &log).pcm();
    return 0;
}
