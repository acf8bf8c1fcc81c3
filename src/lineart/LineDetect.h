// Finding the lines of a picture at the working size: in a photo the edges of
// its shapes (smoothing, colour gradient, thinning across the edge, two
// thresholds taken from the picture's own gradients), in a drawing or a
// printed page its dark strokes (ink against the paper, two thresholds).
#pragma once

#include "lineart/Plane.h"

namespace lineart {

struct EdgeSettings {
    float sigma;        // smoothing before the gradient, in pixels
    float strongShare;  // the share of pixels whose gradient is strong enough to start an edge
    float weakRatio;    // an edge goes on through gradients down to this part of the strong one
};
// One-pixel edges.
Mask DetectEdges(const Colour& colour, const EdgeSettings& s);

struct StrokeSettings {
    float sigma;   // smoothing of the ink
    float strong;  // ink that starts a stroke
    float weak;    // ink a stroke goes on through
};
// The strokes at their drawn width.
Mask DetectStrokes(const Grey& ink, const StrokeSettings& s);

// The filled areas among strokes (a coloured-in shape): what is left of them
// after taking `reach` off every side and putting it back.
Mask FilledAreas(const Mask& strokes, float reach);
// The strokes with each filled area replaced by its rim.
Mask OutlineFilled(const Mask& strokes, const Mask& filled);

}  // namespace lineart
