/*
 * Gives the base particle cycle its splash values: every drop starts at the same point with a
 * random sideways and upward speed, and loses upward speed on each update until its timer starts
 * the fade-out.
 */
#include "pretend/particles/PtdSplash.h"

#include "core/RectTransformExtensions.h"

namespace Quorvin::Pretend {

namespace RTE = RectTransformExtensions;

void PtdSplash::InitParticle(PtdParticleController* controller, platform::RectTransform* area) {
    m_alphaInc = 4;
    PtdParticle::InitParticle(controller, area);
}

void PtdSplash::ResetParticle() {
    platform::RectTransform* rt = m_rectTransform.get();
    if (!rt) return;
    RTE::SetPos(rt, platform::Vector2{0, 0});
    m_speedX = static_cast<float>(RandomInt(0, 180) * RandomSign());
    m_speedY = static_cast<float>(RandomInt(220, 400));
    m_gravity = static_cast<float>(RandomInt(10, 20));
    const float scale = static_cast<float>(RandomInt(90, 100)) / 100.0f;
    RTE::SetScale(rt, {scale, scale});
    SetRotation(static_cast<float>(RandomInt(0, 360)));
    SetAlpha(0);
}

void PtdSplash::OnInitTimerShow() {
    PtdParticle::OnInitTimerShow();
    // A delay of 0 to 2.99 seconds, drawn per particle, spreads the drops over time.
    m_timer.emplace(static_cast<float>(RandomInt(0, 300)) / 100.0f);
}

void PtdSplash::OnShow() {
    PtdParticle::OnShow();
    m_timer.emplace(RandomInt(100, 200) / 100);  // whole seconds: always 1
}

void PtdSplash::UpdateMove(float dt) {
    platform::RectTransform* rt = m_rectTransform.get();
    if (!rt) return;
    RTE::AddPos(rt, {m_speedX * dt, m_speedY * dt});
    // With a start speed of 300 and a gravity of 15 the drop stops rising after 20 updates, then
    // falls faster and faster.
    m_speedY -= m_gravity;  // per update, not per second
}

}  // namespace Quorvin::Pretend
