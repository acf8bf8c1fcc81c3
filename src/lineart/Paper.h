// The paper under a drawing or a printed page: its brightness estimated
// piecewise (so grey paper, a shadow across a photographed page or a yellowed
// scan all read as paper) and how dark each pixel is against it.
#pragma once

#include "lineart/Plane.h"

namespace lineart {

// The local paper brightness: a bright percentile per tile, spread over the
// tile's neighbours (a stroke can cover a whole tile) and interpolated.
Grey PaperLevel(const Grey& grey);

// Ink per pixel, 0 on paper to 1 for black: the darkening against the paper,
// or the colourfulness of a coloured stroke when that is stronger.
Grey InkOf(const Colour& colour, const Grey& grey, const Grey& paper);

}  // namespace lineart
