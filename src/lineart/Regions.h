// Connected parts of a mask: the regions a fill would colour (4-connected
// pixels off the lines, as the fill walks) and the pieces of line (8-connected,
// as a one-pixel line hangs together).
#pragma once

#include "lineart/Plane.h"

#include <vector>

namespace lineart {

struct Labels {
    Plane<int> id;          // per pixel: its part, or -1 for pixels that belong to none
    std::vector<int> size;  // pixels per part
    int count() const { return static_cast<int>(size.size()); }
};

// The 4-connected parts of the pixels where `mask` is 0.
Labels LabelRegions(const Mask& lines);
// The 8-connected parts of the pixels where `mask` is 1.
Labels LabelLines(const Mask& lines);

// Clears every 8-connected piece of line with fewer than `minPixels` pixels.
void RemoveSmallPieces(Mask& lines, int minPixels);

}  // namespace lineart
