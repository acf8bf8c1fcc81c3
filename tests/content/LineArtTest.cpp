// The picture books: every line-art picture must suit the flood fill. Its
// lines are border pixels, everything else is clean paper, the regions are
// closed and big enough for a finger, and its thumbnail is the picture.
#include "ContentFiles.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

using content_test::LoadPng;
using content_test::ResourcePath;

constexpr int kBorderLevel = 102;  // the fill stops at pixels whose r, g and b are all at most this
constexpr int kPaperLevel = 240;   // every other pixel must be near white in all three channels
constexpr int kPictureSize = 1024;
constexpr int kThumbSize = 210;
constexpr int kMinRegions = 5;
const std::string kBook = "Coloring/Book1";

// Regions smaller than a fingertip that a picture means to have, each found
// by one pixel inside it (texture coordinates, (0,0) bottom-left). None yet.
struct Exemption {
    int picture;
    int x, y;
    const char* reason;
};
const std::vector<Exemption> kSmallRegionExemptions = {};

// 4-connected components of the pixels marked in `fillable` (row-major,
// w x h), the connectivity the flood fill walks. One scan-line pass joins
// each pixel with its left and lower neighbours in a union-find forest.
struct Regions {
    std::vector<int> root;  // per pixel: its region's root pixel, -1 on border pixels
    std::vector<int> size;  // per pixel: when it is a root, the size of its region
    int count = 0;
};

int FindRoot(std::vector<int>& parent, int i)
{
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

Regions LabelRegions(const std::vector<std::uint8_t>& fillable, int w, int h)
{
    const int n = w * h;
    std::vector<int> parent(n, -1);
    auto join = [&](int a, int b) {
        const int ra = FindRoot(parent, a), rb = FindRoot(parent, b);
        if (ra != rb) parent[std::max(ra, rb)] = std::min(ra, rb);
    };
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            const int i = y * w + x;
            if (!fillable[i]) continue;
            parent[i] = i;
            if (x > 0 && fillable[i - 1]) join(i, i - 1);
            if (y > 0 && fillable[i - w]) join(i, i - w);
        }
    }
    Regions r;
    r.root.assign(n, -1);
    r.size.assign(n, 0);
    for (int i = 0; i < n; ++i) {
        if (parent[i] < 0) continue;
        r.root[i] = FindRoot(parent, i);
        if (r.size[r.root[i]]++ == 0) ++r.count;
    }
    return r;
}

// Rows top first, '#' border, '.' fillable.
Regions LabelText(const std::vector<std::string>& rows)
{
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    std::vector<std::uint8_t> fillable(w * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) fillable[y * w + x] = rows[h - 1 - y][x] == '.';
    }
    return LabelRegions(fillable, w, h);
}

TEST(LineArtRegions, LabellingFollowsTheFillsConnectivity)
{
    struct Case {
        const char* what;
        std::vector<std::string> rows;
        int regions;
        int largest;
    };
    const Case cases[] = {
        {"a diagonal gap in a line holds", {".#...", "#....", "....."}, 2, 12},
        {"arms that meet below a wall are one region", {".#.", ".#.", "..."}, 1, 7},
        {"a spiral whose labels merge late", {".....", "####.", "...#.", ".#.#.", ".###.", "....."}, 1, 20},
        {"a closed ring keeps its inside apart", {".....", ".###.", ".#.#.", ".###.", "....."}, 2, 16},
        {"all border has no region", {"##", "##"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Regions r = LabelText(c.rows);
        EXPECT_EQ(r.count, c.regions);
        int largest = 0;
        for (int s : r.size) largest = std::max(largest, s);
        EXPECT_EQ(largest, c.largest);
    }
}

std::string PicturePath(int n) { return kBook + "/" + std::to_string(n) + ".png"; }
std::string ThumbPath(int n) { return kBook + "/thumb/" + std::to_string(n) + ".png"; }

int CountPictures()
{
    int n = 0;
    while (platform::Files::Exists(ResourcePath(PicturePath(n + 1)))) ++n;
    return n;
}

TEST(LineArt, EverySourcePictureIsBuiltAndNumberedWithoutGaps)
{
    int sources = 0;
    for (const std::string& name : platform::Files::ListFiles(PF_SOURCE_DIR "/assets-src/lineart/Book1")) {
        sources += name.size() > 4 && name.ends_with(".svg") ? 1 : 0;
    }
    int pngs = 0;
    for (const std::string& name : platform::Files::ListFiles(ResourcePath(kBook))) pngs += name.ends_with(".png") ? 1 : 0;
    const int pictures = CountPictures();
    EXPECT_GE(pictures, 24);
    EXPECT_EQ(pictures, sources) << "rebuild with assets-src/build.sh";
    EXPECT_EQ(pngs, pictures) << "a picture number is missing, so later pictures are unreachable";
}

TEST(LineArt, PicturesAreCleanLineArtWithFingerSizedClosedRegions)
{
    const int minRegion = (kPictureSize * kPictureSize + 999) / 1000;  // 0.1% of the picture
    const int pictures = CountPictures();
    ASSERT_GT(pictures, 0);
    for (int n = 1; n <= pictures; ++n) {
        SCOPED_TRACE("picture " + PicturePath(n));
        const auto tex = LoadPng(PicturePath(n));
        ASSERT_TRUE(tex.has_value());
        ASSERT_EQ(tex->width(), kPictureSize);
        ASSERT_EQ(tex->height(), kPictureSize);

        const int count = kPictureSize * kPictureSize;
        const std::uint8_t* px = tex->RawData();
        std::vector<std::uint8_t> fillable(count);
        int border = 0, halo = 0, seeThrough = 0;
        for (int i = 0; i < count; ++i, px += 4) {
            const bool isBorder = px[0] <= kBorderLevel && px[1] <= kBorderLevel && px[2] <= kBorderLevel;
            const bool isPaper = px[0] >= kPaperLevel && px[1] >= kPaperLevel && px[2] >= kPaperLevel;
            fillable[i] = !isBorder;
            border += isBorder ? 1 : 0;
            halo += !isBorder && !isPaper ? 1 : 0;
            seeThrough += px[3] != 255 ? 1 : 0;
        }
        EXPECT_EQ(seeThrough, 0) << "line art must be opaque";
        // A grey fringe along the lines would stay unfilled after a tap.
        EXPECT_EQ(halo, 0) << "pixels neither border nor near-white";
        EXPECT_GT(border, count / 50) << "hardly any line";
        EXPECT_LT(border, count / 2) << "mostly line";

        const Regions r = LabelRegions(fillable, kPictureSize, kPictureSize);
        EXPECT_GE(r.count, kMinRegions);
        for (int i = 0; i < count; ++i) {
            if (r.root[i] != i || r.size[i] >= minRegion) continue;
            bool exempt = false;
            for (const Exemption& e : kSmallRegionExemptions) {
                exempt |= e.picture == n && r.root[e.y * kPictureSize + e.x] == i;
            }
            EXPECT_TRUE(exempt) << "region of " << r.size[i] << " px (below " << minRegion << ") at x=" << i % kPictureSize
                                << " y=" << i / kPictureSize << " from the bottom";
        }
    }
}

TEST(LineArt, ThumbnailsAreTheirPicturesAt210)
{
    const int pictures = CountPictures();
    ASSERT_GT(pictures, 0);
    for (int n = 1; n <= pictures; ++n) {
        SCOPED_TRACE("thumbnail " + ThumbPath(n));
        const auto thumb = LoadPng(ThumbPath(n));
        ASSERT_TRUE(thumb.has_value());
        ASSERT_EQ(thumb->width(), kThumbSize);
        ASSERT_EQ(thumb->height(), kThumbSize);
        const auto pic = LoadPng(PicturePath(n));
        ASSERT_TRUE(pic.has_value());
        // Compare with a box-filtered copy of the picture: a thumbnail left
        // over from an older drawing differs by far more than filtering does.
        double diff = 0;
        for (int ty = 0; ty < kThumbSize; ++ty) {
            const int y0 = ty * pic->height() / kThumbSize, y1 = (ty + 1) * pic->height() / kThumbSize;
            for (int tx = 0; tx < kThumbSize; ++tx) {
                const int x0 = tx * pic->width() / kThumbSize, x1 = (tx + 1) * pic->width() / kThumbSize;
                long sum = 0;
                for (int y = y0; y < y1; ++y) {
                    const std::uint8_t* row = pic->RawData() + (static_cast<size_t>(y) * pic->width()) * 4;
                    for (int x = x0; x < x1; ++x) sum += row[x * 4 + 1];
                }
                const double box = static_cast<double>(sum) / ((y1 - y0) * (x1 - x0));
                diff += std::abs(box - thumb->GetPixel32(tx, ty).g);
            }
        }
        EXPECT_LT(diff / (kThumbSize * kThumbSize), 6.0) << "mean grey difference to the picture";
    }
}

}  // namespace
