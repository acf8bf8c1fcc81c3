/*
 * Builds clips from sound files held in memory. WAVE data is unpacked to 16-bit samples at once,
 * while an MP3 file is kept encoded with the length and lead taken from its headers. Both loaders
 * check the input before creating the clip, and a refusal is logged under the clip's name and
 * returns null.
 */
#include "platform/AudioClip.h"

#include <cstring>

#include "platform/Log.h"
#include "platform/Mp3Header.h"

namespace platform {

namespace {
// The top byte is widened to unsigned first, because shifting it by 24 as an int could run into
// the sign bit.
std::uint32_t U32(const std::uint8_t* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (std::uint32_t{p[3]} << 24); }
std::uint16_t U16(const std::uint8_t* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::shared_ptr<AudioClip> Fail(const std::string& name, const char* why) {
    Log::Error("audio clip \"" + name + "\": " + why);
    return nullptr;
}
}  // namespace

std::shared_ptr<AudioClip> AudioClip::FromWav(std::span<const std::uint8_t> bytes, std::string name) {
    if (bytes.size() < 12 || std::memcmp(bytes.data(), "RIFF", 4) != 0 || std::memcmp(bytes.data() + 8, "WAVE", 4) != 0)
        return Fail(name, "not a WAVE file");
    int format = 0, channels = 0, bits = 0;
    std::uint32_t rate = 0;
    const std::uint8_t* data = nullptr;
    std::size_t dataSize = 0;
    std::size_t pos = 12;
    // A chunk header is 8 bytes, so this condition also keeps avail from wrapping below zero.
    while (pos + 8 <= bytes.size()) {
        const std::uint8_t* chunk = bytes.data() + pos;
        std::size_t size = U32(chunk + 4);
        std::size_t avail = bytes.size() - pos - 8;
        if (std::memcmp(chunk, "fmt ", 4) == 0) {
            if (size < 16 || size > avail) return Fail(name, "broken format chunk");
            format = U16(chunk + 8);
            channels = U16(chunk + 10);
            rate = U32(chunk + 12);
            bits = U16(chunk + 22);
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            data = chunk + 8;
            dataSize = size > avail ? avail : size;  // a truncated file keeps what it has
            break;
        }
        if (size > avail) break;
        // Chunks are padded to an even length: one of 5 bytes takes 8 + 5 + 1 = 14.
        pos += 8 + size + (size & 1);
    }
    // The walk stops at the sample data, so a format chunk placed after it is not read, format
    // stays 0 and the file is refused here.
    if (format != 1) return Fail(name, "only PCM is supported");
    if (channels < 1 || channels > 2) return Fail(name, "only mono and stereo are supported");
    if (rate < 1000 || rate > 192000) return Fail(name, "unsupported sample rate");
    if (bits != 8 && bits != 16) return Fail(name, "only 8- and 16-bit samples are supported");
    if (!data) return Fail(name, "no sample data");

    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->frequency = static_cast<int>(rate);
    clip->channels = channels;
    std::size_t frameBytes = static_cast<std::size_t>(channels) * (bits / 8);
    // The division drops an incomplete last frame: 10 bytes of 16-bit stereo at 4 bytes a frame
    // give 2 frames, so 4 samples.
    std::size_t count = dataSize / frameBytes * channels;
    clip->samples.resize(count);
    // 8-bit samples are unsigned around 128, so 0 becomes -32768, 128 becomes 0 and 255 becomes
    // 32512.
    for (std::size_t i = 0; i < count; ++i)
        clip->samples[i] =
            bits == 16 ? static_cast<std::int16_t>(U16(data + 2 * i)) : static_cast<std::int16_t>((data[i] - 128) << 8);
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromMp3(std::span<const std::uint8_t> bytes, std::string name) {
    Mp3Header header;
    std::string why;
    // The name is moved into the clip only after the last check, since Fail still needs it.
    if (!Mp3Header::Scan(bytes, header, why)) return Fail(name, why.c_str());
    if (header.frames <= 0) return Fail(name, "no sound in the MP3 file");
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->frequency = header.frequency;
    clip->channels = header.channels;
    clip->encoded.assign(bytes.begin(), bytes.end());
    // The lead set below depends on the header: a delay of 576 gives 576 + 529 = 1105, and a
    // header with neither delay nor padding gives 0.
    clip->encodedFrames = header.frames;
    // The encoder's delay and the decoder's own 529 samples.
    clip->encodedLead = header.delay > 0 || header.padding > 0 ? header.delay + 529 : 0;
    return clip;
}

}  // namespace platform
