// A deterministic rasteriser for the headless backend and for tests: draws a
// DrawList into an RGBA8 buffer (row 0 at the bottom). A pixel belongs to a
// quad when its centre maps inside the parallelogram spanned by the quad's
// bottom-left, bottom-right and top-left corners. Textures are sampled
// bilinearly with clamped edges (nearest texel under FilterMode::Point), times
// the tint, and blended source-over. Like a GPU it keeps its own copy of each
// texture (by Id) and refreshes only the box TakeUploadBox reports, so a
// change that was never applied does not show here either.
//
// Drawing costs per pixel, so a draw repaints only the damage: the boxes of
// the quads that differ from the last draw's (moved, recoloured, re-clipped,
// added or removed), old and new, and for a quad whose texture alone changed
// the screen box of the changed texels, gathered into a few boxes. The pixels
// come out exactly as a full repaint would give them. Within a box, quads
// under an opaque one covering the box are not drawn: a flat quad, or an
// upright textured one whose texels are all opaque (a picture while it is
// zoomed hides what lies under it; a texture uploaded in the same draw is
// not looked at, so the frame of a fill pays nothing for it).
#pragma once

#include <array>
#include <algorithm>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <unordered_map>
#include <vector>

#include "platform/RenderDevice.h"

namespace platform {

class SoftwareRenderer : public RenderDevice {
public:
    SoftwareRenderer(int width, int height);

    Vector2 OutputSize() const override;
    void Draw(const DrawList& list) override;
    std::vector<std::uint8_t> ReadPixels(int& width, int& height) override;
    std::unique_ptr<RenderDevice> MakeOffscreen(int width, int height) const override {
        return std::make_unique<SoftwareRenderer>(width, height);
    }

    // Changes the target size; the buffer is cleared to white.
    void Resize(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }
    Color32 Pixel(int x, int y) const;  // (0,0) bottom-left; clear outside

    struct Stats {
        long long draws = 0;
        long long uploadedRows = 0;     // rows copied into the texture cache, all frames
        long long uploadedTexels = 0;   // texels copied into the texture cache, all frames
        long long repaintedPixels = 0;  // pixels inside the damage, all frames
        int cachedTextures = 0;
    };
    const Stats& stats() const { return m_stats; }

    // Pixel columns [x0, x1) and rows [y0, y1) (row 0 at the bottom).
    struct PixelBox {
        int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
        bool Empty() const { return x0 >= x1 || y0 >= y1; }
    };
    // What the last draw repainted: a few boxes that do not overlap (none when it changed nothing).
    std::span<const PixelBox> LastDamage() const { return {m_damage.data(), m_damageCount}; }
    static constexpr std::size_t kMaxDamageBoxes = 6;
    // Row `y` of the buffer (0 at the bottom), packed R, G, B, A bytes.
    const std::uint32_t* Row(int y) const { return m_pixels.data() + static_cast<std::size_t>(y) * m_width; }

    // A texture not drawn in this many draws leaves the cache.
    static constexpr long long kEvictAfterDraws = 600;
    // A damage box of at least this many pixels is painted in bands of rows
    // on up to this many more threads than the caller's (none in a browser).
    static constexpr long long kBandPixels = 256 * 1024;
    void SetBandThreads(int threads) { m_bandThreads = std::max(0, threads); }

private:
    struct CachedTexture {
        int width = 0, height = 0;
        // Packed as in m_pixels, row 0 at the bottom; a new size is uploaded whole, so not cleared first.
        std::vector<std::uint32_t, UninitialisedAllocator<std::uint32_t>> rgba;
        long long lastDraw = 0;
        std::uint64_t version = 0;  // counts the changes of rgba
        TexelBox changed;           // the texels the last change wrote
        long long uploadedDraw = -1;
        // Which rows hold a texel that is not opaque, known for the rows
        // outside `unscanned` (those changed since they were last looked at).
        mutable std::vector<std::uint8_t> rowSeeThrough;
        mutable int seeThroughRows = 0;
        mutable TexelBox unscanned;
    };
    // What decides a quad's pixels: its geometry, tint and clip, and which texels it samples how.
    struct QuadKey {
        DrawQuad quad;  // its texture pointer is never followed (the texture may be gone)
        std::uint64_t texture = 0, version = 0;
        TexelBox changed;  // the texels that differ from the version before
        int textureWidth = 0, textureHeight = 0;
        bool point = false;
    };
    const CachedTexture& Upload(const Texture2D& texture);
    // Same tells whether two quads paint the same pixels; SameButTexels whether
    // they differ only by the change `now` made to its texture since `before`.
    static bool Same(const QuadKey& a, const QuadKey& b);
    static bool SameButTexels(const QuadKey& now, const QuadKey& before);
    // The pixels a quad may touch, within the screen.
    PixelBox Bounds(const DrawQuad& q) const;
    // Whether a quad paints every pixel of the box opaque, whatever lies under it.
    bool Covers(const DrawQuad& q, const CachedTexture* tex, const PixelBox& box) const;
    // Whether every texel is opaque; false for a texture uploaded in this draw.
    bool Opaque(const CachedTexture& c) const;
    // The pixels of a quad whose colour may depend on the texels in `texels`.
    PixelBox TexelBounds(const QuadKey& k, const TexelBox& texels) const;
    // Sets m_damage to cover every pixel the new list may paint differently.
    void FindDamage(const std::vector<QuadKey>& keys, Color32 clear);
    void AddDamage(PixelBox box);
    void Rasterise(const DrawQuad& q, const CachedTexture* tex, const PixelBox& damage);
    void PaintInBands(const PixelBox& box, const std::function<void(const PixelBox&)>& paint);

    int m_width = 1, m_height = 1;
    // Packed RGBA, red in the low byte: the bytes in memory are R, G, B, A.
    std::vector<std::uint32_t> m_pixels;
    std::unordered_map<std::uint64_t, CachedTexture> m_cache;
    Stats m_stats;
    // The last draw, for the damage of the next: none after a resize.
    bool m_drawn = false;
    Color32 m_lastClear;
    std::vector<QuadKey> m_last, m_keys;
    std::vector<const CachedTexture*> m_textures;
    std::array<PixelBox, kMaxDamageBoxes> m_damage;
    std::size_t m_damageCount = 0;
    int m_bandThreads = 0;
};

}  // namespace platform
