/*
 * Numbers the connected parts of a mask with one flood fill, used for paper with 4 neighbours and
 * for line with 8. Part numbers run from 0 in scan order and index the size list. Removing small
 * pieces of line builds on the same labels.
 */
#include "lineart/Regions.h"

namespace lineart {

namespace {

Labels LabelParts(const Mask& m, std::uint8_t value, bool diagonal) {
    const int w = m.width, h = m.height;
    Labels l{Plane<int>(w, h, -1), {}};
    std::vector<std::size_t> stack;
    for (int sy = 0; sy < h; ++sy) {
        for (int sx = 0; sx < w; ++sx) {
            // The match is exact, so a mask value other than 0 or 1 would belong to neither
            // regions nor lines.
            if (m.at(sx, sy) != value || l.id.at(sx, sy) >= 0) continue;
            const int part = l.count();
            int size = 0;
            l.id.at(sx, sy) = part;
            stack.push_back(m.Index(sx, sy));
            while (!stack.empty()) {
                const std::size_t i = stack.back();
                stack.pop_back();
                ++size;
                const int x = static_cast<int>(i % static_cast<std::size_t>(w));
                const int y = static_cast<int>(i / static_cast<std::size_t>(w));
                for (int dy = -1; dy <= 1; ++dy) {
                    for (int dx = -1; dx <= 1; ++dx) {
                        if ((dx == 0 && dy == 0) || (!diagonal && dx != 0 && dy != 0)) continue;
                        const int nx = x + dx, ny = y + dy;
                        if (!m.Inside(nx, ny) || m.at(nx, ny) != value || l.id.at(nx, ny) >= 0) continue;
                        // Marked when pushed, not when popped, so a pixel enters the stack once
                        // and size counts it once.
                        l.id.at(nx, ny) = part;
                        stack.push_back(m.Index(nx, ny));
                    }
                }
            }
            // Appended after the fill, which keeps the part number taken from count() equal to its
            // index here.
            l.size.push_back(size);
        }
    }
    return l;
}

}  // namespace

Labels LabelRegions(const Mask& lines) { return LabelParts(lines, 0, false); }
Labels LabelLines(const Mask& lines) { return LabelParts(lines, 1, true); }

void RemoveSmallPieces(Mask& lines, int minPixels) {
    const Labels l = LabelLines(lines);
    // Sizes were taken before any clearing; with minPixels 3, pieces of 1 and 2 pixels vanish and
    // one of 3 stays.
    for (std::size_t i = 0; i < lines.size(); ++i)
        if (l.id.px[i] >= 0 && l.size[static_cast<std::size_t>(l.id.px[i])] < minPixels) lines.px[i] = 0;
}

}  // namespace lineart
