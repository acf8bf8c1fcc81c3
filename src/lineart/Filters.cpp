/*
 * Prepares a picture for analysis as planes of floats, with 0 for black and 1 for white. Resample
 * lays the RGBA bytes over white and brings them to the wanted size, GreyOf reduces the three
 * planes to one, and Blur and Sobel work on such a single plane. Each function returns new planes
 * and leaves its input alone. Near the borders, Blur and Sobel repeat the edge pixel, so the
 * output keeps the input's size.
 */
#include "lineart/Filters.h"

#include <algorithm>
#include <cmath>

namespace lineart {

namespace {

// A pixel's colour over white paper.
inline void OnPaper(const std::uint8_t* p, float& r, float& g, float& b) {
    // Alpha 0 gives pure white whatever the colour bytes hold; black at alpha 128 gives about 0.5.
    const float a = p[3] / 255.0f;
    r = (p[0] * a + 255.0f * (1.0f - a)) / 255.0f;
    g = (p[1] * a + 255.0f * (1.0f - a)) / 255.0f;
    b = (p[2] * a + 255.0f * (1.0f - a)) / 255.0f;
}

}  // namespace

Colour Resample(const std::uint8_t* rgba, int width, int height, int outWidth, int outHeight) {
    Colour c{Grey(outWidth, outHeight), Grey(outWidth, outHeight), Grey(outWidth, outHeight)};
    const auto stride = static_cast<std::size_t>(width) * 4;
    // Averaging needs at least one source pixel for each output pixel, so both sides must shrink
    // or stay equal. If either side grows, the bilinear path below handles both.
    if (width >= outWidth && height >= outHeight) {
        // Each source pixel adds to the output pixel it falls in.
        std::vector<float> sr(static_cast<std::size_t>(outWidth)), sg(sr.size()), sb(sr.size());
        std::vector<int> count(sr.size());
        std::vector<int> binOf(static_cast<std::size_t>(width));
        // Worked out once, since it is the same for every row. From 5 columns to 2, columns 0 to 2
        // go to bin 0 and columns 3 and 4 to bin 1. The wider type keeps the product from
        // overflowing.
        for (int x = 0; x < width; ++x)
            binOf[static_cast<std::size_t>(x)] = static_cast<int>(static_cast<long long>(x) * outWidth / width);
        int y = 0;
        for (int oy = 0; oy < outHeight; ++oy) {
            // The source row at which this output row stops. For the last one it equals height,
            // and y carries on between output rows, so each source row is read exactly once.
            const int yEnd = static_cast<int>(static_cast<long long>(oy + 1) * height / outHeight);
            std::fill(sr.begin(), sr.end(), 0.0f);
            std::fill(sg.begin(), sg.end(), 0.0f);
            std::fill(sb.begin(), sb.end(), 0.0f);
            std::fill(count.begin(), count.end(), 0);
            for (; y < yEnd; ++y) {
                const std::uint8_t* row = rgba + stride * static_cast<std::size_t>(y);
                for (int x = 0; x < width; ++x, row += 4) {
                    float r, g, b;
                    // Laying over paper comes before averaging, so the hidden colour of a
                    // transparent pixel cannot tint its neighbours.
                    OnPaper(row, r, g, b);
                    const auto bin = static_cast<std::size_t>(binOf[static_cast<std::size_t>(x)]);
                    sr[bin] += r;
                    sg[bin] += g;
                    sb[bin] += b;
                    ++count[bin];
                }
            }
            for (int ox = 0; ox < outWidth; ++ox) {
                const auto i = static_cast<std::size_t>(ox);
                const float n = count[i] > 0 ? 1.0f / static_cast<float>(count[i]) : 0.0f;
                c.r.at(ox, oy) = count[i] > 0 ? sr[i] * n : 1.0f;
                c.g.at(ox, oy) = count[i] > 0 ? sg[i] * n : 1.0f;
                c.b.at(ox, oy) = count[i] > 0 ? sb[i] * n : 1.0f;
            }
        }
        return c;
    }
    // Growing (a small picture): bilinear between pixel centres.
    for (int oy = 0; oy < outHeight; ++oy) {
        // The halves line up pixel centres rather than corners. From 2 rows to 4, the positions
        // are -0.25, 0.25, 0.75 and 1.25, and the clamp turns the outer two into 0 and 1. The
        // source must have at least one row and one column.
        const float fy =
            std::clamp((static_cast<float>(oy) + 0.5f) * static_cast<float>(height) / static_cast<float>(outHeight) - 0.5f,
                       0.0f, static_cast<float>(height - 1));
        // On the last row y1 equals y0, so the blend never reads past the picture.
        const int y0 = static_cast<int>(fy), y1 = std::min(y0 + 1, height - 1);
        const float ty = fy - static_cast<float>(y0);
        for (int ox = 0; ox < outWidth; ++ox) {
            const float fx =
                std::clamp((static_cast<float>(ox) + 0.5f) * static_cast<float>(width) / static_cast<float>(outWidth) - 0.5f,
                           0.0f, static_cast<float>(width - 1));
            const int x0 = static_cast<int>(fx), x1 = std::min(x0 + 1, width - 1);
            const float tx = fx - static_cast<float>(x0);
            float v[4][3];
            // The order is top left, top right, bottom left, bottom right; the blend below relies
            // on it.
            const int xs[4] = {x0, x1, x0, x1}, ys[4] = {y0, y0, y1, y1};
            for (int k = 0; k < 4; ++k)
                OnPaper(rgba + stride * static_cast<std::size_t>(ys[k]) + static_cast<std::size_t>(xs[k]) * 4, v[k][0],
                        v[k][1], v[k][2]);
            float out[3];
            for (int ch = 0; ch < 3; ++ch)
                out[ch] = (v[0][ch] * (1 - tx) + v[1][ch] * tx) * (1 - ty) + (v[2][ch] * (1 - tx) + v[3][ch] * tx) * ty;
            c.r.at(ox, oy) = out[0];
            c.g.at(ox, oy) = out[1];
            c.b.at(ox, oy) = out[2];
        }
    }
    return c;
}

// The weights add up to 1, so white stays 1 and grey tones keep their value. The three planes must
// be of equal size, as Resample makes them.
Grey GreyOf(const Colour& c) {
    Grey g(c.r.width, c.r.height);
    for (std::size_t i = 0; i < g.size(); ++i) g.px[i] = 0.299f * c.r.px[i] + 0.587f * c.g.px[i] + 0.114f * c.b.px[i];
    return g;
}

Grey Blur(const Grey& in, float sigma) {
    // An empty plane must leave here, because the clamps below need an upper bound of at least 0.
    if (sigma <= 0.0f || in.size() == 0) return in;
    // Beyond three sigmas the weights are negligible. Sigma 1 gives radius 3 and 7 weights; a tiny
    // sigma still gets radius 1.
    const int radius = std::max(1, static_cast<int>(std::ceil(sigma * 3.0f)));
    std::vector<float> kernel(static_cast<std::size_t>(2 * radius + 1));
    float sum = 0.0f;
    for (int i = -radius; i <= radius; ++i) {
        const float v = std::exp(-static_cast<float>(i * i) / (2.0f * sigma * sigma));
        kernel[static_cast<std::size_t>(i + radius)] = v;
        sum += v;
    }
    // Cutting off the tails and sampling leave a sum other than 1; dividing by it keeps flat areas
    // at their brightness.
    for (float& k : kernel) k /= sum;
    const int w = in.width, h = in.height;
    Grey tmp(w, h), out(w, h);
    // A Gaussian splits into a horizontal and a vertical pass, so radius 3 takes 14 reads per
    // pixel instead of 49. The second pass must read tmp, not the input.
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float acc = 0.0f;
            for (int i = -radius; i <= radius; ++i)
                acc += kernel[static_cast<std::size_t>(i + radius)] * in.at(std::clamp(x + i, 0, w - 1), y);
            tmp.at(x, y) = acc;
        }
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            float acc = 0.0f;
            for (int i = -radius; i <= radius; ++i)
                acc += kernel[static_cast<std::size_t>(i + radius)] * tmp.at(x, std::clamp(y + i, 0, h - 1));
            out.at(x, y) = acc;
        }
    }
    return out;
}

// Positive dx means brighter to the right, positive dy brighter further down.
Gradient Sobel(const Grey& in) {
    const int w = in.width, h = in.height;
    Gradient g{Grey(w, h), Grey(w, h)};
    for (int y = 0; y < h; ++y) {
        const int ym = std::max(y - 1, 0), yp = std::min(y + 1, h - 1);
        for (int x = 0; x < w; ++x) {
            const int xm = std::max(x - 1, 0), xp = std::min(x + 1, w - 1);
            const float a = in.at(xm, ym), b = in.at(x, ym), c = in.at(xp, ym);
            const float d = in.at(xm, y), f = in.at(xp, y);
            const float e = in.at(xm, yp), k = in.at(x, yp), l = in.at(xp, yp);
            // The weights add up to 4 on each side and the sides lie two pixels apart, so dividing
            // by 8 gives the change per pixel: a ramp rising by 0.1 per column yields 0.1. In the
            // first and last column the repeated edge halves that to 0.05.
            g.dx.at(x, y) = ((c + 2 * f + l) - (a + 2 * d + e)) / 8.0f;
            g.dy.at(x, y) = ((e + 2 * k + l) - (a + 2 * b + c)) / 8.0f;
        }
    }
    return g;
}

}  // namespace lineart
