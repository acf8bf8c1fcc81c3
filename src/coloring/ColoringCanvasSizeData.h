// The sizes and edges that panning and zooming share: the visible area fixed
// at set-up, and the canvas area's current drawn size and edges, all in the
// UI units of the canvas area's parent.
#pragma once

#include "platform/Object.h"
#include "platform/RectTransform.h"

namespace Puddlefern::Coloring {

class ColoringCanvasSizeData {
public:
    ColoringCanvasSizeData(float x, float y, float w, float h, platform::RectTransform* mainCanvas);

    // The four edges around (x, y) from the current halves.
    void ResetBorder(float x, float y);
    // Current size and halves; the edges stay.
    void Resize(float w, float h);
    // Current size, halves and the edges around (x, y).
    void Resize(float x, float y, float w, float h);

    float screen_w = 0, screen_h = 0, screen_halfw = 0, screen_halfh = 0;
    float m_w = 0, m_h = 0, m_halfw = 0, m_halfh = 0;
    float m_left = 0, m_right = 0, m_top = 0, m_bottom = 0;
    platform::Ref<platform::RectTransform> m_mainCanvas;
};

}  // namespace Puddlefern::Coloring
