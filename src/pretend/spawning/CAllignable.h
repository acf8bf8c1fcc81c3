// One rectangle gliding from where it was to its place in a layout: a
// linear blend of its anchored position over the move time.
#pragma once

#include "core/Timer.h"
#include "platform/Math.h"
#include "platform/Object.h"
#include "platform/RectTransform.h"

namespace Quorvin::Pretend {

class CAllignable {
public:
    CAllignable(platform::RectTransform* rt, platform::Vector2 end, float time);

    // Advances the move by dt and places the rectangle; at the end it stays there.
    void Arrange(float dt);
    platform::Vector2 Start() const { return m_start; }
    platform::Vector2 End() const { return m_end; }
    platform::RectTransform* Rect() const { return m_rectTransform.get(); }

private:
    platform::Ref<platform::RectTransform> m_rectTransform;
    platform::Vector2 m_start;
    platform::Vector2 m_end;
    Chrono::Timer m_timer;
};

}  // namespace Quorvin::Pretend
