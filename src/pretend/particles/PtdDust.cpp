/*
 * Gives the base particle cycle its dust values and movement. Each cycle draws a new place, speed,
 * size and angle, waits out a short delay, and then runs a second timer whose end starts the
 * fade-out.
 */
#include "pretend/particles/PtdDust.h"

#include "core/RectTransformExtensions.h"

namespace Quorvin::Pretend {

namespace RTE = RectTransformExtensions;

void PtdDust::InitParticle(PtdParticleController* controller, platform::RectTransform* area) {
    m_alphaInc = 4;
    PtdParticle::InitParticle(controller, area);
}

void PtdDust::ResetParticle() {
    platform::RectTransform* rt = m_rectTransform.get();
    if (!rt) return;
    const int hw = R(AreaWidth() * 0.5f), hh = R(AreaHeight() * 0.5f);
    const float x = static_cast<float>(RandomInt(-hw, hw));
    const float y = static_cast<float>(RandomInt(-hh, hh));
    RTE::SetPos(rt, {x, y});
    m_speedX = static_cast<float>(RandomInt(1, 40) * RandomSign());
    m_speedY = -static_cast<float>(RandomInt(20, 80));
    m_speedDistance = static_cast<float>(RandomInt(2, 8));
    const float scale = static_cast<float>(RandomInt(20, 100)) / 100.0f;
    RTE::SetScale(rt, {scale, scale});
    SetRotation(static_cast<float>(RandomInt(0, 360)));
    SetAlpha(0);
}

void PtdDust::OnInitTimerShow() {
    PtdParticle::OnInitTimerShow();
    // The upper bound is exclusive, so the delay is 0 to 0.59 seconds.
    m_timer.emplace(static_cast<float>(RandomInt(0, 60)) / 100.0f);
}

void PtdDust::OnShow() {
    PtdParticle::OnShow();
    m_timer.emplace(RandomInt(100, 400) / 100);  // whole seconds: 1, 2 or 3
}

void PtdDust::UpdateMove(float dt) {
    platform::RectTransform* rt = m_rectTransform.get();
    if (!rt) return;
    RTE::AddPos(rt, {m_speedX * dt, m_speedY * dt});
    // The speed starts between -20 and -79 and grows by 2 to 7 per update: from -60 with a step of
    // 5 it reaches zero after 12 updates and is positive from then on.
    m_speedY += m_speedDistance;  // per update, not per second
}

}  // namespace Quorvin::Pretend
