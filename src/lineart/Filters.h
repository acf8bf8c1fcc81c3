// Resampling and smoothing: a picture brought to the working size in one pass
// over its pixels (averaging when it shrinks, bilinear when it grows), its
// grey, a Gaussian blur and the image gradient.
#pragma once

#include "lineart/Plane.h"

#include <cstdint>

namespace lineart {

// `rgba` holds width x height pixels of 4 bytes, rows top first. Transparent
// pixels are laid over white paper.
Colour Resample(const std::uint8_t* rgba, int width, int height, int outWidth, int outHeight);

// Luma of a colour picture (Rec. 601 weights).
Grey GreyOf(const Colour& c);

// Separable Gaussian with the given standard deviation in pixels; edges repeat.
Grey Blur(const Grey& in, float sigma);

// Central-difference Sobel derivatives, scaled to the change per pixel.
struct Gradient {
    Grey dx, dy;
};
Gradient Sobel(const Grey& in);

}  // namespace lineart
