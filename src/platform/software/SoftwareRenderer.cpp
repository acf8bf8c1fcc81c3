#include "platform/software/SoftwareRenderer.h"

#include <algorithm>
#include <bit>
#include <cmath>
#include <cstring>
#include <functional>
#ifndef __EMSCRIPTEN__
#include <thread>
#endif

#include "platform/Texture2D.h"
#include "platform/software/PixelSpans.h"

namespace platform {

using namespace spans;

static_assert(std::endian::native == std::endian::little, "packed pixels assume R, G, B, A byte order");

namespace {

// Pixel-centre range [lo, hi) of the pixels whose centres lie in [a, b).
inline void CentreRange(double a, double b, int& lo, int& hi) {
    lo = static_cast<int>(std::ceil(a - 0.5));
    hi = static_cast<int>(std::ceil(b - 0.5));
}

// For f(px) = f0 + df * px, narrows the columns [lo, hi] to those whose centres
// may give 0 <= f < 1, with a column of slack either side. False when none can.
bool Narrow(double f0, double df, int& lo, int& hi) {
    if (df == 0) return f0 >= 0 && f0 < 1;
    double a = (0 - f0) / df, b = (1 - f0) / df;
    if (a > b) std::swap(a, b);
    lo = std::max(lo, static_cast<int>(std::max(std::floor(a - 0.5), -1e8)) - 1);
    hi = std::min(hi, static_cast<int>(std::min(std::ceil(b - 0.5), 1e8)) + 1);
    return lo <= hi;
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height) {
#ifndef __EMSCRIPTEN__
    m_bandThreads = static_cast<int>(std::min(3u, std::max(1u, std::thread::hardware_concurrency()) - 1));
#endif
    Resize(width, height);
}

void SoftwareRenderer::Resize(int width, int height) {
    m_width = std::clamp(width, 1, Texture2D::kMaxDimension);
    m_height = std::clamp(height, 1, Texture2D::kMaxDimension);
    m_pixels.assign(static_cast<std::size_t>(m_width) * m_height, 0xFFFFFFFFu);
    m_drawn = false;  // the next draw repaints everything
}

Vector2 SoftwareRenderer::OutputSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }

Color32 SoftwareRenderer::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
    std::uint32_t p = m_pixels[static_cast<std::size_t>(y) * m_width + x];
    return {static_cast<std::uint8_t>(p), static_cast<std::uint8_t>(p >> 8), static_cast<std::uint8_t>(p >> 16),
            static_cast<std::uint8_t>(p >> 24)};
}

std::vector<std::uint8_t> SoftwareRenderer::ReadPixels(int& width, int& height) {
    width = m_width;
    height = m_height;
    std::vector<std::uint8_t> out(m_pixels.size() * 4);
    std::memcpy(out.data(), m_pixels.data(), out.size());
    return out;
}

const SoftwareRenderer::CachedTexture& SoftwareRenderer::Upload(const Texture2D& texture) {
    // The texture object itself is not const; the draw list only promises not to change its pixels.
    auto& source = const_cast<Texture2D&>(texture);
    CachedTexture& c = m_cache[texture.Id()];
    TexelBox box;
    bool pending = source.TakeUploadBox(box);
    if (c.width != texture.width() || c.height != texture.height()) {
        c.width = texture.width();
        c.height = texture.height();
        c.rgba.clear();
        c.rgba.resize(static_cast<std::size_t>(c.width) * c.height);
        box = {0, 0, c.width - 1, c.height - 1};
        pending = true;
        c.rowSeeThrough.assign(static_cast<std::size_t>(c.height), 0);
        c.seeThroughRows = 0;
    }
    if (pending) {
        const int bpp = texture.BytesPerPixel();
        const std::uint8_t* src = texture.RawData();
        const int count = box.xMax - box.xMin + 1;
        for (int y = box.yMin; y <= box.yMax; ++y) {
            std::uint32_t* dst = &c.rgba[static_cast<std::size_t>(y) * c.width + box.xMin];
            const std::uint8_t* row = src + (static_cast<std::size_t>(y) * c.width + box.xMin) * bpp;
            if (bpp == 4) {
                std::memcpy(dst, row, static_cast<std::size_t>(count) * 4);
            } else {
                for (int x = 0; x < count; ++x) dst[x] = Pack(row[x * 3], row[x * 3 + 1], row[x * 3 + 2], 255);
            }
        }
        m_stats.uploadedRows += box.yMax - box.yMin + 1;
        m_stats.uploadedTexels += static_cast<long long>(count) * (box.yMax - box.yMin + 1);
        c.changed = box;
        ++c.version;
        c.uploadedDraw = m_stats.draws;
        c.unscanned.Add(box);
    }
    c.lastDraw = m_stats.draws;
    return c;
}

void SoftwareRenderer::Draw(const DrawList& list) {
    ++m_stats.draws;
    const Color32 clear = list.clearColor.ToColor32();
    const std::size_t n = list.quads.size();
    m_keys.resize(n);
    m_textures.resize(n);
    for (std::size_t i = 0; i < n; ++i) {
        const DrawQuad& q = list.quads[i];
        QuadKey& k = m_keys[i];
        k.quad = q;
        m_textures[i] = q.texture ? &Upload(*q.texture) : nullptr;
        k.texture = q.texture ? q.texture->Id() : 0;
        k.version = q.texture ? m_textures[i]->version : 0;
        k.changed = q.texture ? m_textures[i]->changed : TexelBox{};
        k.textureWidth = q.texture ? m_textures[i]->width : 0;
        k.textureHeight = q.texture ? m_textures[i]->height : 0;
        k.point = q.texture && q.texture->filterMode == FilterMode::Point;
    }
    FindDamage(m_keys, clear);
    const std::uint32_t fill = Pack(clear.r, clear.g, clear.b, clear.a);
    for (const PixelBox& box : LastDamage()) {
        // What lies under an opaque flat quad covering the whole box never shows.
        std::size_t first = n;
        while (first > 0 && !Covers(list.quads[first - 1], m_textures[first - 1], box)) --first;
        const bool cleared = first == 0;
        if (!cleared) --first;
        auto paint = [&, first, cleared, fill](const PixelBox& band) {
            if (cleared)
                for (int y = band.y0; y < band.y1; ++y) {
                    std::uint32_t* row = &m_pixels[static_cast<std::size_t>(y) * m_width];
                    std::fill(row + band.x0, row + band.x1, fill);
                }
            for (std::size_t i = first; i < n; ++i) Rasterise(list.quads[i], m_textures[i], band);
        };
        PaintInBands(box, paint);
        m_stats.repaintedPixels += static_cast<long long>(box.x1 - box.x0) * static_cast<long long>(box.y1 - box.y0);
    }
    std::swap(m_last, m_keys);
    m_lastClear = clear;
    m_drawn = true;
    std::erase_if(m_cache, [&](const auto& entry) { return m_stats.draws - entry.second.lastDraw > kEvictAfterDraws; });
    m_stats.cachedTextures = static_cast<int>(m_cache.size());
}

// Rows are painted independently (a pixel depends on its own row alone), so
// a big box is split into bands of rows painted side by side: the same
// pixels, in less time. Browsers without threads paint in one band.
void SoftwareRenderer::PaintInBands(const PixelBox& box, const std::function<void(const PixelBox&)>& paint) {
    const long long area = static_cast<long long>(box.x1 - box.x0) * static_cast<long long>(box.y1 - box.y0);
    const int bands = area < kBandPixels ? 1 : std::min(m_bandThreads + 1, box.y1 - box.y0);
    if (bands <= 1) {
        paint(box);
        return;
    }
#ifndef __EMSCRIPTEN__
    std::vector<std::thread> helpers;
    helpers.reserve(static_cast<std::size_t>(bands - 1));
    const int rows = box.y1 - box.y0;
    int painted = box.y0;  // the bands below this row are (being) painted by helpers
    for (int b = 0; b + 1 < bands; ++b) {
        PixelBox band = box;
        band.y0 = box.y0 + rows * b / bands;
        band.y1 = box.y0 + rows * (b + 1) / bands;
        try {
            helpers.emplace_back([&paint, band] { paint(band); });
        } catch (...) {  // no thread to be had: this thread paints the rest
            break;
        }
        painted = band.y1;
    }
    PixelBox rest = box;
    rest.y0 = painted;
    paint(rest);
    for (std::thread& t : helpers) t.join();
#else
    paint(box);
#endif
}

bool SoftwareRenderer::Same(const QuadKey& a, const QuadKey& b) { return a.version == b.version && SameButTexels(a, b); }

// Apart from the texels: the texture's version is ignored here, and its size is
// checked since a resized texture is a whole new set of texels.
bool SoftwareRenderer::SameButTexels(const QuadKey& a, const QuadKey& b) {
    const DrawQuad &p = a.quad, &q = b.quad;
    if (a.texture != b.texture || a.point != b.point || a.textureWidth != b.textureWidth ||
        a.textureHeight != b.textureHeight)
        return false;
    if (!(p.uv == q.uv) || p.color.r != q.color.r || p.color.g != q.color.g || p.color.b != q.color.b ||
        p.color.a != q.color.a || p.clipped != q.clipped || (p.clipped && !(p.clip == q.clip)))
        return false;
    for (int i = 0; i < 4; ++i)
        if (p.corners[i].x != q.corners[i].x || p.corners[i].y != q.corners[i].y) return false;
    return true;
}

bool SoftwareRenderer::Opaque(const CachedTexture& c) const {
    if (c.uploadedDraw == m_stats.draws) return false;
    if (!c.unscanned.Empty()) {
        for (int y = c.unscanned.yMin; y <= c.unscanned.yMax; ++y) {
            const std::uint32_t* row = &c.rgba[static_cast<std::size_t>(y) * c.width];
            std::uint32_t all = 0xFF000000u;
            for (int x = 0; x < c.width; ++x) all &= row[x];
            const std::uint8_t seeThrough = all != 0xFF000000u;
            c.seeThroughRows += seeThrough - c.rowSeeThrough[static_cast<std::size_t>(y)];
            c.rowSeeThrough[static_cast<std::size_t>(y)] = seeThrough;
        }
        c.unscanned = {};
    }
    return c.seeThroughRows == 0;
}

bool SoftwareRenderer::Covers(const DrawQuad& q, const CachedTexture* tex, const PixelBox& box) const {
    // Opaque texels stay opaque through either sampling (a mix of alphas of 255
    // is 255) and through a tint of full alpha.
    if (q.color.ToColor32().a != 255 || (q.texture && !(tex && Opaque(*tex)))) return false;
    const Vector2* c = q.corners;
    if (c[0].x != c[1].x || c[2].x != c[3].x || c[0].y != c[3].y || c[1].y != c[2].y) return false;
    const PixelBox bounds = Bounds(q);
    if (bounds.Empty() || box.x0 < bounds.x0 || box.x1 > bounds.x1 || box.y0 < bounds.y0 || box.y1 > bounds.y1) return false;
    // The rasteriser's own test at the box's corners: on an upright quad s
    // grows with x alone and t with y alone, so the corners inside means all inside.
    const double ox = c[0].x, oy = c[0].y;
    const double ux = c[3].x - ox, uy = c[3].y - oy;
    const double vx = c[1].x - ox, vy = c[1].y - oy;
    const double det = ux * vy - uy * vx;
    if (!(std::fabs(det) > 1e-9)) return false;
    const double dsdx = vy / det, dsdy = -vx / det;
    const double dtdx = -uy / det, dtdy = ux / det;
    for (int y : {box.y0, box.y1 - 1})
        for (int x : {box.x0, box.x1 - 1}) {
            const double py = y + 0.5 - oy, px = x + 0.5;
            const double s0 = -ox * dsdx + py * dsdy, t0 = -ox * dtdx + py * dtdy;  // as Rasterise has them
            const double s = s0 + px * dsdx, t = t0 + px * dtdx;
            if (!(s >= 0 && s < 1 && t >= 0 && t < 1)) return false;
        }
    return true;
}

SoftwareRenderer::PixelBox SoftwareRenderer::Bounds(const DrawQuad& q) const {
    // The parallelogram spanned by the bottom-left, top-left and bottom-right corners.
    const double ox = q.corners[0].x, oy = q.corners[0].y;
    const double ux = q.corners[3].x - ox, uy = q.corners[3].y - oy;
    const double vx = q.corners[1].x - ox, vy = q.corners[1].y - oy;
    double minX = std::min({ox, ox + ux, ox + vx, ox + ux + vx}), maxX = std::max({ox, ox + ux, ox + vx, ox + ux + vx});
    double minY = std::min({oy, oy + uy, oy + vy, oy + uy + vy}), maxY = std::max({oy, oy + uy, oy + vy, oy + uy + vy});
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) return {};
    PixelBox b;
    b.x0 = std::max(0, static_cast<int>(std::floor(std::max(minX, -1.0))));
    b.x1 = std::min(m_width, static_cast<int>(std::ceil(std::min(maxX, 1e7))));
    b.y0 = std::max(0, static_cast<int>(std::floor(std::max(minY, -1.0))));
    b.y1 = std::min(m_height, static_cast<int>(std::ceil(std::min(maxY, 1e7))));
    if (q.clipped) {
        int cx0, cx1, cy0, cy1;
        CentreRange(q.clip.xMin(), q.clip.xMax(), cx0, cx1);
        CentreRange(q.clip.yMin(), q.clip.yMax(), cy0, cy1);
        b.x0 = std::max(b.x0, cx0);
        b.x1 = std::min(b.x1, cx1);
        b.y0 = std::max(b.y0, cy0);
        b.y1 = std::min(b.y1, cy1);
    }
    if (b.Empty()) return {};
    return b;
}

namespace {

long long Area(const SoftwareRenderer::PixelBox& b) {
    return static_cast<long long>(b.x1 - b.x0) * static_cast<long long>(b.y1 - b.y0);
}

SoftwareRenderer::PixelBox Union(const SoftwareRenderer::PixelBox& a, const SoftwareRenderer::PixelBox& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

bool Overlap(const SoftwareRenderer::PixelBox& a, const SoftwareRenderer::PixelBox& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

}  // namespace

void SoftwareRenderer::FindDamage(const std::vector<QuadKey>& keys, Color32 clear) {
    m_damageCount = 0;
    if (!m_drawn || !(clear == m_lastClear)) {
        m_damage[m_damageCount++] = {0, 0, m_width, m_height};
        return;
    }
    // The lists agree on a first and a last stretch; what lies between differs.
    std::size_t lo = 0, endNew = keys.size(), endOld = m_last.size();
    while (lo < endNew && lo < endOld && Same(keys[lo], m_last[lo])) ++lo;
    while (endNew > lo && endOld > lo && Same(keys[endNew - 1], m_last[endOld - 1])) {
        --endNew;
        --endOld;
    }
    if (endNew == endOld) {
        // The same number of quads between: a pair that differs only by this
        // draw's upload to its texture repaints only what the changed texels cover.
        for (std::size_t i = lo; i < endNew; ++i) {
            const QuadKey &now = keys[i], &before = m_last[i];
            if (now.version == before.version && SameButTexels(now, before)) continue;
            if (now.version == before.version + 1 && SameButTexels(now, before)) {
                AddDamage(TexelBounds(now, now.changed));
                continue;
            }
            AddDamage(Bounds(now.quad));
            AddDamage(Bounds(before.quad));
        }
        return;
    }
    for (std::size_t i = lo; i < endNew; ++i) AddDamage(Bounds(keys[i].quad));
    for (std::size_t i = lo; i < endOld; ++i) AddDamage(Bounds(m_last[i].quad));
}

SoftwareRenderer::PixelBox SoftwareRenderer::TexelBounds(const QuadKey& k, const TexelBox& texels) const {
    if (texels.Empty()) return {};
    const DrawQuad& q = k.quad;
    // A pixel reads the texels around its texel coordinate f = f0 + s * span
    // (texel centres at integers): the pair from floor(f), or the nearest
    // one. Half a texel of slack on top covers the fixed-point stepping;
    // edge texels also give every coordinate beyond them (sampling clamps).
    const double kSlack = 1.5, kFar = 1e30;
    auto range = [&](double f0, double span, int lo, int hi, int size, double& a, double& b) {
        const double from = lo <= 0 ? -kFar : lo - kSlack, to = hi >= size - 1 ? kFar : hi + kSlack;
        if (span == 0) {
            a = 0;
            b = f0 >= from && f0 <= to ? 1 : -1;
            return;
        }
        a = (from - f0) / span;
        b = (to - f0) / span;
        if (a > b) std::swap(a, b);
        a = std::max(a, 0.0);
        b = std::min(b, 1.0);
    };
    const double tw = k.textureWidth, th = k.textureHeight;
    double s0, s1, t0, t1;
    range(q.uv.x * tw - 0.5, q.uv.width * tw, texels.xMin, texels.xMax, k.textureWidth, s0, s1);
    range(q.uv.y * th - 0.5, q.uv.height * th, texels.yMin, texels.yMax, k.textureHeight, t0, t1);
    if (!(s0 <= s1) || !(t0 <= t1)) return {};
    const double ox = q.corners[0].x, oy = q.corners[0].y;
    const double ux = q.corners[3].x - ox, uy = q.corners[3].y - oy;
    const double vx = q.corners[1].x - ox, vy = q.corners[1].y - oy;
    double minX = kFar, maxX = -kFar, minY = kFar, maxY = -kFar;
    for (double s : {s0, s1})
        for (double t : {t0, t1}) {
            const double x = ox + s * ux + t * vx, y = oy + s * uy + t * vy;
            minX = std::min(minX, x);
            maxX = std::max(maxX, x);
            minY = std::min(minY, y);
            maxY = std::max(maxY, y);
        }
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) return Bounds(q);
    const PixelBox whole = Bounds(q);
    PixelBox b;  // a pixel of slack around
    b.x0 = std::max(whole.x0, static_cast<int>(std::floor(std::max(minX, -1e7))) - 1);
    b.x1 = std::min(whole.x1, static_cast<int>(std::ceil(std::min(maxX, 1e7))) + 1);
    b.y0 = std::max(whole.y0, static_cast<int>(std::floor(std::max(minY, -1e7))) - 1);
    b.y1 = std::min(whole.y1, static_cast<int>(std::ceil(std::min(maxY, 1e7))) + 1);
    if (b.Empty()) return {};
    return b;
}

// Boxes never overlap (a pixel is repainted once): a box that overlaps another
// is merged with it, as is one that costs little more merged than apart; past
// the limit the two cheapest to merge are merged.
void SoftwareRenderer::AddDamage(PixelBox box) {
    if (box.Empty()) return;
    for (bool merged = true; merged;) {
        merged = false;
        for (std::size_t i = 0; i < m_damageCount; ++i) {
            const PixelBox u = Union(box, m_damage[i]);
            if (Overlap(box, m_damage[i]) || Area(u) <= (Area(box) + Area(m_damage[i])) * 5 / 4) {
                box = u;
                m_damage[i] = m_damage[--m_damageCount];
                merged = true;
                break;
            }
        }
    }
    if (m_damageCount == kMaxDamageBoxes) {
        std::size_t best = 0;
        long long cost = -1;
        for (std::size_t i = 0; i < m_damageCount; ++i) {
            long long c = Area(Union(box, m_damage[i])) - Area(m_damage[i]);
            if (cost < 0 || c < cost) cost = c, best = i;
        }
        box = Union(box, m_damage[best]);
        m_damage[best] = m_damage[--m_damageCount];
        AddDamage(box);  // the larger box may now overlap others
        return;
    }
    m_damage[m_damageCount++] = box;
}

void SoftwareRenderer::Rasterise(const DrawQuad& q, const CachedTexture* tex, const PixelBox& damage) {
    const double ox = q.corners[0].x, oy = q.corners[0].y;
    const double ux = q.corners[3].x - ox, uy = q.corners[3].y - oy;  // bottom edge: s from 0 to 1
    const double vx = q.corners[1].x - ox, vy = q.corners[1].y - oy;  // left edge: t from 0 to 1
    const double det = ux * vy - uy * vx;
    if (!(std::fabs(det) > 1e-9)) return;
    const Color32 tint = q.color.ToColor32();
    if (tint.a == 0) return;

    // Runs are found within the quad's own pixel bounds (the screen and its clip
    // rectangle), then cut to the damage: a pixel gets the texel coordinates a
    // full repaint gives it.
    const PixelBox bounds = Bounds(q);
    const int x0 = bounds.x0, x1 = bounds.x1;
    const int y0 = std::max(bounds.y0, damage.y0), y1 = std::min(bounds.y1, damage.y1);
    if (x0 >= x1 || y0 >= y1 || std::max(x0, damage.x0) >= std::min(x1, damage.x1)) return;

    const bool point = q.texture && q.texture->filterMode == FilterMode::Point;
    const int tw = tex ? tex->width : 1, th = tex ? tex->height : 1;
    const Tint tintKind =
        tint.r == 255 && tint.g == 255 && tint.b == 255 ? (tint.a == 255 ? Tint::Plain : Tint::AlphaOnly) : Tint::Full;
    // s and t at pixel centre (px, py): s = (dx * vy - dy * vx) / det, t = (ux * dy - uy * dx) / det.
    const double dsdx = vy / det, dsdy = -vx / det;
    const double dtdx = -uy / det, dtdy = ux / det;
    // Texel coordinates (texel centres at integers) as functions of s and t, in 16.16 fixed point.
    const double kFix = 65536.0;
    const double texU = q.uv.width * static_cast<float>(tw), texV = q.uv.height * static_cast<float>(th);
    const double texU0 = q.uv.x * static_cast<float>(tw) - 0.5, texV0 = q.uv.y * static_cast<float>(th) - 0.5;
    const auto stepU = static_cast<long long>(std::llround(dsdx * texU * kFix));
    const auto stepV = static_cast<long long>(std::llround(dtdx * texV * kFix));
    SpanSource source;
    source.texels = tex ? tex->rgba.data() : nullptr;
    source.width = tw;
    source.lastX = tw - 1;
    source.lastY = th - 1;
    source.tint = tint;

    for (int y = y0; y < y1; ++y) {
        const double py = y + 0.5 - oy;
        const double s0 = -ox * dsdx + py * dsdy;  // s and t at px = 0
        const double t0 = -ox * dtdx + py * dtdy;
        int lo = x0, hi = x1 - 1;
        if (!Narrow(s0, dsdx, lo, hi) || !Narrow(t0, dtdx, lo, hi)) continue;
        // s and t are linear along the row, so the inside pixels are one run: find its ends exactly.
        auto inside = [&](int x) {
            const double px = x + 0.5, s = s0 + px * dsdx, t = t0 + px * dtdx;
            return s >= 0 && s < 1 && t >= 0 && t < 1;
        };
        while (lo <= hi && !inside(lo)) ++lo;
        while (hi >= lo && !inside(hi)) --hi;
        const int from = std::max(lo, damage.x0), to = std::min(hi, damage.x1 - 1);
        if (from > to) continue;

        std::uint32_t* d = &m_pixels[static_cast<std::size_t>(y) * m_width] + from;
        const int count = to - from + 1;
        if (!tex) {
            if (tint.a == 255)
                std::fill(d, d + count, Pack(tint.r, tint.g, tint.b, 255));
            else
                Span<Sample::Flat, Tint::Plain>(d, count, 0, 0, 0, 0, source);
            continue;
        }
        const double sLo = s0 + (lo + 0.5) * dsdx, tLo = t0 + (lo + 0.5) * dtdx;
        long long fu = std::llround((texU0 + sLo * texU) * kFix);
        long long fv = std::llround((texV0 + tLo * texV) * kFix);
        // Texels landing exactly on pixels (a line of text at its own size): bilinear weights
        // would all be zero, so sampling the nearest texel gives the same bytes, faster.
        const bool aligned = stepU == 65536 && stepV == 0 && (fu & 0xFFFF) == 0 && (fv & 0xFFFF) == 0;
        fu += stepU * (from - lo);  // the run's first repainted pixel
        fv += stepV * (from - lo);
        if (point || aligned) {
            SpanTinted<Sample::Point>(tintKind, d, count, fu, fv, stepU, stepV, source);
            continue;
        }
        // The pixels whose samples lie at least one texel from the right and
        // top edges (and not left of or below the texture) need no clamping:
        // they form one stretch of the run, drawn without it.
        int inFrom = 0, inTo = count;
        InsideStretch(fu, stepU, source.lastX, inFrom, inTo);
        InsideStretch(fv, stepV, source.lastY, inFrom, inTo);
        if (inFrom >= inTo) {
            SpanTinted<Sample::Bilinear>(tintKind, d, count, fu, fv, stepU, stepV, source);
            continue;
        }
        if (inFrom > 0) SpanTinted<Sample::Bilinear>(tintKind, d, inFrom, fu, fv, stepU, stepV, source);
        SpanTinted<Sample::BilinearInside>(tintKind, d + inFrom, inTo - inFrom, fu + stepU * inFrom, fv + stepV * inFrom,
                                           stepU, stepV, source);
        if (inTo < count)
            SpanTinted<Sample::Bilinear>(tintKind, d + inTo, count - inTo, fu + stepU * inTo, fv + stepV * inTo, stepU,
                                         stepV, source);
    }
}

}  // namespace platform
