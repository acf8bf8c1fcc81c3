// A sound loaded from the resources: its name (file name without extension),
// its length and, for the mixer, its samples as 16-bit PCM.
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

    float length() const {
        return frequency > 0 && channels > 0
                   ? static_cast<float>(samples.size()) / static_cast<float>(channels) / static_cast<float>(frequency)
                   : 0.0f;
    }

    // Decodes a RIFF/WAVE file of 8- or 16-bit PCM. Null on anything else.
    static std::shared_ptr<AudioClip> FromWav(std::span<const std::uint8_t> bytes, std::string name);
};

}  // namespace platform
