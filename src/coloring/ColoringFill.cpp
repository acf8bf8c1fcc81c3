/*
 * Checks the seed pixel and the look, then hands the fill to one of two walks. Both entry points
 * first clear the results of the previous fill, and the chosen walk then reports its scratch size
 * and whether a pixel changed.
 */
#include "coloring/ColoringFill.h"

#include "coloring/BreadthFirstWalk.h"
#include "coloring/FillPixels.h"
#include "coloring/SpanWalk.h"

namespace Puddlefern::Coloring {

using platform::Color;
using platform::Texture2D;

bool ColoringFill::IsFillable(const Texture2D& texture, int x, int y) {
    // Must precede the address calculation, which would otherwise point outside the pixel data.
    // For (3, 2) in a texture 100 wide with 4 bytes per pixel, the offset is (2 * 100 + 3) * 4 =
    // 812.
    if (x < 0 || y < 0 || x >= texture.width() || y >= texture.height()) return false;
    const int bpp = texture.BytesPerPixel();
    return FillParts::LightBytes(
        texture.RawData() +
        (static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width()) + static_cast<std::size_t>(x)) *
            static_cast<std::size_t>(bpp));
}

void ColoringFill::Fill(Texture2D& texture, int x, int y, Color color, TextureType colorTexture) {
    if (colorTexture != TextureType::Solid) {
        FillBreadthFirst(texture, x, y, color, colorTexture);
        return;
    }
    // Cleared before the seed test, so a rejected tap reports no change instead of repeating the
    // last fill's result.
    m_lastScratchBytes = 0;
    m_lastChanged = false;
    if (!IsFillable(texture, x, y)) return;
    m_lastScratchBytes = FillParts::WalkSpans(texture, x, y, color, Portable(), m_lastChanged);
}

void ColoringFill::FillBreadthFirst(Texture2D& texture, int x, int y, Color color, TextureType colorTexture) {
    m_lastScratchBytes = 0;
    m_lastChanged = false;
    // The enum can carry a value outside its three names through a cast; Fill sends such values
    // here too, since they are not Solid.
    if (colorTexture != TextureType::Solid && colorTexture != TextureType::Pencil && colorTexture != TextureType::Glitter)
        return;
    if (!IsFillable(texture, x, y)) return;
    m_lastScratchBytes = FillParts::WalkBreadthFirst(texture, x, y, color, colorTexture, Portable(), m_lastChanged);
}

}  // namespace Puddlefern::Coloring
