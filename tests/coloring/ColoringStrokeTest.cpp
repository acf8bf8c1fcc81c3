// The brush: lines stay on top, "stay inside" keeps to the start region,
// the looks and the eraser write what they should, a fast swipe leaves no
// gaps, and a stroke's record gives back exactly the pixels before and after.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include "coloring/ColoringStroke.h"
#include "platform/Texture2D.h"

namespace {

using namespace Puddlefern::Coloring;
using platform::Color;
using platform::Color32;
using platform::Texture2D;
using platform::Vector2;

// Draws short strokes on a small made-up picture, two white regions parted by a dark band, and
// compares the result pixel by pixel with the untouched art. A stroke runs through Begin, any
// number of MoveTo calls and then End or Cancel, and the brush needs line art of the texture's
// size before Begin accepts it. End hands back a record that can put the stroke's pixels back
// either way, or null when nothing was painted. Coordinates are in pixels, with a pixel's centre
// half a unit in from its corner.
constexpr int kSize = 64;
// Columns 30..33 are a dark line: the left and the right are two regions.
bool OnLine(int x) { return x >= 30 && x <= 33; }

std::shared_ptr<Texture2D> Art() {
    auto t = std::make_shared<Texture2D>(kSize, kSize);
    for (int y = 0; y < kSize; ++y)
        for (int x = 0; x < kSize; ++x)
            t->SetPixel32(x, y, OnLine(x) ? Color32{20, 20, 20, 255} : Color32{255, 255, 255, 255});
    return t;
}

// Alpha counts as well, since the crayon and glitter looks differ from the marker only there.
bool Same(Color32 a, Color32 b) { return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a; }

// Holds the art and a separate copy to paint on, so the art stays as the reference. The order of
// the members matters: the copy is made from the art, which must be initialised first.
struct Canvas {
    std::shared_ptr<Texture2D> art = Art();
    Texture2D tex = *art;
    ColoringStroke brush;
    Canvas() { brush.SetLineArt(art); }
    // The path needs at least one point. Begin's answer is not checked here; a stroke that painted
    // nothing shows as a null record.
    std::unique_ptr<StrokeRecord> Draw(const std::vector<Vector2>& path, ColoringStroke::Brush b) {
        brush.Begin(tex, path.front(), b);
        for (size_t i = 1; i < path.size(); ++i) brush.MoveTo(tex, path[i]);
        return brush.End(tex);
    }
    // Compares with the line art and not with the state before the last stroke, so an erased pixel
    // counts as unchanged.
    bool Changed(int x, int y) const { return !Same(tex.GetPixel32(x, y), art->GetPixel32(x, y)); }
};

// Look and eraser keep the Brush defaults; tests that need others set them on the result.
ColoringStroke::Brush Marker(Color c, float diameter, bool stayInside = true) {
    ColoringStroke::Brush b;
    b.color = c;
    b.diameter = diameter;
    b.stayInside = stayInside;
    return b;
}

const Color kRed{1, 0, 0, 1}, kBlue{0, 0, 1, 1};

TEST(ColoringStroke, LinesStayOnTopAndStayInsideKeepsToTheStartRegion) {
    struct Case {
        const char* name;
        bool stayInside;
        TextureType look;
        bool rightChanges;
    };
    const std::vector<Case> cases = {
        {"stay inside, marker", true, TextureType::Solid, false},
        {"stay inside, glitter", true, TextureType::Glitter, false},
        {"across, marker", false, TextureType::Solid, true},
        {"across, crayon", false, TextureType::Pencil, true},
    };
    for (const auto& tc : cases) {
        Canvas c;
        ColoringStroke::Brush b = Marker(kRed, 8, tc.stayInside);
        b.look = tc.look;
        // The path runs from x = 5 to x = 60, so its middle piece crosses the whole band and
        // offers paint to both regions and to the line.
        ASSERT_NE(c.Draw({{5, 20}, {25, 22}, {45, 24}, {60, 26}}, b), nullptr) << tc.name;
        bool left = false, right = false, line = false;
        for (int y = 0; y < kSize; ++y)
            for (int x = 0; x < kSize; ++x) {
                if (!c.Changed(x, y)) continue;
                (OnLine(x) ? line : x < 30 ? left : right) = true;
            }
        EXPECT_TRUE(left) << tc.name;
        EXPECT_EQ(right, tc.rightChanges) << tc.name;
        EXPECT_FALSE(line) << tc.name << ": a line pixel was painted";
    }
}

TEST(ColoringStroke, AStrokeBegunOnALineTakesTheFirstRegionItReaches) {
    Canvas c;
    // Starts on the band at 31.5, goes right first and then back across to the left. The right
    // region is reached first and holds for the rest of the stroke.
    c.Draw({{31.5f, 10}, {45, 10}, {10, 10}}, Marker(kRed, 4));
    EXPECT_TRUE(c.Changed(45, 10));
    EXPECT_FALSE(c.Changed(10, 10)) << "the left is another region";
}

TEST(ColoringStroke, TheBrushIsRoundAndAFastSwipeLeavesNoGap) {
    Canvas c;
    // Three samples 25 pixels apart, as a 0.1 s swipe gives at 60 frames a second.
    const float d = 6, r = d / 2;
    // With radius 3 the paint reaches at most x = 27 + 3 = 30, the band's left edge, so no line
    // pixel or region border can hide a gap.
    c.Draw({{2, 40}, {27, 45}, {2, 50}}, Marker(kBlue, d));
    // Every pixel whose centre lies within r of the path is painted; none farther.
    auto distance = [](Vector2 p, Vector2 a, Vector2 b) {
        // Distance from a point to a segment, with t clamped to its ends. For the pixel centre
        // (12.5, 42.5) and the first piece, t = 275 / 650 = 0.42, the nearest point is about
        // (12.58, 42.12) and the distance 0.39, so it must be painted.
        const float dx = b.x - a.x, dy = b.y - a.y;
        float t = ((p.x - a.x) * dx + (p.y - a.y) * dy) / (dx * dx + dy * dy);
        t = std::fmax(0.0f, std::fmin(1.0f, t));
        return std::hypot(a.x + t * dx - p.x, a.y + t * dy - p.y);
    };
    for (int y = 30; y < kSize; ++y)
        for (int x = 0; x < 30; ++x) {
            const Vector2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
            const float dist = std::fmin(distance(p, {2, 40}, {27, 45}), distance(p, {27, 45}, {2, 50}));
            // Centres between 2.99 and 3.01 from the path are left unchecked, as rounding may put
            // them on either side.
            if (dist < r - 0.01f) {
                EXPECT_TRUE(c.Changed(x, y)) << x << "," << y << " at " << dist;
            }
            if (dist > r + 0.01f) {
                EXPECT_FALSE(c.Changed(x, y)) << x << "," << y << " at " << dist;
            }
        }
}

TEST(ColoringStroke, LooksAndEraserWriteTheirValues) {
    struct Case {
        const char* name;
        TextureType look;
        bool eraser;
    };
    const std::vector<Case> cases = {
        {"marker", TextureType::Solid, false},
        {"crayon", TextureType::Pencil, false},
        {"glitter pen", TextureType::Glitter, false},
        {"eraser", TextureType::Solid, true},
    };
    for (const auto& tc : cases) {
        Canvas c;
        c.Draw({{4, 10}, {26, 10}}, Marker(kBlue, 12));  // something to erase
        ColoringStroke::Brush b = Marker(kRed, 12);
        b.look = tc.look;
        b.eraser = tc.eraser;
        c.Draw({{4, 10}, {26, 10}}, b);
        int pixels = 0, opaque = 0;
        // The box lies wholly inside the stroke: rows 5 to 15 have centres at most 5.5 from y =
        // 10, under the radius of 6. It holds 11 x 19 = 209 pixels.
        for (int y = 5; y <= 15; ++y)
            for (int x = 6; x <= 24; ++x) {
                const Color32 p = c.tex.GetPixel32(x, y);
                ++pixels;
                if (tc.eraser) {
                    EXPECT_TRUE(Same(p, c.art->GetPixel32(x, y))) << tc.name;
                    continue;
                }
                EXPECT_TRUE(p.r == 255 && p.g == 0 && p.b == 0) << tc.name;
                if (p.a == 255) {
                    ++opaque;
                    continue;
                }
                // See-through pixels must have an alpha of one to four tenths of 255. An alpha of
                // 51 gives k = 2 and passes; 40 also rounds to 2 but is 11 away from 51 and fails.
                const int k = static_cast<int>(std::lround(p.a / 25.5));
                EXPECT_TRUE(k >= 1 && k <= 4 && std::abs(p.a - k * 25.5) < 1) << tc.name << " alpha " << int(p.a);
            }
        if (tc.eraser) continue;
        if (tc.look == TextureType::Solid) {
            EXPECT_EQ(opaque, pixels) << tc.name;
        } else if (tc.look == TextureType::Pencil) {
            EXPECT_EQ(opaque, 0) << tc.name;
        } else {
            // In whole numbers, more than 167 and fewer than 202 of the 209 pixels must be opaque.
            EXPECT_GT(opaque, pixels * 8 / 10) << tc.name;
            EXPECT_LT(opaque, pixels * 97 / 100) << tc.name << ": some see-through specks";
        }
    }
}

TEST(ColoringStroke, TheRecordGivesBackTheBeforeAndAfterPixels) {
    Canvas c;
    // Painted first so that the state before the recorded stroke is not the plain art: restoring
    // has to bring back the blue, not just the paper.
    c.Draw({{4, 4}, {20, 30}}, Marker(kBlue, 10, false));
    const std::vector<Color32> before = c.tex.GetPixels32();
    std::unique_ptr<StrokeRecord> record = c.Draw({{2, 50}, {60, 12}}, Marker(kRed, 9, false));
    ASSERT_NE(record, nullptr);
    const std::vector<Color32> after = c.tex.GetPixels32();
    auto same = [](const std::vector<Color32>& a, const std::vector<Color32>& b) {
        for (size_t i = 0; i < a.size(); ++i)
            if (!Same(a[i], b[i])) return false;
        return true;
    };
    // True puts back the pixels from before the stroke, false those from after it.
    record->Restore(c.tex, true);
    EXPECT_TRUE(same(c.tex.GetPixels32(), before));
    record->Restore(c.tex, false);
    EXPECT_TRUE(same(c.tex.GetPixels32(), after));
    // The limit is what 4-byte before and after colours would take for all 4096 pixels: 32768
    // bytes.
    EXPECT_LT(record->Bytes(), std::size_t{64} * 64 * 8) << "only changed pixels are kept";

    // A cancelled stroke leaves nothing behind.
    c.brush.Begin(c.tex, {10, 60}, Marker(kBlue, 14, false));
    c.brush.MoveTo(c.tex, {50, 40});
    c.brush.Cancel(c.tex);
    EXPECT_TRUE(same(c.tex.GetPixels32(), after));
    EXPECT_EQ(c.brush.End(c.tex), nullptr);
    // Nor does a stroke that only crosses line pixels.
    EXPECT_EQ(c.Draw({{31.5f, 2}, {31.5f, 60}}, Marker(kBlue, 2, false)), nullptr);
}

TEST(ColoringStroke, EachPieceMarksOnlyTheBoxItChanged) {
    Canvas c;
    // Uploads and takes whatever the new texture had pending, so that the next box holds only the
    // stroke.
    c.tex.Apply();
    platform::TexelBox box;
    c.tex.TakeUploadBox(box);
    c.brush.Begin(c.tex, {10, 10}, Marker(kRed, 4));
    c.brush.MoveTo(c.tex, {20, 14});
    c.tex.Apply();
    ASSERT_TRUE(c.tex.TakeUploadBox(box));
    // Corners are inclusive. Radius 2 around (10, 10) starts at column and row 8; around (20, 14)
    // it ends at column 21 and row 15.
    EXPECT_EQ(box, (platform::TexelBox{8, 8, 21, 15}));
    c.brush.MoveTo(c.tex, {20, 30});
    c.tex.Apply();
    ASSERT_TRUE(c.tex.TakeUploadBox(box));
    // Starts at row 15 because pixel (21, 15), whose centre is 2.12 from (20, 14), was still
    // unpainted, while row 14 was already done.
    EXPECT_EQ(box, (platform::TexelBox{18, 15, 21, 31})) << "the second piece: only what it added";
}

TEST(ColoringStroke, RefusesWithoutMatchingLineArt) {
    Texture2D tex(32, 32);
    const std::vector<Color32> before = tex.GetPixels32();
    ColoringStroke brush;
    EXPECT_FALSE(brush.Begin(tex, {5, 5}, Marker(kRed, 6)));
    brush.SetLineArt(Art());  // 64 x 64
    EXPECT_FALSE(brush.Begin(tex, {5, 5}, Marker(kRed, 6)));
    EXPECT_FALSE(brush.Active());
    // After a refused Begin the later calls must do nothing, so a caller may pass on the whole
    // gesture.
    brush.MoveTo(tex, {20, 20});
    EXPECT_EQ(brush.End(tex), nullptr);
    EXPECT_TRUE(Same(tex.GetPixel32(5, 5), before[5 * 32 + 5]));
}

TEST(ColoringStroke, SizesAreAPartOfThePicturesSide) {
    // The expected widths are 1.5, 3 and 6 percent of the side: 0.015 x 1024 = 15.36.
    EXPECT_NEAR(ColoringStroke::Diameter(BrushSize::Small, 1024), 15.36f, 0.01f);
    EXPECT_NEAR(ColoringStroke::Diameter(BrushSize::Medium, 1024), 30.72f, 0.01f);
    EXPECT_NEAR(ColoringStroke::Diameter(BrushSize::Large, 1024), 61.44f, 0.01f);
}

}  // namespace
