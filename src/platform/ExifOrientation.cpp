/*
 * Finds the photo's turn in two stages. Read steps from segment to segment until one carries an
 * EXIF payload, then hands the rest of that payload to FromTiff, whose answer is final. FromTiff
 * picks the byte order from the first two bytes and scans one directory through Tiff's checked
 * reads. Bad input at either stage gives 1, so callers get no separate error.
 */
#include "platform/ExifOrientation.h"

#include <cstring>

namespace platform::ExifOrientation {

namespace {

constexpr std::uint16_t kOrientationTag = 0x0112;
constexpr std::uint16_t kShortType = 3;
// An image file directory holding more entries than this is not a real one.
constexpr std::uint32_t kMaxEntries = 1000;

struct Tiff {
    std::span<const std::uint8_t> bytes;
    bool little = true;
    bool Read16(std::size_t at, std::uint16_t& v) const {
        // Compared by subtraction because at + 2 could wrap for a huge offset.
        if (at > bytes.size() || bytes.size() - at < 2) return false;
        v = little ? static_cast<std::uint16_t>(bytes[at] | bytes[at + 1] << 8)
                   : static_cast<std::uint16_t>(bytes[at] << 8 | bytes[at + 1]);
        return true;
    }
    bool Read32(std::size_t at, std::uint32_t& v) const {
        std::uint16_t a = 0, b = 0;
        if (!Read16(at, a) || !Read16(at + 2, b)) return false;
        v = little ? (std::uint32_t{b} << 16 | a) : (std::uint32_t{a} << 16 | b);
        return true;
    }
};

// The orientation in a TIFF block (the EXIF payload after its "Exif\0\0").
int FromTiff(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 8) return 1;
    Tiff t{bytes, true};
    if (bytes[0] == 'I' && bytes[1] == 'I')
        t.little = true;
    else if (bytes[0] == 'M' && bytes[1] == 'M')
        t.little = false;
    else
        return 1;
    std::uint16_t magic = 0;
    std::uint32_t ifd = 0;
    if (!t.Read16(2, magic) || magic != 42 || !t.Read32(4, ifd)) return 1;
    std::uint16_t count = 0;
    if (!t.Read16(ifd, count) || count > kMaxEntries) return 1;
    for (std::uint32_t i = 0; i < count; ++i) {
        // Offsets count from the start of the TIFF block. The directory opens with a 2-byte count,
        // then 12-byte entries: with ifd 8, entry 1 starts at 8 + 2 + 12 = 22.
        const std::size_t entry = std::size_t{ifd} + 2 + 12 * std::size_t{i};
        std::uint16_t tag = 0, type = 0, value = 0;
        std::uint32_t n = 0;
        // A single short fills the first two bytes of the 4-byte value field in either byte order,
        // so Read16 suffices.
        if (!t.Read16(entry, tag) || !t.Read16(entry + 2, type) || !t.Read32(entry + 4, n) || !t.Read16(entry + 8, value))
            return 1;
        if (tag != kOrientationTag) continue;
        return type == kShortType && n == 1 && value >= 1 && value <= 8 ? value : 1;
    }
    return 1;
}

}  // namespace

int Read(std::span<const std::uint8_t> jpeg) {
    if (jpeg.size() < 4 || jpeg[0] != 0xFF || jpeg[1] != 0xD8) return 1;
    std::size_t at = 2;
    while (at + 4 <= jpeg.size()) {
        if (jpeg[at] != 0xFF) return 1;
        const std::uint8_t marker = jpeg[at + 1];
        if (marker == 0xFF) {  // fill byte
            ++at;
            continue;
        }
        if (marker == 0xDA || marker == 0xD9) return 1;  // picture data or the end: no tag before it
        const std::size_t length = std::size_t{jpeg[at + 2]} << 8 | jpeg[at + 3];
        // The length counts its own two bytes but not the marker: 16 means 14 payload bytes and a
        // step of 18. Below 2, length - 2 would wrap.
        if (length < 2 || length > jpeg.size() - at - 2) return 1;
        const std::span<const std::uint8_t> payload = jpeg.subspan(at + 4, length - 2);
        if (marker == 0xE1 && payload.size() >= 6 && std::memcmp(payload.data(), "Exif\0\0", 6) == 0)
            return FromTiff(payload.subspan(6));
        at += 2 + length;
    }
    return 1;
}

}  // namespace platform::ExifOrientation
