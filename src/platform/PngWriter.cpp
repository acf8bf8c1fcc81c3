#include "platform/PngWriter.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>

#include "platform/Log.h"

namespace platform {

namespace {

// IDAT chunks of at most this many bytes: far below any decoder's chunk limit.
constexpr std::size_t kIdatBytes = 256 * 1024;

void PutU32(std::vector<std::uint8_t>& out, std::uint32_t v) {
    const std::uint8_t b[4] = {static_cast<std::uint8_t>(v >> 24), static_cast<std::uint8_t>(v >> 16),
                               static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)};
    out.insert(out.end(), b, b + 4);
}

// Length, type, data and the CRC of type and data.
void PutChunk(std::vector<std::uint8_t>& out, const char type[4], const std::uint8_t* data, std::size_t n) {
    PutU32(out, static_cast<std::uint32_t>(n));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    if (n) out.insert(out.end(), data, data + n);
    PutU32(out, libdeflate_crc32(0, out.data() + typeAt, n + 4));
}

struct CompressorDeleter {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

}  // namespace

std::vector<std::uint8_t> PngWriter::Encode(const Texture2D& texture, int level) {
    auto fail = [&texture](const char* why) {
        Log::Error("cannot encode texture '" + texture.name + "' as PNG: " + why);
        return std::vector<std::uint8_t>{};
    };
    const int w = texture.width(), h = texture.height();
    if (w <= 0 || h <= 0) return fail("it has no pixels");
    const int bpp = texture.BytesPerPixel();
    const std::size_t rowBytes = static_cast<std::size_t>(w) * static_cast<std::size_t>(bpp);

    // Each row top first behind its filter byte 0 (none): flat colour and the
    // textured looks' scattered alphas compress better unfiltered, and the
    // pass costs no more than a copy.
    std::vector<std::uint8_t> raw((rowBytes + 1) * static_cast<std::size_t>(h));
    for (int y = 0; y < h; ++y) {
        std::uint8_t* dst = raw.data() + (rowBytes + 1) * static_cast<std::size_t>(y);
        dst[0] = 0;
        std::memcpy(dst + 1, texture.RawData() + rowBytes * static_cast<std::size_t>(h - 1 - y), rowBytes);
    }

    std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor(
        libdeflate_alloc_compressor(std::clamp(level, 1, 12)));
    if (!compressor) return fail("out of memory");
    std::vector<std::uint8_t> zlib(libdeflate_zlib_compress_bound(compressor.get(), raw.size()));
    const std::size_t zlibBytes =
        libdeflate_zlib_compress(compressor.get(), raw.data(), raw.size(), zlib.data(), zlib.size());
    if (zlibBytes == 0) return fail("compression failed");
    raw = {};

    std::vector<std::uint8_t> out;
    out.reserve(zlibBytes + zlibBytes / kIdatBytes * 12 + 64);
    static const std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    out.insert(out.end(), kSignature, kSignature + 8);
    std::uint8_t ihdr[13];
    for (int i = 0; i < 4; ++i) {
        ihdr[i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(w) >> (24 - 8 * i));
        ihdr[4 + i] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(h) >> (24 - 8 * i));
    }
    ihdr[8] = 8;                         // bits per channel
    ihdr[9] = bpp == 4 ? 6 : 2;          // RGBA or RGB
    ihdr[10] = ihdr[11] = ihdr[12] = 0;  // deflate, adaptive filtering (each row says which), no interlace
    PutChunk(out, "IHDR", ihdr, sizeof ihdr);
    for (std::size_t at = 0; at < zlibBytes; at += kIdatBytes)
        PutChunk(out, "IDAT", zlib.data() + at, std::min(kIdatBytes, zlibBytes - at));
    PutChunk(out, "IEND", nullptr, 0);
    return out;
}

}  // namespace platform
