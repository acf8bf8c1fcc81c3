// How far the child has coloured a picture: the regions of its line art
// that count (those of at least the picture set's size floor) and how many
// of them hold a colour, a region holding one once most of its pixels differ
// from the line art.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/Math.h"
#include "platform/Texture2D.h"

namespace Puddlefern::Coloring {

class PictureProgress {
public:
    // Over `art`; regions of fewer than `minPixels` pixels are left out. A
    // build that `stop` ends early (another thread asks) leaves no regions.
    void Build(const platform::Texture2D& art, int minPixels, const std::atomic<bool>* stop = nullptr);
    int Count() const { return static_cast<int>(m_size.size()); }
    // The counted regions of `current` (a picture over the same art) that hold a colour.
    int Coloured(const platform::Texture2D& current) const;
    // A pixel of the largest counted region near its middle (texture pixels
    // from the bottom-left); (-1, -1) when there is none.
    platform::Vector2 LargestRegionPoint() const;
    // Such a pixel of every counted region, in region order.
    const std::vector<platform::Vector2>& RegionPoints() const { return m_middle; }

private:
    int m_width = 0, m_height = 0;
    std::vector<int> m_counted;       // per pixel: counted region, or -1
    std::vector<std::uint8_t> m_art;  // the line art's red, green and blue per pixel
    std::vector<int> m_size;
    std::vector<platform::Vector2> m_middle;
};

}  // namespace Puddlefern::Coloring
