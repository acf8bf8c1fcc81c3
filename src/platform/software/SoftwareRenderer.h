// A deterministic rasteriser for the headless backend and for tests: draws a
// DrawList into an RGBA8 buffer (row 0 at the bottom). A pixel belongs to a
// quad when its centre maps inside the parallelogram spanned by the quad's
// bottom-left, bottom-right and top-left corners. Textures are sampled
// bilinearly with clamped edges (nearest texel under FilterMode::Point), times
// the tint, and blended source-over. Like a GPU it keeps its own copy of each
// texture (by Id) and refreshes only the rows TakeUploadRows reports, so a
// change that was never applied does not show here either.
#pragma once

#include <cstdint>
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

    // Changes the target size; the buffer is cleared to white.
    void Resize(int width, int height);
    int width() const { return m_width; }
    int height() const { return m_height; }
    Color32 Pixel(int x, int y) const;  // (0,0) bottom-left; clear outside

    struct Stats {
        long long draws = 0;
        long long uploadedRows = 0;  // rows copied into the texture cache, all frames
        int cachedTextures = 0;
    };
    const Stats& stats() const { return m_stats; }

    // A texture not drawn in this many draws leaves the cache.
    static constexpr long long kEvictAfterDraws = 600;

private:
    struct CachedTexture {
        int width = 0, height = 0;
        std::vector<std::uint32_t> rgba;  // packed as in m_pixels, row 0 at the bottom
        long long lastDraw = 0;
    };
    const CachedTexture& Upload(const Texture2D& texture);
    void Rasterise(const DrawQuad& q);

    int m_width = 1, m_height = 1;
    // Packed RGBA, red in the low byte: the bytes in memory are R, G, B, A.
    std::vector<std::uint32_t> m_pixels;
    std::unordered_map<std::uint64_t, CachedTexture> m_cache;
    Stats m_stats;
};

}  // namespace platform
