/*
 * Moves one falling piece that turns as it drops and drifts sideways from one random target to the
 * next. ResetParticle sets place, speeds and first target; UpdateMove advances them until the
 * piece is below the area and hides.
 */
#include "pretend/particles/PtdConfetti.h"

#include "core/RectTransformExtensions.h"

namespace Quorvin::Pretend {

namespace RTE = RectTransformExtensions;

void PtdConfetti::InitParticle(PtdParticleController* controller, platform::RectTransform* area) {
    m_alphaInc = 1;
    PtdParticle::InitParticle(controller, area);
}

void PtdConfetti::ResetParticle() {
    platform::RectTransform* rt = m_rectTransform.get();
    if (!rt) return;
    const float w = AreaWidth(), h = AreaHeight();
    const float x = static_cast<float>(RandomInt(0, R(w * 0.5f)) * RandomSign());
    const float y = static_cast<float>(RandomInt(30, R(h)) + R(h * 0.5f));
    RTE::SetPos(rt, {x, y});
    m_speedY = static_cast<float>(RandomInt(70, 400));
    m_speedR = static_cast<float>(RandomInt(100, 200) * RandomSign());
    SetRotation(0.0f);
    // Must follow SetPos, since the target is measured from the current x.
    SetXTargetAndSpeed();
}

void PtdConfetti::SetXTargetAndSpeed() {
    platform::RectTransform* rt = m_rectTransform.get();
    float offset = static_cast<float>(RandomInt(300, 600));
    m_speedX = static_cast<float>(RandomInt(20, 50));
    // Both signs flip together; with opposite signs UpdateMove would count the target as passed
    // and jump to it.
    if (RandomSign() < 0) {
        offset = -offset;
        m_speedX = -m_speedX;
    }
    m_targetX = (rt ? RTE::X(rt) : 0.0f) + offset;
}

void PtdConfetti::OnInitTimerShow() {
    PtdParticle::OnInitTimerShow();
    m_timer.emplace(0.01f);
}

void PtdConfetti::OnShow() {
    PtdParticle::OnShow();
    SetAlpha(1);
}

void PtdConfetti::UpdateMove(float dt) {
    platform::RectTransform* rt = m_rectTransform.get();
    if (!rt) return;
    RTE::AddPosY(rt, -m_speedY * dt);
    SetRotation(Rotation() + m_speedR * dt);
    const float s = m_speedX * dt;
    const float x = RTE::X(rt);
    // Tests where this step would land: from 95 with a step of 8, 103 is past a target of 100, so
    // x becomes 100.
    if ((s <= 0 && m_targetX > x + s) || (s > 0 && m_targetX < x + s)) {
        RTE::SetX(rt, m_targetX);
        SetXTargetAndSpeed();
    } else {
        RTE::SetX(rt, x + s);
    }
    if (RTE::Y(rt) < -AreaHeight() * 0.5f - 30) OnHide();
}

}  // namespace Quorvin::Pretend
