/*
 * Turns a list of quads into an SDL window frame by one of two routes, chosen in Attach: batched
 * geometry on the GPU, or a picture rasterised on the CPU and copied up as one texture. A non-null
 * m_software selects the second route in Draw, Replay and ReadPixels alike. Both routes leave
 * their result in members that outlive the draw, and Replay issues the SDL calls from them without
 * presenting. Attach has to come first, since until then drawing does nothing and reads come back
 * empty. Coordinates arrive with y pointing up and are flipped for SDL's top-down rows on the way
 * out.
 */
#include "platform/sdl/SdlRenderDevice.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/Log.h"
#include "platform/Texture2D.h"
#include "platform/software/SoftwareRenderer.h"

namespace platform {

// Constructor and destructor are defined here because the header only forward-declares
// SoftwareRenderer, and the unique_ptr member needs the complete type to delete it.
SdlRenderDevice::SdlRenderDevice() = default;
SdlRenderDevice::~SdlRenderDevice() { DropTextures(); }

void SdlRenderDevice::Attach(SDL_Renderer* renderer) {
    // Textures belong to the renderer that made them, so the old ones go before the pointer
    // changes.
    DropTextures();
    m_renderer = renderer;
    m_software.reset();
    if (!m_renderer) return;
    SDL_SetRenderDrawBlendMode(m_renderer, SDL_BLENDMODE_BLEND);
    SDL_RendererInfo info{};
    if (SDL_GetRendererInfo(m_renderer, &info) == 0 && (info.flags & SDL_RENDERER_SOFTWARE)) {
        Vector2 size = OutputSize();
        m_software = std::make_unique<SoftwareRenderer>(static_cast<int>(size.x), static_cast<int>(size.y));
    }
}

// The batches hold raw pointers to the cached textures, so they are emptied together with the
// cache. Clearing m_hasFrame then keeps Redisplay and ReadPixels idle until the next Draw. The
// renderer and m_software stay, so drawing can resume at once.
void SdlRenderDevice::DropTextures() {
    for (auto& [id, c] : m_cache)
        if (c.texture) SDL_DestroyTexture(c.texture);
    m_cache.clear();
    if (m_frame) SDL_DestroyTexture(m_frame);
    m_frame = nullptr;
    m_frameWidth = m_frameHeight = 0;
    m_batches.clear();
    m_vertices.clear();
    m_indices.clear();
    m_hasFrame = false;
}

Vector2 SdlRenderDevice::OutputSize() const {
    int w = 0, h = 0;
    if (m_renderer) SDL_GetRendererOutputSize(m_renderer, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

// Returns the SDL copy of a texture, created or brought up to date on the way, or null when SDL
// cannot create it. A new cache entry has a null texture and so takes the same path as a changed
// size or format.
SDL_Texture* SdlRenderDevice::TextureFor(const Texture2D& texture, Uint64 now) {
    // The texture object is not const; the draw list only promises not to change its pixels.
    auto& source = const_cast<Texture2D&>(texture);
    Cached& c = m_cache[texture.Id()];
    TexelBox box;
    bool pending = source.TakeUploadBox(box);
    const int format = static_cast<int>(texture.format());
    if (!c.texture || c.width != texture.width() || c.height != texture.height() || c.format != format) {
        if (c.texture) SDL_DestroyTexture(c.texture);
        Uint32 sdlFormat = texture.format() == TextureFormat::RGBA32 ? SDL_PIXELFORMAT_RGBA32 : SDL_PIXELFORMAT_RGB24;
        c.texture = SDL_CreateTexture(m_renderer, sdlFormat, SDL_TEXTUREACCESS_STATIC, texture.width(), texture.height());
        c.width = texture.width();
        c.height = texture.height();
        c.format = format;
        // No filter mode is set on the new SDL texture yet; -1 makes the comparison further down
        // apply one.
        c.filter = -1;
        if (!c.texture) {
            Log::Error(std::string("renderer: cannot create a texture: ") + SDL_GetError());
            // Erasing the entry makes the next draw try again. It also leaves c dangling, so
            // nothing may use it after this.
            m_cache.erase(texture.Id());
            return nullptr;
        }
        SDL_SetTextureBlendMode(c.texture, SDL_BLENDMODE_BLEND);
        // Box edges are inclusive, hence the + 1 below: xMin 2 and xMax 5 make a rect 4 wide.
        box = {0, 0, c.width - 1, c.height - 1};
        pending = true;
    }
    if (pending) {
        const int bpp = texture.BytesPerPixel(), pitch = c.width * bpp;
        SDL_Rect rect{box.xMin, box.yMin, box.xMax - box.xMin + 1, box.yMax - box.yMin + 1};
        // The source pointer starts at the box's first texel while the pitch stays that of a full
        // row. With a width of 100, 4 bytes per texel and a box at (10, 3), the offset is 3 * 400
        // + 10 * 4 = 1240 bytes.
        SDL_UpdateTexture(c.texture, &rect,
                          texture.RawData() + static_cast<std::size_t>(box.yMin) * pitch +
                              static_cast<std::size_t>(box.xMin) * bpp,
                          pitch);
    }
    const int filter = static_cast<int>(texture.filterMode);
    if (c.filter != filter) {
        SDL_SetTextureScaleMode(c.texture,
                                texture.filterMode == FilterMode::Point ? SDL_ScaleModeNearest : SDL_ScaleModeLinear);
        c.filter = filter;
    }
    c.lastUsed = now;
    return c.texture;
}

void SdlRenderDevice::DrawInSoftware(const DrawList& list) {
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    if (w <= 0 || h <= 0) return;
    if (w != m_software->width() || h != m_software->height()) m_software->Resize(w, h);
    m_software->Draw(list);
    bool fresh = false;
    // After a failed creation m_frame is null, so the next draw lands here again.
    if (!m_frame || m_frameWidth != w || m_frameHeight != h) {
        fresh = true;
        if (m_frame) SDL_DestroyTexture(m_frame);
        m_frame = SDL_CreateTexture(m_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STREAMING, w, h);
        m_frameWidth = w;
        m_frameHeight = h;
        if (!m_frame) {
            Log::Error(std::string("renderer: cannot create the frame texture: ") + SDL_GetError());
            return;
        }
        // The frame is already composited, so its pixels replace the target and their alpha is not
        // blended a second time.
        SDL_SetTextureBlendMode(m_frame, SDL_BLENDMODE_NONE);
    }
    // Only what the draw repainted goes up (all of it into a new frame texture).
    const std::uint8_t* pixels = reinterpret_cast<const std::uint8_t*>(m_software->Row(0));
    const int pitch = w * 4;
    if (fresh) {
        SDL_UpdateTexture(m_frame, nullptr, pixels, pitch);
    } else {
        // These boxes are half-open, unlike TexelBox, so the sizes need no + 1.
        for (const SoftwareRenderer::PixelBox& b : m_software->LastDamage()) {
            SDL_Rect rect{b.x0, b.y0, b.x1 - b.x0, b.y1 - b.y0};
            SDL_UpdateTexture(m_frame, &rect, pixels + static_cast<std::size_t>(b.y0) * pitch + std::size_t(b.x0) * 4,
                              pitch);
        }
    }
    m_hasFrame = true;
    Replay();
    SDL_RenderPresent(m_renderer);
}

void SdlRenderDevice::Draw(const DrawList& list) {
    if (!m_renderer) return;
    if (m_software) {
        DrawInSoftware(list);
        return;
    }
    // One time stamp serves the whole draw, so textures used in it cannot count as old in the
    // eviction loop at the end.
    const Uint64 now = SDL_GetTicks64();
    int outW = 0, outH = 0;
    SDL_GetRendererOutputSize(m_renderer, &outW, &outH);
    const float H = static_cast<float>(outH);
    Color32 clear = list.clearColor.ToColor32();
    m_clear = {clear.r, clear.g, clear.b, clear.a};
    m_vertices.clear();
    m_indices.clear();
    m_batches.clear();

    for (const DrawQuad& q : list.quads) {
        Color32 tint = q.color.ToColor32();
        if (tint.a == 0) continue;
        SDL_Rect clip{};
        if (q.clipped) {
            // The pixels whose centres lie inside, in SDL's top-down rows.
            int x0 = static_cast<int>(std::ceil(q.clip.xMin() - 0.5f)),
                x1 = static_cast<int>(std::ceil(q.clip.xMax() - 0.5f));
            // Both ends round alike, so clips sharing an edge neither overlap nor leave a gap:
            // yMin 10.5 gives row 10, whose centre is 10.5, and yMax 20.5 gives 20, which is
            // exclusive.
            int y0 = static_cast<int>(std::ceil(q.clip.yMin() - 0.5f)),
                y1 = static_cast<int>(std::ceil(q.clip.yMax() - 0.5f));
            x0 = std::max(x0, 0);
            y0 = std::max(y0, 0);
            x1 = std::min(x1, outW);
            y1 = std::min(y1, outH);
            if (x0 >= x1 || y0 >= y1) continue;
            // Flips the rows: with outH 100, y0 10 and y1 30, SDL gets y 70 and height 20.
            clip = {x0, outH - y1, x1 - x0, y1 - y0};
        }
        SDL_Texture* texture = nullptr;
        if (q.texture) {
            texture = TextureFor(*q.texture, now);
            // A null texture in a batch means a plain colour fill, so a quad whose texture failed
            // is left out instead.
            if (!texture) continue;
        }
        // Only the last batch may grow, which keeps the painting order: textures A, B, A make
        // three batches. SDL_Rect is four ints without padding, so memcmp compares it exactly.
        Batch* b = m_batches.empty() ? nullptr : &m_batches.back();
        if (!b || b->texture != texture || b->clipped != q.clipped ||
            (q.clipped && std::memcmp(&b->clip, &clip, sizeof clip) != 0)) {
            m_batches.push_back(
                {texture, q.clipped, clip, static_cast<int>(m_vertices.size()), 0, static_cast<int>(m_indices.size()), 0});
            b = &m_batches.back();
        }
        const SDL_Color color{tint.r, tint.g, tint.b, tint.a};
        const float u0 = q.uv.xMin(), u1 = q.uv.xMax(), v0 = q.uv.yMin(), v1 = q.uv.yMax();
        const SDL_FPoint uv[4] = {{u0, v0}, {u0, v1}, {u1, v1}, {u1, v0}};
        // Indices count from the batch's first vertex, because Replay passes a pointer to that
        // vertex. The second quad of a batch has base 4 and adds 4, 5, 6, 4, 6, 7.
        const int base = b->vertexCount;
        for (int k = 0; k < 4; ++k) m_vertices.push_back({{q.corners[k].x, H - q.corners[k].y}, color, uv[k]});
        for (int k : {0, 1, 2, 0, 2, 3}) m_indices.push_back(base + k);
        b->vertexCount += 4;
        b->indexCount += 6;
    }
    m_hasFrame = true;
    Replay();
    SDL_RenderPresent(m_renderer);

    // Runs after the present and spares what this frame used, so the texture pointers kept in
    // m_batches stay valid for Redisplay. An entry last used at 1000 ms survives a draw at 6000
    // and goes at 6001.
    for (auto it = m_cache.begin(); it != m_cache.end();) {
        if (it->second.lastUsed + kEvictAfterMs < now) {
            SDL_DestroyTexture(it->second.texture);
            it = m_cache.erase(it);
        } else {
            ++it;
        }
    }
}

void SdlRenderDevice::Replay() {
    // The loop below starts out assuming that no clip is set, and the whole-frame copy needs none
    // either.
    SDL_RenderSetClipRect(m_renderer, nullptr);
    SDL_SetRenderDrawColor(m_renderer, m_clear.r, m_clear.g, m_clear.b, m_clear.a);
    SDL_RenderClear(m_renderer);
    if (m_software) {
        if (m_frame) SDL_RenderCopyEx(m_renderer, m_frame, nullptr, nullptr, 0, nullptr, SDL_FLIP_VERTICAL);
        return;
    }
    bool clipped = false;
    for (const Batch& b : m_batches) {
        if (b.clipped) {
            SDL_RenderSetClipRect(m_renderer, &b.clip);
            clipped = true;
        } else if (clipped) {
            SDL_RenderSetClipRect(m_renderer, nullptr);
            clipped = false;
        }
        SDL_RenderGeometry(m_renderer, b.texture, m_vertices.data() + b.firstVertex, b.vertexCount,
                           m_indices.data() + b.firstIndex, b.indexCount);
    }
    if (clipped) SDL_RenderSetClipRect(m_renderer, nullptr);
}

void SdlRenderDevice::Redisplay() {
    if (!m_renderer || !m_hasFrame) return;
    Replay();
    SDL_RenderPresent(m_renderer);
}

// Gives RGBA rows, bottom row first. On failure the result is empty and width and height stay 0;
// they are set only once the pixels are in hand.
std::vector<std::uint8_t> SdlRenderDevice::ReadPixels(int& width, int& height) {
    width = height = 0;
    if (!m_renderer || !m_hasFrame) return {};
    if (m_software) return m_software->ReadPixels(width, height);
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(m_renderer, &w, &h);
    if (w <= 0 || h <= 0) return {};
    // The back buffer is undefined after a present, so draw the frame again and read it before showing it.
    Replay();
    std::vector<std::uint8_t> top(static_cast<std::size_t>(w) * h * 4);
    int rc = SDL_RenderReadPixels(m_renderer, nullptr, SDL_PIXELFORMAT_RGBA32, top.data(), w * 4);
    SDL_RenderPresent(m_renderer);
    if (rc != 0) {
        Log::Error(std::string("renderer: cannot read pixels: ") + SDL_GetError());
        return {};
    }
    std::vector<std::uint8_t> out(top.size());
    const std::size_t pitch = static_cast<std::size_t>(w) * 4;
    // SDL delivers the top row first, so rows are copied in reverse: with h 3, output row 0 comes
    // from row 2.
    for (int y = 0; y < h; ++y) std::memcpy(&out[static_cast<std::size_t>(y) * pitch], &top[(h - 1 - y) * pitch], pitch);
    width = w;
    height = h;
    return out;
}

// Needs no attached renderer and gives the CPU rasteriser even when the window draws on the GPU.
std::unique_ptr<RenderDevice> SdlRenderDevice::MakeOffscreen(int width, int height) const {
    return std::make_unique<SoftwareRenderer>(width, height);
}

}  // namespace platform
