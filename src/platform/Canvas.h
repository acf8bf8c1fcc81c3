// Canvas: a root canvas is a screen-space overlay sized to the screen (in
// its scaler's units); its sort order ranks it against other root canvases.
// CanvasScaler: how a root canvas's units map to screen pixels.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"

namespace platform {

class Canvas : public Component {
    PF_COMPONENT(Canvas)
public:
    static constexpr std::uint8_t kRole = 8;
    Canvas() { m_roles |= kRole; }
    template <class V>
    void Fields(V& v) {
        v("sortingOrder", sortingOrder);
    }
    int sortingOrder = 0;

    // True when no ancestor carries a canvas.
    bool isRootCanvas() const;
    // The outermost canvas above (or at) this one.
    Canvas* rootCanvas() const;
    float scaleFactor() const { return m_scaleFactor; }

private:
    friend class Runtime;
    float m_scaleFactor = 1.0f;
};

class CanvasScaler : public Component {
    PF_COMPONENT(CanvasScaler)
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    template <class V>
    void Fields(V& v) {
        v("uiScaleMode", uiScaleMode);
        v("referenceResolution", referenceResolution);
        v("screenMatchMode", screenMatchMode);
        v("matchWidthOrHeight", matchWidthOrHeight);
        v("scaleFactor", scaleFactor);
    }
    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    Vector2 referenceResolution{1080, 1920};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
    float matchWidthOrHeight = 0.5f;
    float scaleFactor = 1.0f;  // used by ConstantPixelSize

    // Canvas units per screen pixel for a screen of that size.
    float ComputeScaleFactor(Vector2 screen) const;
};

}  // namespace platform
