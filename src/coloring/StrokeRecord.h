// What one brush stroke (or one undo press) changed, for undo and redo: the
// picture cut into square tiles, and for each tile touched, which of its
// pixels changed and their values before and after. Nothing else of the
// picture is kept, so a record costs about eight bytes per changed pixel.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/Texture2D.h"

namespace Puddlefern::Coloring {

class StrokeRecord {
public:
    static constexpr int kTile = 32;  // pixels on a tile's side

    struct Tile {
        int tx = 0, ty = 0;                 // tile column and row
        std::uint32_t rows[kTile] = {};     // bit x of rows[y]: pixel (x, y) of the tile changed
        std::vector<std::uint32_t> before;  // changed pixels' values, row by row, left to right
        std::vector<std::uint32_t> after;
    };

    // The pixels in which two RGBA32 pictures of one size differ; empty when
    // they are alike or their sizes or formats differ.
    static StrokeRecord Between(const platform::Texture2D& before, const platform::Texture2D& after);

    // Appends a tile; its `before` and `after` lists follow its bits.
    void AddTile(Tile tile);
    bool Empty() const { return m_tiles.empty(); }
    const std::vector<Tile>& Tiles() const { return m_tiles; }
    // Memory the record holds.
    std::size_t Bytes() const { return m_bytes; }

    // Writes the values before (undo) or after (redo) the stroke back into
    // the changed pixels, marks their box and applies the texture. A texture
    // of another size or format than the stroke's is left alone.
    void Restore(platform::Texture2D& texture, bool before) const;

    // The stroke's texture size, checked by Restore.
    int width = 0, height = 0;

private:
    std::vector<Tile> m_tiles;
    std::size_t m_bytes = sizeof(StrokeRecord);
};

}  // namespace Puddlefern::Coloring
