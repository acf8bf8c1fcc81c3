// Stickers dropped at random in the play scene, through the real app at four
// screen shapes: every tray sticker let go beside the picture (left, right,
// above it, above the tray) or on the tray comes back into the tray, before
// and after the tray scrolls; every one let go on the picture sticks there,
// and after a relaunch each is where it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "AppRun.h"
#include "platform/Files.h"
#include "platform/Texture2D.h"

namespace {

using e2e::LoadPng;
using e2e::PixelFromTop;
using platform::Color32;
using platform::Texture2D;

struct Box {
    float x0, y0, x1, y1;  // screen pixels from the top-left
    float cx() const { return (x0 + x1) / 2; }
    float cy() const { return (y0 + y1) / 2; }
};
struct Point {
    float x, y;
};

// The scene's authored placements, worked out for one window: the canvas
// keeps its shorter side 1080 units, portrait (up to 1.1 wide per high) puts
// the picture above the tray, landscape to the right of the buttons.
struct Layout {
    static constexpr float kSlot = 190, kStripW = 20 + kSlot * 10;
    float w, h, u;
    Box picture, tray;
    float stickerHalf;  // a placed sticker's half side, pixels

    Layout(int width, int height) : w(float(width)), h(float(height)), u(std::min(w, h) / 1080) {
        const float W = w / u, H = h / u;
        const bool portrait = w / h <= 1.1f;
        // Areas in units from the bottom-left.
        const float ax0 = portrait ? 20 : 230, ax1 = portrait ? W - 20 : W - 30;
        const float ay0 = 300, ay1 = portrait ? H - 200 : H - 20;
        const float side = std::min(ax1 - ax0, ay1 - ay0);
        const float cx = (ax0 + ax1) / 2, cy = (ay0 + ay1) / 2;
        picture = FromUnits(cx - side / 2, cy - side / 2, cx + side / 2, cy + side / 2);
        tray = FromUnits(portrait ? 20 : 240, 30, W - 20, 270);
        stickerHalf = 100 * side / 1024 * u;
    }
    Box FromUnits(float x0, float y0, float x1, float y1) const { return {x0 * u, h - y1 * u, x1 * u, h - y0 * u}; }
    float ScrollLimit() const { return std::min(0.0f, (tray.x1 - tray.x0) / u - kStripW); }
    Point Slot(int i, float scroll) const {
        return {tray.x0 + (10 + kSlot * static_cast<float>(i) + kSlot / 2 + scroll) * u, tray.cy()};
    }
    bool SlotShown(Point p) const { return p.x > tray.x0 + 40 && p.x < tray.x1 - 40; }
    // Points where a sticker's centre leaves the whole sticker clear of the picture.
    std::vector<Point> Beside() const {
        const float m = stickerHalf + 6;
        std::vector<Point> out;
        if (picture.x0 - m >= 2) out.push_back({picture.x0 - m, picture.cy()});
        if (picture.x1 + m <= w - 2) out.push_back({picture.x1 + m, picture.cy()});
        if (picture.y0 - m >= 2) out.push_back({picture.cx(), picture.y0 - m});
        if (picture.y1 + m < tray.y0 - 2) out.push_back({picture.cx(), picture.y1 + m});
        return out;
    }
};

std::string Drag(Point a, Point b) {
    std::ostringstream s;
    s << R"({"drag": {"from": [)" << int(a.x) << ", " << int(a.y) << "], \"to\": [" << int(b.x) << ", " << int(b.y)
      << R"(], "seconds": 0.15}}, {"wait": 0.05}, )";
    return s.str();
}

int Changed(const Texture2D& a, const Texture2D& b, Box box) {
    int n = 0;
    for (int y = int(box.y0); y < int(box.y1); ++y)
        for (int x = int(box.x0); x < int(box.x1); ++x) {
            Color32 p = PixelFromTop(a, x, y), q = PixelFromTop(b, x, y);
            n += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) > 30 ? 1 : 0;
        }
    return n;
}

Box Around(Point p, float r) { return {p.x - r, p.y - r, p.x + r, p.y + r}; }

int PlacedInRecord(const std::string& data) {
    const std::string text = platform::Files::ReadAllText(data + "/ptddata.txt").value_or("");
    int n = 0;
    for (std::size_t at = text.find("\"stickers_"); at != std::string::npos; at = text.find("\"stickers_", at + 1)) ++n;
    return n;
}

e2e::RunResult RunScene(const std::string& dir, const std::string& size, const std::string& steps) {
    std::ofstream(dir + "/script.json") << "[{\"wait\": 0.3}, " << steps << "{\"wait\": 0.1}]";
    return e2e::RunApp({"--headless", "--assets", PF_ASSETS_DIR, "--size", size, "--scene", "Sticker", "--data-dir",
                        dir + "/data", "--script", dir + "/script.json"},
                       dir);
}

class StickerDrops : public ::testing::TestWithParam<std::pair<int, int>> {};

TEST_P(StickerDrops, BesideComesBackOnThePictureSticksAndStays) {
    const auto [w, h] = GetParam();
    const std::string size = std::to_string(w) + "x" + std::to_string(h);
    const std::string dir = e2e::TempDir("stickerdrops" + size), data = dir + "/data";
    ASSERT_TRUE(platform::Files::CreateDirectory(data));
    ASSERT_TRUE(platform::Files::WriteAllText(data + "/privacypolicy.txt", R"({"m_firstStart":false})"));
    const Layout L(w, h);
    const std::vector<Point> beside = L.Beside();
    ASSERT_FALSE(beside.empty()) << size;

    std::string steps = R"({"screenshot": ")" + dir + R"(/before.png"}, )";
    std::vector<Point> onPicture;
    int besideDrops = 0;
    auto dropAll = [&](float scroll) {
        for (int i = 0; i < 10; ++i) {
            const Point slot = L.Slot(i, scroll);
            if (!L.SlotShown(slot)) continue;
            for (Point p : beside) steps += Drag(slot, p);
            steps += Drag(slot, {slot.x + 10, L.tray.y0 + 12});  // onto the tray itself
            besideDrops += static_cast<int>(beside.size()) + 1;
            // Up onto the picture, clear of its edges, a row higher for each sticker.
            const int k = static_cast<int>(onPicture.size());
            const float pw = L.picture.x1 - L.picture.x0, ph = L.picture.y1 - L.picture.y0;
            const Point p{std::clamp(slot.x, L.picture.x0 + 0.15f * pw, L.picture.x1 - 0.15f * pw),
                          L.picture.y1 - ph * (0.15f + 0.07f * float(k % 10))};
            steps += Drag(slot, p);
            onPicture.push_back(p);
        }
    };
    dropAll(0);
    const Point right{L.tray.x1 - 30, L.tray.cy()}, left{L.tray.x0 + 30, L.tray.cy()};
    for (int i = 0; i < 3; ++i) steps += Drag(right, left);
    steps += R"({"wait": 1.5}, )";
    dropAll(L.ScrollLimit());
    steps += R"({"wait": 0.5}, {"screenshot": ")" + dir + R"(/after.png"}, )";

    auto r = RunScene(dir, size, steps);
    ASSERT_EQ(r.status, 0) << r.output;
    ASSERT_GE(onPicture.size(), 10u) << "every sticker was tried before or after the scroll";
    EXPECT_EQ(PlacedInRecord(data), static_cast<int>(onPicture.size()))
        << size << ": each of the " << besideDrops << " drops beside the picture came back";
    Texture2D before = LoadPng(dir + "/before.png"), after = LoadPng(dir + "/after.png");
    for (Point p : beside)
        EXPECT_EQ(Changed(before, after, Around(p, L.stickerHalf)), 0) << size << " at " << p.x << "," << p.y;
    for (Point p : onPicture) EXPECT_GT(Changed(before, after, Around(p, 12)), 50) << size << " at " << p.x << "," << p.y;

    // A new launch shows the picture exactly as it was left.
    auto again = RunScene(dir, size, R"({"screenshot": ")" + dir + R"(/relaunch.png"}, )");
    ASSERT_EQ(again.status, 0) << again.output;
    EXPECT_EQ(Changed(after, LoadPng(dir + "/relaunch.png"), L.picture), 0) << size;
    EXPECT_EQ(PlacedInRecord(data), static_cast<int>(onPicture.size()));
}

INSTANTIATE_TEST_SUITE_P(FourShapes, StickerDrops,
                         ::testing::Values(std::pair{540, 960}, std::pair{768, 1024}, std::pair{1024, 768},
                                           std::pair{1280, 720}),
                         [](const auto& shape) {
                             return std::to_string(shape.param.first) + "x" + std::to_string(shape.param.second);
                         });

}  // namespace
