/*
 * Checks how Texture2D stores pixels, reads and writes PNG, and tells the renderer what changed.
 * The helpers make or read PNG bytes without going through the texture, so an error made alike in
 * its encoder and decoder cannot hide. Writes, marks and loads collect a changed area, Apply
 * releases it, and TakeUploadRows or TakeUploadBox hands it out once. A new texture has all its
 * rows waiting, so tests that look for later changes apply and take once beforehand.
 * LoadImageWhenUsed keeps the encoded bytes until a pixel is needed, and the last tests follow
 * what happens when those bytes turn out bad.
 */
#include "platform/Log.h"
#include "platform/Texture2D.h"

#include <gtest/gtest.h>
#include <spng.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

using namespace platform;

namespace {

// Decodes with libspng directly, top row first, to check orientation independently of LoadImage.
std::vector<std::uint8_t> DecodeTopFirst(const std::vector<std::uint8_t>& png, int fmt, std::uint32_t& w, std::uint32_t& h) {
    spng_ctx* ctx = spng_ctx_new(0);
    // libspng reads from this buffer in place, so png has to stay alive until the context is
    // freed.
    spng_set_png_buffer(ctx, png.data(), png.size());
    spng_ihdr ihdr{};
    EXPECT_EQ(spng_get_ihdr(ctx, &ihdr), 0);
    w = ihdr.width;
    h = ihdr.height;
    std::size_t size = 0;
    // The size depends on the output format as well as the header: 5 by 4 pixels as RGBA8 need 80
    // bytes. The decode call refuses a buffer that is too small.
    spng_decoded_image_size(ctx, fmt, &size);
    std::vector<std::uint8_t> out(size);
    EXPECT_EQ(spng_decode_image(ctx, out.data(), out.size(), fmt, 0), 0);
    spng_ctx_free(ctx);
    return out;
}

// Encodes a PNG of the given colour type from top-first rows.
std::vector<std::uint8_t> EncodeTopFirst(const std::vector<std::uint8_t>& rows, std::uint32_t w, std::uint32_t h,
                                         std::uint8_t colorType) {
    spng_ctx* ctx = spng_ctx_new(SPNG_CTX_ENCODER);
    // Has to be set before encoding; it makes libspng collect the file in memory of its own
    // instead of writing to a stream.
    spng_set_option(ctx, SPNG_ENCODE_TO_BUFFER, 1);
    spng_ihdr ihdr{};
    ihdr.width = w;
    ihdr.height = h;
    ihdr.bit_depth = 8;
    ihdr.color_type = colorType;
    spng_set_ihdr(ctx, &ihdr);
    // SPNG_FMT_PNG means the rows already have the layout the header describes, so their size must
    // fit it: a 2 by 2 grey image takes 4 bytes. The finalize flag also writes the end chunk.
    EXPECT_EQ(spng_encode_image(ctx, rows.data(), rows.size(), SPNG_FMT_PNG, SPNG_ENCODE_FINALIZE), 0);
    std::size_t len = 0;
    int err = 0;
    // Ownership of the buffer passes to the caller, so it is copied and then released with free,
    // apart from the context.
    auto* buf = static_cast<std::uint8_t*>(spng_get_png_buffer(ctx, &len, &err));
    std::vector<std::uint8_t> out(buf, buf + len);
    std::free(buf);
    spng_ctx_free(ctx);
    return out;
}

std::uint32_t Crc32(const std::uint8_t* p, std::size_t n) {
    std::uint32_t c = 0xFFFFFFFFu;
    for (std::size_t i = 0; i < n; ++i) {
        c ^= p[i];
        // Handles one bit per turn. 0 - (c & 1) is all ones when the low bit is set and 0
        // otherwise, so the mask applies the polynomial without a branch.
        for (int k = 0; k < 8; ++k) c = (c >> 1) ^ (0xEDB88320u & (0u - (c & 1u)));
    }
    return ~c;
}

void PutBE32(std::vector<std::uint8_t>& v, std::uint32_t x) {
    // Most significant byte first, as PNG stores its numbers: 13 becomes 0, 0, 0, 13.
    for (int s = 24; s >= 0; s -= 8) v.push_back(static_cast<std::uint8_t>(x >> s));
}

// A signature and a well-formed IHDR claiming the given size, nothing after.
std::vector<std::uint8_t> HeaderOnlyPng(std::uint32_t w, std::uint32_t h) {
    std::vector<std::uint8_t> png = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    // The length counts the chunk's data alone: 4 bytes of width, 4 of height and the 5 single
    // bytes below.
    PutBE32(png, 13);
    // The checksum covers the type and the data but not the length, so its start is remembered
    // here.
    std::size_t typeAt = png.size();
    png.insert(png.end(), {'I', 'H', 'D', 'R'});
    PutBE32(png, w);
    PutBE32(png, h);
    png.insert(png.end(), {8, 6, 0, 0, 0});  // 8-bit RGBA, no interlace
    PutBE32(png, Crc32(png.data() + typeAt, png.size() - typeAt));
    return png;
}

// Gives each pixel its own colour, so a flipped or shifted image cannot pass: (2, 1) becomes 12,
// 101, 33, 203. No channel overflows at the sizes used here; at 16 by 16 the largest blue is 15 *
// 16 + 15 = 255.
Texture2D Pattern(int w, int h, TextureFormat format) {
    Texture2D t(w, h, format);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.SetPixel32(x, y,
                         {static_cast<std::uint8_t>(10 + x), static_cast<std::uint8_t>(100 + y),
                          static_cast<std::uint8_t>(x * 16 + y), static_cast<std::uint8_t>(200 + x + y)});
    return t;
}

}  // namespace

TEST(Texture2D, NewTextureIsTransparentBlackOrOpaqueBlack) {
    Texture2D rgba(3, 2);
    Texture2D rgb(3, 2, TextureFormat::RGB24);
    // Rows are packed without padding, so an RGB24 row of 3 pixels takes 9 bytes and not 12.
    EXPECT_EQ(rgba.RawSize(), 3u * 2u * 4u);
    EXPECT_EQ(rgb.RawSize(), 3u * 2u * 3u);
    EXPECT_EQ(rgba.GetPixel(2, 1), Color::clear());
    EXPECT_EQ(rgb.GetPixel(2, 1), Color::black());
    EXPECT_NE(rgba.Id(), rgb.Id());
}

TEST(Texture2D, BadSizeIsClampedAndLogged) {
    LogCapture log;
    Texture2D t(0, -4);
    EXPECT_EQ(t.width(), 1);
    EXPECT_EQ(t.height(), 1);
    // Both sides are bad, yet the constructor logs a single line.
    EXPECT_EQ(log.ErrorCount(), 1);
}

TEST(Texture2D, RawLayoutIsBottomRowFirst) {
    Texture2D t(2, 3);
    t.SetPixel32(1, 0, {1, 2, 3, 4});
    t.SetPixel32(0, 2, {5, 6, 7, 8});
    const std::uint8_t* raw = t.RawData();
    // The offset is (y * width + x) * 4, here (0 * 2 + 1) * 4 = 4.
    EXPECT_EQ(raw[4], 1);                // (1,0): second pixel of the first row in memory
    EXPECT_EQ(raw[(2 * 2 + 0) * 4], 5);  // (0,2): first pixel of the last row
    auto all = t.GetPixels32();
    EXPECT_EQ(all[1], (Color32{1, 2, 3, 4}));
    EXPECT_EQ(all[4], (Color32{5, 6, 7, 8}));
}

TEST(Texture2D, SetPixelClampsAndRoundsToNearestByte) {
    struct Case {
        float in;
        std::uint8_t byte;
    };
    // Values are scaled by 255 and halves round up: 0.5 gives 127.5 and so 128, while 0.998 gives
    // 254.49 and so 254. NaN has to be caught explicitly, because it compares false with both ends
    // of the range.
    const Case cases[] = {
        {-0.5f, 0},  {0.0f, 0},   {0.5f / 255.0f, 1}, {0.49f / 255.0f, 0}, {0.5f, 128},    {0.4f, 102}, {0.998f, 254},
        {1.0f, 255}, {1.7f, 255}, {NAN, 0},           {INFINITY, 255},     {-INFINITY, 0},
    };
    Texture2D t(1, 1);
    for (const auto& c : cases) {
        t.SetPixel(0, 0, Color(c.in, c.in, c.in, c.in));
        Color32 got = t.GetPixel32(0, 0);
        EXPECT_EQ(got.r, c.byte) << "input " << c.in;
        EXPECT_EQ(got.a, c.byte) << "input " << c.in;
        // Reading gives the stored byte over 255 and not the value written: 0.5 comes back as 128
        // / 255, about 0.502.
        EXPECT_FLOAT_EQ(t.GetPixel(0, 0).g, c.byte / 255.0f) << "input " << c.in;
    }
}

TEST(Texture2D, Rgb24DropsAlphaOnWriteAndReadsOpaque) {
    Texture2D t(2, 2, TextureFormat::RGB24);
    t.SetPixel(1, 1, Color(0.2f, 0.4f, 0.6f, 0.1f));
    // 0.2, 0.4 and 0.6 times 255 are 51, 102 and 153. The alpha of 0.1 is lost, because the format
    // has no place for it.
    EXPECT_EQ(t.GetPixel32(1, 1), (Color32{51, 102, 153, 255}));
    std::vector<Color32> px(4, Color32{9, 8, 7, 6});
    t.SetPixels32(px);
    EXPECT_EQ(t.GetPixel32(0, 1), (Color32{9, 8, 7, 255}));
}

TEST(Texture2D, OutOfRangeCoordinatesFollowWrapMode) {
    Texture2D t = Pattern(4, 3, TextureFormat::RGBA32);
    t.wrapMode = TextureWrapMode::Clamp;
    EXPECT_EQ(t.GetPixel32(-2, 1), t.GetPixel32(0, 1));
    EXPECT_EQ(t.GetPixel32(9, 7), t.GetPixel32(3, 2));
    // Writes follow the wrap mode too, so this one lands on (0, 0) and is not dropped.
    t.SetPixel32(-1, -1, {1, 1, 1, 1});
    EXPECT_EQ(t.GetPixel32(0, 0), (Color32{1, 1, 1, 1}));

    t.wrapMode = TextureWrapMode::Repeat;
    EXPECT_EQ(t.GetPixel32(-1, 0), t.GetPixel32(3, 0));
    // 5 wraps to 1 in a width of 4, and -4 to 2 in a height of 3. The C++ remainder of -4 by 3 is
    // -1, so negative results have to be lifted into range.
    EXPECT_EQ(t.GetPixel32(5, -4), t.GetPixel32(1, 2));
    t.SetPixel32(4, 4, {2, 2, 2, 2});
    EXPECT_EQ(t.GetPixel32(0, 1), (Color32{2, 2, 2, 2}));
}

TEST(Texture2D, SetPixelsWithWrongCountLogsAndKeepsPixels) {
    Texture2D t = Pattern(3, 3, TextureFormat::RGBA32);
    auto before = t.GetPixels32();
    LogCapture log;
    // One short of the 9 pixels. The whole array is refused; the 8 that would fit are not written.
    std::vector<Color32> tooFew(8);
    t.SetPixels32(tooFew);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_EQ(t.GetPixels32(), before);
}

TEST(Texture2D, BilinearSamplesAtCentresEdgesAndBetween) {
    // 2x2 grey levels: (0,0)=0 (1,0)=100 (0,1)=200 (1,1)=40.
    Texture2D t(2, 2);
    t.SetPixel32(0, 0, {0, 0, 0, 255});
    t.SetPixel32(1, 0, {100, 100, 100, 255});
    t.SetPixel32(0, 1, {200, 200, 200, 255});
    t.SetPixel32(1, 1, {40, 40, 40, 255});
    struct Case {
        TextureWrapMode mode;
        float u, v;
        float expected;  // in bytes
    };
    // Texel centres lie at half steps, so a sample sits at u * width - 0.5. For u = 0.375 that is
    // 0.25, a quarter of the way from 0 to 100. With Repeat, u = 0 gives -0.5, halfway between the
    // wrapped last column and the first, hence 50.
    const Case cases[] = {
        {TextureWrapMode::Clamp, 0.25f, 0.25f, 0},     // centre of (0,0)
        {TextureWrapMode::Clamp, 0.75f, 0.25f, 100},   // centre of (1,0)
        {TextureWrapMode::Clamp, 0.25f, 0.75f, 200},   // centre of (0,1)
        {TextureWrapMode::Clamp, 0.5f, 0.25f, 50},     // between (0,0) and (1,0)
        {TextureWrapMode::Clamp, 0.5f, 0.5f, 85},      // mean of all four
        {TextureWrapMode::Clamp, 0.375f, 0.25f, 25},   // a quarter of the way
        {TextureWrapMode::Clamp, 0.0f, 0.25f, 0},      // left edge holds the edge texel
        {TextureWrapMode::Clamp, 1.0f, 0.25f, 100},    // right edge
        {TextureWrapMode::Clamp, -3.0f, 7.0f, 200},    // far outside clamps to the corner
        {TextureWrapMode::Repeat, 0.0f, 0.25f, 50},    // wraps: half of (1,0), half of (0,0)
        {TextureWrapMode::Repeat, 1.25f, 0.25f, 0},    // one period later, centre of (0,0)
        {TextureWrapMode::Repeat, -0.25f, 0.75f, 40},  // centre of (1,1) from the left
    };
    for (const auto& c : cases) {
        t.wrapMode = c.mode;
        Color got = t.GetPixelBilinear(c.u, c.v);
        EXPECT_NEAR(got.r * 255.0f, c.expected, 1e-3f) << "u=" << c.u << " v=" << c.v;
        EXPECT_NEAR(got.a, 1.0f, 1e-6f);
    }
}

TEST(Texture2D, ApplyHandsOnlyChangedRowsToTheRenderer) {
    Texture2D t(4, 10);
    int lo = -1, hi = -1;
    EXPECT_FALSE(t.TakeUploadRows(lo, hi)) << "nothing applied yet";
    // The first Apply releases all ten rows although no pixel was written, since the renderer has
    // nothing of this texture yet.
    t.Apply();
    ASSERT_TRUE(t.TakeUploadRows(lo, hi));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 9);
    // Taking the rows clears them, so the same change is not uploaded twice.
    EXPECT_FALSE(t.TakeUploadRows(lo, hi));

    t.SetPixel(1, 7, Color::white());
    t.SetPixel(2, 3, Color::white());
    EXPECT_FALSE(t.TakeUploadRows(lo, hi)) << "changes are not uploaded before Apply";
    t.Apply();
    ASSERT_TRUE(t.TakeUploadRows(lo, hi));
    // The result is one span from the lowest to the highest changed row, so the untouched rows 4
    // to 6 go along.
    EXPECT_EQ(lo, 3);
    EXPECT_EQ(hi, 7);

    // Two applies before the renderer asks merge into one span.
    t.MarkChanged(5, 5);
    t.Apply();
    t.SetPixel32(0, 1, {});
    t.Apply();
    ASSERT_TRUE(t.TakeUploadRows(lo, hi));
    EXPECT_EQ(lo, 1);
    EXPECT_EQ(hi, 5);

    // Out-of-range marks are clipped; a wrapped write marks the row it lands on.
    t.MarkChanged(-5, 100);
    t.Apply();
    ASSERT_TRUE(t.TakeUploadRows(lo, hi));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 9);
    t.wrapMode = TextureWrapMode::Repeat;
    // Row 12 wraps to row 2 in a height of 10, and that is the row that must be marked.
    t.SetPixel32(0, 12, {});
    t.Apply();
    ASSERT_TRUE(t.TakeUploadRows(lo, hi));
    EXPECT_EQ(lo, 2);
    EXPECT_EQ(hi, 2);

    // Apply with nothing changed still counts as an update but uploads nothing.
    std::uint64_t count = t.UpdateCount();
    t.Apply();
    // The update count follows the Apply calls, not the changes, so it cannot tell whether there
    // is something to upload.
    EXPECT_EQ(t.UpdateCount(), count + 1);
    EXPECT_FALSE(t.TakeUploadRows(lo, hi));
}

// Marks gather into the smallest box holding them, clipped to the texture;
// whole-row marks span every column.
TEST(Texture2D, ApplyHandsTheBoxOfTheChangedTexels) {
    struct Mark {
        bool rows;
        TexelBox box;  // for rows, yMin and yMax only
    };
    // Boxes read xMin, yMin, xMax, yMax with both ends included. Joining {2, 3, 4, 5} with the
    // single texel {6, 1, 6, 1} therefore gives {2, 1, 6, 5}. In {5, 5, 4, 5} xMax is below xMin,
    // which makes it empty, and {10, 0, 12, 3} starts past the last column, 9.
    struct Case {
        const char* name;
        std::vector<Mark> marks;
        TexelBox expected;
    } cases[] = {
        {"one box", {{false, {2, 3, 4, 5}}}, {2, 3, 4, 5}},
        {"two boxes merge", {{false, {2, 3, 4, 5}}, {false, {6, 1, 6, 1}}}, {2, 1, 6, 5}},
        {"clipped", {{false, {-4, -2, 40, 3}}}, {0, 0, 9, 3}},
        {"rows", {{false, {2, 3, 4, 5}}, {true, {0, 6, 0, 6}}}, {0, 3, 9, 6}},
        {"empty marks nothing", {{false, {5, 5, 4, 5}}}, {}},
        {"outside marks nothing", {{false, {10, 0, 12, 3}}}, {}},
    };
    for (const Case& c : cases) {
        Texture2D t(10, 8);
        t.Apply();
        TexelBox got;
        // Takes the full box of the new texture; otherwise it would swallow the marks made below.
        t.TakeUploadBox(got);
        for (const Mark& m : c.marks) {
            if (m.rows)
                t.MarkChanged(m.box.yMin, m.box.yMax);
            else
                t.MarkChanged(m.box);
        }
        t.Apply();
        // Reset to the empty box, so that a case with nothing to upload compares equal to its
        // empty expectation and not to the box taken earlier.
        got = {};
        EXPECT_EQ(t.TakeUploadBox(got), !c.expected.Empty()) << c.name;
        EXPECT_EQ(got, c.expected) << c.name;
    }
    // A pixel write marks that texel alone, where wrapping puts it.
    Texture2D t(10, 8);
    t.Apply();
    TexelBox got;
    t.TakeUploadBox(got);
    t.wrapMode = TextureWrapMode::Repeat;
    t.SetPixel32(13, -1, {});
    t.Apply();
    ASSERT_TRUE(t.TakeUploadBox(got));
    // 13 wraps to column 3 and -1 to row 7.
    EXPECT_EQ(got, (TexelBox{3, 7, 3, 7}));
}

TEST(Texture2D, LoadMarksEveryRow) {
    Texture2D source = Pattern(3, 6, TextureFormat::RGBA32);
    auto png = source.EncodeToPNG();
    Texture2D t(1, 1);
    t.Apply();
    int lo, hi;
    // Empties the rows of the 1 by 1 texture first, so the span checked below can only come from
    // the load, at its new height.
    t.TakeUploadRows(lo, hi);
    ASSERT_TRUE(t.LoadImage(png));
    t.Apply();
    ASSERT_TRUE(t.TakeUploadRows(lo, hi));
    EXPECT_EQ(lo, 0);
    EXPECT_EQ(hi, 5);
}

TEST(Texture2D, PngRoundTripKeepsPixelsAndOrientation) {
    for (TextureFormat format : {TextureFormat::RGBA32, TextureFormat::RGB24}) {
        SCOPED_TRACE(format == TextureFormat::RGBA32 ? "RGBA32" : "RGB24");
        Texture2D source = Pattern(5, 4, format);
        // The compression level may change the size of the file but not the pixels.
        for (int level : {0, 1, 9}) {
            auto png = source.EncodeToPNG(level);
            ASSERT_FALSE(png.empty());

            // Our bottom row is the PNG's last row.
            std::uint32_t w = 0, h = 0;
            auto rows = DecodeTopFirst(png, SPNG_FMT_RGBA8, w, h);
            ASSERT_EQ(w, 5u);
            ASSERT_EQ(h, 4u);
            // Skips three rows of 5 pixels at 4 bytes each, 60 bytes, to reach the fourth and last
            // row of the file.
            const std::uint8_t* lastRow = rows.data() + 3 * 5 * 4;
            Color32 bottomLeft = source.GetPixel32(0, 0);
            EXPECT_EQ(lastRow[0], bottomLeft.r);
            EXPECT_EQ(lastRow[1], bottomLeft.g);
            EXPECT_EQ(rows[0], source.GetPixel32(0, 3).r);

            // Starts with another size and format on purpose: the load has to replace both, and it
            // yields RGBA32 even from a PNG made of an RGB24 texture.
            Texture2D back(1, 1, TextureFormat::RGB24);
            ASSERT_TRUE(back.LoadImage(png));
            EXPECT_EQ(back.format(), TextureFormat::RGBA32);
            EXPECT_EQ(back.width(), 5);
            EXPECT_EQ(back.height(), 4);
            // Holds for the RGB24 source too, because its pixels read with alpha 255 and decode to
            // the same.
            EXPECT_EQ(back.GetPixels32(), source.GetPixels32());
        }
    }
}

TEST(Texture2D, LoadsForeignPngTopRowAsHighestY) {
    // Grey PNG, written top row first: top row 10 20, bottom row 30 40.
    auto png = EncodeTopFirst({10, 20, 30, 40}, 2, 2, SPNG_COLOR_TYPE_GRAYSCALE);
    Texture2D t(1, 1);
    ASSERT_TRUE(t.LoadImage(png));
    // The first row of the file lands at y = 1. Grey is spread over the three colours and the
    // missing alpha becomes 255.
    EXPECT_EQ(t.GetPixel32(0, 1), (Color32{10, 10, 10, 255}));
    EXPECT_EQ(t.GetPixel32(1, 1), (Color32{20, 20, 20, 255}));
    EXPECT_EQ(t.GetPixel32(0, 0), (Color32{30, 30, 30, 255}));
    EXPECT_EQ(t.GetPixel32(1, 0), (Color32{40, 40, 40, 255}));
}

TEST(Texture2D, BadPngFailsWithOneLineAndLeavesTextureUnchanged) {
    auto good = Pattern(16, 16, TextureFormat::RGBA32).EncodeToPNG();
    std::vector<std::uint8_t> truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(good.size() / 2));
    std::vector<std::uint8_t> corrupt = good;
    corrupt[corrupt.size() / 2] ^= 0x5A;  // inside the image data: its CRC no longer matches
    const char text[] = "this is not a picture at all";
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
    };
    const Case cases[] = {
        {"empty", {}},
        {"not a PNG", std::vector<std::uint8_t>(text, text + sizeof text)},
        {"signature only", std::vector<std::uint8_t>(good.begin(), good.begin() + 8)},
        {"truncated", truncated},
        {"corrupt", corrupt},
        {"huge header", HeaderOnlyPng(100000, 100000)},
        {"too many bytes", HeaderOnlyPng(8000, 8000)},  // each side allowed, 256 MiB is not
        {"zero width", HeaderOnlyPng(0, 10)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Texture2D t = Pattern(3, 2, TextureFormat::RGB24);
        t.name = "victim";
        t.Apply();
        int lo, hi;
        // Takes the rows pending from creation, so any rows found after the failed load would be
        // its own doing.
        t.TakeUploadRows(lo, hi);
        auto before = t.GetPixels32();
        // Both ways run on the same texture, so the second also shows that the first failure left
        // it usable. Damage in the file's structure or checksums is reported by the call itself,
        // even when decoding is put off.
        for (bool whenUsed : {false, true}) {
            SCOPED_TRACE(whenUsed ? "decoded when used" : "decoded at once");
            LogCapture log;
            EXPECT_FALSE(whenUsed ? t.LoadImageWhenUsed(c.bytes) : t.LoadImage(c.bytes));
            // Counts lines of any level, so a warning next to the error would fail as well.
            ASSERT_EQ(log.Lines().size(), 1u);
            EXPECT_EQ(log.ErrorCount(), 1);
            EXPECT_TRUE(log.Contains("victim"));
            EXPECT_FALSE(t.PixelsPending());
            EXPECT_EQ(t.width(), 3);
            EXPECT_EQ(t.height(), 2);
            EXPECT_EQ(t.format(), TextureFormat::RGB24);
            EXPECT_EQ(t.GetPixels32(), before);
            t.Apply();
            EXPECT_FALSE(t.TakeUploadRows(lo, hi)) << "a failed load must not schedule an upload";
        }
    }
}

// Bytes of a PNG whose image data is replaced by `data` under a checksum that
// matches it: only decoding the pixels can tell that they are bad.
std::vector<std::uint8_t> WithImageData(const std::vector<std::uint8_t>& png, const std::vector<std::uint8_t>& data) {
    // The 33 bytes are 8 of signature and 25 of header chunk: 4 length, 4 type, 13 data and 4
    // checksum. The size the file claims thus stays that of the source image.
    std::vector<std::uint8_t> out(png.begin(), png.begin() + 33);  // signature and header chunk
    PutBE32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), {'I', 'D', 'A', 'T'});
    out.insert(out.end(), data.begin(), data.end());
    PutBE32(out, Crc32(out.data() + typeAt, out.size() - typeAt));
    // The end chunk carries no data, so it is 12 bytes long: length, type and checksum.
    out.insert(out.end(), png.end() - 12, png.end());  // the end chunk
    return out;
}

TEST(Texture2D, PixelsLoadedWhenUsedAreDecodedAtTheFirstUseAndMatchAnImmediateLoad) {
    const Texture2D source = Pattern(7, 5, TextureFormat::RGBA32);
    const auto png = source.EncodeToPNG(6);
    Texture2D now(1, 1);
    ASSERT_TRUE(now.LoadImage(png));
    // Every kind of first use decodes, the same pixels as LoadImage and the same rows pending.
    const struct {
        const char* what;
        std::function<void(Texture2D&)> use;
    } uses[] = {
        {"a pixel read", [](Texture2D& t) { (void)t.GetPixel32(0, 0); }},
        {"a pixel write", [](Texture2D& t) { t.SetPixel32(6, 4, t.GetPixel32(6, 4)); }},
        {"raw bytes", [](Texture2D& t) { (void)t.RawData(); }},
        {"a copy", [](Texture2D& t) { Texture2D copy = t; }},
        {"an encode", [](Texture2D& t) { (void)t.EncodeToPNG(); }},
        {"a batch",
         [](Texture2D& t) {
             // The list holds a null and the same texture twice. Neither may crash or log an
             // error, and the pixels must still come out right.
             Texture2D* batch[] = {&t, nullptr, &t};
             Texture2D::DecodePending(batch);
         }},
    };
    for (const auto& u : uses) {
        SCOPED_TRACE(u.what);
        LogCapture log;
        Texture2D later(1, 1);
        ASSERT_TRUE(later.LoadImageWhenUsed(png));
        EXPECT_TRUE(later.PixelsPending());
        // Size and format are known from the header alone; asking for them must not count as a
        // use, or the check after the next lines would prove nothing.
        EXPECT_EQ(later.width(), 7);
        EXPECT_EQ(later.height(), 5);
        EXPECT_EQ(later.format(), TextureFormat::RGBA32);
        u.use(later);
        // Checked before GetPixels32, which would itself decode and hide a use that did not.
        EXPECT_FALSE(later.PixelsPending());
        EXPECT_EQ(later.GetPixels32(), source.GetPixels32());
        later.Apply();
        TexelBox box;
        ASSERT_TRUE(later.TakeUploadBox(box));
        // The whole 7 by 5 image is pending, also after the single pixel write, whose small mark
        // must not replace that of the load.
        EXPECT_EQ(box, (TexelBox{0, 0, 6, 4}));
        EXPECT_EQ(log.ErrorCount(), 0);
    }
    // A reload or a new size drops pixels still waiting.
    Texture2D reloaded(1, 1);
    ASSERT_TRUE(reloaded.LoadImageWhenUsed(png));
    ASSERT_TRUE(reloaded.LoadImage(Pattern(2, 3, TextureFormat::RGBA32).EncodeToPNG()));
    EXPECT_FALSE(reloaded.PixelsPending());
    EXPECT_EQ(reloaded.GetPixels32(), Pattern(2, 3, TextureFormat::RGBA32).GetPixels32());
    ASSERT_TRUE(reloaded.LoadImageWhenUsed(png));
    reloaded.Reinitialize(2, 2, TextureFormat::RGB24);
    EXPECT_FALSE(reloaded.PixelsPending());
    // Reinitialize starts from blank pixels, opaque black in RGB24. Had the waiting bytes been
    // kept, this read would decode them over the new size.
    EXPECT_EQ(reloaded.GetPixel32(1, 1), (Color32{0, 0, 0, 255}));
}

TEST(Texture2D, ABatchDecodesManyTexturesAsEachWouldAloneAndLogsThoseThatFail) {
    // Pixel data that checks out chunk by chunk but does not inflate: found only when decoded.
    const auto good = Pattern(9, 4, TextureFormat::RGBA32).EncodeToPNG();
    const auto badData = WithImageData(good, {0x78, 0x9C, 0xFF, 0xFF, 0xFF, 0xFF, 0x00});
    std::vector<std::unique_ptr<Texture2D>> textures;  // a copy would decode
    std::vector<std::vector<Color32>> expected;
    for (int i = 0; i < 12; ++i) {
        const int w = 3 + i, h = 1 + i % 4;
        // Two bad textures sit among good ones, so the test also sees that a failure does not stop
        // or disturb the rest of the batch.
        const bool bad = i == 5 || i == 9;
        auto t = std::make_unique<Texture2D>(1, 1);
        t->name = "t" + std::to_string(i);
        // The load accepts the bad data too, because its header and checksums are in order. The
        // compression level varies with i as well as the size.
        ASSERT_TRUE(t->LoadImageWhenUsed(bad ? badData : Pattern(w, h, TextureFormat::RGBA32).EncodeToPNG(i % 10)));
        // The bad file keeps the header of a 9 by 4 image, so a failed texture has 36 clear pixels
        // whatever w and h are.
        expected.push_back(bad ? std::vector<Color32>(9 * 4, Color32{0, 0, 0, 0})
                               : Pattern(w, h, TextureFormat::RGBA32).GetPixels32());
        textures.push_back(std::move(t));
    }
    // Borrowed pointers; the vector of owners has to outlive the batch call.
    std::vector<Texture2D*> batch;
    for (auto& t : textures) batch.push_back(t.get());
    LogCapture log;
    Texture2D::DecodePending(batch);
    EXPECT_EQ(log.ErrorCount(), 2);
    EXPECT_TRUE(log.Contains("'t5'"));
    EXPECT_TRUE(log.Contains("'t9'"));
    for (std::size_t i = 0; i < textures.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_FALSE(textures[i]->PixelsPending());
        EXPECT_EQ(textures[i]->GetPixels32(), expected[i]) << "a texture that fails stays transparent at its size";
    }
    Texture2D::DecodePending(batch);  // nothing waits any more
    // The bad textures are not tried again: a failure ends the wait just as a success does, so the
    // count stays at 2.
    EXPECT_EQ(log.ErrorCount(), 2);

    // One texture alone, decoded by its first use, fails the same way.
    Texture2D alone(1, 1);
    alone.name = "alone";
    ASSERT_TRUE(alone.LoadImageWhenUsed(badData));
    EXPECT_EQ(alone.GetPixel32(8, 3), (Color32{0, 0, 0, 0}));
    EXPECT_EQ(log.ErrorCount(), 3);
    EXPECT_TRUE(log.Contains("'alone'"));
    EXPECT_FALSE(Texture2D(1, 1).LoadImage(badData)) << "decoded at once, the same bytes are refused";
}

TEST(Texture2D, PixelsThatFailWhenUsedTakeTheStandInsPixelsWhenItIsOfTheSameSize) {
    const auto badData =
        WithImageData(Pattern(6, 3, TextureFormat::RGBA32).EncodeToPNG(), {0x78, 0x9C, 0xFF, 0xFF, 0xFF, 0xFF, 0x00});
    const auto standIn = std::make_shared<const Texture2D>(Pattern(6, 3, TextureFormat::RGB24));
    const std::vector<Color32> clear(6 * 3, Color32{0, 0, 0, 0});
    const struct {
        const char* what;
        std::shared_ptr<const Texture2D> given;
        std::vector<Color32> expected;
    } cases[] = {
        {"a stand-in of the same size", standIn, standIn->GetPixels32()},
        {"one of another size", std::make_shared<const Texture2D>(Pattern(3, 6, TextureFormat::RGBA32)), clear},
        {"none to be had", nullptr, clear},
    };
    for (bool batch : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (batch ? " (batch)" : ""));
            int asked = 0;
            // Called when decoding fails and not at load time. It refers to locals of this loop,
            // so both textures must be decoded before the pass ends.
            auto ask = [&] {
                ++asked;
                return c.given;
            };
            LogCapture log;
            Texture2D a(1, 1), b(1, 1);
            ASSERT_TRUE(a.LoadImageWhenUsed(badData, ask));
            ASSERT_TRUE(b.LoadImageWhenUsed(badData, ask));
            if (batch) {
                Texture2D* both[] = {&a, &b};
                Texture2D::DecodePending(both);
            }
            // Outside the batch case this read is the first use and sets off the decoding.
            EXPECT_EQ(a.GetPixels32(), c.expected);
            EXPECT_EQ(b.GetPixels32(), c.expected);
            EXPECT_EQ(a.format(), TextureFormat::RGBA32);
            EXPECT_EQ(asked, 2);
            EXPECT_EQ(log.ErrorCount(), 2);
        }
    }
    // Pixels that decode never ask; a reload forgets the stand-in of the bytes before.
    int asked = 0;
    auto ask = [&] {
        ++asked;
        return standIn;
    };
    Texture2D good(1, 1), reloaded(1, 1);
    ASSERT_TRUE(good.LoadImageWhenUsed(Pattern(6, 3, TextureFormat::RGBA32).EncodeToPNG(), ask));
    EXPECT_EQ(good.GetPixels32(), Pattern(6, 3, TextureFormat::RGBA32).GetPixels32());
    ASSERT_TRUE(reloaded.LoadImageWhenUsed(badData, ask));
    ASSERT_TRUE(reloaded.LoadImageWhenUsed(badData));
    LogCapture log;
    EXPECT_EQ(reloaded.GetPixels32(), clear);
    EXPECT_EQ(asked, 0);
}

TEST(Texture2D, CopyIsIndependent) {
    Texture2D a = Pattern(2, 2, TextureFormat::RGBA32);
    Texture2D b = a;
    b.SetPixel32(0, 0, {1, 2, 3, 4});
    EXPECT_NE(a.GetPixel32(0, 0), b.GetPixel32(0, 0));
    // A copy gets an id of its own, so the id tells texture objects apart and not their contents.
    EXPECT_NE(a.Id(), b.Id());
}
