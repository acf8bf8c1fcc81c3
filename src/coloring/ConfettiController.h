// The confetti shower of the play scene: builds its pieces once from a
// template, shows them falling on its start event and puts them back above
// the area, hidden, on its stop event.
#pragma once

#include <memory>
#include <vector>

#include "coloring/Confetti.h"
#include "platform/GameObject.h"
#include "platform/Object.h"
#include "platform/Random.h"
#include "platform/RectTransform.h"
#include "platform/Sprite.h"
#include "pretend/events/BaseReceiverEv.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentActive.h"

namespace Puddlefern::Coloring {

class ConfettiController : public Quorvin::Pretend::PtdComponentActive, public Quorvin::Pretend::IUpdateableComponent {
    PF_COMPONENT(ConfettiController)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_sprites", m_sprites);
        v("m_template", m_template);
        v("m_onStartConfettiEv", m_onStartConfettiEv);
        v("m_onStopConfettiEv", m_onStopConfettiEv);
        v("m_area", m_area);
        v("m_total", m_total);
    }
    std::vector<std::shared_ptr<platform::Sprite>> m_sprites;  // picked at random per piece
    platform::Ref<platform::GameObject> m_template;            // the first piece, copied for the rest
    Quorvin::Pretend::BaseReceiverEv m_onStartConfettiEv;
    Quorvin::Pretend::BaseReceiverEv m_onStopConfettiEv;
    platform::Ref<platform::RectTransform> m_area;  // empty: the controller's own rectangle
    int m_total = 0;

    void InitComponent(Quorvin::Core::ISceneStarter& sceneStarter,
                       Quorvin::Pretend::IGameController& gameController) override;
    bool OnReceiveEvent(const Quorvin::Pretend::BaseSenderEv& ev, Quorvin::Pretend::EventScope scope) override;
    void UpdateComponent(float dt) override;

    const std::vector<platform::Ref<Confetti>>& Pieces() const { return m_confetties; }
    bool IsAnimated() const { return m_isAnimated; }

private:
    std::vector<platform::Ref<Confetti>> m_confetties;
    platform::Random m_rand{0};
    bool m_isAnimated = false;
};

}  // namespace Puddlefern::Coloring
