#include "coloring/StrokeRecord.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Puddlefern::Coloring {

void StrokeRecord::AddTile(Tile tile) {
    m_bytes += sizeof(Tile) + (tile.before.capacity() + tile.after.capacity()) * sizeof(std::uint32_t);
    m_tiles.push_back(std::move(tile));
}

void StrokeRecord::Restore(platform::Texture2D& texture, bool before) const {
    if (texture.width() != width || texture.height() != height || texture.format() != platform::TextureFormat::RGBA32 ||
        m_tiles.empty())
        return;
    std::uint8_t* data = texture.RawData();
    platform::TexelBox box;
    for (const Tile& tile : m_tiles) {
        box.Add({tile.tx * kTile, tile.ty * kTile, tile.tx * kTile + kTile - 1, tile.ty * kTile + kTile - 1});
        const std::vector<std::uint32_t>& values = before ? tile.before : tile.after;
        std::size_t at = 0;
        for (int r = 0; r < kTile; ++r) {
            std::uint32_t bits = tile.rows[r];
            if (!bits) continue;
            const int y = tile.ty * kTile + r;
            while (bits && at < values.size()) {
                const int x = tile.tx * kTile + std::countr_zero(bits);
                bits &= bits - 1;
                const std::size_t index =
                    static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x);
                std::memcpy(data + index * 4, &values[at++], 4);
            }
        }
    }
    texture.MarkChanged(box);  // clipped to the texture
    texture.Apply();
}

}  // namespace Puddlefern::Coloring
