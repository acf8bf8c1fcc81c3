/*
 * Estimates how bright the bare paper is around each pixel, then measures ink against it.
 * PaperLevel works on a coarse grid of tiles and interpolates back to full size; InkOf divides by
 * that result, so it relies on the lower limit PaperLevel puts on every value.
 */
#include "lineart/Paper.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace lineart {

namespace {

constexpr int kPaperTile = 16;
constexpr float kPaperPercentile = 0.9f;

}  // namespace

Grey PaperLevel(const Grey& grey) {
    const int w = grey.width, h = grey.height;
    // Rounded up so that a partial tile covers the remainder: a width of 100 gives 7 tiles, the
    // last 4 pixels wide.
    const int tw = (w + kPaperTile - 1) / kPaperTile, th = (h + kPaperTile - 1) / kPaperTile;
    Grey tiles(tw, th);
    for (int ty = 0; ty < th; ++ty) {
        for (int tx = 0; tx < tw; ++tx) {
            std::array<int, 64> hist{};
            int n = 0;
            for (int y = ty * kPaperTile; y < std::min(h, (ty + 1) * kPaperTile); ++y)
                for (int x = tx * kPaperTile; x < std::min(w, (tx + 1) * kPaperTile); ++x, ++n)
                    ++hist[static_cast<std::size_t>(std::clamp(static_cast<int>(grey.at(x, y) * 63.0f + 0.5f), 0, 63))];
            // A full tile has 256 pixels, so `want` is 230 and the scan stops at the bin holding
            // the 231st darkest. 26 white pixels are enough for a tile otherwise full of ink to
            // read as white.
            const int want = static_cast<int>(static_cast<float>(n) * kPaperPercentile);
            int seen = 0, bin = 0;
            for (; bin < 63; ++bin) {
                seen += hist[static_cast<std::size_t>(bin)];
                if (seen > want) break;
            }
            tiles.at(tx, ty) = static_cast<float>(bin) / 63.0f;
        }
    }
    // The brightest of each tile's neighbourhood, then smoothed.
    Grey spread(tw, th);
    for (int ty = 0; ty < th; ++ty)
        for (int tx = 0; tx < tw; ++tx) {
            float m = 0.0f;
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx)
                    if (tiles.Inside(tx + dx, ty + dy)) m = std::max(m, tiles.at(tx + dx, ty + dy));
            spread.at(tx, ty) = m;
        }
    Grey paper(w, h);
    for (int y = 0; y < h; ++y) {
        // Tile values sit at tile centres, hence the half-tile shift; the clamp holds the outer
        // value flat up to the border. Along x, pixel 20 gives 0.78: 22% of tile 0 and 78% of tile
        // 1.
        const float fy = std::clamp((static_cast<float>(y) + 0.5f) / kPaperTile - 0.5f, 0.0f, static_cast<float>(th - 1));
        const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, th - 1);
        const float ty = fy - static_cast<float>(y0);
        for (int x = 0; x < w; ++x) {
            const float fx =
                std::clamp((static_cast<float>(x) + 0.5f) / kPaperTile - 0.5f, 0.0f, static_cast<float>(tw - 1));
            const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, tw - 1);
            const float tx = fx - static_cast<float>(x0);
            const float v = (spread.at(x0, y0) * (1 - tx) + spread.at(x1, y0) * tx) * (1 - ty) +
                            (spread.at(x0, y1) * (1 - tx) + spread.at(x1, y1) * tx) * ty;
            // An all-black neighbourhood would give 0 here, and InkOf divides by this value.
            paper.at(x, y) = std::max(v, 0.02f);
        }
    }
    return paper;
}

Grey InkOf(const Colour& colour, const Grey& grey, const Grey& paper) {
    Grey ink(grey.width, grey.height);
    for (std::size_t i = 0; i < ink.size(); ++i) {
        // Pixels brighter than the paper are capped to zero ink; grey 0.6 on paper 0.8 gives 0.25.
        const float dark = 1.0f - std::min(grey.px[i] / paper.px[i], 1.0f);
        const float hi = std::max({colour.r.px[i], colour.g.px[i], colour.b.px[i]});
        const float lo = std::min({colour.r.px[i], colour.g.px[i], colour.b.px[i]});
        // Pale colours barely darken the paper, so their spread counts instead: yellow (0.9, 0.9,
        // 0.2) gives 0.56.
        ink.px[i] = std::max(dark, 0.8f * (hi - lo));
    }
    return ink;
}

}  // namespace lineart
