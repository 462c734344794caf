#pragma once
// An Ogg Theora clip's pictures, decoded on demand for the clip time asked for: the frame
// shown at t is the last one that starts at or before t. Decoding goes forward from the
// last frame decoded (from the start again when an earlier time is asked, as a looping
// clip does), and each frame shown is converted to RGBA once.
//
// A file that is no Theora video, or whose headers are cut or damaged, does not open (the
// reason is given). A damaged packet later on keeps the last good frame and marks the
// clip failed, with its reason.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform {

struct VideoFrame {
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;  // rows from the top, 4 bytes a pixel
    std::uint64_t serial = 0;        // differs for every frame converted, across clips
};

class TheoraClip {
public:
    // Null with `error` set when the file does not open as a Theora clip.
    static std::unique_ptr<TheoraClip> open(const std::filesystem::path& file, std::string& error);
    ~TheoraClip();
    TheoraClip(const TheoraClip&) = delete;
    TheoraClip& operator=(const TheoraClip&) = delete;

    int width() const;  // of the picture, in pixels
    int height() const;
    double framesPerSecond() const;
    // Up to the end of its last frame, in seconds; 0 for a clip without frames.
    double duration() const { return duration_; }

    // The frame shown at `seconds` of clip time; null before the first frame is decoded.
    const VideoFrame* frameAt(double seconds);
    bool failed() const { return !failure_.empty(); }
    const std::string& failure() const { return failure_; }

private:
    struct Decoder;
    explicit TheoraClip(std::unique_ptr<Decoder> decoder);
    bool restart();
    void convert();

    std::unique_ptr<Decoder> decoder_;
    double duration_ = 0;
    VideoFrame frame_;
    bool frame_ready_ = false;  // frame_ holds the decoder's current picture
    std::string failure_;
};

}  // namespace platform
