// What every tween record carries: whether its value is an end value or an
// offset from the start, the easing curve, and the duration and delay.
// The TimeData is shared: copies of a TweenData (and the nodes built from
// it) use the very same record, so the once-only clamping of its ranges on
// the first draw is seen by all of them. In scene data each record reads a
// TimeData of its own; a .cpp that lists a field holding a TweenData (or a
// NumberData) includes "platform/SharedRecordField.h" for that.
#pragma once

#include <cstdint>
#include <memory>

#include "core/TimeData.h"
#include "tween/Easing.h"

namespace Quorvin::Tween {

enum class TweenType : std::int32_t {
    To = 0,  // the record's value is the end value
    By = 1,  // the end value is the start value plus the record's value
};

struct TweenData {
    TweenData() = default;
    TweenData(TweenType tweenType, Easing easeType, std::shared_ptr<Quorvin::TimeData> timeData)
        : m_tweenType(tweenType), m_easeType(easeType), m_timeData(std::move(timeData)) {}
    TweenData(Easing easeType, std::shared_ptr<Quorvin::TimeData> timeData)
        : TweenData(TweenType::To, easeType, std::move(timeData)) {}
    explicit TweenData(std::shared_ptr<Quorvin::TimeData> timeData)
        : TweenData(TweenType::To, Easing::Linear, std::move(timeData)) {}

    template <class V>
    void Fields(V& v) {
        v("m_tweenType", m_tweenType);
        v("m_easeType", m_easeType);
        v("m_timeData", m_timeData);
    }

    TweenType m_tweenType = TweenType::To;
    Easing m_easeType = Easing::Linear;
    std::shared_ptr<Quorvin::TimeData> m_timeData = std::make_shared<Quorvin::TimeData>();
};

// A new TimeData of one duration and one delay, in seconds.
inline std::shared_ptr<Quorvin::TimeData> MakeTimeData(float duration, float delay = 0.0f) {
    return std::make_shared<Quorvin::TimeData>(duration, delay);
}

}  // namespace Quorvin::Tween
