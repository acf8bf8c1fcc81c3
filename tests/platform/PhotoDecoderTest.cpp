// Decoding pictures a grown-up brings: every kind of PNG and JPEG a phone,
// a scanner or a drawing program makes, and hostile or broken files, which
// are refused with a reason and never half decoded.
#include "platform/ExifOrientation.h"
#include "platform/PhotoDecoder.h"

#include <gtest/gtest.h>

#include "support/TestImages.h"

#include <png.h>
#include <zlib.h>

#include <cstdint>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using platform::DecodedPhoto;
using platform::PhotoLimits;
using Bytes = std::vector<std::uint8_t>;

// The field order is the byte order of the decoded buffer, so At can fill one from four bytes in a
// row and the tables can write colours as {r, g, b, a}.
struct Rgba {
    std::uint8_t r, g, b, a;
};
// Four quadrants: red top left, green top right, blue bottom left, white bottom right.
Rgba Quadrants(int x, int y, int w, int h) {
    // The halves are whole numbers, so an odd size gives the spare column or row to the right or
    // bottom. At 1 x 1 both halves are 0, so pixel (0, 0) counts as right and bottom and comes out
    // white, which is what the one pixel case expects.
    const bool right = x >= w / 2, bottom = y >= h / 2;
    if (!bottom) return right ? Rgba{0, 255, 0, 255} : Rgba{255, 0, 0, 255};
    return right ? Rgba{255, 255, 255, 255} : Rgba{0, 0, 255, 255};
}

// The tables fill this by position, as in {3, false, 6, true}, so a new field belongs at the end.
// With {} it means a baseline colour JPEG with no EXIF block.
struct JpegKind {
    int components = 3;  // 1 grey, 3 colour, 4 CMYK
    bool progressive = false;
    int orientation = 0;  // 0: no EXIF block
    bool bigEndianExif = false;
};

// Builds the EXIF payload in memory: the six-byte identifier, then a small TIFF block with one
// directory of two 12-byte entries. Offsets inside the block count from its byte order mark, which
// is byte 6 of the vector, not from the start of the payload.
Bytes ExifBlock(int orientation, bool bigEndian) {
    Bytes b = {'E', 'x', 'i', 'f', 0, 0};
    // The cast to a byte keeps the low eight bits, so 0x0112 goes out as 01 12 in a big-endian
    // block and as 12 01 in a little-endian one.
    auto put16 = [&](int v) {
        if (bigEndian)
            b.insert(b.end(), {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
        else
            b.insert(b.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
    };
    // The halves must swap as well as the bytes within them: 8 becomes 00 00 00 08 big-endian and
    // 08 00 00 00 little-endian.
    auto put32 = [&](int v) {
        if (bigEndian)
            put16(v >> 16), put16(v & 0xffff);
        else
            put16(v & 0xffff), put16(v >> 16);
    };
    // The mark is the same two letters either way round, so it can be read before the byte order
    // is known; each number after it follows the order it names.
    b.insert(b.end(),
             bigEndian ? std::initializer_list<std::uint8_t>{'M', 'M'} : std::initializer_list<std::uint8_t>{'I', 'I'});
    put16(42);
    // The first directory starts 8 bytes into the TIFF block, straight after the mark (2), the 42
    // (2) and this offset itself (4).
    put32(8);
    put16(2);  // two entries: another tag first, then the orientation
    // The four bytes of text fit in the entry's own value field, so no offset to data elsewhere is
    // needed. A reader has to step over these 12 bytes to reach the orientation.
    put16(0x010F), put16(2), put32(4), put32(0x00414243);
    // A 16-bit value sits in the first half of the four-byte value field and the rest is filled
    // with zeros. Writing it with put32 would work little-endian, but big-endian the 6 would land
    // in the second half and read as 0.
    put16(0x0112), put16(3), put32(1), put16(orientation), put16(0);
    // The offset of the next directory; zero ends the chain.
    put32(0);
    return b;
}

// The size given here is that of the stored picture. The orientation only goes into the tag and
// the pixels are not turned, so a 64 x 32 file with orientation 6 should decode to 32 x 64.
Bytes Jpeg(int w, int h, const JpegKind& kind) {
    testsupport::JpegOptions options;
    options.components = kind.components;
    options.progressive = kind.progressive;
    if (kind.orientation) options.app1 = ExifBlock(kind.orientation, kind.bigEndianExif);
    return testsupport::JpegOf(w, h, options, [&](int x, int y, unsigned char* o) {
        const Rgba p = Quadrants(x, y, w, h);
        if (kind.components == 1) {
            // The weights add up to 256, so the shift divides by their sum and white stays 255.
            // The result is cut, not rounded: red gives 19635 >> 8 = 76, and blue gives 7395 >> 8
            // = 28.
            o[0] = static_cast<unsigned char>((p.r * 77 + p.g * 150 + p.b * 29) >> 8);
        } else if (kind.components == 4) {
            // The colour's channels stored as the inks, no black (libjpeg adds Adobe's marker).
            o[0] = static_cast<unsigned char>(p.r), o[1] = static_cast<unsigned char>(p.g),
            o[2] = static_cast<unsigned char>(p.b), o[3] = 255;
        } else {
            o[0] = p.r, o[1] = p.g, o[2] = p.b;
        }
    });
}

// With {} this is an 8-bit RGBA picture of the quadrants. The pixel function gets x, y, width and
// height, so a test can swap in a pattern of its own.
struct PngKind {
    int colourType = PNG_COLOR_TYPE_RGBA;
    int depth = 8;
    bool interlaced = false;
    std::function<Rgba(int, int, int, int)> pixel = Quadrants;
};

// Writes a real PNG through libpng into a vector. The sink and the header must be set before
// png_write_info, and the rows must stay alive until png_write_image has run.
Bytes Png(int w, int h, const PngKind& kind) {
    Bytes out;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
    png_infop info = png_create_info_struct(png);
    png_set_write_fn(
        png, &out,
        [](png_structp p, png_bytep data, png_size_t n) {
            // The io pointer is the address of out given above. libpng hands over the file in
            // pieces, so each one is appended.
            auto* o = static_cast<Bytes*>(png_get_io_ptr(p));
            o->insert(o->end(), data, data + n);
        },
        nullptr);
    png_set_IHDR(png, info, static_cast<png_uint_32>(w), static_cast<png_uint_32>(h), kind.depth, kind.colourType,
                 kind.interlaced ? PNG_INTERLACE_ADAM7 : PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    // Grey, RGB and RGBA are the types provided for. Another colour type needs its own count here,
    // since the row size and the sample loop both follow from it.
    const int channels = kind.colourType == PNG_COLOR_TYPE_GRAY ? 1 : kind.colourType == PNG_COLOR_TYPE_RGB ? 3 : 4;
    // The depth must be 8 or 16; a smaller one would give zero bytes a sample and empty rows.
    const int bytesPer = kind.depth / 8;
    // Each row is exactly as long as libpng will read: 40 RGB pixels at 16 bits take 40 * 3 * 2 =
    // 240 bytes. All rows exist before the first pointer is taken, so none moves afterwards.
    std::vector<std::vector<png_byte>> rows(static_cast<std::size_t>(h),
                                            std::vector<png_byte>(static_cast<std::size_t>(w * channels * bytesPer)));
    std::vector<png_bytep> pointers;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const Rgba p = kind.pixel(x, y, w, h);
            const std::uint8_t v[4] = {p.r, p.g, p.b, p.a};
            for (int ch = 0; ch < channels; ++ch) {
                const std::uint8_t value =
                    channels == 1 ? static_cast<std::uint8_t>((p.r * 77 + p.g * 150 + p.b * 29) >> 8) : v[ch];
                // At 16 bits the same byte is written twice, so 255 becomes 0xFFFF and 76 becomes
                // 0x4C4C. The byte order then makes no difference, and reducing the sample to 8
                // bits gives the value back.
                for (int k = 0; k < bytesPer; ++k)
                    rows[static_cast<std::size_t>(y)][static_cast<std::size_t>((x * channels + ch) * bytesPer + k)] = value;
            }
        }
        pointers.push_back(rows[static_cast<std::size_t>(y)].data());
    }
    // Takes the whole picture at once because an interlaced file goes over the rows several times;
    // libpng runs those passes itself here.
    png_write_image(png, pointers.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    return out;
}

// A PNG whose header claims a size its few bytes of data could never fill.
Bytes PngClaiming(std::uint32_t w, std::uint32_t h) {
    // A valid small file is made first, then patched. The signature takes 8 bytes, the chunk
    // length 4 and the name IHDR 4, so the width is at byte 16 and the height at 20.
    Bytes b = Png(4, 4, {});
    // PNG numbers are big-endian, so the highest byte goes first.
    auto put = [&](std::size_t at, std::uint32_t v) {
        for (int k = 0; k < 4; ++k) b[at + static_cast<std::size_t>(k)] = static_cast<std::uint8_t>(v >> (24 - 8 * k));
    };
    put(16, w);
    put(20, h);
    // A chunk's checksum covers its name and data but not its length: 4 + 13 = 17 bytes from byte
    // 12. It has to be made again after the patch, or the file would be refused for a bad checksum
    // before its size was judged.
    const std::uint32_t crc = static_cast<std::uint32_t>(crc32(0, b.data() + 12, 17));
    put(29, crc);
    return b;
}

// A JPEG whose frame header claims a size of its own.
Bytes JpegClaiming(std::uint16_t w, std::uint16_t h) {
    Bytes b = Jpeg(16, 16, {});
    // Begins after the two-byte start marker and looks for a baseline (C0) or progressive (C2)
    // frame header. The bound keeps i + 8, the last byte written, inside the file.
    for (std::size_t i = 2; i + 9 < b.size(); ++i)
        if (b[i] == 0xFF && (b[i + 1] == 0xC0 || b[i + 1] == 0xC2)) {
            // After the marker come a two-byte length and one byte of precision, so the height is
            // at i + 5 and the width at i + 7, height first and both big-endian.
            b[i + 5] = static_cast<std::uint8_t>(h >> 8), b[i + 6] = static_cast<std::uint8_t>(h);
            b[i + 7] = static_cast<std::uint8_t>(w >> 8), b[i + 8] = static_cast<std::uint8_t>(w);
            break;
        }
    return b;
}

// Reads a tightly packed buffer, top row first, four bytes a pixel. At width 40, pixel (2, 1)
// starts at byte (40 + 2) * 4 = 168. Nothing is checked, so x and y must lie inside the picture.
Rgba At(const DecodedPhoto& p, int x, int y) {
    const std::uint8_t* q =
        p.rgba.data() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(p.width) + static_cast<std::size_t>(x)) * 4;
    return {q[0], q[1], q[2], q[3]};
}
// The slack covers JPEG's losses and the cut in the grey sum, yet stays below the smallest step
// between the grey quadrants, 76 - 29 = 47, so a swapped corner still fails.
bool Near(Rgba a, Rgba b) {
    return std::abs(a.r - b.r) < 40 && std::abs(a.g - b.g) < 40 && std::abs(a.b - b.b) < 40 && std::abs(a.a - b.a) < 40;
}
std::string Text(Rgba c) {
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b) + "," + std::to_string(c.a);
}

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255}, kWhite{255, 255, 255, 255};

TEST(PhotoDecoder, EveryKindOfFileComesOutUprightInItsColours) {
    struct Case {
        const char* what;
        Bytes bytes;
        int width, height;  // of the result
        Rgba corners[4];    // top left, top right, bottom left, bottom right
    };
    // The grey each quadrant turns into. Blue stands as 29 though the pictures store 28; Near
    // takes up the difference.
    const Rgba grey[4] = {{76, 76, 76, 255}, {149, 149, 149, 255}, {29, 29, 29, 255}, kWhite};
    // Corners are listed as the decoded picture shows them. For EXIF 6 the stored bottom left,
    // blue, moves to the top left, and 64 x 32 becomes 32 x 64.
    const Case cases[] = {
        {"an RGBA PNG", Png(40, 20, {}), 40, 20, {kRed, kGreen, kBlue, kWhite}},
        {"a 16-bit RGB PNG", Png(40, 20, {PNG_COLOR_TYPE_RGB, 16}), 40, 20, {kRed, kGreen, kBlue, kWhite}},
        {"a grey PNG", Png(40, 20, {PNG_COLOR_TYPE_GRAY, 8}), 40, 20, {grey[0], grey[1], grey[2], grey[3]}},
        {"an interlaced PNG", Png(40, 20, {PNG_COLOR_TYPE_RGBA, 8, true}), 40, 20, {kRed, kGreen, kBlue, kWhite}},
        {"a baseline JPEG", Jpeg(64, 32, {}), 64, 32, {kRed, kGreen, kBlue, kWhite}},
        {"a progressive JPEG", Jpeg(64, 32, {3, true}), 64, 32, {kRed, kGreen, kBlue, kWhite}},
        {"a grey JPEG", Jpeg(64, 32, {1}), 64, 32, {grey[0], grey[1], grey[2], grey[3]}},
        // Stored inks of 255 are none (Adobe's inverted form): the picture's own colours come back.
        {"a CMYK JPEG", Jpeg(64, 32, {4}), 64, 32, {kRed, kGreen, kBlue, kWhite}},
        // The orientation tag says how to turn the stored picture to show it.
        {"EXIF 2: mirrored", Jpeg(64, 32, {3, false, 2}), 64, 32, {kGreen, kRed, kWhite, kBlue}},
        {"EXIF 3: upside down", Jpeg(64, 32, {3, false, 3}), 64, 32, {kWhite, kBlue, kGreen, kRed}},
        {"EXIF 4: flipped", Jpeg(64, 32, {3, false, 4}), 64, 32, {kBlue, kWhite, kRed, kGreen}},
        {"EXIF 5: transposed", Jpeg(64, 32, {3, false, 5}), 32, 64, {kRed, kBlue, kGreen, kWhite}},
        {"EXIF 6: turned a quarter clockwise", Jpeg(64, 32, {3, false, 6}), 32, 64, {kBlue, kRed, kWhite, kGreen}},
        {"EXIF 6 in a big-endian block", Jpeg(64, 32, {3, false, 6, true}), 32, 64, {kBlue, kRed, kWhite, kGreen}},
        {"EXIF 7: transversed", Jpeg(64, 32, {3, false, 7}), 32, 64, {kWhite, kGreen, kBlue, kRed}},
        {"EXIF 8: turned a quarter anticlockwise", Jpeg(64, 32, {3, false, 8}), 32, 64, {kGreen, kWhite, kRed, kBlue}},
        {"EXIF 9 is no orientation", Jpeg(64, 32, {3, false, 9}), 64, 32, {kRed, kGreen, kBlue, kWhite}},
        {"one pixel", Png(1, 1, {}), 1, 1, {kWhite, kWhite, kWhite, kWhite}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DecodedPhoto p;
        std::string error;
        ASSERT_TRUE(platform::PhotoDecoder::Decode(c.bytes, PhotoLimits{}, p, error)) << error;
        ASSERT_EQ(p.width, c.width);
        ASSERT_EQ(p.height, c.height);
        // Four bytes a pixel whatever the file held, grey and RGB included. Asserted before the
        // corners are read, as At relies on it.
        ASSERT_EQ(p.rgba.size(), static_cast<std::size_t>(p.width) * static_cast<std::size_t>(p.height) * 4);
        // Both arrays follow the order of Case::corners. In a 40 x 20 picture the last corner is
        // (39, 19) and is sampled at (37, 17); in a single pixel the clamps bring all four back to
        // (0, 0).
        const int xs[4] = {0, p.width - 1, 0, p.width - 1}, ys[4] = {0, 0, p.height - 1, p.height - 1};
        for (int k = 0; k < 4; ++k) {
            // Two pixels in from the edge: JPEG blurs the quadrants' borders a little.
            const int x = xs[k] == 0 ? std::min(2, p.width - 1) : std::max(0, xs[k] - 2);
            const int y = ys[k] == 0 ? std::min(2, p.height - 1) : std::max(0, ys[k] - 2);
            EXPECT_TRUE(Near(At(p, x, y), c.corners[k]))
                << "corner " << k << ": " << Text(At(p, x, y)) << " not " << Text(c.corners[k]);
        }
    }
}

TEST(PhotoDecoder, TransparencyIsKeptAndBigPicturesAreShrunkWhileDecoded) {
    // Colour under full transparency; the check below looks at the alpha alone.
    const PngKind clear{PNG_COLOR_TYPE_RGBA, 8, false, [](int, int, int, int) { return Rgba{10, 20, 30, 0}; }};
    DecodedPhoto p;
    std::string error;
    ASSERT_TRUE(platform::PhotoDecoder::Decode(Png(8, 8, clear), PhotoLimits{}, p, error)) << error;
    EXPECT_EQ(At(p, 3, 3).a, 0);

    struct Case {
        const char* what;
        Bytes bytes;
        int wantLongSide;
        int width, height, fileWidth, fileHeight;
    };
    // The sizes fit shrinking by a whole number, the long side divided by the wanted one and
    // rounded down: 5000 / 1024 gives 4, so 1250 x 3 with the 2.5 rows rounded up, and 199 / 100
    // gives 1, so nothing changes. The file's size is reported as stored, before any turn: 800 x
    // 400 for a result of 50 x 100.
    const Case cases[] = {
        {"a PNG three times too big", Png(300, 120, {}), 100, 100, 40, 300, 120},
        {"a PNG just under twice", Png(199, 20, {}), 100, 199, 20, 199, 20},
        {"a JPEG eight times too big", Jpeg(800, 400, {}), 100, 100, 50, 800, 400},
        {"a JPEG turned and shrunk", Jpeg(800, 400, {3, false, 6}), 100, 50, 100, 800, 400},
        {"a long thin strip", Png(5000, 10, {}), 1024, 1250, 3, 5000, 10},
    };
    // The same p takes each result in turn, so every decode must replace the size and pixels of
    // the one before.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        PhotoLimits limits;
        limits.wantLongSide = c.wantLongSide;
        ASSERT_TRUE(platform::PhotoDecoder::Decode(c.bytes, limits, p, error)) << error;
        EXPECT_EQ(p.width, c.width);
        EXPECT_EQ(p.height, c.height);
        EXPECT_EQ(p.fileWidth, c.fileWidth);
        EXPECT_EQ(p.fileHeight, c.fileHeight);
        // Still the quadrants, averaged: the top left is red (blue once turned).
        EXPECT_TRUE(Near(At(p, 0, 0), c.what == std::string("a JPEG turned and shrunk") ? kBlue : kRed))
            << Text(At(p, 0, 0));
    }
}

TEST(PhotoDecoder, HostileAndBrokenFilesAreRefusedWithAReason) {
    // The larger JPEGs leave enough picture data for a cut to fall inside it; the small one, cut
    // in half, ends within its tables.
    const Bytes png = Png(64, 64, {}), jpeg = Jpeg(64, 64, {}), bigJpeg = Jpeg(400, 300, {}),
                progressive = Jpeg(400, 300, {3, true});
    struct Case {
        const char* what;
        Bytes bytes;
        // A part of the message is enough, so a case can name just the words that matter.
        std::string reason;
    };
    // 50000 x 1001 is 50.05 megapixels, just over the limit and shown as 50.1. The last file is
    // one byte over 40 MB, reported as 41; its bytes are no picture at all, so the expected reason
    // also shows that the size is judged before the format.
    const Case cases[] = {
        {"nothing", {}, "not a PNG or JPEG picture"},
        {"text", {'h', 'e', 'l', 'l', 'o'}, "not a PNG or JPEG picture"},
        {"a truncated PNG", Bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2)), "not a readable PNG"},
        {"a PNG cut inside its header", Bytes(png.begin(), png.begin() + 20), "not a readable PNG"},
        {"a JPEG cut in its tables", Bytes(jpeg.begin(), jpeg.begin() + static_cast<long>(jpeg.size() / 2)),
         "not a readable JPEG"},
        {"a JPEG cut in its picture data",
         Bytes(bigJpeg.begin(), bigJpeg.begin() + static_cast<long>(bigJpeg.size() * 9 / 10)),
         "not a readable JPEG: the file is cut short"},
        {"a progressive JPEG cut after its first scans",
         Bytes(progressive.begin(), progressive.begin() + static_cast<long>(progressive.size() / 2)),
         "not a readable JPEG: the file is cut short"},
        {"a PNG claiming 100000 x 100000", PngClaiming(100000, 100000),
         "the picture has 10000.0 megapixels (100000x100000), over the limit of 50"},
        {"a PNG claiming 50000 x 1001", PngClaiming(50000, 1001),
         "the picture has 50.1 megapixels (50000x1001), over the limit of 50"},
        {"a PNG claiming no width", PngClaiming(0, 10), "not a readable PNG"},
        {"a JPEG claiming 60000 x 60000", JpegClaiming(60000, 60000),
         "the picture has 3600.0 megapixels (60000x60000), over the limit of 50"},
        {"a JPEG claiming 8000 x 8000 with 16 x 16 of data", JpegClaiming(8000, 8000), "over the limit of 50"},
        {"a file over 40 MB", Bytes((std::size_t{40} << 20) + 1, 0xFF), "the file is 41 MB, over the limit of 40 MB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DecodedPhoto p;
        p.width = 7;  // untouched on failure
        std::string error;
        EXPECT_FALSE(platform::PhotoDecoder::Decode(c.bytes, PhotoLimits{}, p, error));
        EXPECT_NE(error.find(c.reason), std::string::npos) << error;
        EXPECT_FALSE(error.empty());
        EXPECT_EQ(p.width, 7);
        // No pixels may be left behind either, even when the cut came after part of the picture
        // could be read.
        EXPECT_TRUE(p.rgba.empty());
    }
}

TEST(ExifOrientation, DamagedBlocksReadAsUpright) {
    const Bytes good = Jpeg(16, 16, {3, false, 6});
    ASSERT_EQ(platform::ExifOrientation::Read(good), 6);
    // Every cut of the file before its picture data gives upright or the tag, never a read past the end.
    for (std::size_t n = 0; n < good.size() && n < 200; ++n) {
        // A copy of exactly n bytes, not a view into the whole file, so a read past the cut would
        // not find the real bytes still lying there.
        const Bytes cut(good.begin(), good.begin() + static_cast<long>(n));
        const int o = platform::ExifOrientation::Read(cut);
        EXPECT_TRUE(o == 1 || o == 6) << n;
    }
    // A block whose directory points far outside it.
    Bytes bad = good;
    for (std::size_t i = 0; i + 10 < bad.size(); ++i)
        if (std::equal(bad.begin() + static_cast<long>(i), bad.begin() + static_cast<long>(i) + 6, "Exif\0\0")) {
            // The offset follows the identifier (6), the byte order mark (2) and the 42 (2), hence
            // i + 10. Little-endian, as the block was built, it reads 0x7FFFFFFF, so adding
            // anything to it in a signed 32-bit number would overflow.
            bad[i + 10] = 0xFF, bad[i + 11] = 0xFF, bad[i + 12] = 0xFF, bad[i + 13] = 0x7F;  // first directory offset
            break;
        }
    EXPECT_EQ(platform::ExifOrientation::Read(bad), 1);
    // A file with no EXIF block at all reads the same as a damaged one.
    EXPECT_EQ(platform::ExifOrientation::Read(Jpeg(16, 16, {})), 1);
}

}  // namespace
