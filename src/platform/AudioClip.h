// A sound loaded from the resources: its name (file name without extension),
// its length and, for the mixer, its samples as 16-bit PCM, or the MP3 file
// itself, which the sound output decodes when the clip first plays (a browser
// off the page's thread; the headless clock needs only the length).
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace platform {

class AudioClip {
public:
    std::string name;
    std::string path;   // resource path without extension
    int frequency = 0;  // samples per second
    int channels = 0;
    std::vector<std::int16_t> samples;  // interleaved
    std::vector<std::uint8_t> encoded;  // an MP3 clip's file; its samples stay empty
    std::int64_t encodedFrames = 0;     // the sample frames the MP3 decodes to
    int encodedLead = 0;                // frames before them from a decoder that ignores the LAME tag

    std::int64_t frameCount() const {
        return encoded.empty() ? (channels > 0 ? static_cast<std::int64_t>(samples.size()) / channels : 0) : encodedFrames;
    }
    float length() const {
        return frequency > 0 && channels > 0 ? static_cast<float>(static_cast<double>(frameCount()) / frequency) : 0.0f;
    }

    // Decodes a RIFF/WAVE file of 8- or 16-bit PCM. Null on anything else.
    static std::shared_ptr<AudioClip> FromWav(std::span<const std::uint8_t> bytes, std::string name);
    // Keeps an MPEG Layer III file, its length read from the frame headers. Null when it has none.
    static std::shared_ptr<AudioClip> FromMp3(std::span<const std::uint8_t> bytes, std::string name);
};

}  // namespace platform
