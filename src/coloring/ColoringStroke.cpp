/*
 * Paints one brush stroke straight into an RGBA32 texture, from Begin through any number of MoveTo
 * calls to End or Cancel. Each move becomes a Segment, which covers the pixels near that piece of
 * the path and saves every pixel's old value in a work tile on first touch. End compares those old
 * values with the texture to build a StrokeRecord, while Cancel writes them back. The region
 * labels come from the line art, so SetLineArt must supply art of the texture's size before Begin.
 */
#include "coloring/ColoringStroke.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>

#include "coloring/FillPixels.h"
#include "core/MathExtensions.h"
#include "platform/Log.h"

namespace Puddlefern::Coloring {

using platform::Texture2D;
using platform::Vector2;

namespace {
constexpr int kTile = StrokeRecord::kTile;

// The index counts pixels, not bytes, and the fixed four bytes rely on Begin's refusal of other
// formats. Copying avoids any need for the data to be aligned as 32-bit words.
std::uint32_t PixelAt(const std::uint8_t* data, std::size_t index) {
    std::uint32_t v;
    std::memcpy(&v, data + index * 4, 4);
    return v;
}
}  // namespace

// A share of the side, so strokes look alike at any resolution: for a side of 2048, Small gives
// about 31 pixels, Large about 123 and the remaining size about 61. Tiny pictures stop at 2.
float ColoringStroke::Diameter(BrushSize size, int side) {
    const float part = size == BrushSize::Small ? 0.015f : size == BrushSize::Large ? 0.06f : 0.03f;
    return std::max(2.0f, part * static_cast<float>(std::max(side, 1)));
}

void ColoringStroke::SetLineArt(std::shared_ptr<const Texture2D> art) {
    // Compared by pointer: setting the same art again keeps the labels, and new art drops them
    // until the next Begin builds them.
    if (art == m_art) return;
    m_art = std::move(art);
    m_regions.reset();
}

bool ColoringStroke::Begin(Texture2D& texture, Vector2 at, const Brush& brush) {
    if (m_active) End(texture);
    m_lastChanged = false;
    if (!m_art || m_art->width() != texture.width() || m_art->height() != texture.height() ||
        texture.format() != platform::TextureFormat::RGBA32) {
        platform::Log::Error("brush: no line art of the picture's size; the stroke is not painted");
        return false;
    }
    if (!m_regions) m_regions = std::make_unique<PictureRegions>(*m_art);
    // Rounded up, so a partly filled tile at the right or top edge still gets a slot.
    m_tilesX = (texture.width() + kTile - 1) / kTile;
    m_tilesY = (texture.height() + kTile - 1) / kTile;
    m_slot.assign(static_cast<std::size_t>(m_tilesX) * static_cast<std::size_t>(m_tilesY), -1);
    m_used = 0;

    m_brush = brush;
    // The radius is thus at least 0.75, more than the 0.71 from a pixel's corner to its centre, so
    // even the thinnest tap reaches a pixel centre. NaN and infinity also become 1.5.
    m_brush.diameter = std::max(1.5f, std::isfinite(brush.diameter) ? brush.diameter : 1.5f);
    m_palette.emplace(brush.color);
    m_pencil.reset();
    m_glitter.reset();
    if (!brush.eraser && brush.look != TextureType::Solid) {
        // A new generator per stroke, as for each textured fill.
        platform::Random rng = Quorvin::MathExtensions::GetRandom();
        if (brush.look == TextureType::Pencil)
            m_pencil.emplace(rng, false);
        else
            m_glitter.emplace(rng, false);
    }
    // Marks the batch as used up, so the first textured pixel draws fresh codes instead of reading
    // the previous stroke's.
    m_codeAt = FillParts::Rolls::kBatch;
    m_region = m_regions->Label(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)));
    m_active = true;
    m_last = at;
    // A piece of zero length paints a round dot, so a tap without a move leaves a mark.
    Segment(texture, at, at);
    return true;
}

void ColoringStroke::MoveTo(Texture2D& texture, Vector2 at) {
    m_lastChanged = false;
    // A bad point leaves m_last alone, so the next good one joins up with the last good one.
    if (!m_active || !std::isfinite(at.x) || !std::isfinite(at.y)) return;
    if (m_region == 0)  // began on a line: the first region the finger reaches counts
        m_region = m_regions->Label(static_cast<int>(std::floor(at.x)), static_cast<int>(std::floor(at.y)));
    Segment(texture, m_last, at);
    m_last = at;
}

// Finds the work tile holding a pixel, taking one from the pool on first touch. The pool holds
// pointers, so its growth does not move tiles already handed out.
ColoringStroke::WorkTile& ColoringStroke::TileAt(int x, int y) {
    const int tx = x / kTile, ty = y / kTile;
    int& slot = m_slot[static_cast<std::size_t>(ty) * static_cast<std::size_t>(m_tilesX) + static_cast<std::size_t>(tx)];
    if (slot < 0) {
        if (m_used == m_tiles.size()) m_tiles.push_back(std::make_unique<WorkTile>());
        WorkTile& t = *m_tiles[m_used];
        t.tx = tx;
        t.ty = ty;
        // Only the bits are cleared: an entry of `before` counts only where its bit is set, so
        // values left from an earlier stroke do no harm.
        std::fill(std::begin(t.rows), std::end(t.rows), 0u);
        slot = static_cast<int>(m_used++);
    }
    return *m_tiles[static_cast<std::size_t>(slot)];
}

std::uint32_t ColoringStroke::NextValue(int x, int y) {
    // Erasing puts back the line art's own pixel, opaque where the art has no alpha channel.
    if (m_brush.eraser) {
        const int bpp = m_art->BytesPerPixel();
        const std::uint8_t* p = m_art->RawData() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(m_art->width()) +
                                                    static_cast<std::size_t>(x)) *
                                                       static_cast<std::size_t>(bpp);
        return FillParts::Pack({p[0], p[1], p[2], bpp == 4 ? p[3] : std::uint8_t{255}});
    }
    if (!m_pencil && !m_glitter) return m_palette->value[0];
    if (m_codeAt == FillParts::Rolls::kBatch) {
        if (m_pencil)
            m_pencil->Next(m_codes, FillParts::Rolls::kBatch);
        else
            m_glitter->Next(m_codes, FillParts::Rolls::kBatch);
        m_codeAt = 0;
    }
    // Codes 2 and 3 pick entry 0, 4 and 5 pick entry 1; a code below 2 would fall outside the
    // table.
    return m_palette->value[m_codes[m_codeAt++] / 2 - 1];
}

void ColoringStroke::Segment(Texture2D& texture, Vector2 a, Vector2 b) {
    if (!std::isfinite(a.x) || !std::isfinite(a.y) || !std::isfinite(b.x) || !std::isfinite(b.y)) return;
    const bool stay = m_brush.stayInside;
    if (stay && m_region == 0) return;
    const int w = texture.width(), h = texture.height();
    const float r = m_brush.diameter * 0.5f, r2 = r * r;
    const float dx = b.x - a.x, dy = b.y - a.y, len2 = dx * dx + dy * dy;
    // Pixel centres within r of the piece a-b: rows by their centres, and in
    // each row only the columns of the band around the line through a and b.
    const int y0 = std::max(0, static_cast<int>(std::ceil(std::min(a.y, b.y) - r - 0.5f)));
    // With both ends at y = 10 and r = 2, the rows are 8 to 11, whose centres 8.5 and 11.5 lie
    // within reach. Clamping leaves no rows for a piece wholly above or below the picture.
    const int y1 = std::min(h - 1, static_cast<int>(std::floor(std::max(a.y, b.y) + r - 0.5f)));
    const float boxLo = std::min(a.x, b.x) - r, boxHi = std::max(a.x, b.x) + r;
    // The band's half width along a row: for dx = 3, dy = 4 and r = 4 it is 4 * 5 / 4 = 5. Zero
    // stands for a nearly level piece or a dot, where dividing by dy would fail and the box alone
    // bounds the columns.
    const float halfBand = std::fabs(dy) > 1e-3f ? r * std::sqrt(len2) / std::fabs(dy) : 0;
    std::uint8_t* data = texture.RawData();
    platform::TexelBox changed;
    for (int y = y0; y <= y1; ++y) {
        const float yc = static_cast<float>(y) + 0.5f;
        float lo = boxLo, hi = boxHi;
        if (halfBand > 0) {
            const float xc = a.x + (yc - a.y) * dx / dy;
            lo = std::max(lo, xc - halfBand);
            hi = std::min(hi, xc + halfBand);
        }
        const int x0 = std::max(0, static_cast<int>(std::ceil(lo - 0.5f)));
        const int x1 = std::min(w - 1, static_cast<int>(std::floor(hi - 0.5f)));
        const std::uint32_t* labels = m_regions->Row(y);
        int rowMin = w, rowMax = -1;
        for (int x = x0; x <= x1; ++x) {
            const std::uint32_t label = labels[x];
            // Label 0 is a line of the art, which stays unpainted even when the brush may leave
            // its region.
            if (label == 0 || (stay && label != m_region)) continue;
            const float xc = static_cast<float>(x) + 0.5f;
            float t = len2 > 0 ? ((xc - a.x) * dx + (yc - a.y) * dy) / len2 : 0;
            // Clamping to the ends measures distance to the piece, not to the endless line, which
            // gives round caps and joins.
            t = std::clamp(t, 0.0f, 1.0f);
            const float ex = a.x + t * dx - xc, ey = a.y + t * dy - yc;
            if (ex * ex + ey * ey > r2) continue;
            WorkTile& tile = TileAt(x, y);
            std::uint32_t& bits = tile.rows[y % kTile];
            const std::uint32_t bit = 1u << (x % kTile);
            if (bits & bit) continue;  // each pixel once per stroke: the looks do not flicker
            bits |= bit;
            const std::size_t index =
                static_cast<std::size_t>(y) * static_cast<std::size_t>(w) + static_cast<std::size_t>(x);
            const std::uint32_t old = PixelAt(data, index);
            // Saved before the write below, and only on first touch, so it holds the colour from
            // before the stroke even where the path crosses itself.
            tile.before[(y % kTile) * kTile + x % kTile] = old;
            const std::uint32_t value = NextValue(x, y);
            if (value != old) {
                std::memcpy(data + index * 4, &value, 4);
                rowMin = std::min(rowMin, x);
                rowMax = x;
            }
        }
        if (rowMax >= rowMin) changed.Add({rowMin, y, rowMax, y});
    }
    if (!changed.Empty()) {
        texture.MarkChanged(changed);
        m_lastChanged = true;
    }
}

// Closes the stroke and returns its changes, or null if no stroke is active or no pixel ended up
// different.
std::unique_ptr<StrokeRecord> ColoringStroke::End(const Texture2D& texture) {
    if (!m_active) return nullptr;
    m_active = false;
    auto record = std::make_unique<StrokeRecord>();
    record->width = texture.width();
    record->height = texture.height();
    const std::uint8_t* data = texture.RawData();
    // Tiles laid out for another grid would map to wrong pixels, so none are recorded then.
    const bool sameSize =
        m_tilesX == (texture.width() + kTile - 1) / kTile && m_tilesY == (texture.height() + kTile - 1) / kTile;
    for (std::size_t i = 0; i < m_used && sameSize; ++i) {
        const WorkTile& work = *m_tiles[i];
        StrokeRecord::Tile tile;
        tile.tx = work.tx;
        tile.ty = work.ty;
        for (int r = 0; r < kTile; ++r) {
            std::uint32_t bits = work.rows[r];
            const int y = work.ty * kTile + r;
            while (bits) {
                const int c = std::countr_zero(bits);
                // Clears the lowest set bit: 40 (bits 3 and 5) yields column 3, then 5. Values are
                // therefore stored row by row in rising column order, matching the set bits of
                // `rows`.
                bits &= bits - 1;
                const int x = work.tx * kTile + c;
                const std::uint32_t before = work.before[r * kTile + c];
                const std::uint32_t after =
                    PixelAt(data, static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width()) +
                                      static_cast<std::size_t>(x));
                if (before == after) continue;
                tile.rows[r] |= 1u << c;
                tile.before.push_back(before);
                tile.after.push_back(after);
            }
        }
        if (!tile.before.empty()) {
            tile.before.shrink_to_fit();
            tile.after.shrink_to_fit();
            record->AddTile(std::move(tile));
        }
    }
    ReleaseTiles();
    if (record->Empty()) return nullptr;
    return record;
}

// Takes the stroke back without making a record; a texture of another size is left untouched.
void ColoringStroke::Cancel(Texture2D& texture) {
    if (!m_active) return;
    m_active = false;
    if (texture.width() != m_art->width() || texture.height() != m_art->height()) {
        ReleaseTiles();
        return;
    }
    std::uint8_t* data = texture.RawData();
    platform::TexelBox box;
    for (std::size_t i = 0; i < m_used; ++i) {
        const WorkTile& work = *m_tiles[i];
        box.Add({work.tx * kTile, work.ty * kTile, work.tx * kTile + kTile - 1, work.ty * kTile + kTile - 1});
        for (int r = 0; r < kTile; ++r) {
            std::uint32_t bits = work.rows[r];
            if (!bits) continue;
            const int y = work.ty * kTile + r;
            while (bits) {
                const int c = std::countr_zero(bits);
                bits &= bits - 1;
                const std::size_t index = static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width()) +
                                          static_cast<std::size_t>(work.tx * kTile + c);
                std::memcpy(data + index * 4, &work.before[r * kTile + c], 4);
            }
        }
    }
    if (!box.Empty()) texture.MarkChanged(box);  // clipped to the texture
    ReleaseTiles();
}

// Empties the slots in use but keeps the tiles allocated for the next stroke. It needs the
// m_tilesX the slots were filled with.
void ColoringStroke::ReleaseTiles() {
    for (std::size_t i = 0; i < m_used; ++i) {
        const WorkTile& t = *m_tiles[i];
        m_slot[static_cast<std::size_t>(t.ty) * static_cast<std::size_t>(m_tilesX) + static_cast<std::size_t>(t.tx)] = -1;
    }
    m_used = 0;
}

}  // namespace Puddlefern::Coloring
