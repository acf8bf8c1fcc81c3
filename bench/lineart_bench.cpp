// Turning a 12-megapixel camera photo into a picture to colour: decoding the
// JPEG (shrunk while decoded, turned upright) and making the three detail
// levels, each timed as the median of several runs, against the one-second
// budget and against a plain read of the file's decoded size in memory.
#include "lineart/LineArtMaker.h"
#include "platform/PhotoDecoder.h"

#include "support/MedianTime.h"

#include <jpeglib.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace {

// The scene's coordinates below are absolute pixels, so the sun, hills and fence only fit this
// size; 4000 x 3000 is the 12 megapixels.
constexpr int kWidth = 4000, kHeight = 3000;

// A busy scene: a sky gradient, hills, a sun, a fence of posts and noise.
std::vector<std::uint8_t> PhotoJpeg() {
    jpeg_compress_struct c{};
    jpeg_error_mgr err{};
    // The error handler has to be in place before the compressor is created, because creation
    // itself reports failures through it.
    c.err = jpeg_std_error(&err);
    jpeg_create_compress(&c);
    unsigned char* out = nullptr;
    unsigned long size = 0;
    // With a null buffer and zero size the library allocates the output itself and grows it as
    // needed; this function then owns the buffer and must free it.
    jpeg_mem_dest(&c, &out, &size);
    c.image_width = kWidth;
    c.image_height = kHeight;
    c.input_components = 3;
    c.in_color_space = JCS_RGB;
    // The defaults are chosen from the input colour space, so that is set first, and the quality
    // afterwards so it isn't overwritten.
    jpeg_set_defaults(&c);
    jpeg_set_quality(&c, 90, TRUE);
    jpeg_start_compress(&c, TRUE);
    std::vector<unsigned char> row(kWidth * 3);
    std::uint32_t seed = 7;
    // Writing a row advances next_scanline, which is what ends the loop.
    while (c.next_scanline < c.image_height) {
        const float y = static_cast<float>(c.next_scanline);
        for (int x = 0; x < kWidth; ++x) {
            const float fx = static_cast<float>(x);
            // Colours are layered by overwriting: sky, sun, hill, posts, then the rail across
            // them, so the order of these tests decides what lies in front.
            float r = 0.4f + 0.4f * y / kHeight, g = 0.6f + 0.3f * y / kHeight, b = 0.95f;
            if (std::hypot(fx - 3000, y - 700) < 380) r = 1.0f, g = 0.85f, b = 0.3f;
            // The two waves keep the crest between rows 1430 and 2170 (1800 plus or minus 370).
            const float hill = 1800 + 250 * std::sin(fx / 600.0f) + 120 * std::sin(fx / 170.0f);
            if (y > hill) r = 0.25f, g = 0.55f - 0.2f * (y - hill) / 1200.0f, b = 0.2f;
            // Posts are 70 pixels wide and repeat every 420: x 0 to 69, 420 to 489, and so on.
            if (y > 2100 && y < 2700 && (x % 420) < 70) r = 0.55f, g = 0.35f, b = 0.2f;
            if (y > 2250 && y < 2320) r = 0.5f, g = 0.32f, b = 0.18f;
            // Unsigned wrap-around and the fixed seed give the same noise on every run.
            seed = seed * 1664525u + 1013904223u;
            // Five bits give 0 to 31, so n runs from -0.06 to about +0.06. One value shifts all
            // three channels, and the clamps below keep sums such as 1.0 + 0.06 within a byte.
            const float n = static_cast<float>((seed >> 24) & 0x1f) / 255.0f - 0.06f;
            row[static_cast<std::size_t>(x) * 3] = static_cast<unsigned char>(std::fmin(std::fmax(r + n, 0.0f), 1.0f) * 255);
            row[static_cast<std::size_t>(x) * 3 + 1] =
                static_cast<unsigned char>(std::fmin(std::fmax(g + n, 0.0f), 1.0f) * 255);
            row[static_cast<std::size_t>(x) * 3 + 2] =
                static_cast<unsigned char>(std::fmin(std::fmax(b + n, 0.0f), 1.0f) * 255);
        }
        JSAMPROW r = row.data();
        jpeg_write_scanlines(&c, &r, 1);
    }
    jpeg_finish_compress(&c);
    jpeg_destroy_compress(&c);
    // The pointer and size are only final once compression has finished, so the copy waits until
    // here.
    std::vector<std::uint8_t> bytes(out, out + size);
    std::free(out);
    return bytes;
}

}  // namespace

int main() {
    const std::vector<std::uint8_t> jpeg = PhotoJpeg();
    std::printf("12-megapixel photo (%dx%d), JPEG of %.1f MB\n", kWidth, kHeight,
                static_cast<double>(jpeg.size()) / (1 << 20));
    constexpr int kRuns = 7;

    // Four bytes a pixel at full size: 48,000,000 bytes.
    std::vector<std::uint8_t> plain(static_cast<std::size_t>(kWidth) * kHeight * 4, 1), copy(plain.size());
    const double copyUs = MedianUs(kRuns, [&] { std::memcpy(copy.data(), plain.data(), plain.size()); });

    platform::DecodedPhoto photo;
    std::string error;
    const double decodeUs = MedianUs(kRuns, [&] {
        if (!platform::PhotoDecoder::Decode(jpeg, platform::PhotoLimits{}, photo, error))
            std::printf("decode failed: %s\n", error.c_str());
    });
    int regions[3] = {};
    // Building the maker is timed along with its levels.
    const double makeUs = MedianUs(kRuns, [&] {
        const lineart::LineArtMaker maker(photo.rgba.data(), photo.width, photo.height);
        const auto levels = maker.MakeAll();
        for (int i = 0; i < 3; ++i) regions[i] = levels[static_cast<std::size_t>(i)].regions;
    });
    // A sum of two medians, in microseconds: 250,000 would print as 250.0 ms and 0.25 of the
    // budget.
    const double totalUs = decodeUs + makeUs;
    std::printf("decode to %dx%d:        %8.1f ms\n", photo.width, photo.height, decodeUs / 1000);
    std::printf("three detail levels:    %8.1f ms  (regions %d / %d / %d)\n", makeUs / 1000, regions[0], regions[1],
                regions[2]);
    std::printf("total:                  %8.1f ms  = %.2f of the 1 s budget, %.0fx a copy of the decoded photo (%.1f ms)\n",
                totalUs / 1000, totalUs / 1e6, totalUs / copyUs, copyUs / 1000);
    return 0;
}
