// The duration and delay of a tween, each a range in seconds drawn from when
// the tween starts (delay) and when its delay has passed (duration).
#pragma once

#include "core/RangeData.h"

namespace Quorvin {

class TimeData {
public:
    TimeData() = default;
    explicit TimeData(float duration) : m_duration(duration), m_delay(0.0f, 0.0f) {}
    TimeData(float duration, float delay) : m_duration(duration), m_delay(delay) {}
    explicit TimeData(const RangeData& duration) : m_duration(duration), m_delay(0.0f, 0.0f) {}
    TimeData(const RangeData& duration, const RangeData& delay) : m_duration(duration), m_delay(delay) {}

    template <class V>
    void Fields(V& v) {
        v("m_duration", m_duration);
        v("m_delay", m_delay);
    }

    RangeData m_duration;
    RangeData m_delay;
};

}  // namespace Quorvin
