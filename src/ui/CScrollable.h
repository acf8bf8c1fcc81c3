// CScrollable: scrolls one UI rectangle along one axis between two limits.
// While a swipe lasts it follows the finger and measures the speed; after
// release it glides on, losing speed at a fixed rate, and stops at a limit
// or once slower than one unit per second. The owner feeds it the swipe
// events of a gesture handler and calls UpdateScroll every frame.
#pragma once

#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "ui/SwipeAxis.h"

namespace Quorvin::UI {

class CScrollable {
public:
    // limit: lowest (x) and highest (y) anchored position along the axis.
    CScrollable(platform::RectTransform* target, SwipeAxis axis, platform::Vector2 limit);

    void OnBeginScroll();
    // Moves by the delta's component on the axis (screen pixels, turned into
    // the rectangle's units through the root's scale), clamped into the limits.
    void OnScroll(platform::Vector2 delta);
    void OnEndScroll();
    void UpdateScroll(float dt);

    platform::Ref<platform::RectTransform> m_target;
    int m_axisInt = 0;
    platform::Vector2 m_limit;
    platform::Vector2 m_velocity;  // rectangle units per second
    platform::Vector2 m_prevPos;
    // Fraction of the speed left after one second of gliding.
    float m_decelerationRate = 0.0001f;
    bool m_scrolling = false;

private:
    float ClampToLimit(float v) const;
};

}  // namespace Quorvin::UI
