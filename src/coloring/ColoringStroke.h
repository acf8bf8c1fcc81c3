// The brush: paints a stroke along the finger's path into the canvas texture
// with the fill's looks (solid marker, crayon with the pencil's grain,
// glitter pen) or erases back to the untouched picture. The line art's dark
// pixels are never painted; "stay inside" keeps a stroke in the region where
// it began. Each piece of the path costs only the pixels around it, marks the
// box it changed like a fill does, and the stroke ends as a StrokeRecord of
// the pixels it changed, for undo and redo.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "coloring/ColoringFill.h"
#include "coloring/FillLooks.h"
#include "coloring/PictureRegions.h"
#include "coloring/StrokeRecord.h"
#include "platform/Math.h"
#include "platform/Texture2D.h"

namespace Puddlefern::Coloring {

// The three brush sizes, as parts of the picture's longer side: about 1.5 %,
// 3 % and 6 % across.
enum class BrushSize { Small = 0, Medium = 1, Large = 2 };

class ColoringStroke {
public:
    struct Brush {
        platform::Color color{1, 1, 1, 1};
        TextureType look = TextureType::Solid;
        bool eraser = false;
        float diameter = 16;  // texture pixels
        bool stayInside = true;
    };

    // Texture pixels across for a size on a picture whose longer side is `side`.
    static float Diameter(BrushSize size, int side);

    // The untouched picture, which the eraser brings back and whose lines
    // stay on top; its regions are worked out at the first stroke.
    void SetLineArt(std::shared_ptr<const platform::Texture2D> art);

    // Starts a stroke at `at` (texture pixels; (0, 0) is the bottom-left
    // corner of the bottom-left pixel) and paints its round start. False, and
    // nothing painted, without line art of the texture's size or when the
    // texture is not RGBA. A stroke still open is ended first, unrecorded.
    bool Begin(platform::Texture2D& texture, platform::Vector2 at, const Brush& brush);
    // Paints the piece from the last point to `at`, round at both ends.
    void MoveTo(platform::Texture2D& texture, platform::Vector2 at);
    // Ends the stroke: the pixels it changed, or null when it changed none.
    std::unique_ptr<StrokeRecord> End(const platform::Texture2D& texture);
    // Takes the open stroke back (a second finger came: a pinch, not a line).
    void Cancel(platform::Texture2D& texture);
    bool Active() const { return m_active; }

    // Whether the last Begin or MoveTo changed a pixel.
    bool LastChanged() const { return m_lastChanged; }

private:
    struct WorkTile {
        int tx = 0, ty = 0;
        std::uint32_t rows[StrokeRecord::kTile] = {};
        std::uint32_t before[StrokeRecord::kTile * StrokeRecord::kTile];
    };

    void Segment(platform::Texture2D& texture, platform::Vector2 a, platform::Vector2 b);
    WorkTile& TileAt(int x, int y);
    std::uint32_t NextValue(int x, int y);
    void ReleaseTiles();

    std::shared_ptr<const platform::Texture2D> m_art;
    std::unique_ptr<PictureRegions> m_regions;

    Brush m_brush;
    bool m_active = false;
    bool m_lastChanged = false;
    platform::Vector2 m_last;
    std::uint32_t m_region = 0;  // the start region under "stay inside"; 0 while unknown
    std::optional<FillParts::Palette> m_palette;
    std::optional<FillParts::PencilLook> m_pencil;
    std::optional<FillParts::GlitterLook> m_glitter;
    std::uint8_t m_codes[FillParts::Rolls::kBatch] = {};
    int m_codeAt = FillParts::Rolls::kBatch;

    int m_tilesX = 0, m_tilesY = 0;
    std::vector<int> m_slot;                         // per tile of the picture: index into m_tiles, or -1
    std::vector<std::unique_ptr<WorkTile>> m_tiles;  // the first m_used: touched by the open stroke
    std::size_t m_used = 0;
};

}  // namespace Puddlefern::Coloring
