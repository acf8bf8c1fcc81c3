// The texture's PNG side: a load decoded at once or checked now and decoded
// when first used, a batch of waiting textures decoded side by side, and the
// encoder. The rest of the texture is in Texture2D.cpp.
#include "platform/Texture2D.h"

#include "platform/Log.h"

#include <libdeflate.h>
#include <spng.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#ifndef __EMSCRIPTEN__
#include <thread>
#endif

namespace platform {

namespace {

// Ancillary chunks (text, profiles, EXIF) are all we keep in memory while
// decoding; image data streams through. Generous for real files, small
// enough that a hostile one cannot balloon.
constexpr std::size_t kMaxChunkBytes = std::size_t{4} << 20;
constexpr std::size_t kMaxChunkCacheBytes = std::size_t{16} << 20;
constexpr int kMaxChunkCount = 1000;

struct SpngDeleter {
    void operator()(spng_ctx* ctx) const { spng_ctx_free(ctx); }
};
using SpngContext = std::unique_ptr<spng_ctx, SpngDeleter>;

// Opens a PNG for decoding and reads its header: a context with our limits,
// the image's size, or null with `why` set.
SpngContext OpenPng(std::span<const std::uint8_t> bytes, spng_ihdr& ihdr, std::string& why) {
    if (bytes.empty()) {
        why = "no data";
        return nullptr;
    }
    SpngContext ctx(spng_ctx_new(0));
    if (!ctx) {
        why = "out of memory";
        return nullptr;
    }
    spng_set_image_limits(ctx.get(), Texture2D::kMaxDimension, Texture2D::kMaxDimension);
    spng_set_chunk_limits(ctx.get(), kMaxChunkBytes, kMaxChunkCacheBytes);
    spng_set_option(ctx.get(), SPNG_CHUNK_COUNT_LIMIT, kMaxChunkCount);
    // libspng reads the buffer in place; it never writes through this pointer.
    spng_set_png_buffer(ctx.get(), bytes.data(), bytes.size());
    ihdr = {};
    if (int err = spng_get_ihdr(ctx.get(), &ihdr)) {
        why = spng_strerror(err);
        return nullptr;
    }
    if (ihdr.width == 0 || ihdr.height == 0 || ihdr.width > Texture2D::kMaxDimension ||
        ihdr.height > Texture2D::kMaxDimension) {
        why = "image size " + std::to_string(ihdr.width) + "x" + std::to_string(ihdr.height) + " out of range";
        return nullptr;
    }
    std::size_t size = 0;
    if (int err = spng_decoded_image_size(ctx.get(), SPNG_FMT_RGBA8, &size)) {
        why = spng_strerror(err);
        return nullptr;
    }
    if (size > Texture2D::kMaxDecodedBytes) {
        why = "image " + std::to_string(ihdr.width) + "x" + std::to_string(ihdr.height) + " too large";
        return nullptr;
    }
    return ctx;
}

// Decodes a PNG into RGBA rows, bottom row first; false with `why` set.
bool DecodePng(std::span<const std::uint8_t> bytes, PixelBytes& pixels, int& w, int& h, std::string& why) {
    spng_ihdr ihdr{};
    SpngContext ctx = OpenPng(bytes, ihdr, why);
    if (!ctx) return false;
    // PNG rows run top to bottom; ours bottom to top. A plain image is decoded
    // row by row straight into place; an interlaced one whole, then flipped.
    w = static_cast<int>(ihdr.width);
    h = static_cast<int>(ihdr.height);
    const std::size_t rowBytes = static_cast<std::size_t>(w) * 4;
    pixels.resize(rowBytes * static_cast<std::size_t>(h));  // every byte is decoded into before it is read
    if (ihdr.interlace_method == 0) {
        if (int err = spng_decode_image(ctx.get(), nullptr, 0, SPNG_FMT_RGBA8, SPNG_DECODE_TRNS | SPNG_DECODE_PROGRESSIVE)) {
            why = spng_strerror(err);
            return false;
        }
        for (int row = 0; row < h; ++row) {
            std::uint8_t* into = pixels.data() + rowBytes * static_cast<std::size_t>(h - 1 - row);
            const int err = spng_decode_row(ctx.get(), into, rowBytes);
            if (err == SPNG_EOI && row == h - 1) break;
            if (err) {
                why = spng_strerror(err);
                return false;
            }
        }
    } else {
        if (int err = spng_decode_image(ctx.get(), pixels.data(), pixels.size(), SPNG_FMT_RGBA8, SPNG_DECODE_TRNS)) {
            why = spng_strerror(err);
            return false;
        }
        for (int top = 0, bottom = h - 1; top < bottom; ++top, --bottom)
            std::swap_ranges(pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(top)),
                             pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(top + 1)),
                             pixels.begin() + static_cast<std::ptrdiff_t>(rowBytes * static_cast<std::size_t>(bottom)));
    }
    return true;
}

std::uint32_t Be32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) << 24 | static_cast<std::uint32_t>(p[1]) << 16 |
           static_cast<std::uint32_t>(p[2]) << 8 | static_cast<std::uint32_t>(p[3]);
}

// Walks the chunks after the signature: each whole with a matching checksum,
// image data present, the end chunk last. Empty when all is well, else why not.
std::string CheckChunks(std::span<const std::uint8_t> bytes) {
    std::size_t at = 8;
    bool data = false;
    while (bytes.size() - at >= 12) {
        const std::uint32_t length = Be32(bytes.data() + at);
        if (length > bytes.size() - at - 12) return "a chunk runs past the end of the file";
        const std::uint8_t* type = bytes.data() + at + 4;
        if (libdeflate_crc32(0, type, length + 4) != Be32(type + 4 + length)) return "a chunk's checksum does not match";
        if (std::memcmp(type, "IDAT", 4) == 0) data = true;
        if (std::memcmp(type, "IEND", 4) == 0) return data ? "" : "no image data";
        at += std::size_t{length} + 12;
    }
    return "the file ends before its end chunk";
}

}  // namespace

bool Texture2D::LoadImage(std::span<const std::uint8_t> bytes) {
    PixelBytes pixels;
    int w = 0, h = 0;
    std::string why;
    if (!DecodePng(bytes, pixels, w, h, why)) {
        Log::Error("cannot decode PNG into texture '" + name + "': " + why);
        return false;
    }
    m_width = w;
    m_height = h;
    m_format = TextureFormat::RGBA32;
    m_data = std::move(pixels);
    m_png.reset();
    m_standIn = nullptr;
    ClearChanges();
    MarkAllChanged();
    return true;
}

bool Texture2D::LoadImageWhenUsed(std::vector<std::uint8_t> bytes, StandIn standIn) {
    spng_ihdr ihdr{};
    std::string why;
    if (OpenPng(bytes, ihdr, why)) why = CheckChunks(bytes);
    if (!why.empty()) {
        Log::Error("cannot decode PNG into texture '" + name + "': " + why);
        return false;
    }
    m_width = static_cast<int>(ihdr.width);
    m_height = static_cast<int>(ihdr.height);
    m_format = TextureFormat::RGBA32;
    m_data = {};
    m_png = std::make_unique<std::vector<std::uint8_t>>(std::move(bytes));
    m_standIn = std::move(standIn);
    ClearChanges();
    MarkAllChanged();
    return true;
}

namespace {
// Decodes `png` as a texture of w x h; what went wrong, or empty.
std::string DecodeInto(const std::vector<std::uint8_t>& png, int w, int h, PixelBytes& pixels) {
    int dw = 0, dh = 0;
    std::string why;
    if (DecodePng(png, pixels, dw, dh, why)) {
        if (dw == w && dh == h) return "";
        why = "its size changed";  // cannot be for the same bytes; kept safe all the same
    }
    pixels.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0);  // transparent
    return why;
}
}  // namespace

void Texture2D::DecodeWaiting() const {
    const std::string why = DecodeInto(*m_png, m_width, m_height, m_data);
    m_png.reset();
    if (!why.empty()) {
        Log::Error("cannot decode PNG into texture '" + name + "': " + why);
        UseStandIn();
    }
    m_standIn = nullptr;
}

void Texture2D::UseStandIn() const {
    if (!m_standIn) return;
    const StandIn ask = std::move(m_standIn);
    m_standIn = nullptr;
    const std::shared_ptr<const Texture2D> other = ask();
    if (!other || other.get() == this || other->width() != m_width || other->height() != m_height) return;
    for (int y = 0; y < m_height; ++y)
        for (int x = 0; x < m_width; ++x) {
            const Color32 c = other->GetPixel32(x, y);
            std::uint8_t* p =
                m_data.data() +
                (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)) * 4;
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
}

void Texture2D::DecodePending(std::span<Texture2D* const> textures) {
    std::vector<Texture2D*> waiting;
    for (Texture2D* t : textures)
        if (t && t->m_png && std::find(waiting.begin(), waiting.end(), t) == waiting.end()) waiting.push_back(t);
#ifndef __EMSCRIPTEN__
    const unsigned threads = std::min<unsigned>(4, std::max(1u, std::thread::hardware_concurrency()));
    if (waiting.size() >= 2 && threads >= 2) {
        // Each texture is decoded by one thread into its own pixels; the lines are logged here after.
        std::vector<std::string> why(waiting.size());
        std::atomic<std::size_t> next{0};
        auto work = [&] {
            for (std::size_t i; (i = next++) < waiting.size();) {
                Texture2D& t = *waiting[i];
                why[i] = DecodeInto(*t.m_png, t.m_width, t.m_height, t.m_data);
            }
        };
        std::vector<std::thread> helpers;
        for (unsigned k = 1; k < std::min<std::size_t>(threads, waiting.size()); ++k) {
            try {
                helpers.emplace_back(work);
            } catch (...) {  // no more threads to be had: fewer do the work
                break;
            }
        }
        work();
        for (std::thread& t : helpers) t.join();
        for (std::size_t i = 0; i < waiting.size(); ++i) {
            waiting[i]->m_png.reset();
            if (!why[i].empty()) {
                Log::Error("cannot decode PNG into texture '" + waiting[i]->name + "': " + why[i]);
                waiting[i]->UseStandIn();
            }
            waiting[i]->m_standIn = nullptr;
        }
        return;
    }
#endif
    for (Texture2D* t : waiting) t->DecodeWaiting();
}

std::vector<std::uint8_t> Texture2D::EncodeToPNG(int compressionLevel) const {
    auto fail = [this](const char* why) {
        Log::Error("cannot encode texture '" + name + "' as PNG: " + why);
        return std::vector<std::uint8_t>{};
    };
    SpngContext ctx(spng_ctx_new(SPNG_CTX_ENCODER));
    if (!ctx) return fail("out of memory");
    spng_set_option(ctx.get(), SPNG_ENCODE_TO_BUFFER, 1);
    spng_set_option(ctx.get(), SPNG_IMG_COMPRESSION_LEVEL, std::clamp(compressionLevel, 0, 9));
    // Filtering buys ~25% smaller files at several times the encode cost; saves happen
    // while the child waits, so speed wins.
    spng_set_option(ctx.get(), SPNG_FILTER_CHOICE, SPNG_DISABLE_FILTERING);

    spng_ihdr ihdr{};
    ihdr.width = static_cast<std::uint32_t>(m_width);
    ihdr.height = static_cast<std::uint32_t>(m_height);
    ihdr.bit_depth = 8;
    ihdr.color_type = m_format == TextureFormat::RGBA32 ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR;
    if (int err = spng_set_ihdr(ctx.get(), &ihdr)) return fail(spng_strerror(err));

    // Rows go out top first, straight from our bottom-up memory, without a flipped copy.
    if (int err = spng_encode_image(ctx.get(), nullptr, 0, SPNG_FMT_PNG, SPNG_ENCODE_PROGRESSIVE | SPNG_ENCODE_FINALIZE))
        return fail(spng_strerror(err));
    const std::size_t rowBytes = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(BytesPerPixel());
    for (int y = m_height - 1; y >= 0; --y) {
        int err = spng_encode_row(ctx.get(), Pixels().data() + rowBytes * static_cast<std::size_t>(y), rowBytes);
        if (err == SPNG_EOI) break;
        if (err) return fail(spng_strerror(err));
    }

    std::size_t length = 0;
    int err = 0;
    void* buffer = spng_get_png_buffer(ctx.get(), &length, &err);
    if (!buffer || err) {
        std::free(buffer);
        return fail(err ? spng_strerror(err) : "no output");
    }
    const auto* begin = static_cast<const std::uint8_t*>(buffer);
    std::vector<std::uint8_t> out(begin, begin + length);
    std::free(buffer);
    return out;
}

}  // namespace platform
