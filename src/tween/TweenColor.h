// Scene component: blends the colour of its object (or the other target) through ColorData records.
#pragma once

#include <memory>
#include <vector>

#include "tween/CTweenColor.h"
#include "tween/ITweenTarget.h"
#include "tween/LoopData.h"
#include "tween/TweenComponent.h"
#include "tween/TweenRecords.h"

namespace Quorvin::Tween {

class TweenColor : public TweenComponent<CTweenColor> {
    PF_COMPONENT(TweenColor)
public:
    template <class V>
    void Fields(V& v) {
        v("m_tweenData", m_tweenData);
        v("m_type", m_type);
        v("m_colorData", m_colorData);
        v("m_loopData", m_loopData);
    }

    // A new idle tween over the records (replaces one made before).
    void Setup() override;

    TargetType m_type = TargetType::Image;
    std::vector<ColorData> m_colorData;
    LoopData m_loopData;
};

}  // namespace Quorvin::Tween
