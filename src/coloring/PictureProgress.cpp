/*
 * Measures colouring by comparing a picture with its line art, region by region. Build labels the
 * regions, drops the small ones and numbers the rest from 0; that number indexes m_size and
 * m_middle and is stored per pixel in m_counted. Coloured then needs only these tables and the
 * kept copy of the art's colours, so Build must run first and again whenever the art changes.
 */
#include "coloring/PictureProgress.h"

#include <cstdlib>

#include "coloring/PictureRegions.h"

namespace Puddlefern::Coloring {

namespace {
// A pixel must differ by more than this: white to (247, 247, 247) sums to 24 and does not count,
// while (246, 246, 246) sums to 27 and does.
constexpr int kColouredDifference = 24;  // summed over red, green and blue
}

void PictureProgress::Build(const platform::Texture2D& art, int minPixels, const std::atomic<bool>* stop) {
    m_width = art.width();
    m_height = art.height();
    const std::size_t n = static_cast<std::size_t>(m_width) * static_cast<std::size_t>(m_height);
    // The tables are reset before the early returns below, so a build that ends there has a
    // Count() of 0 and no earlier regions left.
    m_counted.assign(n, -1);
    m_art.assign(n * 3, 0);
    m_size.clear();
    m_middle.clear();
    if (art.format() != platform::TextureFormat::RGBA32 || art.RawSize() < n * 4) return;
    const PictureRegions regions(art, stop);
    if (regions.Stopped()) return;
    const std::uint8_t* px = art.RawData();
    // Coordinate sums outgrow 32 bits: over a 2048 by 2048 region the x values add up to about 4.3
    // billion.
    std::vector<long long> size, sx, sy;
    for (int y = 0; y < m_height; ++y) {
        const std::uint32_t* row = regions.Row(y);
        for (int x = 0; x < m_width; ++x) {
            const std::size_t i =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x);
            for (int c = 0; c < 3; ++c) m_art[i * 3 + c] = px[i * 4 + c];
            const std::uint32_t label = row[x];
            // Label 0 marks pixels that cannot be painted, such as the lines; they belong to no
            // region.
            if (label == 0) continue;
            if (label >= size.size()) {
                size.resize(label + 1, 0);
                sx.resize(label + 1, 0);
                sy.resize(label + 1, 0);
            }
            ++size[label];
            sx[label] += x;
            sy[label] += y;
        }
    }
    std::vector<int> counted(size.size(), -1);
    std::vector<platform::Vector2> centroid;
    for (std::size_t label = 1; label < size.size(); ++label) {
        if (size[label] == 0 || size[label] < minPixels) continue;
        // Count() is read before the push, so it is the slot the region is about to get. With a
        // floor of 50, labels 1, 2 and 3 of 500, 3 and 80 pixels become 0, -1 and 1.
        counted[label] = Count();
        m_size.push_back(static_cast<int>(size[label]));
        const double k = static_cast<double>(size[label]);
        centroid.push_back({static_cast<float>(static_cast<double>(sx[label]) / k),
                            static_cast<float>(static_cast<double>(sy[label]) / k)});
    }
    // The member nearest the centroid: a point inside even a ring-shaped region.
    m_middle.assign(m_size.size(), {-1, -1});
    // -1 means no pixel seen yet, as a squared distance is never negative. On a tie the first
    // pixel met stays.
    std::vector<float> best(m_size.size(), -1);
    for (int y = 0; y < m_height; ++y) {
        const std::uint32_t* row = regions.Row(y);
        for (int x = 0; x < m_width; ++x) {
            // The bound check covers art with no paintable pixel, where `counted` is empty and
            // even label 0 would be out of range.
            const int r = row[x] < counted.size() ? counted[row[x]] : -1;
            m_counted[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)] = r;
            if (r < 0) continue;
            const platform::Vector2 c = centroid[static_cast<std::size_t>(r)];
            const float dx = static_cast<float>(x) - c.x, dy = static_cast<float>(y) - c.y, d = dx * dx + dy * dy;
            float& b = best[static_cast<std::size_t>(r)];
            if (b < 0 || d < b) {
                b = d;
                m_middle[static_cast<std::size_t>(r)] = {static_cast<float>(x), static_cast<float>(y)};
            }
        }
    }
}

int PictureProgress::Coloured(const platform::Texture2D& current) const {
    const std::size_t n = m_counted.size();
    // The tables are indexed by pixel, so a picture of another size or format cannot be compared
    // and counts as uncoloured.
    if (current.width() != m_width || current.height() != m_height || current.format() != platform::TextureFormat::RGBA32 ||
        current.RawSize() < n * 4)
        return 0;
    std::vector<int> changed(m_size.size(), 0);
    const std::uint8_t* px = current.RawData();
    for (std::size_t i = 0; i < n; ++i) {
        const int region = m_counted[i];
        if (region < 0) continue;
        const std::uint8_t* p = px + i * 4;
        const std::uint8_t* a = m_art.data() + i * 3;
        if (std::abs(p[0] - a[0]) + std::abs(p[1] - a[1]) + std::abs(p[2] - a[2]) > kColouredDifference)
            ++changed[static_cast<std::size_t>(region)];
    }
    int coloured = 0;
    // More than half is needed: of 101 pixels, 50 changed give 100 and fail, 51 give 102 and pass.
    // Exactly half is not enough.
    for (std::size_t r = 0; r < m_size.size(); ++r) coloured += changed[r] * 2 > m_size[r] ? 1 : 0;
    return coloured;
}

platform::Vector2 PictureProgress::LargestRegionPoint() const {
    int best = -1;
    // Between regions of equal size the lower-numbered one wins.
    for (int r = 0; r < Count(); ++r)
        if (best < 0 || m_size[static_cast<std::size_t>(r)] > m_size[static_cast<std::size_t>(best)]) best = r;
    return best < 0 ? platform::Vector2{-1, -1} : m_middle[static_cast<std::size_t>(best)];
}

}  // namespace Puddlefern::Coloring
