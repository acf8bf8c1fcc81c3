// The closed regions of the untouched line art, numbered: what a brush may
// paint (light, not see-through pixels) and where "stay inside" keeps it.
// Regions follow the fill's rule: light pixels joined through their four
// neighbours, bounded by the dark lines.
#pragma once

#include <atomic>
#include <cstdint>
#include <vector>

#include "platform/Texture2D.h"

namespace Puddlefern::Coloring {

class PictureRegions {
public:
    // Label 0: a line pixel (red, green and blue all at most 102) or a
    // see-through one (alpha below 0.1). Others: 1, 2, ... by region.
    // When `stop` turns true (another thread asks) the labelling ends early,
    // leaving the labels unusable: Stopped() tells.
    explicit PictureRegions(const platform::Texture2D& lineArt, const std::atomic<bool>* stop = nullptr);
    bool Stopped() const { return m_stopped; }

    int width() const { return m_width; }
    int height() const { return m_height; }
    // 0 outside the picture.
    std::uint32_t Label(int x, int y) const {
        if (x < 0 || y < 0 || x >= m_width || y >= m_height) return 0;
        return m_labels[static_cast<std::size_t>(y) * static_cast<std::size_t>(m_width) + static_cast<std::size_t>(x)];
    }
    const std::uint32_t* Row(int y) const { return m_labels.data() + static_cast<std::size_t>(y) * m_width; }

private:
    int m_width = 0, m_height = 0;
    std::vector<std::uint32_t> m_labels;
    bool m_stopped = false;
};

}  // namespace Puddlefern::Coloring
