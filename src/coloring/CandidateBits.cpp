/*
 * Turns a row of pixels into bits, up to 64 pixels at a time, set where the pixel can be filled.
 * Each word is built with its first pixel in bit 0 and then moved up one column, which keeps the
 * left frame bit zero.
 */
#include "coloring/CandidateBits.h"

#include <algorithm>
#include <cstring>

#include "coloring/FillPixels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Puddlefern::Coloring::FillParts {

CandidateBits::CandidateBits(const platform::Texture2D& tex, bool portable)
    : m_tex(tex),
      m_portable(portable),
      m_w(tex.width()),
      m_h(tex.height()),
      m_words((m_w + 1) / 64 + 1),
      m_bits(static_cast<std::size_t>(m_words) * static_cast<std::size_t>(m_h + 2), 0),
      m_ready(static_cast<std::size_t>(m_h + 2), 0) {
    // The frame rows have no pixels behind them, so they count as ready and Row never passes them
    // to Classify.
    m_ready.front() = m_ready.back() = 1;
}

// Bits are ORed in, so a row is classified once only; a second pass would set again the bits of
// pixels already reached.
void CandidateBits::Classify(int r) {
    m_ready[static_cast<std::size_t>(r)] = 1;
    std::uint64_t* row = RowUnchecked(r);
    const int bpp = m_tex.BytesPerPixel();
    const std::uint8_t* px =
        m_tex.RawData() + static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(m_w) * static_cast<std::size_t>(bpp);
    // Pixels x .. x + 63 land in bits 1 .. 63 of word x / 64 and bit 0 of the next.
    auto store = [row](int x, std::uint64_t word) {
        row[x >> 6] |= word << 1;
        // With m_w = 62 a row is one word and this write falls on the next row's first word, but
        // bit 63 is then clear and ORing 0 changes nothing.
        row[(x >> 6) + 1] |= word >> 63;
    };
    int x = 0;
    if (bpp == 4) {
#if defined(__SSE2__)
        if (!m_portable) {
            // Saturating subtract of (102, 102, 102, 255): a pixel is border
            // exactly when all four bytes come out zero.
            const __m128i k = _mm_set1_epi32(static_cast<int>(Pack({102, 102, 102, 255})));
            const __m128i zero = _mm_setzero_si128();
            for (; x + 64 <= m_w; x += 64) {
                std::uint64_t word = 0;
                for (int j = 0; j < 16; ++j) {
                    __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + (x + j * 4) * 4));
                    __m128i border = _mm_cmpeq_epi32(_mm_subs_epu8(v, k), zero);
                    // One bit per pixel, inverted so that 1 means light: a pixel (103, 0, 0, 255)
                    // keeps 1 in red and is not border.
                    unsigned light = ~static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(border))) & 0xFu;
                    word |= static_cast<std::uint64_t>(light) << (j * 4);
                }
                store(x, word);
            }
        }
#endif
        const LightTest light;
        for (; x < m_w; x += 64) {
            std::uint64_t word = 0;
            // x is a multiple of 64 here, as store needs; with m_w = 70 the last word takes 6
            // pixels.
            const int n = std::min(64, m_w - x);
            for (int j = 0; j < n; ++j) {
                std::uint32_t p;
                std::memcpy(&p, px + (x + j) * 4, 4);
                word |= static_cast<std::uint64_t>(light(p)) << j;
            }
            store(x, word);
        }
    } else {
        for (; x < m_w; x += 64) {
            std::uint64_t word = 0;
            const int n = std::min(64, m_w - x);
            for (int j = 0; j < n; ++j) word |= static_cast<std::uint64_t>(LightBytes(px + (x + j) * bpp)) << j;
            store(x, word);
        }
    }
}

}  // namespace Puddlefern::Coloring::FillParts
