// The brush on the shipped cat: a scribble that begins in the cat's tummy
// stays in the tummy with "stay inside" on; off, it reaches the regions
// around it. Either way every line pixel keeps its value.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "coloring/ColoringStroke.h"
#include "coloring/PictureRegions.h"
#include "platform/Files.h"
#include "platform/Texture2D.h"

namespace {

using namespace Puddlefern::Coloring;
using platform::Texture2D;
using platform::Vector2;

std::shared_ptr<Texture2D> Cat() {
    auto art = std::make_shared<Texture2D>(1, 1);
    auto bytes = platform::Files::ReadAllBytes(std::string(PF_ASSETS_DIR) + "/resources/Coloring/Book1/1.png");
    if (!bytes || !art->LoadImage(*bytes)) return nullptr;
    return art;
}

TEST(ColoringStrokeOnTheCat, StayInsideKeepsToTheTummyAndLinesStayOnTop) {
    std::shared_ptr<Texture2D> art = Cat();
    ASSERT_NE(art, nullptr);
    ASSERT_EQ(art->width(), 1024);
    const PictureRegions regions(*art);
    const std::uint32_t tummy = regions.Label(512, 312);  // what a tap at (270, 470) of a phone fills
    ASSERT_NE(tummy, 0u);
    // A scribble from the tummy out across the body, the plate and the paper.
    const std::vector<Vector2> path = {{512, 312}, {420, 250}, {620, 380}, {300, 120}, {900, 200}, {150, 700}, {512, 312}};
    for (bool stayInside : {true, false}) {
        Texture2D tex = *art;
        ColoringStroke brush;
        brush.SetLineArt(art);
        ColoringStroke::Brush b;
        b.color = {0, 0.5f, 1, 1};
        b.diameter = ColoringStroke::Diameter(BrushSize::Large, 1024);
        b.stayInside = stayInside;
        ASSERT_TRUE(brush.Begin(tex, path.front(), b));
        for (size_t i = 1; i < path.size(); ++i) brush.MoveTo(tex, path[i]);
        ASSERT_NE(brush.End(tex), nullptr);
        int inside = 0, outside = 0, lines = 0;
        for (int y = 0; y < 1024; ++y)
            for (int x = 0; x < 1024; ++x) {
                const auto a = art->GetPixel32(x, y), p = tex.GetPixel32(x, y);
                if (a.r == p.r && a.g == p.g && a.b == p.b && a.a == p.a) continue;
                const std::uint32_t label = regions.Label(x, y);
                ++(label == 0 ? lines : label == tummy ? inside : outside);
            }
        EXPECT_GT(inside, 1000) << stayInside;
        EXPECT_EQ(lines, 0) << stayInside << ": line pixels were painted";
        if (stayInside) {
            EXPECT_EQ(outside, 0);
        } else {
            EXPECT_GT(outside, 10000);
        }
    }
}

}  // namespace
