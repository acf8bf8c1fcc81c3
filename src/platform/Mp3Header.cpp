#include "platform/Mp3Header.h"

#include <algorithm>
#include <cstring>

namespace platform {

namespace {

struct Frame {
    int version = 0;  // 3 MPEG-1, 2 MPEG-2, 0 MPEG-2.5
    int frequency = 0;
    int channels = 0;
    int size = 0;     // bytes, header included
    int samples = 0;  // per channel
};

constexpr int kRates[3] = {44100, 48000, 32000};
constexpr int kKbitsV1[16] = {0, 32, 40, 48, 56, 64, 80, 96, 112, 128, 160, 192, 224, 256, 320, 0};
constexpr int kKbitsV2[16] = {0, 8, 16, 24, 32, 40, 48, 56, 64, 80, 96, 112, 128, 144, 160, 0};

// A Layer III frame header at p (four bytes there), or false.
bool ReadFrame(const std::uint8_t* p, Frame& f) {
    if (p[0] != 0xFF || (p[1] & 0xE0) != 0xE0) return false;
    const int version = (p[1] >> 3) & 3, layer = (p[1] >> 1) & 3;
    const int rateIndex = (p[2] >> 2) & 3, bitIndex = p[2] >> 4;
    if (version == 1 || layer != 1 || rateIndex == 3) return false;
    const int kbits = version == 3 ? kKbitsV1[bitIndex] : kKbitsV2[bitIndex];
    if (kbits == 0) return false;  // free format or a bad index
    f.version = version;
    f.frequency = kRates[rateIndex] >> (version == 3 ? 0 : version == 2 ? 1 : 2);
    f.channels = (p[3] >> 6) == 3 ? 1 : 2;
    f.samples = version == 3 ? 1152 : 576;
    f.size = (version == 3 ? 144000 : 72000) * kbits / f.frequency + ((p[2] >> 1) & 1);
    return true;
}

std::uint32_t Be32(const std::uint8_t* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}

// The encoder delay and padding from a Xing/Info frame's LAME tag; false when
// the frame is an ordinary one with sound.
bool ReadInfoFrame(const std::uint8_t* p, const Frame& f, int& delay, int& padding) {
    const int sideInfo = f.version == 3 ? (f.channels == 1 ? 17 : 32) : (f.channels == 1 ? 9 : 17);
    int at = 4 + sideInfo;
    if (at + 8 > f.size || (std::memcmp(p + at, "Xing", 4) != 0 && std::memcmp(p + at, "Info", 4) != 0)) return false;
    const std::uint32_t flags = Be32(p + at + 4);
    at += 8 + (flags & 1 ? 4 : 0) + (flags & 2 ? 4 : 0) + (flags & 4 ? 100 : 0) + (flags & 8 ? 4 : 0);
    delay = padding = 0;
    if (at + 24 <= f.size && (std::memcmp(p + at, "LAME", 4) == 0 || std::memcmp(p + at, "Lavc", 4) == 0)) {
        delay = (p[at + 21] << 4) | (p[at + 22] >> 4);
        padding = ((p[at + 22] & 0x0F) << 8) | p[at + 23];
    }
    return true;
}

}  // namespace

bool Mp3Header::Scan(std::span<const std::uint8_t> bytes, Mp3Header& out, std::string& why) {
    out = Mp3Header{};
    const std::size_t n = bytes.size();
    const std::uint8_t* b = bytes.data();
    std::size_t pos = 0;
    if (n >= 10 && std::memcmp(b, "ID3", 3) == 0) {  // an ID3v2 tag: its size is four 7-bit bytes
        const std::size_t tag =
            (std::size_t{b[6] & 0x7Fu} << 21) | ((b[7] & 0x7Fu) << 14) | ((b[8] & 0x7Fu) << 7) | (b[9] & 0x7Fu);
        pos = 10 + tag + ((b[5] & 0x10) ? 10 : 0);
    }
    Frame first;
    bool found = false;
    std::int64_t frames = 0, samples = 0;
    while (pos + 4 <= n) {
        Frame f;
        if (!ReadFrame(b + pos, f) || (found && (f.version != first.version || f.frequency != first.frequency))) {
            ++pos;  // not a frame of this stream: look for the next one
            continue;
        }
        if (pos + static_cast<std::size_t>(f.size) > n) break;  // a cut last frame is not played
        if (!found) {
            // A sync pattern in other data: the frame after it must be one too.
            Frame next;
            const std::size_t after = pos + static_cast<std::size_t>(f.size);
            if (after + 4 <= n && !(ReadFrame(b + after, next) && next.frequency == f.frequency)) {
                ++pos;
                continue;
            }
            found = true;
            first = f;
            out.frequency = f.frequency;
            out.channels = f.channels;
            if (ReadInfoFrame(b + pos, f, out.delay, out.padding)) {
                pos += static_cast<std::size_t>(f.size);
                continue;
            }
        }
        ++frames;
        samples += f.samples;
        pos += static_cast<std::size_t>(f.size);
    }
    if (!found) {
        why = "no MPEG Layer III frame";
        return false;
    }
    out.audioFrames = frames;
    out.frames = std::max<std::int64_t>(0, samples - out.delay - out.padding);
    return true;
}

}  // namespace platform
