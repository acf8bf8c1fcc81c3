// Text shaping for Text widgets: measuring a line and rasterising it to a
// white-on-transparent texture that the renderer tints. One font engine is
// current at a time (the backend's); without one texts measure as empty.
#pragma once

#include <memory>
#include <string_view>

#include "platform/Math.h"

namespace platform {

class Texture2D;

class FontEngine {
public:
    virtual ~FontEngine() = default;
    // Width in pixels of one line of UTF-8 text at `pixelSize`.
    virtual float LineWidth(std::string_view utf8, int pixelSize) = 0;
    // Distance between baselines at `pixelSize`.
    virtual float LineHeight(int pixelSize) = 0;
    // One line as an RGBA32 texture (white, coverage in alpha) exactly
    // LineWidth wide (rounded up) and LineHeight tall; null for an empty line.
    virtual std::shared_ptr<Texture2D> RenderLine(std::string_view utf8, int pixelSize) = 0;

    static FontEngine* Current();
    static void SetCurrent(FontEngine* engine);
};

}  // namespace platform
