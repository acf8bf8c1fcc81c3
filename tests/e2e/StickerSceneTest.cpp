// The sticker play scene through the real app, headless at 540x960: the
// coloured picture arrives with confetti the first time only, stickers stick
// onto the picture and stay there across visits and launches or slide back
// to the tray, the backgrounds change, and the camera keeps one photo per tap
// equal to the drawn frame.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "AppRun.h"
#include "platform/Files.h"
#include "platform/Texture2D.h"

namespace {

using e2e::LoadPng;
using e2e::NewDataDir;
using e2e::PixelFromTop;
using e2e::RunApp;
using e2e::TempDir;
using platform::Color32;
using platform::Texture2D;

using e2e::IsRed;
bool IsYellow(Color32 c) { return c.r > 220 && c.g > 170 && c.b < 120; }

// Pixels that differ between two screenshots inside a box.
int Changed(const Texture2D& a, const Texture2D& b, int x0, int y0, int x1, int y1) {
    int n = 0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            Color32 p = PixelFromTop(a, x, y), q = PixelFromTop(b, x, y);
            if (std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30) ++n;
        }
    return n;
}

int YellowAround(const Texture2D& shot, int cx, int cy) {
    int n = 0;
    for (int y = cy - 15; y <= cy + 15; ++y)
        for (int x = cx - 15; x <= cx + 15; ++x) n += IsYellow(PixelFromTop(shot, x, y)) ? 1 : 0;
    return n;
}

e2e::RunResult RunScene(const std::string& dir, const std::string& scene, const std::string& script) {
    std::ofstream(dir + "/script.json") << script;
    return RunApp({"--headless", "--assets", PF_ASSETS_DIR, "--size", "540x960", "--scene", scene, "--data-dir",
                   dir + "/data", "--script", dir + "/script.json"},
                  dir);
}

std::string Shot(const std::string& dir, const std::string& name) {
    return R"({"screenshot": ")" + dir + "/" + name + R"(.png"})";
}

// Layout of the scene at 540x960 (the first picture of the level select is at (135, 330)): the picture square spans x
// 10-530, y 197-715; the tray's first slots are at (60, 885) and (157, 885); the buttons are on the top row.
constexpr const char* kToSticker = R"({"tap": [145, 50]})";
constexpr const char* kToColoring = R"({"tap": [145, 50]})";

TEST(StickerScene, ColouredPictureConfettiOnceStickersStayAndReturn) {
    const std::string dir = TempDir("sticker");
    NewDataDir(dir);
    // Colour the cat's tummy red, then open the sticker scene.
    auto r =
        RunScene(dir, "Game",
                 std::string("[{\"wait\": 0.2}, {\"tap\": [270, 470]}, {\"wait\": 0.2}, ") + kToSticker +
                     // By 1.5 s the shower has reached the screen, whatever the pieces drew.
                     R"(, {"wait": 1.5}, )" + Shot(dir, "a") + R"(, {"wait": 0.3}, )" + Shot(dir, "b") +
                     // The star onto the picture, the heart beside it.
                     R"(, {"drag": {"from": [60, 885], "to": [200, 400], "seconds": 0.4}}, {"wait": 0.5},
                        {"drag": {"from": [157, 885], "to": [270, 780], "seconds": 0.4}}, {"wait": 4.5}, )" +
                     Shot(dir, "c") + R"(, {"wait": 0.3}, )" + Shot(dir, "d") + ", " + kToColoring + R"(, {"wait": 0.5}, )" +
                     kToSticker + R"(, {"wait": 0.5}, )" + Shot(dir, "e") + R"(, {"wait": 0.3}, )" + Shot(dir, "f") + "]");
    ASSERT_EQ(r.status, 0) << r.output;

    Texture2D a = LoadPng(dir + "/a.png"), b = LoadPng(dir + "/b.png");
    EXPECT_TRUE(IsRed(PixelFromTop(a, 270, 565))) << "the coloured picture is shown";
    EXPECT_GT(Changed(a, b, 0, 0, 540, 960), 200) << "confetti falls";
    Texture2D c = LoadPng(dir + "/c.png"), d = LoadPng(dir + "/d.png");
    EXPECT_EQ(Changed(c, d, 0, 0, 540, 960), 0) << "the confetti stopped after its timer";
    EXPECT_GT(YellowAround(c, 200, 400), 100) << "the star stuck where it was dropped";
    EXPECT_GT(YellowAround(c, 60, 885), 100) << "and the tray keeps its star";
    EXPECT_TRUE(IsRed(PixelFromTop(c, 157, 885)) || Changed(a, c, 130, 860, 185, 910) < 100)
        << "the heart slid back to the tray";
    Texture2D e = LoadPng(dir + "/e.png"), f = LoadPng(dir + "/f.png");
    EXPECT_EQ(Changed(e, f, 0, 0, 540, 960), 0) << "no confetti the second time";
    EXPECT_GT(YellowAround(e, 200, 400), 100) << "the star is still on the picture after a visit elsewhere";

    // A new launch with the same data: the star is where it was left on this picture.
    auto again = RunScene(dir, "Game",
                          std::string("[{\"wait\": 0.2}, ") + kToSticker + R"(, {"wait": 0.5}, )" + Shot(dir, "g") + "]");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_GT(YellowAround(LoadPng(dir + "/g.png"), 200, 400), 100);
}

TEST(StickerScene, BackgroundsChangeAndTheCameraKeepsOnePhotoPerTap) {
    const std::string dir = TempDir("stickercam");
    const std::string data = NewDataDir(dir);
    auto r = RunScene(dir, "Game",
                      std::string("[{\"wait\": 0.2}, ") + kToSticker + R"(, {"wait": 4.5}, )" + Shot(dir, "a") +
                          R"(, {"tap": [405, 50]}, {"wait": 0.5}, )" + Shot(dir, "b") + R"(, {"tap": [490, 50]}, )" +
                          Shot(dir, "c") + R"(, {"wait": 1.0}, {"tap": [490, 50]}, {"wait": 1.0}, )" +
                          // The picture keeps its background: through colouring and back, and when it is
                          // chosen again in the level select; another picture has its own.
                          kToColoring + R"(, {"wait": 0.5}, )" + kToSticker + R"(, {"wait": 0.5}, )" + Shot(dir, "d") +
                          R"(, {"tap": [60, 50]}, {"wait": 0.5}, {"tap": [135, 330]}, {"wait": 0.5}, )" + kToSticker +
                          R"(, {"wait": 0.5}, )" + Shot(dir, "e") +
                          R"(, {"tap": [60, 50]}, {"wait": 0.5}, {"tap": [405, 330]}, {"wait": 0.5}, )" + kToSticker +
                          R"(, {"wait": 4.5}, )" + Shot(dir, "f") + "]");
    ASSERT_EQ(r.status, 0) << r.output;
    // Neither picture was coloured, so neither has a saved file: the line art is shown and that is no fault.
    EXPECT_EQ(r.Lines("error: "), std::vector<std::string>{}) << r.output;
    Texture2D a = LoadPng(dir + "/a.png"), b = LoadPng(dir + "/b.png");
    EXPECT_GT(Changed(a, b, 0, 100, 540, 190), 5000) << "another background behind the picture";
    EXPECT_LT(Changed(b, LoadPng(dir + "/d.png"), 0, 100, 540, 190), 500) << "kept while colouring";
    EXPECT_LT(Changed(b, LoadPng(dir + "/e.png"), 0, 100, 540, 190), 500) << "kept for the picture";
    EXPECT_LT(Changed(a, LoadPng(dir + "/f.png"), 0, 100, 540, 190), 1000) << "another picture has its own";

    std::vector<std::string> files = platform::Files::ListFiles(data + "/captures");
    ASSERT_EQ(files.size(), 2u) << r.output;
    std::set<std::string> names;
    for (const std::string& name : files) {
        EXPECT_EQ(name.rfind("coloring_", 0), 0u) << name;
        EXPECT_EQ(name.substr(name.size() - 4), ".png") << name;
        names.insert(name);
    }
    EXPECT_EQ(names.size(), 2u) << "two taps, two names";
    // The photo is the artwork of the frame drawn when the button was tapped (before the flash): the picture
    // (x 10-530, y 197-717 at this size) with a frame of 6% around it kept on the screen, redrawn at the
    // picture's 1024 pixels.
    Texture2D photo = LoadPng(data + "/captures/" + files[0]), frame = LoadPng(dir + "/c.png");
    const float side = 520, density = 1024 / side, margin = side * 0.06f, top = 197 - margin;
    EXPECT_NEAR(photo.width(), 540 * density, 2) << "the frame ends at the screen's sides";
    EXPECT_NEAR(photo.height(), (side + 2 * margin) * density, 2);
    int same = 0, total = 0;
    for (int y = 170; y < 745; y += 15)
        for (int x = 5; x < 535; x += 15, ++total) {
            const Color32 q = PixelFromTop(photo, static_cast<int>(static_cast<float>(x) * density),
                                           static_cast<int>((static_cast<float>(y) - top) * density));
            bool near = false;  // at a line's edge the two resolutions round differently
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const Color32 p = PixelFromTop(frame, x + dx, y + dy);
                    near |= std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) <= 40;
                }
            same += near ? 1 : 0;
        }
    EXPECT_GT(same, total * 95 / 100) << same << " of " << total << " points of the framed picture match";
}

// At 768x1024 the photo's frame reaches down over the tray's top edge: the photo leaves the tray out.
TEST(StickerScene, ThePhotoLeavesOutTheTrayItsFrameReaches) {
    const std::string dir = TempDir("stickerphoto");
    const std::string data = NewDataDir(dir);
    std::ofstream(dir + "/script.json") << "[{\"wait\": 0.3}, " + Shot(dir, "a") + R"(, {"tap": [697, 71]}, {"wait": 0.5}])";
    auto r = RunApp({"--headless", "--assets", PF_ASSETS_DIR, "--size", "768x1024", "--scene", "Sticker", "--data-dir", data,
                     "--script", dir + "/script.json"},
                    dir);
    ASSERT_EQ(r.status, 0) << r.output;
    std::vector<std::string> files = platform::Files::ListFiles(data + "/captures");
    ASSERT_EQ(files.size(), 1u) << r.output;
    Texture2D frame = LoadPng(dir + "/a.png"), photo = LoadPng(data + "/captures/" + files[0]);
    auto trayBorder = [](Color32 c) { return std::abs(c.r - 61) + std::abs(c.g - 44) + std::abs(c.b - 92) <= 20; };
    // The picture spans y 142-811 on screen (668 pixels); its 6% frame ends at y 851, the tray starts at 832.
    const float density = static_cast<float>(photo.height()) / (668 * 1.12f);
    int inFrame = 0, inPhoto = 0;
    for (int y = 832; y < 850; ++y)
        for (int x = 60; x < 708; ++x) {
            inFrame += trayBorder(PixelFromTop(frame, x, y)) ? 1 : 0;
            inPhoto += trayBorder(PixelFromTop(photo, static_cast<int>(static_cast<float>(x - 10) * density),
                                               static_cast<int>(static_cast<float>(y - 102) * density)))
                           ? 1
                           : 0;
        }
    EXPECT_GT(inFrame, 1000) << "the tray's border is on screen there";
    EXPECT_EQ(inPhoto, 0) << "and not in the photo";
}

// The app's assets with a review link in the rate prompt's template.
std::string AssetsWithReviewLink(const std::string& dir) {
    namespace fs = std::filesystem;
    const fs::path real = PF_ASSETS_DIR, copy = dir + "/assets";
    fs::create_directories(copy / "templates" / "Systems");
    for (const char* sub : {"resources", "scenes"}) fs::create_directory_symlink(real / sub, copy / sub);
    for (const char* sub : {"Coloring", "LevelSelect"})
        fs::create_directory_symlink(real / "templates" / sub, copy / "templates" / sub);
    for (const auto& entry : fs::directory_iterator(real / "templates" / "Systems")) {
        const fs::path target = copy / "templates" / "Systems" / entry.path().filename();
        if (entry.path().filename() != "RateGameManager.json") {
            fs::create_symlink(entry.path(), target);
            continue;
        }
        std::string text = platform::Files::ReadAllText(entry.path().string()).value_or("");
        const std::string empty = R"("m_rateGameUrlAndroid": "")";
        const auto at = text.find(empty);
        EXPECT_NE(at, std::string::npos);
        if (at != std::string::npos)
            text.replace(at, empty.size(), R"("m_rateGameUrlAndroid": "https://example.org/review")");
        EXPECT_TRUE(platform::Files::WriteAllText(target.string(), text));
    }
    return copy.string();
}

// Five different pictures played since the last prompt: the threshold.
void FivePicturesPlayed(const std::string& data) {
    EXPECT_TRUE(platform::Files::WriteAllText(
        data + "/coloring.txt", R"({"Ver":1,"Bgm":1.0,"Sfx":1.0,"IsFirstTime":[],"SelectedLevels":["1","2","3","4","5"]})"));
}

// The prompt dims the screen behind its card: the cream background by the tray turns grey.
bool Dimmed(const Texture2D& shot) { return PixelFromTop(shot, 15, 760).r < 200; }

TEST(StickerScene, TheRatePromptShowsOnEnteringAtTheThresholdAndNeverAgainOnceAnswered) {
    const std::string dir = TempDir("stickerrate");
    const std::string data = NewDataDir(dir), assets = AssetsWithReviewLink(dir);
    FivePicturesPlayed(data);
    auto run = [&](const std::string& script) {
        std::ofstream(dir + "/script.json") << script;
        return RunApp({"--headless", "--assets", assets, "--size", "540x960", "--scene", "Game", "--data-dir", data,
                       "--script", dir + "/script.json"},
                      dir);
    };
    // Enter, see the prompt, answer "No, thanks".
    auto r = run(std::string("[{\"wait\": 0.3}, ") + kToSticker + R"(, {"wait": 0.8}, )" + Shot(dir, "a") +
                 R"(, {"tap": [355, 555]}, {"wait": 0.8}, )" + Shot(dir, "b") + "]");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_TRUE(Dimmed(LoadPng(dir + "/a.png"))) << "the rate prompt is shown";
    EXPECT_FALSE(Dimmed(LoadPng(dir + "/b.png"))) << "and gone once answered";
    // The threshold reached again in a later launch: answered, so never again.
    FivePicturesPlayed(data);
    r = run(std::string("[{\"wait\": 0.3}, ") + kToSticker + R"(, {"wait": 0.8}, )" + Shot(dir, "c") + "]");
    ASSERT_EQ(r.status, 0) << r.output;
    EXPECT_FALSE(Dimmed(LoadPng(dir + "/c.png")));
}

}  // namespace
