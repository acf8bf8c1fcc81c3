/*
 * Runs one particle through its cycle with an optional timer and three flags. The playing flag
 * spans the time from OnShow to the end of the fade-out, while the showing and hiding flags mark
 * the two fades inside it. The kinds supply the start values, the timers and the movement through
 * their overrides. When a fade-out ends, a looping controller gets another cycle; otherwise the
 * particle switches itself off and reports to the controller.
 */
#include "pretend/particles/PtdParticle.h"

#include <cmath>
#include <limits>

#include "core/ImageExtensions.h"
#include "core/MathExtensions.h"
#include "core/RectTransformExtensions.h"
#include "platform/GameObject.h"
#include "platform/NumberUtil.h"
#include "pretend/particles/PtdParticleController.h"

namespace Quorvin::Pretend {

void PtdParticle::InitParticle(PtdParticleController* controller, platform::RectTransform* area) {
    m_controller = controller;
    m_area = area;
    m_rectTransform = transform();
    m_image = gameObject()->GetComponent<platform::Image>();
    m_rand = MathExtensions::GetRandom();
    m_speedX = m_speedY = m_speedR = 0;
    m_isPlaying = m_isShowing = m_isHiding = false;
    gameObject()->SetActive(false);
    // Must come last: the kinds' resets use the rectangle, the random source and the controller
    // set above.
    ResetParticle();
}

void PtdParticle::UpdateParticle(float dt) {
    // The timer goes first, so a delay that runs out gets its first fade and movement step in the
    // same frame. Movement goes last, so a fade-out that has just ended no longer moves the
    // particle.
    if (m_timer) UpdateTimer(dt);
    if (m_isShowing) UpdateShow(dt);
    if (m_isHiding) UpdateHide(dt);
    if (m_isPlaying) UpdateMove(dt);
}

void PtdParticle::UpdateMove(float) {}
void PtdParticle::ResetParticle() {}

void PtdParticle::UpdateTimer(float dt) {
    if (m_timer->UpdateTimer(dt)) return;
    // Cleared before the callbacks, because a kind's OnShow may put the shown-time timer into the
    // same slot. The playing flag tells which of the two timers has run out.
    m_timer.reset();
    if (m_isPlaying)
        OnHide();
    else
        OnShow();
}

void PtdParticle::OnInitTimerShow() {
    ResetParticle();
    SetAlpha(0);
}

void PtdParticle::OnShow() {
    gameObject()->SetActive(true);
    m_isPlaying = true;
    m_isShowing = true;
}

void PtdParticle::UpdateShow(float dt) {
    // The image's own alpha is the fade's only progress. At 4 per second and frames of 0.1 seconds
    // it goes 0, 0.4, 0.8, and then 1.2 is cut to 1 and ends the fade.
    float a = Alpha() + m_alphaInc * dt;
    if (a >= 1) {
        a = 1;
        m_isShowing = false;
    }
    SetAlpha(a);
}

void PtdParticle::OnHide() {
    // A fade-in still under way ends here: fading in and out by the same
    // step every frame would hold the particle half shown for ever, and the
    // effect would never finish.
    m_isShowing = false;
    m_isHiding = true;
}

void PtdParticle::UpdateHide(float dt) {
    float a = Alpha() - m_alphaInc * dt;
    if (a > 0) {
        SetAlpha(a);
        return;
    }
    SetAlpha(0);
    m_isHiding = false;
    // Must be false before the next delay starts, or the end of that delay would call OnHide
    // instead of OnShow.
    m_isPlaying = false;
    PtdParticleController* controller = m_controller.get();
    if (controller && controller->m_isLoop)
        OnInitTimerShow();
    else
        OnDone();
}

void PtdParticle::OnDone() {
    gameObject()->SetActive(false);
    m_isPlaying = false;
    if (PtdParticleController* controller = m_controller.get()) controller->OnParticleStop();
}

float PtdParticle::AreaWidth() const {
    if (const PtdParticleController* controller = m_controller.get()) return controller->AreaSize().x;
    const platform::RectTransform* area = m_area.get();
    return area ? RectTransformExtensions::Width(area) : 0.0f;
}

float PtdParticle::AreaHeight() const {
    if (const PtdParticleController* controller = m_controller.get()) return controller->AreaSize().y;
    const platform::RectTransform* area = m_area.get();
    return area ? RectTransformExtensions::Height(area) : 0.0f;
}

float PtdParticle::Rotation() const {
    const platform::RectTransform* rt = m_rectTransform.get();
    if (!rt) return 0;
    const PtdParticleController* controller = m_controller.get();
    if (!controller || gameObject()->parent() != controller->gameObject()) return RectTransformExtensions::Rotation(rt);
    // fmod keeps the sign of its first operand, so a parent at -50 and a local angle of 20 give
    // -30, which the next line turns into 330.
    float z = std::fmod(controller->ParticleParentRotation() + rt->localEulerAngles().z, 360.0f);
    if (z < 0) z += 360.0f;
    return platform::RoundHalfToEven(z);
}

void PtdParticle::SetRotation(float degrees) {
    platform::RectTransform* rt = m_rectTransform.get();
    if (!rt) return;
    const PtdParticleController* controller = m_controller.get();
    if (!controller || gameObject()->parent() != controller->gameObject()) {
        RectTransformExtensions::SetRotation(rt, degrees);
        return;
    }
    // World angle is parent plus local: a wanted 90 under a parent at 30 needs a local 60.
    rt->SetLocalRotationZ(degrees - controller->ParticleParentRotation());
}

int PtdParticle::RandomInt(int a, int b) {
    if (b < a) {
        if (PtdParticleController* controller = m_controller.get()) controller->ReportSmallArea();
        std::swap(a, b);
    }
    return m_rand.Next(a, b);
}

int PtdParticle::R(float x) {
    if (!std::isfinite(x)) return 0;
    const float r = std::nearbyint(x);  // the default rounding: halves to even
    // The float constant is really 2147483648, one more than an int holds, so equality must be
    // caught too; casting that value would be undefined.
    if (r >= 2147483647.0f) return std::numeric_limits<int>::max();
    if (r <= -2147483648.0f) return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

float PtdParticle::Alpha() const {
    const platform::Image* img = m_image.get();
    return img ? ImageExtensions::Alpha(img) : 0.0f;
}

void PtdParticle::SetAlpha(float alpha) {
    if (platform::Image* img = m_image.get()) ImageExtensions::SetAlpha(img, alpha);
}

}  // namespace Quorvin::Pretend
