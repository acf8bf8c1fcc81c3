/*
 * Keeps the current drawing device as a pointer it does not own, and copies that device's last
 * frame into a new texture. ReadScreenPixels asks Current for the device, so in Debug builds it
 * needs an installed scope.
 */
#include "platform/RenderDevice.h"

#include <cstring>

#include "platform/Log.h"
#include "platform/ProcessScope.h"

namespace platform {

namespace {
RenderDevice* g_device = nullptr;
}

RenderDevice* RenderDevice::Current() {
    ProcessScope::Require("RenderDevice::Current");
    return g_device;
}
void RenderDevice::SetCurrent(RenderDevice* device) { g_device = device; }

std::unique_ptr<Texture2D> ReadScreenPixels(TextureFormat format) {
    RenderDevice* device = RenderDevice::Current();
    int w = 0, h = 0;
    std::vector<std::uint8_t> rgba;
    if (device) rgba = device->ReadPixels(w, h);
    // The sizes are still zero when there is no device. The byte count must match because the
    // copies below rely on four bytes per pixel.
    if (w <= 0 || h <= 0 || rgba.size() != static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4) {
        Log::Error("screen: nothing drawn to read back");
        return nullptr;
    }
    auto tex = std::make_unique<Texture2D>(w, h, format);
    std::uint8_t* out = tex->RawData();
    const std::size_t pixels = static_cast<std::size_t>(w) * static_cast<std::size_t>(h);
    if (format == TextureFormat::RGBA32) {
        std::memcpy(out, rgba.data(), rgba.size());
    } else {
        // Drops alpha: pixel 2 moves from byte 8 to byte 6.
        for (std::size_t i = 0; i < pixels; ++i) {
            out[i * 3 + 0] = rgba[i * 4 + 0];
            out[i * 3 + 1] = rgba[i * 4 + 1];
            out[i * 3 + 2] = rgba[i * 4 + 2];
        }
    }
    tex->MarkChanged(0, h - 1);
    tex->Apply();
    return tex;
}

}  // namespace platform
