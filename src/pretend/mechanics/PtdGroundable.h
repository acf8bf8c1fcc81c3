// A ground: a falling object lands when its ground area touches this area.
#pragma once

#include "platform/Object.h"
#include "platform/RectTransform.h"
#include "pretend/mechanics/IGroundable.h"
#include "pretend/objects/PtdComponentBase.h"

namespace Quorvin::Pretend {

class PtdGroundable : public PtdComponentBase, public IGroundable {
    PF_COMPONENT(PtdGroundable)
public:
    template <class V>
    void Fields(V& v) {
        PtdComponentBase::Fields(v);
        v("m_groundArea", m_groundArea);
    }
    platform::Ref<platform::RectTransform> m_groundArea;

    // The ground area and the gravityable's ground bound overlap, both
    // taken relative to the root canvas.
    bool IsGrounded(const IGravityable& gravityable) const override;
};

}  // namespace Quorvin::Pretend
