// Scene component: on its first frame it makes a chainer of its mode,
// registers every tween component on its object and all descendants
// (inactive ones too) and plays the ids listed to play on awake; then it
// advances the chainer every frame.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/Component.h"
#include "tween/CTweenChainer.h"
#include "tween/TweenPlayer.h"

namespace Quorvin::Tween {

class TweenChainer : public platform::Component {
    PF_COMPONENT(TweenChainer)
public:
    template <class V>
    void Fields(V& v) {
        v("m_tweenerType", m_tweenerType);
        v("m_playOnAwake", m_playOnAwake);
    }

    void Start() override;
    bool WantsUpdate() const override { return true; }
    void Update(float dt) override;

    // These reach the chainer once the component has started.
    void Play(const std::string& tweenId);
    void Stop();
    void FastForward();
    // FastForward, then the play-on-awake ids again.
    void Replay();

    TweenerType m_tweenerType = TweenerType::Simultaneous;
    std::vector<std::string> m_playOnAwake;
    std::unique_ptr<CTweenChainer> m_tweener;  // made by Start
};

}  // namespace Quorvin::Tween
