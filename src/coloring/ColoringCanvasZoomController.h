// Turns two fingers on the picture into a zoom between 1x and 8x around the
// point between them. While two fingers are down (and until every finger is
// lifted) the level's pinch flag is set, which stops panning and tapping.
#pragma once

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"

namespace Puddlefern::Coloring {

class ColoringLevel;

class ColoringCanvasZoomController : public platform::Component {
    PF_COMPONENT_NOFIELDS(ColoringCanvasZoomController)
public:
    void InitZoomController(ColoringLevel* controller);
    // The pinch step, once per frame.
    void UpdateZoomController(float dt);
    // Moves the canvas area's pivot without moving it on screen.
    void SetPivot(platform::Vector2 targetPivot);
    void ResetPivot() { SetPivot({0.5f, 0.5f}); }

    static constexpr float m_maxScale = 8.0f;

private:
    platform::Ref<ColoringLevel> m_controller;
    platform::Ref<platform::RectTransform> m_mainCanvas;
    platform::Vector2 m_initialScale{1, 1};
    platform::Vector2 m_anchoredPos{0.5f, 0.5f};
    float m_initialFingersDistance = 0;
    platform::Vector2 m_lastCentre;  // screen pixels, for the brush's two-finger pan
    bool m_ignore = false;
};

}  // namespace Puddlefern::Coloring
