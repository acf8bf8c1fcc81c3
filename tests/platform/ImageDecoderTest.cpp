// Decoding downloaded pictures: PNG and JPEG the right way up, and every body
// that is not a whole picture within the side cap refused with a reason,
// leaving the texture as it was.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/ImageDecoder.h"
#include "platform/Texture2D.h"
#include "support/TestImages.h"

namespace {

using platform::Texture2D;
using testsupport::Jpeg;
using testsupport::Png;

// Takes the characters of the string without a terminating zero.
std::vector<std::uint8_t> Bytes(const std::string& s) { return {s.begin(), s.end()}; }

TEST(ImageDecoderTest, PngAndJpegArriveTheRightWayUp) {
    Texture2D png(1, 1);
    std::string error;
    ASSERT_TRUE(platform::ImageDecoder::Decode(Png(4, 3), png, error)) << error;
    EXPECT_EQ(png.width(), 4);
    EXPECT_EQ(png.height(), 3);
    // Texture row 0 is the bottom one, so in a picture 3 pixels high the top row is row 2. The
    // sample is red at the top and blue at the bottom, so a flipped picture would fail.
    EXPECT_EQ(png.GetPixel32(0, 2).r, 255);  // the top row is the last texture row
    EXPECT_EQ(png.GetPixel32(0, 0).b, 255);

    Texture2D jpeg(1, 1);
    ASSERT_TRUE(platform::ImageDecoder::Decode(Jpeg(16, 16), jpeg, error)) << error;
    EXPECT_EQ(jpeg.width(), 16);
    EXPECT_EQ(jpeg.height(), 16);
    // JPEG is lossy, so the colours are checked against ranges, near the top and the bottom. It
    // has no alpha either, so the pixels must come out opaque.
    EXPECT_GT(jpeg.GetPixel32(8, 14).r, 200);
    EXPECT_LT(jpeg.GetPixel32(8, 14).b, 60);
    EXPECT_GT(jpeg.GetPixel32(8, 1).b, 200);
    EXPECT_EQ(jpeg.GetPixel32(8, 1).a, 255);

    // The cap is on each side.
    Texture2D edge(1, 1);
    EXPECT_TRUE(platform::ImageDecoder::Decode(Png(1024, 2), edge, error)) << error;
}

TEST(ImageDecoderTest, AnythingButAWholePictureWithinTheCapIsRefused) {
    std::vector<std::uint8_t> png = Png(8, 8), jpeg = Jpeg(32, 32);
    struct Case {
        const char* name;
        std::vector<std::uint8_t> bytes;
        const char* error;
    };
    // The first bytes decide which message is given: eight bytes of PNG signature are enough to be
    // called an unreadable PNG, not an unknown format. The PNG of 1025 x 1 is one pixel past the
    // width accepted above.
    const Case cases[] = {
        {"an error page", Bytes("<html><body>404 not found</body></html>"), "not a PNG or JPEG picture"},
        {"nothing", {}, "not a PNG or JPEG picture"},
        {"a PNG too wide", Png(1025, 1), "picture of 1025x1 pixels is over the limit of 1024x1024"},
        {"a JPEG too tall", Jpeg(8, 1100), "picture of 8x1100 pixels is over the limit of 1024x1024"},
        {"half a PNG", {png.begin(), png.begin() + static_cast<long>(png.size() / 2)}, "not a readable PNG"},
        {"a PNG signature alone", {png.begin(), png.begin() + 8}, "not a readable PNG"},
        {"half a JPEG", {jpeg.begin(), jpeg.begin() + 40}, "not a readable JPEG"},
    };
    for (const Case& c : cases) {
        // The odd size and the marked pixel show whether a failed decode has resized or
        // overwritten the texture.
        Texture2D t(3, 2);
        t.SetPixel32(1, 1, {1, 2, 3, 4});
        std::string error;
        EXPECT_FALSE(platform::ImageDecoder::Decode(c.bytes, t, error)) << c.name;
        // Found at position 0 means the message begins with the expected text, so details may
        // follow it.
        EXPECT_EQ(error.rfind(c.error, 0), 0u) << c.name << ": " << error;
        EXPECT_EQ(t.width(), 3) << c.name;
        EXPECT_EQ(t.GetPixel32(1, 1).a, 4) << c.name;
    }
}

}  // namespace
