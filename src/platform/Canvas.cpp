/*
 * Walks up the object tree to find the outermost canvas, and turns a screen size into a scale
 * factor. Neither walk checks whether a canvas is enabled, so a disabled ancestor counts too.
 * Outside ConstantPixelSize the factor is screen size over reference size.
 */
#include "platform/Canvas.h"

#include <cmath>

#include "platform/FieldTypes.h"
#include "platform/GameObject.h"

namespace platform {

PF_FIELDS(Canvas)
PF_FIELDS(CanvasScaler)

bool Canvas::isRootCanvas() const {
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (g->GetComponent<Canvas>()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() const {
    Canvas* top = const_cast<Canvas*>(this);
    for (GameObject* g = gameObject()->parent(); g; g = g->parent())
        if (auto* c = g->GetComponent<Canvas>()) top = c;
    return top;
}

float CanvasScaler::ComputeScaleFactor(Vector2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0 ? scaleFactor : 1.0f;
    // Keeps zero or negative sizes away from the divisions and logarithms below.
    if (referenceResolution.x <= 0 || referenceResolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1.0f;
    float wr = screen.x / referenceResolution.x;
    float hr = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(wr, hr);
        case ScreenMatchMode::Shrink: return std::max(wr, hr);
        case ScreenMatchMode::MatchWidthOrHeight:
        default: {
            // Blend in log space so that halving and doubling weigh the same.
            float m = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
            // With wr 0.5, hr 2 and m 0.5 the logs -1 and 1 blend to 0, giving 1, where a plain
            // average would give 1.25.
            float lw = std::log2(wr), lh = std::log2(hr);
            return std::pow(2.0f, lw + (lh - lw) * m);
        }
    }
}

}  // namespace platform
