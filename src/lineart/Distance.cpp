/*
 * Measures distances in two passes of one routine, first down each column and then along each row
 * over the column results. This gives the exact answer because a squared distance is the sum of a
 * vertical and a horizontal part. Dilate then only compares those squares with the squared radius,
 * so no root is taken.
 */
#include "lineart/Distance.h"

#include <limits>

namespace lineart {

namespace {

constexpr float kFarSquared = 1e20f;

// One line of the transform in place: f holds squared distances along the
// other axis (or kFarSquared), and becomes the squared distance over both.
void Transform1D(std::vector<float>& f, std::vector<float>& d, std::vector<int>& v, std::vector<float>& z, int n) {
    // Throughout, v[0..k] lists the positions whose parabolas form the lower envelope, and v[i] is
    // the lowest between z[i] and z[i+1].
    int k = 0;
    v[0] = 0;
    z[0] = -std::numeric_limits<float>::infinity();
    z[1] = std::numeric_limits<float>::infinity();
    for (int q = 1; q < n; ++q) {
        const auto fq = f[static_cast<std::size_t>(q)];
        float s = 0;
        while (true) {
            const int p = v[static_cast<std::size_t>(k)];
            // Where the parabolas of q and p cross. For f = 0, far, far, far, 0, positions 0 and 4
            // cross at (16 - 0) / 8 = 2, and d becomes 0, 1, 4, 1, 0.
            s = ((fq + static_cast<float>(q) * static_cast<float>(q)) -
                 (f[static_cast<std::size_t>(p)] + static_cast<float>(p) * static_cast<float>(p))) /
                (2.0f * static_cast<float>(q - p));
            // The last parabola is hidden if the new one overtakes it before its own stretch
            // begins; drop it and try the one before.
            if (s <= z[static_cast<std::size_t>(k)] && k > 0) {
                --k;
                continue;
            }
            break;
        }
        if (s <= z[static_cast<std::size_t>(k)]) {
            // Only when k == 0: the new parabola replaces the first.
            v[0] = q;
            z[0] = -std::numeric_limits<float>::infinity();
            z[1] = std::numeric_limits<float>::infinity();
            continue;
        }
        ++k;
        v[static_cast<std::size_t>(k)] = q;
        z[static_cast<std::size_t>(k)] = s;
        z[static_cast<std::size_t>(k) + 1] = std::numeric_limits<float>::infinity();
    }
    // The stretches are in rising order, so k only moves forward and the whole sweep stays linear.
    k = 0;
    for (int q = 0; q < n; ++q) {
        while (z[static_cast<std::size_t>(k) + 1] < static_cast<float>(q)) ++k;
        const int p = v[static_cast<std::size_t>(k)];
        const float dq = static_cast<float>(q - p);
        d[static_cast<std::size_t>(q)] = dq * dq + f[static_cast<std::size_t>(p)];
    }
}

}  // namespace

Plane<float> SquaredDistanceTo(const Mask& mask) {
    const int w = mask.width, h = mask.height;
    Plane<float> out(w, h, kFarSquared);
    // Transform1D writes v[0] and z[1] unconditionally, so it needs at least one element.
    if (w <= 0 || h <= 0) return out;
    const int n = w > h ? w : h;
    // Sized for the longer side to serve both passes; z has one more entry for the end of the last
    // stretch.
    std::vector<float> f(static_cast<std::size_t>(n)), d(static_cast<std::size_t>(n)), z(static_cast<std::size_t>(n) + 1);
    std::vector<int> v(static_cast<std::size_t>(n));
    for (int x = 0; x < w; ++x) {
        for (int y = 0; y < h; ++y) f[static_cast<std::size_t>(y)] = mask.at(x, y) ? 0.0f : kFarSquared;
        Transform1D(f, d, v, z, h);
        for (int y = 0; y < h; ++y) out.at(x, y) = d[static_cast<std::size_t>(y)];
    }
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) f[static_cast<std::size_t>(x)] = out.at(x, y);
        Transform1D(f, d, v, z, w);
        for (int x = 0; x < w; ++x)
            out.at(x, y) = d[static_cast<std::size_t>(x)] < kFarSquared ? d[static_cast<std::size_t>(x)] : kFarSquared;
    }
    return out;
}

Mask Dilate(const Mask& mask, float radius) {
    const Plane<float> d = SquaredDistanceTo(mask);
    Mask out(mask.width, mask.height);
    // The edge is included: radius 1 adds the four direct neighbours (1 <= 1) but not the
    // diagonals (2 > 1).
    const float r2 = radius * radius;
    for (std::size_t i = 0; i < d.size(); ++i) out.px[i] = d.px[i] <= r2 ? 1 : 0;
    return out;
}

}  // namespace lineart
