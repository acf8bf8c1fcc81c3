// Picture files: names, a lossless round trip, the 210 x 210 thumbnail
// sampled bilinearly (also from pictures that are not square), failed
// writes, files that cannot be pictures, a thumbnail whose pixels fail only
// when drawn (made again from its picture), a saved picture of the wrong size,
// and copying into a larger texture.
#include "coloring/ColoringSaveTexture.h"

#include "coloring/ColoringObject.h"
#include "platform/GameObject.h"
#include "platform/Sprite.h"

#include "platform/Files.h"
#include "platform/Log.h"
#include "platform/Texture2D.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>
#include <string>
#include <vector>

using platform::Color32;
using platform::Texture2D;
using Puddlefern::Coloring::ColoringSaveTexture;

namespace {

// Saves pictures as real PNG files in a temporary folder and loads them back, comparing sizes and
// raw bytes. One save produces a pair, first the full picture and then its 210 x 210 thumbnail,
// and several cases rest on that order: a failed picture leaves no thumbnail, while a failed
// thumbnail leaves the picture. Scaling and copying are also checked directly on textures in
// memory, and one case opens a canvas to see which saved pictures it accepts. Noise from fixed
// seeds serves as content wherever exact bytes matter.
class ColoringSaveTextureTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string tmpl = (std::filesystem::temp_directory_path() / "pf-pictures-XXXXXX").string();
        ASSERT_NE(mkdtemp(tmpl.data()), nullptr);
        m_dir = tmpl;
        platform::Files::SetPersistentDataPath(m_dir);
    }
    void TearDown() override {
        platform::Files::SetPersistentDataPath("");
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    // The standard fixes the output of mt19937 for a given seed, so the same arguments give the
    // same picture on each run. The cast keeps the low byte of each number, and alpha is random
    // too, so a save that altered the colour of transparent pixels would be noticed.
    static Texture2D Noise(int w, int h, unsigned seed) {
        Texture2D tex(w, h);
        std::mt19937 gen(seed);
        for (size_t i = 0; i < tex.RawSize(); ++i) tex.RawData()[i] = static_cast<std::uint8_t>(gen());
        return tex;
    }
    static bool SameBytes(const Texture2D& a, const Texture2D& b) {
        // Width and height are compared one by one because 2 x 8 and 4 x 4 hold equally many
        // pixels. The size test must stay ahead of memcmp, which would otherwise read past the
        // shorter buffer.
        return a.width() == b.width() && a.height() == b.height() && a.RawSize() == b.RawSize() &&
               std::memcmp(a.RawData(), b.RawData(), a.RawSize()) == 0;
    }

    std::string m_dir;
    ColoringSaveTexture saver;
};

TEST_F(ColoringSaveTextureTest, APictureAndItsThumbnailRoundTripUnderTheirNames) {
    const Texture2D picture = Noise(300, 200, 1);
    EXPECT_FALSE(saver.IsExist("0", "3", "texture"));
    ASSERT_TRUE(saver.SaveTextureToFile(picture, "0", "3"));
    EXPECT_TRUE(platform::Files::Exists(m_dir + "/texture0_3.png"));
    EXPECT_TRUE(platform::Files::Exists(m_dir + "/thumb0_3.png"));
    EXPECT_TRUE(saver.IsExist("0", "3", "texture"));
    EXPECT_TRUE(saver.IsExist("0", "3", "thumb"));
    EXPECT_FALSE(saver.IsExist("1", "3", "texture"));
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(m_dir), std::filesystem::directory_iterator()), 2)
        << "no temporary files left behind";

    auto loaded = saver.LoadTexture("0", "3", "texture");
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(SameBytes(*loaded, picture)) << "every pixel and alpha comes back as it was";
    auto thumb = saver.LoadTexture("0", "3", "thumb");
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->width(), 210);
    EXPECT_EQ(thumb->height(), 210);
    // The level select's load: the same pixels, decoded when first used.
    auto shown = saver.LoadThumbnail("0", "3");
    ASSERT_TRUE(shown);
    EXPECT_TRUE(shown->PixelsPending());
    EXPECT_TRUE(SameBytes(*shown, *thumb));

    // Colouring the same picture again replaces both files.
    const Texture2D again = Noise(300, 200, 2);
    ASSERT_TRUE(saver.SaveTextureToFile(again, "0", "3"));
    EXPECT_TRUE(SameBytes(*saver.LoadTexture("0", "3", "texture"), again));
    EXPECT_FALSE(SameBytes(*saver.LoadTexture("0", "3", "thumb"), *thumb));
}

TEST_F(ColoringSaveTextureTest, TheThumbnailSamplesBilinearlyAtXOver210) {
    // 420 wide: thumbnail column x samples at 2x - 0.5 source pixels, halfway
    // between columns 2x - 1 and 2x (clamped at the left edge). Red ramps
    // along x, green along y.
    Texture2D source(420, 420);
    // With a repeating wrap, thumbnail column 0 would blend source column 0 with column 419, dark
    // with full red, and come out near 128 instead of 0.
    source.wrapMode = platform::TextureWrapMode::Clamp;
    // Spreads 0 to 419 over 0 to 255, so the last column or row reaches exactly 255.
    auto level = [](int i) { return static_cast<double>(i) * 255.0 / 419.0; };
    for (int y = 0; y < 420; ++y)
        for (int x = 0; x < 420; ++x)
            source.SetPixel32(x, y,
                              {static_cast<std::uint8_t>(std::lround(level(x))),
                               static_cast<std::uint8_t>(std::lround(level(y))), 0, 255});
    const Texture2D thumb = ColoringSaveTexture::MakeThumbnail(source);
    ASSERT_EQ(thumb.width(), 210);
    ASSERT_EQ(thumb.height(), 210);
    for (int t : {0, 1, 57, 104, 105, 180, 209}) {
        // Averages the two source columns after rounding them, as the source stores whole bytes.
        // For t = 105 these are columns 209 and 210, stored as 127 and 128, so 127.5 is expected;
        // for t = 0, max turns -1 into 0. The tolerance of 1 lets the half round either way.
        const double expected = (std::round(level(std::max(2 * t - 1, 0))) + std::round(level(2 * t))) / 2;
        EXPECT_NEAR(thumb.GetPixel32(t, 100).r, expected, 1.0) << "column " << t;
        EXPECT_NEAR(thumb.GetPixel32(100, t).g, expected, 1.0) << "row " << t;
    }
}

TEST_F(ColoringSaveTextureTest, AnOblongPictureIsSqueezedIntoTheSquare) {
    // 1024 x 768: left half red, right half blue; a green band over the top quarter.
    Texture2D source(1024, 768);
    for (int y = 0; y < 768; ++y)
        for (int x = 0; x < 1024; ++x)
            source.SetPixel32(x, y,
                              y >= 576  ? Color32{0, 255, 0, 255}
                              : x < 512 ? Color32{255, 0, 0, 255}
                                        : Color32{0, 0, 255, 255});
    ASSERT_TRUE(saver.SaveTextureToFile(source, "0", "0"));
    auto thumb = saver.LoadTexture("0", "0", "thumb");
    ASSERT_TRUE(thumb);
    EXPECT_EQ(thumb->width(), 210);
    EXPECT_EQ(thumb->height(), 210);
    // The axes shrink by different factors, 1024 / 210 and 768 / 210. Column 50 falls near source
    // column 244, left of the border at 512, and column 160 near 780, right of it.
    EXPECT_EQ(thumb->GetPixel32(50, 50), (Color32{255, 0, 0, 255}));
    EXPECT_EQ(thumb->GetPixel32(160, 50), (Color32{0, 0, 255, 255}));
    // Row 576 of 768 is three quarters up: thumbnail row 157.5.
    EXPECT_EQ(thumb->GetPixel32(50, 155), (Color32{255, 0, 0, 255}));
    // Row 160 falls near source row 585, inside the green band, while row 155 falls near 567, just
    // below it.
    EXPECT_EQ(thumb->GetPixel32(50, 160), (Color32{0, 255, 0, 255}));
}

TEST_F(ColoringSaveTextureTest, AFailedWriteIsLoggedAndReportedAndLeavesWhatWasThere) {
    // A folder where the picture file should go: the rename over it fails.
    std::filesystem::create_directory(m_dir + "/texture0_1.png");
    platform::LogCapture log;
    EXPECT_FALSE(saver.SaveTextureToFile(Noise(20, 20, 3), "0", "1"));
    EXPECT_GE(log.ErrorCount(), 1);
    EXPECT_TRUE(std::filesystem::is_directory(m_dir + "/texture0_1.png"));
    EXPECT_FALSE(saver.IsExist("0", "1", "thumb")) << "no thumbnail for a picture that was not saved";

    // A thumbnail that cannot be written fails the save too; the picture is kept.
    std::filesystem::create_directory(m_dir + "/thumb0_2.png");
    // Without this the error of the first failure would satisfy the count for the second.
    log.Clear();
    const Texture2D picture = Noise(20, 20, 4);
    EXPECT_FALSE(saver.SaveTextureToFile(picture, "0", "2"));
    EXPECT_GE(log.ErrorCount(), 1);
    // The picture was written before the thumbnail failed and is not rolled back, so a false
    // result does not mean that nothing was stored.
    EXPECT_TRUE(SameBytes(*saver.LoadTexture("0", "2", "texture"), picture));
}

TEST_F(ColoringSaveTextureTest, FilesThatAreNotPicturesLoadAsNothingWithALogLine) {
    ASSERT_TRUE(saver.SaveTextureToFile(Noise(64, 64, 5), "0", "0"));
    const auto whole = platform::Files::ReadAllBytes(m_dir + "/texture0_0.png").value();
    struct Case {
        const char* what;
        std::vector<std::uint8_t> bytes;
        bool write;
    } cases[] = {
        {"missing", {}, false},
        {"empty", {}, true},
        {"truncated", std::vector<std::uint8_t>(whole.begin(), whole.begin() + static_cast<long>(whole.size() / 2)), true},
        {"not a PNG", std::vector<std::uint8_t>{'G', 'I', 'F', '8', '9', 'a', 0, 0, 0, 0, 0, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = m_dir + "/texture0_9.png";
        std::filesystem::remove(path);
        if (c.write) {
            ASSERT_TRUE(platform::Files::WriteAllBytes(path, c.bytes));
        }
        platform::LogCapture log;
        EXPECT_EQ(saver.LoadTexture("0", "9", "texture"), nullptr);
        EXPECT_GE(log.ErrorCount(), 1);
    }
    // A thumbnail cut short (a run ended while writing it) of the right size is refused before its pixels are
    // needed, so the level select rebuilds it or shows the line art.
    const auto thumb = platform::Files::ReadAllBytes(m_dir + "/thumb0_0.png").value();
    ASSERT_TRUE(platform::Files::WriteAllBytes(
        m_dir + "/thumb0_9.png",
        std::vector<std::uint8_t>(thumb.begin(), thumb.end() - static_cast<long>(thumb.size() / 3))));
    platform::LogCapture log;
    EXPECT_EQ(saver.LoadThumbnail("0", "9"), nullptr);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(log.Contains("thumb0_9.png"));
}

using Bytes = std::vector<std::uint8_t>;
using testsupport::Zlib;

// A 210 x 210 RGBA PNG around `idat` whose every chunk checksum is right.
Bytes ThumbPng(const Bytes& idat) {
    return testsupport::PngAround(ColoringSaveTexture::kThumbSize, ColoringSaveTexture::kThumbSize, 6, 8, idat);
}

TEST_F(ColoringSaveTextureTest, AThumbnailWhosePixelsFailWhenDrawnIsMadeAgainFromItsPicture) {
    // Damage the chunk checksums do not show: found only when the level select first draws the thumbnail.
    const std::size_t row = 1 + 4 * ColoringSaveTexture::kThumbSize;
    Bytes rows(row * ColoringSaveTexture::kThumbSize, 0x80);
    for (std::size_t y = 0; y < ColoringSaveTexture::kThumbSize; ++y) rows[y * row] = 0;  // no filter
    Bytes badFilter = rows;
    badFilter[row * 7] = 9;
    const struct {
        const char* what;
        Bytes idat;
    } cases[] = {
        {"image data that does not inflate", {0x78, 0x9C, 0xFF, 0xFF, 0xFF, 0xFF, 0x00}},
        {"a row filter out of range", Zlib(badFilter)},
        {"image data that ends early", Zlib(Bytes(rows.begin(), rows.begin() + static_cast<long>(rows.size() / 2)))},
    };
    const Texture2D picture = Noise(320, 240, 7);
    const Texture2D expected = ColoringSaveTexture::MakeThumbnail(picture);
    for (bool batch : {false, true}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(c.what) + (batch ? ", decoded in a batch" : ", decoded alone"));
            ASSERT_TRUE(saver.SaveTextureToFile(picture, "0", "4"));
            ASSERT_TRUE(saver.SaveTextureToFile(picture, "0", "5"));
            for (const char* level : {"4", "5"})
                ASSERT_TRUE(platform::Files::WriteAllBytes(m_dir + "/thumb0_" + level + ".png", ThumbPng(c.idat)));
            platform::LogCapture log;
            auto four = saver.LoadThumbnail("0", "4");
            auto five = saver.LoadThumbnail("0", "5");
            ASSERT_TRUE(four && five);
            EXPECT_TRUE(four->PixelsPending());
            EXPECT_EQ(log.ErrorCount(), 0);
            if (batch) {
                Texture2D* both[] = {four.get(), five.get()};
                Texture2D::DecodePending(both);
            }
            EXPECT_TRUE(SameBytes(*four, expected));
            EXPECT_TRUE(SameBytes(*five, expected));
            EXPECT_EQ(log.ErrorCount(), 2);
            EXPECT_TRUE(log.Contains("thumbnail " + m_dir + "/thumb0_4.png rebuilt from its picture"));
            // The file was written again: the next load draws it as it is.
            auto again = saver.LoadThumbnail("0", "4");
            ASSERT_TRUE(again);
            EXPECT_TRUE(SameBytes(*again, expected));
            EXPECT_EQ(log.ErrorCount(), 2);
        }
    }
    // Without a picture to make it from, the thumbnail stays transparent (logged), as before.
    std::filesystem::remove(m_dir + "/texture0_4.png");
    ASSERT_TRUE(platform::Files::WriteAllBytes(m_dir + "/thumb0_4.png", ThumbPng(cases[0].idat)));
    platform::LogCapture log;
    auto lone = saver.LoadThumbnail("0", "4");
    ASSERT_TRUE(lone);
    EXPECT_EQ(lone->GetPixel32(100, 100), (Color32{0, 0, 0, 0}));
    EXPECT_GE(log.ErrorCount(), 2);
}

TEST_F(ColoringSaveTextureTest, ACanvasOpensItsSavedPictureOnlyWhenItHasTheLineArtsSize) {
    auto art = std::make_shared<Texture2D>(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) art->SetPixel32(x, y, x == 4 ? Color32{0, 0, 0, 255} : Color32{255, 255, 255, 255});
    auto sprite = platform::Sprite::Create(art, {0, 0, 8, 8}, {0, 0});
    // Returns the owning pointer because the canvas component lives in the game object; the caller
    // must hold it while looking at the texture.
    auto open = [&](const std::string& level) {
        auto go = std::make_unique<platform::GameObject>("Canvas");
        go->AddComponent<Puddlefern::Coloring::ColoringObject>()->InitObject(nullptr, nullptr, sprite, "0", level);
        return go;
    };

    // From a picture of another size every tap would land on the wrong pixel.
    ASSERT_TRUE(saver.SaveTextureToFile(Noise(6, 6, 7), "0", "4"));
    platform::LogCapture log;
    auto canvas = open("4");
    const Texture2D* shown = canvas->GetComponent<Puddlefern::Coloring::ColoringObject>()->texture();
    ASSERT_TRUE(shown);
    EXPECT_TRUE(SameBytes(*shown, *art)) << "the line art instead";
    EXPECT_TRUE(log.Contains("not the line art's size"));

    const Texture2D right = Noise(8, 8, 8);
    ASSERT_TRUE(saver.SaveTextureToFile(right, "0", "5"));
    log.Clear();
    // Assigning the new canvas destroys the first one, so shown must not be used from here on.
    canvas = open("5");
    EXPECT_TRUE(SameBytes(*canvas->GetComponent<Puddlefern::Coloring::ColoringObject>()->texture(), right));
    // A picture of the right size opens without an error, unlike the 6 x 6 one before.
    EXPECT_EQ(log.ErrorCount(), 0);
}

TEST_F(ColoringSaveTextureTest, CopyingFillsTheSamePlacesOfALargerTargetOnly) {
    const Texture2D source = Noise(5, 4, 6);
    Texture2D target(7, 6);
    ColoringSaveTexture::CopyTexture(source, target);
    for (int y = 0; y < 6; ++y)
        for (int x = 0; x < 7; ++x) {
            // Pixel (4, 3) is the last one copied; (5, 3) and (4, 4) lie outside the 5 x 4 source
            // and must still be as they were in the new target.
            EXPECT_EQ(target.GetPixel32(x, y), x < 5 && y < 4 ? source.GetPixel32(x, y) : Color32{}) << x << "," << y;
        }

    Texture2D small(4, 4);
    const Texture2D before = small;
    platform::LogCapture log;
    // The source is 5 wide and the target 4, so although the heights match, the copy is refused as
    // a whole and not cropped.
    ColoringSaveTexture::CopyTexture(source, small);
    EXPECT_EQ(log.ErrorCount(), 1);
    EXPECT_TRUE(SameBytes(small, before));
}

}  // namespace
