// "My pictures": the files and record of added pictures (adding, removing,
// the limit, a damaged record, stray files), their flags kept apart from the
// book's state file, and files a grown-up may bring, good, odd or hostile:
// each becomes a picture to colour or is refused with a message, and a
// refusal leaves nothing in the data folder.
#include "coloring/ColoringPersister.h"
#include "coloring/ColoringSaveTexture.h"
#include "coloring/MyPictures.h"
#include "coloring/PictureImport.h"
#include "core/JsonDataSerializer.h"
#include "lineart/LineArtMaker.h"
#include "platform/Files.h"
#include "platform/Log.h"
#include "support/TempDir.h"
#include "support/TestImages.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace {

using Puddlefern::Coloring::ColoringPersister;
using Puddlefern::Coloring::ColoringSaveTexture;
using Puddlefern::Coloring::ImportPreviews;
using Puddlefern::Coloring::LevelData;
using Puddlefern::Coloring::MyPictures;
using Bytes = std::vector<std::uint8_t>;
namespace PictureImport = Puddlefern::Coloring::PictureImport;

struct Rgba {
    std::uint8_t r, g, b, a;
};
using PixelFn = std::function<Rgba(int, int)>;

// A PNG written here, so that any colour type and depth can be made: grey
// (0), RGB (2) or RGBA (6), 8 or 16 bits.
Bytes Png(int w, int h, int colourType, int depth, const PixelFn& px) {
    // Colour type 0 has one sample per pixel, 2 has three and 6 has four. A row of a 300 pixel
    // wide 16-bit RGB picture is thus 1 + 300 * 3 * 2 = 1801 bytes, the first being the filter
    // byte.
    const int channels = colourType == 0 ? 1 : colourType == 2 ? 3 : 4;
    const int bytesPer = depth / 8;
    Bytes raw;
    for (int y = 0; y < h; ++y) {
        // Each PNG row starts with its filter type; 0 means unfiltered, so the samples can follow
        // as they are.
        raw.push_back(0);
        for (int x = 0; x < w; ++x) {
            const Rgba p = px(x, y);
            const std::uint8_t v[4] = {p.r, p.g, p.b, p.a};
            // At 16 bits the same byte is written twice, which spreads 0..255 evenly over 0..65535
            // (255 becomes 0xFFFF) and makes the byte order irrelevant. A grey picture takes the
            // red value alone.
            for (int c = 0; c < channels; ++c)
                for (int k = 0; k < bytesPer; ++k) raw.push_back(channels == 1 ? p.r : v[c]);
        }
    }
    return testsupport::PngAround(w, h, colourType, depth, testsupport::Zlib(raw));
}

// The number of components picks the kind of JPEG: 1 is grey, 3 is colour and 4 is CMYK, all drawn
// from the same pixel function.
Bytes Jpeg(int w, int h, int components, bool progressive, const PixelFn& px) {
    testsupport::JpegOptions options;
    options.components = components;
    options.quality = 92;
    options.progressive = progressive;
    return testsupport::JpegOf(w, h, options, [&](int x, int y, unsigned char* o) {
        const Rgba p = px(x, y);
        // Grey uses red alone. With inverted inks 255 means no ink, so red, green and blue can
        // stand directly for cyan, magenta and yellow, and the fixed 255 adds no black: white
        // paper stays white.
        if (components == 1)
            o[0] = p.r;
        else if (components == 4)
            o[0] = p.r, o[1] = p.g, o[2] = p.b, o[3] = 255;  // Adobe's inverted inks
        else
            o[0] = p.r, o[1] = p.g, o[2] = p.b;
    });
}

// A drawing: two dark rings on white paper.
Rgba Rings(int x, int y, int w, int h) {
    // For 300x200 the centre is (150, 100) and r is 66.7, so the rings lie at distances 66.7 and
    // 33.3, each reaching r / 12 = 5.6 pixels to either side. Taking the shorter side keeps both
    // rings whole in any shape.
    const float cx = static_cast<float>(w) / 2, cy = static_cast<float>(h) / 2, r = static_cast<float>(std::min(w, h)) / 3;
    const float d = std::hypot(static_cast<float>(x) - cx, static_cast<float>(y) - cy);
    const bool ink = std::fabs(d - r) < r / 12 || std::fabs(d - r / 2) < r / 12;
    return ink ? Rgba{20, 20, 30, 255} : Rgba{255, 255, 255, 255};
}

// Each test gets a data folder of its own and an empty import queue, so no picture or waiting file
// carries over from one test to the next.
class MyPicturesTest : public ::testing::Test {
protected:
    void SetUp() override {
        platform::Files::SetPersistentDataPath(dir.path());
        PictureImport::ClearQueue();
    }
    // Runs before the fixture's members are destroyed, so the data path is let go while the folder
    // object still exists.
    void TearDown() override { platform::Files::SetPersistentDataPath(""); }

    // Any line art will do for the store: a square with a ring.
    static platform::Texture2D Art(int seed) {
        platform::Texture2D t(64, 64);
        for (int y = 0; y < 64; ++y)
            for (int x = 0; x < 64; ++x) {
                // The distance is cut to a whole number and may differ from 10 + seed by one: seed
                // 0 inks distances 9 to 11, seed 5 inks 14 to 16. Different seeds therefore give
                // different pictures.
                const bool line = std::abs(static_cast<int>(std::hypot(x - 32, y - 32)) - 10 - seed) < 2;
                const std::uint8_t v = line ? 0x22 : 255;
                t.SetPixel32(x, y, {v, v, v, 255});
            }
        return t;
    }
    // The ids in the order the store holds them, so comparisons check the order as well as the
    // contents.
    static std::vector<int> Ids(const MyPictures& m) {
        std::vector<int> ids;
        for (const auto& p : m.Pictures()) ids.push_back(p.Id);
        return ids;
    }
    static std::vector<std::string> FolderFiles() { return platform::Files::ListFiles(MyPictures::Folder()); }

    pftest::TempDir dir{"pf-mypictures"};
};

// Follows three pictures through adding, colouring, removal and a reload, comparing the whole
// folder listing each time so that a forgotten or extra file shows.
TEST_F(MyPicturesTest, AddedPicturesKeepTheirOrderAndARemovedOneTakesAllItsFiles) {
    MyPictures mine;
    mine.Load();
    EXPECT_TRUE(mine.Pictures().empty());
    EXPECT_FALSE(platform::Files::DirectoryExists(MyPictures::Folder())) << "nothing is made before a picture is added";
    std::string error;
    // The loop number is passed as the detail too, so picture 2 can be told by its detail of 2
    // after the reload.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(mine.Add(Art(i), i, error)) << error;
    EXPECT_EQ(Ids(mine), (std::vector<int>{0, 1, 2}));
    // The canvas saves the coloured picture and thumbnail of picture 1 in the same folder.
    ColoringSaveTexture save;
    ASSERT_TRUE(save.SaveTextureToFile(Art(5), std::to_string(MyPictures::kGameIndex), "1"));
    EXPECT_EQ(ColoringSaveTexture::FilePath("texture", std::to_string(MyPictures::kGameIndex), "1"),
              MyPictures::Folder() + "/texture99_1.png");
    EXPECT_EQ(FolderFiles(),
              (std::vector<std::string>{"art0.png", "art1.png", "art2.png", "artthumb0.png", "artthumb1.png",
                                        "artthumb2.png", "pictures.txt", "texture99_1.png", "thumb99_1.png"}));
    ASSERT_NE(mine.LineArtSprite(1), nullptr);
    // The full sprite keeps the 64 pixels it was added with, while the thumbnail is brought to the
    // fixed thumbnail size.
    EXPECT_EQ(mine.LineArtSprite(1)->texture()->width(), 64);
    ASSERT_NE(mine.LineArtThumbSprite(1), nullptr);
    EXPECT_EQ(mine.LineArtThumbSprite(1)->texture()->width(), ColoringSaveTexture::kThumbSize);

    ASSERT_TRUE(mine.Remove(1));
    // The id is already gone, so a second removal reports false.
    EXPECT_FALSE(mine.Remove(1));
    EXPECT_EQ(FolderFiles(),
              (std::vector<std::string>{"art0.png", "art2.png", "artthumb0.png", "artthumb2.png", "pictures.txt"}));
    EXPECT_EQ(mine.LineArtSprite(1), nullptr);

    // Read again: the same pictures in the same order, and an id is never given twice.
    MyPictures again;
    again.Load();
    EXPECT_EQ(Ids(again), (std::vector<int>{0, 2}));
    EXPECT_EQ(again.Pictures()[1].Detail, 2);
    int id = -1;
    ASSERT_TRUE(again.Add(Art(0), 1, error, &id));
    // Ids 0, 1 and 2 were given out. The gap left by 1 is not filled: the new picture gets 3, even
    // though the store was read afresh from disk.
    EXPECT_EQ(id, 3);
}

TEST_F(MyPicturesTest, TheBookHoldsAHundredAndRefusesMoreWithAMessage) {
    // 99 pictures made directly (each added would wait for the disk three times).
    const std::vector<std::uint8_t> art = ColoringSaveTexture::EncodePicture(Art(0));
    // The entries carry nothing but an id, and only the line art is written, no thumbnails. All 99
    // must load all the same, so the other fields and the thumbnail files are optional when
    // reading.
    std::string record = R"({"Ver":1,"NextId":99,"Pictures":[)";
    for (int i = 0; i < MyPictures::kMaxPictures - 1; ++i) {
        dir.WriteBytes("mypictures/art" + std::to_string(i) + ".png", art);
        record += (i ? "," : "") + std::string(R"({"Id":)") + std::to_string(i) + "}";
    }
    dir.Write("mypictures/pictures.txt", record + "]}");
    MyPictures mine;
    mine.Load();
    EXPECT_EQ(mine.Pictures().size(), 99u);
    EXPECT_FALSE(mine.IsFull());
    std::string error;
    // The hundredth picture still fits; the store is full only from here on.
    ASSERT_TRUE(mine.Add(Art(0), 1, error)) << error;
    EXPECT_TRUE(mine.IsFull());
    // Listed after the last successful add, so the refused one can be shown to leave no file
    // behind.
    const auto before = FolderFiles();
    EXPECT_FALSE(mine.Add(Art(0), 1, error));
    EXPECT_EQ(error, "My pictures is full: remove one of its 100 pictures first");
    EXPECT_EQ(FolderFiles(), before);
    MyPictures again;
    again.Load();
    EXPECT_EQ(again.Pictures().size(), 100u);
}

TEST_F(MyPicturesTest, ADamagedRecordIsRebuiltFromTheFilesAndStrayFilesGo) {
    MyPictures mine;
    std::string error;
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(mine.Add(Art(i), 1, error)) << error;
    struct Case {
        const char* what;
        std::string record;  // empty: no record file at all
        std::vector<int> ids;
    };
    // The cases share one folder and their order matters. The first two rebuild the list from the
    // art files and need all three pictures. The last has a readable record: its order 2, 0 is
    // kept, the second 2 is dropped, 7 has no files and goes, and picture 1, not named, loses its
    // files, so it must come last.
    const Case cases[] = {
        {"a record cut short", R"({"Ver":1,"NextId":3,"Pictu)", {0, 1, 2}},
        {"no record", "", {0, 1, 2}},
        {"a record naming a picture twice and one without files",
         R"({"Ver":1,"NextId":3,"Pictures":[{"Id":2},{"Id":2},{"Id":7},{"Id":0}]})",
         {2, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.record.empty())
            platform::Files::Delete(MyPictures::RecordPath());
        else
            ASSERT_TRUE(platform::Files::WriteAllText(MyPictures::RecordPath(), c.record));
        MyPictures again;
        again.Load();
        EXPECT_EQ(Ids(again), c.ids);
        // A new picture never takes the files of an old one.
        int id = -1;
        ASSERT_TRUE(again.Add(Art(0), 1, error, &id)) << error;
        // The files in the folder go up to id 2, so even when the record with its next id is lost
        // the new picture must get 3 or more.
        EXPECT_GE(id, 3);
        // Taken out again, so the next case starts without the extra picture's files.
        ASSERT_TRUE(again.Remove(id));
    }
    // The last record kept 2 and 0: picture 1's files went as strays.
    EXPECT_FALSE(platform::Files::Exists(MyPictures::LineArtPath(1)));
    EXPECT_FALSE(platform::Files::Exists(MyPictures::LineArtThumbPath(1)));
    EXPECT_TRUE(platform::Files::Exists(MyPictures::LineArtPath(2)));
}

// Finishing an added picture must change only the pictures' own record: the book's state file is
// compared as whole text before and after.
TEST_F(MyPicturesTest, AnAddedPicturesFinishIsKeptInItsRecordAndTheStateFileIsUnchanged) {
    Quorvin::Serialization::JsonDataSerializer serializer;
    ColoringPersister persister;
    // Four pictures in the book, matching the four flags in the state text below.
    persister.m_levelDatas = {LevelData{"Coloring/Book1", 4}};
    // A state file written before there were added pictures.
    const std::string old = R"({"Ver":1,"Bgm":0.5,"Sfx":1.0,"IsFirstTime":[false,true,false,false],"SelectedLevels":["1"]})";
    ASSERT_TRUE(platform::Files::WriteAllText(ColoringPersister::GetPath(), old));
    std::string error;
    {
        // This store is gone before the persister starts, so the persister can know the picture
        // only from the disk.
        MyPictures mine;
        ASSERT_TRUE(mine.Add(Art(0), 1, error)) << error;
    }
    persister.Init(serializer);
    ASSERT_EQ(persister.GetMyPictures().Pictures().size(), 1u);
    // The state file as the book alone writes it.
    ASSERT_TRUE(persister.Save(serializer));
    // The reference is what the persister itself writes, not the old text, as the two need not be
    // laid out alike. The search below checks that the old values came through.
    const std::string book = platform::Files::ReadAllText(ColoringPersister::GetPath()).value_or("");
    EXPECT_NE(book.find(R"("Bgm":0.5,"Sfx":1.0,"IsFirstTime":[false,true,false,false],"SelectedLevels":["1"])"),
              std::string::npos)
        << book;
    // This game index sends the calls below to the added pictures, where the level index is the
    // picture's id, here 0.
    persister.CurrentGameIndex = MyPictures::kGameIndex;
    persister.CurrentLevelIndex = 0;
    EXPECT_FALSE(persister.GetIsFirstTime());
    // Takes no value and turns the flag to true, which for an added picture is kept as Finished in
    // its record: true means coloured, despite the name.
    persister.SetIsFirstTime();
    EXPECT_TRUE(persister.GetIsFirstTime());
    ASSERT_NE(persister.GetGameLevelSprite(), nullptr);
    // A level given by name replaces the current one; there is no added picture 5, so the answer
    // is null and not some other picture.
    EXPECT_EQ(persister.GetGameLevelSprite("5"), nullptr);
    ASSERT_TRUE(persister.Save(serializer));
    EXPECT_EQ(platform::Files::ReadAllText(ColoringPersister::GetPath()).value_or(""), book);
    MyPictures again;
    again.Load();
    ASSERT_EQ(again.Pictures().size(), 1u);
    EXPECT_TRUE(again.Pictures()[0].Finished);
    // The book's own picture 0 is still not finished.
    persister.CurrentGameIndex = 0;
    // Both pictures have level index 0 and differ only in their game index, so this shows that the
    // flags do not mix.
    EXPECT_FALSE(persister.GetIsFirstTime());
}

TEST_F(MyPicturesTest, EveryFileBecomesAPictureToColourOrIsRefusedWithAMessageAndNothingLeftBehind) {
    // Binds the size, since a pixel function is handed only x and y.
    const auto rings = [](int w, int h) { return [w, h](int x, int y) { return Rings(x, y, w, h); }; };
    const Bytes png = Png(300, 200, 6, 8, rings(300, 200));
    struct Case {
        const char* what;
        Bytes bytes;
        // A part of the expected message, searched for within the whole error.
        const char* refusal;  // null: a picture
    };
    const Case cases[] = {
        {"a drawing as an RGBA PNG", png, nullptr},
        {"a 16-bit PNG", Png(300, 200, 2, 16, rings(300, 200)), nullptr},
        {"a grey PNG", Png(300, 200, 0, 8, rings(300, 200)), nullptr},
        {"a baseline JPEG", Jpeg(400, 300, 3, false, rings(400, 300)), nullptr},
        {"a progressive JPEG", Jpeg(400, 300, 3, true, rings(400, 300)), nullptr},
        {"a grey JPEG", Jpeg(400, 300, 1, false, rings(400, 300)), nullptr},
        {"a CMYK JPEG", Jpeg(400, 300, 4, false, rings(400, 300)), nullptr},
        {"rings drawn on see-through paper",
         Png(300, 200, 6, 8,
             [](int x, int y) {
                 Rgba p = Rings(x, y, 300, 200);
                 // Paper becomes see-through black, so an importer that ignored the alpha would
                 // see a black sheet. The ink has red 20 and is left alone.
                 if (p.r == 255) p = {0, 0, 0, 0};
                 return p;
             }),
         nullptr},
        {"a truncated PNG", Bytes(png.begin(), png.begin() + static_cast<long>(png.size() / 2)), "not a readable PNG"},
        {"not a picture", Bytes{'G', 'I', 'F', '8', '9', 'a'}, "not a PNG or JPEG picture"},
        {"an empty file", Bytes{}, "not a PNG or JPEG picture"},
        {"a 1x1 picture",
         Png(1, 1, 6, 8,
             [](int, int) {
                 return Rgba{200, 30, 30, 255};
             }),
         "no lines or shapes"},
        {"a 50000x10 strip",
         Png(50000, 10, 0, 8,
             [](int x, int) {
                 // Columns one pixel wide, white at even x and black at odd x: full of contrast,
                 // yet nothing that can be coloured.
                 return Rgba{static_cast<std::uint8_t>(x % 2 ? 0 : 255), 0, 0, 255};
             }),
         "no lines or shapes"},
        {"all black",
         Png(300, 200, 2, 8,
             [](int, int) {
                 return Rgba{0, 0, 0, 255};
             }),
         "no lines or shapes"},
        {"all white",
         Jpeg(300, 200, 3, false,
              [](int, int) {
                  return Rgba{255, 255, 255, 255};
              }),
         "no lines or shapes"},
        {"all see-through",
         Png(300, 200, 6, 8,
             [](int, int) {
                 return Rgba{0, 0, 0, 0};
             }),
         "no lines or shapes"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = dir / "in.pic";
        dir.WriteBytes("in.pic", c.bytes);
        ImportPreviews previews;
        std::string error;
        const bool ok = PictureImport::FromFile(path, previews, error);
        if (c.refusal) {
            EXPECT_FALSE(ok);
            EXPECT_NE(error.find(c.refusal), std::string::npos) << error;
            // The message must begin with the file's name, without its folder.
            EXPECT_EQ(error.rfind("in.pic: ", 0), 0u) << error;
            // The folder must not even exist, which holds only because each accepted case before
            // this one removes it again at its end.
            EXPECT_FALSE(platform::Files::DirectoryExists(MyPictures::Folder()));
            continue;
        }
        ASSERT_TRUE(ok) << error;
        // Each preview, not just the one added below, must be a full canvas of pure line and
        // paper.
        for (const auto& level : previews.levels) {
            ASSERT_NE(level, nullptr);
            EXPECT_EQ(level->width(), lineart::kCanvasSize);
            EXPECT_EQ(level->height(), lineart::kCanvasSize);
            // Only the two values the fill knows: line and paper.
            for (std::size_t i = 0; i < level->RawSize(); i += 4) {
                // Pixels are four bytes, so i is the red byte and i + 3 the alpha. Any in-between
                // grey from smoothing would fail here, as would a see-through pixel.
                const std::uint8_t v = level->RawData()[i];
                ASSERT_TRUE(v == 0x22 || v == 255) << i;
                ASSERT_EQ(level->RawData()[i + 3], 255);
            }
        }
        // The rings closed: the middle of the picture is paper in a region of its own.
        EXPECT_EQ(previews.levels[1]->GetPixel32(512, 512).r, 255);
        MyPictures mine;
        mine.Load();
        int id = -1;
        // Preview 1 is stored under the detail 1, the index it has among the levels.
        ASSERT_TRUE(mine.Add(*previews.levels[1], 1, error, &id)) << error;
        EXPECT_TRUE(platform::Files::Exists(MyPictures::LineArtPath(id)));
        ASSERT_TRUE(mine.Remove(id));
        // Nothing of it is left.
        EXPECT_EQ(FolderFiles(), (std::vector<std::string>{"pictures.txt"}));
        // The record outlives the last picture, so it is deleted by hand. The plain remove takes a
        // folder only when it is empty, and the next refused case relies on its being gone.
        platform::Files::Delete(MyPictures::RecordPath());
        std::error_code ec;
        std::filesystem::remove(MyPictures::Folder(), ec);
    }
    // Too big on disk: refused before it is read.
    {
        // 40 << 20 is 41943040 bytes; one more is the smallest file over the limit. The message
        // rounds up to 41 MB, so it does not claim that 40 MB is over 40 MB.
        Bytes big((std::size_t{40} << 20) + 1, 0);
        dir.WriteBytes("big.jpg", big);
        ImportPreviews previews;
        std::string error;
        EXPECT_FALSE(PictureImport::FromFile(dir / "big.jpg", previews, error));
        EXPECT_EQ(error, "big.jpg: the file is 41 MB, over the limit of 40 MB");
        // The error string still holds the message about the big file, so the exact comparison
        // also shows that it is replaced and not added to.
        EXPECT_FALSE(PictureImport::FromFile(dir / "missing.png", previews, error));
        EXPECT_EQ(error, "missing.png: the file cannot be read");
    }
}

}  // namespace
