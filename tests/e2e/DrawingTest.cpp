// Drawing on the colouring screen through the real app: the brush button,
// a fast swipe that stays one unbroken line, the crayon and glitter looks,
// the eraser, undo and redo from the keyboard, and a second visit that finds
// the drawing and the brush still chosen.
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "AppRun.h"
#include "platform/Files.h"
#include "platform/Texture2D.h"

namespace {

using e2e::IsRed;
using e2e::LoadPng;
using e2e::PixelFromTop;
using e2e::RunApp;
using e2e::TempDir;
using platform::Color32;
using platform::Texture2D;

bool IsWhite(Color32 c) { return c.r > 240 && c.g > 240 && c.b > 240; }
// Red over white at the crayon's and the glitter's see-through alphas.
bool IsPinkish(Color32 c) {
    return c.r > 200 && c.g > 90 && c.g < 250 && c.b > 90 && c.b < 250 && c.g + 12 > c.b && c.b + 12 > c.g;
}

// Pixels of a screenshot row from x0 to x1 that pass `test`.
template <class Test>
int RowCount(const Texture2D& shot, int y, int x0, int x1, Test test) {
    int n = 0;
    for (int x = x0; x <= x1; ++x) n += test(PixelFromTop(shot, x, y)) ? 1 : 0;
    return n;
}

std::string Shot(const std::string& dir, const char* name) { return R"({"screenshot": ")" + dir + "/" + name + R"(.png"})"; }

// A folder for a run whose privacy prompt was answered before (it would cover the screen).
std::string RunFolder(const std::string& name) {
    std::string dir = TempDir(name);
    platform::Files::CreateDirectory(dir + "/data");
    platform::Files::WriteAllText(dir + "/data/privacypolicy.txt", R"({"m_firstStart":false})");
    return dir;
}

// The colouring screen played from `script` (a file in `dir`).
e2e::RunResult RunScreen(const std::string& dir, const std::string& script) {
    return RunApp({"--headless", "--assets", PF_ASSETS_DIR, "--scene", "Game", "--data-dir", dir + "/data", "--script",
                   dir + "/" + script},
                  dir);
}

TEST(Drawing, LooksEraserUndoRedoAndASecondVisitThroughTheRealApp) {
    const std::string dir = RunFolder("drawing");
    // On a 540x960 phone the picture spans x 40..500, y 150..610; rows 185,
    // 200 and 215 cross the sky above the cat's ears. The brush button sits
    // at (210, 645), the look button at (50, 645) with glitter and pencil at
    // (290, 575) and (375, 575) in its panel above.
    std::ofstream(dir + "/script.json") << R"([
        {"wait": 0.2},
        {"tap": [210, 645]}, {"wait": 0.2},
        {"drag": {"from": [60, 185], "to": [480, 185], "seconds": 0.1}}, {"wait": 0.1},
        )" << Shot(dir, "1-marker") << R"(,
        {"tap": [50, 645]}, {"wait": 0.2}, {"tap": [375, 575]}, {"wait": 0.1}, {"tap": [50, 645]}, {"wait": 0.2},
        {"drag": {"from": [60, 200], "to": [480, 200], "seconds": 0.3}}, {"wait": 0.1},
        {"tap": [50, 645]}, {"wait": 0.2}, {"tap": [290, 575]}, {"wait": 0.1}, {"tap": [50, 645]}, {"wait": 0.2},
        {"drag": {"from": [60, 215], "to": [480, 215], "seconds": 0.3}}, {"wait": 0.1},
        )" << Shot(dir, "2-looks") << R"(,
        {"key": "e"}, {"wait": 0.1},
        {"drag": {"from": [200, 180], "to": [330, 180], "seconds": 0.3}}, {"wait": 0.1},
        )" << Shot(dir, "3-erased") << R"(,
        {"key": "ctrl+z"}, {"wait": 0.1},
        )" << Shot(dir, "4-undone") << R"(,
        {"key": "ctrl+shift+z"}, {"wait": 0.1},
        )" << Shot(dir, "5-redone") << R"(,
        {"key": "b"}, {"wait": 0.1},
        {"tap": [60, 50]}, {"wait": 0.3}
    ])";
    auto r = RunScreen(dir, "script.json");
    ASSERT_EQ(r.status, 0) << r.output;

    // A 0.1 s swipe (six moves of 70 px) is one line from end to end.
    const Texture2D marker = LoadPng(dir + "/1-marker.png");
    EXPECT_EQ(RowCount(marker, 185, 60, 480, IsRed), 421);
    EXPECT_EQ(RowCount(marker, 215, 60, 480, IsRed), 0);

    const Texture2D looks = LoadPng(dir + "/2-looks.png");
    EXPECT_EQ(RowCount(looks, 185, 60, 480, IsRed), 421) << "the crayon stroke below left the marker alone";
    EXPECT_GT(RowCount(looks, 200, 60, 480, IsPinkish), 400) << "crayon: red, see-through all along";
    EXPECT_GT(RowCount(looks, 215, 60, 480, IsRed), 300) << "glitter: mostly the colour";
    EXPECT_GT(RowCount(looks, 215, 60, 480, IsPinkish), 5) << "glitter: with see-through specks";

    const Texture2D erased = LoadPng(dir + "/3-erased.png");
    EXPECT_EQ(RowCount(erased, 185, 210, 320, IsWhite), 111);
    EXPECT_EQ(RowCount(erased, 185, 60, 180, IsRed), 121);
    EXPECT_EQ(RowCount(LoadPng(dir + "/4-undone.png"), 185, 60, 480, IsRed), 421);
    EXPECT_EQ(RowCount(LoadPng(dir + "/5-redone.png"), 185, 210, 320, IsWhite), 111);

    // Home saved the strokes in the picture and its thumbnail.
    Texture2D picture = LoadPng(dir + "/data/texture0_0.png");
    ASSERT_EQ(picture.width(), 1024);
    EXPECT_TRUE(IsRed(picture.GetPixel32(100, 946))) << "screen (85, 185)";
    EXPECT_TRUE(IsWhite(picture.GetPixel32(512, 946))) << "erased";
    Texture2D thumb = LoadPng(dir + "/data/thumb0_0.png");
    EXPECT_TRUE(IsRed(thumb.GetPixel32(20, 194)));

    // Back again: the drawing is there and a drag draws, the brush still chosen.
    std::ofstream(dir + "/again.json") << R"([
        {"wait": 0.2},
        {"drag": {"from": [60, 600], "to": [480, 600], "seconds": 0.3}}, {"wait": 0.1},
        )" << Shot(dir, "6-again") << R"(
    ])";
    r = RunScreen(dir, "again.json");
    ASSERT_EQ(r.status, 0) << r.output;
    const Texture2D again = LoadPng(dir + "/6-again.png");
    EXPECT_EQ(RowCount(again, 185, 60, 180, IsRed), 121);
    EXPECT_GT(RowCount(again, 600, 60, 480, IsRed), 400);
}

TEST(Drawing, WithTheBrushAPinchZoomsAndDrawsNothing) {
    const std::string dir = RunFolder("drawpinch");
    std::ofstream(dir + "/script.json") << R"([
        {"wait": 0.2}, {"key": "b"}, {"wait": 0.1},
        )" << Shot(dir, "0-start") << R"(,
        {"pinch": {"center": [270, 380], "from": 100, "to": 300, "seconds": 0.4}}, {"wait": 0.2},
        )" << Shot(dir, "1-zoomed") << R"(,
        {"drag": {"from": [100, 170], "to": [100, 300], "seconds": 0.3}}, {"wait": 0.1},
        )" << Shot(dir, "2-drawn") << R"(
    ])";
    auto r = RunScreen(dir, "script.json");
    ASSERT_EQ(r.status, 0) << r.output;
    auto count = [](const Texture2D& shot, auto test) {
        int n = 0;
        for (int y = 150; y < 610; ++y) n += RowCount(shot, y, 40, 500, test);
        return n;
    };
    auto dark = [](Color32 c) { return c.r < 80 && c.g < 80 && c.b < 80; };
    const Texture2D start = LoadPng(dir + "/0-start.png"), zoomed = LoadPng(dir + "/1-zoomed.png");
    EXPECT_GT(count(zoomed, dark), count(start, dark) * 3 / 2) << "zoomed lines are thicker";
    EXPECT_EQ(count(zoomed, IsRed), 0) << "the fingers of the pinch drew nothing";
    EXPECT_GT(RowCount(LoadPng(dir + "/2-drawn.png"), 235, 90, 110, IsRed), 10) << "one finger draws, it does not pan";
}

}  // namespace
