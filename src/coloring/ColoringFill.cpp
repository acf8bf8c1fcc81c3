#include "coloring/ColoringFill.h"

#include "core/MathExtensions.h"
#include "platform/Log.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <memory>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace Puddlefern::Coloring {

using platform::Color;
using platform::Color32;
using platform::Texture2D;

namespace {

// ---------------------------------------------------------------- pixels

std::uint32_t Pack(Color32 c) {
    std::uint32_t v;
    std::memcpy(&v, &c, 4);
    return v;
}

// Whether a packed RGBA pixel is fillable, without branches: for a byte b,
// bit 7 of ((b & 0x7F) + 25) | b is set exactly when b > 102, and no byte
// carries into the next. Alpha is masked out.
struct LightTest {
    std::uint32_t rgbHigh = Pack({0x80, 0x80, 0x80, 0});
    static constexpr std::uint32_t kLow7 = 0x7F7F7F7Fu;
    static constexpr std::uint32_t kAdd = 0x19191919u;
    bool operator()(std::uint32_t p) const { return ((((p & kLow7) + kAdd) | p) & rgbHigh) != 0; }
};
static_assert(0x19 == 127 - ColoringFill::kBorderByte);

bool LightBytes(const std::uint8_t* p) {
    return p[0] > ColoringFill::kBorderByte || p[1] > ColoringFill::kBorderByte || p[2] > ColoringFill::kBorderByte;
}

// ---------------------------------------------------------------- candidate bits

// The span walk's map: one bit per pixel, set while the pixel is fillable and
// not yet reached. Bit column c holds pixel x = c - 1 and bit row r holds
// pixel row y = r - 1: a frame of zero bits all round (column 0, the spare
// bits past the last pixel, rows 0 and h + 1) ends every run inside its row
// without a bounds check. Rows are classified the first time the walk looks
// at them, so a small region costs only the rows it touches.
class CandidateBits {
public:
    explicit CandidateBits(const Texture2D& tex)
        : m_tex(tex),
          m_w(tex.width()),
          m_h(tex.height()),
          m_words((m_w + 1) / 64 + 1),
          m_bits(static_cast<std::size_t>(m_words) * static_cast<std::size_t>(m_h + 2), 0),
          m_ready(static_cast<std::size_t>(m_h + 2), 0) {
        m_ready.front() = m_ready.back() = 1;
    }

    std::size_t Bytes() const { return m_bits.size() * sizeof(std::uint64_t) + m_ready.size(); }

    // Bit row r (pixel row r - 1), classified on first use.
    std::uint64_t* Row(int r) {
        if (!m_ready[static_cast<std::size_t>(r)]) Classify(r);
        return RowUnchecked(r);
    }

    // The first set bit in [from, to], or -1.
    static int NextSet(const std::uint64_t* row, int from, int to) {
        int wi = from >> 6;
        const int last = to >> 6;
        std::uint64_t m = row[wi] & (~std::uint64_t{0} << (from & 63));
        for (;;) {
            if (m) {
                int b = (wi << 6) + std::countr_zero(m);
                return b <= to ? b : -1;
            }
            if (++wi > last) return -1;
            m = row[wi];
        }
    }
    // The last bit of the run of set bits through c (bit c is set).
    static int RunEnd(const std::uint64_t* row, int c) {
        int wi = c >> 6;
        std::uint64_t m = ~row[wi] & (~std::uint64_t{0} << (c & 63));
        while (!m) m = ~row[++wi];  // the spare bits stop this inside the row
        return (wi << 6) + std::countr_zero(m) - 1;
    }
    // The first bit of the run of set bits through c (bit c is set).
    static int RunStart(const std::uint64_t* row, int c) {
        int wi = c >> 6;
        std::uint64_t m = ~row[wi] & ((std::uint64_t{1} << (c & 63)) - 1);
        while (!m) m = ~row[--wi];  // column 0 stops this inside the row
        return (wi << 6) + 64 - std::countl_zero(m);
    }
    static void ClearRange(std::uint64_t* row, int a, int b) {
        const int wa = a >> 6, wb = b >> 6;
        const std::uint64_t lo = ~std::uint64_t{0} << (a & 63);
        const std::uint64_t hi = ~std::uint64_t{0} >> (63 - (b & 63));
        if (wa == wb) {
            row[wa] &= ~(lo & hi);
            return;
        }
        row[wa] &= ~lo;
        for (int i = wa + 1; i < wb; ++i) row[i] = 0;
        row[wb] &= ~hi;
    }

private:
    std::uint64_t* RowUnchecked(int r) {
        return m_bits.data() + static_cast<std::size_t>(r) * static_cast<std::size_t>(m_words);
    }
    void Classify(int r);

    const Texture2D& m_tex;
    int m_w, m_h, m_words;
    std::vector<std::uint64_t> m_bits;
    std::vector<std::uint8_t> m_ready;
};

void CandidateBits::Classify(int r) {
    m_ready[static_cast<std::size_t>(r)] = 1;
    std::uint64_t* row = RowUnchecked(r);
    const int bpp = m_tex.BytesPerPixel();
    const std::uint8_t* px =
        m_tex.RawData() + static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(m_w) * static_cast<std::size_t>(bpp);
    // Pixels x .. x + 63 land in bits 1 .. 63 of word x / 64 and bit 0 of the next.
    auto store = [row](int x, std::uint64_t word) {
        row[x >> 6] |= word << 1;
        row[(x >> 6) + 1] |= word >> 63;
    };
    int x = 0;
    if (bpp == 4) {
#if defined(__SSE2__)
        // Saturating subtract of (102, 102, 102, 255): a pixel is border
        // exactly when all four bytes come out zero.
        const __m128i k = _mm_set1_epi32(static_cast<int>(Pack({102, 102, 102, 255})));
        const __m128i zero = _mm_setzero_si128();
        for (; x + 64 <= m_w; x += 64) {
            std::uint64_t word = 0;
            for (int j = 0; j < 16; ++j) {
                __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + (x + j * 4) * 4));
                __m128i border = _mm_cmpeq_epi32(_mm_subs_epu8(v, k), zero);
                unsigned light = ~static_cast<unsigned>(_mm_movemask_ps(_mm_castsi128_ps(border))) & 0xFu;
                word |= static_cast<std::uint64_t>(light) << (j * 4);
            }
            store(x, word);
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

// ---------------------------------------------------------------- looks

// The values a fill writes: [0] the colour as given, [k] (k = 1 .. 4) its
// red, green and blue with alpha k * 0.1, the pencil strokes and glitter specks.
struct Palette {
    std::uint32_t value[5];
    explicit Palette(Color c) {
        value[0] = Pack(c.ToColor32());
        for (int k = 1; k <= 4; ++k) value[k] = Pack(Color(c.r, c.g, c.b, static_cast<float>(k) * 0.1f).ToColor32());
    }
};

// The textured looks need, per pixel, a roll r in 1 .. 99 and, when r is
// above 89, an alpha step k in 1 .. 4. Both come from one uniform integer q
// in [0, 396): r = q / 4 + 1 and k = q % 4 + 1, which gives every (r, k) the
// same odds as two separate draws. q is (u * 396) >> 32 for a uniform 32-bit
// u, whose odds are off by less than one part in 10^7.
//
// The rolls come in batches of 16 from two xorshift128+ streams side by side
// (each step gives u0, u1 from the low and high half of stream 0's output,
// u2, u3 from stream 1's), seeded through SplitMix64 from the fill's own new
// generator (MathExtensions). Rolling from the platform generator directly
// costs about 3 ns a pixel, through a call with its state in memory: a third
// of the whole walk. Four rolls at a time in SSE2 registers cost well under
// half a nanosecond; the plain C++ below computes the same rolls elsewhere.
class Rolls {
public:
    static constexpr int kBatch = 16;

    explicit Rolls(platform::Random& rng) {
        std::uint64_t seed = (static_cast<std::uint64_t>(rng.NextDouble() * 0x1p53) << 11) ^
                             static_cast<std::uint64_t>(rng.NextDouble() * 0x1p53);
        for (auto& word : m_state) word = SplitMix(seed);
        m_extra = SplitMix(seed);
    }
    // A uniform k in 1 .. 4 from outside the streams, for the pencil's first alpha.
    int ExtraK() const { return static_cast<int>(m_extra >> 62) + 1; }

    // The next 16 rolls q, as 32-bit lanes of four vectors (plain: an array).
#if defined(__SSE2__)
    void Next16(__m128i q[4]) {
        __m128i a = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&m_state[0]));  // s[0] of streams 0, 1
        __m128i b = _mm_loadu_si128(reinterpret_cast<const __m128i*>(&m_state[2]));  // s[1] of streams 0, 1
        const __m128i k396 = _mm_set1_epi32(396);
        for (int i = 0; i < 4; ++i) {
            __m128i s1 = a;
            const __m128i s0 = b;
            const __m128i out = _mm_add_epi64(s0, s1);
            a = s0;
            s1 = _mm_xor_si128(s1, _mm_slli_epi64(s1, 23));
            b = _mm_xor_si128(_mm_xor_si128(s1, s0), _mm_xor_si128(_mm_srli_epi64(s1, 18), _mm_srli_epi64(s0, 5)));
            const __m128i even = _mm_srli_epi64(_mm_mul_epu32(out, k396), 32);                       // u0, u2
            const __m128i odd = _mm_srli_epi64(_mm_mul_epu32(_mm_srli_epi64(out, 32), k396), 32);    // u1, u3
            q[i] = _mm_or_si128(even, _mm_slli_epi64(odd, 32));
        }
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&m_state[0]), a);
        _mm_storeu_si128(reinterpret_cast<__m128i*>(&m_state[2]), b);
    }
#else
    void Next16(std::uint32_t q[16]) {
        for (int i = 0; i < 4; ++i) {
            std::uint64_t out[2];
            for (int g = 0; g < 2; ++g) {
                std::uint64_t s1 = m_state[g];
                const std::uint64_t s0 = m_state[2 + g];
                out[g] = s0 + s1;
                m_state[g] = s0;
                s1 ^= s1 << 23;
                m_state[2 + g] = s1 ^ s0 ^ (s1 >> 18) ^ (s0 >> 5);
            }
            q[i * 4 + 0] = static_cast<std::uint32_t>(((out[0] & 0xFFFFFFFFu) * 396) >> 32);
            q[i * 4 + 1] = static_cast<std::uint32_t>(((out[0] >> 32) * 396) >> 32);
            q[i * 4 + 2] = static_cast<std::uint32_t>(((out[1] & 0xFFFFFFFFu) * 396) >> 32);
            q[i * 4 + 3] = static_cast<std::uint32_t>(((out[1] >> 32) * 396) >> 32);
        }
    }
#endif

private:
    static std::uint64_t SplitMix(std::uint64_t& x) {
        std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
        z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
        z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
        return z ^ (z >> 31);
    }
    std::uint64_t m_state[4];  // s[0] of streams 0 and 1, then s[1] of both
    std::uint64_t m_extra;
};

// A pixel's byte in the walk's map once written: (palette index + 1) * 2.
constexpr std::uint8_t Code(int paletteIndex) { return static_cast<std::uint8_t>((paletteIndex + 1) * 2); }

// Each look fills a batch of bytes, the next pixels' codes in walk order; n
// is a multiple of Rolls::kBatch.
struct SolidLook {
    static constexpr bool kRandom = false;
    explicit SolidLook(platform::Random&) {}
    void Next(std::uint8_t* out, int n) { std::fill(out, out + n, Code(0)); }
};

// One alpha, drawn before the walk, lasts until a roll above 89 (q >= 356)
// picks a new one, k.
struct PencilLook {
    static constexpr bool kRandom = true;
    Rolls rolls;
    std::uint8_t current;
    explicit PencilLook(platform::Random& rng) : rolls(rng), current(Code(rolls.ExtraK())) {}
    void Next(std::uint8_t* out, int n) {
        for (int at = 0; at < n; at += Rolls::kBatch) {
#if defined(__SSE2__)
            __m128i q[4];
            rolls.Next16(q);
            const __m128i q355 = _mm_set1_epi32(355), three = _mm_set1_epi32(3), two = _mm_set1_epi32(2);
            __m128i fresh[4];  // Code(k) where a new alpha comes, else 0
            for (int i = 0; i < 4; ++i)
                fresh[i] = _mm_and_si128(_mm_cmpgt_epi32(q[i], q355),
                                         _mm_add_epi32(_mm_slli_epi32(_mm_and_si128(q[i], three), 1), _mm_add_epi32(two, two)));
            __m128i v = _mm_packus_epi16(_mm_packs_epi32(fresh[0], fresh[1]), _mm_packs_epi32(fresh[2], fresh[3]));
            // Carry each new alpha forward over the bytes after it: four doubling steps.
            const __m128i zero = _mm_setzero_si128();
            __m128i shifted = _mm_slli_si128(v, 1);
            v = _mm_or_si128(v, _mm_and_si128(shifted, _mm_cmpeq_epi8(v, zero)));
            shifted = _mm_slli_si128(v, 2);
            v = _mm_or_si128(v, _mm_and_si128(shifted, _mm_cmpeq_epi8(v, zero)));
            shifted = _mm_slli_si128(v, 4);
            v = _mm_or_si128(v, _mm_and_si128(shifted, _mm_cmpeq_epi8(v, zero)));
            shifted = _mm_slli_si128(v, 8);
            v = _mm_or_si128(v, _mm_and_si128(shifted, _mm_cmpeq_epi8(v, zero)));
            v = _mm_or_si128(v, _mm_and_si128(_mm_set1_epi8(static_cast<char>(current)), _mm_cmpeq_epi8(v, zero)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at), v);
            current = static_cast<std::uint8_t>(_mm_extract_epi16(v, 7) >> 8);
#else
            std::uint32_t q[16];
            rolls.Next16(q);
            for (int i = 0; i < 16; ++i) {
                if (q[i] >= 356) current = Code(static_cast<int>(q[i] % 4) + 1);
                out[at + i] = current;
            }
#endif
        }
    }
};

// The colour as given, except a see-through speck of alpha k after a roll
// above 89 (q >= 356).
struct GlitterLook {
    static constexpr bool kRandom = true;
    Rolls rolls;
    explicit GlitterLook(platform::Random& rng) : rolls(rng) {}
    void Next(std::uint8_t* out, int n) {
        for (int at = 0; at < n; at += Rolls::kBatch) {
#if defined(__SSE2__)
            __m128i q[4];
            rolls.Next16(q);
            const __m128i q355 = _mm_set1_epi32(355), three = _mm_set1_epi32(3), two = _mm_set1_epi32(2);
            __m128i code[4];  // Code(0) = 2, or Code(k) = 2 + 2k
            for (int i = 0; i < 4; ++i)
                code[i] = _mm_add_epi32(two, _mm_and_si128(_mm_cmpgt_epi32(q[i], q355),
                                                           _mm_add_epi32(_mm_slli_epi32(_mm_and_si128(q[i], three), 1), two)));
            _mm_storeu_si128(reinterpret_cast<__m128i*>(out + at),
                             _mm_packus_epi16(_mm_packs_epi32(code[0], code[1]), _mm_packs_epi32(code[2], code[3])));
#else
            std::uint32_t q[16];
            rolls.Next16(q);
            for (int i = 0; i < 16; ++i) out[at + i] = q[i] >= 356 ? Code(static_cast<int>(q[i] % 4) + 1) : Code(0);
#endif
        }
    }
};

template <int Bpp>
inline void Put(std::uint8_t* base, std::size_t index, std::uint32_t value) {
    std::memcpy(base + index * Bpp, &value, Bpp);  // RGB24 keeps the first three bytes: r, g, b
}

// ---------------------------------------------------------------- breadth-first walk

// One byte per pixel, row by row with a frame of zeros all round (column 0,
// column w + 1, rows 0 and h + 1), rows classified on first use: 1 while the
// pixel is fillable and not yet reached, 0 once reached, Code(index) once
// written. The walk stores these codes rather than pixels: 4-byte pixels
// written in breadth-first order land all over the picture, and those writes
// were more than half the cost. The pixels are written afterwards, row by row.
class CandidateBytes {
public:
    explicit CandidateBytes(const Texture2D& tex)
        : m_tex(tex),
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
    void Classify(int r) {
        if (r < 1 || r > m_h) return;
        std::uint8_t* row = m_bytes.get() + static_cast<std::size_t>(r) * m_stride + 1;
        row[-1] = row[m_w] = 0;
        const int bpp = m_tex.BytesPerPixel();
        const std::uint8_t* px = m_tex.RawData() + static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(m_w) *
                                                       static_cast<std::size_t>(bpp);
        int x = 0;
        if (bpp == 4) {
#if defined(__SSE2__)
            const __m128i k = _mm_set1_epi32(static_cast<int>(Pack({102, 102, 102, 255})));
            const __m128i zero = _mm_setzero_si128();
            const __m128i one = _mm_set1_epi8(1);
            auto border4 = [&](int at) {
                __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(px + at * 4));
                return _mm_cmpeq_epi32(_mm_subs_epu8(v, k), zero);
            };
            for (; x + 16 <= m_w; x += 16) {
                __m128i lo = _mm_packs_epi32(border4(x), border4(x + 4));
                __m128i hi = _mm_packs_epi32(border4(x + 8), border4(x + 12));
                __m128i border = _mm_packs_epi16(lo, hi);  // 0xFF where border, one byte per pixel
                _mm_storeu_si128(reinterpret_cast<__m128i*>(row + x), _mm_andnot_si128(border, one));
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

    // Writes the palette value of every written pixel in map rows lo .. hi
    // and marks the rows that changed; `changed` is set when a pixel took a
    // new value (compared only until the first one does).
    template <int Bpp>
    void WritePixels(Texture2D& tex, int lo, int hi, const Palette& palette, bool& changed) const {
        std::uint8_t* data = tex.RawData();
        for (int r = std::max(lo, 1); r <= std::min(hi, m_h); ++r) {
            const std::uint8_t* row = m_bytes.get() + static_cast<std::size_t>(r) * m_stride + 1;
            std::uint8_t* line = data + static_cast<std::size_t>(r - 1) * static_cast<std::size_t>(m_w) * Bpp;
            bool any = false;
            int x = 0;
#if defined(__SSE2__)
            if constexpr (Bpp == 4) any = WriteRow16(row, line, palette, x, changed);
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
                        any = true;
                    }
            }
            if (any) tex.MarkChanged(r - 1, r - 1);
        }
    }

private:
#if defined(__SSE2__)
    // Sixteen RGBA pixels at a time, for as many whole sixteens as the row
    // has; x is left where the rest begins. All five palette values share
    // red, green and blue and differ in alpha only (byte 3 of a pixel), so a
    // pixel is that shared part with the alpha its code selects.
    bool WriteRow16(const std::uint8_t* row, std::uint8_t* line, const Palette& palette, int& x, bool& changed) const {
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
        bool any = false;
        for (; x + 16 <= m_w; x += 16) {
            const __m128i codes = _mm_loadu_si128(reinterpret_cast<const __m128i*>(row + x));
            const __m128i written = _mm_cmpgt_epi8(codes, one);
            const int bits = _mm_movemask_epi8(written);
            if (bits == 0) continue;
            any = true;
            __m128i alpha = zero;
            for (int i = 0; i < 5; ++i) alpha = _mm_or_si128(alpha, _mm_and_si128(_mm_cmpeq_epi8(codes, codeOf[i]), alphaOf[i]));
            const __m128i alpha16[2] = {_mm_unpacklo_epi8(zero, alpha), _mm_unpackhi_epi8(zero, alpha)};
            const __m128i mask16[2] = {_mm_unpacklo_epi8(written, written), _mm_unpackhi_epi8(written, written)};
            for (int q = 0; q < 4; ++q) {
                const __m128i a16 = alpha16[q / 2], m16 = mask16[q / 2];
                const __m128i a32 = q % 2 ? _mm_unpackhi_epi16(zero, a16) : _mm_unpacklo_epi16(zero, a16);
                const __m128i m32 = q % 2 ? _mm_unpackhi_epi16(m16, m16) : _mm_unpacklo_epi16(m16, m16);
                __m128i* dst = reinterpret_cast<__m128i*>(line + static_cast<std::size_t>(x + q * 4) * 4);
                const __m128i value = _mm_or_si128(rgb, a32);
                const __m128i old = bits == 0xFFFF && changed ? zero : _mm_loadu_si128(dst);
                const __m128i out = _mm_or_si128(_mm_and_si128(m32, value), _mm_andnot_si128(m32, old));
                if (!changed) changed = _mm_movemask_epi8(_mm_cmpeq_epi8(out, old)) != 0xFFFF;
                _mm_storeu_si128(dst, out);
            }
        }
        return any;
    }
#endif

    const Texture2D& m_tex;
    int m_w, m_h;
    std::uint32_t m_stride;
    std::uint64_t m_inverse;
    std::size_t m_size;
    std::unique_ptr<std::uint8_t[]> m_bytes;
};

// The walk loop does as little as it can per pixel, because it runs once per
// pixel of the region:
// - Every neighbour test is taken without a branch: the neighbour's byte is
//   read and its "not reached" bit cleared, and its offset is written to the
//   queue and kept only when the bit was set. Which neighbours are new is
//   close to a coin toss, and mispredicted branches would cost more.
// - The queue is a plain array that the live part is moved back to the front
//   of (or that grows) at checkpoints, every kBatch pixels, where the next
//   batch of look values is drawn too; between checkpoints nothing is checked
//   but the rows, two comparisons: the classified rows always form one run
//   lo .. hi around the seed's (a row is classified when a pixel next to it
//   leaves the queue, and those lie in classified rows), and a pixel's
//   neighbours are ready when its offset lies in [inLo, inHi).
// - Every pixel enters the queue at most once, so it never holds more than
//   the texture's pixels; holding more is the guard against runaway growth.
template <int Bpp, class Look>
std::size_t WalkBreadthFirst(Texture2D& tex, int sx, int sy, const Palette& palette, bool& changed) {
    constexpr std::size_t kBatch = 256;  // a multiple of Rolls::kBatch
    // A new generator per textured fill; a solid one draws nothing.
    platform::Random rng = Look::kRandom ? Quorvin::MathExtensions::GetRandom() : platform::Random(0);
    Look look(rng);
    std::uint8_t codes[kBatch];
    const std::uint8_t* code = codes + kBatch;  // empty: the first checkpoint fills it

    const std::size_t limit = static_cast<std::size_t>(tex.width()) * static_cast<std::size_t>(tex.height());
    CandidateBytes state(tex);
    const std::uint32_t stride = state.Stride();
    std::uint8_t* const map = state.Data();

    std::vector<std::uint32_t> queue(4096);
    std::uint32_t* buf = queue.data();
    std::size_t head = 0, tail = 0;
    std::size_t peakQueue = queue.size();

    const std::uint32_t seed = state.At(sx, sy);
    int lo = state.RowOf(seed), hi = lo;
    state.Classify(lo);
    std::uint32_t inLo = 0, inHi = 0;  // empty: the first pixel sets them

    auto take = [&](std::uint32_t at) {
        const std::uint8_t was = map[at];
        map[at] = static_cast<std::uint8_t>(was & 0xFEu);
        buf[tail] = at;
        tail += was & 1u;
    };

    take(seed);
    bool guard = false;
    while (head != tail) {
        if (code == codes + kBatch) [[unlikely]] {
            look.Next(codes, kBatch);
            code = codes;
            // Room for the batch's pushes, four a pixel, and one spare write.
            if (queue.size() - tail < 4 * kBatch + 4) {
                const std::size_t n = tail - head;
                if (n > limit) {
                    guard = true;
                    break;
                }
                if (n + 4 * kBatch + 4 > queue.size() / 2) {
                    std::vector<std::uint32_t> bigger(queue.size() * 2);
                    std::copy(buf + head, buf + tail, bigger.begin());
                    queue.swap(bigger);
                    peakQueue = std::max(peakQueue, queue.size() + bigger.size());
                } else {
                    std::copy(buf + head, buf + tail, buf);
                }
                buf = queue.data();
                head = 0;
                tail = n;
            }
        }
        const std::uint32_t at = buf[head++];
        if (at < inLo || at >= inHi) [[unlikely]] {
            const int r = state.RowOf(at);
            if (r == lo) state.Classify(--lo);
            if (r == hi) state.Classify(++hi);
            inLo = static_cast<std::uint32_t>(lo + 1) * stride;
            inHi = static_cast<std::uint32_t>(hi) * stride;
        }
        map[at] = *code++;
        take(at + 1);  // right, left, up, down
        take(at - 1);
        take(at + stride);
        take(at - stride);
    }
    if (guard) platform::Log::Error("fill stopped: its queue outgrew the texture");
    state.WritePixels<Bpp>(tex, lo, hi, palette, changed);
    return state.Bytes() + peakQueue * sizeof(std::uint32_t);
}

// ---------------------------------------------------------------- span walk

// Bit row r is to be scanned between columns cl and cr for unreached
// fillable runs; the range is a run just filled in row r - dr (dr 0 for the
// seed). A run found may reach past either end of the range: under those
// overhangs the row it came from is scanned again; the rest of that row is
// the run that led here.
struct Segment {
    int r, cl, cr, dr;
};

template <int Bpp>
bool SpanDiffers(const std::uint8_t* line, int n, std::uint32_t value) {
    for (int i = 0; i < n; ++i)
        if (std::memcmp(line + static_cast<std::size_t>(i) * Bpp, &value, Bpp) != 0) return true;
    return false;
}

// Sets `changed` when a pixel of the region took a new value.
template <int Bpp>
std::size_t WalkSpans(Texture2D& tex, int sx, int sy, std::uint32_t value, bool& changed) {
    const int w = tex.width();
    const int h = tex.height();
    CandidateBits bits(tex);
    std::uint8_t* data = tex.RawData();
    const std::size_t limit = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);

    std::vector<Segment> stack;
    stack.reserve(256);
    stack.push_back({sy + 1, sx + 1, sx + 1, 0});
    int rMin = sy + 1, rMax = sy + 1;
    bool guard = false;
    auto push = [&](int r, int cl, int cr, int dr) {
        if (r < 1 || r > h) return;
        if (stack.size() >= limit) {  // the guard against runaway growth
            guard = true;
            return;
        }
        stack.push_back({r, cl, cr, dr});
    };
    while (!stack.empty() && !guard) {
        const Segment s = stack.back();
        stack.pop_back();
        std::uint64_t* row = bits.Row(s.r);
        int c = s.cl;
        for (;;) {
            c = CandidateBits::NextSet(row, c, s.cr);
            if (c < 0) break;
            const int a = c == s.cl ? CandidateBits::RunStart(row, c) : c;
            const int b = CandidateBits::RunEnd(row, c);
            CandidateBits::ClearRange(row, a, b);
            std::uint8_t* line = data + (static_cast<std::size_t>(s.r - 1) * static_cast<std::size_t>(w) +
                                         static_cast<std::size_t>(a - 1)) * Bpp;
            if constexpr (Bpp == 4) {
                std::uint32_t* px = reinterpret_cast<std::uint32_t*>(line);  // RGBA rows are 4-byte aligned
                // Compared only until the first pixel that changes.
                if (!changed) changed = std::any_of(px, px + (b - a + 1), [value](std::uint32_t p) { return p != value; });
                std::fill(px, px + (b - a + 1), value);
            } else {
                if (!changed) changed = SpanDiffers<Bpp>(line, b - a + 1, value);
                for (int i = 0; i <= b - a; ++i) Put<Bpp>(line, static_cast<std::size_t>(i), value);
            }
            rMin = std::min(rMin, s.r);
            rMax = std::max(rMax, s.r);
            if (s.dr == 0) {
                push(s.r + 1, a, b, 1);
                push(s.r - 1, a, b, -1);
            } else {
                push(s.r + s.dr, a, b, s.dr);
                if (a < s.cl) push(s.r - s.dr, a, s.cl - 1, -s.dr);
                if (b > s.cr) push(s.r - s.dr, s.cr + 1, b, -s.dr);
            }
            c = b + 2;  // b + 1 is a clear bit
            if (c > s.cr) break;
        }
    }
    if (guard) platform::Log::Error("fill stopped: its span stack outgrew the texture");
    tex.MarkChanged(rMin - 1, rMax - 1);
    return bits.Bytes() + stack.capacity() * sizeof(Segment);
}

template <class Look>
std::size_t Walk(Texture2D& tex, int x, int y, Color color, bool& changed) {
    const Palette palette(color);
    return tex.BytesPerPixel() == 4 ? WalkBreadthFirst<4, Look>(tex, x, y, palette, changed)
                                    : WalkBreadthFirst<3, Look>(tex, x, y, palette, changed);
}

}  // namespace

bool ColoringFill::IsFillable(const Texture2D& texture, int x, int y) {
    if (x < 0 || y < 0 || x >= texture.width() || y >= texture.height()) return false;
    const int bpp = texture.BytesPerPixel();
    return LightBytes(texture.RawData() + (static_cast<std::size_t>(y) * static_cast<std::size_t>(texture.width()) +
                                           static_cast<std::size_t>(x)) *
                                              static_cast<std::size_t>(bpp));
}

void ColoringFill::Fill(Texture2D& texture, int x, int y, Color color, TextureType colorTexture) {
    if (colorTexture != TextureType::Solid) {
        FillBreadthFirst(texture, x, y, color, colorTexture);
        return;
    }
    m_lastScratchBytes = 0;
    m_lastChanged = false;
    if (!IsFillable(texture, x, y)) return;
    const std::uint32_t value = Pack(color.ToColor32());
    m_lastScratchBytes =
        texture.BytesPerPixel() == 4 ? WalkSpans<4>(texture, x, y, value, m_lastChanged)
                                     : WalkSpans<3>(texture, x, y, value, m_lastChanged);
}

void ColoringFill::FillBreadthFirst(Texture2D& texture, int x, int y, Color color, TextureType colorTexture) {
    m_lastScratchBytes = 0;
    m_lastChanged = false;
    if (!IsFillable(texture, x, y)) return;
    switch (colorTexture) {
        case TextureType::Solid:
            m_lastScratchBytes = Walk<SolidLook>(texture, x, y, color, m_lastChanged);
            break;
        case TextureType::Pencil:
            m_lastScratchBytes = Walk<PencilLook>(texture, x, y, color, m_lastChanged);
            break;
        case TextureType::Glitter:
            m_lastScratchBytes = Walk<GlitterLook>(texture, x, y, color, m_lastChanged);
            break;
    }
}

}  // namespace Puddlefern::Coloring
