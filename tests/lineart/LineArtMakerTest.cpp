// The line-art maker on pictures drawn here: a scene of flat shapes, a
// scanned-looking page, a child's drawing with gaps in its strokes and a
// photo-like picture of shaded shapes on a gradient.
#include "lineart/Distance.h"
#include "lineart/LineArtMaker.h"
#include "lineart/Regions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace {

using lineart::Detail;
using lineart::LineArtMaker;
using lineart::LineArtPicture;
using lineart::Mask;
using lineart::PictureKind;

struct Rgb {
    float r, g, b;
};

// A picture in memory, rows top first, drawn by a colour function of (x, y).
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
    Picture(int w, int h, const std::function<Rgb(float, float)>& colourAt)
        : width(w), height(h), rgba(static_cast<std::size_t>(w) * h * 4) {
        for (int y = 0; y < h; ++y)
            for (int x = 0; x < w; ++x) {
                const Rgb c = colourAt(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
                std::uint8_t* p = rgba.data() + (static_cast<std::size_t>(y) * w + x) * 4;
                p[0] = static_cast<std::uint8_t>(std::clamp(c.r, 0.0f, 1.0f) * 255.0f + 0.5f);
                p[1] = static_cast<std::uint8_t>(std::clamp(c.g, 0.0f, 1.0f) * 255.0f + 0.5f);
                p[2] = static_cast<std::uint8_t>(std::clamp(c.b, 0.0f, 1.0f) * 255.0f + 0.5f);
                p[3] = 255;
            }
    }
};

// Deterministic noise in -1..1 per pixel.
float Noise(float x, float y) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 73856093u ^ static_cast<std::uint32_t>(y) * 19349663u;
    h ^= h >> 13;
    h *= 0x5bd1e995u;
    h ^= h >> 15;
    return static_cast<float>(h & 0xffff) / 32767.5f - 1.0f;
}

// How much of a pen of half-width `half` covers a pixel at distance d from the stroke's centre line.
float Pen(float d, float half) { return std::clamp(half + 0.5f - d, 0.0f, 1.0f); }
float Ring(float x, float y, float cx, float cy, float radius) { return std::fabs(std::hypot(x - cx, y - cy) - radius); }
float BoxLine(float x, float y, float x0, float y0, float x1, float y1) {
    const float dx = std::max({x0 - x, 0.0f, x - x1}), dy = std::max({y0 - y, 0.0f, y - y1});
    const float outside = std::hypot(dx, dy);
    const float inside = std::min({x - x0, x1 - x, y - y0, y1 - y});
    return outside > 0 ? outside : inside;
}
Rgb Mix(Rgb a, Rgb b, float t) { return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t}; }

// A point the converted picture must keep apart from the paper around it, in source pixels.
struct Inside {
    const char* what;
    float x, y;
};

struct Fixture {
    const char* what;
    Picture picture;
    PictureKind kind;
    std::vector<Inside> insides;  // each in a region of its own, none the outer paper
};

std::vector<Fixture> Fixtures() {
    std::vector<Fixture> f;
    // Flat coloured shapes without outlines on white, as a drawing program makes them.
    f.push_back({"a scene of flat shapes",
                 Picture(1200, 900,
                         [](float x, float y) -> Rgb {
                             if (std::hypot(x - 950, y - 180) < 110) return {1.0f, 0.85f, 0.1f};  // sun
                             if (x > 300 && x < 700 && y > 450 && y < 800) {
                                 if (x > 450 && x < 550 && y > 620) return {0.45f, 0.25f, 0.1f};  // door
                                 return {0.95f, 0.55f, 0.2f};                                     // house
                             }
                             if (y > 200 && y <= 450 && std::fabs(x - 500) < (y - 200) * 0.9f)
                                 return {0.8f, 0.1f, 0.1f};  // roof
                             return {1, 1, 1};
                         }),
                 PictureKind::Drawing,
                 {{"sun", 950, 180}, {"house", 360, 600}, {"door", 500, 720}, {"roof", 500, 380}}});
    // Black outlines on grey paper, lit unevenly, with scanner noise.
    f.push_back({"a scanned page",
                 Picture(1600, 1200,
                         [](float x, float y) -> Rgb {
                             const float paper = 0.78f + 0.1f * x / 1600.0f + 0.03f * Noise(x, y);
                             float ink = Pen(Ring(x, y, 450, 600, 300), 4);
                             ink = std::max(ink, Pen(BoxLine(x, y, 900, 300, 1400, 900), 4));
                             ink = std::max(ink, Pen(std::fabs(y - 600), 4) * (x > 900 && x < 1400 ? 1.0f : 0.0f));
                             const float v = paper * (1 - ink) + 0.12f * ink;
                             return {v, v * 0.98f, v * 0.93f};
                         }),
                 PictureKind::Drawing,
                 {{"circle", 450, 600}, {"upper box", 1150, 450}, {"lower box", 1150, 750}}});
    // Wobbly felt-pen strokes of changing width with gaps where the pen lifted.
    f.push_back({"a child's drawing with gaps",
                 Picture(1000, 1000,
                         [](float x, float y) -> Rgb {
                             const float a = std::atan2(y - 500, x - 500);
                             const float wobble = 12.0f * std::sin(5 * a);
                             float ink = 0;
                             // The face: a gap of 9 px at two places.
                             const bool gap = std::fabs(a - 0.4f) < 0.025f || std::fabs(a + 2.0f) < 0.025f;
                             if (!gap) ink = Pen(Ring(x, y, 500, 500, 360 + wobble), 2.5f + 1.5f * std::sin(3 * a));
                             ink = std::max(ink, Pen(Ring(x, y, 380, 400, 40), 3));  // eyes
                             ink = std::max(ink, Pen(Ring(x, y, 620, 400, 40), 3));
                             // A smile that does not close anything.
                             if (y > 580) ink = std::max(ink, Pen(Ring(x, y, 500, 520, 170), 3));
                             return Mix({1, 1, 1}, {0.1f, 0.2f, 0.7f}, ink);
                         }),
                 PictureKind::Drawing,
                 {{"face", 500, 300}, {"left eye", 380, 400}, {"right eye", 620, 400}}});
    // Shaded shapes on a sky-to-grass gradient with sensor noise, 4:3 like a camera's.
    f.push_back({"a photo-like picture",
                 Picture(1600, 1200,
                         [](float x, float y) -> Rgb {
                             const float n = 0.025f * Noise(x, y);
                             Rgb c = y < 700 ? Mix({0.45f, 0.65f, 0.95f}, {0.8f, 0.9f, 1.0f}, y / 700.0f)
                                             : Mix({0.3f, 0.6f, 0.2f}, {0.15f, 0.4f, 0.1f}, (y - 700) / 500.0f);
                             const float d = std::hypot(x - 500, y - 500);
                             if (d < 260) {
                                 const float light = 1.0f - 0.5f * std::hypot(x - 420, y - 420) / 340.0f;
                                 c = {0.95f * light, 0.5f * light, 0.15f * light};
                             }
                             if (x > 950 && x < 1400 && y > 400 && y < 1000)
                                 c = Mix({0.6f, 0.3f, 0.5f}, {0.35f, 0.15f, 0.3f}, (x - 950) / 450.0f);
                             return {c.r + n, c.g + n, c.b + n};
                         }),
                 PictureKind::Photo,
                 {{"ball", 500, 500}, {"box", 1175, 700}, {"sky", 150, 200}}});
    return f;
}

// Pixels of line farther than this from the paper would be a blob, not a line.
constexpr float kMaxHalfWidth = lineart::kLineReach + 1.5f;

TEST(LineArtMaker, EveryFixtureBecomesClosedRegionsAboveTheFloorWithLinesOfOneWidth) {
    for (const Fixture& fx : Fixtures()) {
        SCOPED_TRACE(fx.what);
        const LineArtMaker maker(fx.picture.rgba.data(), fx.picture.width, fx.picture.height);
        EXPECT_EQ(maker.kind(), fx.kind);
        const auto levels = maker.MakeAll();
        for (int level = 0; level < 3; ++level) {
            SCOPED_TRACE("detail level " + std::to_string(level));
            const LineArtPicture& pic = levels[static_cast<std::size_t>(level)];
            ASSERT_EQ(pic.lines.width, lineart::kCanvasSize);
            ASSERT_EQ(pic.lines.height, lineart::kCanvasSize);
            const auto regions = lineart::LabelRegions(pic.lines);
            EXPECT_EQ(regions.count(), pic.regions);
            for (int s : regions.size) EXPECT_GE(s, lineart::kMinRegionPixels);

            // Closed: every inside point is in a region of its own, apart from the paper at the corner.
            auto canvasAt = [&](const Inside& in) {
                const int x = maker.left() + static_cast<int>(in.x * static_cast<float>(maker.contentWidth()) /
                                                              static_cast<float>(fx.picture.width));
                const int y = maker.top() + static_cast<int>(in.y * static_cast<float>(maker.contentHeight()) /
                                                             static_cast<float>(fx.picture.height));
                return regions.id.at(x, y);
            };
            const int outer = regions.id.at(0, 0);
            EXPECT_GE(outer, 0);
            std::vector<int> seen;
            for (const Inside& in : fx.insides) {
                const int r = canvasAt(in);
                EXPECT_GE(r, 0) << in.what << " is on a line";
                EXPECT_NE(r, outer) << in.what << " is open to the paper around";
                EXPECT_EQ(std::count(seen.begin(), seen.end(), r), 0) << in.what << " shares a region";
                seen.push_back(r);
            }

            // Lines present and of one width: none wider than the pen (beyond a
            // few filled corners), and nearly all of it survives an opening
            // by a disc almost the pen's half width (so none is thinner).
            // Beyond the canvas counts as paper: a frame along its edge is a line too.
            constexpr int kPad = 8;
            Mask paper(pic.lines.width + 2 * kPad, pic.lines.height + 2 * kPad, 1);
            Mask lines(paper.width, paper.height);
            long line = 0;
            for (int y = 0; y < pic.lines.height; ++y)
                for (int x = 0; x < pic.lines.width; ++x) {
                    lines.at(x + kPad, y + kPad) = pic.lines.at(x, y);
                    paper.at(x + kPad, y + kPad) = pic.lines.at(x, y) ? 0 : 1;
                    line += pic.lines.at(x, y);
                }
            EXPECT_GT(line, static_cast<long>(pic.lines.size()) / 100);
            EXPECT_LT(line, static_cast<long>(pic.lines.size()) / 3);
            const auto depth = lineart::SquaredDistanceTo(paper);
            long thick = 0;
            Mask core(paper.width, paper.height);
            const float reach = lineart::kLineReach - 1.0f;
            for (std::size_t i = 0; i < paper.size(); ++i) {
                thick += depth.px[i] > kMaxHalfWidth * kMaxHalfWidth ? 1 : 0;
                core.px[i] = depth.px[i] >= reach * reach ? 1 : 0;
            }
            EXPECT_LT(thick, line / 50) << "line pixels deeper than a pen's half width";
            const Mask opened = lineart::Dilate(core, reach);
            long kept = 0;
            for (std::size_t i = 0; i < paper.size(); ++i) kept += opened.px[i] && lines.px[i] ? 1 : 0;
            EXPECT_GT(kept, line * 9 / 10) << "line thinner than the pen";
        }
        EXPECT_LE(levels[0].regions, levels[1].regions);
        EXPECT_LE(levels[1].regions, levels[2].regions);
        EXPECT_GE(levels[0].regions, static_cast<int>(fx.insides.size()) + 1);
    }
}

TEST(LineArtMaker, PlainPicturesAndOddShapesGiveABlankCanvasWithoutFailing) {
    struct Case {
        const char* what;
        int w, h;
        Rgb colour;
        int contentW, contentH;
    };
    const Case cases[] = {
        {"all white", 300, 200, {1, 1, 1}, 1024, 682},
        {"all black", 200, 300, {0, 0, 0}, 682, 1024},
        {"one pixel", 1, 1, {0.5f, 0.2f, 0.1f}, 1024, 1024},
        {"a thin strip", 4000, 3, {0.2f, 0.2f, 0.2f}, 1024, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Picture pic(c.w, c.h, [&](float, float) { return c.colour; });
        const LineArtMaker maker(pic.rgba.data(), pic.width, pic.height);
        EXPECT_EQ(maker.contentWidth(), c.contentW);
        EXPECT_EQ(maker.contentHeight(), c.contentH);
        EXPECT_EQ(maker.left(), (lineart::kCanvasSize - c.contentW) / 2);
        EXPECT_EQ(maker.top(), (lineart::kCanvasSize - c.contentH) / 2);
        // The level with the most lines is the one most likely to find some.
        const LineArtPicture level = maker.Make(Detail::More);
        EXPECT_TRUE(level.blank);
        const auto regions = lineart::LabelRegions(level.lines);
        EXPECT_GE(regions.count(), 1);
        for (int s : regions.size) EXPECT_GE(s, lineart::kMinRegionPixels);
    }
    // A picture with something in it is not blank.
    const Picture dot(400, 400, [](float x, float y) -> Rgb {
        const float v = std::hypot(x - 200, y - 200) < 100 ? 0.0f : 1.0f;
        return {v, v, v};
    });
    EXPECT_FALSE(LineArtMaker(dot.rgba.data(), dot.width, dot.height).Make(Detail::Some).blank);
}

}  // namespace
