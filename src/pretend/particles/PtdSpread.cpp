/*
 * Gives the base particle cycle its spread values and straight movement. There is no shown-time
 * timer here: the position check in UpdateMove is what starts the fade-out.
 */
#include "pretend/particles/PtdSpread.h"

#include <cmath>

#include "core/RectTransformExtensions.h"

namespace Quorvin::Pretend {

namespace RTE = RectTransformExtensions;

void PtdSpread::InitParticle(PtdParticleController* controller, platform::RectTransform* area) {
    m_alphaInc = 6;
    PtdParticle::InitParticle(controller, area);
}

void PtdSpread::ResetParticle() {
    platform::RectTransform* rt = m_rectTransform.get();
    if (!rt) return;
    RTE::SetPos(rt, platform::Vector2{0, 0});
    // Each axis gets a speed of at least 20 either way, so the particle cannot stay at the centre.
    m_speedX = static_cast<float>(RandomInt(20, 400) * RandomSign());
    m_speedY = static_cast<float>(RandomInt(20, 400) * RandomSign());
    const float scale = static_cast<float>(RandomInt(20, 100)) / 100.0f;
    RTE::SetScale(rt, {scale, scale});
    SetRotation(static_cast<float>(RandomInt(0, 360)));
    SetAlpha(0);
}

void PtdSpread::OnInitTimerShow() {
    PtdParticle::OnInitTimerShow();
    m_timer.emplace(static_cast<float>(RandomInt(0, 200)) / 100.0f);
}

void PtdSpread::UpdateMove(float dt) {
    platform::RectTransform* rt = m_rectTransform.get();
    if (!rt) return;
    RTE::AddPos(rt, {m_speedX * dt, m_speedY * dt});
    const platform::Vector2 p = RTE::Pos(rt);
    // Positions count from the centre, so an area 800 wide is left beyond 400 or -400. OnHide is
    // called again on each update of the fade, which only sets the same flags.
    if (std::fabs(p.x) > AreaWidth() * 0.5f || std::fabs(p.y) > AreaHeight() * 0.5f) OnHide();
}

}  // namespace Quorvin::Pretend
