/*
 * Gathers the quads of the graphics at or below the chosen objects, shifts and scales them from
 * the screen rectangle onto the image, draws them on an offscreen device and copies the pixels
 * into a texture without alpha. Graphics fill the list in screen pixels as for a normal frame, so
 * only the finished quads are mapped.
 */
#include "platform/RegionRender.h"

#include "platform/CanvasWalk.h"
#include "platform/GameObject.h"
#include "platform/Graphic.h"
#include "platform/Log.h"
#include "platform/RenderDevice.h"
#include "platform/Runtime.h"

namespace platform {

namespace {

constexpr int kMaxSide = 4096;

// A subject counts as under itself, and an empty list matches nothing.
bool Under(const GameObject* g, const std::vector<const GameObject*>& subjects) {
    for (; g; g = g->parent())
        for (const GameObject* s : subjects)
            if (g == s) return true;
    return false;
}

}  // namespace

std::unique_ptr<Texture2D> RenderRegion(Runtime& runtime, const std::vector<const GameObject*>& subjects, Rect area,
                                        int width, int height, Color clear) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide || area.width <= 0 || area.height <= 0) {
        Log::Error("region render: unusable size " + std::to_string(width) + "x" + std::to_string(height));
        return nullptr;
    }
    RenderDevice* screen = RenderDevice::Current();
    std::unique_ptr<RenderDevice> device = screen ? screen->MakeOffscreen(width, height) : nullptr;
    if (!device) {
        Log::Error("region render: the render device cannot draw off screen");
        return nullptr;
    }
    DrawList list;
    list.clearColor = clear;
    ForEachGraphicInDrawOrder(runtime, [&](const GraphicVisit& v) {
        if (!v.drawn || !Under(v.graphic->gameObject(), subjects)) return;
        Runtime::Guard("draw", v.graphic, [&] { v.graphic->Populate(list, v.alpha, v.clipped, v.clip); });
    });
    // An area 400 wide drawn 800 wide gives an sx of 2, so with area.x 100 a corner at x 150 lands
    // on 100.
    const float sx = static_cast<float>(width) / area.width, sy = static_cast<float>(height) / area.height;
    auto map = [&](Vector2 p) { return Vector2{(p.x - area.x) * sx, (p.y - area.y) * sy}; };
    for (DrawQuad& q : list.quads) {
        for (Vector2& c : q.corners) c = map(c);
        if (q.clipped) q.clip = {(q.clip.x - area.x) * sx, (q.clip.y - area.y) * sy, q.clip.width * sx, q.clip.height * sy};
    }
    std::erase_if(list.quads, [](const DrawQuad& q) { return q.color.a <= 0.0f; });
    device->Draw(list);
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba = device->ReadPixels(w, h);
    // A backend that cannot read back returns no bytes; the exact size is also what keeps the copy
    // below within both buffers.
    if (w != width || h != height || rgba.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
        Log::Error("region render: nothing drawn to read back");
        return nullptr;
    }
    auto tex = std::make_unique<Texture2D>(w, h, TextureFormat::RGB24);
    std::uint8_t* out = tex->RawData();
    // Four bytes in, three out: pixel 2 is read from byte 8 and written at byte 6. Rows keep their
    // order, bottom first.
    for (std::size_t i = 0, n = static_cast<std::size_t>(w) * static_cast<std::size_t>(h); i < n; ++i)
        for (int c = 0; c < 3; ++c) out[i * 3 + c] = rgba[i * 4 + c];
    tex->MarkChanged(0, h - 1);
    tex->Apply();
    return tex;
}

}  // namespace platform
