// The breadth-first walk's map of the picture: one byte per pixel, 1 while
// fillable and not yet reached, 0 once reached, the look's code once
// written; and the pass that writes the coded pixels into the texture.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>

#include "coloring/FillLooks.h"
#include "platform/Texture2D.h"

namespace Puddlefern::Coloring::FillParts {

// Row by row with a frame of zeros all round (column 0, column w + 1, rows 0
// and h + 1), rows classified on first use. The walk stores codes rather than
// pixels: 4-byte pixels written in breadth-first order land all over the
// picture, and those writes were more than half the cost. The pixels are
// written afterwards, row by row.
class CandidateBytes {
public:
    // `portable`: plain C++ only, as on targets without SSE2.
    CandidateBytes(const platform::Texture2D& tex, bool portable);

    std::size_t Bytes() const { return m_size; }
    std::uint32_t Stride() const { return m_stride; }
    std::uint8_t* Data() { return m_bytes.get(); }
    std::uint32_t At(int x, int y) const {
        return static_cast<std::uint32_t>(y + 1) * m_stride + static_cast<std::uint32_t>(x + 1);
    }
    // at / Stride() as the high half of one multiply, exact for every offset in the map.
    int RowOf(std::uint32_t at) const {
        __extension__ using Wide = unsigned __int128;
        return static_cast<int>((static_cast<Wide>(at) * m_inverse) >> 64);
    }

    // Map row r (pixel row r - 1); the frame rows 0 and h + 1 stay zero.
    void Classify(int r);
    // Asks for map row r's texels and bytes ahead of classifying it (a
    // frame row or one outside the map asks for nothing).
    void Prefetch(int r) const;

    // Writes the palette value of every written pixel in map rows lo .. hi
    // and marks the box of them changed; `changed` is set when a pixel took a
    // new value (compared only until the first one does).
    template <int Bpp>
    void WritePixels(platform::Texture2D& tex, int lo, int hi, const Palette& palette, bool& changed) const;

private:
#if defined(__SSE2__)
    // Sixteen RGBA pixels at a time, for as many whole sixteens as the row
    // has; x is left where the rest begins. Widens first .. last to the
    // columns written.
    void WriteRow16(const std::uint8_t* row, std::uint8_t* line, const Palette& palette, int& x, bool& changed, int& first,
                    int& last) const;
#endif

    const platform::Texture2D& m_tex;
    bool m_portable;
    int m_w, m_h;
    std::uint32_t m_stride;
    std::uint64_t m_inverse;
    std::size_t m_size;
    std::unique_ptr<std::uint8_t[]> m_bytes;
};

}  // namespace Puddlefern::Coloring::FillParts
