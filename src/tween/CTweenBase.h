// Base of the concrete tweens: an inner CTween with the tween's id, a loop
// setting and a completion callback. Subclasses build their nodes in Play.
// The callback runs on every update that returns false: the one in which
// the chain ends, and any later update of the finished or stopped tween;
// never on Stop or FastForward.
#pragma once

#include <string>
#include <utility>

#include "platform/GameObject.h"
#include "tween/CTween.h"
#include "tween/ITween.h"
#include "tween/LoopData.h"
#include "tween/OnCompleteCallback.h"

namespace Quorvin::Tween {

template <class T>
class CTweenBase : public ITween {
public:
    CTweenBase(std::string id, TargetType type, platform::GameObject* go)
        : CTweenBase(std::move(id), type, go, LoopData(0)) {}
    CTweenBase(std::string id, TargetType type, platform::GameObject* go, LoopData loop)
        : m_tween(type, go, std::move(id)), m_loop(loop) {}

    const std::string& TweenId() const final { return m_tween.Id(); }
    bool IsPlaying() const final { return m_tween.IsPlaying(); }
    void Setup() final {}
    void Stop() final { m_tween.Stop(); }
    void FastForward() final { m_tween.FastForward(); }
    bool UpdateTween(float dt) final {
        bool goesOn = m_tween.UpdateTween(dt);
        if (!goesOn && m_callback) m_callback();
        return goesOn;
    }

    // Read when Play runs: a change during a play affects the next one.
    CTweenBase& SetLoop(LoopData data) {
        m_loop = data;
        return *this;
    }
    CTweenBase& SetLoop(int count, Loop loop) { return SetLoop(LoopData(count, loop)); }
    CTweenBase& SetCompleteCallback(OnCompleteCallback callback) {
        m_callback = std::move(callback);
        return *this;
    }
    CTweenBase& Start() {
        Play();
        return *this;
    }

    // The inner tween, for owners that pause it or read its values.
    CTween<T>& Inner() { return m_tween; }

protected:
    CTween<T> m_tween;
    LoopData m_loop;

private:
    OnCompleteCallback m_callback;
};

}  // namespace Quorvin::Tween
