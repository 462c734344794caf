#pragma once
// Writes Ogg Theora clips for the tests with libtheora's encoder: each frame one flat
// colour, so that a decoder's pictures can be checked by their colour.

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

struct Rgb {
    std::uint8_t r, g, b;
};

// The bytes of an .ogv file: `frames` pictures of w x h (multiples of 16) at `fps`; with
// `tone_hz` above 0, a Vorbis track of a sine tone of that pitch as long as the pictures.
std::string theoraClip(const std::vector<Rgb>& frames, int w, int h, int fps, double tone_hz = 0);

// The bytes of an .ogg file: a mono Vorbis tone at a quarter of full scale.
std::string vorbisTone(double hz, double seconds);

}  // namespace testing_support
