// Shared part of the tween components: a scene component that is an ITween
// and forwards to the concrete tween its Setup makes. It is inert until
// Setup (a chain calls it when the component is added) and has no update
// of its own: the chain that holds it advances it.
#pragma once

#include <memory>
#include <string>

#include "platform/Component.h"
#include "platform/GameObject.h"
#include "platform/Log.h"
#include "tween/ITween.h"
#include "tween/TweenCommonData.h"

namespace Quorvin::Tween {

template <class Tw>
class TweenComponent : public platform::Component, public ITween {
public:
    const std::string& TweenId() const override { return m_tweenData.m_id; }
    bool IsPlaying() const override { return m_tween && m_tween->IsPlaying(); }
    void Play() override {
        if (!IsSetUp()) return;
        if constexpr (requires(Tw & t) { t.Play(); }) m_tween->Play();
    }
    void Stop() override {
        if (m_tween) m_tween->Stop();
    }
    void FastForward() override {
        if (m_tween) m_tween->FastForward();
    }
    bool UpdateTween(float dt) override { return m_tween ? m_tween->UpdateTween(dt) : false; }

    TweenCommonData m_tweenData;
    std::unique_ptr<Tw> m_tween;  // made by Setup

protected:
    // Whether Setup has run; logs when it has not.
    bool IsSetUp() const {
        if (m_tween) return true;
        platform::Log::Error(platform::ToString(this) + ": tween " + m_tweenData.m_id + " played before Setup");
        return false;
    }
    // The other target when one is set, else this component's own object.
    platform::GameObject* TweenObject() const { return m_tweenData.GetTweenObject(gameObject()); }
};

}  // namespace Quorvin::Tween
