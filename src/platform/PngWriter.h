// PNG files written for speed at a small size: rows unfiltered, the whole
// image deflated in one pass by libdeflate, split into IDAT chunks of a
// modest size that every decoder reads. RGBA8 and RGB8 textures. Each thread
// keeps its buffers and compressor for its next picture.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/Texture2D.h"

namespace platform {

class PngWriter {
public:
    // Compression level of libdeflate, 1 (fastest) to 12.
    static constexpr int kDefaultLevel = 1;

    // The PNG bytes of the texture, rows top first; empty (and a log line) on failure.
    static std::vector<std::uint8_t> Encode(const Texture2D& texture, int level = kDefaultLevel);
};

}  // namespace platform
