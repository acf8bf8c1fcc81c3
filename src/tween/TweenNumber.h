// Scene component: counts a number on its object's text (or the other target's).
#pragma once

#include <memory>

#include "tween/CTweenNumber.h"
#include "tween/ITweenTarget.h"
#include "tween/LoopData.h"
#include "tween/TweenComponent.h"
#include "tween/TweenRecords.h"

namespace Quorvin::Tween {

class TweenNumber : public TweenComponent<CTweenNumber> {
    PF_COMPONENT(TweenNumber)
public:
    template <class V>
    void Fields(V& v) {
        v("m_tweenData", m_tweenData);
        v("m_type", m_type);
        v("m_numData", m_numData);
        v("m_loopData", m_loopData);
    }

    // A new idle tween over the record (replaces one made before).
    void Setup() override;

    TargetType m_type = TargetType::Text;  // the one target that shows numbers
    NumberData m_numData;
    LoopData m_loopData;
};

}  // namespace Quorvin::Tween
