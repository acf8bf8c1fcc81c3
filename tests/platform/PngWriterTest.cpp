// The fast PNG writer's files read back exactly through libpng, through
// libspng and through the texture's own loader, for RGBA and RGB pictures
// of odd sizes, flat or noisy, in one IDAT chunk or several.
#include <gtest/gtest.h>
#include <png.h>
#include <spng.h>

#include <cstring>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/PngWriter.h"
#include "platform/Texture2D.h"

namespace {

using platform::Color32;
using platform::PngWriter;
using platform::Texture2D;
using platform::TextureFormat;

// The texture's rows top first, as a PNG holds them.
std::vector<std::uint8_t> TopFirst(const Texture2D& t) {
    // The texture keeps its bottom row first, so output row y comes from row height - 1 - y; with
    // 5 rows, row 0 is copied from row 4. Rows have no padding: 257 RGB pixels take 771 bytes.
    const std::size_t row = static_cast<std::size_t>(t.width() * t.BytesPerPixel());
    std::vector<std::uint8_t> out(t.RawSize());
    for (int y = 0; y < t.height(); ++y)
        std::memcpy(out.data() + row * static_cast<std::size_t>(y),
                    t.RawData() + row * static_cast<std::size_t>(t.height() - 1 - y), row);
    return out;
}

// Reads the file through libpng's simplified interface. A failure gives an empty vector and leaves
// w and h as they were, so the comparison with the expected pixels fails.
std::vector<std::uint8_t> DecodeWithLibpng(const std::vector<std::uint8_t>& file, bool rgba, int& w, int& h) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, file.data(), file.size())) return {};
    // The format is chosen between the two calls: the first fills in the size, and PNG_IMAGE_SIZE
    // needs both the size and the format to give the right buffer.
    image.format = rgba ? PNG_FORMAT_RGBA : PNG_FORMAT_RGB;
    std::vector<std::uint8_t> px(PNG_IMAGE_SIZE(image));
    // A row stride of 0 means tightly packed rows, top first, the same layout TopFirst gives.
    if (!png_image_finish_read(&image, nullptr, px.data(), 0, nullptr)) return {};
    w = static_cast<int>(image.width);
    h = static_cast<int>(image.height);
    return px;
}

// Decodes in the file's own format without converting, so an RGB file yields three bytes a pixel.
// The context is freed on success and failure alike, and the zeroed header makes the size 0 x 0 if
// it could not be read.
std::vector<std::uint8_t> DecodeWithSpng(const std::vector<std::uint8_t>& file, int& w, int& h, int& colorType) {
    spng_ctx* ctx = spng_ctx_new(0);
    std::vector<std::uint8_t> px;
    spng_ihdr ihdr{};
    std::size_t size = 0;
    // Each call needs the one before it to have worked, and && stops at the first non-zero result,
    // leaving px empty.
    if (spng_set_png_buffer(ctx, file.data(), file.size()) == 0 && spng_get_ihdr(ctx, &ihdr) == 0 &&
        spng_decoded_image_size(ctx, SPNG_FMT_PNG, &size) == 0) {
        px.resize(size);
        if (spng_decode_image(ctx, px.data(), px.size(), SPNG_FMT_PNG, SPNG_DECODE_TRNS) != 0) px.clear();
    }
    spng_ctx_free(ctx);
    w = static_cast<int>(ihdr.width);
    h = static_cast<int>(ihdr.height);
    colorType = ihdr.color_type;
    return px;
}

// The generator comes by reference and moves on with each noisy pixel, so the pictures depend on
// the order in which they are made.
Texture2D Picture(int w, int h, TextureFormat format, bool noisy, std::mt19937& gen) {
    Texture2D t(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // The flat pattern wraps at 256: x = 37 gives 259, stored as 3. It repeats enough to
            // compress well, while the noise hardly compresses at all.
            Color32 c = noisy ? Color32{static_cast<std::uint8_t>(gen()), static_cast<std::uint8_t>(gen()),
                                        static_cast<std::uint8_t>(gen()), static_cast<std::uint8_t>(gen())}
                              : Color32{static_cast<std::uint8_t>(x * 7), 200, static_cast<std::uint8_t>(y), 255};
            if (format == TextureFormat::RGB24) c.a = 255;
            t.SetPixel32(x, y, c);
        }
    return t;
}

TEST(PngWriterTest, FilesReadBackExactlyThroughEveryDecoder) {
    struct Case {
        int w, h;
        TextureFormat format;
        bool noisy;
    } cases[] = {
        {1, 1, TextureFormat::RGBA32, false},     {3, 5, TextureFormat::RGB24, true},
        {210, 210, TextureFormat::RGBA32, false}, {257, 31, TextureFormat::RGB24, false},
        {300, 300, TextureFormat::RGBA32, true},  // incompressible: several IDAT chunks
        {331, 290, TextureFormat::RGB24, true},
    };
    // A fixed seed, so a failing picture comes back the same on the next run.
    std::mt19937 gen(5);
    for (const Case& c : cases) {
        const bool rgba = c.format == TextureFormat::RGBA32;
        SCOPED_TRACE(std::to_string(c.w) + "x" + std::to_string(c.h) + (rgba ? " RGBA" : " RGB") +
                     (c.noisy ? " noisy" : " flat"));
        const Texture2D picture = Picture(c.w, c.h, c.format, c.noisy, gen);
        const std::vector<std::uint8_t> file = PngWriter::Encode(picture);
        ASSERT_GT(file.size(), 8u);
        const std::vector<std::uint8_t> expected = TopFirst(picture);

        int w = 0, h = 0, colorType = -1;
        EXPECT_EQ(DecodeWithLibpng(file, rgba, w, h), expected) << "libpng";
        EXPECT_EQ(w, c.w);
        EXPECT_EQ(h, c.h);
        EXPECT_EQ(DecodeWithSpng(file, w, h, colorType), expected) << "libspng";
        // libpng converts to whatever format was asked for, so an RGB picture written with an
        // alpha channel could pass the check above; the colour type in the file shows it.
        EXPECT_EQ(colorType, rgba ? SPNG_COLOR_TYPE_TRUECOLOR_ALPHA : SPNG_COLOR_TYPE_TRUECOLOR);

        // Starts at 1 x 1, so LoadImage has to give the texture the file's size.
        Texture2D loaded(1, 1);
        ASSERT_TRUE(loaded.LoadImage(file));
        ASSERT_EQ(loaded.width(), c.w);
        ASSERT_EQ(loaded.height(), c.h);
        // Compared in the texture's own coordinates, which shows that the loader turns the rows
        // back. The checks through TopFirst cover the row order in the file itself.
        for (int y = 0; y < c.h; ++y)
            for (int x = 0; x < c.w; ++x) ASSERT_EQ(loaded.GetPixel32(x, y), picture.GetPixel32(x, y)) << x << "," << y;
    }
}

// The buffers and compressor kept between pictures change nothing: a
// picture gives the same file after larger and smaller ones, at another
// level in between, and on two threads at once.
TEST(PngWriterTest, KeptBuffersGiveTheSameFiles) {
    std::mt19937 gen(9);
    const Texture2D small = Picture(37, 23, TextureFormat::RGBA32, true, gen);
    const Texture2D large = Picture(400, 300, TextureFormat::RGBA32, true, gen);
    const Texture2D flat = Picture(120, 90, TextureFormat::RGB24, false, gen);
    // The reference: the other encodes of this picture must match it byte for byte.
    const std::vector<std::uint8_t> first = PngWriter::Encode(small);
    (void)PngWriter::Encode(large);
    (void)PngWriter::Encode(flat, 9);
    EXPECT_EQ(PngWriter::Encode(small), first);
    int w = 0, h = 0;
    EXPECT_EQ(DecodeWithLibpng(PngWriter::Encode(flat, 9), false, w, h), TopFirst(flat));

    std::vector<std::uint8_t> a, b;
    // Each thread writes only its own vector, and the pictures are only read. The threads take the
    // two sizes in opposite order; with i ending at 4, a holds small and b holds large.
    std::thread one([&] {
        for (int i = 0; i < 5; ++i) a = PngWriter::Encode(i % 2 ? large : small);
    });
    std::thread two([&] {
        for (int i = 0; i < 5; ++i) b = PngWriter::Encode(i % 2 ? small : large);
    });
    // Both must have finished before a and b are read below.
    one.join();
    two.join();
    EXPECT_EQ(a, first);
    // There is no earlier file of the large picture to compare with, so this one is judged by its
    // pixels.
    EXPECT_EQ(DecodeWithLibpng(b, true, w, h), TopFirst(large));
}

}  // namespace
