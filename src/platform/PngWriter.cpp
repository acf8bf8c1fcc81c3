#include "platform/PngWriter.h"

#include <libdeflate.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <new>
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

// A byte buffer that grows and is never cleared.
class Buffer {
public:
    std::uint8_t* Get(std::size_t n) {
        if (n > m_size) {
            m_bytes.reset(new (std::nothrow) std::uint8_t[n]);
            m_size = m_bytes ? n : 0;
        }
        return m_bytes.get();
    }
    std::size_t size() const { return m_size; }
    void Release() {
        m_bytes.reset();
        m_size = 0;
    }

private:
    std::unique_ptr<std::uint8_t[]> m_bytes;
    std::size_t m_size = 0;
};

struct EncodeScratch {
    Buffer raw, zlib;
    std::unique_ptr<libdeflate_compressor, CompressorDeleter> compressor;
    int level = 0;
    // Kept up to the size of a 2048 x 2048 picture; a larger one's buffers go
    // once it is encoded.
    static constexpr std::size_t kKeptBytes = std::size_t{2049} * 2048 * 4 + (1 << 20);
    void Trim() {
        if (raw.size() > kKeptBytes) raw.Release();
        if (zlib.size() > kKeptBytes) zlib.Release();
    }
};

EncodeScratch& Scratch() {
    static thread_local EncodeScratch scratch;
    return scratch;
}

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
    // pass costs no more than a copy. The buffers and the compressor are kept
    // for the next picture of the thread: every byte of them is written
    // before it is read, so they are never cleared.
    EncodeScratch& scratch = Scratch();
    const std::size_t rawBytes = (rowBytes + 1) * static_cast<std::size_t>(h);
    std::uint8_t* raw = scratch.raw.Get(rawBytes);
    if (!raw) return fail("out of memory");
    for (int y = 0; y < h; ++y) {
        std::uint8_t* dst = raw + (rowBytes + 1) * static_cast<std::size_t>(y);
        dst[0] = 0;
        std::memcpy(dst + 1, texture.RawData() + rowBytes * static_cast<std::size_t>(h - 1 - y), rowBytes);
    }

    const int clamped = std::clamp(level, 1, 12);
    if (!scratch.compressor || scratch.level != clamped) {
        scratch.compressor.reset(libdeflate_alloc_compressor(clamped));
        scratch.level = clamped;
    }
    if (!scratch.compressor) return fail("out of memory");
    const std::size_t bound = libdeflate_zlib_compress_bound(scratch.compressor.get(), rawBytes);
    std::uint8_t* zlib = scratch.zlib.Get(bound);
    if (!zlib) return fail("out of memory");
    const std::size_t zlibBytes = libdeflate_zlib_compress(scratch.compressor.get(), raw, rawBytes, zlib, bound);
    if (zlibBytes == 0) return fail("compression failed");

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
        PutChunk(out, "IDAT", zlib + at, std::min(kIdatBytes, zlibBytes - at));
    PutChunk(out, "IEND", nullptr, 0);
    scratch.Trim();
    return out;
}

}  // namespace platform
