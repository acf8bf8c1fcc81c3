// Merging regions into a neighbour by taking away the line between them: a
// region below the size floor (or one named by a pixel of it) goes into the
// neighbour it shares the most line with, until every region is large enough
// and there are no more regions than asked for.
#pragma once

#include "lineart/Plane.h"

#include <climits>
#include <vector>

namespace lineart {

struct Pixel {
    int x, y;
};

struct MergeRule {
    int minSize = 0;              // regions smaller than this go
    int maxRegions = INT_MAX;     // then the smallest go until no more than this many are left
    std::vector<Pixel> mustGo;    // regions holding one of these pixels go too
    const Mask* fixed = nullptr;  // line pixels that always stay (a frame)
};

// `lines` is a one-pixel line mask (8-connected lines, 4-connected regions).
// A small region with no neighbour across its line becomes line itself.
void MergeRegions(Mask& lines, const MergeRule& rule);

// The line pixels that stand between two regions (an open stroke's do not).
Mask SeparatingLines(const Mask& lines);

}  // namespace lineart
