// The colouring screen run headless from a script: a tap colours a region,
// undo restores it, a pinch zooms the picture, and "Home" writes the picture
// and its thumbnail with the colour in them. Also the command line's picture
// bound and --frames in a window.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "AppRun.h"
#include "platform/Files.h"
#include "platform/Texture2D.h"

namespace {

using e2e::LoadPng;
using e2e::PixelFromTop;
using e2e::RunApp;
using e2e::TempDir;
using platform::Color32;
using platform::Texture2D;

using e2e::IsRed;
bool IsWhite(Color32 c) { return c.r > 240 && c.g > 240 && c.b > 240; }

int DarkPixels(const Texture2D& shot) {
    int n = 0;
    for (int y = 160; y < 600; ++y)  // the picture's area on a 540x960 window
        for (int x = 50; x < 490; ++x) {
            Color32 c = PixelFromTop(shot, x, y);
            if (c.r < 80 && c.g < 80 && c.b < 80) ++n;
        }
    return n;
}

TEST(ColoringScreen, TapUndoPinchAndHomeThroughTheRealApp) {
    std::string dir = TempDir("coloring");
    // The screen opened on its own has the app's systems: the privacy prompt would cover it.
    ASSERT_TRUE(platform::Files::CreateDirectory(dir + "/data"));
    ASSERT_TRUE(platform::Files::WriteAllText(dir + "/data/privacypolicy.txt", R"({"m_firstStart":false})"));
    // The cat's tummy is at (270, 470); the first swatch is red; Undo sits top right.
    std::ofstream(dir + "/script.json") << R"([
        {"wait": 0.2},
        {"screenshot": ")" << dir << R"(/0-start.png"},
        {"tap": [270, 470]}, {"wait": 0.2},
        {"screenshot": ")" << dir << R"(/1-filled.png"},
        {"tap": [410, 50]}, {"wait": 0.3},
        {"screenshot": ")" << dir << R"(/2-undone.png"},
        {"tap": [270, 470]}, {"wait": 0.2},
        {"pinch": {"center": [270, 380], "from": 100, "to": 300, "seconds": 0.4}}, {"wait": 0.2},
        {"screenshot": ")" << dir << R"(/3-zoomed.png"},
        {"tap": [60, 50]}, {"wait": 0.3}
    ])";
    auto r = RunApp({"--headless", "--assets", PF_ASSETS_DIR, "--scene", "Game", "--data-dir", dir + "/data", "--script",
                     dir + "/script.json"},
                    dir);
    ASSERT_EQ(r.status, 0) << r.output;

    EXPECT_TRUE(IsWhite(PixelFromTop(LoadPng(dir + "/0-start.png"), 270, 470)));
    EXPECT_TRUE(IsRed(PixelFromTop(LoadPng(dir + "/1-filled.png"), 270, 470)));
    EXPECT_TRUE(IsWhite(PixelFromTop(LoadPng(dir + "/2-undone.png"), 270, 470)));
    EXPECT_GT(DarkPixels(LoadPng(dir + "/3-zoomed.png")), DarkPixels(LoadPng(dir + "/0-start.png")) * 3 / 2)
        << "zoomed lines are thicker";

    // "Home" saved the picture and its thumbnail before asking for the level select.
    Texture2D picture = LoadPng(dir + "/data/texture0_0.png");
    ASSERT_EQ(picture.width(), 1024);
    EXPECT_TRUE(IsRed(picture.GetPixel32(512, 312)));
    Texture2D thumb = LoadPng(dir + "/data/thumb0_0.png");
    ASSERT_EQ(thumb.width(), 210);
    EXPECT_TRUE(IsRed(thumb.GetPixel32(105, 64)));
}

TEST(ColoringScreen, ASavedPictureOfTheWrongSizeFallsBackToTheLineArt) {
    std::string dir = TempDir("badpicture");
    platform::Files::CreateDirectory(dir + "/data");
    Texture2D small(16, 16);
    auto png = small.EncodeToPNG();
    ASSERT_TRUE(platform::Files::WriteAllBytes(dir + "/data/texture0_0.png", png));
    ASSERT_TRUE(platform::Files::WriteAllText(dir + "/data/texture0_1.png", "not a png"));
    for (const char* picture : {"0", "1"}) {
        auto r = RunApp({"--headless", "--assets", PF_ASSETS_DIR, "--scene", "Game", "--picture", picture, "--data-dir",
                         dir + "/data", "--frames", "5", "--screenshot", dir + "/shot.png"},
                        dir);
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_NE(r.output.find("texture0_" + std::string(picture) + ".png"), std::string::npos) << r.output;
        EXPECT_TRUE(IsWhite(PixelFromTop(LoadPng(dir + "/shot.png"), 270, 470)))
            << "the line art shows, not the broken file";
    }
}

}  // namespace

namespace {

TEST(AppCommandLine, PictureNumbersBeyondTheBookAreAUsageError) {
    std::string dir = TempDir("picturebound");
    struct Case {
        const char* picture;
        int status;
    };
    // The shipped book holds 48 pictures.
    for (const Case& c : {Case{"47", 0}, Case{"48", 2}, Case{"2147483647", 2}}) {
        auto r = RunApp({"--headless", "--assets", PF_ASSETS_DIR, "--scene", "Game", "--picture", c.picture, "--data-dir",
                         dir + "/data", "--frames", "3"},
                        dir);
        EXPECT_EQ(r.status, c.status) << c.picture << "\n" << r.output;
        if (c.status == 2) {
            EXPECT_NE(r.output.find("--picture wants a picture number from 0 to 47, not " + std::string(c.picture)),
                      std::string::npos)
                << r.output;
        }
    }
}

TEST(AppCommandLine, FramesEndAWindowedRunToo) {
    std::string dir = TempDir("windowframes");
    // No display here: SDL's offscreen drivers stand in for the window and the sound card.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    auto app =
        e2e::StartApp({"--assets", PF_ASSETS_DIR, "--scene", "Game", "--data-dir", dir + "/data", "--frames", "20"}, dir);
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("SDL_AUDIODRIVER");
    ASSERT_GT(app.pid, 0);
    auto r = e2e::FinishApp(app, 60);
    EXPECT_EQ(r.status, 0) << r.output;
    EXPECT_NE(r.output.find("run ends"), std::string::npos) << r.output;
    // The window's run ends as any other: the state files are saved, and the
    // picture, never touched, is not written at all.
    EXPECT_TRUE(std::filesystem::is_regular_file(dir + "/data/coloring.txt"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/data/texture0_0.png"));
    EXPECT_FALSE(std::filesystem::exists(dir + "/data/thumb0_0.png"));
}

}  // namespace
