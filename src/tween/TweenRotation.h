// Scene component: turns its object (or the other target) through RotationData records.
#pragma once

#include <memory>
#include <vector>

#include "tween/CTweenRotation.h"
#include "tween/ITweenTarget.h"
#include "tween/LoopData.h"
#include "tween/TweenComponent.h"
#include "tween/TweenRecords.h"

namespace Quorvin::Tween {

class TweenRotation : public TweenComponent<CTweenRotation> {
    PF_COMPONENT(TweenRotation)
public:
    template <class V>
    void Fields(V& v) {
        v("m_tweenData", m_tweenData);
        v("m_type", m_type);
        v("m_rotationData", m_rotationData);
        v("m_loopData", m_loopData);
    }

    // A new idle tween over the records (replaces one made before).
    void Setup() override;

    TargetType m_type = TargetType::Image;
    std::vector<RotationData> m_rotationData;
    LoopData m_loopData;
};

}  // namespace Quorvin::Tween
