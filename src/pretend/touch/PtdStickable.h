// A pretend component that fixes its object onto another after a collision:
// on the first matching stick event of a collision it moves the dragged
// object (easing out) onto the touched object's collider area, makes that
// object its logical parent and records the area under "collider_area", so
// that the next visit puts it back there. The object is busy while it moves.
#pragma once

#include <memory>
#include <vector>

#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/objects/IUpdateableComponent.h"
#include "pretend/objects/PtdComponentActive.h"
#include "pretend/mechanics/OnCollideData.h"
#include "pretend/events/StickableEv.h"
#include "tween/CTweenMove.h"
#include "tween/Easing.h"

namespace Quorvin::Pretend {

class PtdStickable : public PtdComponentActive, public IUpdateableComponent {
    PF_COMPONENT(PtdStickable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentActive::Fields(v);
        v("m_stickEvs", m_stickEvs);
    }
    std::vector<StickableEv> m_stickEvs;

    static constexpr Tween::Easing m_moveEase = Tween::Easing::OutQuad;
    // The move's length when a centring stick event gives none.
    static constexpr float kDefaultCenterDuration = 0.2f;

    // Reacts to collision events only; returns false even when it stuck.
    bool OnReceiveEvent(const BaseSenderEv& ev, EventScope scope) override;
    void UpdateComponent(float dt) override;

    bool IsMoving() const { return m_tweenMove != nullptr; }

private:
    void Stick(const StickableEv& stick, const OnCollideData& data);
    void FinishMove();

    std::shared_ptr<Tween::CTweenMove> m_tweenMove;  // the running stick movement
    // Where the move leaves the child and what it sends then.
    platform::Ref<PtdObject> m_child;
    platform::Ref<platform::RectTransform> m_parentAreaAfterMove;  // set when re-parented at the end
    StickableSenderEv m_onSticked;
};

}  // namespace Quorvin::Pretend
