// The behaviour of one particle, driven frame by frame by its controller: a
// cycle of waiting (a delay timer), fading in, moving (the kinds decide how,
// some with a shown-time timer) and fading out, then a new cycle while the
// controller loops, or done. Particles are plain components, not pretend
// components; the kinds are registered types so that copies of the
// template carry them.
#pragma once

#include <optional>

#include "core/Timer.h"
#include "platform/Component.h"
#include "platform/Image.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "pretend/particles/IParticle.h"

namespace Quorvin::Pretend {

class PtdParticle : public platform::Component, public IParticle {
public:
    void InitParticle(PtdParticleController* controller, platform::RectTransform* area) override;
    void UpdateParticle(float dt) override;
    virtual void UpdateMove(float dt);
    virtual void UpdateShow(float dt);
    virtual void UpdateHide(float dt);
    virtual void UpdateTimer(float dt);
    void OnHide() override;
    void OnInitTimerShow() override;
    void OnShow() override;
    virtual void OnDone();
    void ResetParticle() override;

    bool IsPlaying() const { return m_isPlaying; }
    bool IsShowing() const { return m_isShowing; }
    bool IsHiding() const { return m_isHiding; }
    bool HasTimer() const { return m_timer.has_value(); }
    float TimerMax() const { return m_timer ? m_timer->m_data.Max : 0.0f; }

protected:
    // Area size (w, h).
    float AreaWidth() const;
    float AreaHeight() const;
    // A random integer in [a, b); an inverted range (an area too small for
    // the kind's rules) is swapped and reported once by the controller.
    int RandomInt(int a, int b);
    // -1 or +1, each half the time.
    int RandomSign() { return m_rand.Next(1, 3) == 1 ? -1 : 1; }
    // x rounded to the nearest whole number, halves to even.
    static int R(float x);
    float Alpha() const;
    void SetAlpha(float alpha);
    // The world rotation operations of the layout helpers (the read value
    // rounded to whole degrees), through the controller's parent rotation
    // while the particle is the controller's child.
    float Rotation() const;
    void SetRotation(float degrees);

    platform::Ref<platform::RectTransform> m_area;
    platform::Ref<platform::RectTransform> m_rectTransform;
    platform::Ref<platform::Image> m_image;
    platform::Random m_rand{0};
    std::optional<Chrono::Timer> m_timer;  // the delay before showing, or the time shown
    platform::Ref<PtdParticleController> m_controller;
    bool m_isPlaying = false;
    bool m_isShowing = false;
    bool m_isHiding = false;
    float m_speedX = 0;  // units per second
    float m_speedY = 0;
    float m_speedR = 0;    // degrees per second
    float m_alphaInc = 0;  // alpha per second while fading
};

}  // namespace Quorvin::Pretend
