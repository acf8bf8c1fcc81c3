/*
 * Finds the pixels a stroke changed and writes them back on request. Between compares two pictures
 * tile by tile and hands each touched tile to AddTile; Restore walks the same tiles to undo or
 * redo. The two are tied by order alone: a value carries no position, so both must visit the set
 * bits row by row, lowest bit first.
 */
#include "coloring/StrokeRecord.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace Puddlefern::Coloring {

void StrokeRecord::AddTile(Tile tile) {
    // Counted before the move empties the lists, and by capacity, so the lists should have their
    // final size by now.
    m_bytes += sizeof(Tile) + (tile.before.capacity() + tile.after.capacity()) * sizeof(std::uint32_t);
    m_tiles.push_back(std::move(tile));
}

StrokeRecord StrokeRecord::Between(const platform::Texture2D& before, const platform::Texture2D& after) {
    StrokeRecord record;
    const int w = before.width(), h = before.height();
    // The record returned here has no tiles, which makes Restore do nothing.
    if (after.width() != w || after.height() != h || before.format() != platform::TextureFormat::RGBA32 ||
        after.format() != platform::TextureFormat::RGBA32)
        return record;
    record.width = w;
    record.height = h;
    const std::uint8_t* was = before.RawData();
    const std::uint8_t* now = after.RawData();
    for (int ty = 0; ty * kTile < h; ++ty)
        for (int tx = 0; tx * kTile < w; ++tx) {
            Tile tile;
            tile.tx = tx;
            tile.ty = ty;
            // Tiles at the far edges are cut short: a picture 100 pixels wide has four columns,
            // the last covering x 96 to 99.
            for (int r = 0; r < kTile && ty * kTile + r < h; ++r) {
                const int y = ty * kTile + r;
                for (int c = 0; c < kTile && tx * kTile + c < w; ++c) {
                    const std::size_t index = (static_cast<std::size_t>(y) * static_cast<std::size_t>(w) +
                                               static_cast<std::size_t>(tx * kTile + c)) *
                                              4;
                    if (std::memcmp(was + index, now + index, 4) == 0) continue;
                    std::uint32_t a = 0, b = 0;
                    std::memcpy(&a, was + index, 4);
                    std::memcpy(&b, now + index, 4);
                    // The bit and both values are added together, keeping the number of set bits
                    // equal to the length of each list.
                    tile.rows[r] |= 1u << c;
                    tile.before.push_back(a);
                    tile.after.push_back(b);
                }
            }
            if (!tile.before.empty()) {
                // Spare capacity left from growing is released before AddTile counts it.
                tile.before.shrink_to_fit();
                tile.after.shrink_to_fit();
                record.AddTile(std::move(tile));
            }
        }
    return record;
}

void StrokeRecord::Restore(platform::Texture2D& texture, bool before) const {
    if (texture.width() != width || texture.height() != height || texture.format() != platform::TextureFormat::RGBA32 ||
        m_tiles.empty())
        return;
    std::uint8_t* data = texture.RawData();
    platform::TexelBox box;
    for (const Tile& tile : m_tiles) {
        // Corners are inclusive: tile column 1 covers x 32 to 63.
        box.Add({tile.tx * kTile, tile.ty * kTile, tile.tx * kTile + kTile - 1, tile.ty * kTile + kTile - 1});
        const std::vector<std::uint32_t>& values = before ? tile.before : tile.after;
        std::size_t at = 0;
        for (int r = 0; r < kTile; ++r) {
            std::uint32_t bits = tile.rows[r];
            if (!bits) continue;
            const int y = tile.ty * kTile + r;
            while (bits && at < values.size()) {
                const int x = tile.tx * kTile + std::countr_zero(bits);
                // Clears the lowest set bit. With bits 2 and 4 set, the first pass writes column
                // 2, the next column 4, and then the row is done.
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
