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
      // Left uninitialised: only classified rows are read, and classifying
      // writes every word of its row.
      m_bits(new std::uint64_t[static_cast<std::size_t>(m_words) * static_cast<std::size_t>(m_h + 2)]),
      m_ready(static_cast<std::size_t>(m_h + 2), 0) {
    std::fill_n(RowUnchecked(0), m_words, 0);
    std::fill_n(RowUnchecked(m_h + 1), m_words, 0);
    m_ready.front() = m_ready.back() = 1;
}

namespace {
#if defined(__SSE2__)
// Whether each of 16 RGBA pixels is light, one bit each, pixel 0 lowest:
// a saturating subtract of (102, 102, 102, 255) leaves all four bytes zero
// exactly for a border pixel.
inline unsigned Light16(const std::uint8_t* px, __m128i k) {
    const __m128i zero = _mm_setzero_si128();
    // The alpha byte comes out zero, so each lane is below 2^24: packing to
    // 16 and then 8 bits with signed saturation keeps zero lanes zero and
    // nonzero ones nonzero.
    auto rest = [&](int at) { return _mm_subs_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(px + at * 4)), k); };
    const __m128i left = _mm_packs_epi16(_mm_packs_epi32(rest(0), rest(4)), _mm_packs_epi32(rest(8), rest(12)));
    return ~static_cast<unsigned>(_mm_movemask_epi8(_mm_cmpeq_epi8(left, zero))) & 0xFFFFu;
}
#endif
}  // namespace

void CandidateBits::Classify(int r) {
    m_ready[static_cast<std::size_t>(r)] = 1;
    std::uint64_t* row = RowUnchecked(r);
    const int bpp = m_tex.BytesPerPixel();
    const std::uint8_t* px =
        m_tex.RawData() + static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(m_w) * static_cast<std::size_t>(bpp);
    // Pixels x .. x + 63 land in bits 1 .. 63 of word x / 64 and bit 0 of the
    // next: each word is its own pixels shifted up by one and the carry of
    // the word before; past the last pixel come the carry and zeros.
    std::uint64_t carry = 0;
    int i = 0;
    auto store = [&](std::uint64_t word) {
        row[i++] = word << 1 | carry;
        carry = word >> 63;
    };
    int x = 0;
    if (bpp == 4) {
#if defined(__SSE2__)
        if (!m_portable) {
            const __m128i k = _mm_set1_epi32(static_cast<int>(Pack({102, 102, 102, 255})));
            for (; x + 64 <= m_w; x += 64) {
                const std::uint8_t* p = px + static_cast<std::size_t>(x) * 4;
                store(std::uint64_t{Light16(p, k)} | std::uint64_t{Light16(p + 64, k)} << 16 |
                      std::uint64_t{Light16(p + 128, k)} << 32 | std::uint64_t{Light16(p + 192, k)} << 48);
            }
        }
#endif
        const LightTest light;
        for (; x < m_w; x += 64) {
            std::uint64_t word = 0;
            const int n = std::min(64, m_w - x);
            for (int j = 0; j < n; ++j) {
                std::uint32_t p;
                std::memcpy(&p, px + (x + j) * 4, 4);
                word |= static_cast<std::uint64_t>(light(p)) << j;
            }
            store(word);
        }
    } else {
        for (; x < m_w; x += 64) {
            std::uint64_t word = 0;
            const int n = std::min(64, m_w - x);
            for (int j = 0; j < n; ++j) word |= static_cast<std::uint64_t>(LightBytes(px + (x + j) * bpp)) << j;
            store(word);
        }
    }
    while (i < m_words) store(0);
}

}  // namespace Puddlefern::Coloring::FillParts
