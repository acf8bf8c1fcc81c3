/*
 * Merges regions in rounds: label the regions, mark those that must go, pair each with the
 * neighbour it shares the most line with, then clear the line pixels between the pairs. Region
 * numbers hold for one round, because clearing line changes the labels, so the tables indexed by
 * them are rebuilt every time. The same neighbour scan also picks out the line pixels that touch
 * two regions or more.
 */
#include "lineart/RegionMerge.h"

#include "lineart/Regions.h"

#include <algorithm>
#include <cstdint>
#include <unordered_map>

namespace lineart {

namespace {

// Bounds the work: merging stops after this many rounds even if regions are still marked to go.
constexpr int kMaxMergeRounds = 64;

// The distinct regions around a line pixel (its 8 neighbours), at most 8.
int RegionsAround(const Labels& l, int x, int y, int (&out)[8]) {
    int n = 0;
    for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx) {
            if (!l.id.Inside(x + dx, y + dy)) continue;
            const int id = l.id.at(x + dx, y + dy);
            // Line pixels carry -1 and are skipped, the centre among them, so 8 slots are enough
            // as long as the caller passes a line pixel.
            if (id < 0 || std::find(out, out + n, id) != out + n) continue;
            out[n++] = id;
        }
    return n;
}

// The order counts: (2, 5) gives 0x0000000200000005 and (5, 2) another key. Casting b to 32
// unsigned bits keeps a sign from spreading into the half that holds a.
std::uint64_t PairKey(int a, int b) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(a)) << 32) | static_cast<std::uint32_t>(b);
}

}  // namespace

void MergeRegions(Mask& lines, const MergeRule& rule) {
    std::vector<Pixel> mustGo = rule.mustGo;
    for (int round = 0; round < kMaxMergeRounds; ++round) {
        const Labels l = LabelRegions(lines);
        const int count = l.count();
        std::vector<char> goes(static_cast<std::size_t>(count), 0);
        bool any = false;
        for (int r = 0; r < count; ++r)
            if (l.size[static_cast<std::size_t>(r)] < rule.minSize) goes[static_cast<std::size_t>(r)] = 1, any = true;
        for (const Pixel& p : mustGo)
            if (l.id.Inside(p.x, p.y) && l.id.at(p.x, p.y) >= 0)
                goes[static_cast<std::size_t>(l.id.at(p.x, p.y))] = 1, any = true;
        // These pixels count in the first round only; later they would lie in the merged region
        // and send it on into another neighbour, round after round.
        mustGo.clear();
        std::vector<int> order(static_cast<std::size_t>(count));
        for (int r = 0; r < count; ++r) order[static_cast<std::size_t>(r)] = r;
        std::sort(order.begin(), order.end(),
                  [&](int a, int b) { return l.size[static_cast<std::size_t>(a)] < l.size[static_cast<std::size_t>(b)]; });
        if (count > rule.maxRegions) {
            int excess = count - rule.maxRegions;
            // Regions already marked use up the excess too: with 10 regions and room for 7, the
            // three smallest end up marked, whether or not they were before.
            for (int r : order) {
                if (excess <= 0) break;
                if (!goes[static_cast<std::size_t>(r)]) goes[static_cast<std::size_t>(r)] = 1;
                --excess;
                any = true;
            }
        }
        if (!any) return;

        // How much line each pair of regions shares.
        std::unordered_map<std::uint64_t, int> shared;
        std::vector<std::vector<int>> neighbours(static_cast<std::size_t>(count));
        int around[8];
        for (int y = 0; y < lines.height; ++y)
            for (int x = 0; x < lines.width; ++x) {
                if (!lines.at(x, y) || (rule.fixed && rule.fixed->at(x, y))) continue;
                const int n = RegionsAround(l, x, y, around);
                for (int i = 0; i < n; ++i)
                    for (int j = 0; j < n; ++j) {
                        if (i == j || !goes[static_cast<std::size_t>(around[i])]) continue;
                        // A count of 0 means the pair is new, so a neighbour is listed once
                        // however long the shared line is.
                        if (shared[PairKey(around[i], around[j])]++ == 0)
                            neighbours[static_cast<std::size_t>(around[i])].push_back(around[j]);
                    }
            }
        // Each region that goes picks its partner; a region takes part in one merge a round.
        std::vector<int> partner(static_cast<std::size_t>(count), -1);
        std::vector<char> busy(static_cast<std::size_t>(count), 0);
        bool merged = false;
        for (int r : order) {
            if (!goes[static_cast<std::size_t>(r)] || busy[static_cast<std::size_t>(r)]) continue;
            int best = -1, bestShared = 0;
            for (int nb : neighbours[static_cast<std::size_t>(r)]) {
                if (busy[static_cast<std::size_t>(nb)]) continue;
                const int s = shared[PairKey(r, nb)];
                // Equal shares go to the larger neighbour: with 4 pixels shared with a region of
                // 30 and 4 with one of 50, the 50 is picked.
                if (s > bestShared || (s == bestShared && best >= 0 &&
                                       l.size[static_cast<std::size_t>(nb)] > l.size[static_cast<std::size_t>(best)]))
                    best = nb, bestShared = s;
            }
            if (best < 0) {
                if (neighbours[static_cast<std::size_t>(r)].empty() && l.size[static_cast<std::size_t>(r)] < rule.minSize) {
                    // Nothing across its line: a speck of paper inside a thick line.
                    for (std::size_t i = 0; i < lines.size(); ++i)
                        if (l.id.px[i] == r) lines.px[i] = 1;
                    merged = true;
                }
                // When the neighbours are all busy the region waits, as they may be free next
                // round.
                continue;
            }
            partner[static_cast<std::size_t>(r)] = best;
            busy[static_cast<std::size_t>(r)] = busy[static_cast<std::size_t>(best)] = 1;
            merged = true;
        }
        // With no pair and no filled speck the mask is unchanged, so the labels would come out the
        // same again.
        if (!merged) return;
        // The line between two merging regions goes; where a third region
        // meets them too it stays, unless the two share nothing but such points.
        std::vector<int> clean(static_cast<std::size_t>(count), 0);
        auto mergesHere = [&](int n, bool onlyPairs, int& owner) {
            for (int i = 0; i < n; ++i) {
                const int p = partner[static_cast<std::size_t>(around[i])];
                if (p < 0 || std::find(around, around + n, p) == around + n) continue;
                owner = around[i];
                if (!onlyPairs || n == 2) return true;
            }
            return false;
        };
        // Counts the pixels where a going region meets its partner and no third one. If 3 merges
        // into 7 over six such pixels and a junction with 9, clean[3] is 6: the six go and the
        // junction stays. With the junction alone clean[3] is 0 and it goes.
        for (int y = 0; y < lines.height; ++y)
            for (int x = 0; x < lines.width; ++x) {
                int owner = -1;
                if (lines.at(x, y) && !(rule.fixed && rule.fixed->at(x, y)) &&
                    mergesHere(RegionsAround(l, x, y, around), true, owner))
                    ++clean[static_cast<std::size_t>(owner)];
            }
        for (int y = 0; y < lines.height; ++y)
            for (int x = 0; x < lines.width; ++x) {
                if (!lines.at(x, y) || (rule.fixed && rule.fixed->at(x, y))) continue;
                // Neighbours come from the labels, not the mask, so pixels cleared earlier in this
                // scan do not sway later ones.
                const int n = RegionsAround(l, x, y, around);
                int owner = -1;
                if (mergesHere(n, false, owner) && (n == 2 || clean[static_cast<std::size_t>(owner)] == 0))
                    lines.at(x, y) = 0;
            }
    }
}

// A pixel must touch both sides itself, so a straight line two pixels thick yields nothing.
Mask SeparatingLines(const Mask& lines) {
    const Labels l = LabelRegions(lines);
    Mask out(lines.width, lines.height);
    int around[8];
    for (int y = 0; y < lines.height; ++y)
        for (int x = 0; x < lines.width; ++x)
            if (lines.at(x, y) && RegionsAround(l, x, y, around) >= 2) out.at(x, y) = 1;
    return out;
}

}  // namespace lineart
