// Decoding a picture a grown-up brings (a photo, a scan, a drawing): PNG or
// JPEG of any size within the limits, refused from its header alone when it
// is too big (no pixel memory is taken for a decompression bomb), shrunk
// while it is decoded to what the caller needs, and turned upright by its
// EXIF orientation.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace platform {

struct PhotoLimits {
    std::size_t maxBytes = std::size_t{40} << 20;
    std::uint64_t maxPixels = 50'000'000;
    // The longer side of the result is brought down to between this and
    // twice this (never enlarged): later work needs no more.
    int wantLongSide = 1024;
};

struct DecodedPhoto {
    int width = 0, height = 0;          // upright, after shrinking
    int fileWidth = 0, fileHeight = 0;  // as stored in the file
    int orientation = 1;                // the EXIF tag that was applied
    std::vector<std::uint8_t> rgba;     // width x height x 4, rows top first
};

namespace PhotoDecoder {

// True with `out` filled; otherwise false with a one-line reason for people
// in `error` and `out` untouched.
bool Decode(std::span<const std::uint8_t> bytes, const PhotoLimits& limits, DecodedPhoto& out, std::string& error);

}  // namespace PhotoDecoder

}  // namespace platform
