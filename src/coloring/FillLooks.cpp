/*
 * Produces the per-pixel codes of a fill and the packed colours those codes stand for. A look is
 * built once from the fill's generator, then its Next is called for one batch after another. Rolls
 * keeps the stream state between batches, so each result depends on the batches before it. The
 * SSE2 and plain branches must use up the streams alike and give equal codes, so a change to one
 * belongs in the other too. The textured looks write whole blocks of 16 bytes, whatever n is.
 */
#include "coloring/FillLooks.h"

#include <algorithm>

#include "coloring/FillPixels.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Puddlefern::Coloring::FillParts {

namespace {
// Steps x in place, so repeated calls on one seed give different words. As the mixing is
// one-to-one, at most one state word can be zero, and neither stream starts all zero, a state it
// could never leave.
std::uint64_t SplitMix(std::uint64_t& x) {
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}
}  // namespace

// A code c picks value[c / 2 - 1]: code 8 is value[3], the colour at alpha 0.3.
Palette::Palette(platform::Color c) {
    value[0] = Pack(c.ToColor32());
    for (int k = 1; k <= 4; ++k) value[k] = Pack(platform::Color(c.r, c.g, c.b, static_cast<float>(k) * 0.1f).ToColor32());
}

Rolls::Rolls(platform::Random& rng) {
    // With draws below 1, each product is an integer of up to 53 bits. The shifted one reaches
    // bits 11 to 63 and the other bits 0 to 52, so together they cover the whole seed.
    std::uint64_t seed = (static_cast<std::uint64_t>(rng.NextDouble() * 0x1p53) << 11) ^
                         static_cast<std::uint64_t>(rng.NextDouble() * 0x1p53);
    for (auto& word : m_state) word = SplitMix(seed);
    m_extra = SplitMix(seed);
}

void Rolls::Next16(std::uint32_t q[16]) {
    for (int step = 0; step < 2; ++step) {
        for (int g = 0; g < 2; ++g) {
            std::uint64_t s1 = m_state[g];
            const std::uint64_t s0 = m_state[2 + g];
            const std::uint64_t out = s0 + s1;
            m_state[g] = s0;
            s1 ^= s1 << 23;
            m_state[2 + g] = s1 ^ s0 ^ (s1 >> 18) ^ (s0 >> 5);
            // For example, u = 60000 gives 60000 * 396 >> 16 = 362, hence roll 91 and k = 3. The
            // largest u, 65535, gives 395.
            for (int i = 0; i < 4; ++i)
                q[step * 8 + g * 4 + i] = static_cast<std::uint32_t>((((out >> (16 * i)) & 0xFFFFu) * 396) >> 16);
        }
    }
}

#if defined(__SSE2__)
void Rolls::Next16Sse2(void* q2) {
    // Unaligned loads, since m_state is only sure to have the alignment of a 64-bit integer.
    __m128i* q = static_cast<__m128i*>(q2);
    __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&m_state[0]));  // s[0] of streams 0, 1
    __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&m_state[2]));  // s[1] of streams 0, 1
    const __m128i k396 = _mm_set1_epi16(396);
    for (int i = 0; i < 2; ++i) {
        __m128i s1 = a;
        const __m128i s0 = b;
        const __m128i out = _mm_add_epi64(s0, s1);
        a = s0;
        s1 = _mm_xor_si128(s1, _mm_slli_epi64(s1, 23));
        b = _mm_xor_si128(_mm_xor_si128(s1, s0), _mm_xor_si128(_mm_srli_epi64(s1, 18), _mm_srli_epi64(s0, 5)));
        q[i] = _mm_mulhi_epu16(out, k396);  // (u * 396) >> 16 in each 16-bit lane
    }
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&m_state[0]), a);
    _mm_storeu_si128(reinterpret_cast<__m128i*>(&m_state[2]), b);
}
#endif

void SolidLook::Next(std::uint8_t* out, int n) { std::fill(out, out + n, Code(0)); }

// The looks roll from a copy of their streams, so that the streams stay in
// registers while the codes are stored (a byte store might otherwise be
// taken to change them).
void PencilLook::Next(std::uint8_t* out, int n) {
    Rolls streams = rolls;
    std::uint8_t alpha = current;
    for (int at = 0; at < n; at += Rolls::kBatch) {
#if defined(__SSE2__)
        if (!portable) {
            __m128i q[2];
            streams.Next16Sse2(q);
            const __m128i q355 = _mm_set1_epi16(355), three = _mm_set1_epi16(3), four = _mm_set1_epi16(4);
            // Zero can mark "no new alpha" because real codes start at 2. For q = 362 the sum is 2
            // * 2 + 4 = 8, which is Code(3).
            __m128i fresh[2];  // Code(k) = 2 + 2k where a new alpha comes, else 0
            for (int i = 0; i < 2; ++i)
                fresh[i] = _mm_and_si128(_mm_cmpgt_epi16(q[i], q355),
                                         _mm_add_epi16(_mm_slli_epi16(_mm_and_si128(q[i], three), 1), four));
            __m128i v = _mm_packus_epi16(fresh[0], fresh[1]);
            // Carry each new alpha forward over the bytes after it: four doubling steps.
            const __m128i zero = _mm_setzero_si128();
            // Only empty bytes are filled, and the shifts must grow: starting with 8 could copy an
            // older alpha over a nearer one. With new alphas at bytes 3 and 5, byte 4 takes the
            // first and bytes 6 to 15 the second.
            __m128i shifted = _mm_slli_si128(v, 1);
            v = _mm_or_si128(v, _mm_and_si128(shifted, _mm_cmpeq_epi8(v, zero)));
            shifted = _mm_slli_si128(v, 2);
            v = _mm_or_si128(v, _mm_and_si128(shifted, _mm_cmpeq_epi8(v, zero)));
            shifted = _mm_slli_si128(v, 4);
            v = _mm_or_si128(v, _mm_and_si128(shifted, _mm_cmpeq_epi8(v, zero)));
            shifted = _mm_slli_si128(v, 8);
            v = _mm_or_si128(v, _mm_and_si128(shifted, _mm_cmpeq_epi8(v, zero)));
            // Bytes still empty come before the batch's first new alpha, so they continue the
            // previous batch's.
            v = _mm_or_si128(v, _mm_and_si128(_mm_set1_epi8(static_cast<char>(alpha)), _mm_cmpeq_epi8(v, zero)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), v);
            // The high half of word 7 is byte 15, the last pixel's code, which the next batch
            // starts from.
            alpha = static_cast<std::uint8_t>(_mm_extract_epi16(v, 7) >> 8);
            continue;
        }
#endif
        std::uint32_t q[16];
        streams.Next16(q);
        for (int i = 0; i < 16; ++i) {
            if (q[i] >= 356) alpha = Code(static_cast<int>(q[i] % 4) + 1);
            out[at + i] = alpha;
        }
    }
    // Without storing both back, the next call would repeat these rolls and lose the running
    // alpha.
    rolls = streams;
    current = alpha;
}

void GlitterLook::Next(std::uint8_t* out, int n) {
    Rolls streams = rolls;
    for (int at = 0; at < n; at += Rolls::kBatch) {
#if defined(__SSE2__)
        if (!portable) {
            __m128i q[2];
            streams.Next16Sse2(q);
            const __m128i q355 = _mm_set1_epi16(355), three = _mm_set1_epi16(3), two = _mm_set1_epi16(2);
            // Each pixel stands alone here, so nothing is carried: q = 100 gives 2, q = 362 gives
            // 2 + 4 + 2 = 8.
            __m128i code[2];  // Code(0) = 2, or Code(k) = 2 + 2k
            for (int i = 0; i < 2; ++i)
                code[i] =
                    _mm_add_epi16(two, _mm_and_si128(_mm_cmpgt_epi16(q[i], q355),
                                                     _mm_add_epi16(_mm_slli_epi16(_mm_and_si128(q[i], three), 1), two)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), _mm_packus_epi16(code[0], code[1]));
            continue;
        }
#endif
        std::uint32_t q[16];
        streams.Next16(q);
        for (int i = 0; i < 16; ++i) out[at + i] = q[i] >= 356 ? Code(static_cast<int>(q[i] % 4) + 1) : Code(0);
    }
    rolls = streams;
}

}  // namespace Puddlefern::Coloring::FillParts
