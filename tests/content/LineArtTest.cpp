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
// w x h), the connectivity the flood fill walks. One scan-line pass: each row
// is cut into runs of fillable pixels, and a run joins every run of the row
// below that it overlaps (sharing a column, not just a corner).
struct Run {
    int y, x0, x1;  // inclusive
};

struct Regions {
    std::vector<int> size;      // per region
    std::vector<Run> firstRun;  // per region: its lowest, leftmost run
    std::vector<Run> runs;      // all runs, row by row
    std::vector<int> rowStart;  // index of each row's first run, plus one past the end
    std::vector<int> regionOf;  // per run
    int count() const { return static_cast<int>(size.size()); }
    // The region of pixel (x, y), or -1 on a border pixel.
    int At(int x, int y) const {
        for (int i = rowStart[y]; i < rowStart[y + 1]; ++i) {
            if (runs[i].x0 <= x && x <= runs[i].x1) return regionOf[i];
        }
        return -1;
    }
};

int FindRoot(std::vector<int>& parent, int i) {
    while (parent[i] != i) {
        parent[i] = parent[parent[i]];
        i = parent[i];
    }
    return i;
}

Regions LabelRegions(const std::vector<std::uint8_t>& fillable, int w, int h) {
    Regions r;
    std::vector<int> parent;
    r.rowStart.push_back(0);
    for (int y = 0; y < h; ++y) {
        const std::uint8_t* row = fillable.data() + static_cast<size_t>(y) * w;
        int below = y > 0 ? r.rowStart[y - 1] : 0;
        const int belowEnd = y > 0 ? r.rowStart[y] : 0;
        for (int x = 0; x < w;) {
            if (!row[x]) {
                ++x;
                continue;
            }
            Run run{y, x, x};
            while (run.x1 + 1 < w && row[run.x1 + 1]) ++run.x1;
            x = run.x1 + 1;
            const int id = static_cast<int>(r.runs.size());
            r.runs.push_back(run);
            parent.push_back(id);
            // Runs below that end before this one starts can touch no later run either.
            while (below < belowEnd && r.runs[below].x1 < run.x0) ++below;
            for (int j = below; j < belowEnd && r.runs[j].x0 <= run.x1; ++j) {
                const int a = FindRoot(parent, id), b = FindRoot(parent, j);
                if (a != b) parent[std::max(a, b)] = std::min(a, b);
            }
        }
        r.rowStart.push_back(static_cast<int>(r.runs.size()));
    }
    std::vector<int> regionOfRoot(r.runs.size(), -1);
    r.regionOf.resize(r.runs.size());
    for (size_t i = 0; i < r.runs.size(); ++i) {
        const int root = FindRoot(parent, static_cast<int>(i));
        if (regionOfRoot[root] < 0) {
            regionOfRoot[root] = r.count();
            r.size.push_back(0);
            r.firstRun.push_back(r.runs[i]);
        }
        r.regionOf[i] = regionOfRoot[root];
        r.size[r.regionOf[i]] += r.runs[i].x1 - r.runs[i].x0 + 1;
    }
    return r;
}

// Rows top first, '#' border, '.' fillable.
Regions LabelText(const std::vector<std::string>& rows) {
    const int h = static_cast<int>(rows.size()), w = static_cast<int>(rows[0].size());
    std::vector<std::uint8_t> fillable(w * h);
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) fillable[y * w + x] = rows[h - 1 - y][x] == '.';
    }
    return LabelRegions(fillable, w, h);
}

TEST(LineArtRegions, LabellingFollowsTheFillsConnectivity) {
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
        {"runs touching only at a corner stay apart", {".#.", "#.#", ".#."}, 5, 1},
        {"all border has no region", {"##", "##"}, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const Regions r = LabelText(c.rows);
        EXPECT_EQ(r.count(), c.regions);
        int largest = 0;
        for (int s : r.size) largest = std::max(largest, s);
        EXPECT_EQ(largest, c.largest);
    }
    // Pixel lookup, as the exemption list uses it.
    const Regions ring = LabelText({".....", ".###.", ".#.#.", ".###.", "....."});
    EXPECT_EQ(ring.At(1, 1), -1);
    EXPECT_NE(ring.At(2, 2), -1);
    EXPECT_NE(ring.At(2, 2), ring.At(0, 0));
    EXPECT_EQ(ring.At(0, 0), ring.At(4, 4));
    EXPECT_EQ(ring.size[ring.At(2, 2)], 1);
}

std::string PicturePath(int n) { return kBook + "/" + std::to_string(n) + ".png"; }
std::string ThumbPath(int n) { return kBook + "/thumb/" + std::to_string(n) + ".png"; }

int CountPictures() {
    int n = 0;
    while (platform::Files::Exists(ResourcePath(PicturePath(n + 1)))) ++n;
    return n;
}

TEST(LineArt, EverySourcePictureIsBuiltAndNumberedWithoutGaps) {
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

TEST(LineArt, PicturesAreCleanLineArtWithFingerSizedClosedRegions) {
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
        EXPECT_GE(r.count(), kMinRegions);
        for (int region = 0; region < r.count(); ++region) {
            if (r.size[region] >= minRegion) continue;
            bool exempt = false;
            for (const Exemption& e : kSmallRegionExemptions) exempt |= e.picture == n && r.At(e.x, e.y) == region;
            EXPECT_TRUE(exempt) << "region of " << r.size[region] << " px (below " << minRegion
                                << ") at x=" << r.firstRun[region].x0 << " y=" << r.firstRun[region].y << " from the bottom";
        }
    }
}

TEST(LineArt, ThumbnailsAreTheirPicturesAt210) {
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
