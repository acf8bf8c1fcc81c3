// The looks of a fill: the palette of values it writes (the colour, and the
// colour at alphas 0.1 .. 0.4), the random rolls of the textured looks, and
// the solid, pencil and glitter looks that turn rolls into per-pixel codes.
#pragma once

#include <cstdint>

#include "platform/Math.h"
#include "platform/Random.h"

namespace Puddlefern::Coloring::FillParts {

// The values a fill writes: [0] the colour as given, [k] (k = 1 .. 4) its
// red, green and blue with alpha k * 0.1, the pencil strokes and glitter specks.
struct Palette {
    std::uint32_t value[5];
    explicit Palette(platform::Color c);
};

// A pixel's code in the walk's map once written: (palette index + 1) * 2.
constexpr std::uint8_t Code(int paletteIndex) { return static_cast<std::uint8_t>((paletteIndex + 1) * 2); }

// The textured looks need, per pixel, a roll r in 1 .. 99 and, when r is
// above 89, an alpha step k in 1 .. 4. Both come from one integer q in
// [0, 396): r = q / 4 + 1 and k = q % 4 + 1, which gives every (r, k) the
// same odds as two separate draws. q is (u * 396) >> 16 for a uniform 16-bit
// u: each q has odds within 0.3% of 1/396, and a roll above 89 comes with
// odds 6619/65536, within one part in 10^4 of 10/99.
//
// The rolls come in batches of 16 from two xorshift128+ streams side by side
// (each step gives u0 .. u3 from the four 16-bit quarters of stream 0's
// output, low first, then u4 .. u7 from stream 1's), seeded through
// SplitMix64 from the fill's own new generator (MathExtensions). Rolling
// from the platform generator directly costs about 3 ns a pixel, through a
// call with its state in memory: a third of the whole walk. Eight rolls at a
// time in SSE2 registers cost a small fraction of that; the plain C++
// computes the same rolls on every target.
class Rolls {
public:
    static constexpr int kBatch = 16;

    explicit Rolls(platform::Random& rng);
    // A uniform k in 1 .. 4 from outside the streams, for the pencil's first alpha.
    int ExtraK() const { return static_cast<int>(m_extra >> 62) + 1; }

    // The next 16 rolls q, in plain C++.
    void Next16(std::uint32_t q[16]);
#if defined(__SSE2__)
    // The same 16 rolls as 16-bit lanes of two vectors.
    void Next16Sse2(void* q2);  // __m128i[2]
#endif

private:
    std::uint64_t m_state[4];  // s[0] of streams 0 and 1, then s[1] of both
    std::uint64_t m_extra;
};

// Each look fills a batch of bytes, the next pixels' codes in walk order; n
// is a multiple of Rolls::kBatch. `portable`: plain C++ only, as on targets
// without SSE2; the codes are the same either way.
struct SolidLook {
    static constexpr bool kRandom = false;
    SolidLook(platform::Random&, bool) {}
    void Next(std::uint8_t* out, int n);
};

// One alpha, drawn before the walk, lasts until a roll above 89 (q >= 356)
// picks a new one, k.
struct PencilLook {
    static constexpr bool kRandom = true;
    Rolls rolls;
    std::uint8_t current;
    bool portable;
    PencilLook(platform::Random& rng, bool portable_) : rolls(rng), current(Code(rolls.ExtraK())), portable(portable_) {}
    void Next(std::uint8_t* out, int n);
};

// The colour as given, except a see-through speck of alpha k after a roll
// above 89 (q >= 356).
struct GlitterLook {
    static constexpr bool kRandom = true;
    Rolls rolls;
    bool portable;
    GlitterLook(platform::Random& rng, bool portable_) : rolls(rng), portable(portable_) {}
    void Next(std::uint8_t* out, int n);
};

}  // namespace Puddlefern::Coloring::FillParts
