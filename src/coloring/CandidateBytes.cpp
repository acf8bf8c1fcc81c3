#include "coloring/CandidateBytes.h"

#include <algorithm>
#include <bit>
#include <cstring>

#include "coloring/FillPixels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Puddlefern::Coloring::FillParts {

using platform::Texture2D;

// The initialisers build on one another, so the members must stay declared in this order.
// m_inverse is 2^64 / m_stride rounded up: with m_w = 8 the stride is 10, and RowOf(25) takes the
// whole part of 2.5, row 2.
CandidateBytes::CandidateBytes(const Texture2D& tex, bool portable)
    : m_tex(tex),
      m_portable(portable),
      m_w(tex.width()),
      m_h(tex.height()),
      m_stride(static_cast<std::uint32_t>(m_w) + 2),
      m_inverse(~std::uint64_t{0} / m_stride + 1),
      m_size(static_cast<std::size_t>(m_stride) * static_cast<std::size_t>(m_h + 2)),
      // Left uninitialised: the walk reads only classified rows, and
      // classifying writes the whole row, frame columns included.
      m_bytes(new std::uint8_t[m_size]) {
    std::fill_n(m_bytes.get(), m_stride, 0);
    std::fill_n(m_bytes.get() + static_cast<std::size_t>(m_h + 1) * m_stride, m_stride, 0);
}

void CandidateBytes::Classify(int r) {
    if (r < 1 || r > m_h) return;
    std::uint8_t* row = m_bytes.get() + static_cast<std::size_t>(r) * m_stride + 1;
    row[-1] = row[m_w] = 0;
    const int bpp = m_tex.BytesPerPixel();
    const std::uint8_t* px =
        m_tex.RawData() + static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(m_w) * static_cast<std::size_t>(bpp);
    int x = 0;
    if (bpp == 4) {
#if defined(__SSE2__)
        if (!m_portable) {
            // A saturating subtract of (102, 102, 102, 255) leaves a pixel's
            // four bytes all zero exactly when it is border, and its alpha
            // byte always zero, so each pixel's word is below 2^24: packing
            // words to 16 and then 8 bits with signed saturation keeps zero
            // zero and the rest above zero; the least of that and 1 is the byte.
            const __m128i k = _mm_set1_epi32(static_cast<int>(Pack({102, 102, 102, 255})));
            const __m128i one = _mm_set1_epi8(1);
            auto rest4 = [&](int at) {
                return _mm_subs_epu8(_mm_loadu_si128(reinterpret_cast<const __m128i*>(px + at * 4)), k);
            };
            for (; x + 16 <= m_w; x += 16) {
                const __m128i lo = _mm_packs_epi32(rest4(x), rest4(x + 4));
                const __m128i hi = _mm_packs_epi32(rest4(x + 8), rest4(x + 12));
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_min_epu8(_mm_packs_epi16(lo, hi), one));
            }
        }
#endif
        const LightTest light;
        for (; x < m_w; ++x) {
            std::uint32_t p;
            std::memcpy(&p, px + x * 4, 4);
            row[x] = light(p);
        }
    } else {
        for (; x < m_w; ++x) row[x] = LightBytes(px + x * bpp);
    }
}

void CandidateBytes::Prefetch(int r) const {
    if (r < 1 || r > m_h) return;
    const std::size_t bytes = static_cast<std::size_t>(m_w) * static_cast<std::size_t>(m_tex.BytesPerPixel());
    const std::uint8_t* px = m_tex.RawData() + static_cast<std::size_t>(r - 1) * bytes;
    for (std::size_t at = 0; at < bytes; at += 64) __builtin_prefetch(px + at);
    const std::uint8_t* row = m_bytes.get() + static_cast<std::size_t>(r) * m_stride;
    for (std::size_t at = 0; at < m_stride; at += 64) __builtin_prefetch(row + at, 1);
}

template <int Bpp>
void CandidateBytes::WritePixels(Texture2D& tex, int lo, int hi, const Palette& palette, bool& changed) const {
    std::uint8_t* data = tex.RawData();
    platform::TexelBox box;
    for (int r = std::max(lo, 1); r <= std::min(hi, m_h); ++r) {
        const std::uint8_t* row = m_bytes.get() + static_cast<std::size_t>(r) * m_stride + 1;
        std::uint8_t* line = data + static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(m_w) * Bpp;
        int first = m_w, last = -1;  // the columns written in this row
        int x = 0;
#if defined(__SSE2__)
        if constexpr (Bpp == 4) {
            if (!m_portable) WriteRow16(row, line, palette, x, changed, first, last);
        }
#endif
        while (x < m_w) {
            if (x + 8 <= m_w) {  // stretches without written pixels go eight at a time
                std::uint64_t eight;
                std::memcpy(&eight, row + x, 8);
                if ((eight & 0xFEFEFEFEFEFEFEFEull) == 0) {
                    x += 8;
                    continue;
                }
            }
            for (const int end = std::min(m_w, x + 8); x < end; ++x)
                if (row[x] > 1) {
                    const std::uint32_t v = palette.value[(row[x] >> 1) - 1];
                    if (!changed) changed = std::memcmp(line + static_cast<std::size_t>(x) * Bpp, &v, Bpp) != 0;
                    Put<Bpp>(line, static_cast<std::size_t>(x), v);
                    first = std::min(first, x);
                    last = x;
                }
        }
        if (last >= 0) box.Add({first, r - 1, last, r - 1});
    }
    tex.MarkChanged(box);
}

template void CandidateBytes::WritePixels<3>(Texture2D&, int, int, const Palette&, bool&) const;
template void CandidateBytes::WritePixels<4>(Texture2D&, int, int, const Palette&, bool&) const;

#if defined(__SSE2__)
// Sixteen RGBA pixels at a time, for as many whole sixteens as the row
// has; x is left where the rest begins. All five palette values share
// red, green and blue and differ in alpha only (byte 3 of a pixel), so a
// pixel is that shared part with the alpha its code selects.
void CandidateBytes::WriteRow16(const std::uint8_t* row, std::uint8_t* line, const Palette& palette, int& x, bool& changed,
                                int& first, int& last) const {
    static_assert(std::endian::native == std::endian::little, "alpha is the top byte of a pixel word");
    const __m128i rgb = _mm_set1_epi32(static_cast<int>(palette.value[0] & Pack({255, 255, 255, 0})));
    __m128i codeOf[5], alphaOf[5];
    for (int i = 0; i < 5; ++i) {
        codeOf[i] = _mm_set1_epi8(static_cast<char>(Code(i)));
        std::uint8_t a;
        std::memcpy(&a, reinterpret_cast<const std::uint8_t*>(&palette.value[i]) + 3, 1);
        alphaOf[i] = _mm_set1_epi8(static_cast<char>(a));
    }
    const __m128i one = _mm_set1_epi8(1), zero = _mm_setzero_si128();
    for (; x + 16 <= m_w; x += 16) {
        const __m128i codes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
        const __m128i written = _mm_cmpgt_epi8(codes, one);
        const int bits = _mm_movemask_epi8(written);
        if (bits == 0) continue;
        first = std::min(first, x + std::countr_zero(static_cast<unsigned>(bits)));
        last = x + 31 - std::countl_zero(static_cast<unsigned>(bits));
        __m128i alpha = zero;
        for (int i = 0; i < 5; ++i) alpha = _mm_or_si128(alpha, _mm_and_si128(_mm_cmpeq_epi8(codes, codeOf[i]), alphaOf[i]));
        const __m128i alpha16[2] = {_mm_unpacklo_epi8(zero, alpha), _mm_unpackhi_epi8(zero, alpha)};
        auto alpha32 = [&](int q) {
            return q % 2 ? _mm_unpackhi_epi16(zero, alpha16[q / 2]) : _mm_unpacklo_epi16(zero, alpha16[q / 2]);
        };
        if (bits == 0xFFFF && changed) {  // all sixteen written, and nothing left to compare: no old pixels
            for (int q = 0; q < 4; ++q)
                _mm_storeu_si128(reinterpret_cast<__m128i*>(line + static_cast<std::size_t>(x + q * 4) * 4),
                                 _mm_or_si128(rgb, alpha32(q)));
            continue;
        }
        const __m128i mask16[2] = {_mm_unpacklo_epi8(written, written), _mm_unpackhi_epi8(written, written)};
        for (int q = 0; q < 4; ++q) {
            const __m128i m16 = mask16[q / 2];
            const __m128i a32 = alpha32(q);
            const __m128i m32 = q % 2 ? _mm_unpackhi_epi16(m16, m16) : _mm_unpacklo_epi16(m16, m16);
            __m128i* dst = reinterpret_cast<__m128i*>(line + static_cast<std::size_t>(x + q * 4) * 4);
            const __m128i value = _mm_or_si128(rgb, a32);
            const __m128i old = _mm_loadu_si128(dst);
            const __m128i out = _mm_or_si128(_mm_and_si128(m32, value), _mm_andnot_si128(m32, old));
            if (!changed) changed = _mm_movemask_epi8(_mm_cmpeq_epi8(out, old)) != 0xFFFF;
            _mm_storeu_si128(dst, out);
        }
    }
}
#endif

}  // namespace Puddlefern::Coloring::FillParts
