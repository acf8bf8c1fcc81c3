// Small pictures for tests: PNG and JPEG bytes made in memory.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>
#include <libdeflate.h>

#include "platform/Texture2D.h"

namespace testsupport {

using platform::Color32;
using platform::Texture2D;

// A PNG of w x h whose top row is red and the rest blue.
inline std::vector<std::uint8_t> Png(int w, int h) {
    Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.SetPixel32(x, y, y == h - 1 ? Color32{255, 0, 0, 255} : Color32{0, 0, 255, 255});
    return t.EncodeToPNG();
}

// A zlib stream of `raw` (a PNG's image data once its rows are laid out).
inline std::vector<std::uint8_t> Zlib(const std::vector<std::uint8_t>& raw) {
    libdeflate_compressor* z = libdeflate_alloc_compressor(6);
    std::vector<std::uint8_t> packed(libdeflate_zlib_compress_bound(z, raw.size()));
    packed.resize(libdeflate_zlib_compress(z, raw.data(), raw.size(), packed.data(), packed.size()));
    libdeflate_free_compressor(z);
    return packed;
}

// A PNG of w x h (colour type and depth as in its header) around the given
// image data, every chunk's checksum right, whatever the data holds.
inline std::vector<std::uint8_t> PngAround(int w, int h, int colourType, int depth, const std::vector<std::uint8_t>& idat) {
    std::vector<std::uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    auto put32 = [](std::vector<std::uint8_t>& b, std::uint32_t v) {
        for (int k = 3; k >= 0; --k) b.push_back(static_cast<std::uint8_t>(v >> (8 * k)));
    };
    auto chunk = [&](const char* type, const std::vector<std::uint8_t>& data) {
        put32(out, static_cast<std::uint32_t>(data.size()));
        std::vector<std::uint8_t> body(type, type + 4);
        body.insert(body.end(), data.begin(), data.end());
        out.insert(out.end(), body.begin(), body.end());
        put32(out, libdeflate_crc32(0, body.data(), body.size()));
    };
    std::vector<std::uint8_t> ihdr;
    put32(ihdr, static_cast<std::uint32_t>(w));
    put32(ihdr, static_cast<std::uint32_t>(h));
    ihdr.insert(ihdr.end(), {static_cast<std::uint8_t>(depth), static_cast<std::uint8_t>(colourType), 0, 0, 0});
    chunk("IHDR", ihdr);
    chunk("IDAT", idat);
    chunk("IEND", {});
    return out;
}

// How a JPEG is written: 1 (grey), 3 (RGB) or 4 (CMYK) channels, its
// quality, progressive or not, and an APP1 block (EXIF) when not empty.
struct JpegOptions {
    int components = 3;
    int quality = 95;
    bool progressive = false;
    std::vector<std::uint8_t> app1;
};

// A JPEG of w x h whose pixel (x, y from the top) `pixel` writes as
// `components` channel bytes.
template <class PixelFn>
std::vector<std::uint8_t> JpegOf(int w, int h, const JpegOptions& o, PixelFn pixel) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = o.components;
    c.in_color_space = o.components == 1 ? JCS_GRAYSCALE : o.components == 4 ? JCS_CMYK : JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, o.quality, TRUE);
    if (o.progressive) jpeg_simple_progression(&c);
    jpeg_start_compress(&c, TRUE);
    if (!o.app1.empty()) jpeg_write_marker(&c, JPEG_APP0 + 1, o.app1.data(), static_cast<unsigned>(o.app1.size()));
    const std::size_t channels = static_cast<std::size_t>(o.components);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * channels);
    while (c.next_scanline < c.image_height) {
        for (int x = 0; x < w; ++x)
            pixel(x, static_cast<int>(c.next_scanline), row.data() + static_cast<std::size_t>(x) * channels);
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::vector<std::uint8_t> bytes(out, out + size);
    std::free(out);
    return bytes;
}

// A JPEG of w x h, the top half red and the bottom half blue.
inline std::vector<std::uint8_t> Jpeg(int w, int h) {
    return JpegOf(w, h, {}, [h](int, int y, unsigned char* o) {
        const bool top = y < h / 2;
        o[0] = top ? 255 : 0, o[1] = 0, o[2] = top ? 0 : 255;
    });
}

// A PNG of w x h in one colour, as text for a web server.
inline std::string PngText(int w, int h, Color32 c) {
    Texture2D t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) t.SetPixel32(x, y, c);
    auto bytes = t.EncodeToPNG();
    return {bytes.begin(), bytes.end()};
}

inline std::string AsText(const std::vector<std::uint8_t>& bytes) { return {bytes.begin(), bytes.end()}; }

}  // namespace testsupport
