// The per-pixel work of the software renderer: packed RGBA pixels (red in
// the low byte), rounding divisions by 255, bilinear mixing and source-over
// blending, and one run of covered pixels sampled point or bilinear, times a
// tint. Private to SoftwareRenderer.cpp.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/Math.h"

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

namespace platform::spans {

inline std::uint32_t Pack(unsigned r, unsigned g, unsigned b, unsigned a) { return r | (g << 8) | (b << 16) | (a << 24); }

// x / 255 rounded to nearest, exact for 0 <= x <= 255 * 255.
inline unsigned Div255(unsigned x) {
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Mixes two packed pixels, w/256 of the second, rounded; two channels at a time.
inline std::uint32_t Lerp(std::uint32_t p, std::uint32_t q, unsigned w) {
    const unsigned iw = 256 - w;
    std::uint32_t rb = (((p & 0x00FF00FFu) * iw + (q & 0x00FF00FFu) * w + 0x00800080u) >> 8) & 0x00FF00FFu;
    std::uint32_t ga = ((((p >> 8) & 0x00FF00FFu) * iw + ((q >> 8) & 0x00FF00FFu) * w + 0x00800080u) >> 8) & 0x00FF00FFu;
    return rb | (ga << 8);
}

#if defined(__SSE2__)
// Lerp(Lerp(a[0], a[1], wx), Lerp(b[0], b[1], wx), wy) with the same rounding,
// all four channels of both rows at once in 16-bit lanes (no lane passes 65535).
inline std::uint32_t LerpQuad(const std::uint32_t* a, const std::uint32_t* b, unsigned wx, unsigned wy) {
    const __m128i zero = _mm_setzero_si128(), half = _mm_set1_epi16(128);
    const __m128i rows = _mm_unpacklo_epi64(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(a)),
                                            _mm_loadl_epi64(reinterpret_cast<const __m128i*>(b)));
    const __m128i wxs =
        _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - wx)), _mm_set1_epi16(static_cast<short>(wx)));
    const __m128i top = _mm_mullo_epi16(_mm_unpacklo_epi8(rows, zero), wxs);  // a[0] * (256 - wx), a[1] * wx
    const __m128i bottom = _mm_mullo_epi16(_mm_unpackhi_epi8(rows, zero), wxs);
    const __m128i across = _mm_srli_epi16(
        _mm_add_epi16(_mm_add_epi16(_mm_unpacklo_epi64(top, bottom), _mm_unpackhi_epi64(top, bottom)), half), 8);
    const __m128i wys =
        _mm_unpacklo_epi64(_mm_set1_epi16(static_cast<short>(256 - wy)), _mm_set1_epi16(static_cast<short>(wy)));
    const __m128i up = _mm_mullo_epi16(across, wys);
    const __m128i mixed = _mm_srli_epi16(_mm_add_epi16(_mm_add_epi16(up, _mm_unpackhi_epi64(up, up)), half), 8);
    return static_cast<std::uint32_t>(_mm_cvtsi128_si32(_mm_packus_epi16(mixed, mixed)));
}
#endif

// Div255 of both 16-bit lanes (bits 0-15 and 16-31) at once; exact while each lane <= 255 * 255.
inline std::uint32_t Div255Lanes(std::uint32_t x) {
    x += 0x00800080u;
    return ((x + ((x >> 8) & 0x00FF00FFu)) >> 8) & 0x00FF00FFu;
}

// Source-over of `src` on `dst`: colour = src * a + dst * (1 - a), alpha = a + dst.a * (1 - a),
// each rounded to the nearest byte.
inline std::uint32_t Blend(std::uint32_t src, std::uint32_t dst) {
    const unsigned a = src >> 24;
    if (a == 255) return src;
    if (a == 0) return dst;
    const unsigned ia = 255 - a;
    const std::uint32_t s = src | 0xFF000000u;  // 255 * a / 255 = a: the alpha lane comes out right
    const std::uint32_t rb = Div255Lanes((s & 0x00FF00FFu) * a + (dst & 0x00FF00FFu) * ia);
    const std::uint32_t ga = Div255Lanes(((s >> 8) & 0x00FF00FFu) * a + ((dst >> 8) & 0x00FF00FFu) * ia);
    return rb | (ga << 8);
}

enum class Sample { Flat, Point, Bilinear, BilinearInside };
enum class Tint { Plain, AlphaOnly, Full };

struct SpanSource {
    const std::uint32_t* texels = nullptr;
    int width = 1;
    long long lastX = 0, lastY = 0;
    Color32 tint;
};

// A sample times the tint.
template <Tint kTint>
inline std::uint32_t Tinted(std::uint32_t src, Color32 tint) {
    if constexpr (kTint == Tint::AlphaOnly) {
        return (src & 0x00FFFFFFu) | (Div255((src >> 24) * tint.a) << 24);
    } else if constexpr (kTint == Tint::Full) {
        return Pack(Div255((src & 0xFF) * tint.r), Div255(((src >> 8) & 0xFF) * tint.g),
                    Div255(((src >> 16) & 0xFF) * tint.b), Div255((src >> 24) * tint.a));
    } else {
        return src;
    }
}

// Span below for a run along one texel row (an upright quad: dv == 0, so the
// row and its vertical weight hold for the whole run), with the same pixels.
// Point: the texel row is found once. Bilinear inside: so are both rows, and
// a texel pair that repeats (a magnified picture) is not read again; four
// equal texels are the sample whatever the weights (Lerp(p, p, w) == p).
template <Sample kSample, Tint kTint>
void SpanAlongRow(std::uint32_t* d, int count, long long fu, long long fv, long long du, const SpanSource& t) {
    if constexpr (kSample == Sample::Point) {
        const std::uint32_t* row = t.texels + std::clamp((fv + 32768) >> 16, 0LL, t.lastY) * t.width;
        for (int i = 0; i < count; ++i, fu += du)
            d[i] = Blend(Tinted<kTint>(row[std::clamp((fu + 32768) >> 16, 0LL, t.lastX)], t.tint), d[i]);
    } else {
        static_assert(kSample == Sample::BilinearInside);
        const std::uint32_t* ra = t.texels + (fv >> 16) * t.width;
        const std::uint32_t* rb = ra + t.width;
        const unsigned wy = static_cast<unsigned>((fv >> 8) & 0xFF);
        long long last = -1;
        bool same = false;
        for (int i = 0; i < count; ++i, fu += du) {
            const long long x = fu >> 16;
            if (x != last) {
                last = x;
                same = ra[x + 1] == ra[x] && rb[x] == ra[x] && rb[x + 1] == ra[x];
            }
            std::uint32_t src = ra[x];
            if (!same) {
                const unsigned wx = static_cast<unsigned>((fu >> 8) & 0xFF);
#if defined(__SSE2__)
                src = LerpQuad(ra + x, rb + x, wx, wy);
#else
                src = Lerp(Lerp(ra[x], ra[x + 1], wx), Lerp(rb[x], rb[x + 1], wx), wy);
#endif
            }
            d[i] = Blend(Tinted<kTint>(src, t.tint), d[i]);
        }
    }
}

// One run of covered pixels; fu, fv are texel coordinates in 16.16 fixed point.
template <Sample kSample, Tint kTint>
void Span(std::uint32_t* d, int count, long long fu, long long fv, long long du, long long dv, const SpanSource& t) {
    if constexpr (kSample == Sample::Point || kSample == Sample::BilinearInside)
        if (dv == 0) return SpanAlongRow<kSample, kTint>(d, count, fu, fv, du, t);
    const std::uint32_t flat = Pack(t.tint.r, t.tint.g, t.tint.b, t.tint.a);
    for (int i = 0; i < count; ++i, fu += du, fv += dv) {
        std::uint32_t src;
        if constexpr (kSample == Sample::Flat) {
            src = flat;
        } else if constexpr (kSample == Sample::Point) {
            const long long tx = std::clamp((fu + 32768) >> 16, 0LL, t.lastX);
            const long long ty = std::clamp((fv + 32768) >> 16, 0LL, t.lastY);
            src = t.texels[ty * t.width + tx];
        } else {
            const long long ix = fu >> 16, iy = fv >> 16;  // floor
            const unsigned wx = static_cast<unsigned>((fu >> 8) & 0xFF), wy = static_cast<unsigned>((fv >> 8) & 0xFF);
            long long xa = ix, xb = ix + 1, ya = iy, yb = iy + 1;
            if constexpr (kSample == Sample::Bilinear) {  // near an edge: clamp to the edge texels
                xa = std::clamp(xa, 0LL, t.lastX);
                xb = std::clamp(xb, 0LL, t.lastX);
                ya = std::clamp(ya, 0LL, t.lastY);
                yb = std::clamp(yb, 0LL, t.lastY);
            }
            const std::uint32_t* ra = t.texels + ya * t.width;
            const std::uint32_t* rb = t.texels + yb * t.width;
            src = ra[xa];
            // Four equal texels mix to themselves whatever the weights (Lerp(p, p, w) == p):
            // inside a region of one colour, or where line art is clear, that is the sample.
            if (ra[xb] != src || rb[xa] != src || rb[xb] != src) {
#if defined(__SSE2__)
                if constexpr (kSample == Sample::BilinearInside) {
                    src = LerpQuad(ra + xa, rb + xa, wx, wy);
                } else {
                    src = Lerp(Lerp(ra[xa], ra[xb], wx), Lerp(rb[xa], rb[xb], wx), wy);
                }
#else
                src = Lerp(Lerp(ra[xa], ra[xb], wx), Lerp(rb[xa], rb[xb], wx), wy);
#endif
            }
        }
        if constexpr (kSample != Sample::Flat) src = Tinted<kTint>(src, t.tint);
        d[i] = Blend(src, d[i]);
    }
}

// Narrows [from, to) to the steps i at which 0 <= f + step * i and
// (f + step * i) >> 16 < last: the samples whose texel and the next lie inside.
inline void InsideStretch(long long f, long long step, long long last, int& from, int& to) {
    const long long limit = last << 16;  // f < limit exactly when f >> 16 < last
    auto inside = [&](long long i) { return f + step * i >= 0 && f + step * i < limit; };
    if (step == 0) {
        if (!inside(0)) to = from;
        return;
    }
    // The inside steps form one stretch: estimate its ends, then settle them exactly.
    const double a = static_cast<double>(-f) / static_cast<double>(step);
    const double b = static_cast<double>(limit - f) / static_cast<double>(step);
    long long lo = static_cast<long long>(std::floor(std::min(a, b))) - 1;
    long long hi = static_cast<long long>(std::ceil(std::max(a, b))) + 1;
    lo = std::clamp<long long>(lo, from, to);
    hi = std::clamp<long long>(hi, from, to);
    while (lo < hi && !inside(lo)) ++lo;
    while (hi > lo && !inside(hi - 1)) --hi;
    from = static_cast<int>(lo);
    to = static_cast<int>(hi);
}

template <Sample kSample>
void SpanTinted(Tint tint, std::uint32_t* d, int count, long long fu, long long fv, long long du, long long dv,
                const SpanSource& t) {
    switch (tint) {
        case Tint::Plain: return Span<kSample, Tint::Plain>(d, count, fu, fv, du, dv, t);
        case Tint::AlphaOnly: return Span<kSample, Tint::AlphaOnly>(d, count, fu, fv, du, dv, t);
        case Tint::Full: return Span<kSample, Tint::Full>(d, count, fu, fv, du, dv, t);
    }
}

}  // namespace platform::spans
