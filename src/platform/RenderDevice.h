// What the UI renderer hands a backend each frame that needs drawing: a list
// of textured quads in screen pixels (origin bottom-left, y up), each with a
// tint and an optional clip rectangle. Backends cache one GPU texture per
// Texture2D::Id() and re-upload only the box TakeUploadBox reports.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/Math.h"
#include "platform/Texture2D.h"

namespace platform {

struct DrawQuad {
    // Null draws a flat quad of `color`.
    const Texture2D* texture = nullptr;
    Rect uv{0, 0, 1, 1};  // normalised texture coordinates of the quad
    // Screen corners: bottom-left, top-left, top-right, bottom-right of the quad
    // in its own space (a rotated quad has rotated corners).
    Vector2 corners[4];
    Color color{1, 1, 1, 1};  // multiplies the texture (premultiplied alpha is not used)
    bool clipped = false;
    Rect clip;  // screen rectangle outside which nothing is drawn
};

struct DrawList {
    Color clearColor{1, 1, 1, 1};
    std::vector<DrawQuad> quads;
};

class RenderDevice {
public:
    virtual ~RenderDevice() = default;
    // Output size in pixels (the screen the layout uses).
    virtual Vector2 OutputSize() const = 0;
    // Draws the whole list over a cleared target and shows it.
    virtual void Draw(const DrawList& list) = 0;
    // The last drawn frame as RGBA pixels, bottom row first (screenshots);
    // empty when the backend cannot read back.
    virtual std::vector<std::uint8_t> ReadPixels(int& width, int& height) = 0;
    // A device of the same kind drawing into its own buffer of that size, to
    // draw part of the UI again at another resolution; null when this device
    // draws on screen only.
    virtual std::unique_ptr<RenderDevice> MakeOffscreen(int width, int height) const {
        (void)width;
        (void)height;
        return nullptr;
    }

    // The device the app draws with (screen capture reads it back).
    static RenderDevice* Current();
    static void SetCurrent(RenderDevice* device);
};

// The whole drawn screen as a new texture of the screen's size (RGBA32 or
// RGB24), applied; nullptr (and a log line) when nothing can be read back.
// Read it after the frame is drawn (an end-of-frame routine).
std::unique_ptr<Texture2D> ReadScreenPixels(TextureFormat format);

}  // namespace platform
