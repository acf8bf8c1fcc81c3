// What an MP3 file's frame headers tell without decoding it: the sample rate,
// the channel count and the exact number of sample frames a decoder puts out.
// The headers are walked from the first frame (after an ID3v2 tag) to the
// last whole one; a Xing/Info frame carries no sound, and the LAME tag in it
// names the encoder's delay and padding, which gapless decoders leave out.
#pragma once

#include <cstdint>
#include <span>
#include <string>

namespace platform {

struct Mp3Header {
    int frequency = 0;             // samples per second
    int channels = 0;              // 1 or 2
    std::int64_t frames = 0;       // sample frames after the delay and padding are taken off
    int delay = 0;                 // encoder delay from the LAME tag (0 without one)
    int padding = 0;               // encoder padding from the LAME tag
    std::int64_t audioFrames = 0;  // MPEG frames with sound

    // False (with the reason in `why`) when no MPEG Layer III frame is found.
    static bool Scan(std::span<const std::uint8_t> bytes, Mp3Header& out, std::string& why);
};

}  // namespace platform
