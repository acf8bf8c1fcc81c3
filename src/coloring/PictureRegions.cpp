#include "coloring/PictureRegions.h"

#include "coloring/FillPixels.h"

namespace Puddlefern::Coloring {

namespace {
// Not yet labelled; paintable pixels start with it.
constexpr std::uint32_t kOpen = 0xFFFFFFFFu;
// Alpha 0.1 in bytes: pixels below it cannot be painted, as they cannot be filled from.
constexpr std::uint8_t kMinAlpha = 26;

struct RowRange {
    int y, x0, x1;  // a row and a range of its columns to look at
};
}  // namespace

PictureRegions::PictureRegions(const platform::Texture2D& art, const std::atomic<bool>* stop)
    : m_width(art.width()), m_height(art.height()) {
    const std::size_t w = static_cast<std::size_t>(m_width);
    m_labels.assign(w * static_cast<std::size_t>(m_height), 0);
    const int bpp = art.BytesPerPixel();
    const std::uint8_t* src = art.RawData();
    for (std::size_t i = 0; i < m_labels.size(); ++i) {
        const std::uint8_t* p = src + i * static_cast<std::size_t>(bpp);
        if (FillParts::LightBytes(p) && (bpp == 3 || p[3] >= kMinAlpha)) m_labels[i] = kOpen;
    }
    // Scanline flood from each open pixel in turn: fill its run, then look
    // for open runs in the rows above and below.
    std::uint32_t next = 1;
    std::vector<RowRange> stack;
    for (int sy = 0; sy < m_height; ++sy) {
        if (stop && stop->load(std::memory_order_relaxed)) {
            m_stopped = true;
            return;
        }
        for (int sx = 0; sx < m_width; ++sx) {
            if (m_labels[static_cast<std::size_t>(sy) * w + static_cast<std::size_t>(sx)] != kOpen) continue;
            const std::uint32_t label = next++;
            stack.push_back({sy, sx, sx});
            while (!stack.empty()) {
                const RowRange run = stack.back();
                stack.pop_back();
                std::uint32_t* row = m_labels.data() + static_cast<std::size_t>(run.y) * w;
                for (int x = run.x0; x <= run.x1; ++x) {
                    if (row[x] != kOpen) continue;
                    int l = x, r = x;
                    while (l > 0 && row[l - 1] == kOpen) --l;
                    while (r + 1 < m_width && row[r + 1] == kOpen) ++r;
                    for (int i = l; i <= r; ++i) row[i] = label;
                    if (run.y > 0) stack.push_back({run.y - 1, l, r});
                    if (run.y + 1 < m_height) stack.push_back({run.y + 1, l, r});
                    x = r;
                }
            }
        }
    }
}

}  // namespace Puddlefern::Coloring
