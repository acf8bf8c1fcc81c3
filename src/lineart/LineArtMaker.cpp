#include "lineart/LineArtMaker.h"

#include "lineart/Distance.h"
#include "lineart/Filters.h"
#include "lineart/GapClose.h"
#include "lineart/LineDetect.h"
#include "lineart/Paper.h"
#include "lineart/RegionMerge.h"
#include "lineart/Regions.h"
#include "lineart/Thinning.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace lineart {

namespace {

// A picture is a drawing or a page when most of it is plain paper and little
// of it is the soft shading a photo is full of.
constexpr float kPaperInk = 0.12f;
constexpr float kShadeInk = 0.35f;
constexpr float kMinPaperShare = 0.55f;
constexpr float kMaxShadeShare = 0.25f;
constexpr float kMinPaperGrey = 0.45f;

struct DetailSettings {
    EdgeSettings edges;      // photos
    StrokeSettings strokes;  // drawings and pages
    float fillReach;         // strokes thicker than twice this are coloured-in areas
    int minPiece;            // shorter bits of line are specks (working pixels)
    float photoGap;          // gaps up to about twice this close (working pixels)
    float drawingGap;
    int floorTimes;  // the working size floor, in size floors of the canvas
};
constexpr DetailSettings kDetailSettings[3] = {
    {{2.6f, 0.030f, 0.45f}, {0.8f, 0.45f, 0.20f}, 7.0f, 30, 2.5f, 3.5f, 3},
    {{1.8f, 0.040f, 0.45f}, {0.8f, 0.35f, 0.17f}, 7.0f, 18, 2.0f, 3.0f, 2},
    {{1.2f, 0.055f, 0.45f}, {0.8f, 0.25f, 0.14f}, 7.0f, 10, 1.5f, 2.5f, 1},
};
// A canvas region covers about four working pixels, less what its lines take.
constexpr int kWorkingFloor = kMinRegionPixels * 3 / 8;
constexpr int kMaxFixRounds = 4;
// Loose line ends are joined to a line this near, or twice as far straight ahead (working pixels; 2% and 4% of the canvas).
constexpr int kGapReach = 10;

// In a photo a line that closes nothing is mostly texture (grass, fur, a
// pattern): each piece of line that stands between no two regions goes.
void DropLooseLines(Mask& centre) {
    const Mask separating = SeparatingLines(centre);
    const Labels pieces = LabelLines(centre);
    std::vector<char> keep(static_cast<std::size_t>(pieces.count()), 0);
    for (std::size_t i = 0; i < centre.size(); ++i)
        if (separating.px[i]) keep[static_cast<std::size_t>(pieces.id.px[i])] = 1;
    for (std::size_t i = 0; i < centre.size(); ++i)
        if (pieces.id.px[i] >= 0 && !keep[static_cast<std::size_t>(pieces.id.px[i])]) centre.px[i] = 0;
}

}  // namespace

LineArtMaker::LineArtMaker(const std::uint8_t* rgba, int width, int height) {
    if (rgba == nullptr || width <= 0 || height <= 0) {
        static const std::uint8_t kWhite[4] = {255, 255, 255, 255};
        rgba = kWhite;
        width = height = 1;
    }
    const double scale = std::min(static_cast<double>(kWorkingSide) / width, static_cast<double>(kWorkingSide) / height);
    const int ww = std::clamp(static_cast<int>(std::lround(width * scale)), 1, kWorkingSide);
    const int wh = std::clamp(static_cast<int>(std::lround(height * scale)), 1, kWorkingSide);
    m_colour = Resample(rgba, width, height, ww, wh);
    m_left = (kCanvasSize - 2 * ww) / 2;
    m_top = (kCanvasSize - 2 * wh) / 2;
    const Grey grey = GreyOf(m_colour);
    m_ink = InkOf(m_colour, grey, PaperLevel(grey));
    std::size_t paper = 0, shade = 0;
    for (std::size_t i = 0; i < grey.size(); ++i) {
        const float ink = m_ink.px[i];
        if (ink < kPaperInk && grey.px[i] >= kMinPaperGrey)
            ++paper;
        else if (ink < kShadeInk)
            ++shade;
    }
    const auto n = static_cast<float>(grey.size());
    m_kind = static_cast<float>(paper) >= kMinPaperShare * n && static_cast<float>(shade) <= kMaxShadeShare * n
                 ? PictureKind::Drawing
                 : PictureKind::Photo;
}

Mask LineArtMaker::CentreLines(Detail detail) const {
    const DetailSettings& lv = kDetailSettings[static_cast<int>(detail)];
    Mask found;
    if (m_kind == PictureKind::Photo) {
        found = DetectEdges(m_colour, lv.edges);
    } else {
        const Mask strokes = DetectStrokes(m_ink, lv.strokes);
        const Mask filled = FilledAreas(strokes, lv.fillReach);
        found = OutlineFilled(strokes, filled);
        if (std::find(filled.px.begin(), filled.px.end(), 1) != filled.px.end()) {
            // Inside a coloured-in area, where one colour meets another is a line too.
            const Mask edges = DetectEdges(m_colour, lv.edges);
            for (std::size_t i = 0; i < found.size(); ++i)
                found.px[i] = found.px[i] || (edges.px[i] && filled.px[i]) ? 1 : 0;
        }
    }
    RemoveSmallPieces(found, lv.minPiece);
    // Thickening joins line ends that nearly meet; thinning brings every
    // line back to its centre, the joins kept.
    Mask centre = Dilate(found, m_kind == PictureKind::Photo ? lv.photoGap : lv.drawingGap);
    Thin(centre);
    RemoveSmallPieces(centre, lv.minPiece);
    if (m_kind == PictureKind::Photo) {
        const Mask frame = Frame();
        for (std::size_t i = 0; i < centre.size(); ++i) centre.px[i] = centre.px[i] || frame.px[i] ? 1 : 0;
    }
    CloseGaps(centre, kGapReach);
    return centre;
}

Mask LineArtMaker::Frame() const {
    // A photo's shapes run into its edges: a frame closes them.
    Mask frame(m_colour.r.width, m_colour.r.height);
    for (int x = 0; x < frame.width; ++x) frame.at(x, 0) = frame.at(x, frame.height - 1) = 1;
    for (int y = 0; y < frame.height; ++y) frame.at(0, y) = frame.at(frame.width - 1, y) = 1;
    return frame;
}

Mask LineArtMaker::Render(const Mask& centre) const {
    // Each working pixel of line is a 2 x 2 block of the canvas with a round
    // nib of kLineReach around it; spans per row of the nib.
    int span[2 * kLineReach + 2];
    for (int dy = -kLineReach; dy <= kLineReach + 1; ++dy) {
        const int outside = dy < 0 ? -dy : std::max(0, dy - 1);
        span[dy + kLineReach] =
            static_cast<int>(std::floor(std::sqrt(static_cast<float>(kLineReach * kLineReach - outside * outside)) + 1e-4f));
    }
    Mask canvas(kCanvasSize, kCanvasSize);
    for (int y = 0; y < centre.height; ++y)
        for (int x = 0; x < centre.width; ++x) {
            if (!centre.at(x, y)) continue;
            const int cx = m_left + 2 * x, cy = m_top + 2 * y;
            for (int dy = -kLineReach; dy <= kLineReach + 1; ++dy) {
                const int yy = cy + dy;
                if (yy < 0 || yy >= kCanvasSize) continue;
                const int s = span[dy + kLineReach];
                const int x0 = std::max(0, cx - s), x1 = std::min(kCanvasSize - 1, cx + 1 + s);
                std::fill(canvas.px.begin() + static_cast<std::ptrdiff_t>(canvas.Index(x0, yy)),
                          canvas.px.begin() + static_cast<std::ptrdiff_t>(canvas.Index(x1, yy)) + 1, std::uint8_t{1});
            }
        }
    return canvas;
}

LineArtPicture LineArtMaker::Make(Detail detail, int maxRegions) const {
    Mask centre = CentreLines(detail);
    MergeRule rule;
    rule.minSize = kWorkingFloor * kDetailSettings[static_cast<int>(detail)].floorTimes;
    rule.maxRegions = maxRegions;
    const Mask frame = Frame();
    if (m_kind == PictureKind::Photo) rule.fixed = &frame;
    LineArtPicture out;
    const int minPiece = kDetailSettings[static_cast<int>(detail)].minPiece;
    for (int round = 0;; ++round) {
        const Mask separating = SeparatingLines(centre);
        MergeRegions(centre, rule);
        // What the merges leave of the lines around a merged region goes too.
        const Mask stillSeparating = SeparatingLines(centre);
        for (std::size_t i = 0; i < centre.size(); ++i)
            if (separating.px[i] && !stillSeparating.px[i]) centre.px[i] = 0;
        RemoveSmallPieces(centre, minPiece);
        if (m_kind == PictureKind::Photo) {
            DropLooseLines(centre);
            for (std::size_t i = 0; i < centre.size(); ++i) centre.px[i] = centre.px[i] || frame.px[i] ? 1 : 0;
        }
        out.lines = Render(centre);
        const Labels canvasRegions = LabelRegions(out.lines);
        // A region too small on the canvas: when it is most of a working
        // region, that region merges and the canvas is drawn again; when it
        // is a sliver cut off by the thick line, it becomes line.
        const Labels work = LabelRegions(centre);
        std::vector<int> visible(static_cast<std::size_t>(work.count()), 0);
        auto workAt = [&](int x, int y) {
            const int wx = (x - m_left) / 2, wy = (y - m_top) / 2;
            return x >= m_left && y >= m_top && work.id.Inside(wx, wy) ? work.id.at(wx, wy) : -1;
        };
        for (int y = 0; y < kCanvasSize; ++y)
            for (int x = 0; x < kCanvasSize; ++x)
                if (!out.lines.at(x, y)) {
                    const int w = workAt(x, y);
                    if (w >= 0) ++visible[static_cast<std::size_t>(w)];
                }
        std::vector<char> small(static_cast<std::size_t>(canvasRegions.count()), 0);
        std::unordered_map<int, std::unordered_map<int, int>> votes;  // canvas region -> working region -> pixels
        bool anySmall = false;
        for (int r = 0; r < canvasRegions.count(); ++r)
            anySmall |= (small[static_cast<std::size_t>(r)] =
                             canvasRegions.size[static_cast<std::size_t>(r)] < kMinRegionPixels) != 0;
        int regions = canvasRegions.count();
        for (char s : small) regions -= s;
        if (anySmall) {
            for (int y = 0; y < kCanvasSize; ++y)
                for (int x = 0; x < kCanvasSize; ++x) {
                    const int c = canvasRegions.id.at(x, y);
                    if (c < 0 || !small[static_cast<std::size_t>(c)]) continue;
                    const int w = workAt(x, y);
                    if (w >= 0) ++votes[c][w];
                }
        }
        std::vector<Pixel> firstPixel(static_cast<std::size_t>(work.count()), Pixel{-1, -1});
        for (int y = work.id.height - 1; y >= 0; --y)
            for (int x = work.id.width - 1; x >= 0; --x)
                if (work.id.at(x, y) >= 0) firstPixel[static_cast<std::size_t>(work.id.at(x, y))] = {x, y};
        rule.mustGo.clear();
        for (auto& [c, byWork] : votes) {
            int best = -1, bestVotes = 0;
            for (auto [w, n] : byWork)
                if (n > bestVotes) best = w, bestVotes = n;
            if (best >= 0 && 2 * canvasRegions.size[static_cast<std::size_t>(c)] >= visible[static_cast<std::size_t>(best)])
                rule.mustGo.push_back(firstPixel[static_cast<std::size_t>(best)]);
        }
        const bool tooMany = regions > maxRegions;
        if (round + 1 >= kMaxFixRounds || (rule.mustGo.empty() && !tooMany)) {
            for (std::size_t i = 0; i < out.lines.size(); ++i) {
                const int c = canvasRegions.id.px[i];
                if (c >= 0 && small[static_cast<std::size_t>(c)]) out.lines.px[i] = 1;
            }
            out.regions = regions;
            out.blank = true;
            for (int y = 1; y + 1 < centre.height && out.blank; ++y)
                for (int x = 1; x + 1 < centre.width && out.blank; ++x) out.blank = centre.at(x, y) == 0;
            return out;
        }
        if (tooMany) rule.maxRegions = std::max(1, rule.maxRegions - (regions - maxRegions));
    }
}

std::array<LineArtPicture, 3> LineArtMaker::MakeAll() const {
    std::array<LineArtPicture, 3> all;
    all[2] = Make(Detail::More);
    all[1] = Make(Detail::Some, all[2].regions);
    all[0] = Make(Detail::Fewer, all[1].regions);
    return all;
}

}  // namespace lineart
