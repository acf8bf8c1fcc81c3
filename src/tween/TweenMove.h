// Scene component: moves its object (or the other target) through MoveData records.
#pragma once

#include <memory>
#include <vector>

#include "tween/CTweenMove.h"
#include "tween/ITweenTarget.h"
#include "tween/LoopData.h"
#include "tween/TweenComponent.h"
#include "tween/TweenRecords.h"

namespace Quorvin::Tween {

class TweenMove : public TweenComponent<CTweenMove> {
    PF_COMPONENT(TweenMove)
public:
    template <class V>
    void Fields(V& v) {
        v("m_tweenData", m_tweenData);
        v("m_type", m_type);
        v("m_moveData", m_moveData);
        v("m_loopData", m_loopData);
    }

    // A new idle tween over the records (replaces one made before).
    void Setup() override;

    TargetType m_type = TargetType::Image;
    std::vector<MoveData> m_moveData;
    LoopData m_loopData;
};

}  // namespace Quorvin::Tween
