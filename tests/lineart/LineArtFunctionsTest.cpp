// The image functions under the line-art maker, on small hand-made masks.
#include "lineart/Distance.h"
#include "lineart/RegionMerge.h"
#include "lineart/Regions.h"
#include "lineart/Thinning.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using lineart::Mask;

// Rows top first, '#' set, '.' clear.
Mask FromText(const std::vector<std::string>& rows) {
    // The width comes from the first row, so there must be at least one row and none may be
    // shorter than the first.
    Mask m(static_cast<int>(rows[0].size()), static_cast<int>(rows.size()));
    for (int y = 0; y < m.height; ++y)
        for (int x = 0; x < m.width; ++x) m.at(x, y) = rows[static_cast<std::size_t>(y)][static_cast<std::size_t>(x)] == '#';
    return m;
}

TEST(LineArtDistance, MatchesTheNearestPixelFoundByBruteForce) {
    std::uint32_t seed = 12345;
    // The unsigned arithmetic wraps modulo 2^32, so the fixed seed gives the same masks on each
    // run.
    auto next = [&] { return seed = seed * 1664525u + 1013904223u; };
    const int sizes[][2] = {{1, 1}, {7, 1}, {1, 9}, {23, 17}, {40, 31}};
    for (auto [w, h] : sizes) {
        for (int density : {0, 1, 5, 60}) {
            SCOPED_TRACE(std::to_string(w) + "x" + std::to_string(h) + " density " + std::to_string(density));
            Mask m(w, h);
            for (auto& p : m.px) p = static_cast<int>(next() % 100) < density;
            const auto d = lineart::SquaredDistanceTo(m);
            // Read from the mask and not from the density, because 1 or 5 percent can also leave a
            // small mask empty.
            bool any = false;
            for (auto p : m.px) any |= p != 0;
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // -1 means no set pixel found yet; 0 cannot, as it is the right answer on a
                    // set pixel.
                    long best = -1;
                    for (int v = 0; v < h; ++v)
                        for (int u = 0; u < w; ++u)
                            if (m.at(u, v)) {
                                const long dd = long{u - x} * (u - x) + long{v - y} * (v - y);
                                if (best < 0 || dd < best) best = dd;
                            }
                    if (!any) {
                        EXPECT_GT(d.at(x, y), 1e9f);
                    } else {
                        // Exact equality holds because squared distances are whole numbers, here
                        // at most 39 * 39 + 30 * 30 = 2421, which a float stores exactly.
                        EXPECT_EQ(static_cast<long>(d.at(x, y)), best) << x << "," << y;
                    }
                }
        }
    }
    // Dilation by 2 stamps a disc of radius 2: 13 pixels around a lone pixel.
    Mask one(9, 9);
    one.at(4, 4) = 1;
    int set = 0;
    for (auto p : lineart::Dilate(one, 2.0f).px) set += p;
    // The offsets with dx * dx + dy * dy <= 4 are the centre, 4 at distance 1, 4 diagonal ones and
    // 4 at distance 2.
    EXPECT_EQ(set, 13);
}

TEST(LineArtThinning, StrokesBecomeOnePixelCentreLinesThatKeepTheirShape) {
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int regions;  // 4-connected regions off the line after thinning
    };
    const Case cases[] = {
        {"a thick ring keeps its hole",
         {"..........", ".########.", ".########.", ".##....##.", ".##....##.", ".##....##.", ".########.", ".########.",
          ".........."},
         2},
        {"a thick bar stays one piece and cuts nothing off",
         {"........", ".######.", ".######.", ".######.", "........"},
         1},
        {"two touching rings keep both holes",
         {".............", ".###########.", ".###########.", ".##...##...#.", ".##...##...#.", ".###########.",
          ".###########.", "............."},
         3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mask m = FromText(c.rows);
        // Counted first because Thin changes the mask in place. An equal count afterwards shows
        // that no stroke broke apart, vanished or joined another.
        const int piecesBefore = lineart::LabelLines(m).count();
        lineart::Thin(m);
        EXPECT_EQ(lineart::LabelLines(m).count(), piecesBefore);
        // The paper outside counts as a region too, so one ring gives 2, the bar 1 and two rings
        // 3.
        EXPECT_EQ(lineart::LabelRegions(m).count(), c.regions);
        // No 2 x 2 block of line is left: the lines are one pixel wide.
        for (int y = 0; y + 1 < m.height; ++y)
            for (int x = 0; x + 1 < m.width; ++x)
                EXPECT_FALSE(m.at(x, y) && m.at(x + 1, y) && m.at(x, y + 1) && m.at(x + 1, y + 1)) << x << "," << y;
    }
}

TEST(LineArtRegions, SmallRegionsMergeIntoTheNeighbourTheyShareMostLineWith) {
    // The paper around a big room and two small ones.
    const std::vector<std::string> rows = {
        "....................", ".##################.", ".#.........#..#...#.", ".#.........#..#...#.",
        ".#.........#..#...#.", ".#.........#..#...#.", ".##################.", "....................",
    };
    struct Case {
        const char* what;
        lineart::MergeRule rule;
        int fewest, most;
    };
    // The rooms hold 9 x 4 = 36, 2 x 4 = 8 and 3 x 4 = 12 pixels. A floor of 14 is above the last
    // two: joined to each other they pass it and leave three regions, joined to larger neighbours
    // they leave two. The named point (3, 3) lies in the big room.
    const Case cases[] = {
        {"no rule keeps all four", {}, 4, 4},
        {"a floor above both small rooms merges them away", {14, INT_MAX, {}}, 2, 3},
        {"at most three regions merges the smallest", {0, 3, {}}, 3, 3},
        {"at most one region merges all", {0, 1, {}}, 1, 1},
        {"a named region goes", {0, INT_MAX, {{3, 3}}}, 3, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Mask m = FromText(rows);
        lineart::MergeRegions(m, c.rule);
        const auto r = lineart::LabelRegions(m);
        EXPECT_GE(r.count(), c.fewest);
        EXPECT_LE(r.count(), c.most);
        for (int s : r.size) EXPECT_GE(s, c.rule.minSize);
    }
}

TEST(LineArtRegions, SpecksOfLineGoAndLongerLinesStay) {
    Mask m = FromText({"#.....", "......", ".####.", "......", "....##"});
    // The pieces have 1, 4 and 2 pixels, and clear pixels keep them apart even diagonally. With a
    // limit of 3 only the row of four stays.
    lineart::RemoveSmallPieces(m, 3);
    EXPECT_EQ(m.at(0, 0), 0);
    EXPECT_EQ(m.at(4, 4), 0);
    EXPECT_EQ(m.at(1, 2), 1);
    EXPECT_EQ(m.at(4, 2), 1);
}

}  // namespace
