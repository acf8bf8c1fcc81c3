// The app's screens at phone, tablet and landscape window sizes, measured in
// screenshots of the real app: the picture fills at least 80% of the largest
// square beside or above the palette, nothing is cut by the window's edge,
// the level select shows more columns on wider windows after a resize, and
// the privacy card fits the window. The screenshots stay in the test's
// temporary folder for a look.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>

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

struct WindowSize {
    int w, h;
};
const WindowSize kSizes[] = {{540, 960}, {540, 1170}, {768, 1024}, {1024, 768}, {1280, 720}};
std::string Name(WindowSize s) { return std::to_string(s.w) + "x" + std::to_string(s.h); }

bool IsWhite(Color32 c) { return c.r >= 250 && c.g >= 250 && c.b >= 250; }
// The ink of the interface art's outlines (#3D2C5C).
bool IsInk(Color32 c) { return std::abs(c.r - 61) < 25 && std::abs(c.g - 44) < 25 && std::abs(c.b - 92) < 25; }

// The first and last line (rows when `rows`, else columns) with at least
// `minCount` pixels passing `test`; {-1, -1} when none.
std::pair<int, int> Extent(const Texture2D& shot, bool rows, int minCount, const std::function<bool(Color32)>& test) {
    const int lines = rows ? shot.height() : shot.width(), along = rows ? shot.width() : shot.height();
    int first = -1, last = -1;
    for (int i = 0; i < lines; ++i) {
        int n = 0;
        for (int j = 0; j < along; ++j) n += test(rows ? PixelFromTop(shot, j, i) : PixelFromTop(shot, i, j));
        if (n >= minCount) {
            if (first < 0) first = i;
            last = i;
        }
    }
    return {first, last};
}

// Ink pixels on the outermost two pixels of the window's sides (left, top, right, bottom).
std::vector<int> InkOnEdges(const Texture2D& shot) {
    std::vector<int> n(4, 0);
    const int w = shot.width(), h = shot.height();
    for (int y = 0; y < h; ++y)
        for (int d = 0; d < 2; ++d) {
            n[0] += IsInk(PixelFromTop(shot, d, y));
            n[2] += IsInk(PixelFromTop(shot, w - 1 - d, y));
        }
    for (int x = 0; x < w; ++x)
        for (int d = 0; d < 2; ++d) {
            n[1] += IsInk(PixelFromTop(shot, x, d));
            n[3] += IsInk(PixelFromTop(shot, x, h - 1 - d));
        }
    return n;
}

// The most runs of ink 40 pixels or longer that one row between y0 and y1
// holds: a row along the top of a row of thumbnails crosses each frame's top
// ring once; drawings have no such long ink lines.
int MostLongInkRuns(const Texture2D& shot, int y0, int y1) {
    int most = 0;
    for (int y = y0; y < y1; ++y) {
        int runs = 0, len = 0;
        for (int x = 0; x <= shot.width(); ++x) {
            if (x < shot.width() && IsInk(PixelFromTop(shot, x, y))) {
                ++len;
            } else {
                runs += len >= 40;
                len = 0;
            }
        }
        most = std::max(most, runs);
    }
    return most;
}

class ScreenSizes : public ::testing::Test {
protected:
    void SetUp() override { dir = TempDir(::testing::UnitTest::GetInstance()->current_test_info()->name()); }
    e2e::RunResult Run(WindowSize size, const std::string& data, const std::string& script,
                       std::vector<std::string> extra = {}) {
        std::ofstream(dir + "/script.json") << script;
        std::vector<std::string> args{"--headless", "--assets", PF_ASSETS_DIR, "--data-dir",        dir + "/" + data,
                                      "--size",     Name(size), "--script",    dir + "/script.json"};
        args.insert(args.end(), extra.begin(), extra.end());
        return RunApp(args, dir);
    }
    void AcceptPrivacy(const std::string& data) {
        ASSERT_TRUE(platform::Files::CreateDirectory(dir + "/" + data));
        ASSERT_TRUE(platform::Files::WriteAllText(dir + "/" + data + "/privacypolicy.txt", R"({"m_firstStart":false})"));
    }
    std::string dir;
};

TEST_F(ScreenSizes, ThePictureIsTheLargestSquareBesideOrAboveThePaletteAndNothingIsCut) {
    for (WindowSize s : kSizes) {
        SCOPED_TRACE(Name(s));
        const std::string shot = dir + "/game-" + Name(s) + ".png";
        auto r = Run(s, "data", R"([{"wait": 0.3}, {"screenshot": ")" + shot + R"("}])", {"--scene", "Game"});
        ASSERT_EQ(r.status, 0) << r.output;
        Texture2D t = LoadPng(shot);
        const int shortSide = std::min(s.w, s.h), longSide = std::max(s.w, s.h);
        const bool portrait = s.h >= s.w;
        // The picture: the rows and columns that are mostly white paper.
        auto rows = Extent(t, true, shortSide * 3 / 10, IsWhite);
        auto cols = Extent(t, false, shortSide * 3 / 10, IsWhite);
        const int side = std::min(rows.second - rows.first, cols.second - cols.first) + 1;
        // The palette: the lines its long ink border runs along.
        auto pal = Extent(t, portrait, shortSide / 2, IsInk);
        ASSERT_GE(pal.first, 0) << "no palette border found";
        const int palette = pal.second - pal.first + 1;
        EXPECT_GE(side, 0.8 * std::min(shortSide, longSide - palette))
            << "picture " << side << " px, palette " << palette << " px";
        // The picture and the palette do not overlap along the long side.
        const auto& picture = portrait ? rows : cols;
        EXPECT_TRUE(picture.second < pal.first || pal.second < picture.first);
        EXPECT_EQ(InkOnEdges(t), (std::vector<int>{0, 0, 0, 0})) << "something is cut by the window's edge";
    }
}

TEST_F(ScreenSizes, TheMenuAndThePrivacyCardFitEveryWindow) {
    for (WindowSize s : kSizes) {
        SCOPED_TRACE(Name(s));
        const std::string data = "data-" + Name(s);
        const std::string prompt = dir + "/privacy-" + Name(s) + ".png", menu = dir + "/menu-" + Name(s) + ".png";
        auto r = Run(s, data, R"([{"wait": 1.5}, {"screenshot": ")" + prompt + R"("}])");
        ASSERT_EQ(r.status, 0) << r.output;
        EXPECT_EQ(InkOnEdges(LoadPng(prompt)), (std::vector<int>{0, 0, 0, 0}));
        AcceptPrivacy(data);
        r = Run(s, data, R"([{"wait": 0.3}, {"screenshot": ")" + menu + R"("}])");
        ASSERT_EQ(r.status, 0) << r.output;
        Texture2D t = LoadPng(menu);
        EXPECT_EQ(InkOnEdges(t), (std::vector<int>{0, 0, 0, 0}));
        // The prompt is gone once accepted: the menu's sky is not dimmed.
        EXPECT_GT(PixelFromTop(t, s.w / 2, 4).b, 200);
    }
}

TEST_F(ScreenSizes, TheLevelSelectReLaysItsGridForEveryWindowItIsResizedTo) {
    AcceptPrivacy("data");
    // Opened on a phone-sized window, then resized through the others.
    std::string script = R"([{"wait": 0.3}, {"tap": [270, 510]}, {"wait": 0.8})";
    for (WindowSize s : kSizes)
        script += R"(, {"resize": [)" + std::to_string(s.w) + ", " + std::to_string(s.h) +
                  R"(]}, {"wait": 0.3}, {"screenshot": ")" + dir + "/levelselect-" + Name(s) + R"(.png"})";
    auto r = Run(kSizes[0], "data", script + "]");
    ASSERT_EQ(r.status, 0) << r.output;
    for (WindowSize s : kSizes) {
        SCOPED_TRACE(Name(s));
        Texture2D t = LoadPng(dir + "/levelselect-" + Name(s) + ".png");
        const int columns = MostLongInkRuns(t, s.h / 6, s.h * 3 / 5);
        if (s.w < 600)
            EXPECT_EQ(columns, 2);
        else
            EXPECT_TRUE(columns >= 3 && columns <= 5) << columns << " columns";
        // Nothing cut at the sides or the top; the grid scrolls out at the
        // bottom and the title bar (its band 270 to 420 reference units from
        // the top, under the canvas scaler's expand) out at the right.
        auto edges = InkOnEdges(t);
        EXPECT_EQ(edges[0], 0);
        EXPECT_EQ(edges[1], 0);
        const float scale = std::min(static_cast<float>(s.w) / 1080.0f, static_cast<float>(s.h) / 1920.0f);
        const int barTop = static_cast<int>(270 * scale) - 1, barBottom = static_cast<int>(420 * scale) + 1;
        int rightOutsideBar = 0;
        for (int y = 0; y < s.h; ++y)
            for (int d = 0; d < 2; ++d)
                rightOutsideBar += (y < barTop || y > barBottom) && IsInk(PixelFromTop(t, s.w - 1 - d, y));
        EXPECT_EQ(rightOutsideBar, 0);
    }
}

}  // namespace
