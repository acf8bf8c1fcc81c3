/*
 * Peels border pixels off strokes in alternating passes until a full round removes none. The
 * candidate list holds the set pixels and shrinks as they go, so later rounds skip the empty
 * paper.
 */
#include "lineart/Thinning.h"

namespace lineart {

void Thin(Mask& m) {
    const int w = m.width, h = m.height;
    auto get = [&](int x, int y) -> int { return m.Inside(x, y) ? m.at(x, y) : 0; };
    std::vector<std::size_t> candidates, removed;
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            if (m.at(x, y)) candidates.push_back(m.Index(x, y));
    bool changed = true;
    while (changed) {
        changed = false;
        for (int pass = 0; pass < 2; ++pass) {
            removed.clear();
            for (std::size_t i : candidates) {
                if (!m.px[i]) continue;
                const int x = static_cast<int>(i % static_cast<std::size_t>(w));
                const int y = static_cast<int>(i / static_cast<std::size_t>(w));
                // Neighbours clockwise from north.
                const int p[8] = {get(x, y - 1), get(x + 1, y - 1), get(x + 1, y), get(x + 1, y + 1),
                                  get(x, y + 1), get(x - 1, y + 1), get(x - 1, y), get(x - 1, y - 1)};
                int b = 0, a = 0;
                for (int k = 0; k < 8; ++k) {
                    b += p[k];
                    a += (p[k] == 0 && p[(k + 1) % 8] == 1) ? 1 : 0;
                }
                // One neighbour marks a stroke's end and more than 6 its inside, so both stay. a
                // counts the 0-to-1 steps around the pixel: in the middle of a thin horizontal
                // line it is 2, and removal would cut the line.
                if (b < 2 || b > 6 || a != 1) continue;
                // Pass 0 peels from the south and east, pass 1 from the north and west. In a bar
                // two rows high, pass 0 takes the lower row and keeps the upper; peeling both
                // sides at once would erase it.
                if (pass == 0 ? (p[0] * p[2] * p[4] != 0 || p[2] * p[4] * p[6] != 0)
                              : (p[0] * p[2] * p[6] != 0 || p[0] * p[4] * p[6] != 0))
                    continue;
                removed.push_back(i);
            }
            // Cleared after the scan, so every test in a pass sees the same picture.
            for (std::size_t i : removed) m.px[i] = 0;
            changed = changed || !removed.empty();
        }
        std::size_t kept = 0;
        for (std::size_t i : candidates)
            if (m.px[i]) candidates[kept++] = i;
        candidates.resize(kept);
    }
}

}  // namespace lineart
