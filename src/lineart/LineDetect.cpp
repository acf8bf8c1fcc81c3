/*
 * Turns a picture into line masks by two routes that share their last step. Edges come from
 * brightness and colour gradients, cut down to their crests; strokes come from smoothed ink held
 * against fixed levels. Each route hands a strict and a lenient mask to Hysteresis, which keeps
 * lenient pixels only where they connect to strict ones. OutlineFilled needs the mask FilledAreas
 * makes from the same strokes, so that one runs first.
 */
#include "lineart/LineDetect.h"

#include "lineart/Distance.h"
#include "lineart/Filters.h"

#include <algorithm>
#include <cmath>

namespace lineart {

namespace {

// Below this gradient (change per pixel) nothing is an edge, however flat
// the picture: keeps sensor noise in a plain wall from becoming lines.
constexpr float kMinStrongGradient = 0.012f;

// Grows `seeds` through 8-connected pixels of `allowed`.
Mask Hysteresis(const Mask& seeds, const Mask& allowed) {
    // The result doubles as the visited mark: a pixel is set before it is pushed, so it enters the
    // stack at most once and the loop ends.
    Mask out = seeds;
    std::vector<std::size_t> stack;
    for (std::size_t i = 0; i < out.size(); ++i)
        if (out.px[i]) stack.push_back(i);
    const int w = out.width;
    while (!stack.empty()) {
        const std::size_t i = stack.back();
        stack.pop_back();
        const int x = static_cast<int>(i % static_cast<std::size_t>(w)),
                  y = static_cast<int>(i / static_cast<std::size_t>(w));
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx) {
                const int nx = x + dx, ny = y + dy;
                if (!out.Inside(nx, ny) || out.at(nx, ny) || !allowed.at(nx, ny)) continue;
                out.at(nx, ny) = 1;
                stack.push_back(out.Index(nx, ny));
            }
    }
    return out;
}

}  // namespace

Mask DetectEdges(const Colour& colour, const EdgeSettings& s) {
    const int w = colour.r.width, h = colour.r.height;
    // Brightness and two colour-opponent planes: an edge between two colours
    // of the same brightness (a red ball on green grass) still shows.
    Grey planes[3] = {GreyOf(colour), Grey(w, h), Grey(w, h)};
    for (std::size_t i = 0; i < planes[0].size(); ++i) {
        // Both opponent planes are 0 where r, g and b are equal, so in a grey picture brightness
        // alone decides. Red (0.8, 0.2, 0.2) gives 0.3 here and 0.15 in the next plane.
        planes[1].px[i] = 0.5f * (colour.r.px[i] - colour.g.px[i]);
        planes[2].px[i] = 0.5f * (0.5f * (colour.r.px[i] + colour.g.px[i]) - colour.b.px[i]);
    }
    Grey gx(w, h), gy(w, h), mag(w, h);
    for (Grey& p : planes) {
        const Gradient g = Sobel(Blur(p, s.sigma));
        for (std::size_t i = 0; i < mag.size(); ++i) {
            const float m = g.dx.px[i] * g.dx.px[i] + g.dy.px[i] * g.dy.px[i];
            // The strongest plane supplies the whole gradient; summing the planes could let
            // opposite slopes cancel. Squares are compared, and the root waits until after the
            // loop.
            if (m > mag.px[i]) {
                mag.px[i] = m;
                gx.px[i] = g.dx.px[i];
                gy.px[i] = g.dy.px[i];
            }
        }
    }
    for (float& m : mag.px) m = std::sqrt(m);

    // Keep only the crest across each edge.
    Grey crest(w, h);
    // Border pixels stay 0, which keeps both neighbour reads below inside the picture.
    for (int y = 1; y + 1 < h; ++y) {
        for (int x = 1; x + 1 < w; ++x) {
            const float m = mag.at(x, y);
            if (m <= 0.0f) continue;
            const float ax = std::fabs(gx.at(x, y)), ay = std::fabs(gy.at(x, y));
            int dx, dy;
            // 0.41421356 is tan 22.5 degrees, splitting directions into four sectors: gradient (1,
            // 0.3) compares left and right, (1, 0.8) compares along a diagonal.
            if (ay <= ax * 0.41421356f) {
                dx = 1, dy = 0;
            } else if (ax <= ay * 0.41421356f) {
                dx = 0, dy = 1;
            } else {
                dx = 1, dy = (gx.at(x, y) > 0) == (gy.at(x, y) > 0) ? 1 : -1;
            }
            // Pairing >= with > settles ties: of two equal pixels at x = 4 and 5 in a row, 4 stays
            // and 5 fails, so a flat crest is neither doubled nor lost.
            if (m >= mag.at(x + dx, y + dy) && m > mag.at(x - dx, y - dy)) crest.at(x, y) = m;
        }
    }
    // Thresholds from the picture's own gradients.
    std::vector<float> sorted = crest.px;
    // Pixels off the crest count as zeros, so the share is of the whole picture: 101 pixels and a
    // share of 0.25 give k = 75.
    const auto k =
        static_cast<std::size_t>(std::clamp(1.0f - s.strongShare, 0.0f, 1.0f) * static_cast<float>(sorted.size() - 1));
    std::nth_element(sorted.begin(), sorted.begin() + static_cast<std::ptrdiff_t>(k), sorted.end());
    // With fewer crest pixels than the share asks for, sorted[k] is 0. The floor then also holds
    // `weak` above 0, or pixels off the crest would be allowed.
    const float strong = std::max(sorted[k], kMinStrongGradient);
    const float weak = strong * s.weakRatio;
    Mask seeds(w, h), allowed(w, h);
    for (std::size_t i = 0; i < crest.size(); ++i) {
        seeds.px[i] = crest.px[i] >= strong ? 1 : 0;
        allowed.px[i] = crest.px[i] >= weak ? 1 : 0;
    }
    return Hysteresis(seeds, allowed);
}

Mask DetectStrokes(const Grey& ink, const StrokeSettings& s) {
    const Grey smooth = Blur(ink, s.sigma);
    Mask seeds(ink.width, ink.height), allowed(ink.width, ink.height);
    // With strong 0.35 and weak 0.17, ink of 0.2 stays only when a chain of allowed pixels links
    // it to ink of 0.35 or more.
    for (std::size_t i = 0; i < smooth.size(); ++i) {
        seeds.px[i] = smooth.px[i] >= s.strong ? 1 : 0;
        allowed.px[i] = smooth.px[i] >= s.weak ? 1 : 0;
    }
    return Hysteresis(seeds, allowed);
}

Mask FilledAreas(const Mask& strokes, float reach) {
    Mask paper(strokes.width, strokes.height);
    for (std::size_t i = 0; i < paper.size(); ++i) paper.px[i] = strokes.px[i] ? 0 : 1;
    const Plane<float> depth = SquaredDistanceTo(paper);
    Mask core(strokes.width, strokes.height);
    for (std::size_t i = 0; i < core.size(); ++i) core.px[i] = depth.px[i] > reach * reach ? 1 : 0;
    // The extra half pixel helps the regrown core reach the old rim; whatever spills over the
    // paper is cut by the mask with `strokes` below.
    Mask filled = Dilate(core, reach + 0.5f);
    for (std::size_t i = 0; i < filled.size(); ++i) filled.px[i] = filled.px[i] && strokes.px[i] ? 1 : 0;
    return filled;
}

Mask OutlineFilled(const Mask& strokes, const Mask& filled) {
    Mask out = strokes;
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            if (!filled.at(x, y)) continue;
            // Only the rim stays: pixels next to paper or to a plain stroke.
            bool rim = false;
            // Neighbours are read from `filled`, not from `out`, which is changing. Outside the
            // picture counts as unfilled, so an area cut by the border still gets a closed rim. A
            // filled 5 x 5 square keeps 16 pixels and loses 9.
            for (int k = 0; k < 4 && !rim; ++k) {
                const int nx = x + (k == 0) - (k == 1), ny = y + (k == 2) - (k == 3);
                rim = !out.Inside(nx, ny) || !filled.at(nx, ny);
            }
            out.at(x, y) = rim ? 1 : 0;
        }
    return out;
}

}  // namespace lineart
