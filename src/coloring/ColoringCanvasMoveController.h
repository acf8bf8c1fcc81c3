// Pans the canvas area with one finger: drags on the move controller's own
// surface (and on the canvas, which forwards its drags here) move the area,
// clamped so that it always covers the visible area it had at start.
// Suppressed while a pinch is in progress.
#pragma once

#include <memory>

#include "platform/Component.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "ui/CGestureHandler.h"
#include "ui/SwipeEventData.h"

namespace Puddlefern::Coloring {

class ColoringLevel;

class ColoringCanvasMoveController : public platform::Component {
    PF_COMPONENT_NOFIELDS(ColoringCanvasMoveController)
public:
    ~ColoringCanvasMoveController() override;

    void InitMoveController(ColoringLevel* controller);
    void OnStartSwipe(Quorvin::UI::SwipeEventData ev);
    void OnSwiping(Quorvin::UI::SwipeEventData ev);
    void OnEndSwipe(Quorvin::UI::SwipeEventData ev);
    // Places the canvas area at (x, y), clamped to cover the visible area.
    void Move(float x, float y);
    // Moves the canvas area by the way a point went on screen (two fingers
    // panning while a brush is chosen), clamped as any move.
    void PanBy(platform::Vector2 fromScreen, platform::Vector2 toScreen);
    // Re-clamps at the present position (the argument is not used).
    void SetScale(platform::Vector2 scale);
    void UpdateGestureController(float dt);

    platform::Vector2 movement() const { return m_movement; }

private:
    platform::Vector2 ToLocal(platform::Vector2 screen) const;

    platform::Ref<ColoringLevel> m_controller;
    std::unique_ptr<Quorvin::UI::CGestureHandler> m_swipeHandler;
    platform::Vector2 m_movement;
};

}  // namespace Puddlefern::Coloring
