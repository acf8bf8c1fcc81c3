// The pixel buffers the line-art functions pass around: one value per pixel,
// rows top first. A grey plane holds 0 (black) to 1 (white), a mask 1 where
// something is (a line, an edge) and 0 elsewhere.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace lineart {

template <class T>
struct Plane {
    int width = 0;
    int height = 0;
    std::vector<T> px;

    Plane() = default;
    Plane(int w, int h, T fill = T{})
        : width(w), height(h), px(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), fill) {}

    std::size_t Index(int x, int y) const {
        return static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
    }
    T& at(int x, int y) { return px[Index(x, y)]; }
    const T& at(int x, int y) const { return px[Index(x, y)]; }
    bool Inside(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    std::size_t size() const { return px.size(); }
};

using Grey = Plane<float>;
using Mask = Plane<std::uint8_t>;

// The three colour planes of a picture, 0..1 each, see-through pixels laid on white.
struct Colour {
    Grey r, g, b;
};

}  // namespace lineart
