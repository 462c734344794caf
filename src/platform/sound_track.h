#pragma once
// Sound that a file carries beside other things (a video's own track), for a sink to play
// on a sound channel (sounds.h) in place of a sound file: decoded when first asked for.

#include <cstdint>
#include <vector>

namespace platform {

struct Pcm {
    int rate = 0;
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved
};

class SoundTrack {
public:
    virtual ~SoundTrack() = default;
    // The decoded sound; null when it does not decode (the track logs why).
    virtual const Pcm* pcm() const = 0;
};

}  // namespace platform
