// Scene component: fades the alpha of its object (or the other target)
// through FadeData records, optionally flipping the alpha on start.
#pragma once

#include <memory>
#include <vector>

#include "tween/CTweenFade.h"
#include "tween/ITweenTarget.h"
#include "tween/LoopData.h"
#include "tween/TweenComponent.h"
#include "tween/TweenRecords.h"

namespace Quorvin::Tween {

class TweenFade : public TweenComponent<CTweenFade> {
    PF_COMPONENT(TweenFade)
public:
    template <class V>
    void Fields(V& v) {
        v("m_tweenData", m_tweenData);
        v("m_type", m_type);
        v("m_fadeData", m_fadeData);
        v("m_loopData", m_loopData);
        v("m_shouldFlipOnStart", m_shouldFlipOnStart);
    }

    // A new idle tween over the records (replaces one made before).
    void Setup() override;

    TargetType m_type = TargetType::Image;
    std::vector<FadeData> m_fadeData;
    LoopData m_loopData;
    bool m_shouldFlipOnStart = false;
};

}  // namespace Quorvin::Tween
