#include "pretend/spawning/CAllignable.h"

#include <algorithm>

namespace Quorvin::Pretend {

CAllignable::CAllignable(platform::RectTransform* rt, platform::Vector2 end, float time)
    : m_rectTransform(rt), m_start(rt ? rt->anchoredPosition() : end), m_end(end), m_timer(time) {}

void CAllignable::Arrange(float dt) {
    platform::RectTransform* rt = m_rectTransform.get();
    if (!rt) return;
    m_timer.UpdateTimer(dt);
    // No move time means the place at once (and no timer complaint every frame).
    const float t = m_timer.m_data.Max > 0 ? std::clamp(m_timer.GetPercentage(), 0.0f, 1.0f) : 1.0f;
    rt->SetAnchoredPosition(m_start + (m_end - m_start) * t);
}

}  // namespace Quorvin::Pretend
