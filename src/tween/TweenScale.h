// Scene component: scales its object (or the other target) through ScaleData records.
#pragma once

#include <memory>
#include <vector>

#include "tween/CTweenScale.h"
#include "tween/ITweenTarget.h"
#include "tween/LoopData.h"
#include "tween/TweenComponent.h"
#include "tween/TweenRecords.h"

namespace Quorvin::Tween {

class TweenScale : public TweenComponent<CTweenScale> {
    PF_COMPONENT(TweenScale)
public:
    template <class V>
    void Fields(V& v) {
        v("m_tweenData", m_tweenData);
        v("m_type", m_type);
        v("m_scaleData", m_scaleData);
        v("m_loopData", m_loopData);
    }

    // A new idle tween over the records (replaces one made before).
    void Setup() override;

    TargetType m_type = TargetType::Image;
    std::vector<ScaleData> m_scaleData;
    LoopData m_loopData;
};

}  // namespace Quorvin::Tween
