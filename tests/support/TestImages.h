// Small pictures for tests: PNG and JPEG bytes made in memory.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <jpeglib.h>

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

// A JPEG of w x h, the top half red and the bottom half blue.
inline std::vector<std::uint8_t> Jpeg(int w, int h) {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = static_cast<JDIMENSION>(w);
    c.image_height = static_cast<JDIMENSION>(h);
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 95, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(static_cast<std::size_t>(w) * 3);
    while (c.next_scanline < c.image_height) {
        bool top = c.next_scanline < c.image_height / 2;
        for (int x = 0; x < w; ++x) {
            row[static_cast<std::size_t>(x) * 3] = top ? 255 : 0;
            row[static_cast<std::size_t>(x) * 3 + 1] = 0;
            row[static_cast<std::size_t>(x) * 3 + 2] = top ? 0 : 255;
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    std::vector<std::uint8_t> bytes(out, out + size);
    std::free(out);
    return bytes;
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
