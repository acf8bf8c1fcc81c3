/*
 * Draws textured, tinted parallelograms into an RGBA byte buffer on the CPU. Draw clears the
 * buffer and rasterises the quads in list order, each blended over what is already there.
 * Rasterise reads textures through Upload, which keeps an RGBA copy per texture id and refreshes
 * only the rows reported as changed; Draw then drops copies that have gone unused for too long.
 * Pixel and ReadPixels show what the last Draw left.
 */
#include "platform/headless/SoftwareRenderer.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Texture2D.h"

namespace platform {

namespace {

// x / 255 rounded to nearest, exact for 0 <= x <= 255 * 255.
inline unsigned Div255(unsigned x) {
    // 255 * 255 = 65025 becomes 65153, then 65153 + 254 = 65407, which shifts down to 255, so full
    // times full stays full.
    x += 128;
    return (x + (x >> 8)) >> 8;
}

// Pixel-centre range [lo, hi) of the pixels whose centres lie in [a, b).
inline void CentreRange(double a, double b, int& lo, int& hi) {
    // From 10.2 to 12.5 this gives lo = 10 and hi = 12: the centres 10.5 and 11.5 are inside, 12.5
    // is not. Ranges that share an edge therefore never claim the same pixel.
    lo = static_cast<int>(std::ceil(a - 0.5));
    hi = static_cast<int>(std::ceil(b - 0.5));
}

// For f(px) = f0 + df * px, narrows [lo, hi] (pixel columns) to those whose
// centres may give 0 <= f < 1, one column of slack either side; the exact test
// is done per pixel. False when no column can.
bool Narrow(double f0, double df, int& lo, int& hi) {
    // With no slope f is the same along the row, so the row is kept or dropped as a whole and the
    // division below is avoided.
    if (df == 0) return f0 >= 0 && f0 < 1;
    double a = (0 - f0) / df, b = (1 - f0) / df;
    // A falling f meets 1 before 0, so the two crossings come out in reverse order.
    if (a > b) std::swap(a, b);
    lo = std::max(lo, static_cast<int>(std::floor(a - 0.5)) - 1);
    hi = std::min(hi, static_cast<int>(std::ceil(b - 0.5)) + 1);
    return lo <= hi;
}

}  // namespace

SoftwareRenderer::SoftwareRenderer(int width, int height) { Resize(width, height); }

void SoftwareRenderer::Resize(int width, int height) {
    // At least one pixel each way, so the buffer is never empty.
    m_width = std::clamp(width, 1, Texture2D::kMaxDimension);
    m_height = std::clamp(height, 1, Texture2D::kMaxDimension);
    // Every byte is 255, so the picture is opaque white until the next Draw. The cast comes first
    // to make the product in size_t instead of int.
    m_pixels.assign(static_cast<std::size_t>(m_width) * m_height * 4, 255);
}

Vector2 SoftwareRenderer::OutputSize() const { return {static_cast<float>(m_width), static_cast<float>(m_height)}; }

Color32 SoftwareRenderer::Pixel(int x, int y) const {
    if (x < 0 || y < 0 || x >= m_width || y >= m_height) return {};
    const std::uint8_t* p = &m_pixels[(static_cast<std::size_t>(y) * m_width + x) * 4];
    return {p[0], p[1], p[2], p[3]};
}

std::vector<std::uint8_t> SoftwareRenderer::ReadPixels(int& width, int& height) {
    width = m_width;
    height = m_height;
    return m_pixels;
}

const SoftwareRenderer::CachedTexture& SoftwareRenderer::Upload(const Texture2D& texture) {
    // The texture object itself is not const; the draw list only promises not to change its pixels.
    auto& source = const_cast<Texture2D&>(texture);
    CachedTexture& c = m_cache[texture.Id()];
    int yMin = 0, yMax = texture.height() - 1;
    bool pending = source.TakeUploadRows(yMin, yMax);
    // A copy of the wrong size is rebuilt whole, whatever rows were reported, because assign has
    // just zeroed all of them.
    if (c.width != texture.width() || c.height != texture.height()) {
        c.width = texture.width();
        c.height = texture.height();
        c.rgba.assign(static_cast<std::size_t>(c.width) * c.height * 4, 0);
        yMin = 0;
        yMax = c.height - 1;
        pending = true;
    }
    if (pending) {
        const int bpp = texture.BytesPerPixel();
        const std::uint8_t* src = texture.RawData();
        for (int y = yMin; y <= yMax; ++y) {
            std::uint8_t* dst = &c.rgba[static_cast<std::size_t>(y) * c.width * 4];
            const std::uint8_t* row = src + static_cast<std::size_t>(y) * c.width * bpp;
            if (bpp == 4) {
                std::memcpy(dst, row, static_cast<std::size_t>(c.width) * 4);
            } else {
                // Three-byte pixels are widened with full alpha, so the sampler has a single
                // layout to read.
                for (int x = 0; x < c.width; ++x) {
                    dst[x * 4 + 0] = row[x * 3 + 0];
                    dst[x * 4 + 1] = row[x * 3 + 1];
                    dst[x * 4 + 2] = row[x * 3 + 2];
                    dst[x * 4 + 3] = 255;
                }
            }
        }
        m_stats.uploadedRows += yMax - yMin + 1;
    }
    // Marks the copy as used in this draw; Draw measures its age from this number.
    c.lastDraw = m_stats.draws;
    return c;
}

void SoftwareRenderer::Draw(const DrawList& list) {
    // Counted before the quads, so a texture used in this list has age 0 when the old copies are
    // dropped.
    ++m_stats.draws;
    Color32 clear = list.clearColor.ToColor32();
    for (std::size_t i = 0; i < m_pixels.size(); i += 4) {
        m_pixels[i + 0] = clear.r;
        m_pixels[i + 1] = clear.g;
        m_pixels[i + 2] = clear.b;
        m_pixels[i + 3] = clear.a;
    }
    for (const auto& q : list.quads) Rasterise(q);
    std::erase_if(m_cache, [&](const auto& entry) { return m_stats.draws - entry.second.lastDraw > kEvictAfterDraws; });
    m_stats.cachedTextures = static_cast<int>(m_cache.size());
}

void SoftwareRenderer::Rasterise(const DrawQuad& q) {
    // Corner 0 is the origin, corner 3 ends the bottom edge and corner 1 the left edge. Corner 2
    // is not read: the shape is taken to be a parallelogram.
    const double ox = q.corners[0].x, oy = q.corners[0].y;
    const double ux = q.corners[3].x - ox, uy = q.corners[3].y - oy;  // bottom edge: s from 0 to 1
    const double vx = q.corners[1].x - ox, vy = q.corners[1].y - oy;  // left edge: t from 0 to 1
    const double det = ux * vy - uy * vx;
    // det is the signed area, so a mirrored quad, with a negative one, is still drawn. Writing the
    // test as a negation also turns away NaN.
    if (!(std::fabs(det) > 1e-9)) return;
    Color32 tint = q.color.ToColor32();
    if (tint.a == 0) return;

    // Pixel bounds: the parallelogram's box, the screen and the clip rectangle.
    double minX = std::min({ox, ox + ux, ox + vx, ox + ux + vx}), maxX = std::max({ox, ox + ux, ox + vx, ox + ux + vx});
    double minY = std::min({oy, oy + uy, oy + vy, oy + uy + vy}), maxY = std::max({oy, oy + uy, oy + vy, oy + uy + vy});
    if (!std::isfinite(minX) || !std::isfinite(maxX) || !std::isfinite(minY) || !std::isfinite(maxY)) return;
    int x0 = std::max(0, static_cast<int>(std::floor(std::max(minX, -1.0))));
    int x1 = std::min(m_width, static_cast<int>(std::ceil(std::min(maxX, 1e7))));
    int y0 = std::max(0, static_cast<int>(std::floor(std::max(minY, -1.0))));
    int y1 = std::min(m_height, static_cast<int>(std::ceil(std::min(maxY, 1e7))));
    if (q.clipped) {
        int cx0, cx1, cy0, cy1;
        CentreRange(q.clip.xMin(), q.clip.xMax(), cx0, cx1);
        CentreRange(q.clip.yMin(), q.clip.yMax(), cy0, cy1);
        x0 = std::max(x0, cx0);
        x1 = std::min(x1, cx1);
        y0 = std::max(y0, cy0);
        y1 = std::min(y1, cy1);
    }
    if (x0 >= x1 || y0 >= y1) return;

    // Fetched only once the bounds are known to hold pixels, so a texture that is wholly off
    // screen or clipped away is not converted and can age out.
    const CachedTexture* tex = q.texture ? &Upload(*q.texture) : nullptr;
    const bool point = q.texture && q.texture->filterMode == FilterMode::Point;
    const int tw = tex ? tex->width : 1, th = tex ? tex->height : 1;
    // s and t at pixel centre (px, py): s = (dx * vy - dy * vx) / det, t = (ux * dy - uy * dx) / det.
    const double dsdx = vy / det, dsdy = -vx / det;
    const double dtdx = -uy / det, dtdy = ux / det;

    for (int y = y0; y < y1; ++y) {
        const double py = y + 0.5 - oy;
        const double s0 = -ox * dsdx + py * dsdy;  // s at px = 0
        const double t0 = -ox * dtdx + py * dtdy;
        int lo = x0, hi = x1 - 1;
        // Each call narrows the same range, so what remains satisfies both s and t. In an upright
        // quad t does not change along the row, and its test keeps or skips the row whole.
        if (!Narrow(s0, dsdx, lo, hi) || !Narrow(t0, dtdx, lo, hi)) continue;
        std::uint8_t* row = &m_pixels[static_cast<std::size_t>(y) * m_width * 4];
        for (int x = lo; x <= hi; ++x) {
            const double px = x + 0.5;
            const double s = s0 + px * dsdx, t = t0 + px * dtdx;
            // 1 itself is left out, so a pixel centre exactly on a shared edge goes to one of the
            // two quads and is not blended twice.
            if (!(s >= 0 && s < 1 && t >= 0 && t < 1)) continue;
            unsigned r = tint.r, g = tint.g, b = tint.b, a = tint.a;
            if (tex) {
                const double u = q.uv.x + s * q.uv.width, v = q.uv.y + t * q.uv.height;
                unsigned c[4];
                if (point) {
                    // With 4 texels across, u = 0.6 gives 2.4 and so texel 2. u = 1 would give 4,
                    // one past the end, and is held at 3; coordinates outside the texture repeat
                    // its edge and do not wrap.
                    int tx = std::clamp(static_cast<int>(std::floor(u * tw)), 0, tw - 1);
                    int ty = std::clamp(static_cast<int>(std::floor(v * th)), 0, th - 1);
                    const std::uint8_t* p = &tex->rgba[(static_cast<std::size_t>(ty) * tw + tx) * 4];
                    for (int k = 0; k < 4; ++k) c[k] = p[k];
                } else {
                    // Texel centres lie at half positions, hence the 0.5. With 4 texels, u = 0.5
                    // gives fx = 1.5: texels 1 and 2 with wx = 128, half of each.
                    const double fx = u * tw - 0.5, fy = v * th - 0.5;
                    const double flx = std::floor(fx), fly = std::floor(fy);
                    const unsigned wx = static_cast<unsigned>((fx - flx) * 256.0);
                    const unsigned wy = static_cast<unsigned>((fy - fly) * 256.0);
                    // Clamped while still a double, so the cast stays in range. -1 and tw are far
                    // enough out: from there both neighbours clamp to the same edge texel.
                    const int ix = static_cast<int>(std::clamp(flx, -1.0, static_cast<double>(tw)));
                    const int iy = static_cast<int>(std::clamp(fly, -1.0, static_cast<double>(th)));
                    const int xa = std::clamp(ix, 0, tw - 1), xb = std::clamp(ix + 1, 0, tw - 1);
                    const int ya = std::clamp(iy, 0, th - 1), yb = std::clamp(iy + 1, 0, th - 1);
                    const std::uint8_t* p00 = &tex->rgba[(static_cast<std::size_t>(ya) * tw + xa) * 4];
                    const std::uint8_t* p10 = &tex->rgba[(static_cast<std::size_t>(ya) * tw + xb) * 4];
                    const std::uint8_t* p01 = &tex->rgba[(static_cast<std::size_t>(yb) * tw + xa) * 4];
                    const std::uint8_t* p11 = &tex->rgba[(static_cast<std::size_t>(yb) * tw + xb) * 4];
                    for (int k = 0; k < 4; ++k) {
                        unsigned bottom = p00[k] * (256 - wx) + p10[k] * wx;
                        unsigned top = p01[k] * (256 - wx) + p11[k] * wx;
                        // The four weights add up to 65536, so the shift by 16 divides them out
                        // and 32768 rounds to nearest. The largest sum, 255 * 65536 + 32768, fits
                        // in 32 bits.
                        c[k] = (bottom * (256 - wy) + top * wy + 32768) >> 16;
                    }
                }
                // The tint scales each channel: a texel of 200 under a tint of 128 gives 100.
                r = Div255(c[0] * r);
                g = Div255(c[1] * g);
                b = Div255(c[2] * b);
                a = Div255(c[3] * a);
            }
            std::uint8_t* d = row + x * 4;
            // An opaque pixel simply replaces what was there, and one with alpha 0 leaves it
            // alone; the rest are blended.
            if (a == 255) {
                d[0] = static_cast<std::uint8_t>(r);
                d[1] = static_cast<std::uint8_t>(g);
                d[2] = static_cast<std::uint8_t>(b);
                d[3] = 255;
            } else if (a != 0) {
                const unsigned ia = 255 - a;
                // 200 at alpha 128 over 100 gives (25600 + 12700) / 255, rounded to 150. As a and
                // ia add up to 255, the sum stays within the range Div255 is exact for.
                d[0] = static_cast<std::uint8_t>(Div255(r * a + d[0] * ia));
                d[1] = static_cast<std::uint8_t>(Div255(g * a + d[1] * ia));
                d[2] = static_cast<std::uint8_t>(Div255(b * a + d[2] * ia));
                // Over an opaque pixel this is a + ia = 255, so an opaque background stays opaque.
                d[3] = static_cast<std::uint8_t>(a + Div255(d[3] * ia));
            }
        }
    }
}

}  // namespace platform
