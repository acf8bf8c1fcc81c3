// Swallows an object dropped onto it: on a matching collision event the
// dropped object (never the destroyer's own) is taken under the destroyer,
// shrunk into a point inside it or animated by its own tweens, then marked
// destroyed, and the destroy event's notification is sent.
#pragma once

#include <vector>

#include "pretend/events/StickableEv.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentActive.h"
#include "tween/CTweenChainer.h"
#include "tween/Easing.h"

namespace Quorvin::Pretend {

class PtdDestroyer : public PtdComponentActive, public IUpdateableComponent {
    PF_COMPONENT(PtdDestroyer)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_destroyEvs", m_destroyEvs);
    }
    std::vector<DestroyerEv> m_destroyEvs;

    static constexpr float m_destroyTime = 0.3f;
    static constexpr Tween::Easing m_destroyEase = Tween::Easing::InOutQuad;

    // The activation rule; then, while active, the first destroy event that
    // matches a collision event swallows the collision's dropped object.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override { m_tweener.Update(dt); }

    void Destruct(PtdObject* target, const DestroyerEv& destroyerEv);
    void OnTargetDestroyed(PtdObject* target, const DestroyerEv& destroyerEv);

    const Tween::CTweenChainer& Tweener() const { return m_tweener; }

private:
    Tween::CTweenChainer m_tweener{Tween::TweenerType::Simultaneous};
};

}  // namespace Quorvin::Pretend
