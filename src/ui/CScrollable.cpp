#include "ui/CScrollable.h"

#include <algorithm>
#include <cmath>

#include "core/MathExtensions.h"
#include "core/RectTransformExtensions.h"

namespace Quorvin::UI {

namespace RTE = Quorvin::RectTransformExtensions;
using platform::Vector2;

namespace {
float& AxisOf(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float AxisValue(Vector2 v, int axis) { return axis == 0 ? v.x : v.y; }
}  // namespace

CScrollable::CScrollable(platform::RectTransform* target, SwipeAxis axis, Vector2 limit)
    : m_target(target), m_axisInt(static_cast<int>(axis)), m_limit(limit) {
    // Start measuring from where the target is, so that a swipe before the
    // first update does not read the whole offset from the origin as speed.
    if (target) m_prevPos = RTE::Pos(target);
}

void CScrollable::OnBeginScroll() { m_scrolling = true; }

void CScrollable::OnEndScroll() { m_scrolling = false; }

float CScrollable::ClampToLimit(float v) const { return MathExtensions::Clamp(v, m_limit.x, m_limit.y); }

void CScrollable::OnScroll(Vector2 delta) {
    platform::RectTransform* rt = m_target.get();
    if (!rt) return;
    const Vector2 step = RTE::GetScaledPos(rt, delta);
    Vector2 p = RTE::Pos(rt);
    float& c = AxisOf(p, m_axisInt);
    c = ClampToLimit(c + AxisValue(step, m_axisInt));
    RTE::SetPos(rt, p);
}

void CScrollable::UpdateScroll(float dt) {
    platform::RectTransform* rt = m_target.get();
    if (!rt) return;
    Vector2 p = RTE::Pos(rt);
    if (dt > 0) {
        if (m_scrolling) {
            // Blend towards the speed of this frame's movement; the swipe
            // callbacks are what move the rectangle.
            const Vector2 measured = (p - m_prevPos) / dt;
            const float t = std::clamp(2.0f * dt, 0.0f, 1.0f);
            m_velocity = Vector2::Lerp(m_velocity, measured, t);
        } else {
            float& v = AxisOf(m_velocity, m_axisInt);
            v *= std::pow(m_decelerationRate, dt);
            if (std::fabs(v) < 1.0f) v = 0;
            float& c = AxisOf(p, m_axisInt);
            // The clamp stops the rectangle, not the speed, which decays on.
            const float moved = ClampToLimit(c + v * dt);
            // A list at rest is not written, so an idle screen stays undrawn.
            if (moved != c) {
                c = moved;
                RTE::SetPos(rt, p);
            }
        }
    }
    m_prevPos = RTE::Pos(rt);
}

}  // namespace Quorvin::UI
