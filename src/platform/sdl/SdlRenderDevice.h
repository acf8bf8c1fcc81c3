// Draws DrawLists with SDL_Renderer: each run of quads with the same texture
// and clip becomes one SDL_RenderGeometry call (rotated quads, vertex-colour
// tint, alpha blending). One SDL texture per Texture2D::Id(), stored bottom
// row first like the Texture2D so texture coordinates need no flip; only the
// box TakeUploadBox reports is re-uploaded, and textures not drawn for a
// few seconds are let go. The last frame is kept so it can be shown again
// (window exposed) or read back without the UI drawing anew.
// On SDL's software renderer, whose triangle filler maps texture coordinates
// one texel short, frames are drawn by our SoftwareRenderer instead and shown
// as one texture, updated where that draw repainted: the same pixels a
// headless run gives.
#pragma once

#include <SDL.h>

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "platform/RenderDevice.h"

namespace platform {

class SoftwareRenderer;

class SdlRenderDevice : public RenderDevice {
public:
    static constexpr Uint64 kEvictAfterMs = 5000;

    SdlRenderDevice();
    ~SdlRenderDevice() override;
    SdlRenderDevice(const SdlRenderDevice&) = delete;
    SdlRenderDevice& operator=(const SdlRenderDevice&) = delete;

    // Starts drawing with `renderer` (null: draws nothing).
    void Attach(SDL_Renderer* renderer);
    // Lets go of every texture (before the renderer is destroyed, or after a device reset).
    void DropTextures();

    Vector2 OutputSize() const override;
    void Draw(const DrawList& list) override;
    std::vector<std::uint8_t> ReadPixels(int& width, int& height) override;
    // The software rasteriser this device also draws with.
    std::unique_ptr<RenderDevice> MakeOffscreen(int width, int height) const override;

    // Shows the last frame again (the window was exposed or its targets reset).
    void Redisplay();
    std::size_t CachedTextureCount() const { return m_cache.size(); }

private:
    struct Cached {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        int format = 0;   // TextureFormat
        int filter = -1;  // FilterMode set on the SDL texture
        Uint64 lastUsed = 0;
    };
    struct Batch {
        SDL_Texture* texture = nullptr;
        bool clipped = false;
        SDL_Rect clip{};
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;
    };
    SDL_Texture* TextureFor(const Texture2D& texture, Uint64 now);
    void Replay();
    void DrawInSoftware(const DrawList& list);

    SDL_Renderer* m_renderer = nullptr;
    std::unordered_map<std::uint64_t, Cached> m_cache;
    std::vector<SDL_Vertex> m_vertices;
    std::vector<int> m_indices;
    std::vector<Batch> m_batches;
    SDL_Color m_clear{255, 255, 255, 255};
    bool m_hasFrame = false;
    std::unique_ptr<SoftwareRenderer> m_software;  // only on SDL's software renderer
    SDL_Texture* m_frame = nullptr;                // its last frame, bottom row first
    int m_frameWidth = 0, m_frameHeight = 0;
};

}  // namespace platform
