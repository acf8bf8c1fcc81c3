#include "lineart/GapClose.h"

#include <cstdlib>
#include <cmath>
#include <vector>

namespace lineart {

namespace {

// The direction of a loose end is taken from the pixel this many steps back along its line.
constexpr int kDirectionSteps = 6;
// Joins beyond the near reach go at most this far off the line's direction (about 35 degrees).
constexpr float kAheadCosine = 0.82f;

// A loose end: its neighbours are one run of at most three around it.
bool IsEnd(const Mask& m, int x, int y) {
    static constexpr int kRound[8][2] = {{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};
    int p[8], count = 0, runs = 0;
    for (int k = 0; k < 8; ++k) {
        const int nx = x + kRound[k][0], ny = y + kRound[k][1];
        p[k] = m.Inside(nx, ny) ? m.at(nx, ny) : 0;
        count += p[k];
    }
    for (int k = 0; k < 8; ++k) runs += p[k] == 0 && p[(k + 1) % 8] == 1 ? 1 : 0;
    return count >= 1 && count <= 3 && runs == 1;
}

// An 8-connected straight stroke.
void DrawJoin(Mask& m, int x0, int y0, int x1, int y1) {
    const int dx = std::abs(x1 - x0), dy = -std::abs(y1 - y0);
    const int sx = x0 < x1 ? 1 : -1, sy = y0 < y1 ? 1 : -1;
    int err = dx + dy;
    while (true) {
        m.at(x0, y0) = 1;
        if (x0 == x1 && y0 == y1) return;
        const int e2 = 2 * err;
        if (e2 >= dy) err += dy, x0 += sx;
        if (e2 <= dx) err += dx, y0 += sy;
    }
}

}  // namespace

void CloseGaps(Mask& lines, int reach) {
    struct End {
        int x, y;
    };
    std::vector<End> ends;
    for (int y = 0; y < lines.height; ++y)
        for (int x = 0; x < lines.width; ++x)
            if (lines.at(x, y) && IsEnd(lines, x, y)) ends.push_back({x, y});
    // Pixels of the end's own line within twice the reach along it are not a target.
    Plane<int> ownBy(lines.width, lines.height, -1);
    std::vector<End> frontier, next;
    const Mask original = lines;
    const int far = reach * 2;
    for (std::size_t e = 0; e < ends.size(); ++e) {
        const int tag = static_cast<int>(e);
        const auto [ex, ey] = ends[e];
        frontier.assign(1, ends[e]);
        ownBy.at(ex, ey) = tag;
        End back{ex, ey};
        for (int step = 0; step < far * 2 && !frontier.empty(); ++step) {
            next.clear();
            for (const End& p : frontier)
                for (int dy = -1; dy <= 1; ++dy)
                    for (int dx = -1; dx <= 1; ++dx) {
                        const int nx = p.x + dx, ny = p.y + dy;
                        if (!original.Inside(nx, ny) || !original.at(nx, ny) || ownBy.at(nx, ny) == tag) continue;
                        ownBy.at(nx, ny) = tag;
                        next.push_back({nx, ny});
                    }
            frontier.swap(next);
            if (step + 1 == kDirectionSteps && !frontier.empty()) back = frontier.front();
        }
        // Near the end any direction will do; farther only ahead of the line.
        const float ax = static_cast<float>(ex - back.x), ay = static_cast<float>(ey - back.y);
        const float alen = std::hypot(ax, ay);
        int best = far * far + 1, bx = -1, by = -1;
        for (int dy = -far; dy <= far; ++dy)
            for (int dx = -far; dx <= far; ++dx) {
                const int x = ex + dx, y = ey + dy, d = dx * dx + dy * dy;
                if (d >= best || !original.Inside(x, y) || !original.at(x, y) || ownBy.at(x, y) == tag) continue;
                if (d > reach * reach) {
                    if (alen <= 0.0f) continue;
                    const float along = (static_cast<float>(dx) * ax + static_cast<float>(dy) * ay) / alen;
                    if (along < kAheadCosine * std::sqrt(static_cast<float>(d))) continue;
                }
                best = d, bx = x, by = y;
            }
        if (bx >= 0) DrawJoin(lines, ex, ey, bx, by);
    }
}

}  // namespace lineart
